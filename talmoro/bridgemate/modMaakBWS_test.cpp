/*
 * Checks the filling of the terminal database by running it on a session built per test and
 * reading the result back with SQL. The setup object carries the session state (o.t.st), the
 * session folder (o.map) and the path of the copied database (o.bws()). A test changes the state,
 * copies the template, fills and then queries; the copy has to come first, because the fill
 * refuses to run without a database. Messages end up in o.t.env.meldingen, where the failure tests
 * look for the reason. Lines A and C have pairs and B has none, hence sections 1 and 3.
 */
#include "modMaakBWS.h"

#include "MaakBWSTestHulp.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modmaakbws_test {

using namespace talmoro;
using talmoro::bwstest::MaakBWSOpstelling;
namespace mb = talmoro::modMaakBWS;
namespace bt = talmoro::bwstest;


// A name of at most 18 characters stays whole ("Jan van der Berg" has 16). "Aaaaa Bbbbbden
// Ccccccccc" has 24 and becomes "A. Bbbbbd. Ccccccc", 2+1+7+1+7 = 18: "den" turns into "d." even
// at the end of a longer word, and what still does not fit is cut off. A first name of two letters
// is kept, since "A." would be just as long.
TEST(modMaakBWS, Verkort) {
    const std::vector<std::pair<QString, QString>> gevallen = {
        {"Aaaaaaaa van der Bbbbbbbb", "A. v.d. Bbbbbbbb"}, {"Aaaaaaaaa Bbbbbbbbbbb", "A. Bbbbbbbbbbb"},
        {"Aa Bbbbbbbbbbbbbbbbb", "Aa Bbbbbbbbbbbbbbb"},     {"Aaaaa Bbbbbden Ccccccccc", "A. Bbbbbd. Ccccccc"},
        {"Aaaaaaaaaaaaaaaaaaaaaaa", "Aaaaaaaaaaaaaaaaaa"},   {"Jan van der Berg", "Jan van der Berg"},
        {"Aaaa van den Bbbbbbbbbb", "A. v.d. Bbbbbbbbbb"},
    };
    for (const auto& [in, uit] : gevallen) EXPECT_EQ(mb::Verkort(in), uit) << in.toStdString();
}

// A template database that does not read to its end gives the session no database (not the
// pages before the fault); the reason names the template.
TEST(modMaakBWS, SjabloonMetLeesfoutWordtNietGekopieerd) {
    MaakBWSOpstelling o;
    const QString sjabloon = tlm::PadIn(o.t.st.ProgrammaMap, mb::kTLM00);
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(sjabloon));
    QString fout;
    // The copy must fail as a whole: a false result, a reason that begins with the template's
    // path, and no file in the session folder, so that a later fill cannot start from half a
    // database.
    EXPECT_FALSE(mb::KopieerSjabloon(o.t.st, o.map, &fout));
    EXPECT_TRUE(fout.startsWith("Het bestand '" + sjabloon + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(o.bws()));
}

