/*
 * Checks how rows are sorted into mixed, partner and new pairs, against a list of three registered
 * pairs and one free slot. Each test builds its own state, and entries and messages are compared
 * as whole texts, so a change of layout fails here too.
 */
#include "TestStaat.h"
#include "modMixParen.h"

#include <gtest/gtest.h>

namespace modmixparen_test {

using namespace seatora;
using modScript::LijnRij;

// Registered pairs 0001 (a, b), 0002 (c, d), 0003 (e, f); guests g and h.
const QString a = "100001", b = "100002", c = "100003", d = "100004", e = "100005", f = "100006", g = "200007",
              h = "200008";

// Fills the state that BepaalMixParen reads; the fourth slot is free and lies outside
// AantalVasteParen.
struct MpOpzet : TestStaat {
    MpOpzet() {
        st.lstPID = {"0001\t0\t0\t" + a + "-" + b + "-A - B", "0002\t0\t0\t" + c + "-" + d + "-C - D",
                     "0003\t0\t0\t" + e + "-" + f + "-E - F", "0004\t0\t0\t000000-000000"};
        st.AantalVasteParen = 3;
        st.MaxVasteParen = 125;
        st.VolleNaamPerSpeler.assign(200000, QString());
        st.VolleNaamPerSpeler[100002] = "Bart de Vries";
    }
};

TEST(modMixParen, VoorbeeldGeweigerd) {
    MpOpzet t;
    // Row a-c takes 0001 and 0002, so b in the next row is refused because its 0001 is in use. Row
    // f-g was sorted as a partner pair before that check.
    const auto m = modMixParen::BepaalMixParen(t.st, {{"A", 1, a, c}, {"A", 2, b, e}, {"A", 3, f, g}}, 'A');
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(m.mixParen, QStringList({a + "-" + c, b + "-" + e}));
    EXPECT_EQ(m.partnerParen, QStringList({"0003#" + f + "-" + g}));
    EXPECT_EQ(t.meldingen.teksten().value(0),
              "De Competitiepartner van 'Bart de Vries' speelt in deze lijn-A met een andere partner.\r\n\r\n"
              "Dat is niet toegestaan!\r\n\r\nReeds gemaakte indelingen van deze zitting worden verwijderd!");
}

TEST(modMixParen, VoorbeeldToegestaan) {
    MpOpzet t;
    // Here b plays with guest h, a partner pair that the split check does not look at. The row
    // with 230 is left out, so e appears in no result.
    const auto m = modMixParen::BepaalMixParen(
        t.st, {{"A", 1, a, c}, {"A", 2, b, h}, {"A", 3, f, g}, {"A", 5, "230", e}}, 'A');
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(m.mixParen, QStringList({a + "-" + c + "#MIX 1 2"}));
    EXPECT_EQ(m.mixPaarNummers, "_0001_");
    EXPECT_EQ(m.partnerParen, QStringList({"0001#" + b + "-" + h, "0003#" + f + "-" + g}));
}

TEST(modMixParen, NieuweParen) {
    MpOpzet t;
    // Row 2 is registered and row 3 holds 230; neither takes a number, so row 4 gets 127.
    const std::vector<LijnRij> lijnA{{"A", 1, g, h}, {"A", 2, a, b}, {"A", 3, "230", "200009"}, {"A", 4, "200010", "200011"}};
    const std::vector<LijnRij> lijnB{{"B", 1, "200012", "200013"}};
    EXPECT_EQ(modMixParen::BepaalNieuweParenAlle(t.st.lstPID, 3, 125, {lijnA, lijnB}),
              QStringList({"01#" + g + "-" + h + "_126", "01#200010-200011_127", "02#200012-200013_126"}));
    EXPECT_EQ(modMixParen::BepaalNieuweParenLijn(t.st.lstPID, 3, 50, lijnB), QStringList({"200012-200013_051"}));
    // Without registered pairs every pair is new.
    EXPECT_EQ(modMixParen::BepaalNieuweParenLijn(t.st.lstPID, 0, 50, {{"A", 1, a, b}}), QStringList({a + "-" + b + "_051"}));
    EXPECT_EQ(modMixParen::ZoekPaarIdent(t.st.lstPID, 3, f), "0003");
}

}  // namespace modmixparen_test
