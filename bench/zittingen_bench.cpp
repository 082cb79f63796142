// The session list of the main window: 500 session folders, each with its Zitdata.txt,
// read and sorted newest first.
#include "Opzet.h"
#include "Bestanden.h"
#include "Tabellen.h"
#include "modHoofdvenster.h"
#include "modZitData.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_ZittingenLijst500(benchmark::State& state) {
    QTemporaryDir map;
    talmoro::TekstTabel tabel;
    tabel.maak(3, 15);
    for (int l = 1; l <= 3; ++l)
        for (int k = 1; k <= 15; ++k) tabel(l, k) = QString::number(l * k);
    for (int i = 0; i < 500; ++i) {
        const QString naam = QStringLiteral("Zitting %1").arg(i, 3, 10, QChar('0'));
        QDir().mkpath(map.path() + u'/' + naam);
        // Days stop at 28, so each date exists in every month. The dates do not rise with i, which
        // leaves the sort real work: i = 0 gives 01-01-2010 and i = 499 gives 24-08-2014. From i =
        // 420 on they repeat, so equal dates occur too.
        const QString datum = QStringLiteral("%1-%2-20%3").arg(1 + i % 28, 2, 10, QChar('0')).arg(1 + i % 12, 2, 10, QChar('0')).arg(10 + i % 15);
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(map.path() + u'/' + naam + QStringLiteral("/Zitdata.txt"),
                                                   modZitData::ZitdataRegels(naam, datum, tabel)));
    }
    for (auto _ : state) {
        const auto lijst = modHoofdvenster::ZittingenOpDatum(map.path());
        benchmark::DoNotOptimize(lijst);
        // A list that misses sessions would look fast, so it counts as an error.
        if (lijst.size() != 500) state.SkipWithError("not all sessions listed");
    }
}
BENCHMARK(BM_ZittingenLijst500)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
