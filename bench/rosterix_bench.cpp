// Member register: writing, reading and showing a group of 5,000 members.
#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "frmLedenAdmin.h"
#include "modLeden.h"
#include "modRegels.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace rosterix;

namespace {

struct Omg {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister reg;
    platform::TestProcessen proc;
    Omgeving omgeving{meldingen, reg, proc};
};

void VulGroep(Staat& st, int n) {
    st.SpelerTabel.clear();
    for (int i = 0; i < n; ++i) {
        Rij r{};
        r[kKey] = QString::number(100001 + i);
        r[kGroep] = QStringLiteral("Gr05-");
        r[kVoornaam] = QStringLiteral("Voornaam%1").arg(i % 97);
        r[kAchternaam] = QStringLiteral("Achternaam%1").arg((i * 7919) % 5000);
        r[kAdres] = QStringLiteral("Straat %1").arg(i);
        r[kPlaats] = QStringLiteral("Demodorp");
        r[kMV] = i % 2 ? QStringLiteral("M") : QStringLiteral("V");
        r[kNBBgr] = QStringLiteral("CLUBLEDEN");
        r[kNBBnr] = QString::number(1000000 + i);
        st.SpelerTabel.push_back(r);
    }
    st.HoogsteKey = 100000 + n;
}

void BM_SchrijfLees5000(benchmark::State& s) {
    Omg o;
    QTemporaryDir map;
    Staat st(o.omgeving);
    st.SpelerMap = map.path();
    st.AdminMap = map.path();
    modLeden::ZetPaden(st);
    VulGroep(st, 5000);
    for (auto _ : s) {
        modLeden::SchrijfSpelerHoofdbestand(st);
        modLeden::LeesSpelerHoofdbestand(st);
        auto toon = modRegels::VulToonGrTabel(st, QStringLiteral("Gr05-"));
        modRegels::SorteerToonGr(toon);
        benchmark::DoNotOptimize(toon);
    }
}
BENCHMARK(BM_SchrijfLees5000)->Unit(benchmark::kMillisecond);

// The window's refresh after a change: write, read back, fill, sort and draw the group.
void BM_VensterVerversen5000(benchmark::State& s) {
    Omg o;
    QTemporaryDir map;
    QDir(map.path()).mkdir(QStringLiteral("TLMspelers"));
    QFile f(map.filePath(QStringLiteral("Mappen.ini")));
    f.open(QIODevice::WriteOnly);
    f.write("TLMmap=.\r\nADMMap=.\r\nSpeMap=TLMspelers\r\nDFIMPG=Gr05-\r\nNEWPAGR=1\r\n");
    f.close();
    Staat st(o.omgeving);
    frmLedenAdmin venster(st);
    venster.resize(1000, 700);
    venster.Laden(map.path());
    VulGroep(st, 5000);
    venster.KiesGroep(4);
    venster.show();
    for (auto _ : s) {
        venster.Verversen();
        venster.P1->repaint();
    }
}
BENCHMARK(BM_VensterVerversen5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
