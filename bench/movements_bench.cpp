// The seating program's movements and optimiser front end: the fixed-table pairs of a
// session of 26 lines as every redraw of the board works them out, and the front end's
// files of one line of a ranking competition (125 slots and the script).
#include "Bestanden.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modParenfile.h"
#include "modSchemas.h"
#include "modScript.h"
#include "modStilzit.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct BenchStaat {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st{omgeving};
    QTemporaryDir map;
    BenchStaat() { st.DataMap = map.path(); }
};

// A movement list of 300 Mitchell-like schemas of 7 to 15 tables.
QStringList BenchSchemas() {
    QStringList r;
    for (int n = 1; n <= 300; ++n) {
        const int tafels = 7 + n % 9, rondes = tafels;
        r << QString("%1P%2R%3T%4G%5##Schema_%6")
                 .arg(n, 8, 10, QChar('0')).arg(2 * tafels, 2, 10, QChar('0')).arg(rondes, 2, 10, QChar('0'))
                 .arg(tafels, 2, 10, QChar('0')).arg(rondes, 2, 10, QChar('0')).arg(n);
        r << QString("Schemanr:%1").arg(n);
        QString kop;
        for (int t = 1; t <= tafels; ++t) kop += QString("  T%1   ").arg(t, 2, 10, QChar('0'));
        r << kop;
        for (int ro = 1; ro <= rondes; ++ro) {
            QString regel = QString("Ronde %1").arg(ro);
            for (int t = 1; t <= tafels; ++t)
                regel += QString("|%1-%2:%3").arg(t, 2).arg(tafels + (t + ro - 2) % tafels + 1, 2).arg(QChar('A' + (t + ro) % tafels));
            r << regel;
        }
        r << QString();
    }
    return r;
}

void BM_VasteTafelParen26Lijnen(benchmark::State& state) {
    BenchStaat b;
    tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("Schemas.txt"), BenchSchemas());
    seatora::modSchemas::LeesSchemasTxt(b.st);
    b.st.LijnTabel.maak(26, 15);
    for (int i = 1; i <= 26; ++i) b.st.LijnTabel(i, 12) = QString::number(7 + 9 * (i % 3) + i);
    b.st.BordTabel.maak(1);
    b.st.BordTabel(1, 1) = "A1";
    b.st.AantalRondes = 8;
    for (auto _ : state) {
        seatora::modSchemas::BepaalLijnSchemas(b.st);
        benchmark::DoNotOptimize(b.st.LijnSchemaLijst);
    }
}
BENCHMARK(BM_VasteTafelParen26Lijnen)->Unit(benchmark::kMillisecond);

void BM_ParenfileEnScriptPerLijn(benchmark::State& state) {
    BenchStaat b;
    b.st.SpelersMap = b.map.path();
    b.st.VolleNaamPerSpeler.assign(200000, QString());
    QString groep;
    for (int i = 1; i <= 120; ++i) {
        b.st.VolleNaamPerSpeler[static_cast<size_t>(100000 + 2 * i)] = "Voornaam van der Achternaam";
        groep += QString("%1-%2#").arg(100000 + 2 * i - 1).arg(100000 + 2 * i);
    }
    tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("TLMspelers.txt"), {"kop", "100001,Gr01-,Gr01-,A,,B,M"});
    QDir().mkpath(QDir(b.map.path()).filePath("Parenmap"));
    tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("Parenmap/Gr01-Winter.txt"), {groep});
    b.st.RankGroep = "Gr01-Winter";
    b.st.ParenBestand = QDir(b.map.path()).filePath("ParenA.txt");
    std::vector<seatora::modScript::LijnRij> rijen;
    for (int p = 1; p <= 14; ++p)
        rijen.push_back({"A", p, QString::number(100000 + 4 * p - 1), QString::number(100000 + 4 * p)});
    seatora::modScript::ScriptInvoer in;
    in.rondeMap = "Winter";
    in.lijnMapNaam = "A";
    in.exportNaam = "R03A";
    in.vorigeExportNaam = "R02D";
    in.sessieNr = 9;
    in.schemaPad = "Schema\\NBB\\N207_Mitchell_7_tafels.txt";
    for (auto _ : state) {
        seatora::modParenfile::MaakParenfileRanking(b.st);
        const auto p = seatora::modScript::MaakPresetReeks(b.st.lstPID, b.st.AantalVasteParen, rijen, in);
        const QStringList s = seatora::modScript::ScriptRegels(in, p);
        tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("R03A.vvv"), s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ParenfileEnScriptPerLijn)->Unit(benchmark::kMillisecond);

// The sit-out statistics of 300 loose sessions of 3 lines of 14 pairs.
void BM_StilzitStatistiek300Zittingen(benchmark::State& state) {
    BenchStaat b;
    b.st.ZittingenMap = b.map.path();
    for (int z = 1; z <= 300; ++z) {
        QStringList regels;
        for (int l = 0; l < 3; ++l)
            for (int p = 1; p <= 14; ++p)
                regels << (p == 14 && (z + l) % 2 == 0 ? QString("%1%2 0 - 0").arg(QChar('A' + l)).arg(p)
                                                        : QString("%1%2 %3 - %4").arg(QChar('A' + l)).arg(p, 2, 10, QChar('0'))
                                                              .arg(100000 + 2 * p).arg(100001 + 2 * p));
        const QString map = QDir(b.map.path()).filePath(QString("Rank %1").arg(z, 3, 10, QChar('0')));
        QDir().mkpath(map);
        tlm::SchrijfRegelsAtomair(QDir(map).filePath("Spelers.txt"), regels);
    }
    for (auto _ : state) {
        const auto z = seatora::modStilzit::LeesLosseZittingen(b.st, true);
        const QString t = seatora::modStilzit::ToonStilzitTabel(z.value());
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_StilzitStatistiek300Zittingen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
