/*
 * Checks the contract entry functions against a small schema file and a state that each test sets
 * up for itself. Omgeving writes the schemas, points the state at the file names and fills the
 * line table; the tests then call a function and compare the file, the grid or the messages shown.
 * Grid adds a filled contract grid on top of that for the tests of BewaarContract. Expected values
 * are written out or counted by a separate rule, so a change in record layout or board numbering
 * shows up here.
 */
#include "modContrIngave.h"

#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modLeesCtrTbvWijz.h"

#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modcontringave_test {

namespace {

using namespace modContrIngave;
namespace v = modLeesCtrTbvWijz;

// Two test schemas: 500 a plain movement of 3 tables and 2 rounds, 501 a round with a
// board group C, an empty table, a table without board group and an empty "0-0" table.
const QStringList kSchemas{
    "00000500P06R02T03G06##Proef",
    "Schemanr:500 Proef",
    "          T01     T02     T03",
    "Ronde 1| 1- 4:A| 2- 5:B| 3- 6:C",
    "Ronde 2| 1- 5:C| 2- 6:A| 3- 4:B",
    "",
    "00000501P06R01T04G03##Gaten",
    "Schemanr:501 Gaten",
    "          T01     T02     T03     T04",
    "Ronde 1| 1- 4:C|  -  : | 2- 3:@| 0- 0:@",
    "",
    "00000502P06R01T01G01##Hoog",
    "Schemanr:502 Hoog",
    "          T01",
    "Ronde 1| 1- 2:J",
    "",
    "00000950P08R02T03G02##Individueel_acht",
    "Schemanr:950 Individueel: voor 8 spelers (= 4 paren) en 3 tafels.",
    "             T01           T02           T03",
    "Ronde 1|01_02-03_04:A|05_06-07_08:B|00_00-00_00:@",
    "Ronde 2|08_07-06_05:@|01_03-02_04:B|05_07-06_08:A",
    "",
};

struct Lijn {
    // The order matters, as the tests fill it by position: {6, 4, 500, 2} is 6 pairs, 4 boards a
    // round, schema 500 and 2 rounds.
    int paren, sppr, schema, rondes;
};

struct Omgeving {
    talmoro::TestStaat ts;
    // Refers into ts, so ts is declared first. A copy of this struct would still refer to the
    // state of the one it was copied from.
    talmoro::Staat& st = ts.st;
    explicit Omgeving(const std::vector<Lijn>& lijnen) {
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad("Schemas.txt"), kSchemas));
        st.SchemaBestand = ts.pad("Schemas.txt");
        st.ContractenBestand = ts.pad("HandCtr.txt");
        // Rows and columns count from 1, and column 14 is the highest one filled below.
        st.LijnTabel.maak(static_cast<int>(lijnen.size()), 15);
        for (int i = 1; i <= static_cast<int>(lijnen.size()); ++i) {
            const Lijn& l = lijnen[static_cast<size_t>(i - 1)];
            st.LijnTabel(i, 1) = QString::number(i);
            st.LijnTabel(i, 2) = QString(QChar(static_cast<char16_t>(64 + i)));
            st.LijnTabel(i, 3) = QString::number(l.paren);
            st.LijnTabel(i, 6) = QString::number(l.sppr);
            st.LijnTabel(i, 12) = QString::number(l.schema);
            st.LijnTabel(i, 14) = QString::number(l.rondes);
        }
    }
    // A file that cannot be opened gives the same empty result as an empty file, so tests for a
    // missing file ask QFile::exists instead.
    QByteArray bestand() const {
        QFile f(st.ContractenBestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Dropping the quotes and splitting at commas is enough because no field in these records
    // holds a quote or a comma itself. The results count from 0, while the keys in the file start
    // at 1.
    QList<QStringList> records() const {
        QList<QStringList> uit;
        for (const QString& r : tlm::SplitsRegels(QString::fromLatin1(bestand()))) {
            if (r.isEmpty()) continue;
            QString s = r;
            s.remove(u'"');
            uit << s.split(u',');
        }
        return uit;
    }
};

// 3 tables, 2 rounds and 4 boards make 24 records. Record 13 is the first of round 2, where table
// 1 has group C: 2 * 4 + 1 = board 9.
TEST(LeegCtrBestand, EenLijnDrieTafelsTweeRondenVierSpellen) {
    Omgeving o({{6, 4, 500, 2}});
    ASSERT_TRUE(MaakLeegCtrBestand(o.st));
    const auto rec = o.records();
    ASSERT_EQ(rec.size(), 24);
    // key, line, table, round, NS, EW, board: by round, then table, then board.
    const QList<QStringList> verwacht{
        {"1", "1", "1", "1", "1", "4", "1"},   {"4", "1", "1", "1", "1", "4", "4"},
        {"5", "1", "2", "1", "2", "5", "5"},   {"12", "1", "3", "1", "3", "6", "12"},
        {"13", "1", "1", "2", "1", "5", "9"},  {"17", "1", "2", "2", "2", "6", "1"},
        {"24", "1", "3", "2", "3", "4", "8"},
    };
    for (const QStringList& e : verwacht) {
        // The key in e[0] counts from 1, so it finds its own record at one less.
        const QStringList& r = rec[e[0].toInt() - 1];
        EXPECT_EQ(r.mid(0, 7), e) << e.join(',').toStdString();
        EXPECT_EQ(r.mid(7), QStringList(6, QString()));
    }
    // The exact bytes: CR LF, every field quoted, contract fields empty.
    EXPECT_TRUE(o.bestand().startsWith("\"1\",\"1\",\"1\",\"1\",\"1\",\"4\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                       "\"2\",\"1\",\"1\",\"1\",\"1\",\"4\",\"2\","));
    EXPECT_TRUE(o.bestand().endsWith("\"24\",\"1\",\"3\",\"2\",\"3\",\"4\",\"8\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
}

TEST(LeegCtrBestand, GroepApenstaartEnLegeTafels) {
    // Line A: schema 500; line B: 3 boards a round on schema 501. Keys run on over A and B.
    Omgeving o({{6, 4, 500, 2}, {6, 3, 501, 1}});
    ASSERT_TRUE(MaakLeegCtrBestand(o.st));
    const auto rec = o.records();
    ASSERT_EQ(rec.size(), 24 + 6);
    struct Geval {
        // Counts from 0 and so is one less than the key in the first field.
        int index;
        QStringList velden;
    } gevallen[] = {
        {24, {"25", "2", "1", "1", "1", "4", "7"}},   // group C at 3 boards a round: 7, 8, 9
        {26, {"27", "2", "1", "1", "1", "4", "9"}},
        {27, {"28", "2", "3", "1", "2", "3", "51"}},  // "@": 51.. ; the empty table 2 keeps table 3 at 3
        {29, {"30", "2", "3", "1", "2", "3", "53"}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(rec[g.index].mid(0, 7), g.velden);
}

TEST(LeegCtrBestand, LijnZonderParenSpeeltNiets) {
    Omgeving o({{0, 4, 0, 0}, {6, 4, 500, 2}});
    ASSERT_TRUE(MaakLeegCtrBestand(o.st));
    const auto rec = o.records();
    ASSERT_EQ(rec.size(), 24);
    EXPECT_EQ(rec[0][1], "2");
}

// Each case must leave the old file untouched and show exactly one message with the expected
// words. Group J at 11 boards a round starts at 9 * 11 + 1 = 100, just past the limit.
TEST(LeegCtrBestand, WeigertZonderIetsTeSchrijven) {
    struct Geval {
        const char* naam;
        Lijn lijn;
        const char* deel;
    } gevallen[] = {
        {"schema niet in het bestand", {6, 4, 777, 2}, "heeft geen 2 ronden"},
        {"meer ronden dan het schema", {6, 4, 500, 3}, "heeft geen 3 ronden"},
        {"spelnummer 100", {2, 11, 502, 1}, "vanaf 100"},
        {"geen spellen per ronde", {6, 0, 500, 2}, "spellen per ronde"},
    };
    for (const auto& g : gevallen) {
        // A new environment for each case, since the messages are counted and must start at none.
        Omgeving o({g.lijn});
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.st.ContractenBestand, {"oud"}));
        EXPECT_FALSE(MaakLeegCtrBestand(o.st)) << g.naam;
        // Writing the one line "oud" adds the CR LF, so these are the bytes from before the call.
        EXPECT_EQ(o.bestand(), QByteArray("oud\r\n")) << g.naam;
        ASSERT_EQ(o.ts.env.meldingen.getoond.size(), 1u) << g.naam;
        EXPECT_TRUE(o.ts.env.meldingen.getoond[0].tekst.contains(QLatin1String(g.deel)))
            << g.naam << ": " << o.ts.env.meldingen.getoond[0].tekst.toStdString();
    }
}

// A pair schema read as an individual one gives cells of 13 characters such as " 1- 4:A| 2- 5".
// The third player would stand at "A|", which is no number, so the build is refused instead of
// making up seats.
TEST(LeegCtrBestand, IndividueelWordtNietGeraden) {
    Omgeving o({{6, 4, 500, 2}});
    o.st.IndivSchema = 1;
    EXPECT_FALSE(MaakLeegCtrBestand(o.st));
    EXPECT_FALSE(QFile::exists(o.st.ContractenBestand));
    EXPECT_EQ(o.ts.env.meldingen.getoond.size(), 1u);
}

TEST(LeegCtrBestand, IndividueelMetZetelparen) {
    // Two seat pairs a table in play, numbered on within the round; a table without board
    // group ("@") is not in play and takes no numbers.
    Omgeving o({{8, 2, 950, 2}});
    o.st.IndivSchema = 1;
    ASSERT_TRUE(MaakLeegCtrBestand(o.st));
    const QList<QStringList> r = o.records();
    ASSERT_EQ(r.size(), 8);
    // In round 2 table 1 has no board group, so table 2 starts with pairs 1 and 2 and keeps its
    // table number. The player numbers of the cell, such as 01_03, do not show up in the records.
    const QStringList verwacht{"1,1,1,1,1,2,1", "2,1,1,1,1,2,2", "3,1,2,1,3,4,3", "4,1,2,1,3,4,4",
                               "5,1,2,2,1,2,3", "6,1,2,2,1,2,4", "7,1,3,2,3,4,1", "8,1,3,2,3,4,2"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r[i].mid(0, 7).join(u','), verwacht[i]) << i;
}

TEST(LeegCtrBestand, OnleesbaarSchemabestandGeeftNiets) {
    Omgeving o({{6, 4, 500, 2}});
    // Removed only now, because the constructor has just written it.
    QFile::remove(o.ts.pad("Schemas.txt"));
    EXPECT_FALSE(MaakLeegCtrBestand(o.st));
    EXPECT_FALSE(QFile::exists(o.st.ContractenBestand));
}

TEST(LijnenInBestand, LaatsteRecordBepaaltDeLijnen) {
    Omgeving o({{6, 4, 500, 2}, {0, 4, 0, 0}, {6, 4, 500, 2}, {6, 4, 500, 2}, {6, 4, 500, 2}});
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.st.ContractenBestand,
                                          {R"("1","1","1","1","1","4","1","","","","","","")",
                                           R"("2","3","1","1","1","4","1","","","","","","")"}));
    const auto l = WelkeLijnenInCtrBestand(o.st);
    EXPECT_FALSE(l.leeg);
    EXPECT_TRUE(l.fout.isEmpty());
    EXPECT_EQ(l.cmbIngW, QStringList({"A", "B", "C"}));
    EXPECT_EQ(l.cmbDummy, QStringList({"A", "C"}));
}

// One file goes through three states, and the order of the steps matters. In the last state the
// first record is good, yet no line is offered, because a single damaged record spoils the whole
// file.
TEST(LijnenInBestand, LeegOntbrekendEnBeschadigd) {
    Omgeving o({{6, 4, 500, 2}});
    EXPECT_TRUE(WelkeLijnenInCtrBestand(o.st).leeg);           // missing
    ASSERT_TRUE(tlm::SchrijfAtomair(o.st.ContractenBestand, QByteArray()));
    EXPECT_TRUE(WelkeLijnenInCtrBestand(o.st).leeg);           // empty
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.st.ContractenBestand,
                                          {R"("1","1","1","1","1","4","1","","","","","","")", R"("2","x","1")"}));
    const auto l = WelkeLijnenInCtrBestand(o.st);
    EXPECT_FALSE(l.leeg);
    EXPECT_TRUE(l.cmbIngW.isEmpty());
    EXPECT_TRUE(l.fout.contains("Regel 2")) << l.fout.toStdString();
}

