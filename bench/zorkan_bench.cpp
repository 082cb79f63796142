// The dealing run on the simulated machine: the program's own work per loop pass (the
// board's latency passes in virtual time, so it costs no wall time here) and the largest
// lateness of a flap against its planned moment.
#include "AppInit.h"
#include "MachineSimulator.h"
#include "Melding.h"
#include "ModSpelKeus.h"
#include "Staat.h"
#include "modMachine.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

struct ZkBenchMachine {
    platform::VirtueleKlok klok{100000};
    platform::MachineSimulator sim{klok};
    tlm::TestMeldingen meldingen;
    zorkan::Staat st{meldingen, sim, klok};
    ZkBenchMachine() {
        QString regel = QStringLiteral("TP001_O:ZKR-SIM_M:100_B:0.25_A:150_H:200_N:2000_AF1:120_AF2:200_AF3:280_AF4:360");
        modMachine::TPregelNaarMachineData(st, regel);
        AppInit::VulTestSpellen(st);
        st.GekozenOptie = 4;
        st.ActSpelNr = 2;  // test deal 2: cards to all four compartments in turn
        st.NOWZ = true;
    }
    void run() {
        sim.vulBak(AppInit::GesorteerdPak());
        modMachine::cmdStartKaartlezen_Click(st);
    }
};

// Largest lateness (ms) of a flap opening against the card's planned moment, from the trace.
double ZkBenchLaatheid(const zorkan::Staat& st) {
    QMap<int, qint64> ldr3;
    double max = 0;
    static const QRegularExpression start(QStringLiteral("^Start vanaf LDR3 \\((\\d+)\\)"));
    static const QRegularExpression open(QStringLiteral("^VAK-(\\d) open \\((\\d+)\\)"));
    for (int i = 1; i < st.TVaktie.size(); ++i) {
        const auto s = start.match(st.TVaktie[i]);
        if (s.hasMatch()) ldr3[s.captured(1).toInt()] = st.TVtick[static_cast<size_t>(i)];
        const auto o = open.match(st.TVaktie[i]);
        if (!o.hasMatch()) continue;
        const int vak = o.captured(1).toInt();
        const double gepland = static_cast<double>(ldr3.value(o.captured(2).toInt())) +
                               static_cast<double>(st.Looptijden[static_cast<size_t>(vak)]) -
                               (st.Looptijdaftrek - st.Correcties[static_cast<size_t>(vak)]);
        max = std::max(max, static_cast<double>(st.TVtick[static_cast<size_t>(i)]) - gepland);
    }
    return max;
}

void BM_ZorkanRun52(benchmark::State& state) {
    double passen = 0, runs = 0;
    for (auto _ : state) {
        ZkBenchMachine m;
        m.run();
        passen += m.st.LoopTeller;
        ++runs;
        if (m.st.KaartTeller != 52) state.SkipWithError("not all cards dealt");
    }
    ZkBenchMachine spoor;
    spoor.st.TijdControleAan = 1;
    modMachine::Init_Tijdcontrole(spoor.st);
    spoor.run();
    state.counters["passen_per_run"] = passen / runs;
    state.counters["us_per_pas"] = benchmark::Counter(passen, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["max_laatheid_ms"] = ZkBenchLaatheid(spoor.st);
    state.counters["pas_ms"] = static_cast<double>(spoor.sim.model().ioLatentie);
}
BENCHMARK(BM_ZorkanRun52)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
