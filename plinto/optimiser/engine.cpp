// The seating engine, the sampling optimisation and the seating report.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "kex/kex.h"
#include "optimiser/optimiser_internal.h"

namespace optimiser {

namespace {

using Seating = std::array<int, 2 * MAX_PAIRS + 2>;
// two doubles computed side by side
using V2 = double __attribute__((vector_size(16)));
using M2 = long long __attribute__((vector_size(16)));  // a mask of two doubles

struct Run {
    Run(kex::KexState& state, OptimiserState& optimiser) : st(state), o(optimiser), P(optimiser.schema->paren) {}
    kex::KexState& st;
    OptimiserState& o;
    MovementTables m;
    int P = 0;
    // per two places g > i: the other places q whose meetings with the
    // pair moving from g to i change, and by how much
    std::vector<int> diff_start, diff_q, diff_d;
    // the same for the competition values
    std::vector<int> cdiff_start, cdiff_q;
    std::vector<double> cdiff_d;
    // the meetings and competition values of two places, in full rows (0 on the diagonal)
    std::vector<int> meet_place;
    std::vector<double> comp_place;

    void build_differences() {
        const std::size_t cells = static_cast<std::size_t>(P + 1) * (P + 1) + 1;
        diff_start.assign(cells, 0);
        diff_q.clear();
        diff_d.clear();
        cdiff_start.assign(cells, 0);
        cdiff_q.clear();
        cdiff_d.clear();
        for (int g = 1; g <= P; ++g)
            for (int i = 1; i <= P; ++i) {
                diff_start[static_cast<std::size_t>(g) * (P + 1) + i] = static_cast<int>(diff_q.size());
                cdiff_start[static_cast<std::size_t>(g) * (P + 1) + i] = static_cast<int>(cdiff_q.size());
                if (g == i) continue;
                for (int q = 1; q <= P; ++q) {
                    if (q == g || q == i) continue;
                    const int d = m.ontmoetingen[packed(i - 1, q - 1)] - m.ontmoetingen[packed(g - 1, q - 1)];
                    if (d != 0) {
                        diff_q.push_back(q);
                        diff_d.push_back(d);
                    }
                    const double c = m.competitie[packed(i - 1, q - 1)] - m.competitie[packed(g - 1, q - 1)];
                    if (c != 0) {
                        cdiff_q.push_back(q);
                        cdiff_d.push_back(c);
                    }
                }
            }
        meet_place.assign(static_cast<std::size_t>(P + 1) * (P + 1), 0);
        comp_place.assign(static_cast<std::size_t>(P + 1) * (P + 1), 0.0);
        for (int g = 1; g <= P; ++g)
            for (int i = 1; i <= P; ++i) {
                if (g == i) continue;
                meet_place[static_cast<std::size_t>(g) * (P + 1) + i] = m.ontmoetingen[packed(g - 1, i - 1)];
                comp_place[static_cast<std::size_t>(g) * (P + 1) + i] = m.competitie[packed(g - 1, i - 1)];
            }
        diff_start.back() = static_cast<int>(diff_q.size());
        cdiff_start.back() = static_cast<int>(cdiff_q.size());
    }
    std::size_t diff_end(int g, int i) const {
        const std::size_t at = static_cast<std::size_t>(g) * (P + 1) + i + 1;
        return static_cast<std::size_t>(diff_start[at]);
    }
};

void shuffle(Run& r, Seating& s) {
    for (int i = 1; i <= r.P; ++i) {
        if (r.o.vaste_paar[i] != 0) continue;
        const int j = static_cast<int>(r.st.rng.mt_volgende() % static_cast<std::uint32_t>(r.P)) + 1;
        if (r.o.vaste_paar[j] == 0) std::swap(s[i], s[j]);
    }
}

void zet_vaste_paren(kex::KexState& st, Seating& s, int n, int last) {
    OptimiserState& o = st.optimiser;
    const int P = o.schema->paren;
    for (int pos = 1; pos <= std::min(n, P); ++pos) {
        const int f = o.vaste_paar[pos];
        if (f < 1) continue;
        int wanted = f - 1;
        if (wanted < MAX_PAIRS && o.mix_eerste[wanted]) wanted = o.mix_eerste[wanted] - 1;
        if (s[pos] == wanted) continue;
        int q = 1;
        const int end = std::max(n, last);
        while (q <= end && s[q] != wanted) ++q;
        if (q > end)
            kex::raise_error(st, kex::format("fout in routine fixfix, paar %d (van parenbestand) moet zijn ingedeeld als %d, maar paar %d aangetroffen",
                                             wanted, pos, s[pos]));
        std::swap(s[pos], s[q]);
    }
}

void begin_indeling(kex::KexState& st, Seating& s, int keep) {
    OptimiserState& o = st.optimiser;
    const int P = o.schema->paren, h = o.rustnummer;
    const int real = o.aantal_paren + o.aantal_invallers;
    const int n = std::min(real + (h ? 1 : 0), MAX_PAIRS);
    int behind = P + 1;
    int idx = 0;
    for (int p = 1; p <= P; ++p) {
        if (p == h) {
            s[p] = -1;
            continue;
        }
        while (idx < real && (o.afwezig[idx] || o.mix_eerste[idx])) s[behind++] = idx++;
        if (keep == 0) s[p] = idx < real ? idx : -1;
        ++idx;
    }
    for (int i = idx; i < n && behind < static_cast<int>(s.size()); ++i) s[behind++] = i;
    for (int i = behind; i < static_cast<int>(s.size()); ++i) s[i] = -1;
    zet_vaste_paren(st, s, n, behind - 1);
}

void score_full(Run& r, const Seating& s, BalanceFigures& f) {
    scoor_ontmoetingen(r.o, r.m, s.data(), f);
    scoor_competitie(r.o, r.m, s.data(), f);
}

// One sample's local improvement, every swap scored in full: the
// reference for the fast scoring below.
void verbeter_referentie(Run& r, Seating& s, BalanceFigures& f) {
    OptimiserState& o = r.o;
    Seating copy = s;
    score_full(r, s, f);
    BalanceFigures t;
    int passes = 0;
    for (;;) {
        int ng = 0, ni = 0;
        for (int g = 2; g <= r.P; ++g) {
            if (o.vaste_paar[g] != 0) continue;
            for (int i = 1; i < g; ++i) {
                if (o.vaste_paar[i] != 0) continue;
                std::swap(s[g], s[i]);
                scoor_ontmoetingen(o, r.m, s.data(), t);
                const double T0 = f.Sr + f.So, T1 = t.Sr + t.So;
                if (T1 < 0.999 * T0) {
                    ng = g, ni = i;
                    f.So = t.So;
                    f.Sr = t.Sr;
                } else if (t.Sp < 0.999 * f.Sp && T1 <= 1.001 * T0) {
                    ng = g, ni = i;
                    f.Sp = t.Sp;
                } else if (o.doel == 1 && T1 <= 1.001 * T0 && t.Sp <= 1.001 * f.Sp) {
                    scoor_competitie(o, r.m, s.data(), t);
                    if (t.Sc < 0.999 * f.Sc) {
                        ng = g, ni = i;
                        f.Sc = t.Sc;
                    }
                }
                std::swap(s[g], s[i]);
            }
        }
        if (!ng) break;
        std::swap(s[ng], s[ni]);
        copy = s;
        score_full(r, s, f);
        if (++passes > r.P) break;
    }
    s = copy;
    score_full(r, s, f);
}

// Scoring of single swaps in time proportional to P + N: the pair tables
// are kept for the current seating and a swap changes only the couples of
// the two pairs moved. Meetings are whole numbers and their figures are
// computed exactly from power sums; the competition uses power sums of the
// distance to the average at the last full build.
class FastScorer {
    // A competition value in the full rows: the powers of its distance to the average.
    struct CCell {
        V2 p01{}, p23{};  // (c - a0_)^1..4
    };
    // The change of the four power sums when the value of cell c changes by d (the
    // powers before the change are kept with the value).
    static void add_change(const CCell& c, double d, V2& d01, V2& d23) {
        const double c1 = c.p01[0] + d;
        const double c12 = c1 * c1;
        const V2 a = {c1, c12};
        d01 += a - c.p01;
        d23 += a * c12 - c.p23;
    }
    // The same for the couples of one pair in two lanes (two places a pair goes to): the
    // powers of the cell in both lanes, and the changes of each power apart.
    struct Cell2 {
        V2 p1, p2, p3, p4;
    };
    static Cell2 both_lanes(const CCell& c) { return {V2{} + c.p01[0], V2{} + c.p01[1], V2{} + c.p23[0], V2{} + c.p23[1]}; }
    __attribute__((always_inline)) static void add_changes(const Cell2& c, V2 d, V2& o1, V2& o2, V2& o3, V2& o4) {
        const V2 c1 = c.p1 + d, c12 = c1 * c1;
        o1 += c1 - c.p1;
        o2 += c12 - c.p2;
        o3 += c1 * c12 - c.p3;
        o4 += c12 * c12 - c.p4;
    }
    // Changes in two lanes, 0 in a lane the mask leaves out (a place of comp_keep_ itself).
    static V2 but_own(V2 d, M2 keep) { return reinterpret_cast<V2>(reinterpret_cast<M2>(d) & keep); }

public:
    explicit FastScorer(const Run& r)
        : r_(r), o_(r.o), m_(r.m), N_(r.o.aantal_paren), P_(r.P) {
        partner_.assign(static_cast<std::size_t>(std::max(N_, 0)), -1);
        for (int u = 0; u < N_; ++u) {
            const int p = o_.mix_partner[u] - 1;
            partner_[u] = p >= 0 && p < N_ ? p : -1;
            if (partner_[u] >= 0) has_mix_ = true;
        }
        // the couples counted (coincidence) stay the same for the whole run
        const auto& coinc = o_.balans.coincidentie;
        pc_.assign(static_cast<std::size_t>(std::max(N_, 0)), 0);
        rows_k_.assign(static_cast<std::size_t>(std::max(N_, 0)) * (N_ + 1), 0);
        for (int i = 1; i < N_; ++i)
            for (int j = 0; j < i; ++j) {
                const std::size_t idx = packed(i, j);
                if (!coinc[idx]) continue;
                counted_.push_back({idx, i, j});
                ++pc_[i];
                ++pc_[j];
                rows_k_[static_cast<std::size_t>(i) * (N_ + 1) + j] = rows_k_[static_cast<std::size_t>(j) * (N_ + 1) + i] = 1;
            }
        k_ = static_cast<std::int64_t>(counted_.size());
        cache_on_ = !has_mix_;
        for (int v : m_.ontmoetingen) reach_ = std::max(reach_, v);
        // per meeting change: its place and where the changes of the two moved pairs lie
        // in the rows of value_steps_
        step_at_.resize(r_.diff_q.size());
        for (std::size_t e = 0; e < r_.diff_q.size(); ++e)
            step_at_[e] = {r_.diff_q[e], reach_ + r_.diff_d[e], reach_ - r_.diff_d[e]};
        // the pairs fixed to their places stay so for the whole run
        for (int p = 1; p <= P_; ++p)
            if (o_.vaste_paar[p] == 0) free_.push_back(p);
        for (std::size_t gi = 1; gi < free_.size(); ++gi)
            for (std::size_t ii = 0; ii < gi; ++ii)
                order_.push_back({static_cast<std::size_t>(free_[gi]) * (P_ + 1) + free_[ii], free_[gi], free_[ii]});
        zterm_.resize(static_cast<std::size_t>(P_) + 1);
        W_ = (static_cast<std::size_t>(P_) + 2) & ~std::size_t{1};
        free_place_.assign(W_, 0);
        for (const int p : free_) free_place_[static_cast<std::size_t>(p)] = 1;
        comp_rows_.assign(static_cast<std::size_t>(P_ + 1) * W_ / 2, V2{});
        for (std::size_t q = 1; q <= static_cast<std::size_t>(P_); ++q)
            for (std::size_t t = 1; t <= static_cast<std::size_t>(P_); ++t)
                comp_rows_[q * (W_ / 2) + t / 2][t % 2] = r_.comp_place[q * static_cast<std::size_t>(P_ + 1) + t];
        comp_keep_.assign(static_cast<std::size_t>(P_ + 1) * W_ / 2, M2{-1, -1});
        for (std::size_t q = 1; q <= static_cast<std::size_t>(P_); ++q) comp_keep_[q * (W_ / 2) + q / 2][q % 2] = 0;
    }

