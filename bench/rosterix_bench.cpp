// Member register: writing, reading and showing a group of 5,000 members.
#include "Opzet.h"
#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "frmLedenAdmin.h"
#include "modLeden.h"
#include "modImportNBB.h"
#include "modLedenlijst.h"
#include "modRegels.h"
#include "Opnamevlak.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace rosterix;

namespace {

// Times the member register with 5,000 members: the member file, the window, the federation import
// and the printed list. Omg supplies the surroundings a Staat is built on, and VulGroep fills that
// Staat in memory with one group, from which each benchmark starts its own chain. The file
// benchmarks work in a temporary folder of their own. Because one of them shows a real window,
// main creates a QApplication before it runs the benchmarks.
struct Omg {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister reg;
    platform::TestProcessen proc;
    // Takes the three members above, which therefore have to be declared before it.
    Omgeving omgeving{meldingen, reg, proc};
};

void VulGroep(Staat& st, int n) {
    // Emptied first, so that a second call gives n members again and not 2n.
    st.SpelerTabel.clear();
    for (int i = 0; i < n; ++i) {
        // The braces clear the whole row; columns not set below, such as kTusv, stay empty.
        Rij r{};
        r[kKey] = QString::number(100001 + i);
        r[kGroep] = QStringLiteral("Gr05-");
        r[kVoornaam] = QStringLiteral("Voornaam%1").arg(i % 97);
        // 7919 and 5000 have no common factor, so the 5,000 surnames all differ and come in a
        // scattered order: 0, 2919, 838 and so on. This gives the sorting real work to do.
        r[kAchternaam] = QStringLiteral("Achternaam%1").arg((i * 7919) % 5000);
        r[kAdres] = QStringLiteral("Straat %1").arg(i);
        r[kPlaats] = QStringLiteral("Demodorp");
        r[kMV] = i % 2 ? QStringLiteral("M") : QStringLiteral("V");
        r[kNBBgr] = QStringLiteral("CLUBLEDEN");
        r[kNBBnr] = QString::number(1000000 + i);
        st.SpelerTabel.push_back(r);
    }
    // Equals the last key handed out above: with n = 5000 the keys run from 100001 to 105000.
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
        benchopzet::Moet(modLeden::SchrijfSpelerHoofdbestand(st));
        benchopzet::Moet(modLeden::LeesSpelerHoofdbestand(st));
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
    // Closing writes out what QFile still buffers, so the ini file is complete before the window
    // loads the folder.
    f.close();
    Staat st(o.omgeving);
    frmLedenAdmin venster(st);
    venster.resize(1000, 700);
    venster.Laden(map.path());
    // Comes after Laden, so that the generated group replaces whatever loading put in the member
    // table.
    VulGroep(st, 5000);
    venster.KiesGroep(4);
    // Qt's repaint() does nothing on a hidden widget; without show() the drawing would drop out of
    // the timing.
    venster.show();
    for (auto _ : s) {
        venster.Verversen();
        // Paints at once. An update() would merely queue a paint event, and this loop does not
        // process events.
        venster.P1->repaint();
    }
}
BENCHMARK(BM_VensterVerversen5000)->Unit(benchmark::kMillisecond);

// The federation import of 5,000 items into a collecting group of 5,000: half of them
// refresh a member, half are added; then the member file is written and read back.
void BM_Import5000In5000(benchmark::State& s) {
    Omg o;
    QTemporaryDir map;
    Staat st(o.omgeving);
    st.SpelerMap = map.path();
    st.AdminMap = map.path();
    st.ImportGroep = QStringLiteral("Gr05-");
    modLeden::ZetPaden(st);
    QStringList items;
    // VulGroep hands out federation numbers 1000000 to 1004999, the items carry 1002500 to
    // 1007499. The 2,500 numbers from 1002500 to 1004999 are therefore in both, and the other
    // 2,500 items are new.
    for (int i = 0; i < 5000; ++i)
        items << QStringLiteral("Voor%1,,Naam%2,Straat %1,1234 AB,Demodorp,0123-456789,a%1@demo.nl,NL,M,%3")
                     .arg(i)
                     .arg((i * 31) % 5000)
                     .arg(1002500 + i);
    for (auto _ : s) {
        // The import adds members, so each pass has to start again from the group of 5,000; the
        // refill is kept out of the timing.
        s.PauseTiming();
        VulGroep(st, 5000);
        s.ResumeTiming();
        const auto u = modImportNBB::Importeer(st, items, QStringLiteral("Clubleden"));
        benchopzet::Moet(modLeden::SchrijfSpelerHoofdbestand(st));
        benchopzet::Moet(modLeden::LeesSpelerHoofdbestand(st));
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_Import5000In5000)->Unit(benchmark::kMillisecond);

// The member list of a group of 5,000: choice of rows, sort, layout and the first 30 pages.
void BM_Ledenlijst5000(benchmark::State& s) {
    Omg o;
    Staat st(o.omgeving);
    VulGroep(st, 5000);
    // The columns and the titles below run in parallel: a column added to one needs its title at
    // the same place in the other.
    const std::vector<int> kolommen{kVoornaam, kTusv, kAchternaam, kAdres, kPlaats};
    const QStringList titels{"Voornaam", "Tusv", "Achternaam", "Adres", "Plaats"};
    for (auto _ : s) {
        auto tabel = modLedenlijst::GroepsNamenNaarPrintDim(st, QStringLiteral("Gr05-"), kolommen, titels, {});
        modLedenlijst::SorteerHP(tabel);
        // The sorted table is moved into the document and is not usable here afterwards, which is
        // why each pass makes it anew.
        modLedenlijst::LedenlijstDocument doc(std::move(tabel), 1.0, {});
        tlm::Opnamevlak v;
        tlm::TekenDocument(doc, v);
        benchmark::DoNotOptimize(v.opdrachten().size());
    }
}
BENCHMARK(BM_Ledenlijst5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is constructed, because Qt chooses its platform plugin
    // there. With "offscreen" the window benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
