/*
 * Drives the import of player and member data through stand-alone surroundings: session files are
 * written below the folder of the test state, the member database is a set of in-memory tables,
 * and registry values and messages go through the test environment. The member tests follow the
 * data along its path, from member files to members, to the lines of NBBlidSpecs.txt and back from
 * that file into NBBledenTabel. The failure cases check the message as well as what is left
 * behind, such as the rows read so far or the earlier file.
 */
#include "modHaalNBBleden.h"

#include "Bestanden.h"
#include "Opstart.h"
#include "AccessBestand.h"
#include "Tekstbronnen.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"

#include <QDate>

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modhaalnbbleden_test {

using namespace talmoro;

// The blank second line takes no row, so B07 lands in row 2. B08 has six fields where seven are
// needed and ends the reading, so B09 is not stored although its own line is whole.
TEST(SpelersNBBnr, SleutelGeslachtEnGroep) {
    TestStaat s;
    ZetProgrammaMappen(s.st, s.map.path());
    s.st.ActieveZitting = QStringLiteral("BWS-Dinsdag");
    const QString pad = s.st.ZittingenMap + "/BWS-Dinsdag/SpelersNBBnr.txt";
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"A05,123,456,M,Gr01,V,Gr02", "", "B07,1,2,V,Gr03,V,Gr04",
                                                "B08,1,2,M,Gr03,M", "B09,1,2,M,Gr03,M,Gr05"}));
    TekstTabel t;
    EXPECT_FALSE(modHaalNBBleden::LeesSpelersNBBnr(s.st, t));
    // Only the zeros in front of the pair number go: "A05" becomes "A5". Code that looks a pair up
    // in this table has to build its key the same way.
    EXPECT_EQ(QStringLiteral("A5"), t(1, 1));
    EXPECT_EQ(QStringLiteral("M"), t(1, 2));
    EXPECT_EQ(QStringLiteral("V"), t(1, 3));
    // The file gives gender and group player by player (M, Gr01, V, Gr02), while the table puts
    // both genders in columns 2 and 3 and both groups in 4 and 5.
    EXPECT_EQ(QStringLiteral("Gr01"), t(1, 4));
    EXPECT_EQ(QStringLiteral("Gr02"), t(1, 5));
    EXPECT_EQ(QStringLiteral("B7"), t(2, 1));
    EXPECT_TRUE(t(3, 1).isEmpty());  // nothing is stored after the short line
    // One message for the whole read, since it stops at the first short line; the text quotes that
    // line.
    ASSERT_EQ(1u, s.env.meldingen.getoond.size());
    EXPECT_TRUE(s.env.meldingen.getoond[0].tekst.startsWith(
        "Van 1 of meerdere paren ontbreken gegevens (slechts 1 paar wordt getoond).\r\n\r\n--  B08,1,2,M,Gr03,M\r\n"));

    // No folder was made for this session, so its file is absent. The message of the first read is
    // still in the list, hence last().
    s.st.ActieveZitting = QStringLiteral("Anders");
    EXPECT_FALSE(modHaalNBBleden::LeesSpelersNBBnr(s.st, t));
    EXPECT_EQ(QStringLiteral("De gegevens hiervoor ontbreken in deze BWS-zitting."), s.env.meldingen.teksten().last());
}

// Members.mdb as fake tables: two member files, one with a comma in its name.
platform::GeheugenAccess NbbLedenDb() {
    platform::GeheugenAccess db;
    platform::AccessTabel bestanden{"ledenbestanden", {"id", "bestandsnaam"}, {{"12", "Clubleden"}, {"7", "Vrij, dag"}}};
    // Each row is a case: 5 has a name prefix and blanks round its number, 230 is the excluded id,
    // 6 has no first name, 8 a surname of blanks, 9 has status "Overleden", and 10 names member
    // file 99, which the other table does not hold.
    platform::AccessTabel leden{"leden",
                                {"id", "achternaam", "voornaam", "tussenvoegsel", "bestand", "geslacht", "bondsnummer", "status"},
                                {{"5", "Vries", "Jan", "de", "12", "Man", " 1234 ", ""},
                                 {"230", "Afwezig", "", "", "12", "man", "", ""},
                                 {"6", "Dam", "", "van", "7", "vrouw", "555", ""},
                                 {"8", "  ", "Zonder", "", "12", "MAN", "", ""},
                                 {"9", "Bakker", "Piet", "", "12", "NIET BEKEND", "777", "Overleden"},
                                 {"10", "Aerts", "Lies", "", "99", "VROUW", "888", "Actief"}}};
    // The members must stay at index 1, and "Vries" in its row 0: other tests change cells by
    // these positions.
    db.tabelLijst = {bestanden, leden};
    return db;
}