// The expected list is counted directly, 8 - niveau captions from "C" on and then niveau + 6
// undertricks, rather than by places in the full list as the function does.
TEST(Composer, ResultatenPerNiveau) {
    const QStringList plus{"C", "+1", "+2", "+3", "+4", "+5", "+6"};
    for (int niveau = 1; niveau <= 7; ++niveau) {
        QStringList verwacht = plus.mid(0, 8 - niveau);
        for (int i = 1; i <= niveau + 6; ++i) verwacht << QStringLiteral("-%1").arg(i);
        EXPECT_EQ(ResultatenVoorNiveau(niveau), verwacht) << niveau;
    }
    EXPECT_EQ(ResultatenVoorNiveau(1).last(), "-7");
    EXPECT_EQ(ResultatenVoorNiveau(4), QStringList({"C", "+1", "+2", "+3", "-1", "-2", "-3", "-4", "-5", "-6", "-7",
                                                    "-8", "-9", "-10"}));
    EXPECT_EQ(ResultatenVoorNiveau(7).mid(0, 2), QStringList({"C", "-1"}));
    // "C" and 13 undertricks: at level 7 no overtrick is possible.
    EXPECT_EQ(ResultatenVoorNiveau(7).size(), 14);
}

// Covers mixed case, lower case, and letters that were converted before and must stay the same.
TEST(Composer, KleurLetters) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"SA", "N"}, {"Sch", "S"}, {"Ha", "H"}, {"Ru", "R"}, {"Kl", "K"}, {"sa", "N"}, {"N", "N"}, {"K", "K"}};
    for (const auto& [in, uit] : gevallen) EXPECT_EQ(KleurLetter(in), uit) << in;
}

