// One pass of the serial build's card loop against the controller emulator on a
// pseudo-terminal: the opener service, the sensor request (the answer of the previous
// request handled through the event loop), the 10 ms wait of the camera options and the
// opener service again. Aim: 10 to 15 ms a pass.
#include "ControllerEmulator.h"
#include "MachineSimulator.h"
#include "Melding.h"
#include "MotorBord.h"
#include "SeriePoort.h"
#include "Staat.h"
#include "Testlogboek.h"
#include "modNANO.h"
#include "modNanoVerdelen.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct SerieelOpstelling {
    SerieelOpstelling() : sim(simKlok, model()), poort({emu.apparaat()}), link(poort, klok, meldingen), st(meldingen, bord, klok),
                          log(map.path()), run(link, log) {
        sim.vulBak(QStringList(52, QStringLiteral("SA")));
        emu.zetMachine(&sim);
        link.paneel.geefBeurt = [] { QCoreApplication::processEvents(); };
        link.ComPoortNr = 1;
        link.OpenPoort();
        st.GekozenOptie = 6;
        st.Houdtijd = 40;
    }
    static platform::MachineModel model() {
        platform::MachineModel m;
        m.ioLatentie = 0;
        m.motorLatentie = 0;
        return m;
    }
    QTemporaryDir map;
    platform::VirtueleKlok simKlok;
    platform::MachineSimulator sim;
    platform::ControllerEmulator emu;
    platform::QtSeriePoort poort;
    platform::SysteemKlok klok;
    tlm::TestMeldingen meldingen;
    platform::GeenMotorBord bord;
    zorkan::serieel::NanoLink link;
    zorkan::Staat st;
    zorkan::serieel::Testlogboek log;
    zorkan::serieel::NanoRun run;
};

void Doorgang(SerieelOpstelling& o) {
    modNanoVerdelen::OpenSluit(o.st, o.run);
    o.link.VraagSensoren();
    const qint64 t = o.klok.tik() + 10;
    while (o.klok.tik() <= t) {
    }
    modNanoVerdelen::OpenSluit(o.st, o.run);
}

void BM_SerieleLusDoorgang(benchmark::State& state) {
    SerieelOpstelling o;
    for (auto _ : state) Doorgang(o);
    state.counters["kaartbak"] = o.link.Sensoren.LdrKaartbak;
}
BENCHMARK(BM_SerieleLusDoorgang)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A pass in which an opener opens (a card due) and one in which it closes: one opener
// frame each, sent without a wait.
void BM_SerieleLusDoorgangMetOpener(benchmark::State& state) {
    SerieelOpstelling o;
    for (auto _ : state) {
        o.st.Verd[1] = zorkan::VerdSlot{1, o.klok.tik() - 100000, 414, 1};
        Doorgang(o);
    }
}
BENCHMARK(BM_SerieleLusDoorgangMetOpener)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
