// The contract analysis of a backup session with 1,000 result rows: the counting (the
// session database opened and SpelTabel read once) and the drawing of the page.
#include "Opzet.h"
#include "BwsBestand.h"
#include "Contractanalyse.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Two lines of 20 boards at 25 tables: 1,000 rows, every other one the declarer's.
QString CaBenchSessie() {
    static const char* const strains[5] = {"K", "R", "H", "S", "SA"};
    static const char* const resultaten[8] = {"=", "+1", "-1", "=", "+2", "-2", "=", "+3"};
    QString t = "[lijnen] id|letter|paren|WT\n1|A|26|0\n2|B|26|1\n"
                "[SpelTabel] lijn|spel|richting|paar|tegenpaar|contract|resultaat|leider|uitkomst|score|mp\n";
    // n runs on through lines, boards and tables, from 0 to 479, and the contract, result and
    // matchpoints follow from it, so every run gets the same rows. For n = 9 the contract is "3SA
    // x", the result "+1" and the matchpoints are 9 against 15.
    int n = 0;
    for (int lijn = 1; lijn <= 2; ++lijn)
        for (int spel = 1; spel <= 20; ++spel)
            for (int tafel = 1; tafel <= 12; ++tafel, ++n) {
                const QString ctr = QString::number(1 + n % 7) + strains[n % 5] + (n % 9 == 0 ? " x" : "");
                t += QString("%1|%2|NZ|%3|%4|%5|%6|N|S5|420|%7\n").arg(lijn).arg(spel).arg(tafel).arg(tafel + 13)
                         .arg(ctr, resultaten[n % 8]).arg(n % 25);
                // The opponents' row swaps the two pairs and carries no contract of its own; its
                // matchpoints bring the two rows together to 24.
                t += QString("%1|%2|OW|%3|%4|-||||-420|%5\n").arg(lijn).arg(spel).arg(tafel + 13).arg(tafel).arg(24 - n % 25);
            }
    // 960 rows so far; 40 passed-out rows make 1,000.
    for (int i = 0; i < 40; ++i) t += QString("1|21|NZ|%1|%2|PAS||||0|12\n").arg(i % 13 + 1).arg(i % 13 + 14);
    return t;
}

// Members are destroyed in reverse order: st goes before m, to which it keeps a pointer, and the
// folder with the session file goes last.
struct CaBench {
    QTemporaryDir d;
    tlm::TestMeldingen m;
    vestrel::Staat st;
    CaBench() {
        st.meldingen = &m;
        st.ZittingBestand = d.path() + "/S.ses";
        benchopzet::Moet(platform::MaakSqliteBestand(st.ZittingBestand, CaBenchSessie()));
        // The padding is part of the data; 1 and 20 are the board range of the loops above.
        st.LijnLijst << "A                   1         20" << "B                   2         20";
    }
};

void BM_ContractanalyseTellen(benchmark::State& state) {
    CaBench b;
    // Line A holds 520 of the 1,000 rows: 480 from the tables and the 40 passed-out ones.
    const QString lijn = state.range(0) == 0 ? QStringLiteral("Alle") : QStringLiteral("A");
    for (auto _ : state) {
        const auto t = contractanalyse::TelContracten(b.st, lijn);
        benchmark::DoNotOptimize(t.MaxAantal);
    }
}
BENCHMARK(BM_ContractanalyseTellen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ContractanalyseTekenen(benchmark::State& state) {
    CaBench b;
    // Counted once before the loop, so that only the drawing is timed.
    const auto t = contractanalyse::TelContracten(b.st, "A");
    for (auto _ : state) {
        tlm::Opnamevlak v;
        contractanalyse::TekenAnalyse(v, b.st, t, 270, 158);
        benchmark::DoNotOptimize(v.opdrachten().size());
    }
}
BENCHMARK(BM_ContractanalyseTekenen)->Unit(benchmark::kMillisecond);

}  // namespace
