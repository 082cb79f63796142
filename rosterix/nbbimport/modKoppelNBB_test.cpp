/*
 * Tests the search and the linking on real files in temporary folders, comparing the file contents
 * afterwards byte for byte. The cases run from the bare pair and label helpers, through one loose
 * session and broken or unreadable files, to a whole competition and the choice lists. Koppel is
 * not called here; linking is tested through the two functions that change one file.
 */
#include "modKoppelNBB.h"

#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace modkoppelnbb_test {

using namespace rosterix;
namespace k = rosterix::modKoppelNBB;

namespace {

// Keeps the order of the finds, so comparing with a list also checks the sorting.
QStringList KplTeksten(const std::vector<k::Vondst>& v) {
    QStringList t;
    for (const auto& x : v) t << x.Tekst();
    return t;
}

}  // namespace

TEST(modKoppelNBB, PaarKantenEnLabels) {
    // The fourth case has an empty first side and still counts as a pair; the last has no dash and
    // must be refused.
    struct Geval {
        QString paar, k1, k2;
        bool ok;
    } gevallen[] = {
        {"100001 - 100002", "100001", "100002", true},
        {"Jan Jansen-Smit - 100002", "Jan Jansen-Smit", "100002", true},  // a double surname stays whole
        {"Piet-100002", "Piet", "100002", true},
        {" - 100002", "", "100002", true},
        {"100001", "", "", false},
    };
    for (const Geval& g : gevallen) {
        QString a, b;
        EXPECT_EQ(g.ok, k::SplitsPaar(g.paar, a, b)) << g.paar.toStdString();
        // A refused text has no sides to compare.
        if (!g.ok) continue;
        EXPECT_EQ(g.k1, a);
        EXPECT_EQ(g.k2, b);
    }
    // Any number counts as a key here, even 0; whether such a member exists is not asked.
    EXPECT_FALSE(k::IsZwevend("230"));
    EXPECT_FALSE(k::IsZwevend("0"));
    EXPECT_TRUE(k::IsZwevend(""));
    EXPECT_TRUE(k::IsZwevend("Jan"));
    // Both spellings go into both functions, since a label found in one file is also used to look
    // up the pair in the other.
    for (const char* l : {"A1", "A01"}) {
        EXPECT_EQ("A01", k::SpelersLabel(l));
        EXPECT_EQ("A1", k::PercLabel(l));
    }
    EXPECT_EQ("B12", k::SpelersLabel("B12"));
    EXPECT_EQ("100005 - 100002", k::VervangInPaar("Jan - 100002", "Jan", "100005"));
    EXPECT_EQ("100002 - 100005", k::VervangInPaar("100002 - Jan", "Jan", "100005"));
    // With the same name on both sides only the first is replaced. The next two lines show that a
    // longer name and another case do not match.
    EXPECT_EQ("100005 - Jan", k::VervangInPaar("Jan - Jan", "Jan", "100005"));
    EXPECT_EQ("Jantje - 100002", k::VervangInPaar("Jantje - 100002", "Jan", "100005"));
    EXPECT_EQ("jan - 100002", k::VervangInPaar("jan - 100002", "Jan", "100005"));
    // An empty id matches an empty side, so a pair with a missing player can be linked as well.
    EXPECT_EQ("100005 - 100002", k::VervangInPaar(" - 100002", "", "100005"));
}

