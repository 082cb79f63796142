// The recognition of both builds on faces of other prints, the whole table or a larger part of
// it than the project test reads: per card set and build, cards whose ranks come from fonts of
// other families or from figures stroked with a round pen and whose suit signs are geometry or
// glyphs of symbol fonts, in the set's boxes with small jitter, under every fault of the table.
// Counts of right, empty and wrong readings, and the time a frame takes to draw and read. One
// benchmark per set and build, so that they can be run side by side:
//   zorkan_gezichten_bench --benchmark_filter='/3/1/'    set 3, serial build
// ZORKAN_GEZICHTEN_STAP reads every n-th frame (default 7; 1 reads all).
// The same faces out of focus, drawn by a scan-line filler: the set's own signs (kind 0) and the
// signs of other prints (kind 1), each under a Gaussian blur of 0 to 1 pixel, noise, turns of 2
// degrees and light falling off over the tray; counts per blur and suit on stderr:
//   zorkan_gezichten_bench --benchmark_filter='Onscherp.*/3/0/0'    set 3, motor build, own signs
// ZORKAN_ONSCHERP_STAP reads every n-th frame of the other prints (default 7); the own signs are
// read whole.
#include "Melding.h"
#include "Onscherpegezichten.h"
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

void BM_OnscherpeGezichten(benchmark::State& state) {
    const int set = static_cast<int>(state.range(0));
    const bool serieel = state.range(1) != 0;
    const bool vreemd = state.range(2) != 0;
    const int stap = qEnvironmentVariableIsSet("ZORKAN_ONSCHERP_STAP") ? qEnvironmentVariableIntValue("ZORKAN_ONSCHERP_STAP") : 7;
    QString fout;
    const zorkan::toets::VreemdeBronnen bronnen = vreemd ? zorkan::toets::VreemdeTekenbronnen(fout) : zorkan::toets::VreemdeBronnen{};
    if (!fout.isEmpty()) {
        state.SkipWithError(fout.toStdString().c_str());
        return;
    }
    zorkan::toets::Toetslezer lezer(set, serieel);
    const zorkan::KaartTekenaar t(lezer.kt);
    zorkan::toets::OnscherpTelling n;
    for (auto _ : state)
        n = vreemd ? zorkan::toets::LeesVreemdOnscherp(lezer.h, t, set, bronnen, std::max(1, stap), 6000u + static_cast<unsigned>(set))
                   : zorkan::toets::LeesEigenOnscherp(lezer.h, lezer.m, t, set, 1, 5000u + static_cast<unsigned>(set));
    const zorkan::toets::VreemdeTelling alles = n.alles();
    state.counters["goed"] = alles.goed;
    state.counters["leeg"] = alles.leeg;
    state.counters["fout"] = alles.fout;
    state.counters["frames"] = alles.totaal();
    state.counters["lensmeldingen"] = n.lensMeldingen;
    const char* bouw = serieel ? "serial" : "motor";
    for (size_t b = 0; b < zorkan::toets::Vervagingen().size(); ++b) {
        const zorkan::toets::VreemdeTelling& v = n.perVervaging[b];
        std::fprintf(stderr, "%s set %d %s, blur %.2f px: %d right, %d empty, %d wrong of %d; per suit %s\n", bouw, set,
                     vreemd ? "other prints" : "own signs", zorkan::toets::Vervagingen()[b], v.goed, v.leeg, v.fout, v.totaal(),
                     qPrintable(v.perKleur()));
    }
    for (const QString& f : alles.fouten) std::fprintf(stderr, "%s set %d wrong: %s\n", bouw, set, qPrintable(f));
}
BENCHMARK(BM_OnscherpeGezichten)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