    // Builds every table and sum from the seating.
    void load(const int* s) {
        const BalanceState& b = o_.balans;
        M_ = b.vorige_ontmoetingen;
        C_ = b.vorige_competitie;
        for (int p = 2; p <= P_; ++p)
            for (int q = 1; q < p; ++q) pair_add(s[p], s[q], m_.ontmoetingen[packed(p - 1, q - 1)],
                                                 m_.competitie[packed(p - 1, q - 1)]);
        S_.fill(0);
        ps_.assign(static_cast<std::size_t>(N_) * 4, 0);
        double csum = 0;
        for (const Couple& c : counted_) {
            powers(c.i, c.j, M_[c.idx], +1);
            csum += C_[c.idx];
        }
        // The competition sums are kept relative to the average of the first seating of a
        // sample: the kept changes of the trial swaps stay valid from pass to pass.
        if (fresh_ || !cache_on_) {
            a0_ = k_ ? csum / static_cast<double>(k_) : 0;
            for (std::vector<V2>& h : half_) h.resize(static_cast<std::size_t>(P_ + 1) * W_ / 2);
            half_kept_.assign(static_cast<std::size_t>(P_ + 1) * W_, 0);
            row_t_.resize(static_cast<std::size_t>(P_ + 1) * W_);
            row_kept_.assign(static_cast<std::size_t>(P_) + 1, 0);
            fresh_ = false;
        }
        perturbed_ = false;
        mcache_.resize(static_cast<std::size_t>(P_ + 1) * (P_ + 1));
        ++m_gen_;
        stale_.clear();  // (all are made afresh)
        build_fourth_powers();
        D_.fill(0);
        for (const Couple& c : counted_) dpowers(C_[c.idx] - a0_, +1);
        // the meeting and competition tables also in full rows
        rows_m_.resize(static_cast<std::size_t>(N_) * N_);
        // the competition rows have one more column: the place of nobody, never counted
        rows_c_.resize(static_cast<std::size_t>(N_) * (N_ + 1));
        for (int i = 1; i < N_; ++i)
            for (int j = 0; j < i; ++j) {
                const std::size_t idx = packed(i, j);
                rows_m_[static_cast<std::size_t>(i) * N_ + j] = rows_m_[static_cast<std::size_t>(j) * N_ + i] = M_[idx];
                set_c(i, j, C_[idx]);
            }
        zq_.resize(static_cast<std::size_t>(P_) + 1);
        for (int p = 0; p <= P_; ++p) zq_[p] = p >= 1 && s[p] >= 0 && s[p] < N_ ? s[p] : N_;
        rest_.assign(static_cast<std::size_t>(N_), 0);
        for (int i = 0; i < N_; ++i) rest_[i] = o_.rust_gelezen[i];
        attends_.assign(static_cast<std::size_t>(N_), 0);
        for (int i = 0; i < N_; ++i) attends_[i] = o_.aanw_gelezen[i];
        for (int p = 1; p <= P_; ++p) {
            const int x = s[p];
            if (x < 0 || x >= N_) continue;
            ++attends_[x];
            rest_[x] += m_.rust[p];
            const int xp = partner(x);
            if (xp >= 0) {
                ++attends_[xp];
                rest_[xp] += m_.rust[p];
            }
        }
        sr_ = rest_spread();
        if (small_ && !has_mix_) fill_step_rows();
    }

    // The pairs at places g and i change places, in the seating and in the tables. For
    // two seated pairs without mixed partners only their couples change, each to the
    // very value a load of the new seating gives; otherwise the tables are loaded afresh.
    void swap_places(int* s, int g, int i) {
        const int x = s[g], y = s[i];
        if (has_mix_ || fresh_ || perturbed_ || x < 0 || y < 0 || x >= N_ || y >= N_) {
            std::swap(s[g], s[i]);
            load(s);
            return;
        }
        moved_.clear();
        record_ = true;
        swap_meetings(s, g, i);
        record_ = false;
        std::swap(s[g], s[i]);
        std::swap(zq_[g], zq_[i]);
        const std::vector<double>& before = o_.balans.vorige_competitie;
        for (int q = 1; q <= P_; ++q) {
            const int z = s[q];
            if (q == g || q == i || z < 0 || z >= N_) continue;
            for (const int p : {g, i}) {
                const std::size_t idx = packed(s[p], z);
                C_[idx] = before[idx] + r_.comp_place[static_cast<std::size_t>(p) * (P_ + 1) + q];
                set_c(s[p], z, C_[idx]);
            }
        }
        // the sums in the order of a load, of the powers the cells hold: the same roundings
        V2 d01{}, d23{};
        for (const Couple& c : counted_) {
            const CCell& cell = rows_c_[static_cast<std::size_t>(c.i) * (N_ + 1) + c.j];
            d01 += cell.p01;
            d23 += cell.p23;
        }
        D_ = {d01[0], d01[1], d23[0], d23[1]};
        const std::int64_t built = f_builds_;
        update_fourth_powers();
        sr_ = rest_spread();
        if (small_ && !has_mix_ && built != f_builds_) fill_step_rows();
    }

    // The pairs at places g and i change places: meetings and rests.
    void swap_meetings(const int* s, int g, int i) {
        const int x = s[g], y = s[i];
        const std::size_t from = r_.diff_start[static_cast<std::size_t>(g) * (P_ + 1) + i], to = r_.diff_end(g, i);
        for (std::size_t e = from; e < to; ++e) {
            const int z = s[r_.diff_q[e]];
            if (z < 0 || z >= N_) continue;
            if (has_mix_) {
                meet_pair(x, z, r_.diff_d[e]);
                meet_pair(y, z, -r_.diff_d[e]);
            } else {
                if (x >= 0 && x < N_) meet_one(x, z, r_.diff_d[e]);
                if (y >= 0 && y < N_) meet_one(y, z, -r_.diff_d[e]);
            }
        }
        const int dr = m_.rust[i] - m_.rust[g];
        move_rest(x, dr);
        move_rest(y, -dr);
    }

    void swap_competition(const int* s, int g, int i) {
        const int x = s[g], y = s[i];
        for (int q = 1; q <= P_; ++q) {
            if (q == g || q == i) continue;
            const int z = s[q];
            if (z < 0 || z >= N_) continue;
            const double d = m_.competitie[packed(i - 1, q - 1)] - m_.competitie[packed(g - 1, q - 1)];
            if (d == 0) continue;
            comp_pair(x, z, d);
            comp_pair(y, z, -d);
        }
    }

    // The meeting figures of the seating with the pairs at g and i
    // exchanged, without changing the tables: So and Sr; trial_spread()
    // adds Sp of the same swap when the decision needs it.
    void trial_meetings(int* s, int g, int i, BalanceFigures& f) {
        const int x = s[g], y = s[i];
        const bool plain = x >= 0 && y >= 0 && x < N_ && y < N_ && k_ > 0 && (partner(x) >= 0) == (partner(y) >= 0);
        trial_ = {plain, s, g, i, x, y};
        if (!plain) {
            // the sum of the counted meetings may change: the general sums
            swap_meetings(s, g, i);
            meeting_figures(f);
            // with the pairs at their new places the same change goes back
            std::swap(s[g], s[i]);
            swap_meetings(s, g, i);
            std::swap(s[g], s[i]);
            return;
        }
        // Both pairs (and their partners alike) stay in the counted couples:
        // the sum, and so the average, stays; only the moved couples change.
        if (small_ && !has_mix_)
            f.So = static_cast<double>(SO64_ + kept_meetings(static_cast<std::size_t>(g) * (P_ + 1) + i, x, y)) / k4_;
        else if (small_)
            f.So = static_cast<double>(SO_ + moved_couples<false>(F64_, s, g, i, x, y, nullptr)) / k4_;
        else
            f.So = static_cast<double>(SO_ + moved_couples<false>(F_, s, g, i, x, y, nullptr)) / k4_;
        f.Sr = trial_rest(g, i, x, y);
    }

    // Sr with the pairs x at g and y at i exchanged.
    double trial_rest(int g, int i, int x, int y) {
        const int dr = m_.rust[i] - m_.rust[g];
        if (dr == 0) return sr_;
        move_rest(x, dr);
        move_rest(y, -dr);
        const double sr = rest_spread();
        move_rest(x, -dr);
        move_rest(y, dr);
        return sr;
    }

    // Sp of the swap of the last trial_meetings().
    void trial_spread(BalanceFigures& f) {
        if (!trial_.plain) return;  // the general sums gave every figure
        if (small_ && !has_mix_) {
            f.Sp = plain_spread(static_cast<std::size_t>(trial_.g) * (P_ + 1) + trial_.i, trial_.x, trial_.y);
            return;
        }
        std::int64_t s2 = S_[1];
        if (small_)
            moved_couples<true>(F64_, trial_.s, trial_.g, trial_.i, trial_.x, trial_.y, &s2);
        else
            moved_couples<true>(F_, trial_.s, trial_.g, trial_.i, trial_.x, trial_.y, &s2);
        double sp = sp2_;
        for (int t = 0; t < n_touched_; ++t) {
            const int u = touched_[static_cast<std::size_t>(t)];
            const double v = psd_[u] + dsp_[u];
            sp += v * v - psd_[u] * psd_[u];
            dsp_[u] = 0;
        }
        n_touched_ = 0;
        f.Sp = std::sqrt(std::max(0.0, sp));
    }