// One line of 17 rows, each played by pairs 1 and 4 on board r.
struct Grid {
    Omgeving o{{{6, 4, 500, 2}}};
    // Bound to the grid inside o, so o has to be declared before it.
    v::CtrWTabelT& t = o.st.CtrWTabel;
    Grid() {
        t.maak(1, 17);
        for (int r = 1; r <= 17; ++r) {
            const QStringList velden{QString::number(r), "1", "1", "1", "1", "4", QString::number(r)};
            // Fields 1 to 7 are key, line, table, round, NS, EW and board. BewaarContract refuses
            // a row whose line field is empty, so the rows must be filled before any contract is
            // stored.
            for (int f = 1; f <= 7; ++f) t(1, r, f) = velden[f - 1];
        }
    }
    // The seven fields BewaarContract may change: the contract in 8 to 13 and the extra mark in
    // 14.
    QStringList velden(int r) const {
        QStringList u;
        for (int f = 8; f <= 14; ++f) u << t(1, r, f);
        return u;
    }
};

// The "Sch" case has "HA" as lead to show that only the denomination is turned into a letter. The
// "Ha" case shows that a "." in an optional box is stored as an empty field.
TEST(BewaarContract, Gevallen) {
    struct Geval {
        const char* naam;
        PPvakjes vakjes;
        bool contrazit;
        QStringList velden;   // fields 8..14 after storing
    } gevallen[] = {
        {"SA wordt N", {"N", "3", "SA", "", "C", ""}, false, {"N", "3", "N", "", "C", "", ""}},
        {"Sch", {"O", "4", "Sch", "x", "-1", "HA"}, false, {"O", "4", "S", "x", "-1", "HA", ""}},
        {"Ha", {"Z", "4", "Ha", ".", "C", "."}, false, {"Z", "4", "H", "", "C", "", ""}},
        {"Ru", {"W", "5", "Ru", "xx", "+1", ""}, false, {"W", "5", "R", "xx", "+1", "", ""}},
        {"Kl", {"N", "1", "Kl", "", "+6", ""}, false, {"N", "1", "K", "", "+6", "", ""}},
        {"PAS bewaart alleen het niveau", {"N", "PAS", "Ha", "x", "C", "S2"}, false,
         {"", "PAS", "", "", "", "", ""}},
        {"NG", {"", "NG", "", "", "", ""}, false, {"", "NG", "", "", "", "", ""}},
        {"ARBS 60-40", {".", "ARBS", "60-40", ".", ".", "."}, false, {"", "ARBS", "60-40", "", "", "", ""}},
        {"Contrazit", {"N", "2", "Kl", "", "C", ""}, true, {"N", "2", "K", "", "C", "", "ContraZit"}},
    };
    for (const auto& g : gevallen) {
        Grid gr;
        // An old mark in another spelling: it must be gone after a store without contrazit, and
        // replaced by "ContraZit" after one with it.
        gr.t(1, 17, 14) = "CONTRAZIT";
        // The boxes are changed by the call, so it works on a copy and leaves the table of cases
        // alone.
        PPvakjes b = g.vakjes;
        ASSERT_TRUE(BewaarContract(gr.o.st, gr.t, 1, 17, b, g.contrazit, false)) << g.naam;
        EXPECT_EQ(gr.velden(17), g.velden) << g.naam;
        EXPECT_TRUE(gr.o.ts.env.meldingen.getoond.empty()) << g.naam;
    }
}

