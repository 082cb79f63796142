// From the contracts file to the session result file: the session result action as the
// live monitor runs it (read HandCtr.txt, score every board, result sheet of the chosen
// line, then the final pass that rewrites PercZit.txt for every line). A club evening of
// 26 lines x 32 pairs x 36 boards (14,976 contract records), and one line of 14 pairs.

#include "Opzet.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Bestanden.h"
#include "Tekst.h"
#include "frmMainUitslag.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "ContractLezer.h"
#include "GroteZitting.h"
#include "Vloer.h"
#include "Contractenbestand.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>

namespace {

using grotezitting::MaakZitting;
using benchvloer::Vloer;


// One result action as the live monitor runs it (a profiler can collect this function alone).
[[gnu::noinline]] void EenUitslag(talmoro::Staat& st, frmMainUitslag::UitslagVensters& vensters, bool gewijzigd) {
    // A changed contracts file is parsed anew; an unchanged one is taken from the last read.
    if (gewijzigd) st.ContractenGelezen.reset();
    st.AlleenBerekenen = 1;
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
}

void Zittinguitslag(benchmark::State& state, int lijnen, int paren, int spellen, int butler, bool gewijzigd) {
    talmoro::TestStaat ts;
    MaakZitting(ts, lijnen, paren, spellen, 7);
    ts.st.chkImpScores = butler;
    if (butler) mod1BerekenMPs::VulImpSchaal(ts.st);
    frmMainUitslag::UitslagVensters vensters;
    // The monitor has run the action before: the first runs keep what later ones take over
    // (an unchanged file, the texts and contracts met so far), so a profiler with
    // RESULTS_BENCH_ITERATIONS=1 sees the steady run alone.
    // (Not through EenUitslag: a profiler collecting that function sees the timed runs only.)
    for (int i = 0; i < 2; ++i) {
        if (gewijzigd) ts.st.ContractenGelezen.reset();
        ts.st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(ts.st, vensters);
    }
    Vloer vloer(ts.st.ContractenBestand);
    vloer.meet();
    for (auto _ : state) {
        vloer.uitslag([&] { EenUitslag(ts.st, vensters, gewijzigd); });
        if (ts.st.LeesStatus != 0) state.SkipWithError("LeesStatus");
    }
    vloer.meet();
    vloer.zetTellers(state);
    state.counters["records"] = lijnen * spellen * paren / 2;
}

// The monitor after a result came in: the contracts file differs from the last read by
// the 16 records of one board (added and taken off in turn), so most of it is as it was.
QByteArray ZonderLaatsteSpel(const QByteArray& heel) {
    qsizetype eind = heel.size() - 1;
    for (int i = 0; i < 16; ++i) eind = heel.lastIndexOf('\n', eind - 1);
    return heel.left(eind + 1);
}

// The monitor after a contract was corrected: a made contract halfway the file goes one
// down (and back in turn), so the file is read anew from there on.
QByteArray MetCorrectie(const QByteArray& heel) {
    QList<QByteArray> regels = heel.split('\n');
    for (qsizetype i = regels.size() / 2; i < regels.size(); ++i) {
        QList<QByteArray> items = regels[i].split(',');
        if (items.size() == 13 && items[8].size() == 3 && std::isdigit(static_cast<unsigned char>(items[8][1])) &&
            items[11] == "\"C\"") {
            items[11] = "\"-1\"";
            regels[i] = items.join(',');
            return regels.join('\n');
        }
    }
    return {};
}

void ZittinguitslagWisselend(benchmark::State& state, int butler, QByteArray (*ander)(const QByteArray&)) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    ts.st.chkImpScores = butler;
    if (butler) mod1BerekenMPs::VulImpSchaal(ts.st);
    frmMainUitslag::UitslagVensters vensters;
    QFile f(ts.st.ContractenBestand);
    if (!f.open(QIODevice::ReadOnly)) return state.SkipWithError("HandCtr.txt");
    const QByteArray heel = f.readAll();
    f.close();
    const QByteArray anders = ander(heel);
    if (anders.isEmpty() || anders == heel) return state.SkipWithError("geen ander bestand");
    auto schrijf = [&](const QByteArray& bytes) {
        QFile uit(ts.st.ContractenBestand);
        return uit.open(QIODevice::WriteOnly | QIODevice::Truncate) && uit.write(bytes) == bytes.size();
    };
    // (The first runs go through both files, so a profiler sees the run a change gives.)
    bool wissel = false;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !schrijf((wissel = !wissel) ? anders : heel)) return state.SkipWithError("HandCtr.txt");
        ts.st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(ts.st, vensters);
    }
    // (The floor of the whole file: the result reads it whole and parses from the change on.)
    Vloer vloer(ts.st.ContractenBestand);
    vloer.meet();
    for (auto _ : state) {
        state.PauseTiming();
        wissel = !wissel;
        if (!schrijf(wissel ? anders : heel)) state.SkipWithError("HandCtr.txt");
        state.ResumeTiming();
        vloer.uitslag([&] { EenUitslag(ts.st, vensters, false); });
        if (ts.st.LeesStatus != 0) state.SkipWithError("LeesStatus");
    }
    vloer.meet();
    vloer.zetTellers(state);
    state.counters["records"] = 26 * 36 * 16;
}