    // Sp of swap `at` of the seated pairs x and y without mixed partners: the sums of
    // moved_couples<true>() and trial_spread() in their very order. A pair's sum is
    // added in the order it is first touched: x, the pair of the first change, y, then
    // the pairs of the other changes, each once.
    double plain_spread(std::size_t at, int x, int y) {
        const double* dsteps = value_dsteps_.data();
        const int *mx = &step_rows_[static_cast<std::size_t>(x) * (N_ + 1)], *my = &step_rows_[static_cast<std::size_t>(y) * (N_ + 1)];
        const int* zq = zq_.data();
        const StepAt* where = step_at_.data();
        const std::size_t from = static_cast<std::size_t>(r_.diff_start[at]), to = static_cast<std::size_t>(r_.diff_start[at + 1]);
        double dx = 0, dy = 0;
        int n = 0;
        for (std::size_t e = from; e < to; ++e) {
            const int z = zq[where[e].q];
            if (z == N_) continue;  // nobody
            const double ddx = dsteps[mx[z] + where[e].x], ddy = dsteps[my[z] + where[e].y];
            dx += ddx;
            dy += ddy;
            const double v = psd_[z] + (ddx + ddy);
            zterm_[static_cast<std::size_t>(n++)] = v * v - psd_[z] * psd_[z];
        }
        double sp = sp2_;
        if (n > 0) {
            const double vx = psd_[x] + dx, vy = psd_[y] + dy;
            sp += vx * vx - psd_[x] * psd_[x];
            sp += zterm_[0];
            sp += vy * vy - psd_[y] * psd_[y];
            for (int t = 1; t < n; ++t) sp += zterm_[static_cast<std::size_t>(t)];
        }
        return std::sqrt(std::max(0.0, sp));
    }
    std::vector<double> zterm_;  // room for a term per place

    // The change of the sum of fourth powers when the pairs x at g and y
    // at i exchange places. With `spread` instead the changes of the pair
    // sums of fourth powers, kept in dsp_ for the pairs listed in touched_,
    // and the sum of squares updated in s2.
    template <bool spread, typename I>
    I moved_couples(const std::vector<I>& F, const int* s, int g, int i, int x, int y, std::int64_t* s2) {
        I so = 0;
        const int xp = partner(x), yp = partner(y);
        auto change = [&](int a, int c, int d) __attribute__((always_inline)) {
            const int before = rows_m_[static_cast<std::size_t>(a) * N_ + c], after = before + d;
            if constexpr (spread) {
                const double dd = Fd_[after] - Fd_[before];
                if (dsp_[a] == 0) touched_[static_cast<std::size_t>(n_touched_++)] = a;
                dsp_[a] += dd;
                if (dsp_[c] == 0) touched_[static_cast<std::size_t>(n_touched_++)] = c;
                dsp_[c] += dd;
                *s2 += static_cast<std::int64_t>(after) * after - static_cast<std::int64_t>(before) * before;
            } else {
                so += F[after] - F[before];
            }
        };
        const std::size_t from = r_.diff_start[static_cast<std::size_t>(g) * (P_ + 1) + i], to = r_.diff_end(g, i);
        for (std::size_t e = from; e < to; ++e) {
            const int z = s[r_.diff_q[e]];
            if (z < 0 || z >= N_) continue;
            const int d = r_.diff_d[e];
            change(x, z, d);
            change(y, z, -d);
            const int zp = partner(z);
            if (zp >= 0) {
                change(x, zp, d);
                change(y, zp, -d);
            }
            if (xp >= 0) {
                change(xp, z, d);
                change(yp, z, -d);
                if (zp >= 0) {
                    change(xp, zp, d);
                    change(yp, zp, -d);
                }
            }
        }
        return so;
    }

    void meeting_figures(BalanceFigures& f) const {
        if (k_ == 0) {
            f.So = f.Sp = f.Qo = 0;
        } else {
            using Big = __int128;
            const Big k = k_, s = S_[0];
            const Big k2 = k * k, k3 = k2 * k, k4 = k3 * k, s2 = s * s, s3 = s2 * s, s4 = s3 * s;
            auto fourth = [&](const std::int64_t* p, std::int64_t count) {
                return k4 * p[3] - 4 * k3 * s * p[2] + 6 * k2 * s2 * p[1] - 4 * k * s3 * p[0] + s4 * count;
            };
            const double dk4 = static_cast<double>(k4);
            f.So = static_cast<double>(fourth(S_.data(), k_)) / dk4;
            double sp = 0;
            for (int x = 0; x < N_; ++x) {
                const double v = static_cast<double>(fourth(&ps_[static_cast<std::size_t>(x) * 4], pc_[x])) / dk4;
                sp += v * v;
            }
            f.Sp = std::sqrt(sp);
            const Big var_num = k * S_[1] - s2;  // variance x k^2
            f.Qo = s == 0 ? 0 : 100.0 * static_cast<double>(s2) / static_cast<double>(s2 + var_num);
        }
        f.Sr = rest_spread();
    }

    // The meeting figures of the tables as a load or a swap made leaves them, from the
    // sums kept with them: the sums of fourth powers are the whole numbers the power
    // sums give, so the figures are those of meeting_figures() whenever k^4 is exact.
    void kept_meeting_figures(BalanceFigures& f) const {
        using Big = __int128;
        const Big k = k_, s = S_[0], s2 = s * s;
        if (k_ == 0 || static_cast<double>(k * k * k * k) != k4_) {
            meeting_figures(f);
            return;
        }
        f.So = static_cast<double>(SO_) / k4_;
        f.Sp = std::sqrt(sp2_);
        f.Qo = s == 0 ? 0 : 100.0 * static_cast<double>(s2) / static_cast<double>(s2 + (k * S_[1] - s2));
        f.Sr = sr_;
    }

    void competition_figures(BalanceFigures& f) const { competition_figures(D_, f); }

    // Sc of the seating with the pairs x at g and y at i exchanged, without
    // changing the tables: the changes of the power sums of the couples moved.
    void trial_competition(int* s, int g, int i, int x, int y, BalanceFigures& f) {
        const bool plain = !has_mix_ && x >= 0 && y >= 0 && x < N_ && y < N_ && k_ > 0;
        if (!plain) {
            // the values go there and back, not always to the same last bit: the
            // next swap made loads the tables afresh
            perturbed_ = true;
            swap_competition(s, g, i);
            competition_figures(f);
            std::swap(s[g], s[i]);
            swap_competition(s, g, i);
            std::swap(s[g], s[i]);
            return;
        }
        f.Sc = plain_sc(g, i, x, y);
    }

    // Sc of the swap of two seated pairs x at g and y at i, without mixed partners.
    __attribute__((always_inline)) double plain_sc(int g, int i, int x, int y) {
        ++asked_;
        const std::size_t hg = static_cast<std::size_t>(g) * W_ + i, hi = static_cast<std::size_t>(i) * W_ + g;
        V2 d01, d23;
        if (cache_on_ && half_kept_[hg] && half_kept_[hi]) {
            d01 = V2{half(0, hg), half(1, hg)} + V2{half(0, hi), half(1, hi)};
            d23 = V2{half(2, hg), half(3, hg)} + V2{half(2, hi), half(3, hi)};
        } else {
            competition_changes(g, i, x, y, d01, d23);
        }
        return spread_c({D_[0] + d01[0], D_[1] + d01[1], D_[2] + d23[0], D_[3] + d23[1]});
    }

    // The changes of the competition power sums when the pairs x at g and y at i exchange
    // places: the halves of x going to i and of y going to g, those not kept made and kept.
    __attribute__((noinline)) void competition_changes(int g, int i, int x, int y, V2& d01, V2& d23) {
        const std::size_t at = static_cast<std::size_t>(g) * (P_ + 1) + i;
        const std::size_t hg = static_cast<std::size_t>(g) * W_ + i, hi = static_cast<std::size_t>(i) * W_ + g;
        if (cache_on_ && rows_) {
            // (most swaps took Sc in the last pass: every half of these pairs is made at once)
            if (!half_kept_[hg]) fill_row(g, x);
            if (!half_kept_[hi]) fill_row(i, y);
        }
        const bool kept_g = cache_on_ && half_kept_[hg], kept_i = cache_on_ && half_kept_[hi];
        V2 x01{}, x23{}, y01{}, y23{};
        const std::size_t rx = static_cast<std::size_t>(x) * (N_ + 1), ry = static_cast<std::size_t>(y) * (N_ + 1);
        const CCell *cx = &rows_c_[rx], *cy = &rows_c_[ry];
        const char *kx = &rows_k_[rx], *ky = &rows_k_[ry];
        const std::size_t from = static_cast<std::size_t>(r_.cdiff_start[at]),
                          to = static_cast<std::size_t>(r_.cdiff_start[at + 1]);
        // the pairs at the other places, as at the last load (nobody: column N_)
        const int* zq = zq_.data();
        const int* cq = r_.cdiff_q.data();
        const double* cd = r_.cdiff_d.data();
        if (!kept_g && !kept_i) {
            // two at a time, for the couples of x and those of y apart (two independent sums)
            for (std::size_t e = from; e < to; ++e) {
                const int z = zq[cq[e]];
                const double d = cd[e];
                if (kx[z]) add_change(cx[z], d, x01, x23);
                if (ky[z]) add_change(cy[z], -d, y01, y23);
            }
        } else if (!kept_g) {
            for (std::size_t e = from; e < to; ++e) {
                const int z = zq[cq[e]];
                if (kx[z]) add_change(cx[z], cd[e], x01, x23);
            }
        } else if (!kept_i) {
            for (std::size_t e = from; e < to; ++e) {
                const int z = zq[cq[e]];
                if (ky[z]) add_change(cy[z], -cd[e], y01, y23);
            }
        }
        auto keep = [&](bool kept, std::size_t h, int row, V2& d01h, V2& d23h) {
            if (kept) {
                d01h = V2{half(0, h), half(1, h)};
                d23h = V2{half(2, h), half(3, h)};
            } else if (cache_on_) {
                keep_half(static_cast<std::size_t>(row), h, d01h, d23h);
            }
        };
        keep(kept_g, hg, g, x01, x23);
        keep(kept_i, hi, i, y01, y23);
        d01 = x01 + y01;
        d23 = x23 + y23;
    }

