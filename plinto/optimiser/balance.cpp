// Balance tables of a competition round and the quality figures of a seating.
#include <cmath>
#include <vector>

#include "kex/kex.h"
#include "optimiser/optimiser_internal.h"

namespace optimiser {

// Measures how evenly a seating lets pairs meet and compare with each other over a competition.
// bouw_schema_matrices turns the movement into tables per pair of places, using the weight m.b,
// which must be set beforehand. For a seating, bouw_coincidentie must run first, because both
// scoring functions average only over the pairs flagged in o.balans.coincidentie. They map the
// place tables onto real pairs, add the totals of earlier rounds and measure the spread. Places
// count from 1, while the seating holds pair indices from 0.
void bouw_schema_matrices(const OptimiserState& o, MovementTables& m) {
    const Schema& s = *o.schema;
    const int P = s.paren, T = s.tafels, R = s.rondes, h = o.rustnummer;
    const bool combi = o.combinummer != 0;
    // One cell per unordered pair of places, so 4 places need 4 * 3 / 2 = 6. The test keeps P - 1
    // from going negative when there are no places.
    const std::size_t size = static_cast<std::size_t>(P) * (P > 0 ? P - 1 : 0) / 2;
    m.ontmoetingen.assign(size, 0);
    m.competitie.assign(size, 0.0);
    m.coincidentie.assign(size, 0);
    m.rust.assign(static_cast<std::size_t>(P) + 1, 0);
    std::vector<char> plays(static_cast<std::size_t>(P) + 1);
    for (int r = 0; r < R; ++r) {
        std::fill(plays.begin(), plays.end(), 0);
        for (int t = 0; t < T; ++t) {
            const SchemaEntry& e = s.entries[static_cast<std::size_t>(r) * T + t];
            if (e.ns < 1 || e.ew < 1) continue;
            // Without a combination number, a table with the rest number isn't played, so its
            // other place also counts as resting this round.
            if (!combi && (e.ns == h || e.ew == h)) continue;
            plays[e.ns] = plays[e.ew] = 1;
        }
        for (int p = 1; p <= P; ++p)
            if (p != h && !plays[p]) ++m.rust[p];
    }
    for (int p = 2; p <= P; ++p)
        for (int q = 1; q < p; ++q)
            if (p != h && q != h) m.coincidentie[packed(p - 1, q - 1)] = 1;
    const double b = m.b;
    auto add = [&](int x, int y, double v) {
        if (x != y) m.competitie[packed(x - 1, y - 1)] += v;
    };
    const std::size_t n = s.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const SchemaEntry& e = s.entries[i];
        const int A = e.ns, B = e.ew;
        if (A < 1 || B < 1) continue;
        // A table with the rest number never adds a meeting. With a combination number it still
        // takes part in the comparisons below.
        if (A != h && B != h) {
            if (A != B) {
                ++m.ontmoetingen[packed(A - 1, B - 1)];
                m.competitie[packed(A - 1, B - 1)] += 1.0;
            }
        } else if (!combi) {
            continue;
        }
        // Looking only at earlier entries handles each two tables of a set once. For 1 against 2
        // and 3 against 4, the pairs 1-3 and 2-4, seated in the same direction, gain b, while 1-4
        // and 2-3 lose b.
        for (std::size_t j = 0; j < i; ++j) {
            const SchemaEntry& f = s.entries[j];
            if (f.set != e.set) continue;
            const int C = f.ns, D = f.ew;
            if (C < 1 || D < 1) continue;
            if (!combi && (C == h || D == h)) continue;
            add(A, C, b);
            add(B, D, b);
            add(A, D, -b);
            add(B, C, -b);
        }
    }
}

int min_vergelijkingen(kex::KexState& st) {
    OptimiserState& o = st.optimiser;
    const Schema& s = *o.schema;
    const int S = s.spelgroepen, h = o.rustnummer;
    // Starting at -1 leaves out the comparison of a result with itself: 5 counted entries in a set
    // give 4.
    std::vector<int> count(static_cast<std::size_t>(S > 0 ? S : 1), -1);
    for (const auto& e : s.entries) {
        if (e.ns < 1 || e.ns == h || e.ew == h) continue;
        const int g = spelgroep_index(st, e.set);
        if (g >= 0 && g < S) ++count[g];
    }
    int hmin = S > 0 ? count[0] : 0;
    for (int g = 1; g < S; ++g) hmin = std::min(hmin, count[g]);
    // The value is returned even after this message, so callers must cope with results below 1;
    // without any set it is 0.
    if (hmin < 1) kex::print_text(st, kex::format("ERROR! invalid value of h: %d\n", hmin));
    return hmin;
}

