/*
 * Checks how the monitor reads results, schemas and deals from disk and how it shortens names,
 * counts pairs and picks colours. Tests that need files build a MonStaat, write small text files
 * into its folder with SchrijfBestand and then call the function with that state. Results end up
 * in a MonitorData, whose table is filled either by zetTabel or from a contract file and is then
 * queried with LeesBC. Several tests also look at env.meldingen.getoond, because a file that is
 * absent or a schema that is unknown has to pass without a message.
 */
#include "modMonitor.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modMonitor_test {

using namespace modMonitor;
using talmoro::TestStaat;

// Makes the folder first, as QFile::open does not create missing directories. The text is written
// as Latin-1, so characters outside that set would be lost. A failing ASSERT_TRUE leaves this
// helper alone; the calling test runs on.
void SchrijfBestand(const QString& pad, const QString& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud.toLatin1());
}

// A single session "Mon" with line A in the program folder.
struct MonStaat : TestStaat {
    // Column 2 of the line table holds the line letter. The other columns start without a value
    // from here, and a test fills the ones it needs, such as 3, 7 or 15.
    MonStaat() {
        st.ZittingenMap = map.path() + QStringLiteral("/Zittingen");
        st.ActieveZitting = QStringLiteral("Mon");
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 2) = QStringLiteral("A");
        st.LijnTabel(2, 2) = QStringLiteral("B");
    }
    QString zitting(const QString& naam) const { return st.ZittingenMap + QStringLiteral("/Mon/") + naam; }
};

// Fills a row from index 1 and leaves index 0 as constructed, so that the index of a field is its
// column number: the 13 values given below land in 1 to 13.
modCtrImport::BCrij Rij(std::initializer_list<const char*> velden) {
    modCtrImport::BCrij r;
    int i = 1;
    for (const char* v : velden) r[static_cast<size_t>(i++)] = QString::fromLatin1(v);
    return r;
}

TEST(MonitorBC, ReceivedDataRijenVolgensDeTabel) {
    platform::AccessTabel t;
    t.kolommen = {"Section", "Table", "Round", "PairNS", "PairEW", "Board", "NS/EW", "Contract", "Result",
                  "LeadCard", "Remarks"};
    // Each row a board of its own (the rows of one board are one table's entries of it, of
    // which only the last stands).
    int bord = 0;
    // The counter is captured by reference, and a braced list is evaluated from left to right, so
    // the ten rows below get boards 1 to 10 in the order they are written.
    const auto rij = [&bord](const char* nsew, const char* contract, const char* res, const char* lead, const char* opm) {
        return QStringList{"1", "2", "3", "4", "5", QString::number(++bord), nsew, contract, res, lead, opm};
    };
    t.rijen = {rij("N", "4 S", "+1", "HT", ""),         rij("", "", "", "", "Result erased"),
               rij("", "", "", "", "Not played"),        rij("", "", "", "", "50%-50%"),
               rij("", "", "", "", "60%"),               rij("E", "3 NT", "=", "CQ", "Wrong direction"),
               rij("S", "pass", "", "", ""),             rij("EW", "2 D", "-1", "DK", ""),
               rij("", "", "", "", "result ERASED"),     rij("", "", "", "", "100%-0%")};
    MonitorData d;
    d.zetTabel(modCtrImport::LeesReceivedData(t));
    // An assert, since the lines below index the rows up to 10 and must not run with fewer.
    ASSERT_EQ(10, d.BCtabel.N());
    const auto& r = d.BCtabel.rijen;
    // The second and ninth table rows carry the erasure remark, in different letter case, and take
    // no place in the result. The rows after them move up, so "Not played" lands in r[2] and the
    // tenth row in r[8]. N() still counts 10, which leaves r[9] and r[10] empty.
    EXPECT_TRUE(r[9][2].isEmpty() && r[10][2].isEmpty());
    EXPECT_EQ("HT", r[1][13]);
    EXPECT_EQ("NG", r[2][9]);
    EXPECT_TRUE(r[2][8].isEmpty());
    // A remark with two percentages gives ARBS in field 9 and the split without percent signs in
    // field 10. The lone "60%" of the next row is no split, so its field 9 stays empty.
    EXPECT_EQ("ARBS", r[3][9]);
    EXPECT_EQ("50-50", r[3][10]);
    EXPECT_TRUE(r[4][9].isEmpty());
    EXPECT_EQ("5", r[4][7]);   // the fifth row of the table, after an erasure
    // Traces "E", "3 NT", "=", "CQ" with the remark "Wrong direction": the remark is kept in field
    // 1, E becomes O, NT becomes SA, "=" becomes C and the lead CQ becomes KV.
    const QStringList contrazit{r[5][1], r[5][8], r[5][9], r[5][10], r[5][11], r[5][12], r[5][13]};
    EXPECT_EQ(QStringList({"CONTRAZIT", "O", "3", "SA", "", "C", "KV"}), contrazit);
    EXPECT_EQ("PAS", r[6][9]);
    // A declarer given as the pair "EW" comes out as the single seat O, and the lead DK as RH.
    EXPECT_EQ("O", r[7][8]);
    EXPECT_EQ("RH", r[7][13]);
    EXPECT_EQ("100-0", r[8][10]);
}

