// The live monitor's refresh of a large session: 26 lines of 32 pairs at 16 tables, 9
// rounds of 4 boards (14,976 records in HandCtr.txt): the contracts file into the contract
// table, every line drawn on the recording surface, and the silent session result.

#include "Opzet.h"
#include "Bestanden.h"
#include "ContractLezer.h"
#include "MonitorRaster.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Vloer.h"
#include "frmMainUitslag.h"
#include "modMonitor.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Together these give 26 x 16 x 9 x 4 = 14,976 records. That number and several line table cells
// are written out as literals further on, so they must be changed along with these constants.
constexpr int kLijnen = 26, kTafels = 16, kRondes = 9, kPerRonde = 4;

// Round r, table t: pair 2t - 1 against 2t, board set ((t + r - 2) mod 9) + 1.
int MonBenchSet(int r, int t) { return (t + r - 2) % kRondes + 1; }

// Builds the same session in two places: line table, pairs and names directly in the state, and
// the schema and contracts as files on disk. The two must agree on lines, pairs, rounds and
// boards.
void MaakLiveZitting(talmoro::TestStaat& ts) {
    talmoro::Staat& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    st.ActieveZitting = "Live";
    const QString map = st.ZittingenMap + "/Live";
    QDir().mkpath(map);
    st.ContractenBestand = map + "/HandCtr.txt";
    st.LijnTabel.maak(kLijnen, 15);
    st.PaarTabel.maak(kLijnen, 2 * kTafels);
    QStringList schema{"00000901P32R09T16G09##Bench", "Schemanr:901 Bench", "T"};
    // The board set is written as a letter, counted from the character before A, so set 1 becomes
    // A. Round 1, table 1 reads "| 1- 2:A" after the round label.
    for (int r = 1; r <= kRondes; ++r) {
        QString regel = QStringLiteral("Ronde %1").arg(r, 2);
        for (int t = 1; t <= kTafels; ++t)
            regel += QStringLiteral("|%1-%2:%3").arg(2 * t - 1, 2).arg(2 * t, 2).arg(QChar(u'@' + MonBenchSet(r, t)));
        schema << regel;
    }
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(ts.pad("Schemas.txt"), schema));
    for (int l = 1; l <= kLijnen; ++l) {
        const QString letter(QChar(static_cast<char16_t>(64 + l)));
        // The list counts from 0 and the table columns from 1, hence cellen[k - 1] below. Column 3
        // is the 32 pairs, column 4 the 9 x 4 = 36 boards, and column 12 the schema number 901
        // from the file written above.
        const QStringList cellen{QString::number(l), letter, "32", "36", "9", "4", "0", "", "", "", "0", "901", "16", "9", "0"};
        for (int k = 1; k <= 15; ++k) st.LijnTabel(l, k) = cellen[k - 1];
        st.cmbUitvLijn << letter;
        st.cmbDummy << letter;
        for (int p = 1; p <= 2 * kTafels; ++p) {
            st.PaarTabel(l, p) = QString::number(l * 1000 + 2 * p) + " - " + QString::number(l * 1000 + 2 * p + 1);
            st.SpelerNamen.zet(l * 1000 + 2 * p, QStringLiteral("Jan van Speler%1").arg(p));
            st.SpelerNamen.zet(l * 1000 + 2 * p + 1, QStringLiteral("Piet Partner%1").arg(p));
        }
    }
    st.UitvLijn = 1;
    // The fixed seed makes the same contracts on every run, so that timings can be compared.
    std::mt19937 rnd(16);
    QStringList regels;
    int sleutel = 1;
    for (int l = 1; l <= kLijnen; ++l)
        for (int r = 1; r <= kRondes; ++r)
            for (int t = 1; t <= kTafels; ++t)
                for (int k = 1; k <= kPerRonde; ++k) {
                    // Each set holds four consecutive boards: set 3 with k = 2 gives 2 * 4 + 2 =
                    // 10. The numbers stay within 1 to 36, matching the line table.
                    const int spel = (MonBenchSet(r, t) - 1) * kPerRonde + k;
                    tlm::WriteRegel w;
                    w.tekst(QString::number(sleutel++)).tekst(QString::number(l)).tekst(QString::number(t))
                        .tekst(QString::number(r)).tekst(QString::number(2 * t - 1)).tekst(QString::number(2 * t))
                        .tekst(QString::number(spel)).tekst("N").tekst(QString::number(1 + rnd() % 5)).tekst("H")
                        .tekst("").tekst(rnd() % 2 ? "C" : "-1").tekst("S5");
                    regels << w.regel();
                }
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels));
}