namespace {

// Adds the place values of a seating to the previous pair table.
template <typename T>
void pair_table(const OptimiserState& o, const std::vector<T>& place, const int* seating, int P,
                const std::vector<T>& previous, std::vector<T>& result, std::vector<T>& scratch) {
    const int N = o.aantal_paren;
    scratch.assign(static_cast<std::size_t>(N) * N, T{});
    long visited = 0;
    for (int p = 2; p <= P; ++p) {
        const int x = seating[p];
        for (int q = 1; q < p; ++q) {
            ++visited;
            const int y = seating[q];
            // Places whose seating value is not a valid pair index add nothing.
            if (x < 0 || y < 0 || x >= N || y >= N) continue;
            const T v = place[packed(p - 1, q - 1)];
            if (v == T{}) continue;
            // The partner numbers count from 1, so 0 becomes -1 and fails the range tests below.
            // With partners on both sides, the same value is booked for all four combinations.
            const int xp = o.mix_partner[x] - 1, yp = o.mix_partner[y] - 1;
            scratch[static_cast<std::size_t>(x) * N + y] += v;
            if (yp >= 0 && yp < N) scratch[static_cast<std::size_t>(x) * N + yp] += v;
            if (xp >= 0 && xp < N) {
                scratch[static_cast<std::size_t>(xp) * N + y] += v;
                if (yp >= 0 && yp < N) scratch[static_cast<std::size_t>(xp) * N + yp] += v;
            }
        }
    }
    (void)visited;
    result.resize(previous.size());
    for (int i = 1; i < N; ++i)
        for (int j = 0; j < i; ++j) {
            const std::size_t k = packed(i, j);
            // The full square lets a value be stored whichever index is larger; here both halves
            // are folded together. With x = 1 and y = 3 the value lands in row 1 and ends up in
            // the cell for 3 and 1. The diagonal is never read.
            result[k] = previous[k] + scratch[static_cast<std::size_t>(i) * N + j] +
                        scratch[static_cast<std::size_t>(j) * N + i];
        }
}

// Returns the sum of fourth powers of the deviations, so one pair that is 2 off weighs as much as
// sixteen that are 1 off. Average, deviation and Q are handed back through the references.
template <typename T>
double spread(const OptimiserState& o, const std::vector<T>& table, double& average, double& deviation,
              double& Q, std::vector<double>* pair_sums) {
    const int N = o.aantal_paren;
    const auto& coinc = o.balans.coincidentie;
    long k = 0;
    double s = 0;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (coinc[i]) {
            ++k;
            s += static_cast<double>(table[i]);
        }
    const double all = static_cast<double>(N) * (N - 1) / 2;
    // If no pair is flagged, the sum is 0 and the replacement divisor just prevents a division by
    // zero.
    const double div = k ? static_cast<double>(k) : (all > 0 ? all : 1);
    average = s / div;
    double v2 = 0, v4 = 0;
    for (int i = 1; i < N; ++i)
        for (int j = 0; j < i; ++j) {
            const std::size_t idx = packed(i, j);
            if (!coinc[idx]) continue;
            const double d = static_cast<double>(table[idx]) - average;
            const double d4 = d * d * d * d;
            v2 += d * d;
            v4 += d4;
            // Both members of a pair are charged with its full deviation, so the sums show who is
            // treated unevenly.
            if (pair_sums) {
                (*pair_sums)[i] += d4;
                (*pair_sums)[j] += d4;
            }
        }
    const double variance = v2 / div;
    deviation = std::sqrt(variance);
    // Q is 100 when all flagged pairs are equal and falls as the variance grows: average 2 with
    // variance 1 gives 100 * 4 / 5 = 80. The zero test avoids 0 / 0.
    Q = average == 0 ? 0 : 100 * average * average / (average * average + variance);
    return v4;
}

}  // namespace