// Nothing kept from the last run: the file parsed and every board written anew.
void ZittinguitslagKoud(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    frmMainUitslag::UitslagVensters vensters;
    for (int i = 0; i < 2; ++i) {
        ts.st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(ts.st, vensters);
    }
    Vloer vloer(ts.st.ContractenBestand);
    vloer.meet();
    for (auto _ : state) {
        ts.st.ContractenTabel = {};
        vloer.uitslag([&] { EenUitslag(ts.st, vensters, true); });
        if (ts.st.LeesStatus != 0) state.SkipWithError("LeesStatus");
    }
    vloer.meet();
    vloer.zetTellers(state);
    state.counters["records"] = 26 * 36 * 16;
}

// Whether the session is played, as every result action first asks: a played file answers at
// its first record; the file of empty records that opening the contract entry writes is read
// to its end.
void HeeftContract(benchmark::State& state, bool gespeeld) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    if (!gespeeld) {
        QStringList leeg;
        for (int i = 1; i <= 26 * 36 * 16; ++i)
            leeg << QStringLiteral("\"%1\",\"1\",\"1\",\"1\",\"1\",\"2\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"").arg(i);
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(ts.st.ContractenBestand, leeg));
    }
    for (auto _ : state)
        if (tlm::ContractenbestandHeeftContract(ts.st.ContractenBestand) != gespeeld) state.SkipWithError("antwoord");
}

void LeesContracten(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    for (auto _ : state) modAlgemeen::LeesContracten(ts.st);
}

// RESULTS_BENCH_ITERATIONS=n runs every case exactly n times (for a profiler such as
// callgrind, where the first timed run would otherwise be the only one).
void Herhaal(benchmark::internal::Benchmark* b) {
    const char* n = std::getenv("RESULTS_BENCH_ITERATIONS");
    if (n && std::atoi(n) > 0) b->Iterations(std::atoi(n));
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(Zittinguitslag, zitting_26x32x36, 26, 32, 36, 0, true)->Apply(Herhaal);
BENCHMARK_CAPTURE(Zittinguitslag, zitting_26x32x36_butler, 26, 32, 36, 1, true)->Apply(Herhaal);
BENCHMARK_CAPTURE(Zittinguitslag, zitting_26x32x36_ongewijzigd, 26, 32, 36, 0, false)->Apply(Herhaal);
BENCHMARK_CAPTURE(Zittinguitslag, zitting_26x32x36_butler_ongewijzigd, 26, 32, 36, 1, false)->Apply(Herhaal);
BENCHMARK_CAPTURE(Zittinguitslag, lijn_14_paren, 1, 14, 28, 0, true)->Apply(Herhaal);
BENCHMARK(ZittinguitslagKoud)->Apply(Herhaal);
BENCHMARK_CAPTURE(ZittinguitslagWisselend, aangevuld, 0, ZonderLaatsteSpel)->Apply(Herhaal);
BENCHMARK_CAPTURE(ZittinguitslagWisselend, aangevuld_butler, 1, ZonderLaatsteSpel)->Apply(Herhaal);
BENCHMARK_CAPTURE(ZittinguitslagWisselend, gecorrigeerd, 0, MetCorrectie)->Apply(Herhaal);
BENCHMARK_CAPTURE(ZittinguitslagWisselend, gecorrigeerd_butler, 1, MetCorrectie)->Apply(Herhaal);
BENCHMARK(LeesContracten)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeeftContract, gespeeld, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HeeftContract, niet_gespeeld, false)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
namespace {
void Parseer(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    const QString inhoud = *tlm::LeesTekstBestand(ts.st.ContractenBestand);
    for (auto _ : state) benchmark::DoNotOptimize(contractlezer::ParseerContracten(inhoud));
}
void LeesBestand(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    for (auto _ : state) benchmark::DoNotOptimize(tlm::LeesTekstBestand(ts.st.ContractenBestand));
}
void MaakTabel(benchmark::State& state) {
    talmoro::TestStaat ts;
    for (auto _ : state) ts.st.ScoreTabel.maak(26, 36, 32);
}
}
BENCHMARK(Parseer)->Unit(benchmark::kMillisecond);
BENCHMARK(LeesBestand)->Unit(benchmark::kMillisecond);
BENCHMARK(MaakTabel)->Unit(benchmark::kMillisecond);
