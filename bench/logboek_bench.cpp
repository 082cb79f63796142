// The control software's log read by the log reader: a log of 100,000 lines with one
// opening and contract lines of three lines, read whole as the log window reads it for one
// opening: its openings, then the contracts and line letters of the opening.
#include "modLogboek.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString MaakLogboek(const QTemporaryDir& d, int regels) {
    const QString pad = d.filePath("BMProlog.log");
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    QByteArray b = "01-12-2026  19:30:00    Openen database C:\\Users\\club\\Bwsdata\\TLM00.bws\r\n";
    for (int i = 1; i < regels; ++i) {
        const int s = i % 3600;
        b += QStringLiteral("01-12-2026  %1:%2:%3    BRIDGEMATE PRO: %4%5, %6-%7, ronde %8, spel %9, 3 SA x = door N, "
                            "uitkomst = SV\r\n")
                 .arg(20 + s / 3600 % 3, 2, 10, QChar(u'0')).arg(s / 60, 2, 10, QChar(u'0')).arg(s % 60, 2, 10, QChar(u'0'))
                 .arg(QChar(u'A' + i % 3)).arg(i % 14 + 1).arg(i % 14 + 1).arg(i % 14 + 15).arg(i % 7 + 1).arg(i % 28 + 1)
                 .toLatin1();
    }
    f.write(b);
    return pad;
}

void BM_LogboekLezen(benchmark::State& state) {
    QTemporaryDir d;
    const QString pad = MaakLogboek(d, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto o = talmoro::modLogboek::LeesOpeningen(pad, {});
        const auto k = talmoro::modLogboek::KeuzeUitRegel(o->regels.first(), o->bestandsregels);
        long stappen = 0;
        const auto r = talmoro::modLogboek::LeesLogContracten(pad, k, [&](long, long) { return ++stappen > 0; });
        benchmark::DoNotOptimize(r->rijen.size() + r->letters.size());
    }
}
BENCHMARK(BM_LogboekLezen)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
