// From the contracts file to the session result file: the session result action as the
// live monitor runs it (read HandCtr.txt, score every board, result sheet of the chosen
// line, then the final pass that rewrites PercZit.txt for every line). A club evening of
// 26 lines x 32 pairs x 36 boards (14,976 contract records), and one line of 14 pairs.

#include "Staat.h"
#include "TestOmgeving.h"
#include "Bestanden.h"
#include "Tekst.h"
#include "frmMainUitslag.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "ContractLezer.h"
#include "GroteZitting.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using grotezitting::MaakZitting;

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
    for (auto _ : state) {
        EenUitslag(ts.st, vensters, gewijzigd);
        if (ts.st.LeesStatus != 0) state.SkipWithError("LeesStatus");
    }
    state.counters["records"] = lijnen * spellen * paren / 2;
}

// The monitor after a result came in: the contracts file differs from the last read by
// the 16 records of one board (added and taken off in turn), so most of it is as it was.
void ZittinguitslagAangevuld(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    frmMainUitslag::UitslagVensters vensters;
    QFile f(ts.st.ContractenBestand);
    if (!f.open(QIODevice::ReadOnly)) return state.SkipWithError("HandCtr.txt");
    const QByteArray heel = f.readAll();
    f.close();
    qsizetype eind = heel.size() - 1;
    for (int i = 0; i < 16; ++i) eind = heel.lastIndexOf('\n', eind - 1);
    const QByteArray korter = heel.left(eind + 1);
    auto schrijf = [&](const QByteArray& bytes) {
        QFile uit(ts.st.ContractenBestand);
        return uit.open(QIODevice::WriteOnly | QIODevice::Truncate) && uit.write(bytes) == bytes.size();
    };
    for (int i = 0; i < 2; ++i) {
        ts.st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(ts.st, vensters);
    }
    bool kort = false;
    for (auto _ : state) {
        state.PauseTiming();
        kort = !kort;
        if (!schrijf(kort ? korter : heel)) state.SkipWithError("HandCtr.txt");
        state.ResumeTiming();
        EenUitslag(ts.st, vensters, false);
        if (ts.st.LeesStatus != 0) state.SkipWithError("LeesStatus");
    }
    state.counters["records"] = 26 * 36 * 16;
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
BENCHMARK(ZittinguitslagAangevuld)->Apply(Herhaal);
BENCHMARK(LeesContracten)->Unit(benchmark::kMillisecond);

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
