// The seating program's movements and optimiser front end: the fixed-table pairs of a
// session of 26 lines as every redraw of the board works them out, and the front end's
// files of one line of a ranking competition (125 slots and the script).
#include "Bestanden.h"
#include "Opzet.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modParenfile.h"
#include "modPlintoIndelen.h"
#include "modPlintoOpzet.h"
#include "modRustta.h"
#include "modSchemas.h"
#include "modScript.h"
#include "modStilzit.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The order of the fields matters: they are built from top to bottom, and omgeving refers to
// meldingen and processen while st refers to omgeving. Destruction runs the other way, so st goes
// before what it refers to.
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
        // There are as many rounds as tables, so that each fixed pair can meet each moving pair
        // once. Schema 1 has 8 tables and schema 8 has 15.
        const int tafels = 7 + n % 9, rondes = tafels;
        // All numbers are padded to a fixed width; schema 1 becomes
        // "00000001P16R08T08G08##Schema_1".
        r << QString("%1P%2R%3T%4G%5##Schema_%6")
                 .arg(n, 8, 10, QChar('0')).arg(2 * tafels, 2, 10, QChar('0')).arg(rondes, 2, 10, QChar('0'))
                 .arg(tafels, 2, 10, QChar('0')).arg(rondes, 2, 10, QChar('0')).arg(n);
        r << QString("Schemanr:%1").arg(n);
        QString kop;
        for (int t = 1; t <= tafels; ++t) kop += QString("  T%1   ").arg(t, 2, 10, QChar('0'));
        r << kop;
        // Pair t stays at table t, and its opponent's number rises by one each round, wrapping
        // within the upper half. With 8 tables, table 1 meets pair 9 in round 1, pair 10 in round
        // 2 and pair 16 in round 8.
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
    // The schema file must be in the data folder before LeesSchemasTxt is called. Both steps stay
    // outside the timing.
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("Schemas.txt"), BenchSchemas()));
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

// A ranking competition's member group of 120 pairs, with the member file and names.
void BenchRankGroep(BenchStaat& b) {
    b.st.SpelersMap = b.map.path();
    // The list is indexed by player number, and the highest one used is 100240.
    b.st.VolleNaamPerSpeler.assign(200000, QString());
    QString groep;
    for (int i = 1; i <= 120; ++i) {
        // Only the second player of each pair gets a full name; the entry of the first stays
        // empty. Pair 1 is added to the group as "100001-100002#".
        b.st.VolleNaamPerSpeler[static_cast<size_t>(100000 + 2 * i)] = "Voornaam van der Achternaam";
        groep += QString("%1-%2#").arg(100000 + 2 * i - 1).arg(100000 + 2 * i);
    }
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("TLMspelers.txt"), {"kop", "100001,Gr01-,Gr01-,A,,B,M"}));
    QDir().mkpath(QDir(b.map.path()).filePath("Parenmap"));
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("Parenmap/Gr01-Winter.txt"), {groep}));
    // This is the name of the group file written above, without its extension, so the two must
    // change together.
    b.st.RankGroep = "Gr01-Winter";
}

void BM_ParenfileEnScriptPerLijn(benchmark::State& state) {
    BenchStaat b;
    BenchRankGroep(b);
    b.st.ParenBestand = QDir(b.map.path()).filePath("ParenA.txt");
    std::vector<seatora::modScript::LijnRij> rijen;
    // Row p is the group's pair 2p: row 1 holds 100003 and 100004, row 14 holds 100055 and 100056.
    // So the line uses every other pair of the group's first 28.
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
        // This must come first: the next call takes lstPID and AantalVasteParen from the state,
        // and the benchmark does not fill them itself.
        seatora::modParenfile::MaakParenfileRanking(b.st);
        const auto p = seatora::modScript::MaakPresetReeks(b.st.lstPID, b.st.AantalVasteParen, rijen, in);
        const QStringList s = seatora::modScript::ScriptRegels(in, p);
        // Writing the script is part of the measured work; each pass replaces the same file.
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(QDir(b.map.path()).filePath("R03A.vvv"), s));
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ParenfileEnScriptPerLijn)->Unit(benchmark::kMillisecond);