    // One pass over the swaps of two free places, in the order of the full rescoring:
    // ng and ni become the places of the last swap that betters the figures so far,
    // which f then holds. Swaps of two seated pairs without mixed partners take the
    // kept changes; any other swap is scored by the general sums.
    void scan(int* s, const OptimiserState& o, BalanceFigures& f, int& ng, int& ni) {
        const bool quick = small_ && !has_mix_ && k_ > 0;
        const int nf = static_cast<int>(free_.size());
        // Nearly always every free place holds a pair of the tables and rests as often as
        // the others: every swap then takes the kept changes and leaves Sr as it is.
        bool all = quick;
        for (int k = 0; k < nf && all; ++k) {
            const int p = free_[static_cast<std::size_t>(k)];
            all = static_cast<unsigned>(s[p]) < static_cast<unsigned>(N_) && m_.rust[p] == m_.rust[free_[0]];
        }
        if (all)
            scan_all(s, o, f, ng, ni);
        else
            scan_pass(s, o, f, ng, ni, nf, quick);
    }
    // The bounds of a pass: a swap is kept when So + Sr falls below lo, and looked at
    // further up to hi.
    struct Pass {
        double lo, hi, sp0;
    };
    // Every swap takes its kept meeting change and leaves Sr as it is. The bound hi only
    // falls in a pass: the swaps above it at the start are passed over at once, and the
    // others weighed in order.
    void scan_all(int* s, const OptimiserState& o, BalanceFigures& f, int& ng, int& ni) {
        fill_meetings(s);
        asked_ = 0;
        Pass pass{0.999 * (f.Sr + f.So), 1.001 * (f.Sr + f.So), std::sqrt(std::max(0.0, sp2_))};
        const std::size_t n = order_.size();
        const double hi = pass.hi;
        BalanceFigures t;
        // weighs swap w; whether it came near hi
        auto one = [&](const Swap& w) __attribute__((always_inline)) {
            t.So = static_cast<double>(SO64_ + mcache_[w.at].d) / k4_;
            t.Sr = sr_;
            const bool near = t.Sr + t.So <= hi;
            weigh(pass, t, f, s, o, true, w.g, w.i, w.at, ng, ni);
            return near;
        };
        std::size_t m = 0;
        if (wide_) {
            // (most swaps came near in the last pass: each is weighed as it comes)
            for (const Swap& w : order_) m += one(w);
        } else {
            near_.resize(n);
            const std::int64_t above = change_above(hi);
            for (std::size_t k = 0; k < n; ++k) {  // (without a branch)
                near_[m] = static_cast<int>(k);
                m += mcache_[order_[k].at].d < above;
            }
            for (std::size_t c = 0; c < m; ++c) one(order_[static_cast<std::size_t>(near_[c])]);
        }
        wide_ = m * 2 > n;
        rows_ = asked_ * 2 > n;
    }
    bool wide_ = false;
    std::size_t asked_ = 0;  // the swaps that took Sc in this pass
    bool rows_ = false;      // most of them did in the last pass
    // Every half not kept of the pair x at place p going to a free place t, two places t
    // at a time: the changes of its couples with the pairs at the other places, in the
    // order of the places, as competition_changes() sums them (a change of 0 adds exactly 0).
    void fill_row(int p, int x) {
        const std::size_t W = W_, n2 = W / 2, w = static_cast<std::size_t>(P_) + 1, row = static_cast<std::size_t>(p) * W;
        const std::size_t rx = static_cast<std::size_t>(x) * (N_ + 1);
        others_.clear();
        for (int r = 1; r <= P_; ++r) {
            const int z = zq_[static_cast<std::size_t>(r)];
            if (r == p || !rows_k_[rx + static_cast<std::size_t>(z)]) continue;  // (nobody: never counted)
            const CCell& c = rows_c_[rx + static_cast<std::size_t>(z)];
            others_.push_back({both_lanes(c), V2{} + r_.comp_place[static_cast<std::size_t>(p) * w + static_cast<std::size_t>(r)],
                               &comp_rows_[static_cast<std::size_t>(r) * n2], &comp_keep_[static_cast<std::size_t>(r) * n2]});
        }
        for (std::size_t k = 0; k < n2; ++k) {
            V2 a1{}, a2{}, a3{}, a4{};
            for (const Other& o : others_) add_changes(o.cell, but_own(o.row[k] - o.from, o.keep[k]), a1, a2, a3, a4);
            for (std::size_t l = 0; l < 2; ++l) {
                const std::size_t t = 2 * k + l, at = row + t;
                if (t == static_cast<std::size_t>(p) || !free_place_[t] || half_kept_[at]) continue;
                keep_half(static_cast<std::size_t>(p), at, V2{a1[l], a2[l]}, V2{a3[l], a4[l]});
            }
        }
    }
    // a place whose couple with the pair of a row counts: its cell and competition value
    struct Other {
        Cell2 cell;
        V2 from;
        const V2* row;   // its row of comp_rows_
        const M2* keep;  // and of comp_keep_
    };
    std::vector<Other> others_;
    std::vector<V2> comp_rows_;     // the competition values of the places, in rows of W_
    std::vector<M2> comp_keep_;     // per row all ones but at its own place
    std::vector<char> free_place_;  // per place (W_ of them) whether it is free
    // A kept meeting change that takes So + Sr above h, as small as is quickly found:
    // So + Sr grows with the change, so every change as large stays above h too (the
    // largest number when none is found: every swap is then looked at).
    std::int64_t change_above(double h) const {
        constexpr std::int64_t none = std::numeric_limits<std::int64_t>::max(), far = std::int64_t{1} << 61;
        auto sum = [&](std::int64_t d) { return sr_ + static_cast<double>(SO64_ + d) / k4_; };
        const double guess = (h - sr_) * k4_ - static_cast<double>(SO64_);
        if (!(std::abs(guess) < static_cast<double>(far))) return none;
        std::int64_t d = static_cast<std::int64_t>(guess) + 1;
        for (std::int64_t step = 1; !(sum(d) > h); step *= 2) {
            d += step;
            if (d > far) return none;
        }
        return d;
    }
    struct Swap {
        std::size_t at;
        int g, i;
    };
    std::vector<Swap> order_;  // the swaps of two free places, in the order of a pass
    std::vector<int> near_;
    void scan_pass(int* s, const OptimiserState& o, BalanceFigures& f, int& ng, int& ni, int nf, bool quick) {
        rows_ = false;
        const int* rust = m_.rust.data();
        const unsigned n = static_cast<unsigned>(N_);
        Pass pass{0.999 * (f.Sr + f.So), 1.001 * (f.Sr + f.So), std::sqrt(std::max(0.0, sp2_))};
        BalanceFigures t;
        for (int gi = 1; gi < nf; ++gi) {
            const int g = free_[static_cast<std::size_t>(gi)];
            // (a general trial puts the pairs back: x stays the pair at g)
            const int x = s[g], rg = rust[g];
            const bool gplain = quick && static_cast<unsigned>(x) < n;
            const std::size_t row = static_cast<std::size_t>(g) * (P_ + 1);
            for (int ii = 0; ii < gi; ++ii) {
                const int i = free_[static_cast<std::size_t>(ii)];
                const int y = s[i];
                const bool plain = gplain && static_cast<unsigned>(y) < n;
                const std::size_t at = row + static_cast<std::size_t>(i);
                if (plain) {
                    // (also when d is 0: the very value of So, without a branch)
                    t.So = static_cast<double>(SO64_ + kept_meetings(at, x, y)) / k4_;
                    t.Sr = rust[i] == rg ? sr_ : trial_rest(g, i, x, y);
                } else {
                    trial_meetings(s, g, i, t);
                }
                weigh(pass, t, f, s, o, plain, g, i, at, ng, ni);
            }
        }
    }
    // One trial swap of a pass, with its So and Sr in t, against the figures so far in f:
    // ng and ni become its places when it betters them.
    __attribute__((always_inline)) void weigh(Pass& p, BalanceFigures& t, BalanceFigures& f, int* s, const OptimiserState& o,
                                              bool plain, int g, int i, std::size_t at, int& ng, int& ni) {
        const double T1 = t.Sr + t.So;
        if (T1 < p.lo) {
            ng = g, ni = i;
            f.So = t.So;
            f.Sr = t.Sr;
            p.lo = 0.999 * (f.Sr + f.So);
            p.hi = 1.001 * (f.Sr + f.So);
            return;
        }
        if (!(T1 <= p.hi)) return;  // worse: the other figures do not count
        if (!plain) {
            trial_spread(t);
        } else if (r_.diff_start[at] == r_.diff_start[at + 1]) {
            t.Sp = p.sp0;  // no meeting changes
        } else {
            trial_ = {true, s, g, i, s[g], s[i]};
            trial_spread(t);
        }
        if (t.Sp < 0.999 * f.Sp) {
            ng = g, ni = i;
            f.Sp = t.Sp;
        } else if (o.doel == 1 && t.Sp <= 1.001 * f.Sp) {
            // (a general trial puts the pairs back: s holds them as they were)
            if (plain)
                t.Sc = plain_sc(g, i, s[g], s[i]);
            else
                trial_competition(s, g, i, s[g], s[i], t);
            if (t.Sc < 0.999 * f.Sc) {
                ng = g, ni = i;
                f.Sc = t.Sc;
            }
        }
    }

    // A new sample: the next load starts the kept changes afresh.
    void begin_sample() { fresh_ = true; }

    // The pairs at places ng and ni are about to change places: the kept changes of these
    // pairs are dropped, and what those of the others hold of them is noted.
    void before_swap(int ng, int ni) {
        if (!cache_on_) return;
        columns(ng, ni, before_);
        for (const int q : {ng, ni}) {
            const std::size_t r = static_cast<std::size_t>(q);
            for (int k = 0; k < row_kept_[r]; ++k) half_kept_[r * W_ + static_cast<std::size_t>(row_t_[r * W_ + static_cast<std::size_t>(k)])] = 0;
            row_kept_[r] = 0;
        }
        // (a list longer than there are swaps: all of them are made afresh)
        const bool note = stale_.size() <= mcache_.size();
        for (int p = 1; p <= P_; ++p)
            for (const int q : {ng, ni}) {
                if (p == q) continue;
                const std::size_t at = static_cast<std::size_t>(std::max(p, q)) * (P_ + 1) + std::min(p, q);
                mcache_[at].gen = 0;
                if (note) stale_.push_back(at);
            }
    }

