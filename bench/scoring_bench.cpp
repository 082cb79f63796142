// Scoring of a whole session in memory: contract records -> ScoreTabel (contract scores)
// -> tops -> board results, for a large club evening (26 lines x 32 pairs x 36 boards,
// 14,976 contract records) and for one line of 14 pairs.

#include "Staat.h"
#include "TestOmgeving.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Spellen.h"
#include "modBerekenCtr.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// One played contract of a board: the North-South pair meets the East-West pair.
struct Record {
    // Line, board and pair numbers count from 1, as they are used directly as indices into
    // ScoreTabel.
    int lijn, spel, nz, ow;
    int niveau;
    QString kleur;
    int doublet;
    // "C" for a contract made exactly, "+2" for two overtricks, "-1" for one down.
    QString resultaat;
    bool nzSpeelt;  // declarer sits North-South
    bool nietGespeeld;
};

// The seed fixes all the records, so runs can be compared with each other. The draws come from one
// generator in a fixed order: a draw added or moved changes every record after it.
std::vector<Record> MaakRecords(int lijnen, int paren, int spellen, unsigned zaad) {
    std::mt19937 rnd(zaad);
    const QString kleuren[5] = {"K", "R", "H", "S", "SA"};
    std::vector<Record> records;
    // One record for each two pairs on a board: 26 * 36 * 32 / 2 = 14,976.
    records.reserve(static_cast<size_t>(lijnen * spellen * paren / 2));
    for (int l = 1; l <= lijnen; ++l)
        for (int s = 1; s <= spellen; ++s) {
            // A few contracts per board that the tables tend to reach.
            const int niveau = 1 + static_cast<int>(rnd() % 7);
            const int kleur = static_cast<int>(rnd() % 5);
            for (int t = 1; t <= paren / 2; ++t) {
                // Table t seats pairs 2t - 1 and 2t, so table 3 has pair 5 against pair 6, on
                // every board.
                Record r{l, s, 2 * t - 1, 2 * t, niveau, kleuren[kleur], 0, QString(), rnd() % 2 == 0, false};
                // About one table in four departs from the level of the board by -1, 0 or +1, held
                // within 1 to 7: a 7 that would go up stays 7. The suit stays that of the board.
                if (rnd() % 4 == 0) r.niveau = std::max(1, std::min(7, niveau + static_cast<int>(rnd() % 3) - 1));
                if (rnd() % 10 == 0) r.doublet = 1;
                // From two down (-2) to two overtricks (+2).
                const int verschil = static_cast<int>(rnd() % 5) - 2;
                r.resultaat = verschil == 0 ? QStringLiteral("C")
                                            : (verschil > 0 ? u'+' : u'-') + QString::number(std::abs(verschil));
                // No more than 13 tricks can be made: level 6 with +2 would be 6 + 6 + 2 = 14 and
                // becomes "C", while level 6 with +1 is exactly 13 and stays.
                if (r.niveau + 6 + verschil > 13) r.resultaat = QStringLiteral("C");
                r.nietGespeeld = rnd() % 200 == 0;
                records.push_back(r);
            }
        }
    return records;
}

// Each record fills two rows of ScoreTabel, one per pair. Column 1 gets the pair's own number,
// column 5 the score of the North-South pair and column 6 that of the East-West pair.
void VulScoreTabel(talmoro::Staat& st, const std::vector<Record>& records) {
    for (const Record& r : records) {
        st.ScoreTabel(r.lijn, r.spel, r.nz, 1) = QString::number(r.nz);
        st.ScoreTabel(r.lijn, r.spel, r.ow, 1) = QString::number(r.ow);
        // "NG" takes the place of the score in the same columns. The contract drawn for such a
        // record is ignored.
        if (r.nietGespeeld) {
            st.ScoreTabel(r.lijn, r.spel, r.nz, 5) = QStringLiteral("NG");
            st.ScoreTabel(r.lijn, r.spel, r.ow, 6) = QStringLiteral("NG");
            continue;
        }
        // Vulnerability is asked for the declaring side, since the score of a contract depends on
        // that side alone.
        const int kw = modBerekenCtr::IsKwetsbaar(st, r.spel, r.nzSpeelt ? QStringLiteral("NZ") : QStringLiteral("OW"));
        // A leading minus chooses the score for going down, which needs no level or suit; "C" and
        // "+1" go to the score for a made contract.
        const int score = r.resultaat.startsWith(u'-')
                              ? modBerekenCtr::DownScore(r.resultaat, r.doublet, kw)
                              : modBerekenCtr::ContractScore(r.niveau, r.kleur, r.doublet, r.resultaat, kw);
        // The score counts for the declarer and is turned to North-South here: 420 made by
        // East-West becomes -420 in column 5 and, with the sign turned again, 420 in column 6.
        const int nzScore = r.nzSpeelt ? score : -score;
        st.ScoreTabel(r.lijn, r.spel, r.nz, 5) = QString::number(nzScore);
        st.ScoreTabel(r.lijn, r.spel, r.ow, 6) = QString::number(-nzScore);
    }
}

