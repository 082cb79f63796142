/*
 * Tests the shown group, the edits to the member table, the equal-names report and the sort lists.
 * Tables are filled directly with rows from Speler, then passed through VulToonGrTabel and
 * SorteerToonGr as the window would see them. Several tables hold a row of another group in
 * between, so that shown numbers and table positions differ and a mix-up of the two would fail.
 */
#include "modRegels.h"

#include "TestOmgeving.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modregels_test {

using namespace rosterix;

namespace {
// The row number stays empty, because the functions under test fill in numbers themselves.
Rij Speler(const QString& key, const QString& groep, const QString& voor, const QString& tus, const QString& achter,
           const QString& nbbgr = {}, const QString& nbbnr = {}) {
    Rij r{};
    r[kKey] = key;
    r[kGroep] = groep;
    r[kVoornaam] = voor;
    r[kTusv] = tus;
    r[kAchternaam] = achter;
    r[kNBBgr] = nbbgr;
    r[kNBBnr] = nbbnr;
    return r;
}
QStringList Achternamen(const std::vector<Rij>& t) {
    QStringList n;
    for (const Rij& r : t) n << r[kAchternaam];
    return n;
}
}  // namespace

TEST(modRegels, ToonGroepOpAchternaamStabielZonderHoofdletters) {
    TestStaat t;
    // "Aal" would sort first but belongs to Gr02-, so it must be absent from the shown rows.
    t.st.SpelerTabel = {Speler("100001", "Gr01-", "A", "", "smit"), Speler("100002", "Gr02-", "B", "", "Aal"),
                        Speler("100003", "Gr01-", "C", "", "Bos"), Speler("100004", "Gr01-", "D", "", "Smit"),
                        Speler("100005", "Gr01-", "E", "", "smit")};
    auto toon = modRegels::VulToonGrTabel(t.st, QStringLiteral("Gr01-"));
    ASSERT_EQ(4u, toon.size());
    modRegels::SorteerToonGr(toon);
    EXPECT_EQ(QStringList({"Bos", "smit", "Smit", "smit"}), Achternamen(toon));
    // The first names tell the three equal surnames apart: A, D and E are members 1, 4 and 5, and
    // must stay in that order although "smit" and "Smit" differ in case.
    EXPECT_EQ(QStringLiteral("A"), toon[1][kVoornaam]);  // equal surnames keep file order
    EXPECT_EQ(QStringLiteral("D"), toon[2][kVoornaam]);
    // The last shown row is number 4 on screen but row 5 of the table.
    EXPECT_EQ(QStringLiteral("5"), toon[3][kSpelerRij]);
    EXPECT_EQ(QStringLiteral("4"), toon[3][kNr]);
}

// Surnames in the Dutch order, written by hand: an accented first letter as its base letter
// (Çelik under C, Ødegaard under O, Ébert under E), "van der Berg" is kept with its infix
// apart, so under B.
TEST(modRegels, ToonGroepInDeNederlandseVolgorde) {
    TestStaat t;
    const char16_t* namen[] = {u"Wójcik", u"Çelik", u"Zee", u"Ødegaard", u"Ébert", u"Dekker", u"Berg", u"Oosterhout", u"Cas"};
    for (const char16_t* n : namen)
        t.st.SpelerTabel.push_back(Speler("100001", "Gr01-", "A", "", QString::fromUtf16(n)));
    // Index 6 is "Berg". Its particle must not move it: sorted by "van der" it would land near the
    // end.
    t.st.SpelerTabel[6][kTusv] = QStringLiteral("van der");
    auto toon = modRegels::VulToonGrTabel(t.st, QStringLiteral("Gr01-"));
    modRegels::SorteerToonGr(toon);
    QStringList verwacht;
    // Two neighbours show the base-letter rule: "Çelik" follows "Cas" as Ce after Ca, and
    // "Ødegaard" precedes "Oosterhout" as Od before Oo.
    for (const char16_t* n : {u"Berg", u"Cas", u"Çelik", u"Dekker", u"Ébert", u"Ødegaard", u"Oosterhout", u"Wójcik", u"Zee"})
        verwacht << QString::fromUtf16(n);
    EXPECT_EQ(verwacht, Achternamen(toon));
}

