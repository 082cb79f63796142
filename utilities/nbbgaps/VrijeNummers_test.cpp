/*
 * Checks the member list in three steps: the lines read from a database held in memory, the choice
 * of the database file from register values, and the window that joins the two. The first tests
 * call the functions directly, on tables built by Leden or on a plain table of cases. The window
 * tests set a data root in a register held in memory, or leave it out, and call Laden as the
 * program does. There the register and the recorder of messages are declared before the window,
 * which keeps references to both.
 */
#include "VrijeNummers.h"

#include "AccessBestand.h"
#include "Beschadigd.h"
#include "BwsBestand.h"
#include "Melding.h"
#include "Vensterkeuring.h"
#include "Register.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vrijenummers_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

// The register folders of the two scoring programs. Both end in a backslash, so that a value name
// such as Dataroot can be added directly. Neither holds an equals sign, which WhichMemberDatabase
// relies on when it splits name from value.
const QString kNbb = "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\NBB-Rekenprogramma\\Options\\";
const QString kBrit = "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Bridge-IT\\Options\\";

using OpgenomenMeldingen = tlm::TestMeldingen;

// Builds a database with the single table leden. A row gives its nine texts in the order of the
// columns: surname third, number eighth, status ninth. A row in another order would put its values
// under the wrong names.
platform::GeheugenAccess Leden(const std::vector<QStringList>& rijen) {
    platform::GeheugenAccess db;
    platform::AccessTabel t;
    t.naam = "leden";
    t.kolommen = {"voornaam", "tussenvoegsel", "achternaam", "bestand", "telefoon1", "email", "geslacht", "bondsnummer", "status"};
    for (const QStringList& r : rijen) t.rijen.push_back(r);
    db.tabelLijst.push_back(t);
    return db;
}

TEST(VrijeNummers, LivingMembersWithASurnameByNumberUpToTheBound) {
    // Four of the seven rows come out. Kees drops out by his status, Jan for lack of a surname and
    // Bas because 1000001 lies one past the bound, while Max at exactly 1000000 is still listed.
    const auto db = Leden({
        {"Piet", "", "Zonnebloem", "", "", "", "M", "9998", "Actief"},
        {"Anna", "van der", "Berg", "", "", "", "V", "17", "Actief"},
        {"Kees", "  ", "Dood", "", "", "", "M", "300", "Overleden"},
        {"Jan", "", "", "", "", "", "M", "400", "Actief"},
        {"Els", "de", "Vries", "", "", "", "V", "250", "Actief"},
        {"Max", "", "Hoog", "", "", "", "M", "1000000", "Actief"},
        {"Bas", "", "Hoger", "", "", "", "M", "1000001", "Actief"},
    });
    const auto regels = nbbgaps::LeesGebruikteNummers(db, "Members.mdb");
    ASSERT_TRUE(regels);
    // Two spaces and a number padded to eight places: 17 gets eight spaces before it, 1000000 gets
    // three. The padding makes the order of the texts equal to the order of the numbers; without
    // it "1000000" would sort before "17".
    EXPECT_EQ(*regels, QStringList({"        17  Berg van der Anna", "       250  Vries de Els",
                                    "      9998  Zonnebloem Piet", "   1000000  Hoog Max"}));
}

// A member without a number counts as the number before it; listed with blanks.
TEST(VrijeNummers, MemberWithoutANumber) {
    // Lies has no status either, so an empty status counts as living.
    const auto db = Leden({
        {"Lies", "", "Leeg", "", "", "", "V", "", ""},
        {"Bas", "", "Hoger", "", "", "", "M", "1000001", "Actief"},
    });
    const auto regels = nbbgaps::LeesGebruikteNummers(db, "Members.mdb");
    ASSERT_TRUE(regels);
    // Twelve spaces: the first two, eight for the empty number and two before the surname.
    EXPECT_EQ(*regels, QStringList({"            Leeg Lies"}));
}

// A database without the table gives no list at all, which is something else than an empty list.
// The reason quotes the path as it was handed in; no file of that name is needed.
TEST(VrijeNummers, NoMemberTable) {
    platform::GeheugenAccess leeg;
    QString fout;
    EXPECT_FALSE(nbbgaps::LeesGebruikteNummers(leeg, "/nbb/data/Members.mdb", &fout));
    EXPECT_EQ(fout, "Het bestand '/nbb/data/Members.mdb' heeft geen tabel 'leden' met de kolommen 'bondsnummer' en "
                    "'achternaam'.");
}