// Follows one session from search to link to a second search, in which a linked player must no
// longer turn up.
TEST(modKoppelNBB, LosseZittingZoekenEnKoppelen) {
    QTemporaryDir d;
    const QString map = d.path() + "/Zittingen/Proef";
    // The file name is in lower case while SpelersPad asks for Spelers.txt, so finding it must not
    // depend on case. The blank line is there to see it dropped later.
    ASSERT_TRUE(SchrijfTestBestand(map + "/spelers.txt", "A01 100001 - 100002\r\n\r\nA02 Jan de Vries - 100004\r\nA03 100005 - Kees\r\n"));
    ASSERT_TRUE(SchrijfTestBestand(map + "/PercZit.txt",
               "\"1\",\"1\",\"A2\",\"Jan de Vries - 100004\",\"55,50\",\"21\",\"0\"\r\n"
               "\"1\",\"2\",\"A1\",\"100001 - 100002\",\"50,00\",\"21\",\"0\"\r\n"));
    const auto v = k::ZoekLosseZitting(map);
    // Jan is found in both files, Kees only in the pairs file. A03 comes before A2 because the
    // texts are compared character by character and 0 sorts before 2.
    EXPECT_EQ((QStringList{"als A02    Jan de Vries", "als A03    Kees", "als A2    Jan de Vries"}), KplTeksten(v));

    // A1 and A01 find the same pair in both files; the rest stays byte for byte.
    EXPECT_EQ(k::Aanpassing::Aangepast, k::PasSpelersbestandAan(k::SpelersPad(map), "A2", "Jan de Vries", "100009"));
    // The labels are crossed on purpose: the percentage file gets the long form A02 and the pairs
    // file got the short A2.
    EXPECT_EQ(k::Aanpassing::Aangepast, k::PasPercentagebestandAan(k::PercZitPad(map, 0), "A02", "Jan de Vries", "100009"));
    // The blank line is gone, the other two pairs are as they were.
    EXPECT_EQ("A01 100001 - 100002\r\nA02 100009 - 100004\r\nA03 100005 - Kees\r\n", LeesTestBestand(map + "/spelers.txt"));
    EXPECT_EQ("\"1\",\"1\",\"A2\",\"100009 - 100004\",\"55,50\",\"21\",\"0\"\r\n"
              "\"1\",\"2\",\"A1\",\"100001 - 100002\",\"50,00\",\"21\",\"0\"\r\n",
              LeesTestBestand(map + "/PercZit.txt"));
    // Both finds of Jan have disappeared, which shows that a key is no longer seen as floating.
    EXPECT_EQ((QStringList{"als A03    Kees"}), KplTeksten(k::ZoekLosseZitting(map)));
    // The second side; a missing file is no failure.
    EXPECT_EQ(k::Aanpassing::Aangepast, k::PasSpelersbestandAan(k::SpelersPad(map), "A3", "Kees", "100010"));
    EXPECT_TRUE(LeesTestBestand(map + "/spelers.txt").contains("A03 100005 - 100010\r\n"));
    // The folder above the sessions holds no percentage file, so the answer is Ontbreekt and not
    // Mislukt.
    EXPECT_EQ(k::Aanpassing::Ontbreekt, k::PasPercentagebestandAan(k::PercZitPad(d.path(), 0), "A3", "Kees", "100010"));
    // An individual session has no floating sides.
    ASSERT_TRUE(SchrijfTestBestand(d.path() + "/Ind/Spelers.txt", "A01 100001\r\nA02 Jan\r\n"));
    // "Jan" is no number, but his line has no second side and is therefore not looked at.
    EXPECT_TRUE(k::ZoekLosseZitting(d.path() + "/Ind").empty());
}

TEST(modKoppelNBB, KapotPercentagebestandBlijftZoalsHetWasEnWordtGenoemd) {
    QTemporaryDir d;
    const QString pad = d.path() + "/PercZit.txt";
    // The second record has two of the seven fields, so reading stops there after one good record.
    const QByteArray kapot = "\"1\",\"1\",\"A1\",\"Jan - 100002\",\"50\",\"21\",\"0\"\r\n\"1\",\"2\"\r\n";
    ASSERT_TRUE(SchrijfTestBestand(pad, kapot));
    QStringList onleesbaar;
    const auto v = k::ZoekLosseZitting(d.path(), &onleesbaar);
    EXPECT_EQ(1u, v.size());  // what was read before the broken record stays
    EXPECT_EQ(QStringList{pad}, onleesbaar);
    // The label stands in the good first record, and still the change must be refused: writing
    // would drop the broken record.
    EXPECT_EQ(k::Aanpassing::Mislukt, k::PasPercentagebestandAan(pad, "A1", "Jan", "100009"));
    EXPECT_EQ(kapot, LeesTestBestand(pad));
}

TEST(modKoppelNBB, OnleesbaarBestandBlijftZoalsHetWasEnWordtGenoemd) {
    // The test takes away all rights to the file, which does not stop root from reading it.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    QTemporaryDir d;
    const QString pad = d.path() + "/Spelers.txt";
    ASSERT_TRUE(SchrijfTestBestand(pad, "A01 Jan - 100002\r\n"));
    QFile::setPermissions(pad, QFileDevice::Permissions());
    QStringList onleesbaar;
    EXPECT_TRUE(k::ZoekLosseZitting(d.path(), &onleesbaar).empty());
    EXPECT_EQ(QStringList{pad}, onleesbaar);
    EXPECT_EQ(k::Aanpassing::Mislukt, k::PasSpelersbestandAan(pad, "A1", "Jan", "100009"));
    // Reading is allowed again, so that the contents can be compared.
    QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ("A01 Jan - 100002\r\n", LeesTestBestand(pad));
}