    // The pairs at places ng and ni have changed places. The kept changes of the other
    // pairs lose the couples with these pairs as they were and gain them as they are.
    void after_swap(int ng, int ni) {
        if (!cache_on_) return;
        columns(ng, ni, after_);
        // the kept meeting changes hold whole numbers: they go down and up exactly
        bool meetings = before_.meetings && after_.meetings;
        if (!meetings) ++m_gen_;
        // no place meets ng and ni apart from another: no meeting change moves
        int first = 0;
        bool same = true;
        for (int p = 1; p <= P_ && same; ++p) {
            if (p == ng || p == ni) continue;
            if (!first) first = p;
            same = after_.at[p].ma == after_.at[first].ma && after_.at[p].mb == after_.at[first].mb;
        }
        if (same) meetings = false;
        if (meetings) {
            meeting_sides();
            const std::size_t w2 = (static_cast<std::size_t>(reach_) + 1) * (static_cast<std::size_t>(reach_) + 1);
            const int* kind = kinds_.data();
            for (int g = 2; g <= P_; ++g) {
                MeetCache* mkept = &mcache_[static_cast<std::size_t>(g) * (P_ + 1)];
                const std::int64_t* sg = &sides_[static_cast<std::size_t>(g) * w2];
                const std::size_t kg = static_cast<std::size_t>(kind[g]);
                for (int i = 1; i < g; ++i) {
                    const std::int64_t d = sg[kind[i]] + sides_[static_cast<std::size_t>(i) * w2 + kg];
                    mkept[i].d += d;  // (those no longer valid are made afresh when asked for)
                }
            }
        }
        follow_halves(ng, ni);
    }

private:
    // The kept meeting change of a trial swap (p, q) counts, for the pairs at p and q
    // and the places ng and ni of the swap made, the couples moved: the pair at p takes
    // the meetings of q with ng and ni, the pair at q those of p. Per place p and kind
    // c = a (reach_ + 1) + b of the other place (it meets ng a times and ni b times):
    // how the part of the pair at p changed with the swap made (sides_), and the kind of
    // each place (kinds_). A kept change then changes by the sum of the sides of its two
    // places: whole numbers, so the very sum a walk of the couples gives.
    void meeting_sides() {
        const std::int64_t* steps = value_steps_.data();
        const std::size_t w = static_cast<std::size_t>(reach_) + 1, w2 = w * w;
        sides_.resize((static_cast<std::size_t>(P_) + 1) * w2);
        kinds_.resize(static_cast<std::size_t>(P_) + 1);
        auto side = [&](int r0, int r1, int own, std::int64_t* out) {
            // F[n + m - own] - F[n] for m from 0 to reach_, after less before
            const std::int64_t *s1 = &steps[r1 + reach_ - own], *s0 = &steps[r0 + reach_ - own];
            for (int m = 0; m <= reach_; ++m) out[m] = s1[m] - s0[m];
        };
        std::vector<std::int64_t>& a = side_;  // the two sides at ng and at ni, by count
        a.resize(2 * w);
        for (int p = 1; p <= P_; ++p) {
            const Column &c0 = before_.at[p], &c1 = after_.at[p];
            kinds_[static_cast<std::size_t>(p)] = static_cast<int>(static_cast<std::size_t>(c1.ma) * w + static_cast<std::size_t>(c1.mb));
            std::int64_t* out = &sides_[static_cast<std::size_t>(p) * w2];
            if (zq_[p] == N_) {  // nobody: no couples, and no kept change counts it
                std::fill_n(out, w2, 0);
                continue;
            }
            side(c0.ra, c1.ra, c1.ma, a.data());
            side(c0.rb, c1.rb, c1.mb, a.data() + w);
            for (std::size_t ma = 0; ma < w; ++ma)
                for (std::size_t mb = 0; mb < w; ++mb) out[ma * w + mb] = a[ma] + a[w + mb];
        }
    }
    std::vector<std::int64_t> sides_, side_;
    std::vector<int> kinds_;
    std::vector<int> free_;  // the places of pairs not fixed, in order

    // Sc from the power sums: the sum of the fourth powers of the distances
    // to their own average
    double spread_c(const std::array<double, 4>& D) const {
        if (k_ == 0) return 0;
        const double k = static_cast<double>(k_), e = D[0] / k;
        const double sc = D[3] - 4 * e * D[2] + 6 * e * e * D[1] - 4 * e * e * e * D[0] + k * e * e * e * e;
        return sc < 0 ? 0 : sc;
    }

    void competition_figures(const std::array<double, 4>& D, BalanceFigures& f) const {
        if (k_ == 0) {
            f.Sc = f.Qc = 0;
            return;
        }
        f.Sc = spread_c(D);
        const double k = static_cast<double>(k_), e = D[0] / k;
        const double a = a0_ + e, var = std::max(0.0, D[1] / k - e * e);
        f.Qc = a == 0 ? 0 : 100 * a * a / (a * a + var);
    }

    double rest_spread() const {
        int A = 0;
        double total = 0;
        for (int x = 0; x < N_; ++x) {
            total += rest_[x];
            if (attends_[x]) ++A;
        }
        const double mean = A ? total / A : total;
        double sr = 0;
        for (int x = 0; x < N_; ++x)
            if (attends_[x]) {
                const double d = rest_[x] - mean;
                sr += d * d * d * d;
            }
        return sr;
    }

    // (k m - s)^4 for every meeting value m a swap can reach, and its sums.
    void build_fourth_powers() {
        using Big = __int128;
        int top = 0;
        for (const Couple& c : counted_) top = std::max(top, M_[c.idx]);
        const std::size_t size = static_cast<std::size_t>(top + 2 * reach_ + 2);
        // the tables of (k m - s)^4 change only with the sum s and the largest value
        if (F_.size() != size || S_[0] != f_sum_) {
            if (S_[0] != f_sum_) ++m_gen_;
            ++f_builds_;
            f_sum_ = S_[0];
            F_.assign(size, 0);
            const Big k = k_, sum = S_[0];
            for (std::size_t v = 0; v < F_.size(); ++v) {
                const Big d = k * static_cast<Big>(v) - sum;
                F_[v] = d * d * d * d;
            }
            const double dk = static_cast<double>(k_);
            k4_ = dk * dk * dk * dk;
            // whole sums fit 64 bits for the usual lines: the faster table
            small_ = !F_.empty() && F_.back() * static_cast<Big>(k_ + 1) < (static_cast<Big>(1) << 61) &&
                     F_.front() * static_cast<Big>(k_ + 1) < (static_cast<Big>(1) << 61);
            F64_.assign(F_.size(), 0);
            if (small_)
                for (std::size_t v = 0; v < F_.size(); ++v) F64_[v] = static_cast<std::int64_t>(F_[v]);
            Fd_.resize(F_.size());
            for (std::size_t v = 0; v < F_.size(); ++v) Fd_[v] = static_cast<double>(F_[v]) / k4_;
            if (small_) build_value_steps();
        }
        SO_ = 0;
        PS_.assign(static_cast<std::size_t>(N_), 0);
        for (const Couple& c : counted_) {
            const Big v = M_[c.idx] < static_cast<int>(F_.size()) ? F_[M_[c.idx]] : 0;
            SO_ += v;
            PS_[c.i] += v;
            PS_[c.j] += v;
        }
        SO64_ = small_ ? static_cast<std::int64_t>(SO_) : 0;
        psd_.resize(static_cast<std::size_t>(N_));
        sp2_ = 0;
        for (int u = 0; u < N_; ++u) {
            psd_[u] = static_cast<double>(PS_[u]) / k4_;
            sp2_ += psd_[u] * psd_[u];
        }
        n_touched_ = 0;
        if (touched_.size() != static_cast<std::size_t>(16) * (P_ + 1)) touched_.assign(static_cast<std::size_t>(16) * (P_ + 1), 0);
        dsp_.assign(static_cast<std::size_t>(N_), 0.0);
    }

    // The sums of build_fourth_powers() after the counted couples in moved_ changed:
    // whole numbers, so the changes give the very sums of a new build.
    void update_fourth_powers() {
        bool fits = S_[0] == f_sum_;
        for (const Moved& c : moved_)
            if (static_cast<std::size_t>(c.after) + 2 * reach_ + 2 > F_.size()) fits = false;
        if (!fits) {
            build_fourth_powers();
            return;
        }
        for (const Moved& c : moved_) {
            const __int128 d = F_[c.after] - F_[c.before];
            SO_ += d;
            PS_[c.a] += d;
            PS_[c.c] += d;
        }
        SO64_ = small_ ? static_cast<std::int64_t>(SO_) : 0;
        for (const Moved& c : moved_) {
            psd_[c.a] = static_cast<double>(PS_[c.a]) / k4_;
            psd_[c.c] = static_cast<double>(PS_[c.c]) / k4_;
        }
        sp2_ = 0;
        for (int u = 0; u < N_; ++u) sp2_ += psd_[u] * psd_[u];
    }

    int partner(int x) const { return has_mix_ ? partner_[x] : -1; }
    void pair_add(int x, int y, int vm, double vc) {
        if (x < 0 || y < 0 || x >= N_ || y >= N_) return;
        if (!has_mix_) {
            if (x != y) {
                const std::size_t idx = packed(x, y);
                M_[idx] += vm;
                C_[idx] += vc;
            }
            return;
        }
        const int xs[2] = {x, partner(x)}, ys[2] = {y, partner(y)};
        for (int a : xs)
            for (int c : ys)
                if (a >= 0 && c >= 0 && a != c) {
                    M_[packed(a, c)] += vm;
                    C_[packed(a, c)] += vc;
                }
    }
    void powers(int i, int j, std::int64_t v, int sign) {
        const std::int64_t v2 = v * v, p[4] = {v, v2, v2 * v, v2 * v2};
        for (int t = 0; t < 4; ++t) {
            S_[t] += sign * p[t];
            ps_[static_cast<std::size_t>(i) * 4 + t] += sign * p[t];
            ps_[static_cast<std::size_t>(j) * 4 + t] += sign * p[t];
        }
    }
    void dpowers(double d, int sign) {
        const double d2 = d * d;
        D_[0] += sign * d;
        D_[1] += sign * d2;
        D_[2] += sign * d2 * d;
        D_[3] += sign * d2 * d2;
    }
    void meet_one(int a, int c, int d) {
        if (a == c) return;
        const std::size_t idx = packed(a, c);
        if (o_.balans.coincidentie[idx]) {
            if (record_) moved_.push_back({a, c, M_[idx], M_[idx] + d});
            // (whole numbers: the change at once is the same as taking off and adding)
            const std::int64_t v0 = M_[idx], v1 = v0 + d, q0 = v0 * v0, q1 = v1 * v1;
            const std::int64_t p[4] = {v1 - v0, q1 - q0, q1 * v1 - q0 * v0, q1 * q1 - q0 * q0};
            for (int t = 0; t < 4; ++t) {
                S_[t] += p[t];
                ps_[static_cast<std::size_t>(a) * 4 + t] += p[t];
                ps_[static_cast<std::size_t>(c) * 4 + t] += p[t];
            }
        }
        M_[idx] += d;
        rows_m_[static_cast<std::size_t>(a) * N_ + c] = rows_m_[static_cast<std::size_t>(c) * N_ + a] = M_[idx];
        if (!step_rows_.empty())
            step_rows_[static_cast<std::size_t>(a) * (N_ + 1) + c] = step_rows_[static_cast<std::size_t>(c) * (N_ + 1) + a] = step_row(M_[idx]);
    }
    void meet_pair(int x, int z, int d) {
        if (x < 0 || x >= N_) return;
        const int xs[2] = {x, partner(x)}, zs[2] = {z, partner(z)};
        for (int a : xs)
            for (int c : zs)
                if (a >= 0 && c >= 0) meet_one(a, c, d);
    }
    void comp_pair(int x, int z, double d) {
        if (x < 0 || x >= N_) return;
        const int xs[2] = {x, partner(x)}, zs[2] = {z, partner(z)};
        for (int a : xs)
            for (int c : zs)
                if (a >= 0 && c >= 0 && a != c) {
                    const std::size_t idx = packed(a, c);
                    if (o_.balans.coincidentie[idx]) {
                        dpowers(C_[idx] - a0_, -1);
                        dpowers(C_[idx] + d - a0_, +1);
                    }
                    C_[idx] += d;
                    set_c(a, c, C_[idx]);
                }
    }
    // A competition value in the full rows, with its powers of the distance to the
    // average a0_.
    void set_c(int a, int c, double v) {
        const double c0 = v - a0_, c02 = c0 * c0;
        const CCell cell{{c0, c02}, {c02 * c0, c02 * c02}};
        rows_c_[static_cast<std::size_t>(a) * (N_ + 1) + c] = rows_c_[static_cast<std::size_t>(c) * (N_ + 1) + a] = cell;
    }
    void move_rest(int x, int d) {
        if (x < 0 || x >= N_ || d == 0) return;
        rest_[x] += d;
        const int xp = partner(x);
        if (xp >= 0) rest_[xp] += d;
    }