// The flag decides whether each pass parses the contracts file anew or starts from the last read.
// The rest of the refresh is the same, so the difference between the two runs is the cost of
// reading.
void MonitorVerversing(benchmark::State& state, bool gewijzigd) {
    talmoro::TestStaat ts;
    MaakLiveZitting(ts);
    modMonitor::MonitorData data;
    const modMonitor::MonitorKleuren kleuren = modMonitor::VulKleurenDims();
    modMonitorRaster::SchemaCache cache;
    // The lines to draw are passed as one string with two digits for each, 01 to 26.
    QString lijnen;
    for (int l = 1; l <= kLijnen; ++l) lijnen += tlm::MetNullen(l, 2);
    frmMainUitslag::UitslagVensters stil;
    for (auto _ : state) {
        // A changed contracts file is parsed anew; an unchanged one is taken from the last read.
        if (gewijzigd) ts.st.ContractenGelezen.reset();
        // Emptied on every pass; otherwise only the first would pay for filling the schema cache.
        cache.wis();
        modMonitor::LeesHctrNaarDimBC(ts.st, data);
        tlm::Opnamevlak vlak(tlm::Paginaformaat{400, 4000, {}});
        const auto g = modMonitorRaster::Teken(ts.st, data, kleuren, cache, vlak, lijnen, {});
        benchmark::DoNotOptimize(g.hoogte);
        // The silent setting is on only around the result call and is put back to 0 before the
        // next pass reads and draws.
        ts.st.UitslagStil = 1;
        frmMainUitslag::cmdZittingUitslag_Click(ts.st, stil);
        ts.st.UitslagStil = 0;
        // A failed or partial read would look like a fast one, so the status and the full record
        // count are both checked.
        if (ts.st.LeesStatus != 0 || data.AantalContracten != 14976) state.SkipWithError("lezen");
    }
    state.counters["records"] = 14976;
}

void MonitorAlleenTekenen(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakLiveZitting(ts);
    modMonitor::MonitorData data;
    const modMonitor::MonitorKleuren kleuren = modMonitor::VulKleurenDims();
    modMonitorRaster::SchemaCache cache;
    // Read once before the loop, so that the passes time only the drawing, including the refilling
    // of the emptied schema cache.
    modMonitor::LeesHctrNaarDimBC(ts.st, data);
    QString lijnen;
    for (int l = 1; l <= kLijnen; ++l) lijnen += tlm::MetNullen(l, 2);
    for (auto _ : state) {
        cache.wis();
        tlm::Opnamevlak vlak(tlm::Paginaformaat{400, 4000, {}});
        benchmark::DoNotOptimize(modMonitorRaster::Teken(ts.st, data, kleuren, cache, vlak, lijnen, {}).hoogte);
    }
}

void MonitorAlleenLezen(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakLiveZitting(ts);
    modMonitor::MonitorData data;
    for (auto _ : state) {
        // Without this reset the passes after the first would take the contracts from the last
        // read and no longer measure the parsing.
        ts.st.ContractenGelezen.reset();
        modMonitor::LeesHctrNaarDimBC(ts.st, data);
        if (data.AantalContracten != 14976) state.SkipWithError("lezen");
    }
}

void MonitorAlleenUitslag(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakLiveZitting(ts);
    modMonitor::MonitorData data;
    // The contracts file is read before the timing starts, so the loop works with a file that has
    // already been read and does not change.
    modMonitor::LeesHctrNaarDimBC(ts.st, data);
    frmMainUitslag::UitslagVensters stil;
    // (The result of an unchanged file, against the floor of reading and parsing it.)
    benchvloer::Vloer vloer(ts.st.ContractenBestand);
    // The floor is measured both before and after the loop. The counters are set last, so that
    // they can take in both measurements and the timed results.
    vloer.meet();
    for (auto _ : state) {
        ts.st.UitslagStil = 1;
        vloer.uitslag([&] { frmMainUitslag::cmdZittingUitslag_Click(ts.st, stil); });
        ts.st.UitslagStil = 0;
    }
    vloer.meet();
    vloer.zetTellers(state);
}

}  // namespace

BENCHMARK(MonitorAlleenLezen)->Unit(benchmark::kMillisecond);
BENCHMARK(MonitorAlleenUitslag)->Unit(benchmark::kMillisecond);
// One function is registered twice; the second macro argument is added to the benchmark's name and
// the last becomes gewijzigd.
BENCHMARK_CAPTURE(MonitorVerversing, gewijzigd_bestand, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MonitorVerversing, ongewijzigd_bestand, false)->Unit(benchmark::kMillisecond);
BENCHMARK(MonitorAlleenTekenen)->Unit(benchmark::kMillisecond);
