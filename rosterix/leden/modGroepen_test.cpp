/*
 * Checks the bulk changes on small member tables built by hand: which keys and fields a copy gets,
 * how subgroups are told apart, and which rows a deletion leaves. Each test goes on with the table
 * its earlier steps changed, so the order of the calls matters.
 */
#include "modGroepen.h"

#include "TestOmgeving.h"
#include "modLeden.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modgroepen_test {

using namespace rosterix;

namespace {
// Every first name is "V", which keeps the expected copy-list lines short.
Rij Speler(const QString& key, const QString& groep, const QString& achter, const QString& sub = {},
           const QString& nr = {}) {
    Rij r{};
    r[kKey] = key;
    r[kGroep] = groep;
    r[kVoornaam] = QStringLiteral("V");
    r[kAchternaam] = achter;
    r[kNBBgr] = sub;
    r[kNBBnr] = nr;
    return r;
}
}  // namespace

TEST(modGroepen, KopierenGeeftNieuweKeysZonderNBBnr) {
    TestStaat t;
    ASSERT_TRUE(modLeden::MaakSpelerHoofdbestandAan(t.st));
    // Set after the register is made, because making a new one puts HoogsteKey back to MinimumKey.
    t.st.HoogsteKey = 100010;
    t.st.SpelerTabel = {Speler("100001", "Gr05-", "Aal", "A", "1234"), Speler("100002", "Gr05-", "Bos", "AB", "55"),
                        Speler("100003", "Gr05-", "Dam", "A")};
    // Copies follow the order of the keys, not of the table: Dam gets 100011, Aal 100012 and Bos
    // 100013, in rows 3 to 5. "Gr02-Extra" is cut to its code "Gr02-".
    EXPECT_EQ(3, modGroepen::KopieerSpelers(t.st, {"100003", "100001", "100002"}, QStringLiteral("Gr02-Extra"), false));
    ASSERT_EQ(6u, t.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("100011"), t.st.SpelerTabel[3][kKey]);
    EXPECT_EQ(QStringLiteral("Dam"), t.st.SpelerTabel[3][kAchternaam]);
    EXPECT_EQ(QStringLiteral("100013"), t.st.SpelerTabel[5][kKey]);
    EXPECT_EQ(QStringLiteral("Gr02-"), t.st.SpelerTabel[4][kGroep]);
    EXPECT_TRUE(t.st.SpelerTabel[4][kNBBgr].isEmpty());
    EXPECT_TRUE(t.st.SpelerTabel[4][kNBBnr].isEmpty());
    ASSERT_TRUE(modLeden::SchrijfSpelerHoofdbestand(t.st));
    // The first line carries the highest key given out, so a later run goes on above it.
    EXPECT_EQ(QStringLiteral("HKEY=100013"), modLeden::SpelerRegels(t.st)[0]);
    EXPECT_EQ(1, modGroepen::KopieerSpelers(t.st, {"100001"}, QStringLiteral("Gr03-"), true));
    EXPECT_EQ(QStringLiteral("A"), t.st.SpelerTabel.back()[kNBBgr]);
    EXPECT_TRUE(t.st.SpelerTabel.back()[kNBBnr].isEmpty());
}

TEST(modGroepen, SubgroepenAEnABApart) {
    TestStaat t;
    t.st.SpelerTabel = {Speler("100001", "Gr05-", "Aal", "A"), Speler("100002", "Gr05-", "Bos", "AB"),
                        Speler("100003", "Gr05-", "Dam", ""), Speler("100004", "Gr05-", "Eik", "A"),
                        Speler("100005", "Gr01-", "Vos", "A")};
    EXPECT_EQ(QStringList({"A", "AB", "geen"}), modGroepen::Subgroepen(t.st, QStringLiteral("Gr05-")));
    EXPECT_TRUE(modGroepen::HoortBijSubgroep(t.st.SpelerTabel[0], QStringLiteral("a")));
    EXPECT_FALSE(modGroepen::HoortBijSubgroep(t.st.SpelerTabel[1], QStringLiteral("A")));
    EXPECT_TRUE(modGroepen::HoortBijSubgroep(t.st.SpelerTabel[2], QStringLiteral("geen")));
    // The empty infix leaves one blank before "(geen)"; a real subgroup brings two more, hence the
    // three before "(AB)" below.
    EXPECT_EQ(QStringLiteral("Gr05-\tDam   V (geen)") + QString(60, u' ') + "100003",
              modGroepen::KopieerLijstRegel(t.st.SpelerTabel[2]));
    EXPECT_TRUE(modGroepen::KopieerLijstRegel(t.st.SpelerTabel[1]).contains(QStringLiteral("Bos   V   (AB)")));
    // Aal and Eik go. Vos also has "A" but is in Gr01-, and "AB" is no match for "A".
    EXPECT_EQ(2, modGroepen::VerwijderSubgroep(t.st, QStringLiteral("Gr05-"), QStringLiteral("A")));
    ASSERT_EQ(3u, t.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("Bos"), t.st.SpelerTabel[0][kAchternaam]);  // AB stays
    EXPECT_EQ(QStringLiteral("Vos"), t.st.SpelerTabel[2][kAchternaam]);  // other group untouched
    // The rows are numbered anew after a deletion: Vos moves from row 5 to row 3.
    EXPECT_EQ(QStringLiteral("3"), t.st.SpelerTabel[2][kNr]);
    // "GEEN" in capitals works as well and removes Dam, the one without a subgroup.
    EXPECT_EQ(1, modGroepen::VerwijderSubgroep(t.st, QStringLiteral("Gr05-"), QStringLiteral("GEEN")));
    EXPECT_EQ(QStringLiteral("Bos"), t.st.SpelerTabel[0][kAchternaam]);
}

}  // namespace modgroepen_test