    const Run& r_;
    const OptimiserState& o_;
    const MovementTables& m_;
    int N_, P_;
    std::vector<int> M_;
    std::vector<double> C_;
    std::vector<int> rows_m_;     // M_ as a full N x N table
    // The changes of the four competition power sums when the pair at place p goes to
    // place t, a half of the trial swap of p and t, kept over the passes of a sample (no
    // mixed pairs: every swap then moves the same couples): per power a row per place p,
    // of an even length W_ so that two places t go at a time, and whether each is kept.
    std::size_t W_ = 0;
    std::array<std::vector<V2>, 4> half_;
    // (one lane of the rows: a vector of doubles may be read and written as its doubles)
    double& half(std::size_t power, std::size_t at) { return reinterpret_cast<double*>(half_[power].data())[at]; }
    void keep_half(std::size_t p, std::size_t at, V2 d01, V2 d23) {
        half(0, at) = d01[0], half(1, at) = d01[1], half(2, at) = d23[0], half(3, at) = d23[1];
        half_kept_[at] = 1;
        row_t_[p * W_ + static_cast<std::size_t>(row_kept_[p]++)] = static_cast<int>(at - p * W_);
    }
    std::vector<char> half_kept_;
    std::vector<int> row_kept_;  // per place the halves kept in its row
    std::vector<int> row_t_;     // per place the places t of these, in the order kept
    // Per place the meetings with the two places of a swap made, before and after it,
    // and the competition values and cells of its pair with the pairs there while kept
    // competition changes follow them.
    struct Column {
        int ma = 0, mb = 0;  // the meetings of the place with ng and ni
        int ra = 0, rb = 0;  // the steps of the meetings of its pair with the pairs there
        CCell a, b;
        double va = 0, vb = 0;  // the competition values of the place with ng and ni
        char ka = 0, kb = 0;    // the couples count
    };
    struct Columns {
        std::vector<Column> at;
        bool meetings = false;      // the kept meeting changes can follow
    };
    Columns before_, after_;
    void columns(int ng, int ni, Columns& out) const {
        const std::size_t w = static_cast<std::size_t>(P_) + 1;
        const int za = zq_[ng], zb = zq_[ni];
        out.meetings = small_ && !has_mix_;
        out.at.resize(w);
        const int none = step_row(-1);
        for (int p = 1; p <= P_; ++p) {
            Column& c = out.at[p];
            c.ma = r_.meet_place[static_cast<std::size_t>(p) * w + ng];
            c.mb = r_.meet_place[static_cast<std::size_t>(p) * w + ni];
            if (!out.meetings) continue;
            // (nobody: no couples, the row of zeros)
            const std::size_t row = static_cast<std::size_t>(zq_[p]) * (N_ + 1);
            c.ra = zq_[p] < N_ ? step_rows_[row + za] : none;
            c.rb = zq_[p] < N_ ? step_rows_[row + zb] : none;
        }
        // the competition part, for the kept competition changes
        for (int p = 1; p <= P_; ++p)
            if (row_kept_[static_cast<std::size_t>(p)]) comp_column(p, ng, ni, out.at[p]);
    }
    void comp_column(int p, int ng, int ni, Column& c) const {
        const std::size_t w = static_cast<std::size_t>(P_) + 1;
        c.va = r_.comp_place[static_cast<std::size_t>(p) * w + ng];
        c.vb = r_.comp_place[static_cast<std::size_t>(p) * w + ni];
        if (zq_[p] == N_) {  // nobody: no couples
            c.ka = c.kb = 0;
            return;
        }
        const int za = zq_[ng], zb = zq_[ni];
        const std::size_t row = static_cast<std::size_t>(zq_[p]) * (N_ + 1);
        c.a = rows_c_[row + za];
        c.b = rows_c_[row + zb];
        c.ka = rows_k_[row + za];
        c.kb = rows_k_[row + zb];
    }
    // After the swap of the pairs at ng and ni, each kept half of a pair that stayed, at
    // p going to t, loses the couples of that pair with the pairs at ng and ni as they
    // were and gains them as they are, two places t at a time. A couple whose value does
    // not change adds exactly 0, and so does one a half leaves out: that with the pair at
    // the place it goes to (the change at t = ng is made 0 for ng, at t = ni for ni).
    void follow_halves(int ng, int ni) {
        const std::size_t W = W_, n2 = W / 2;  // (n2 V2 a row)
        // per place t its competition values with ng and with ni (the values are symmetric)
        const V2* towards_a = &comp_rows_[static_cast<std::size_t>(ng) * n2];
        const V2* towards_b = &comp_rows_[static_cast<std::size_t>(ni) * n2];
        const M2* keep_a = &comp_keep_[static_cast<std::size_t>(ng) * n2];
        const M2* keep_b = &comp_keep_[static_cast<std::size_t>(ni) * n2];
        for (const int p : free_) {
            if (p == ng || p == ni || row_kept_[static_cast<std::size_t>(p)] == 0) continue;
            const Column &was = before_.at[p], &is = after_.at[p];
            if (!(was.ka || was.kb || is.ka || is.kb)) continue;
            if (4 * static_cast<std::size_t>(row_kept_[static_cast<std::size_t>(p)]) < W) {
                // (few kept: one by one, each as in its lane)
                const int* kept = &row_t_[static_cast<std::size_t>(p) * W];
                for (int j = 0; j < row_kept_[static_cast<std::size_t>(p)]; ++j) {
                    const std::size_t t = static_cast<std::size_t>(kept[j]);
                    const std::size_t k = t / 2, l = t % 2;
                    const double da = t == static_cast<std::size_t>(ng) ? 0.0 : towards_a[k][l] - was.va;
                    const double db = t == static_cast<std::size_t>(ni) ? 0.0 : towards_b[k][l] - was.vb;
                    V2 o01{}, o23{}, n01{}, n23{};
                    if (da != 0) {
                        if (was.ka) add_change(was.a, da, o01, o23);
                        if (is.ka) add_change(is.a, da, n01, n23);
                    }
                    if (db != 0) {
                        if (was.kb) add_change(was.b, db, o01, o23);
                        if (is.kb) add_change(is.b, db, n01, n23);
                    }
                    const std::size_t at = static_cast<std::size_t>(p) * W + t;
                    half(0, at) = (half(0, at) - o01[0]) + n01[0];
                    half(1, at) = (half(1, at) - o01[1]) + n01[1];
                    half(2, at) = (half(2, at) - o23[0]) + n23[0];
                    half(3, at) = (half(3, at) - o23[1]) + n23[1];
                }
                continue;
            }
            const Cell2 wa = both_lanes(was.a), wb = both_lanes(was.b), ia = both_lanes(is.a), ib = both_lanes(is.b);
            const V2 va = V2{} + was.va, vb = V2{} + was.vb;
            V2* h[4];
            for (std::size_t k = 0; k < 4; ++k) h[k] = &half_[k][static_cast<std::size_t>(p) * n2];
            for (std::size_t k = 0; k < n2; ++k) {
                const V2 da = but_own(towards_a[k] - va, keep_a[k]), db = but_own(towards_b[k] - vb, keep_b[k]);
                V2 o1{}, o2{}, o3{}, o4{}, g1{}, g2{}, g3{}, g4{};  // lost, gained
                if (was.ka) add_changes(wa, da, o1, o2, o3, o4);
                if (was.kb) add_changes(wb, db, o1, o2, o3, o4);
                if (is.ka) add_changes(ia, da, g1, g2, g3, g4);
                if (is.kb) add_changes(ib, db, g1, g2, g3, g4);
                h[0][k] = (h[0][k] - o1) + g1;
                h[1][k] = (h[1][k] - o2) + g2;
                h[2][k] = (h[2][k] - o3) + g3;
                h[3][k] = (h[3][k] - o4) + g4;
            }
        }
    }
    // A general trial swap moved competition values there and back.
    bool perturbed_ = false;
    // The counted couples whose meetings a swap made changed, while record_.
    struct Moved {
        int a, c, before, after;
    };
    std::vector<Moved> moved_;
    bool record_ = false;
    // The changes of the sum of fourth powers of the meetings of the trial swaps, kept
    // while the tables F stand for the same sum; gen m_gen_ marks them valid.
    struct MeetCache {
        std::int64_t d = 0;
        std::uint64_t gen = 0;
    };
    std::vector<MeetCache> mcache_;
    std::uint64_t m_gen_ = 0;
    // Every swap of two seated pairs at free places has its kept meeting change: all of
    // them after the kept changes were dropped, else those dropped by swaps made since.
    std::vector<std::size_t> stale_;
    std::uint64_t filled_gen_ = 0;  // m_gen_ of the last time all were made
    void fill_meetings(const int* s) {
        const unsigned n = static_cast<unsigned>(N_);
        const std::size_t w = static_cast<std::size_t>(P_) + 1;
        if (filled_gen_ != m_gen_ || stale_.size() > mcache_.size()) {
            for (const Swap& e : order_)
                if (static_cast<unsigned>(s[e.g]) < n && static_cast<unsigned>(s[e.i]) < n) kept_meetings(e.at, s[e.g], s[e.i]);
            filled_gen_ = m_gen_;
        } else {
            for (const std::size_t at : stale_) {
                const int g = static_cast<int>(at / w), i = static_cast<int>(at % w);
                if (static_cast<unsigned>(s[g]) < n && static_cast<unsigned>(s[i]) < n) kept_meetings(at, s[g], s[i]);
            }
        }
        stale_.clear();
    }
    // The kept change of the sum of fourth powers of the meetings of the swap of the
    // pairs x at g and y at i, made when missing.
    std::int64_t kept_meetings(std::size_t at, int x, int y) {
        MeetCache& kept = mcache_[at];
        if (kept.gen != m_gen_) kept = {plain_meetings(at, x, y), m_gen_};
        return kept.d;
    }
    // The change of the sum of fourth powers of the meetings when the seated pairs x and
    // y at the places of swap `at` exchange places, without mixed partners (the couples
    // moved, as moved_couples() walks them; the pairs at the other places as zq_ holds them).
    __attribute__((noinline)) std::int64_t plain_meetings(std::size_t at, int x, int y) const {
        const std::int64_t* steps = value_steps_.data();
        const int *mx = &step_rows_[static_cast<std::size_t>(x) * (N_ + 1)], *my = &step_rows_[static_cast<std::size_t>(y) * (N_ + 1)];
        const int* zq = zq_.data();
        const StepAt* where = step_at_.data();
        const std::size_t from = static_cast<std::size_t>(r_.diff_start[at]), to = static_cast<std::size_t>(r_.diff_start[at + 1]);
        std::int64_t so = 0;
        for (std::size_t e = from; e < to; ++e) {
            const int z = zq[where[e].q];  // (nobody: the row of zeros)
            so += steps[mx[z] + where[e].x] + steps[my[z] + where[e].y];
        }
        return so;
    }
    struct StepAt {
        int q, x, y;
    };
    std::vector<StepAt> step_at_;
    // Per two pairs where the row of their meeting value begins in value_steps_; the
    // column N_ (nobody) and values out of reach give the row of zeros.
    std::vector<int> step_rows_;
    std::int64_t f_builds_ = 0;  // the tables F made so far
    int step_row(int m) const {
        const std::size_t size = F64_.size();
        return static_cast<int>((m >= 0 && static_cast<std::size_t>(m) < size ? static_cast<std::size_t>(m) : size) *
                                static_cast<std::size_t>(2 * reach_ + 1));
    }
    void fill_step_rows() {
        step_rows_.assign(static_cast<std::size_t>(N_) * (N_ + 1), step_row(-1));
        for (int i = 1; i < N_; ++i)
            for (int j = 0; j < i; ++j)
                step_rows_[static_cast<std::size_t>(i) * (N_ + 1) + j] = step_rows_[static_cast<std::size_t>(j) * (N_ + 1) + i] =
                    step_row(rows_m_[static_cast<std::size_t>(i) * N_ + j]);
    }
    // Per meeting value m and change d: F[m + d] - F[m], and a last row of zeros; the
    // same of the tables Fd_.
    std::vector<std::int64_t> value_steps_;
    std::vector<double> value_dsteps_;
    void build_value_steps() {
        const std::size_t w = static_cast<std::size_t>(2 * reach_ + 1), size = F64_.size();
        value_steps_.assign((size + 1) * w, 0);
        value_dsteps_.assign((size + 1) * w, 0.0);
        for (std::size_t m = 0; m < size; ++m)
            for (std::size_t t = 0; t < w; ++t) {
                const std::size_t v = m + t - static_cast<std::size_t>(reach_);  // (wraps below 0: left out)
                if (v >= size) continue;
                value_steps_[m * w + t] = F64_[v] - F64_[m];
                value_dsteps_[m * w + t] = Fd_[v] - Fd_[m];
            }
    }
    bool cache_on_ = false, fresh_ = true;
    std::vector<CCell> rows_c_;   // C_ as a full N x N table
    std::vector<char> rows_k_;    // 1 for the couples counted (coincidence)
    std::vector<int> zq_;         // per place the pair seated at the last load, N_ for nobody
    std::int64_t k_ = 0;
    std::array<std::int64_t, 4> S_{};
    std::vector<std::int64_t> ps_, pc_;
    double a0_ = 0;
    std::array<double, 4> D_{};
    std::vector<int> rest_, attends_;
    std::vector<__int128> F_, PS_;
    std::vector<double> Fd_, psd_, dsp_;
    __int128 SO_ = 0;
    std::int64_t SO64_ = 0;  // SO_ when the whole sums fit 64 bits
    double k4_ = 1;
    bool has_mix_ = false, small_ = false;
    std::vector<int> partner_;  // per pair its mixed partner, -1 for none
    struct Couple {
        std::size_t idx;  // packed(i, j)
        int i, j;         // i > j
    };
    std::vector<Couple> counted_;  // the couples counted, in packed order
    int reach_ = 0;                // the most meetings of two places
    std::int64_t f_sum_ = -1;      // the sum the tables F_ were made for
    std::vector<std::int64_t> F64_;
    double sp2_ = 0, sr_ = 0;
    // pairs whose dsp_ is not 0: each change of a moved couple may list
    // its two pairs once more, so room for all of them
    std::vector<int> touched_;
    int n_touched_ = 0;
    // the swap of the last trial_meetings()
    struct Trial {
        bool plain = false;
        const int* s = nullptr;
        int g = 0, i = 0, x = 0, y = 0;
    } trial_;
};

// One sample's local improvement by single swaps, scored by `fs` (made
// once for the run), or every swap in full without it.
void verbeter_indeling(Run& r, FastScorer* fast, Seating& s, BalanceFigures& f) {
    OptimiserState& o = r.o;
    if (!fast) {
        verbeter_referentie(r, s, f);
        return;
    }
    FastScorer& fs = *fast;
    Seating copy = s;
    fs.begin_sample();
    fs.load(s.data());
    fs.kept_meeting_figures(f);
    fs.competition_figures(f);
    int passes = 0;
    for (;;) {
        int ng = 0, ni = 0;
        fs.scan(s.data(), o, f, ng, ni);
        if (!ng) break;
        fs.before_swap(ng, ni);
        fs.swap_places(s.data(), ng, ni);
        copy = s;
        fs.after_swap(ng, ni);
        fs.kept_meeting_figures(f);
        fs.competition_figures(f);
        if (++passes > r.P) break;
    }
    s = copy;
    score_full(r, s, f);
}

std::string figures_line(int k, const BalanceFigures& f) {
    std::string l = kex::format("%6d %6.1f %6.1f %6.1f %6.1f %6.2f %6.2f", k, f.Sr, f.So, f.Sp, f.Sc, f.Qo, f.Qc);
    return l.substr(0, 62);
}

void seating_list(Run& r, const Seating& s) {
    OptimiserState& o = r.o;
    kex::KexState& st = r.st;
    const int N = o.aantal_paren;
    if (o.verbose >= 0) {
        std::string l = kex::format("\nIndeling session%d:", o.sessie);
        for (int p = 1; p <= r.P; ++p) l += s[p] >= 0 ? kex::format(" p%d", s[p] + 1) : std::string(" --");
        kex::print_text(st, l + "\n");
    }
    controleer_indeling(st);
    if (o.verbose >= 1)
        for (int p = 1; p <= r.P; ++p) {
            const int x = s[p];
            if (x < 0) {
                if (o.combinummer && p == o.combinummer)
                    kex::print_text(st, kex::format("%2d (Combitafel)\n", o.combinummer));
                else
                    kex::print_text(st, kex::format("%2d (Rusttafel)\n", p));
            } else if (x >= N) {
                kex::print_text(st, kex::format("%2d Buiten mededinging: %s\n", p, o.naam[x].c_str()));
            } else if (o.mix_partner[x]) {
                kex::print_text(st, kex::format("%2d %s + %s <-- mixed paar\n", p, o.naam[x].c_str(),
                                                o.naam[o.mix_partner[x] - 1].c_str()));
            } else {
                kex::print_text(st, kex::format("%2d %s\n", p, o.naam[x].c_str()));
            }
        }
    const int n = N + o.aantal_invallers;
    if (o.verbose >= 2 && n > o.present + o.aantal_mix) {
        kex::print_text(st, "\nAbsent:\n");
        for (int i = 0; i < n; ++i)
            if (o.afwezig[i] && !o.mix_eerste[i]) kex::print_text(st, kex::format("%2d %s\n", i + 1, o.naam[i].c_str()));
    }
}

template <typename T, typename Cell>
void matrix(kex::KexState& st, const std::vector<T>& t, int n, const int* extra, const char* title, Cell cell,
            const char* sum_fmt) {
    std::string l = "   ";
    for (int c = 1; c <= n; ++c) l += kex::format("%4d", c);
    l += "   som";
    if (extra) l += kex::format(" %s", title ? title : "");
    l += "\n   ---";
    for (int c = 1; c <= n; ++c) l += "----";
    kex::print_text(st, l + "\n");
    for (int r = 1; r <= n; ++r) {
        l = kex::format("%2d |", r);
        T sum{};
        for (int c = 1; c <= n; ++c) {
            if (c == r) {
                l += "  * ";
                continue;
            }
            const T v = t[packed(r - 1, c - 1)];
            sum += v;
            l += v == T{} ? std::string("  . ") : cell(v);
        }
        l += kex::format(sum_fmt, sum);
        if (extra) l += kex::format(" %2d", extra[r - 1]);
        kex::print_text(st, l + "\n");
    }
    l = "   ---";
    for (int c = 1; c <= n; ++c) l += "----";
    kex::print_text(st, l + "\n");
}

void meeting_report(Run& r, const BalanceFigures& f, double best_qc) {
    OptimiserState& o = r.o;
    kex::KexState& st = r.st;
    const int N = o.aantal_paren;
    if (o.verbose >= 2) {
        kex::print_text(st, "\n\nontmoetingenmatrix\n");
        toon_int_matrix(st, o.balans.ontmoetingen, N, o.rust.data(), "RT");
    }
    kex::print_text(st, kex::format("Gemiddeld %5.2f ontmoetingen\n", f.av));
    std::vector<int> values, freq;
    tel_waarden(o.balans.ontmoetingen, values, freq);
    for (std::size_t i = 0; i < values.size(); ++i)
        kex::print_text(st, kex::format("z%do %4d: %2d maal\n", o.sessie, values[i], freq[i]));
    kex::print_text(st, "Rusttafels per paar:\n");
    std::vector<int> rests(o.rust.begin(), o.rust.begin() + N), rv, rf;
    tel_waarden(rests, rv, rf);
    for (std::size_t i = 0; i < rv.size(); ++i)
        kex::print_text(st, kex::format("z%dr %4d: %2d maal\n", o.sessie, rv[i], rf[i]));
    kex::print_text(st, kex::format("z%d av= %.2f, Sr: %.2f, sdo= %.2f, Qo=%.2f, Qc=%.2f\n", o.sessie, f.av, f.Sr,
                                    f.sdo, f.Qo, best_qc));
}

void closing_line(Run& r, const BalanceFigures& f) {
    OptimiserState& o = r.o;
    if (o.verbose & 8)
        kex::print_text(r.st, kex::format("\nQT%d: sdo=%.2f, Qo=%.2f, av=%.2f, sdc= %.2f, Qc=%.2f\n", o.sessie, f.sdo,
                                          f.Qo, o.balans.gemiddelde, f.sdc, f.Qc));
    else
        kex::print_text(r.st, kex::format("\nz%d Kwaliteitsfactor: ontmoetingen %.2f, competitie %.2f\n", o.sessie,
                                          f.Qo, f.Qc));
}

void competition_report(Run& r, const Seating& s, const BalanceFigures& f) {
    OptimiserState& o = r.o;
    kex::KexState& st = r.st;
    const int N = o.aantal_paren;
    if (o.verbose >= -1 && o.verbose <= 1) {
        closing_line(r, f);
        if (o.verbose == 1) kex::print_text(st, "Voor meer details geef commando \"MATrices\"\n");
        return;
    }
    if (o.h_min < 1) {
        kex::print_text(st, "\ncompetitie matrix niet berekend\n\n");
    } else {
        if (o.verbose >= 2) {
            kex::print_text(st, "\ncompetitie matrix\n");
            toon_reeel_matrix(st, o.balans.competitie, N, nullptr, nullptr);
        }
        kex::print_text(st, kex::format("av= %.2f, sdc= %.2f, Qc=%.2f\n", o.balans.gemiddelde, f.sdc, f.Qc));
    }
    if (o.verbose >= 2) {
        kex::print_text(st, "\ncoincidentie matrix\n");
        toon_int_matrix(st, o.balans.coincidentie, N, o.aanw.data(), "Aanw");
    }
    if (o.rustnummer && !o.combinummer) {
        kex::print_text(st, "\nEen rusttafel hebben:\n");
        for (int p = 1; p <= r.P; ++p) {
            const int x = s[p];
            if (r.m.rust[p] <= 0 || x < 0) continue;
            std::string l = kex::format("p%-2d %s", x + 1, o.naam[x].c_str());
            if (x < MAX_PAIRS && o.mix_partner[x]) {
                const int y = o.mix_partner[x];
                l += kex::format(" (Mix met p%d)\n", y);
                l += kex::format("p%-2d %s", y, o.naam[y - 1].c_str());
                l += kex::format(" (Mix met p%d)", x + 1);
            }
            kex::print_text(st, l + "\n");
        }
    }
    closing_line(r, f);
}

void optimaliseer(kex::KexState& st, int keep, int random, int optimise) {
    OptimiserState& o = st.optimiser;
    Run r(st, o);
    const int N = o.aantal_paren, P = r.P;
    if (N + o.aantal_invallers - o.aantal_afwezig - o.aantal_mix != o.present) {
        std::string msg = kex::format("aantal Present = %2d\n", o.present);
        msg += kex::format("aantal Absent  = %2d\n", o.aantal_afwezig);
        msg += kex::format("aant. Gastparen= %2d\n", o.aantal_invallers);
        msg += kex::format("aant. Mixed p. = %2d\n", o.aantal_mix);
        msg += kex::format("aantal paren klopt niet met lijst (%d)", N);
        kex::raise_error(st, msg.substr(0, 1023));
    }
    if (P - o.present != (o.rustnummer ? 1 : 0)) {
        std::string msg = o.rustnummer
                              ? kex::format("\nSchema voor %d paren, Present %d, Vacant 1 (#%d)\n", P, o.present, o.rustnummer)
                              : kex::format("\nSchema voor %d paren, Present %d, maar geen rusttafel\n", P, o.present);
        kex::raise_error(st, msg + "\ninconsistente aantallen");
    }
    if (o.present != 0) controleer_schema(st);
    for (int i = 0; i < N; ++i) {
        const int j = o.mix_partner[i];
        if (j && (o.afwezig[i] || o.afwezig[j - 1]))
            kex::raise_error(st, kex::format("1 of beide paren van mixed paar als absent geregistreerd\n%s met %s",
                                             o.naam[i].c_str(), o.naam[j - 1].c_str()));
    }
    BalanceState& b = o.balans;
    const std::size_t size = static_cast<std::size_t>(N) * (N > 0 ? N - 1 : 0) / 2;
    const int s = o.sessie;
    if (b.ontmoetingen.size() != size) {
        // a line of another size: its history starts afresh
        b = BalanceState{};
        b.ontmoetingen.assign(size, 0);
        b.competitie.assign(size, 0);
        b.coincidentie.assign(size, 0);
        b.vorige_ontmoetingen = b.ontmoetingen;
        b.vorige_competitie = b.competitie;
        b.vorige_coincidentie = b.coincidentie;
    }
    if (s == 1 || s < b.laatste_sessie) {
        std::fill(b.ontmoetingen.begin(), b.ontmoetingen.end(), 0);
        std::fill(b.competitie.begin(), b.competitie.end(), 0.0);
        std::fill(b.coincidentie.begin(), b.coincidentie.end(), 0);
        b.vorige_ontmoetingen = b.ontmoetingen;
        b.vorige_competitie = b.competitie;
        b.vorige_coincidentie = b.coincidentie;
        o.rust = o.rust_gelezen;
        o.aanw = o.aanw_gelezen;
        b.laatste_sessie = 0;
        b.gemiddelde = 0;
    }
    if (s != 1 && s > b.laatste_sessie) {
        b.vorige_ontmoetingen = b.ontmoetingen;
        b.vorige_competitie = b.competitie;
        b.vorige_coincidentie = b.coincidentie;
        o.rust_gelezen = o.rust;
        o.aanw_gelezen = o.aanw;
    }
    Seating& seat = o.index_per_nummer;
    if (o.rustnummer) {
        seat[o.rustnummer] = -1;
        o.vaste_paar[o.rustnummer] = -1;
    }
    begin_indeling(st, seat, keep);
    if (random > 0) shuffle(r, seat);
    controleer_indeling(st);
    Seating best = seat;
    r.m.b = o.h_min >= 1 ? 1.0 / o.h_min : 0.0;
    bouw_schema_matrices(o, r.m);
    if (optimise == 1) r.build_differences();
    bouw_coincidentie(o, r.m, seat.data());
    BalanceFigures bf;
    scoor_ontmoetingen(o, r.m, seat.data(), bf);
    if (o.h_min >= 1) scoor_competitie(o, r.m, seat.data(), bf);
    kex::print_text(st, kex::format("%6s %6s %6s %6s %6s %6s %6s  r o p c", "Iter", "Sr", "So", "Sp", "Sc", "Qo", "Qc")
                            .substr(0, 62) + "\n");
    kex::print_text(st, figures_line(0, bf) + "\n");
    if (s >= 1 && optimise == 1 && o.samples >= 0) {
        int k = 0;
        BalanceFigures c;
        std::optional<FastScorer> fast;
        if (!o.referentie_scoring) fast.emplace(r);
        for (;;) {
            verbeter_indeling(r, fast ? &*fast : nullptr, seat, c);
            bool acc;
            if (c.Sr > 1.001 * bf.Sr) acc = false;
            else if (c.Sr < 0.999 * bf.Sr) acc = true;
            else if (c.So < 0.999 * bf.So) acc = true;
            else if (c.So >= 1.001 * bf.So) acc = false;
            else if (c.Sp < 0.999 * bf.Sp) acc = true;
            else acc = o.doel == 1 && c.Sp < 1.001 * bf.Sp && c.Sc < 0.999 * bf.Sc;
            if (acc) {
                best = seat;
                kex::print_text(st, figures_line(k, c) +
                                        kex::format("  %d %d %d %d\n", c.Sr < 0.999 * bf.Sr, c.So < 0.999 * bf.So,
                                                    c.Sp < 0.999 * bf.Sp, c.Sc < 0.999 * bf.Sc));
                const double av = bf.av, sdo = bf.sdo, sdc = bf.sdc;
                bf = c;
                bf.av = av, bf.sdo = sdo, bf.sdc = sdc;
            }
            if (kex::signal_flag()) {
                kex::print_text(st, kex::format("interrupt na %d samples\n", k));
                break;
            }
            if (bf.Qo > 99.99 && bf.Qc > 99.99) {
                kex::print_text(st, kex::format("gestopt na %d samples, balans is perfect!!\n", k));
                break;
            }
            if (++k > o.samples) break;
            shuffle(r, seat);
        }
    }
    seat = best;
    for (int p = 0; p <= std::min(P, MAX_PAIRS); ++p) o.vorige_indeling[p] = o.resultaat_indeling[p] = seat[p];
    // end of the run
    seating_list(r, seat);
    BalanceFigures f;
    scoor_ontmoetingen(o, r.m, seat.data(), f);
    std::vector<int> values, freq;
    tel_waarden(b.ontmoetingen, values, freq);
    if (s >= 1 && s <= 255) {
        auto& fr = o.frequenties[s];
        fr.fill(0);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] >= 0 && values[i] <= 9) fr[values[i]] = freq[i];
    }
    meeting_report(r, f, bf.Qc);
    if (o.h_min >= 1) {
        scoor_competitie(o, r.m, seat.data(), f);
    } else {
        f.Sc = f.sdc = f.Qc = 0;
    }
    competition_report(r, seat, f);
    b.laatste_sessie = s;
    kex::set_double_var(st, "av", b.gemiddelde);
    kex::set_double_var(st, "sdo", f.sdo);
    kex::set_double_var(st, "sdc", f.sdc);
    kex::set_double_var(st, "Qo", f.Qo);
    kex::set_double_var(st, "Qc", f.Qc);
    kex::set_double_var(st, "Sc", f.Sc);
    kex::set_double_var(st, "Sp", f.Sp);
    kex::set_double_var(st, "So", f.So);
    kex::set_double_var(st, "Sr", f.Sr);
    if (s >= 1 && s <= MAX_SESSIONS - 1) {
        o.zitting_aantal[s] = P;
        auto& z = o.zitting_indeling[s];
        z.fill(-1);
        for (int p = 1; p <= P; ++p) z[p] = seat[p];
    }
}

}  // namespace

