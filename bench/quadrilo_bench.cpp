// Team-of-four score slips: 3 lines of 16 pairs, one match of two rounds of 12 boards
// (24 boards a pair), every result entered twice (a correction): 1,152 ReceivedData rows.
// The table is read once and indexed; a preview page and a whole run are drawn from it.
#include "Opzet.h"
#include "AccessBestand.h"
#include "BwsBestand.h"
#include "Contractscore.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "modScorebr.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quadrilo;

// Times the reading of the ReceivedData table and the drawing of score slips from it. One
// QuadriloBank, built at the first call of Bank() and shared by the three benchmarks, generates
// the rows as text, has them written to a database file in a temporary folder and fills st with
// the lines and pairs that go with them. Lees turns that file into results, MaakIndeling divides
// the slips over pages, and TekenPagina draws a page from both. The benchmarks differ in which of
// these steps stand inside the timed loop.
struct QuadriloBank {
    tlm::TestMeldingen meldingen;
    // Built from meldingen, so it has to be declared after it: members are constructed in order of
    // declaration.
    Staat st{meldingen};
    QTemporaryDir map;
    QString pad;
    QuadriloBank() {
        st.AantalWedstrijden = 1;
        st.GekozenLijnLetters = "ABC";
        QString tekst = "[ReceivedData] ID|Section|Table|Round|Board|PairNS|PairEW|NS/EW|Contract|Result|Remarks|DateLog|TimeLog\n";
        int id = 0;
        const char* contracten[] = {"4 S", "3 NT", "2 H x", "5 D", "1 C", "6 S"};
        const char* resultaten[] = {"=", "+1", "-1", "-2", "=", "+2"};
        for (int l = 1; l <= 3; ++l) {
            const QChar c(64 + l);
            st.AantalParen[static_cast<size_t>(l)] = 16;
            st.LijnGegevens.zet(l, 2, "12");
            st.LijnInfoTabel.zet(l, 4, "2");
            for (int p = 1; p <= 16; ++p)
                st.List2.push_back({QString(c), QStringLiteral("%1").arg(p, 2, 10, QChar(u'0')), QString(c) + QString::number(p),
                                    QStringLiteral("Speler %1 - Partner %1").arg(p), "1"});
            for (int ronde = 1; ronde <= 2; ++ronde)
                for (int tafel = 1; tafel <= 8; ++tafel) {
                    const int ns = tafel * 2 - 1, ow = (tafel * 2 + 2 * ronde) % 16 + 1;
                    for (int b = 1; b <= 12; ++b) {
                        // Boards number on through the rounds: round 1 has 1 to 12, round 2 starts
                        // at 12 + 1 = 13 and ends at 24.
                        const int spel = (ronde - 1) * 12 + b;
                        // The second entry of a result has a higher ID, a time one minute later
                        // (20:11 after 20:10) and the next contract of the list, but the same
                        // result. Board 1 at table 1 is first entered as "3 NT" and then as "2 H
                        // x", both with "-1".
                        for (int keer = 0; keer < 2; ++keer)
                            tekst += QStringLiteral("%1|%2|%3|%4|%5|%6|%7|N|%8|%9||2026-12-10|20:%10\n")
                                         .arg(++id).arg(l).arg(tafel).arg(ronde).arg(spel).arg(ns).arg(ow)
                                         .arg(contracten[(spel + keer) % 6]).arg(resultaten[(spel + tafel) % 6])
                                         .arg(10 + keer);
                    }
                }
        }
        pad = map.filePath("v.bws");
        benchopzet::Moet(platform::MaakSqliteBestand(pad, tekst));
        tlm::VulImpSchaal(st.ImpSchaal);
    }
};

QuadriloBank& Bank() {
    static QuadriloBank b;
    return b;
}

void BM_QuadriloLeesReceivedData(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(modTeamuitslag::Uitslagen::Lees(Bank().pad));
}
BENCHMARK(BM_QuadriloLeesReceivedData)->Unit(benchmark::kMillisecond);

void BM_QuadriloVoorbeeldpagina(benchmark::State& state) {
    auto& b = Bank();
    const auto u = *modTeamuitslag::Uitslagen::Lees(b.pad);
    const auto ind = modScorebr::MaakIndeling(b.st, false);
    const modScorebr::Gegevens g{b.st, u, modScorebr::Soort::EenWedstrijd, ind.regels};
    for (auto _ : state) {
        // A new surface for each pass, so that opdrachten() holds the drawing of one page and does
        // not grow with the number of passes.
        tlm::Opnamevlak v;
        modScorebr::TekenPagina(v, g, ind, 2);
        benchmark::DoNotOptimize(v.opdrachten().size());
    }
}
BENCHMARK(BM_QuadriloVoorbeeldpagina)->Unit(benchmark::kMillisecond);

// Reading the database and drawing every page, as one print run does.
void BM_QuadriloHeleRun(benchmark::State& state) {
    auto& b = Bank();
    for (auto _ : state) {
        const auto u = *modTeamuitslag::Uitslagen::Lees(b.pad);
        const auto ind = modScorebr::MaakIndeling(b.st, false);
        const modScorebr::Gegevens g{b.st, u, modScorebr::Soort::EenWedstrijd, ind.regels};
        tlm::Opnamevlak v;
        for (int p = 1; p <= ind.AantalPaginas; ++p) {
            // A page break goes between pages, not before the first: three pages take two breaks.
            if (p > 1) v.nieuwePagina();
            modScorebr::TekenPagina(v, g, ind, p);
        }
        state.counters["paginas"] = ind.AantalPaginas;
        benchmark::DoNotOptimize(v.opdrachten().size());
    }
}
BENCHMARK(BM_QuadriloHeleRun)->Unit(benchmark::kMillisecond);

}  // namespace