TEST(modRegels, AanmakenWijzigenVerwijderen) {
    TestStaat t;
    // The highest issued key sets the next one, so the new member must get 100003.
    t.st.HoogsteKey = 100002;
    t.st.SpelerTabel = {Speler("100001", "Gr01-", "A", "", "Bos"), Speler("100002", "Gr03-", "B", "", "Dam")};
    Rij v{};
    v[kVoornaam] = QStringLiteral("  Jan ");
    v[kAchternaam] = QStringLiteral(" Vos");
    // The blanks around the names and the long group name are there to be cut: the row must hold
    // "Jan", "Vos" and "Gr03-".
    ASSERT_TRUE(modRegels::AanmakenRegel(t.st, QStringLiteral("Gr03-Junioren"), v));
    ASSERT_EQ(3u, t.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("100003"), t.st.SpelerTabel[2][kKey]);
    EXPECT_EQ(QStringLiteral("Gr03-"), t.st.SpelerTabel[2][kGroep]);
    EXPECT_EQ(QStringLiteral("Jan"), t.st.SpelerTabel[2][kVoornaam]);
    EXPECT_EQ(QStringLiteral("Vos"), t.st.SpelerTabel[2][kAchternaam]);

    // Starts from a copy of the row, since WijzigRegel replaces key and group as well as the
    // names.
    Rij w = t.st.SpelerTabel[1];
    w[kAchternaam] = QStringLiteral("Dijk ");
    modRegels::WijzigRegel(t.st, 2, w);
    EXPECT_EQ(QStringLiteral("Dijk"), t.st.SpelerTabel[1][kAchternaam]);

    // Row 1 goes, so "Dijk" moves from position 2 to 1 and its number must follow.
    modRegels::VerwijderRegels(t.st, {1});
    ASSERT_EQ(2u, t.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("1"), t.st.SpelerTabel[0][kNr]);
    EXPECT_EQ(QStringLiteral("Dijk"), t.st.SpelerTabel[0][kAchternaam]);
}

TEST(modRegels, BereikVerwijdertDeGetoondeRijen) {
    TestStaat t;
    const QStringList namen = {"Vos", "Aal", "Mol", "Bos", "Eik", "Dam", "Kok"};
    // "Mol" goes to Gr02- as table row 3, so from there on the shown group and the table are out
    // of step.
    for (int i = 0; i < namen.size(); ++i)
        t.st.SpelerTabel.push_back(Speler(QString::number(100001 + i), i == 2 ? "Gr02-" : "Gr01-", "", "", namen[i]));
    auto toon = modRegels::VulToonGrTabel(t.st, QStringLiteral("Gr01-"));
    modRegels::SorteerToonGr(toon);  // Aal Bos Dam Eik Kok Vos
    // Shown rows 3 to 5 are Dam, Eik and Kok, which are table rows 6, 5 and 7. Deleting rows 3 to
    // 5 of the table itself would have taken "Mol" and "Bos" instead.
    const auto rijen = modRegels::RijenVanTot(toon, 3, 5);
    modRegels::VerwijderRegels(t.st, rijen);
    QStringList over;
    for (const Rij& r : t.st.SpelerTabel) over << r[kAchternaam];
    EXPECT_EQ(QStringList({"Vos", "Aal", "Mol", "Bos"}), over);
    EXPECT_EQ(QStringLiteral("4"), t.st.SpelerTabel[3][kNr]);
    // Ranges outside the shown rows are refused before anything is deleted.
    EXPECT_TRUE(modRegels::RijenVanTot(toon, 0, 2).empty());
    // Only six rows are shown, so 7 lies one past the end.
    EXPECT_TRUE(modRegels::RijenVanTot(toon, 5, 7).empty());
    EXPECT_TRUE(modRegels::RijenVanTot(toon, 4, 3).empty());
}