struct Sessie {
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    int lijnen, paren, spellen;
    std::vector<Record> records;
    Sessie(int l, int p, int s) : lijnen(l), paren(p), spellen(s), records(MaakRecords(l, p, s, 20240611u)) {
        st.LijnTabel.maak(lijnen, 15);
        for (int i = 1; i <= lijnen; ++i) {
            st.LijnTabel(i, 2) = QChar(64 + i);
            st.LijnTabel(i, 3) = QString::number(paren);
            // With the 4 in column 6 this gives the boards of the line: 36 / 4 = 9 and 9 * 4 = 36.
            // The division drops a remainder, so spellen has to be a multiple of 4.
            st.LijnTabel(i, 5) = QString::number(spellen / 4);
            st.LijnTabel(i, 6) = "4";
            st.LijnTabel(i, 15) = "0";
        }
    }
    void lees() {
        st.ScoreTabel.maak(lijnen, spellen, paren);
        VulScoreTabel(st, records);
    }
    // Per line the top is determined first and the boards follow, because the board results build
    // on it.
    void scoor() {
        for (int l = 1; l <= lijnen; ++l) {
            modAlgemeen::BepaalTopLijn(st, l);
            const int n = modBerekenCtr::AantalSpellenLijn(st, l);
            for (int s = 1; s <= n; ++s) mod1BerekenMPs::BerekenSpelLijn(st, l, s);
        }
    }
};

// Contract scores into a fresh ScoreTabel, then tops and board results.
void Geheel(benchmark::State& state, int lijnen, int paren, int spellen, bool butler) {
    Sessie s(lijnen, paren, spellen);
    s.st.chkImpScores = butler ? 1 : 0;
    // The IMP scale is needed for butler scoring alone and is filled once, ahead of the timing.
    if (butler) mod1BerekenMPs::VulImpSchaal(s.st);
    for (auto _ : state) {
        s.lees();
        s.scoor();
        benchmark::DoNotOptimize(s.st.ScoreTabel(1, 1, 1, 7));
    }
    state.counters["records"] = static_cast<double>(s.records.size());
}

// Board results only, on a ScoreTabel read once.
void AlleenSpellen(benchmark::State& state, int lijnen, int paren, int spellen, bool butler) {
    Sessie s(lijnen, paren, spellen);
    s.st.chkImpScores = butler ? 1 : 0;
    if (butler) mod1BerekenMPs::VulImpSchaal(s.st);
    // Stands before the loop, so the timing leaves out the contract scores. Later passes score a
    // table that already holds the results of the pass before.
    s.lees();
    for (auto _ : state) {
        s.scoor();
        benchmark::DoNotOptimize(s.st.ScoreTabel(1, 1, 1, 7));
    }
}

void BM_Sessie26x32x36_Matchpunten(benchmark::State& st) { Geheel(st, 26, 32, 36, false); }
void BM_Sessie26x32x36_Butler(benchmark::State& st) { Geheel(st, 26, 32, 36, true); }
void BM_Sessie26x32x36_AlleenSpellen(benchmark::State& st) { AlleenSpellen(st, 26, 32, 36, false); }
void BM_Lijn14x28_Matchpunten(benchmark::State& st) { Geheel(st, 1, 14, 28, false); }
void BM_Lijn14x28_AlleenSpellen(benchmark::State& st) { AlleenSpellen(st, 1, 14, 28, false); }

}  // namespace

BENCHMARK(BM_Sessie26x32x36_Matchpunten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sessie26x32x36_Butler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sessie26x32x36_AlleenSpellen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lijn14x28_Matchpunten)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lijn14x28_AlleenSpellen)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