TEST(NBBlidSpecs, LedenUitDeDatabase) {
    TestStaat s;
    auto db = NbbLedenDb();
    const auto bestanden = modHaalNBBleden::LeesLedenbestanden(s.st, db);
    ASSERT_TRUE(bestanden);
    // The order is that of the table, not of the ids: 12 comes before 7.
    EXPECT_EQ((QStringList{"", "00012 Clubleden", "00007 Vrij, dag"}), *bestanden);
    const auto t = modHaalNBBleden::LeesNBBleden(s.st, db, *bestanden);
    ASSERT_TRUE(t);
    // Five living members selected, by surname; id 230 and the one without surname left out.
    EXPECT_EQ(5, t->bovenRij());
    // Sorting looks at the surname without its prefix, so "van Dam" stands under D and "de Vries"
    // under V. The unknown member file 99 leaves column 4 empty, and the comma in "Vrij, dag"
    // becomes "_" because a comma separates the fields of the text file.
    const QStringList rij1 = {"1", "10", "V", "", "888", "Lies Aerts"};
    const QStringList rij2 = {"2", "6", "V", "00007 Vrij_ dag", "555", "van Dam"};
    const QStringList rij3 = {"3", "5", "M", "00012 Clubleden", "1234", "Jan de Vries"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rij1[k - 1], (*t)(1, k)) << k;
        EXPECT_EQ(rij2[k - 1], (*t)(2, k)) << k;
        EXPECT_EQ(rij3[k - 1], (*t)(3, k)) << k;
    }
    // The table is sized on the five members selected, of whom two are then left out, so rows 4
    // and 5 stay empty.
    EXPECT_TRUE((*t)(4, 6).isEmpty());
    const QStringList regels = modHaalNBBleden::NBBlidSpecsRegels(*t, "17-12-2026");
    // The header counts the rows of the table, 5, not the three member lines that follow; rows
    // without a name give no line.
    EXPECT_EQ((QStringList{"5,6,17-12-2026,,,", "1,10,V,,888,Lies Aerts", "2,6,V,00007 Vrij_ dag,555,van Dam",
                           "3,5,M,00012 Clubleden,1234,Jan de Vries", ""}),
              regels);
}

// A member table that cannot be read whole gives no list and no member; the message gives
// the reason after its own text.
TEST(NBBlidSpecs, BeschadigdeTabelGeeftNiets) {
    TestStaat s;
    auto db = NbbLedenDb();
    db.beschadigd["ledenbestanden"] = "Het bestand 'Members.mdb' is beschadigd: ledenbestanden";
    db.beschadigd["leden"] = "Het bestand 'Members.mdb' is beschadigd: leden";
    EXPECT_FALSE(modHaalNBBleden::LeesLedenbestanden(s.st, db));
    // The member files are given by hand here, as the failed call above yields no list to pass on.
    EXPECT_FALSE(modHaalNBBleden::LeesNBBleden(s.st, db, {QString(), "00012 Clubleden"}));
    EXPECT_EQ((QStringList{"\r\nFout bij het lezen van de ledenbestand-ids!\r\n\r\nHet bestand 'Members.mdb' is beschadigd: ledenbestanden",
                           "\r\nFout bij het ophalen van de ledenspecificatie!\r\n\r\nHet bestand 'Members.mdb' is beschadigd: leden"}),
              s.env.meldingen.teksten());
}

TEST(NBBlidSpecs, SchrijvenEnTerugLezen) {
    TestStaat s;
    ZetProgrammaMappen(s.st, s.map.path());
    // The registry value names the data root of the program; the database is sought below it, so
    // root "NBBR" gives "NBBR/data/Members.mdb".
    s.env.register_.zet("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\NBB-Rekenprogramma\\Options\\DataRoot",
                        s.pad("NBBR"));
    const QString map = s.pad("Zittingen/BWS-Avond");
    QDir().mkpath(map);
    int gevraagd = 0;
    const bool ok = modHaalNBBleden::LeesNBBledenSpecs(
        s.st, map, [&] { return ++gevraagd; },
        [](const QString& pad) -> std::unique_ptr<platform::AccessBron> {
            // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function
            // with a result cannot do.
            EXPECT_TRUE(pad.endsWith("NBBR/data/Members.mdb")) << pad.toStdString();
            return std::make_unique<platform::GeheugenAccess>(NbbLedenDb());
        });
    ASSERT_TRUE(ok) << s.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(0, gevraagd);  // one program installed: no choice asked
    const auto bytes = tlm::LeesTekstBestand(map + "/NBBlidSpecs.txt");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->startsWith("5,6," + QDate::currentDate().toString("dd-MM-yyyy") + ",,,\r\n"));
    // The first line end closes the last member line, the second is the empty line that ends the
    // list.
    EXPECT_TRUE(bytes->endsWith("Jan de Vries\r\n\r\n"));
    // Read back: the same member rows, and one empty row for the final empty line.
    const TekstTabel& t = s.st.NBBledenTabel;
    EXPECT_EQ(QStringLiteral("van Dam"), t(2, 6));
    EXPECT_EQ(QStringLiteral("00012 Clubleden"), t(3, 4));
    EXPECT_TRUE(t(4, 1).isEmpty());
    // Three member lines and the final empty line need rows 1 to 4; the table may have more.
    EXPECT_GE(t.bovenRij(), 4);
}