// Register contents and the answer of the dialog, against the path and the message. The answer
// counts only when both programs are there: with Bridge-IT alone, answer 1 still gives /brit. The
// last case keeps an empty Dataroot apart from an absent one, as each has its own message.
TEST(VrijeNummers, WhichMemberDatabase) {
    struct Geval {
        QStringList waarden;   // name=value
        int keus;              // the dialog's answer
        QString pad;           // expected ending, empty: none
        QString melding;
    };
    const std::vector<Geval> gevallen = {
        {{}, 1, "", "Het Rekenprogramma bevindt zich niet op deze pc, dus geen resultaten."},
        {{kNbb + "Dataroot=/nbb"}, 1, "/nbb/data/Members.mdb", ""},
        {{kBrit + "Dataroot=/brit"}, 1, "/brit/data/Members.mdb", ""},
        {{kNbb + "Dataroot=/nbb", kBrit + "Dataroot=/brit"}, 2, "/brit/data/Members.mdb", ""},
        // The dialog closed without a choice: the federation program.
        {{kNbb + "Dataroot=/nbb", kBrit + "Dataroot=/brit"}, 0, "/nbb/data/Members.mdb", ""},
        {{kBrit + "Dataroot="}, 1, "", "Kan het BridgeIt-Rekenprogramma niet vinden, dus geen resultaten."},
    };
    for (const Geval& g : gevallen) {
        platform::GeheugenRegister reg;
        // Splits at the first equals sign only, so a value may itself hold one.
        for (const QString& w : g.waarden) reg.zet(w.section('=', 0, 0), w.section('=', 1));
        OpgenomenMeldingen m;
        const QString pad = nbbgaps::BepaalLedenBestand(reg, [&g] { return g.keus; }, m);
        // Every text ends with the empty text, so a case that expects no path needs a check of its
        // own.
        if (g.pad.isEmpty()) EXPECT_TRUE(pad.isEmpty()) << pad.toStdString();
        else EXPECT_TRUE(pad.endsWith(g.pad)) << pad.toStdString();
        // The whole list is compared: a path that is found must come without a message, a failure
        // with exactly one.
        EXPECT_EQ(m.teksten(), g.melding.isEmpty() ? QStringList() : QStringList{g.melding});
    }
}

// The window on a member database in SQLite form, read through the program's own opener.
TEST(frmMain, ListsTheNumbersAndSelectsTheHighest) {
    QTemporaryDir map;
    QDir().mkpath(map.filePath("nbb/data"));
    ASSERT_TRUE(platform::MaakSqliteBestand(map.filePath("nbb/data/Members.mdb"),
                                            "[leden] voornaam|tussenvoegsel|achternaam|bondsnummer|status\n"
                                            "Anna|van|Berg|17|Actief\n"
                                            "Piet|NULL|Zon|9998|Actief\n"
                                            "Els|NULL|Vries|250|Actief\n"));
    platform::GeheugenRegister reg;
    reg.zet(kNbb + "Dataroot", map.filePath("nbb"));
    OpgenomenMeldingen m;
    // No opener is passed, so the window falls back on its own. Making the window reads nothing
    // yet; Laden does that.
    nbbgaps::frmMain f(reg, m, [] { return 1; });
    EXPECT_EQ(f.windowTitle(), "Vrije lage NBB-nummers in NBB-2.8");
    // isHidden and not isVisible: the window itself is not shown here, so isVisible would be false
    // for every control.
    EXPECT_TRUE(f.cmdLeesAlleLeden->isHidden());
    f.Laden();
    ASSERT_EQ(f.lstN1->count(), 3);
    EXPECT_EQ(f.lstN1->item(0)->text(), "        17  Berg van Anna");
    // The NULL infix leaves no second space between surname and first name.
    EXPECT_EQ(f.lstN1->item(2)->text(), "      9998  Zon Piet");
    EXPECT_EQ(f.lstN1->currentRow(), 2);
    EXPECT_TRUE(m.teksten().isEmpty());

    // The database gone: the message, an empty list. The button speaks Dutch.
    QFile::remove(map.filePath("nbb/data/Members.mdb"));
    EXPECT_EQ(f.cmdRefresh->text(), "Vernieuwen");
    // The click runs the slot at once, so the result can be checked straight after it. The window
    // still holds the path that Laden found; only the file is gone.
    f.cmdRefresh->click();
    EXPECT_EQ(f.lstN1->count(), 0);
    EXPECT_EQ(f.LeesFoutLeden, 1);
    EXPECT_EQ(m.teksten(), QStringList({"\r\nFout bij het lezen van het ledenbestand (vrije NBBnrs)!\r\n\r\nHet bestand '" +
                                        map.filePath("nbb/data/Members.mdb") + "' is niet gevonden.\r\n"}));
}