TEST(MonitorBC, OpzoekenEersteRijTeltLegeNiveausNiet) {
    MonitorData d;
    modCtrImport::BCtabelT t;
    t.rijen.push_back(Rij({"1", "1", "2", "3", "4", "5", "7", "N", "", "", "", "", ""}));       // no level
    t.rijen.push_back(Rij({"2_CONTRAZIT", "1", "2", "3", "4", "5", "7", "N", "NG", "", "", "", ""}));
    t.rijen.push_back(Rij({"3", "1", "2", "3", "4", "5", "7", "N", "3", "SA", "", "C", ""}));   // later row
    t.rijen.push_back(Rij({"4", "2", "1", "1", "1", "2", "3", "", "ARBS", "60-40", "", "", ""}));
    d.zetTabel(t);
    // The first number is the kind of result: 1 for a contract, 2 for NG, 3 for ARBS, 0 for
    // nothing found. The second is 1 when field 1 carries CONTRAZIT. Three rows are on this board:
    // the first has no level and is passed over, the second answers with NG, and the 3 SA after it
    // no longer counts.
    EXPECT_EQ((BCuitkomst{2, 1}), d.LeesBC(1, 3, 2, 7));   // line, round, table, board
    EXPECT_EQ((BCuitkomst{3, 0}), d.LeesBC(2, 1, 1, 3));
    // A row stores the table in field 3 and the round in field 4, while LeesBC takes the round
    // first. Swapped arguments must find nothing.
    EXPECT_EQ((BCuitkomst{0, 0}), d.LeesBC(1, 2, 3, 7));   // round and table the other way
}

TEST(MonitorBC, ContractenbestandTeltAlleenRijenMetNiveau) {
    MonStaat s;
    s.st.ContractenBestand = s.zitting("HandCtr.txt");
    // Five records, of which the one for board 2 has an empty level. NG and PAS do count as a
    // level, so the table holds 5 rows but 4 contracts.
    SchrijfBestand(s.st.ContractenBestand,
                   "\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"H\",\"\",\"C\",\"SA\"\r\n"
                   "\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                   "\"3_CONTRAZIT\",\"1\",\"1\",\"1\",\"8\",\"1\",\"3\",\"O\",\"2\",\"S\",\"\",\"-1\",\"\"\r\n"
                   "\"4\",\"1\",\"2\",\"1\",\"2\",\"3\",\"4\",\"N\",\"NG\",\"\",\"\",\"\",\"\"\r\n"
                   "\"5\",\"1\",\"2\",\"1\",\"2\",\"3\",\"5\",\"N\",\"PAS\",\"\",\"\",\"\",\"\"\r\n");
    MonitorData d;
    LeesHctrNaarDimBC(s.st, d);
    EXPECT_EQ(0, d.MonitorStatus);
    EXPECT_EQ(5, d.BCtabel.N());
    EXPECT_EQ(4, d.AantalContracten);
    EXPECT_EQ((BCuitkomst{1, 1}), d.LeesBC(1, 1, 1, 3));
    EXPECT_EQ((BCuitkomst{0, 0}), d.LeesBC(1, 1, 1, 2));

    // The same MonitorData is used again, so this also proves that an absent file empties the five
    // rows read before and does not leave them standing.
    s.st.ContractenBestand = s.zitting("Geen.txt");
    LeesHctrNaarDimBC(s.st, d);
    EXPECT_EQ(1, d.MonitorStatus);
    EXPECT_EQ(0, d.BCtabel.N());
    EXPECT_TRUE(s.env.meldingen.getoond.empty());
}

