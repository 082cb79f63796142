// Reading a session's deal files for a transfer to the scoring terminals: 26 lines of 36
// boards each, every file read and checked whole (its records, its boards in order, the 52
// cards of every deal).
#include "Opzet.h"
#include "Bestanden.h"
#include "Spelverdeling.h"
#include "Tabel2.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSpvLijnen = 26;
constexpr int kSpvSpellen = 36;

// The demo's deals of line B of "Demo dinsdag", over again, numbered 1 to 36.
QStringList SpvRecords() {
    const auto demo = tlm::LeesRegels(QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag/Spelverd/SPVD-B.txt"));
    QStringList uit;
    if (!demo || demo->isEmpty()) return uit;
    for (int b = 1; b <= kSpvSpellen; ++b) {
        QString r = demo->at((b - 1) % demo->size());
        r.replace(0, r.indexOf(u','), u'"' + QString::number(b) + u'"');
        uit << r;
    }
    return uit;
}

void BM_SpelverdelingenVanEenZitting(benchmark::State& state) {
    QTemporaryDir dir;
    const QStringList records = SpvRecords();
    for (int l = 1; l <= kSpvLijnen; ++l)
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(dir.filePath(QStringLiteral("SPVD-") + QChar(64 + l) + QStringLiteral(".txt")), records));
    // Every line plays 9 board groups of 4 boards.
    tlm::TekstTabel lijnen(kSpvLijnen, 7);
    for (int l = 1; l <= kSpvLijnen; ++l) {
        lijnen(l, 5) = QStringLiteral("9");
        lijnen(l, 6) = QStringLiteral("4");
    }
    long long spellen = 0;
    for (auto _ : state) {
        QString fout;
        const auto l = tlm::LeesSpelverdMap(dir.path(), lijnen, &fout);
        if (!l || l->size() != kSpvLijnen) {
            state.SkipWithError(fout.toStdString().c_str());
            return;
        }
        for (const tlm::SpelvLijn& s : *l) spellen += static_cast<long long>(s.rijen.size());
    }
    state.counters["spellen/s"] = benchmark::Counter(static_cast<double>(spellen), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpelverdelingenVanEenZitting)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