// A member of the federation's database whose name holds a letter the suite's files cannot:
// the list is written with the nearest letters, said once naming the database, and read back.
TEST(NBBlidSpecs, NaamMetLettersBuitenDeCodepagina) {
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        SCOPED_TRACE(g.naam().toStdString());
        TestStaat s;
        ZetProgrammaMappen(s.st, s.map.path());
        s.env.register_.zet("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\NBB-Rekenprogramma\\Options\\DataRoot",
                            s.pad("NBBR"));
        const QString map = s.pad("Zittingen/BWS-Avond");
        QDir().mkpath(map);
        auto db = NbbLedenDb();
        // Row 0 is the member with number 1234. Its prefix is cleared as well, so the display name
        // is just first name and surname.
        db.tabelLijst[1].rijen[0][1] = QString::fromUtf16(g.achternaam);
        db.tabelLijst[1].rijen[0][2] = QString::fromUtf16(g.voornaam);
        db.tabelLijst[1].rijen[0][3] = QString();
        ASSERT_TRUE(modHaalNBBleden::LeesNBBledenSpecs(s.st, map, [] { return 1; },
                                                       [&](const QString&) -> std::unique_ptr<platform::AccessBron> {
                                                           return std::make_unique<platform::GeheugenAccess>(db);
                                                       }))
            << s.env.meldingen.teksten().join('|').toStdString();
        // The raw bytes are searched, so the spelling in the file itself is checked and not what a
        // reader makes of it.
        EXPECT_TRUE(tlm::toets::HoudtTekst(tlm::toets::Bytes(map + "/NBBlidSpecs.txt"), ",1234," + g.geschreven() + "\r\n"));
        tlm::toets::ControleerGezegd(s.env.meldingen.teksten(),
                                     QDir::toNativeSeparators(s.pad("NBBR/data/Members.mdb")), {g.naam()}, {g.geschreven()});
    }
}

TEST(NBBlidSpecs, FoutenSchrijvenNiets) {
    TestStaat s;
    ZetProgrammaMappen(s.st, s.map.path());
    const QString map = s.pad("Zitting");
    QDir().mkpath(map);
    // No program installed.
    EXPECT_FALSE(modHaalNBBleden::LeesNBBledenSpecs(s.st, map, [] { return 1; }));
    // Neither registry value is set at this point, so the search for a program ends here.
    EXPECT_EQ(QStringLiteral("Geen Rekenprogramma aanwezig, dus geen ledenspecificatie bekend."),
              s.env.meldingen.getoond.back().tekst);
    // A member whose member file is not a number: nothing written, the old file kept.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/NBBlidSpecs.txt", {"1,6,01-01-2026,,,", "1,5,M,,1,Oud", ""}));
    s.env.register_.zet("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Bridge-IT\\Options\\DataRoot", s.pad("B"));
    auto db = NbbLedenDb();
    // Column 4 is the id of the member file. One value that is no number fails the whole list
    // instead of skipping that member.
    db.tabelLijst[1].rijen[0][4] = "x";
    EXPECT_FALSE(modHaalNBBleden::LeesNBBledenSpecs(s.st, map, [] { return 2; },
                                                    [&](const QString&) -> std::unique_ptr<platform::AccessBron> {
                                                        return std::make_unique<platform::GeheugenAccess>(db);
                                                    }));
    // The table itself is not damaged, so no reason follows the text, unlike the messages for
    // damaged tables.
    EXPECT_EQ(QStringLiteral("\r\nFout bij het ophalen van de ledenspecificatie!\r\n"), s.env.meldingen.getoond.back().tekst);
    // "Oud" comes from the file written above: the members are read before the file is touched.
    EXPECT_TRUE(tlm::LeesTekstBestand(map + "/NBBlidSpecs.txt")->contains("Oud"));
    // A header that counts no members.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/NBBlidSpecs.txt", {"0,6,01-01-2026,,,", ""}));
    // The first field of the header is the count; 0 gives an empty optional even though the file
    // can be read.
    EXPECT_FALSE(modHaalNBBleden::LeesNBBlidSpecs(s.st, map));
    EXPECT_EQ(QStringLiteral("Geen NBB-spelers gevonden!"), s.env.meldingen.getoond.back().tekst);
}

}  // namespace modhaalnbbleden_test