TEST(MonitorTeksten, Achternamen) {
    // The two names part at the hyphen with spaces around it; a hyphen inside a name stays. Given
    // names are dropped up to the surname or its lower-case prefix, so "Johanna Wilhelmina van
    // ..." starts at "van". A text such as "-- Stilzit --" comes back unchanged.
    const std::pair<const char16_t*, const char16_t*> gevallen[] = {
        {u"Jan de Vries - Piet Bos", u"de Vries - Bos"},
        {u"-- Stilzit --", u"-- Stilzit --"},
        {u"Anne-Marie Smit - Piet Bos", u"Smit - Bos"},
        {u"Carmen de la Fuente - Maria-José Oosterhout-van Schaijk", u"de la Fuente - Oosterhout-van Schaijk"},
        {u"Anneke Brouwer-Smit - Bart de Vries", u"Brouwer-Smit - de Vries"},
        {u"Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk - J.P. Brink",
         u"van Barneveld-Oudshoorn-Hoogendijk - Brink"},
    };
    for (const auto& [in, uit] : gevallen)
        EXPECT_EQ(QString::fromUtf16(uit), MaakPaar_Achternamen(QString::fromUtf16(in))) << QString::fromUtf16(in).toStdString();
}

TEST(MonitorTeksten, NaamInkorten) {
    tlm::Opnamevlak v;
    v.zetLettertype({"Arial", 6});
    EXPECT_EQ("Vries - Bos", NaamInkorten("Vries - Bos", 40, v, 0.5));
    // The margin of 0.5 takes the whole width here, so no letter fits and the result is empty.
    EXPECT_EQ("", NaamInkorten("Vries - Bos", 0.5, v, 0.5));
    const QString kort = NaamInkorten("Vandenberghe - Oosterhuizen", 17, v, 0.5);
    // Width 17 less margin 0.5 leaves 16.5. The cut text must stay below that, and one more letter
    // must reach it, which shows that no more was cut than needed.
    EXPECT_LT(v.tekstBreedte(kort), 16.5);
    EXPECT_GE(v.tekstBreedte(kort + u'n'), 16.5);
}

TEST(MonitorTeksten, HerhaalIntervallen) {
    const std::vector<std::pair<const char*, int>> gevallen{
        {"10 sec", 10000}, {"20 sec", 20000}, {"30 sec", 29500}, {"45 sec", 45000}, {"60 sec", 60000}};
    // The choice of 30 seconds gives 29500 ms; the other four are the plain number of seconds
    // times 1000.
    for (const auto& [keuze, ms] : gevallen) EXPECT_EQ(ms, CyclusInterval(keuze)) << keuze;
}

// The count is of the pairs that play: a line of 7 pairs with a sit-out has 8 places, the
// sit-out's "0 - 0" or "STILZIT" among them; without its pairs read, the places less the
// absent pair. The absent pair's number stands as the line table has it.
TEST(MonitorTeksten, ParenRij) {
    MonStaat s;
    s.st.LijnTabel(1, 3) = "8";
    s.st.LijnTabel(1, 15) = "3";
    s.st.LijnTabel(2, 3) = "12";
    s.st.LijnTabel(2, 15) = "0";
    // PaarTabel is still unfilled, so the count comes from the line table: 8 places less the
    // absent pair 3 is 7. A "0" in column 15 means that nobody is absent, so line B keeps 12 and
    // shows no number.
    EXPECT_EQ(" Lijn A\t  7p\t  3", ParenRij(s.st, 1));
    EXPECT_EQ(" Lijn B\t12p\t", ParenRij(s.st, 2));
    // With the pairs: line A's 7 pairs and the sit-out at 8; line B with the recovery's mark.
    s.st.LijnTabel(1, 15) = "8";
    s.st.PaarTabel.maak(2, 12);
    // Pairs written as two numbers, "100002 - 100003" for pair 1, have to count as playing pairs
    // just like names do; "0 - 0" at place 8 does not.
    for (int p = 1; p <= 7; ++p) s.st.PaarTabel(1, p) = QString::number(100000 + 2 * p) + " - " + QString::number(100001 + 2 * p);
    s.st.PaarTabel(1, 8) = "0 - 0";
    for (int p = 1; p <= 11; ++p) s.st.PaarTabel(2, p) = "Anne de Wit - Bert Zwart";
    s.st.PaarTabel(2, 12) = "STILZIT";
    EXPECT_EQ(" Lijn A\t  7p\t  8", ParenRij(s.st, 1));
    // Column 15 still says "0" for line B, so the 11 comes from the STILZIT at place 12, and the
    // last field stays empty.
    EXPECT_EQ(" Lijn B\t11p\t", ParenRij(s.st, 2));
}

