// The recognition of both builds on faces of other prints, the whole table or a larger part of
// it than the project test reads: per card set and build, cards whose ranks come from fonts of
// other families or from figures stroked with a round pen and whose suit signs are geometry or
// glyphs of symbol fonts, in the set's boxes with small jitter, under every fault of the table.
// Counts of right, empty and wrong readings, and the time a frame takes to draw and read. One
// benchmark per set and build, so that they can be run side by side:
//   zorkan_gezichten_bench --benchmark_filter='/3/1/'    set 3, serial build
// ZORKAN_GEZICHTEN_STAP reads every n-th frame (default 7; 1 reads all).
#include "Melding.h"
#include "Toetslezer.h"
#include "Vreemdegezichten.h"
#include "vvKaartData.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_VreemdeGezichten(benchmark::State& state) {
    const int set = static_cast<int>(state.range(0));
    const bool serieel = state.range(1) != 0;
    const int stap = qEnvironmentVariableIsSet("ZORKAN_GEZICHTEN_STAP") ? qEnvironmentVariableIntValue("ZORKAN_GEZICHTEN_STAP") : 7;
    QString fout;
    const zorkan::toets::VreemdeBronnen bronnen = zorkan::toets::VreemdeTekenbronnen(fout);
    if (!fout.isEmpty()) {
        state.SkipWithError(fout.toStdString().c_str());
        return;
    }
    zorkan::toets::Toetslezer lezer(set, serieel);
    const zorkan::KaartTekenaar t(lezer.kt);
    zorkan::toets::VreemdeTelling n;
    for (auto _ : state) n = zorkan::toets::LeesVreemdeGezichten(lezer.h, t, set, bronnen, std::max(1, stap), 4000u + static_cast<unsigned>(set));
    state.counters["goed"] = n.goed;
    state.counters["leeg"] = n.leeg;
    state.counters["fout"] = n.fout;
    state.counters["frames"] = n.totaal();
    for (size_t k = 0; k < 4; ++k) {
        const std::string kleur(1, "KRHS"[k]);
        state.counters[kleur + "goed"] = n.goedPer[k];
        state.counters[kleur + "leeg"] = n.leegPer[k];
        state.counters[kleur + "fout"] = n.foutPer[k];
    }
    state.counters["tijd/frame"] = benchmark::Counter(static_cast<double>(n.totaal()), benchmark::Counter::kIsIterationInvariantRate |
                                                                                       benchmark::Counter::kInvert) ;
    for (const QString& f : n.fouten) std::fprintf(stderr, "%s set %d wrong: %s\n", serieel ? "serial" : "motor", set, qPrintable(f));
}
BENCHMARK(BM_VreemdeGezichten)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
