// The deal exporter's formats: 10,000 deals in series of 36 read from PBN files, then written
// through every writer (CSV, PBN, DLM, DUP, DUP1, the session deal file) and read back.
#include "Opzet.h"
#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Proefserie.h"
#include "Spelschrijvers.h"
#include "Staat.h"
#include "Tekst.h"
#include "modBigDeal.h"
#include "modTLM.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kZkxSeries = 278;  // 278 series of 36: 10,008 deals

// The converted texts are saved plainly (the exporter saves them atomically, with a flush to
// disk, as it does the session deal file below).
void ZkxSchrijf(const QString& pad, const QString& tekst) {
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly)) f.write(tlm::CodeerCp1252(tekst + QStringLiteral("\r\n")).bytes().value());
}

void BM_ZkexporterFormaten(benchmark::State& state) {
    QTemporaryDir dir;
    QRandomGenerator rng(2027);
    QStringList pbn;  // the source series; each is saved as the deal folder's one PBN file in turn
    for (int s = 0; s < kZkxSeries; ++s) pbn << tlm::modConvertToPBN::ConvNaarPBN(zkexporter::ProefSerie(rng, 36));
    const QString pad = dir.filePath(QStringLiteral("serie.pbn"));
    tlm::TestMeldingen m;
    zkexporter::Staat st(m);
    st.SpelverdMap = dir.path();
    st.DoelLijn = QStringLiteral("A");
    st.AantalLijnSpellen = 36;
    st.ZKDcodeTabel = QStringList(37, QStringLiteral("x"));
    const tlm::BigDealOpties dup1{true, true, true};
    long long borden = 0;
    for (auto _ : state) {
        for (const QString& bron : pbn) {
            ZkxSchrijf(pad, bron);
            tlm::SpelTabel t;
            benchmark::DoNotOptimize(tlm::modBigDealPBN::LeesPBNBestand(pad, t, m));
            const QString basis = pad.chopped(4);
            ZkxSchrijf(basis + QStringLiteral(".csv"), *tlm::modConvertToCSV::ConvNaarCSV(t.tabel));
            ZkxSchrijf(basis + QStringLiteral("-2.pbn"), tlm::modConvertToPBN::ConvNaarPBN(t.tabel));
            ZkxSchrijf(basis + QStringLiteral(".dlm"), *tlm::modConvertToDLM::ConvNaarDLM(t.tabel, 36));
            ZkxSchrijf(basis + QStringLiteral(".dup"), *tlm::modConvertToDUP::ConvNaarDUP(t.tabel, 36, 0));
            ZkxSchrijf(basis + QStringLiteral("-1.dup"), *tlm::modConvertToDUP::ConvNaarDUP(t.tabel, 36, 1));
            st.Bron = t;
            benchopzet::Moet(zkexporter::modTLM::SchrijfSPVDbestand(st) == 0);
            for (const char* ext : {".csv", "-2.pbn", ".dlm"}) {
                tlm::SpelTabel terug;
                benchmark::DoNotOptimize(tlm::LeesBigDealBestand(basis + QLatin1String(ext), terug, m));
                benchmark::DoNotOptimize(terug.hoog);
            }
            for (const char* ext : {".dup", "-1.dup"}) {
                tlm::SpelTabel terug;
                benchmark::DoNotOptimize(tlm::modBigDealDUP::LeesDUP(basis + QLatin1String(ext), terug, m, dup1));
                benchmark::DoNotOptimize(terug.hoog);
            }
            benchopzet::Moet(zkexporter::modTLM::LeesSPVDbestand(st) == 0);
            borden += 36;
        }
    }
    state.counters["deals"] = benchmark::Counter(static_cast<double>(borden), benchmark::Counter::kIsRate);
    if (!m.getoond.empty()) state.SkipWithError(m.teksten().first().toUtf8().constData());
}
BENCHMARK(BM_ZkexporterFormaten)->Unit(benchmark::kMillisecond)->Iterations(3);

// The deal choice alone on PBN files: 278 series of 36 written once, each read as the dealing
// program and the deal exporter load a ".pbn" file (the copy step, the reader, the deal check).
void BM_PbnLezen(benchmark::State& state) {
    QTemporaryDir dir;
    QRandomGenerator rng(2027);
    QStringList paden;
    for (int s = 0; s < kZkxSeries; ++s) {
        paden << dir.filePath(QStringLiteral("serie%1.pbn").arg(s));
        ZkxSchrijf(paden.back(), tlm::modConvertToPBN::ConvNaarPBN(zkexporter::ProefSerie(rng, 36)));
    }
    tlm::TestMeldingen m;
    long long borden = 0;
    for (auto _ : state) {
        for (const QString& pad : paden) {
            tlm::SpelTabel t;
            benchopzet::Moet(tlm::LeesBigDealBestand(pad, t, m) == 0);
            benchmark::DoNotOptimize(t.hoog);
            borden += 36;
        }
    }
    state.counters["deals"] = benchmark::Counter(static_cast<double>(borden), benchmark::Counter::kIsRate);
    if (!m.getoond.empty()) state.SkipWithError(m.teksten().first().toUtf8().constData());
}
BENCHMARK(BM_PbnLezen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
