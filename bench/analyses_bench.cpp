// The scans of the session store behind the analysis windows, over 1000 single sessions of
// two lines of eight pairs (one empty pair each): the meetings chooser's session list, the
// search for a player and the lines with a sit-out.
#include "Opzet.h"
#include "Bestanden.h"
#include "Staat.h"
#include "Tabellen.h"
#include "TestOmgeving.h"
#include "ZitdataBestand.h"
#include "modOntmoetingen.h"
#include "modZittingZoeken.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Both the number of sessions written and the number two of the benchmarks expect back, so the
// checks follow when it changes.
constexpr int kZittingen = 1000;

struct Store {
    talmoro::TestStaat t;
    Store() {
        t.st.ZittingenMap = t.pad("Zittingen");
        t.st.CompsMap = t.pad("Comps");
        QDir().mkpath(t.st.CompsMap);
        talmoro::TekstTabel tabel(2, 15);
        for (int l = 1; l <= 2; ++l) {
            // Gives A and B, the same line letters that start the pair names in Spelers.txt, where
            // l counts from 0 instead of 1.
            tabel(l, 2) = QString(QChar(64 + l));
            tabel(l, 3) = QStringLiteral("8");
            tabel(l, 12) = QStringLiteral("108");
        }
        for (int i = 0; i < kZittingen; ++i) {
            const QString map = t.st.ZittingenMap + QStringLiteral("/Zitting %1").arg(i, 4, 10, QChar('0'));
            QDir().mkpath(map);
            QStringList paren;
            // Pair 8 of each line is the empty one. For the others the offset (i + 16 * l + 2 * p)
            // % 400 steps by two, so no player sits twice in a session: session 0 has 100003 -
            // 100004 as A01 and 100019 - 100020 as B01.
            for (int l = 0; l < 2; ++l)
                for (int p = 1; p <= 8; ++p)
                    paren << (p == 8 ? QStringLiteral("%1%2 0 - 0").arg(QChar('A' + l)).arg(p, 2, 10, QChar('0'))
                                     : QStringLiteral("%1%2 %3 - %4")
                                           .arg(QChar('A' + l))
                                           .arg(p, 2, 10, QChar('0'))
                                           .arg(100001 + (i + 16 * l + 2 * p) % 400)
                                           .arg(100002 + (i + 16 * l + 2 * p) % 400));
            benchopzet::Moet(tlm::SchrijfRegelsAtomair(map + QStringLiteral("/Spelers.txt"), paren + QStringList{QString()}));
            benchopzet::Moet(tlm::SchrijfRegelsAtomair(map + QStringLiteral("/Zitdata.txt"),
                                                       tlm::ZitdataRegels(QStringLiteral("Zitting"), QStringLiteral("01-12-2026"), tabel)));
        }
    }
};

// Built on the first call and then shared by the benchmarks, which call it before their timed loop
// so that writing the files is not measured. They must leave the store as it is, or the later ones
// measure something else.
Store& DeStore() {
    static Store s;
    return s;
}

}  // namespace

static void BM_OntmoetingenZittingenlijst1000(benchmark::State& state) {
    Store& s = DeStore();
    for (auto _ : state) {
        const auto l = modOntmoetingen::LeesLosseZittingen(s.t.st);
        if (l.items.size() != kZittingen) state.SkipWithError("not all sessions listed");
    }
}
BENCHMARK(BM_OntmoetingenZittingenlijst1000)->Unit(benchmark::kMillisecond);

static void BM_SpelerKomtVoorIn1000(benchmark::State& state) {
    Store& s = DeStore();
    for (auto _ : state) {
        // Player 100101 is certain to occur: session 98 has offset 98 + 2 = 100 for pair A01,
        // which gives 100101 - 100102.
        const QStringList r = modKomtVoorIn::ZoekInLosseZittingen(s.t.st, 100101);
        if (r.isEmpty()) state.SkipWithError("player not found");
    }
}
BENCHMARK(BM_SpelerKomtVoorIn1000)->Unit(benchmark::kMillisecond);

static void BM_LijnenMetStilzit1000(benchmark::State& state) {
    Store& s = DeStore();
    for (auto _ : state) {
        std::vector<modLijnStilzit::Zitting> z;
        // Every session has an empty pair in both lines, so all of them must come back; the count
        // is looked at only when the reading succeeded.
        if (!modLijnStilzit::LosseStilzits(s.t.st, false, false, z) || z.size() != kZittingen)
            state.SkipWithError("not all sessions read");
        benchmark::DoNotOptimize(modLijnStilzit::StilzitTabel(z));
    }
}
BENCHMARK(BM_LijnenMetStilzit1000)->Unit(benchmark::kMillisecond);

// The benchmarks are registered before main starts, but the store is not written until one of them
// runs.
BENCHMARK_MAIN();