TEST(modMaakBWS, RondeTafelLijstEnTabellen) {
    MaakBWSOpstelling o;
    const QStringList lijst = mb::VulRondeTafelLijst(o.t.st);
    // Two lines, seven rounds and seven tables give 98 entries, tables with one pair included.
    // With two boards a round, table 3 starts in round 1 at board (3-1)*2+1 = 5. Pair 7 has no
    // opponent at table 7, so both its EW pair and its first board read 00.
    EXPECT_EQ(lijst.size(), 2 * 7 * 7);
    EXPECT_TRUE(lijst.contains("AR01T03-0310#05"));
    EXPECT_TRUE(lijst.contains("AR01T07-0700#00"));
    EXPECT_EQ(lijst.first(), "AR01T01-0108#01");

    ASSERT_TRUE(mb::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(mb::VulBWStabellen(o.t.st, o.map, false)) << o.t.env.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(o.rijen("SELECT * FROM Settings").size(), 2);
    EXPECT_EQ(o.rijen("SELECT DISTINCT \"Section\" FROM \"Tables\" ORDER BY 1").size(), 2);
    const auto sec = o.rijen("SELECT * FROM Section ORDER BY ID");
    ASSERT_EQ(sec.size(), 2);
    // The ID is the place of the line's letter in the alphabet, not a running count: the second
    // row is line C with ID 3, although B is left out.
    EXPECT_EQ(sec[0]["ID"], "1");
    EXPECT_EQ(sec[1]["ID"], "3");
    EXPECT_EQ(sec[0]["ScoringType"], "1");
    EXPECT_EQ(sec[1]["ScoringType"], "2");
    EXPECT_EQ(sec[1]["Letter"], "C");
    const auto r3 = o.rijen("SELECT * FROM RoundData WHERE \"Section\"=1 AND \"Round\"=1 AND \"Table\"=3");
    ASSERT_EQ(r3.size(), 1);
    EXPECT_EQ(r3[0]["LowBoard"], "5");
    EXPECT_EQ(r3[0]["HighBoard"], "6");
    const auto r7 = o.rijen("SELECT * FROM RoundData WHERE \"Section\"=1 AND \"Round\"=1 AND \"Table\"=7");
    // A table with one pair still gets its row in RoundData, with 0 for the other pair and for
    // both boards, matching the "0700#00" entry of the list above.
    EXPECT_EQ(r7[0]["EWPair"], "0");
    EXPECT_EQ(r7[0]["LowBoard"], "0");
    EXPECT_EQ(r7[0]["HighBoard"], "0");
    const auto s = o.rijen("SELECT * FROM Session");
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0]["Name"], "Dinsdag");
    EXPECT_EQ(s[0]["Date"], "05-03-2024");
    // table 1 of line A: pairs 1 and 8, where pair 8 is "0 - 0"
    const auto p = o.rijen("SELECT * FROM PlayerNumbers WHERE \"Section\"=1 AND \"Table\"=1 ORDER BY rowid");
    // Sorting by rowid makes the order of insertion part of the test: N, S, E, W. The absent pair
    // 8 keeps its two rows, but with NULL for number and name, which reads back here as "<null>".
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0]["Direction"], "N");
    EXPECT_EQ(p[0]["Number"], "100001");
    EXPECT_EQ(p[0]["Name"], "A. v.d. Bbbbbbbb");
    EXPECT_EQ(p[2]["Direction"], "E");
    EXPECT_EQ(p[2]["Number"], "<null>");
    EXPECT_EQ(p[2]["Name"], "<null>");
    EXPECT_EQ(p[3]["Direction"], "W");
    EXPECT_EQ(o.rijen("SELECT * FROM Settings")[0]["GroupSections"], "0");
}