TEST(MonitorKleuren, SeriesEnZwart) {
    const MonitorKleuren k = VulKleurenDims();
    EXPECT_EQ(QColor(255, 64, 255), k.serie(1));
    EXPECT_EQ(QColor(255, 128, 0), k.serie(2));
    // Series 7 and 16 must get the same colour, whatever it is; 0 and the numbers above 16 tried
    // below fall back to black.
    EXPECT_EQ(k.serie(7), k.serie(16));
    for (int s : {0, 17, 20, 30}) EXPECT_EQ(QColor(Qt::black), k.serie(s)) << s;
}

TEST(MonitorSchema, EenCijferRondeEnLaatsteSchemaTotHetEinde) {
    MonStaat s;
    // Schema 13 is the last one and ends without a line break or blank line, so its third round is
    // lost if the reader waits for either. The rounds are written with one digit.
    SchrijfBestand(s.pad("Schemas.txt"),
                   "00000012P04R02T02G02##Vier\r\nSchemanr:12 Vier\r\n     T01     T02\r\n"
                   "Ronde 1| 4- 1:A| 2- 3:B\r\nRonde 2| 4- 2:B| 3- 1:A\r\n\r\n"
                   "00000013P04R03T02G03##Ander\r\nSchemanr:13 Ander\r\n     T01     T02\r\n"
                   "Ronde 1| 4- 1:A| 2- 3:B\r\nRonde 2| 4- 2:B| 3- 1:C\r\nRonde 3| 4- 3:C| 1- 2:A");
    // Starts at -1, so that the 0 expected below shows that the call really sets it.
    int status = -1;
    const QStringList r = LeesLijnSchemaRondes(s.st, 1, 13, &status);
    EXPECT_EQ(0, status);
    ASSERT_EQ(3, r.size());
    EXPECT_EQ("01-03-| 4- 3:C| 1- 2:A", r.at(2));
    // An unknown schema number gives an empty list, yet status 0 and no message: it is not a read
    // error.
    EXPECT_TRUE(LeesLijnSchemaRondes(s.st, 1, 99, &status).isEmpty());
    EXPECT_EQ(0, status);
    EXPECT_TRUE(s.env.meldingen.getoond.empty());
}

TEST(MonitorSchema, BridgemateZittingLeestEigenKopie) {
    MonStaat s;
    EXPECT_EQ(s.pad("Schemas.txt"), MonitorSchemaBestand(s.st, 2));
    s.st.LijnTabel(2, 7) = "1";
    EXPECT_EQ(s.zitting("Schemas.txt"), MonitorSchemaBestand(s.st, 2));
    // Column 7 is set back first, so that BWSimportZitting alone has to lead to the session's own
    // copy.
    s.st.LijnTabel(2, 7) = "0";
    s.st.BWSimportZitting = 1;
    EXPECT_EQ(s.zitting("Schemas.txt"), MonitorSchemaBestand(s.st, 2));
}