// Builds on the table of earlier rounds, so a pair flagged there still counts when this seating
// doesn't bring the two together.
void bouw_coincidentie(OptimiserState& o, const MovementTables& m, const int* seating) {
    std::vector<int> scratch;
    pair_table(o, m.coincidentie, seating, o.schema->paren, o.balans.vorige_coincidentie,
               o.balans.coincidentie, scratch);
}

double scoor_ontmoetingen(OptimiserState& o, const MovementTables& m, const int* seating,
                          BalanceFigures& f) {
    BalanceState& b = o.balans;
    const int N = o.aantal_paren, P = o.schema->paren;
    std::vector<int> scratch;
    pair_table(o, m.ontmoetingen, seating, P, b.vorige_ontmoetingen, b.ontmoetingen, scratch);
    // Restarts from the values that were read in, so scoring many trial seatings in a row doesn't
    // pile up rests and attendance.
    for (int i = 0; i < N; ++i) {
        o.rust[i] = o.rust_gelezen[i];
        o.aanw[i] = o.aanw_gelezen[i];
    }
    for (int p = 1; p <= P; ++p) {
        const int x = seating[p];
        if (x < 0 || x >= N) continue;
        const int xp = o.mix_partner[x] - 1;
        ++o.aanw[x];
        o.rust[x] += m.rust[p];
        // A mix partner shares the attendance and rests of the pair whose place this is.
        if (xp >= 0 && xp < N) {
            ++o.aanw[xp];
            o.rust[xp] += m.rust[p];
        }
    }
    std::vector<double> sums(static_cast<std::size_t>(N), 0.0);
    f.So = spread(o, b.ontmoetingen, f.av, f.sdo, f.Qo, &sums);
    b.gemiddelde = f.av;
    b.afwijking = f.sdo;
    double sp = 0;
    for (double v : sums) sp += v * v;
    // Squaring the sums per pair makes Sp larger when the unevenness piles up on a few pairs than
    // when it is shared.
    f.Sp = std::sqrt(sp);
    int A = 0;
    double total = 0;
    for (int i = 0; i < N; ++i) {
        total += o.rust[i];
        if (o.aanw[i]) ++A;
    }
    const double mean = A ? total / A : total;
    double sr = 0;
    for (int i = 0; i < N; ++i)
        if (o.aanw[i]) {
            const double d = o.rust[i] - mean;
            sr += d * d * d * d;
        }
    // Sr is the fourth-power spread of the rests. Four attending pairs with rests 1, 1, 1 and 3
    // have mean 1.5, which gives 3 * 0.0625 + 5.0625 = 5.25.
    f.Sr = sr;
    return f.So;
}

// Needs no sums per pair, hence the null pointer. It overwrites gemiddelde and afwijking, which
// scoor_ontmoetingen also sets, so they belong to whichever score ran last.
double scoor_competitie(OptimiserState& o, const MovementTables& m, const int* seating,
                        BalanceFigures& f) {
    BalanceState& b = o.balans;
    std::vector<double> scratch;
    pair_table(o, m.competitie, seating, o.schema->paren, b.vorige_competitie, b.competitie, scratch);
    double avg = 0;
    f.Sc = spread(o, b.competitie, avg, f.sdc, f.Qc, nullptr);
    b.gemiddelde = avg;
    b.afwijking = f.sdc;
    return f.Sc;
}

// Gives the distinct values in rising order with their counts at the same index: 3, 1, 3 becomes
// values 1 and 3 with counts 1 and 2, and returns 2. Earlier contents of both output lists are
// dropped.
int tel_waarden(const std::vector<int>& values, std::vector<int>& distinct, std::vector<int>& freq) {
    distinct.clear();
    freq.clear();
    for (int v : values) {
        std::size_t i = 0;
        while (i < distinct.size() && distinct[i] != v) ++i;
        if (i == distinct.size()) {
            distinct.push_back(v);
            freq.push_back(1);
        } else {
            ++freq[i];
        }
    }
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Starting at 1 keeps empty and single-value lists out of the loop. Both lists must swap
        // together, or the counts would belong to the wrong values.
        for (std::size_t i = 1; i < distinct.size(); ++i)
            if (distinct[i - 1] > distinct[i]) {
                std::swap(distinct[i - 1], distinct[i]);
                std::swap(freq[i - 1], freq[i]);
                swapped = true;
            }
    }
    return static_cast<int>(distinct.size());
}

}  // namespace optimiser