// Looks at the boxes rather than the grid: cleared boxes show ".", while the matching fields are
// stored empty. ARBS keeps its split beside the level.
TEST(BewaarContract, PasWistDeAndereVakjes) {
    Grid gr;
    PPvakjes b{"N", "PAS", "Ha", "x", "C", "S2"};
    ASSERT_TRUE(BewaarContract(gr.o.st, gr.t, 1, 1, b, false, false));
    EXPECT_EQ(b, (PPvakjes{".", "PAS", ".", ".", ".", "."}));
    PPvakjes a{".", "ARBS", "60-40", ".", ".", "."};
    ASSERT_TRUE(BewaarContract(gr.o.st, gr.t, 1, 2, a, false, false));
    EXPECT_EQ(a, (PPvakjes{".", "ARBS", "60-40", ".", ".", "."}));
}

// Each of the four required boxes is left empty once, and the last case shows that "." counts as
// empty too.
TEST(BewaarContract, OnvolledigWordtGeweigerdEnVerandertNiets) {
    const PPvakjes gevallen[] = {
        {"", "4", "Ha", "", "C", ""}, {"N", "", "Ha", "", "C", ""}, {"N", "4", "", "", "C", ""},
        {"N", "4", "Ha", "", "", ""}, {".", "4", "Ha", "", "C", ""},
    };
    for (const auto& g : gevallen) {
        Grid gr;
        // Something old in the row, so that a field written before the refusal would be noticed.
        gr.t(1, 3, 8) = "W";
        gr.t(1, 3, 14) = "CONTRAZIT";
        PPvakjes b = g;
        EXPECT_FALSE(BewaarContract(gr.o.st, gr.t, 1, 3, b, false, false));
        EXPECT_EQ(gr.velden(3), QStringList({"W", "", "", "", "", "", "CONTRAZIT"}));
        ASSERT_EQ(gr.o.ts.env.meldingen.getoond.size(), 1u);
        EXPECT_EQ(gr.o.ts.env.meldingen.getoond[0].tekst,
                  "Alleen de de vakken 'Dbl' en 'Uitkomst' mogen leeg blijven.");
    }
}