TEST(MonitorSpelverdeling, NoordLeegTeltNietEnHoogSpelPast) {
    MonStaat s;
    QString inhoud;
    const auto rec = [&](int b, const char* noord) {
        inhoud += QStringLiteral("\"%1\",\"N / Niem\",\"N\",\"%2\",\"HV\",\"B\",\"32\",\"O\",\"A\",\"B\",\"C\",\"D\","
                                 "\"Z\",\"2\",\"3\",\"4\",\"5\",\"W\",\"6\",\"7\",\"8\",\"9\"\r\n")
                      .arg(b)
                      .arg(QString::fromLatin1(noord));
    };
    rec(1, "AH");
    rec(7, "");
    rec(130, "V");
    // Board 7 with no north hand at all.
    inhoud.replace(QStringLiteral("\"7\",\"N / Niem\",\"N\",\"\",\"HV\",\"B\",\"32\""),
                   QStringLiteral("\"7\",\"N / Niem\",\"N\",\"\",\"\",\"\",\"\""));
    SchrijfBestand(s.zitting("Spelverd/SPVD-A.txt"), inhoud);
    const SpelverdelingMarken m = HaalLijnSpelvNrs(s.st, 1);
    EXPECT_TRUE(m.aanwezig);
    EXPECT_TRUE(m.isBekend(1));
    EXPECT_FALSE(m.isBekend(7));
    EXPECT_TRUE(m.isBekend(130));
    EXPECT_EQ("V", LeesSpelverdeling(s.st, 1, 130)[4]);
    // Board 30 is not in the file, and the record of board 130 must not be taken for it.
    EXPECT_TRUE(LeesSpelverdeling(s.st, 1, 30)[4].isEmpty());
    // Line B has no deal file; that gives marks with aanwezig false, and no message either.
    EXPECT_FALSE(HaalLijnSpelvNrs(s.st, 2).aanwezig);
    EXPECT_TRUE(s.env.meldingen.getoond.empty());
}

// A damaged deal record empties only its own board: the other boards keep their hands, and
// the reason names the file and the line; the warning comes once a session.
TEST(MonitorSpelverdeling, BeschadigdRecordMaaktAlleenZijnSpelLeeg) {
    const QString goed = "\"%1\",\"N / Niem\",\"N\",\"AH\",\"HV\",\"B\",\"32\",\"O\",\"A\",\"B\",\"C\",\"D\","
                         "\"Z\",\"2\",\"3\",\"4\",\"5\",\"W\",\"6\",\"7\",\"8\",\"9\"\r\n";
    // The damaged record stands between the valid boards 1 and 3, hence "regel 2" in each case: a
    // quote that is never closed, 5 fields where a whole record has 22, and a board number that is
    // no number.
    struct Geval { const char* naam; QString tweede; const char* reden; };
    const Geval gevallen[] = {
        {"afgebroken", "\"2\",\"O / N-Z\",\"N\",\"82\",\"A32\r\n", "regel 2"},
        {"te kort", "\"2\",\"O / N-Z\",\"N\",\"82\",\"A32\"\r\n", "regel 2"},
        {"spelnummer", goed.arg("x7"), "regel 2"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A fresh state for each case, since the warning comes once a session and the list of
        // messages has to start empty.
        MonStaat s;
        SchrijfBestand(s.zitting("Spelverd/SPVD-A.txt"), goed.arg(1) + g.tweede + goed.arg(3));
        QString fout;
        const SpelverdelingVelden leeg = LeesSpelverdeling(s.st, 1, 2, &fout);
        EXPECT_TRUE(fout.contains(g.reden)) << fout.toStdString();
        EXPECT_TRUE(fout.contains("SPVD-A.txt")) << fout.toStdString();
        EXPECT_TRUE(std::all_of(leeg.begin(), leeg.end(), [](const QString& v) { return v.isEmpty(); }));
        // Board 3 after it keeps its hands, without a reason.
        const SpelverdelingVelden drie = LeesSpelverdeling(s.st, 1, 3, &fout);
        EXPECT_EQ(drie[4], "AH");
        EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
        const SpelverdelingMarken m = HaalLijnSpelvNrs(s.st, 1);
        EXPECT_TRUE(m.aanwezig);
        EXPECT_TRUE(m.isBekend(1) && m.isBekend(3));
        EXPECT_FALSE(m.isBekend(2));
        ASSERT_EQ(1u, s.env.meldingen.getoond.size());
        EXPECT_TRUE(s.env.meldingen.getoond[0].tekst.contains(g.reden));
        // Once a session.
        HaalLijnSpelvNrs(s.st, 1);
        EXPECT_EQ(1u, s.env.meldingen.getoond.size());
    }
}

}  // namespace modMonitor_test