// One line of a ranking competition through the whole front end: the 125-slot pairs file, the
// script, a console that answers at once, the export read back onto the board, and the rest
// tables of a log of three sessions.
void BM_VoorkantPerLijnMetTeruglezen(benchmark::State& state) {
    BenchStaat b;
    BenchRankGroep(b);
    b.st.PlintoMap = QDir(b.map.path()).filePath("Plinto");
    b.st.NaamPerSpeler.assign(200000, QString());
    b.st.BordTabel.maak(15);
    for (int p = 1; p <= 14; ++p) {
        // Two labels are added for each pair, so label 2p - 1 is its first player and label 2p its
        // second. The board cells below refer to them by those numbers: row 1 has lbl1 and lbl2,
        // row 14 has lbl27 and lbl28.
        b.st.lblN.push_back({QString("S #1#Gr01- #2#%1 #3#%2").arg(100000 + 4 * p - 1).arg(2 * p - 1)});
        b.st.lblN.push_back({QString("S #1#Gr01- #2#%1 #3#%2").arg(100000 + 4 * p).arg(2 * p)});
        b.st.BordTabel(p, 1) = QString("A%1").arg(p);
        b.st.BordTabel(p, 3) = QString("lbl%1").arg(2 * p - 1);
        b.st.BordTabel(p, 4) = "+";
        b.st.BordTabel(p, 5) = QString("lbl%1").arg(2 * p);
        b.st.BordTabel(p, 7) = QString::number(p);
    }
    b.st.lstLijn = QStringList{"A"};
    benchopzet::Moet(seatora::modPlintoOpzet::ZetRankPaden(b.st, "Winter"));
    QString indeling, log = "LIJN: Winter/A\r\n";
    // The export lists the pairs from 14 down to 1, the reverse of the order on the board.
    for (int p = 14; p >= 1; --p) indeling += QString(" %1").arg(p);
    // Each session has its own block in the log, with one resting pair: p1 in session 1, p2 in
    // session 2 and p3 in session 3.
    for (int s = 1; s <= 3; ++s) log += QString("\r\n\r\nSESSION %1\r\nEen rusttafel hebben:\r\np%2 x\r\nklaar\r\n").arg(s).arg(s);
    seatora::modPlintoIndelen::Invoer in;
    in.zittingNr = 3;
    in.hoogsteZittingNr = 2;
    in.aantalOptLijnen = 1;
    in.aantalZittingLijnen = 1;
    in.rijen = {{true, false, "N207_Mitchell_7_tafels.txt", {}, false}};
    const QString exportPad = QDir(b.st.PlintoMap).filePath("Winter/A/R03A.pro");
    // Takes the place of the external console: it writes the export file at once and reports that
    // it is done, so no time of the real optimiser is counted. It holds exportPad and indeling by
    // reference, so both must outlive it.
    const auto console = [&](const QStringList&) {
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(exportPad, {"LGO -w Winter/A/R02A.pro;", "Indeling" + indeling + ";"}));
        return seatora::modPlintoIndelen::ConsoleUitkomst::Klaar;
    };
    for (auto _ : state) {
        seatora::modParenfile::MaakParenfileRanking(b.st);
        // The export is read back onto the board during a pass, so the line's rows are taken from
        // the board anew each time.
        in.lijnRegels = seatora::modPlintoOpzet::BordNaarLijnRegels(b.st).lijnRegels;
        // Emptied on each pass, so that recorded messages do not pile up over the iterations.
        b.meldingen.getoond.clear();
        const auto e = seatora::modPlintoIndelen::Indelen(b.st, in, console);
        const QStringList rt = seatora::modRustta::RusttaRegels(b.st, u'A', 3, log);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(rt);
    }
}
BENCHMARK(BM_VoorkantPerLijnMetTeruglezen)->Unit(benchmark::kMillisecond);

// The sit-out statistics of 300 loose sessions of 3 lines of 14 pairs.
void BM_StilzitStatistiek300Zittingen(benchmark::State& state) {
    BenchStaat b;
    b.st.ZittingenMap = b.map.path();
    for (int z = 1; z <= 300; ++z) {
        QStringList regels;
        // Pair 14 sits out, written as "0 - 0", when session number plus line index is even: line
        // B in session 1, lines A and C in session 2. All other pairs get two player numbers, such
        // as "A01 100002 - 100003".
        for (int l = 0; l < 3; ++l)
            for (int p = 1; p <= 14; ++p)
                regels << (p == 14 && (z + l) % 2 == 0 ? QString("%1%2 0 - 0").arg(QChar('A' + l)).arg(p)
                                                        : QString("%1%2 %3 - %4").arg(QChar('A' + l)).arg(p, 2, 10, QChar('0'))
                                                              .arg(100000 + 2 * p).arg(100001 + 2 * p));
        const QString map = QDir(b.map.path()).filePath(QString("Rank %1").arg(z, 3, 10, QChar('0')));
        QDir().mkpath(map);
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(QDir(map).filePath("Spelers.txt"), regels));
    }
    for (auto _ : state) {
        // Reading the 300 player files is inside the loop, so the figure covers both the disk work
        // and the making of the table.
        const auto z = seatora::modStilzit::LeesLosseZittingen(b.st, true);
        const QString t = seatora::modStilzit::ToonStilzitTabel(z.value());
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_StilzitStatistiek300Zittingen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