TEST(BewaarContract, LeegBevestigdWistAlles) {
    Grid gr;
    for (int f = 8; f <= 13; ++f) gr.t(1, 5, f) = "x";
    gr.t(1, 5, 14) = "ContraZit";
    PPvakjes b{"", "", "", "", "", ""};
    // contrazit is true here as well, but a confirmed empty contract goes first and the mark is
    // cleared.
    ASSERT_TRUE(BewaarContract(gr.o.st, gr.t, 1, 5, b, true, true));
    EXPECT_EQ(gr.velden(5), QStringList(7, QString()));
}

// In the file the mark is no field of its own: it is added to the key as "17_ContraZit", so the
// record still has 13 fields. Row 17 is at index 16.
TEST(BewaarContract, ContrazitSleutelInHetBestand) {
    Grid gr;
    PPvakjes b{"N", "4", "Ha", "", "C", ""};
    ASSERT_TRUE(BewaarContract(gr.o.st, gr.t, 1, 17, b, true, false));
    ASSERT_TRUE(v::SchrijfContractenUitIngave(gr.o.st, gr.t));
    const QStringList regels = tlm::SplitsRegels(QString::fromLatin1(gr.o.bestand()));
    EXPECT_EQ(regels[16], R"("17_ContraZit","1","1","1","1","4","17","N","4","H","","C","")");
}

// Pairs 5 and 12 play rows 1 and 2 and again 7 and 8, so they are listed twice. Row 5 has pair 0
// and gives no entry. A blank sorts before a digit, which puts "  5" before "12".
TEST(Parenlijst, GesorteerdAlsTekstEnZoeken) {
    v::CtrWTabelT t;
    t.maak(1, 8);
    const int paren[8][2] = {{5, 12}, {5, 12}, {12, 5}, {12, 5}, {0, 3}, {1, 4}, {5, 12}, {5, 12}};
    for (int r = 1; r <= 8; ++r) {
        t(1, r, 2) = "1";
        t(1, r, 5) = QString::number(paren[r - 1][0]);
        t(1, r, 6) = QString::number(paren[r - 1][1]);
    }
    const QStringList lijst = VulParenlijst(t, 1);
    EXPECT_EQ(lijst, QStringList({"  1 -   4", "  5 - 12", "  5 - 12", "12 -   5"}));
    EXPECT_EQ(ZoekPaarRij(t, 1, "  5 - 12"), 1);
    // The same two pairs with the directions turned round are a different entry, first found in
    // row 3.
    EXPECT_EQ(ZoekPaarRij(t, 1, "12 -   5"), 3);
    EXPECT_EQ(ZoekPaarRij(t, 1, "  7 -   8"), 0);
}

}  // namespace

}  // namespace modcontringave_test