TEST(modKoppelNBB, CompetitieZoektRonden1Tot16EnZittingen1Tot20) {
    QTemporaryDir d;
    const QString comp = d.path() + "/Comps/Najaar";
    ASSERT_TRUE(SchrijfTestBestand(comp + "/Compdata.txt", "\"Najaar\"\r\n\"01-09-2026\"\r\n"));
    // Three sessions lie inside the limits, with round 10 and session 20 among them; round 17 and
    // session 21 fall just outside.
    for (auto [r, z] : {std::pair{1, 1}, {1, 2}, {10, 20}, {17, 1}, {2, 21}}) {
        const QString m = k::CompZittingMap(comp, r, z);
        ASSERT_TRUE(SchrijfTestBestand(m + "/Spelers.txt", "A01 Piet - 100002\r\nA02 Pieter - 100004\r\n"));
        ASSERT_TRUE(SchrijfTestBestand(m + QStringLiteral("/PercZit-%1.txt").arg(z),
                   "\"" + QByteArray::number(z) + "\",\"1\",\"A1\",\"Piet - 100002\",\"50,00\",\"21\",\"0\"\r\n"));
    }
    // Each session searched gives two finds in the pairs file and one in the percentage file: 3 x
    // 3 = 9.
    const auto v = k::ZoekCompetitie(comp);
    // three sessions searched, Pieter only in the pairs files; round 10 sorts before round 2
    ASSERT_EQ(9u, v.size());
    EXPECT_EQ("In R1 - Z1 als A01    Piet", v[0].Tekst());
    EXPECT_TRUE(KplTeksten(v).contains("In R10 - Z20 als A1    Piet"));
    // In "R1 " a space stands where "R10" has a 0, and a space sorts first.
    EXPECT_LT(KplTeksten(v).indexOf("In R1 - Z2 als A01    Piet"), KplTeksten(v).indexOf("In R10 - Z20 als A01    Piet"));
    int piet = 0;
    for (const auto& x : v) {
        if (x.id != "Piet") continue;
        ++piet;
        // The length of the label tells the file: A01 has three characters and comes from the
        // pairs file, A1 has two and comes from the percentage file.
        EXPECT_NE(k::Aanpassing::Mislukt,
                  x.label.size() == 3 ? k::PasSpelersbestandAan(k::SpelersPad(k::CompZittingMap(comp, x.ronde, x.zitting)),
                                                                x.label, "Piet", "100001")
                                      : k::PasPercentagebestandAan(
                                            k::PercZitPad(k::CompZittingMap(comp, x.ronde, x.zitting), x.zitting), x.label,
                                            "Piet", "100001"));
    }
    // Three sessions with Piet in two files each.
    EXPECT_EQ(6, piet);
    const auto na = k::ZoekCompetitie(comp);
    // Pieter is still there in all three sessions, so replacing Piet did not touch the longer name
    // that starts with it.
    ASSERT_EQ(3u, na.size());
    for (const auto& x : na) EXPECT_EQ("Pieter", x.id);
    // A session outside the limits is neither found nor changed.
    EXPECT_TRUE(LeesTestBestand(k::CompZittingMap(comp, 17, 1) + "/Spelers.txt").startsWith("A01 Piet - "));

    const auto comps = k::Competities(d.path() + "/Comps");
    ASSERT_EQ(1u, comps.size());
    EXPECT_EQ("Najaar", comps[0].naam);
}

TEST(modKoppelNBB, SessieLijstNieuwsteEerstEnLedenVanDeVerzamelgroep) {
    QTemporaryDir d;
    ASSERT_TRUE(SchrijfTestBestand(d.path() + "/Z/Oud/Zitdata.txt", "\"Oud\",\"Oud\",\"01-12-2025\"\r\n"));
    ASSERT_TRUE(SchrijfTestBestand(d.path() + "/Z/Nieuw/Zitdata.txt", "\"Nieuw\",\"Nieuw\",\"02-01-2026\"\r\n"));
    ASSERT_TRUE(SchrijfTestBestand(d.path() + "/Z/Ook nieuw/Zitdata.txt", "\"Ook nieuw\",\"Ook nieuw\",\"02-01-2026\"\r\n"));
    // A folder without Zitdata.txt, which must not appear in the list.
    QDir().mkpath(d.path() + "/Z/Leeg");
    QStringList namen;
    for (const auto& z : k::LosseZittingen(d.path() + "/Z")) namen << z.naam;
    // Two sessions share the date 02-01-2026 and come in reverse order of name, "Ook nieuw" before
    // "Nieuw"; the older one is last.
    EXPECT_EQ((QStringList{"Ook nieuw", "Nieuw", "Oud"}), namen);

    TestStaat t;
    auto lid = [](const char* key, const char* groep, const char* voor, const char* tusv, const char* achter,
                  const char* nr, const char* sub) {
        Rij r;
        r[kKey] = key;
        r[kGroep] = groep;
        r[kVoornaam] = voor;
        r[kTusv] = tusv;
        r[kAchternaam] = achter;
        r[kNBBnr] = nr;
        r[kNBBgr] = sub;
        return r;
    };
    // Ans is in another group and must be missing from the result. The others come by surname:
    // Ancona, Dijk, Zee. The nine-digit number is not cut to eight, and an empty infix leaves two
    // spaces between first name and surname.
    t.st.SpelerTabel = {lid("100003", "Gr05-", "Piet", "", "Zee", "123456789", "CLUB"),
                        lid("100001", "Gr01-", "Ans", "", "Aap", "1", ""),
                        lid("100002", "Gr05-", "Jan", "van", "Dijk", "42", "CLUB"),
                        lid("100004", "Gr05-", "Françoise", "d'", "Ancona", "7", "CLUB")};
    // An infix ending in an apostrophe joins the surname.
    EXPECT_EQ((QStringList{"100004, _______7, Françoise d'Ancona, CLUB", "100002, ______42, Jan van Dijk, CLUB",
                           "100003, 123456789, Piet  Zee, CLUB"}),
              k::Ledenlijst(t.st));
}

}  // namespace modkoppelnbb_test
