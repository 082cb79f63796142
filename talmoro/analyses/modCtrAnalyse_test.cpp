// The contract analysis: keeping and counting the records, the session list and the page.

#include "Bestanden.h"
#include "Contractgrafiek.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "modCtrAnalyse.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

namespace modCtrAnalyse_test {

using namespace modCtrAnalyse;

// One line of the contracts file with its 13 quoted fields. Key, table, round, pairs 1 and 2,
// board 3 and the last field are fixed, so tests vary just what the filters and counts look at.
// The line number fills %1 first; the five texts then go in with one call, so that a percent sign
// in one cannot be taken for a place marker.
QString Record(int lijn, const QString& leider, const QString& niveau, const QString& den, const QString& dbl,
               const QString& uitslag) {
    return QStringLiteral("\"1\",\"%1\",\"1\",\"1\",\"1\",\"2\",\"3\",\"%2\",\"%3\",\"%4\",\"%5\",\"%6\",\"H2\"")
        .arg(lijn)
        .arg(leider, niveau, den, dbl, uitslag);
}

// A test state with one session folder Z, whose contracts file holds the given records. The folder
// must exist before the file is written.
struct Sessie : talmoro::TestStaat {
    QString map() const { return pad("Z") + "/"; }
    explicit Sessie(const QStringList& records) {
        QDir().mkpath(pad("Z"));
        // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(pad("Z/HandCtr.txt"), records));
    }
};

TEST(CtrAnalyse, CountsPerContractResultAndKind) {
    // Besides plain contracts the ten records hold the edge cases: a doubled one, a no trump typed
    // as "N", a result outside the thirteen codes and three texts in place of a level.
    Sessie s({Record(1, "N", "4", "S", "x", "+1"), Record(1, "Z", "4", "S", "", "+1"), Record(1, "O", "3", "SA", "", "C"),
              Record(1, "W", "5", "H", "", "C"), Record(2, "N", "3", "N", "", "-1"), Record(2, "N", "PAS", "", "", ""),
              Record(2, "O", "NG", "", "", ""), Record(2, "O", "7", "K", "", "-7"), Record(2, "O", "6", "R", "xx", "C"),
              Record(2, "O", "ARBS", "", "", "")});
    // Starts at a value that the reader does not return, so that the 0 below proves it was set.
    int status = -1;
    const auto alle = LeesHandCtr(s.map(), Keuze{}, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(alle.size(), 10u);
    const Telling t = TelContracten(alle);
    EXPECT_EQ(t.kol(4, 4, 8), 2);    // doubled or not, 4S +1
    EXPECT_EQ(t.kol(4, 4, 14), 2);
    EXPECT_EQ(t.kol(5, 3, 7), 1);    // 3SA made
    EXPECT_EQ(t.kol(5, 3, 6), 1);    // typed "N": 3SA one down
    EXPECT_EQ(t.kol(3, 5, 7), 1);    // 5H made
    EXPECT_EQ(t.kol(1, 7, 14), 0);   // seven down falls in no column
    EXPECT_EQ(t.hoogste, 2);
    // The six kinds add up to 1 + 1 + 4 + 2 + 1 + 1 = 10, the number of records, although the
    // contract table holds just six of them.
    EXPECT_EQ(t.soort[1], 1);   // 7K
    EXPECT_EQ(t.soort[2], 1);   // 6R
    EXPECT_EQ(t.soort[3], 4);   // 4S, 4S, 3SA and 3N read as 3SA
    EXPECT_EQ(t.soort[4], 2);   // 5H and the arbitral score
    EXPECT_EQ(t.soort[5], 1);
    EXPECT_EQ(t.soort[6], 1);
}

TEST(CtrAnalyse, LineAndDirectionChoice) {
    Sessie s({Record(1, "N", "4", "S", "", "C"), Record(1, "O", "4", "S", "", "C"), Record(2, "Z", "4", "S", "", "C"),
              Record(2, "", "PAS", "", "", "")});
    int status = 0;
    Keuze k;
    k.lijn = "B";
    EXPECT_EQ(LeesHandCtr(s.map(), k, status).size(), 2u);
    k.lijn = "Alle";
    k.N = k.O = k.Z = k.W = false;
    const auto zonder = LeesHandCtr(s.map(), k, status);
    ASSERT_EQ(zonder.size(), 1u);   // only the record without a declarer direction
    EXPECT_EQ(zonder[0][8], "PAS");
    k.O = true;
    EXPECT_EQ(LeesHandCtr(s.map(), k, status).size(), 2u);
    // A folder that does not exist ends the same way as one without a contracts file: no rows and
    // status 9.
    EXPECT_TRUE(LeesHandCtr(s.pad("Geen") + "/", k, status).empty());
    EXPECT_EQ(status, 9);
}

// Records that cannot be read are named; a cut file counts nothing rather than a part.
TEST(CtrAnalyse, UnreadableRecordsAreNamed) {
    QString x7 = Record(1, "N", "4", "S", "", "C");
    // "3" directly followed by "N" occurs once in the record, where the board stands before the
    // declarer, so nothing but the board number becomes x7.
    x7.replace("\"3\",\"N\"", "\"x7\",\"N\"");
    // `gehouden` is the number of rows expected back; a null `melding` means that no message may
    // appear.
    struct Geval { const char* naam; QStringList records; size_t gehouden; int status; const char* melding; };
    // The first two cases show the difference in reach: a bad board number costs one record and
    // leaves status 0, while a record cut after three fields also takes the good one before it
    // along.
    const Geval gevallen[] = {
        {"spelnummer x7", {Record(1, "N", "4", "S", "", "C"), x7}, 1, 0, "spel x7"},
        {"afgebroken", {Record(1, "N", "4", "S", "", "C"), "\"2\",\"1\",\"1\""}, 0, 1, "eindigt midden in een contract"},
        {"in orde", {Record(1, "N", "4", "S", "", "C")}, 1, 0, nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Sessie s(g.records);
        int status = -1;
        QString melding;
        EXPECT_EQ(LeesHandCtr(s.map(), Keuze{}, status, &melding).size(), g.gehouden);
        EXPECT_EQ(status, g.status);
        if (!g.melding) {
            EXPECT_TRUE(melding.isEmpty()) << melding.toStdString();
            continue;
        }
        EXPECT_TRUE(melding.contains(g.melding)) << melding.toStdString();
        // The reader asks for Handctr.txt, so this also checks that the message gives the name as
        // it is on disk.
        EXPECT_TRUE(melding.contains("HandCtr.txt")) << melding.toStdString();
    }
}

TEST(CtrAnalyse, ScaleStepFollowsTheChartHeight) {
    const struct {
        double H;
        // Pairs on both sides of the limits 50, 90, 120 and 190 show that a limit itself still
        // belongs to the larger step.
        int stap;
    } gevallen[] = {{50, 20}, {50.1, 15}, {90, 15}, {90.5, 10}, {120, 10}, {121, 5}, {190, 5}, {190.1, 2}};
    for (const auto& g : gevallen) EXPECT_EQ(tlm::GrafiekStap(g.H), g.stap) << g.H;
    // A highest bar exactly on a step gets one more line above it: 2 * 20 records over 100 mm is
    // 0.4 per mm.
    EXPECT_DOUBLE_EQ(tlm::GrafiekSchaal(20, 20, 100), 0.4);   // two lines of 20 over 100 mm
    EXPECT_DOUBLE_EQ(tlm::GrafiekSchaal(0, 20, 100), 0.2);    // one line
}

TEST(CtrAnalyse, PageWithBarsLegendsAndWithoutRecords) {
    // Three contracts and one passed-out board, so that the two kinds of percentage differ: 3 of 3
    // in spades is 100%, 3 of 4 records being games is 75%.
    Sessie s({Record(1, "N", "4", "S", "", "+1"), Record(1, "N", "4", "S", "", "C"), Record(1, "N", "4", "S", "", "C"),
              Record(1, "N", "PAS", "", "", "")});
    int status = 0;
    const Telling t = TelContracten(LeesHandCtr(s.map(), Keuze{}, status));
    Pagina p;
    p.clubNaam = "Bridgeclub De Demo";
    p.zitting = "Comp   R-2   Z-1   Voorjaar";
    p.H = 100;
    p.breedte = 280;
    tlm::Opnamevlak v;
    TekenAnalyse(v, t, p);
    EXPECT_NE(v.zoekTekst("R-2   Z-1   Voorjaar"), nullptr);
    EXPECT_NE(v.zoekTekst("De getoonde gegevens zijn voor alle lijnen samen."), nullptr);
    EXPECT_NE(v.zoekTekst("3x"), nullptr);   // the total over the bar
    EXPECT_NE(v.zoekTekst(": 2x"), nullptr);  // made exactly twice
    EXPECT_NE(v.zoekTekst("Aantal contracten: 3"), nullptr);
    EXPECT_NE(v.zoekTekst("=100%"), nullptr);
    EXPECT_NE(v.zoekTekst("75%"), nullptr);   // three games of four records
    EXPECT_NE(v.zoekTekst(" 10"), nullptr);   // step 10 at a height of 100: one line, at 10
    // Pieces: made 3.3 wide, an overtrick 2.7.
    std::vector<double> breedtes;
    // Picks the bar pieces out of the filled areas by colour, in the order in which they were
    // drawn. There is one piece per result that occurs, not per record, so the two made contracts
    // share the first.
    for (const auto& op : v.vanSoort(tlm::Opdrachtsoort::Vlak))
        if (op.kleur == QColor(128, 255, 0) || op.kleur == QColor(0, 255, 255)) breedtes.push_back(op.breedte);
    ASSERT_EQ(breedtes.size(), 2u);
    EXPECT_NEAR(breedtes[0], 3.3, 1e-9);
    EXPECT_NEAR(breedtes[1], 2.7, 1e-9);

    // An empty Telling has n = 0: the heading and the notice are drawn, and the page ends before
    // the legends.
    tlm::Opnamevlak leeg;
    TekenAnalyse(leeg, Telling{}, p);
    EXPECT_NE(leeg.zoekTekst("Deze lijn heeft nog geen contracten!"), nullptr);
    EXPECT_EQ(leeg.zoekTekstMet("Aantal contracten"), nullptr);
}

// A tall bar in the first columns stays below the legend fields, its total readable above
// it; the bars elsewhere keep the same scale.
TEST(CtrAnalyse, LegendsCoverNoBar) {
    QStringList records;
    // At a width of 280 the column of 3K has its middle at about 24, under the legends, and that
    // of 4S at 192.6, well to the right of them.
    for (int i = 0; i < 30; ++i) records << Record(1, "N", "3", "K", "", "C");
    for (int i = 0; i < 10; ++i) records << Record(1, "N", "4", "S", "", "C");
    Sessie s(records);
    int status = 0;
    const Telling t = TelContracten(LeesHandCtr(s.map(), Keuze{}, status));
    Pagina p;
    p.H = 100;
    p.breedte = 280;
    tlm::Opnamevlak v;
    TekenAnalyse(v, t, p);
    // The legend fields are the white boxes; every bar piece lies below all of them.
    double legendaOnder = 0;
    for (const auto& op : v.vanSoort(tlm::Opdrachtsoort::Vlak))
        if (op.kleur == QColor(Qt::white)) legendaOnder = std::max(legendaOnder, op.y + op.hoogte);
    // Without white boxes the edge would stay 0 and the comparisons below would prove nothing.
    ASSERT_GT(legendaOnder, 50);
    double klaverTop = 1e9, schoppenTop = 1e9;
    for (const auto& op : v.vanSoort(tlm::Opdrachtsoort::Vlak)) {
        // All records are made contracts, so each bar is a single piece of this colour and its top
        // is the top of the bar.
        if (op.kleur != QColor(128, 255, 0)) continue;
        if (op.x < 84) klaverTop = std::min(klaverTop, op.y);
        else schoppenTop = std::min(schoppenTop, op.y);
    }
    const auto* totaal = v.zoekTekst("30x");
    ASSERT_NE(totaal, nullptr);
    EXPECT_GE(totaal->y, legendaOnder);
    EXPECT_GE(klaverTop, legendaOnder);
    // 30 against 10 records: three times as high.
    const double y0 = p.H + 15;
    // Heights are measured up from the base line. The ratio holds only if one scale serves both
    // bars; lowering just the bar under the legends would break it.
    EXPECT_NEAR((y0 - klaverTop) / (y0 - schoppenTop), 3.0, 1e-6);
}

TEST(CtrAnalyse, SessionListAndFolders) {
    talmoro::TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.CompsMap = t.pad("Comps");
    // Writes a session header with the date as third and the line count as eighth item. The count
    // shares its line with another number, so the items must be split at the comma as well.
    const auto zitdata = [&](const QString& map, int lijnen) {
        QDir().mkpath(map);
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Zitdata.txt", {"\"x\"", "\"x\"", "\"01-12-2026\"", "\"\"", "\"\"", "\"\"",
                                                                   "\"\"", QString::number(lijnen) + ",15"}));
    };
    zitdata(t.st.ZittingenMap + "/Dinsdag", 12);
    // A session with 0 lines is still listed, whereas Kapot below has no Zitdata.txt and must be
    // left out.
    zitdata(t.st.ZittingenMap + "/Leeg", 0);
    QDir().mkpath(t.st.ZittingenMap + "/Kapot");
    QDir().mkpath(t.st.CompsMap + "/Voorjaar");
    EXPECT_TRUE(tlm::SchrijfRegelsAtomair(t.st.CompsMap + "/Voorjaar/Compdata.txt",
                                          {"\"Voorjaar\"", "\"d\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "4", "1", "2", "3", "4"}));
    for (int r = 1; r <= 2; ++r)
        for (int z = 1; z <= 4; ++z) zitdata(t.st.CompsMap + QStringLiteral("/Voorjaar/Ronde-%1/Zitting-%2").arg(r).arg(z), 2);
    const auto lijst = HaalZittingen(t.st, true, true);
    // Two single sessions and 2 * 4 competition sessions.
    ASSERT_EQ(lijst.size(), 10u);
    EXPECT_FALSE(lijst[0].comp);
    EXPECT_TRUE(lijst[9].comp);
    QStringList losse;
    for (int i = 0; i < 2; ++i) losse << Zichtbaar(lijst[static_cast<size_t>(i)].tekst);
    // Sorted because the test does not count on the order in which the folders are found; the
    // lookup of Dinsdag goes by name for the same reason.
    losse.sort();
    EXPECT_EQ(losse, QStringList({"Dinsdag", "Leeg"}));
    for (const auto& z : lijst)
        if (Zichtbaar(z.tekst) == u"Dinsdag") EXPECT_EQ(LijnAantal(z.tekst), 12);
    // Checks the raw text with all its padding, and then the way back: ZittingMap must rebuild
    // from it the folder that was made above.
    EXPECT_EQ(lijst[9].tekst, "Comp   R-2   Z-4   Voorjaar" + QString(80, ' ') + "2");
    EXPECT_EQ(ZittingMap(t.st, lijst[9]), t.st.CompsMap + "/Voorjaar/Ronde-2/Zitting-4/");
    EXPECT_TRUE(HaalZittingen(t.st, false, false).empty());
}

}  // namespace modCtrAnalyse_test