// A member database damaged amid its member table: the message names the file and says it is
// damaged, and none of the members read before the damage is listed.
TEST(frmMain, DamagedDatabaseListsNothing) {
    QTemporaryDir map;
    QDir().mkpath(map.filePath("nbb/data"));
    const QString pad = map.filePath("nbb/data/Members.mdb");
    QString tekst = "[leden] voornaam|tussenvoegsel|achternaam|bondsnummer|status\n";
    // arg fills every %1 with the same number, so row 7 is Lid7 with number 7. The long surnames
    // and the 400 rows spread the table over several pages, so that one can be damaged in the
    // middle.
    for (int i = 1; i <= 400; ++i) tekst += QString("Lid%1|NULL|Achternaam van lid nummer %1|%1|Actief\n").arg(i);
    ASSERT_TRUE(platform::MaakSqliteBestand(pad, tekst));
    const auto paginas = tlm::toets::LeesSqlitePaginas(pad);
    // There must be enough pages after the root page of the table. The page damaged next lies
    // halfway between the root and the last page: with root 2 and 12 pages it would be page 7.
    ASSERT_GT(paginas.aantal - paginas.wortel.at("leden"), 4);
    ASSERT_TRUE(tlm::toets::NulPagina(pad, (paginas.wortel.at("leden") + paginas.aantal) / 2, paginas.grootte));
    platform::GeheugenRegister reg;
    reg.zet(kNbb + "Dataroot", map.filePath("nbb"));
    OpgenomenMeldingen m;
    nbbgaps::frmMain f(reg, m, [] { return 1; });
    f.Laden();
    EXPECT_EQ(f.lstN1->count(), 0);
    EXPECT_EQ(f.LeesFoutLeden, 1);
    ASSERT_EQ(m.teksten().size(), 1);
    // Only the start is compared; the text after the reason is left open.
    EXPECT_TRUE(m.teksten()[0].startsWith("\r\nFout bij het lezen van het ledenbestand (vrije NBBnrs)!\r\n\r\nHet bestand '" + pad +
                                          "' is beschadigd: de tabel 'leden' kan niet helemaal worden gelezen"))
        << m.teksten()[0].toStdString();
}

// Without a path Laden stops before any reading, so the one message is about the absent program
// and no reading error follows it.
TEST(frmMain, NoScoringProgramLeavesTheListEmpty) {
    platform::GeheugenRegister reg;
    OpgenomenMeldingen m;
    nbbgaps::frmMain f(reg, m, [] { return 1; });
    f.Laden();
    EXPECT_EQ(f.lstN1->count(), 0);
    EXPECT_EQ(m.teksten(), QStringList({"Het Rekenprogramma bevindt zich niet op deze pc, dus geen resultaten."}));
}

// The demo club's member database, as `make run P=NBBgaps` names it in the register file.
TEST(frmMain, DemoClubNumbers) {
    platform::GeheugenRegister reg;
    // The name is spelt DataRoot here and Dataroot in the tests above; the lookup has to find
    // both.
    reg.zet(kNbb + "DataRoot", QStringLiteral(TLM_BRONMAP "/demo/club/NBB-Rekenprogramma"));
    OpgenomenMeldingen m;
    nbbgaps::frmMain f(reg, m, [] { return 1; });
    f.resize(500, 500);
    f.show();
    f.Laden();
    ASSERT_EQ(f.lstN1->count(), 4);
    EXPECT_EQ(f.lstN1->item(0)->text(), "        17  Boer de Fenna");
    EXPECT_EQ(f.lstN1->item(1)->text(), "       250  Mertens Gijs");
    EXPECT_EQ(f.lstN1->item(2)->text(), "      9998  Groen Evert");
    EXPECT_EQ(f.lstN1->item(3)->text(), "   1000000  Claes Hanna");
    EXPECT_TRUE(m.teksten().isEmpty());
    // A picture of the filled window to look at; the test does not depend on whether it is
    // written.
    f.grab().save(QStringLiteral(TLM_BINMAP "/../nbbgaps_demo.png"));
}

}  // namespace vrijenummers_test