void start_optimalisatie(kex::KexState& st, int keep, int random, int optimise) {
    OptimiserState& o = st.optimiser;
    if (!o.schemafile.empty())
        kex::print_text(st, kex::format("Lijn %s, Schema %s\n", o.lijn.c_str(), o.schemafile.c_str()));
    optimaliseer(st, keep, random, optimise);
}

void toon_int_matrix(kex::KexState& st, const std::vector<int>& t, int n, const int* extra, const char* title) {
    matrix(st, t, n, extra, title, [](int v) { return kex::format("%3d ", v); }, " | %3d");
}

void toon_reeel_matrix(kex::KexState& st, const std::vector<double>& t, int n, const int* extra,
                       const char* title) {
    matrix(
        st, t, n, extra, title,
        [](double v) {
            if (v < -0.9) return kex::format("%3.0f ", v);
            if (v > 0) return kex::format(" %3.1f", v);
            return kex::format(" -.%1d", static_cast<int>(v * -10));
        },
        " | %4.2f");
}

// The pairs listed under "Een rusttafel hebben:" in the last block of the
// session in a log: each line "p<index> <name>", the whole index read.
std::vector<int> lees_rusttafels(const std::string& log, int session) {
    const std::string mark = kex::format("SESSION %d", session);
    std::size_t at = std::string::npos, from = 0;
    for (;;) {
        const std::size_t f = log.find(mark, from);
        if (f == std::string::npos) break;
        const std::size_t end = f + mark.size();
        if (end >= log.size() || !std::isdigit(static_cast<unsigned char>(log[end]))) at = f;
        from = f + 1;
    }
    std::vector<int> pairs;
    if (at == std::string::npos) return pairs;
    const std::size_t list = log.find("Een rusttafel hebben:", at);
    if (list == std::string::npos) return pairs;
    const std::size_t next_session = log.find("\nSESSION ", at + mark.size());
    if (next_session != std::string::npos && next_session < list) return pairs;
    std::istringstream in(log.substr(list));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] != 'p') break;
        std::size_t i = 1;
        int v = 0;
        bool digits = false;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
            v = v * 10 + (line[i++] - '0');
            digits = true;
        }
        if (digits) pairs.push_back(v);
    }
    return pairs;
}

}  // namespace optimiser