TEST(modRegels, DubbeleNamen) {
    TestStaat t;
    t.st.SpelerTabel = {Speler("100001", "Gr01-", "Jan", "van", "Dijk"), Speler("100002", "Gr01-", "Jan", "", "vanDijk"),
                        Speler("100003", "Gr01-", "Jan", "", "vandijk"), Speler("100004", "Gr02-", "Jan", "van", "Dijk"),
                        Speler("100005", "Gr01-", "Jan", "van", "Dijk")};
    const QString r = modRegels::DubbeleNamen(t.st, QStringLiteral("Gr01-"));
    EXPECT_TRUE(r.startsWith("TLMkey\tNaam\t\t\tNBBgr\tNBBnr\r\n" + QString(71, u'-') + "\r\n"));
    // 1-2, 1-5 and 2-5; "vandijk" differs in case; the namesake in Gr02- is not counted.
    EXPECT_EQ(6, r.count(QStringLiteral("\tJan\t")));
    // A pair stands on two adjacent lines, and the two tabs at the end of each are the empty
    // subgroup and federation number.
    EXPECT_TRUE(r.contains("100001\tJan\tvan\tDijk\t\t\r\n100002\tJan\t\tvanDijk\t\t\r\n"));
    EXPECT_FALSE(r.contains(QStringLiteral("100004")));
    EXPECT_TRUE(r.endsWith("Verwijder 1 van beide, deze zal dan niet meer worden getoond in de overzichten ed.\r\n"));
    // With a single member left there is nothing to compare, so only the message remains.
    t.st.SpelerTabel.resize(1);
    EXPECT_EQ(QStringLiteral("Géén dubbele namen gevonden!\r\n"), modRegels::DubbeleNamen(t.st, QStringLiteral("Gr01-")));
}

TEST(modRegels, Sorteerlijsten) {
    TestStaat t;
    t.st.SpelerTabel = {Speler("100002", "Gr05-", "A", "", "Zwart", "B", "12345"),
                        Speler("100001", "Gr05-", "B", "", "Aal", "B", ""),
                        Speler("100003", "Gr05-", "C", "", "Bos", "A", "7"),
                        Speler("100004", "Gr01-", "D", "", "Kok", "", "99")};
    const QStringList k1 = modRegels::MaakSorteerlijst(t.st, 1, false, QStringLiteral("Gr05-"));
    ASSERT_EQ(3, k1.size());
    // The line ends in a comma because this member's federation number is empty.
    EXPECT_EQ(QStringLiteral("100001,100001,B,,Aal,B,"), k1[0]);
    const QStringList k2 = modRegels::MaakSorteerlijst(t.st, 2, false, QStringLiteral("Gr05-"));
    // The member without a number is missing here, and 7 precedes 12345 thanks to the padding to
    // eight digits.
    ASSERT_EQ(2, k2.size());
    EXPECT_TRUE(k2[0].startsWith(QStringLiteral("00000007,")));
    EXPECT_TRUE(k2[1].startsWith(QStringLiteral("00012345,")));
    const QStringList k3 = modRegels::MaakSorteerlijst(t.st, 3, false, QStringLiteral("Gr05-"));
    ASSERT_EQ(3, k3.size());
    // "Gr05-A" is filled up to 12 characters and the surname to 30. Subgroup A puts "Bos" ahead of
    // "Aal", which is in B.
    EXPECT_EQ(QStringLiteral("Gr05-A      ") + QStringLiteral("Bos").leftJustified(30), k3[0].section(u',', 0, 0));
    EXPECT_TRUE(k3[1].contains(QStringLiteral(",Aal,")));
    // With all groups asked for, the group code is not looked at and may be empty.
    EXPECT_EQ(4, modRegels::MaakSorteerlijst(t.st, 1, true, QString()).size());
    EXPECT_TRUE(modRegels::MaakSorteerlijst(t.st, 1, false, QStringLiteral("Gr09-")).isEmpty());
    EXPECT_EQ(QStringLiteral("Er zijn geen regels die voldoen aan het zoek-criterium 'NBB-nummer'."),
              modRegels::SorteerlijstLeegTekst(2));
}

}  // namespace modregels_test