// A guest the seating named instead of giving a member key reaches the terminal by his name
// (no number); a member beside him keeps number and name; a pair of two guests sits at its
// table like any pair.
TEST(modMaakBWS, GastBijNaamKrijgtZijnNaam) {
    MaakBWSOpstelling o;
    o.t.st.SpelerNamen.zet(100005, "Anneke Brouwer");
    // The double space in the guest's name is deliberate: it has to arrive as a single one. The
    // names on the next line show that guests are shortened like members: "T. v.d. Verbeek-Sm" is
    // 2+1+4+1+10 = 18 characters.
    o.t.st.PaarTabel(1, 3) = "100005 - Gast  Jansen";          // table 3, NS
    o.t.st.PaarTabel(1, 10) = "Truus van der Verbeek-Smit - Leo Peeters";   // table 3, EW
    ASSERT_TRUE(mb::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(mb::VulBWStabellen(o.t.st, o.map, false)) << o.t.env.meldingen.teksten().join("|").toStdString();
    const auto p = o.rijen("SELECT * FROM PlayerNumbers WHERE \"Section\"=1 AND \"Table\"=3 ORDER BY rowid");
    ASSERT_EQ(p.size(), 4);
    const std::vector<std::tuple<QString, QString, QString>> verwacht = {
        {"N", "100005", "Anneke Brouwer"},
        {"S", "<null>", "Gast Jansen"},
        {"E", "<null>", "T. v.d. Verbeek-Sm"},
        {"W", "<null>", "Leo Peeters"},
    };
    for (size_t i = 0; i < verwacht.size(); ++i) {
        const auto& [r, nummer, naam] = verwacht[i];
        EXPECT_EQ(p[static_cast<int>(i)]["Direction"], r);
        EXPECT_EQ(p[static_cast<int>(i)]["Number"], nummer) << r.toStdString();
        EXPECT_EQ(p[static_cast<int>(i)]["Name"], naam) << r.toStdString();
    }
}

TEST(modMaakBWS, NieuweStartEnContinueren) {
    MaakBWSOpstelling o;
    ASSERT_TRUE(mb::KopieerSjabloon(o.t.st, o.map));
    // These two rows are markers: a continue has to leave both, a new start has to remove both.
    // The continue is therefore tested first; after a new start there would be nothing left to
    // keep.
    ASSERT_TRUE(bt::Voer(o.bws(), {"INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 1)",
                                   "INSERT INTO Session (\"ID\", \"Name\") VALUES (1, 'oud')"}));
    EXPECT_EQ(mb::AantalResultaten(o.map).value_or(-1), 1);
    // Only line A is set to top-integral, yet the check below expects GroupSections 1 in the
    // Settings row of each section.
    o.t.st.LijnTabel(1, 10) = "1";   // top-integral
    ASSERT_TRUE(mb::VulBWStabellen(o.t.st, o.map, true));
    EXPECT_EQ(mb::AantalResultaten(o.map).value_or(-1), 1);
    EXPECT_EQ(o.rijen("SELECT * FROM Session")[0]["Name"], "oud");
    for (const auto& r : o.rijen("SELECT * FROM Settings")) EXPECT_EQ(r["GroupSections"], "1");
    ASSERT_TRUE(mb::VulBWStabellen(o.t.st, o.map, false));
    EXPECT_EQ(mb::AantalResultaten(o.map).value_or(-1), 0);
    EXPECT_EQ(o.rijen("SELECT * FROM Session")[0]["Name"], "Dinsdag");
}

// The results counted are what the tables last entered: a correction counts once, an erased
// board not at all, an erased board entered again once.
TEST(modMaakBWS, AantalResultatenIsWatDeTafelsHetLaatstInvoerden) {
    MaakBWSOpstelling o;
    ASSERT_TRUE(mb::KopieerSjabloon(o.t.st, o.map));
    // Rows for the same section, table, round and board replace one another in order of entry.
    // Board 1 is corrected and counts once, board 2 ends erased and counts zero, board 3 is erased
    // and entered again and counts once: 1+0+1 = 2.
    ASSERT_TRUE(bt::Voer(o.bws(), {
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"Contract\", \"Remarks\") VALUES (1, 1, 1, 1, '3 NT', '')",
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"Contract\", \"Remarks\") VALUES (1, 1, 1, 1, '4 H', '')",
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"Contract\", \"Remarks\") VALUES (1, 1, 1, 2, '2 S', '')",
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"Contract\", \"Remarks\") VALUES (1, 1, 1, 2, '', 'Result erased')",
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"Contract\", \"Remarks\") VALUES (1, 2, 1, 3, '1 C', '')",
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"Contract\", \"Remarks\") VALUES (1, 2, 1, 3, '', 'Result erased')",
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"Contract\", \"Remarks\") VALUES (1, 2, 1, 3, '2 C', '')"}));
    EXPECT_EQ(mb::AantalResultaten(o.map).value_or(-1), 2);
    EXPECT_EQ(mb::AantalResultatenIn(o.bws()).value_or(-1), 2);
    // A database that is not there gives no value instead of 0, so callers can tell "no results"
    // from "could not count". The value_or(-1) above keeps a failed count from passing as a real
    // one.
    EXPECT_FALSE(mb::AantalResultatenIn(o.t.pad("weg.bws")).has_value());
}

TEST(modMaakBWS, FoutLaatDeDatabaseZoalsHijWas) {
    MaakBWSOpstelling o;
    ASSERT_TRUE(mb::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(mb::VulBWStabellen(o.t.st, o.map, false));
    // The trigger makes the first insert into PlayerNumbers abort. By a successful new start the
    // ReceivedData row would be gone and, with line C removed below, one Settings row too; finding
    // both intact shows that the whole transaction was rolled back.
    ASSERT_TRUE(bt::Voer(o.bws(), {"INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 2)",
                                   "CREATE TRIGGER weiger BEFORE INSERT ON PlayerNumbers BEGIN SELECT RAISE(ABORT, 'vol'); END"}));
    o.t.st.LijnTabel(3, 3) = "0";   // line C is gone: Settings would change
    EXPECT_FALSE(mb::VulBWStabellen(o.t.st, o.map, false));
    EXPECT_TRUE(o.t.env.meldingen.teksten().last().startsWith("Fout in Vul_PlayerNumbers."));
    EXPECT_EQ(o.rijen("SELECT * FROM Settings").size(), 2);
    EXPECT_EQ(mb::AantalResultaten(o.map).value_or(-1), 1);
    // a missing database
    QFile::remove(o.bws());
    EXPECT_FALSE(mb::VulBWStabellen(o.t.st, o.map, false));
    EXPECT_EQ(o.t.env.meldingen.teksten().last(),
              "Het bestand 'TLM00.bws' in zitting 'Dinsdag' bestaat niet.\r\n"
              "Wellicht staat BCS nog open voor een andere zitting, sluit BCS.");
}

TEST(modMaakBWS, Combitafel) {
    MaakBWSOpstelling o;
    o.t.st.LijnTabel(1, 14) = "6";
    o.t.st.CombiTafelLijnen[3] = "AB6";
    // The file has to exist in the session folder, since without a "CTspecs*.txt" the entry in
    // CombiTafelLijnen has no effect.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.map + "/CTspecs-C.txt", {"26,20,15"}));
    auto& ct = o.t.st.CTspecsTabel[3];
    ct.maak(20, 15);
    // Six combination tables for round 1: row r seats pair r against pair r+7, so row 6 gives 6
    // against 13. Only row 1 gets boards of its own, 13 and 14, in columns 9 and 10.
    for (int r = 1; r <= 6; ++r) {
        ct(r, 3) = "A";
        ct(r, 4) = "A";
        ct(r, 5) = QString::number(r);
        ct(r, 6) = QString::number(r + 7);
    }
    ct(1, 9) = "13";
    ct(1, 10) = "14";
    ASSERT_TRUE(mb::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(mb::VulBWStabellen(o.t.st, o.map, false));
    QStringList tafels;
    for (const auto& r : o.rijen("SELECT * FROM \"Tables\" WHERE \"Section\"=3 ORDER BY rowid")) tafels << r["Table"];
    // The first table keeps number 1 and the other five are numbered from 4049 up. Those five
    // occur in round 1 only: the later rounds have five rows, all for table 1. The players are
    // entered for six tables of four seats, hence 24 rows.
    EXPECT_EQ(tafels, QStringList({"1", "4049", "4050", "4051", "4052", "4053"}));
    EXPECT_EQ(o.rijen("SELECT * FROM Section WHERE ID=3")[0]["Tables"], "6");
    const auto r1 = o.rijen("SELECT * FROM RoundData WHERE \"Section\"=3 AND \"Round\"=1 ORDER BY rowid");
    ASSERT_EQ(r1.size(), 6);
    EXPECT_EQ(r1[0]["LowBoard"], "13");
    EXPECT_EQ(r1[0]["HighBoard"], "14");
    EXPECT_EQ(r1[5]["Table"], "4053");
    EXPECT_EQ(r1[5]["LowBoard"], "127");
    EXPECT_EQ(r1[5]["NSPair"], "6");
    const auto later = o.rijen("SELECT * FROM RoundData WHERE \"Section\"=3 AND \"Round\">1");
    ASSERT_EQ(later.size(), 5);
    for (const auto& r : later) EXPECT_EQ(r["Table"], "1");
    EXPECT_EQ(o.rijen("SELECT * FROM PlayerNumbers WHERE \"Section\"=3").size(), 24);
}

TEST(modMaakBWS, Groepen) {
    MaakBWSOpstelling o;
    struct G { QString tigr; int a, c; };
    for (const G& g : std::vector<G>{{"TIgr:1,1,0", 1, 3}, {"TIgr:3,3,0", 3, 1}, {"", 1, 3}}) {
        if (g.tigr.isEmpty()) QFile::remove(o.map + "/TIgr.txt");
        else ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.map + "/TIgr.txt", {"\"" + g.tigr + "\""}));
        // With group 3 given to line A, line C cannot use its own section number 3 and takes the
        // lowest free one, 1. With group 1 on A, or without the file, C keeps 3. Line B has no
        // pairs and stays 0.
        const auto gr = mb::TafelGroepen(o.t.st, QString(), mb::LeesTIgroepen(o.map));
        EXPECT_EQ(gr[1], g.a) << g.tigr.toStdString();
        EXPECT_EQ(gr[2], 0);
        EXPECT_EQ(gr[3], g.c) << g.tigr.toStdString();
    }
}

}  // namespace modmaakbws_test
