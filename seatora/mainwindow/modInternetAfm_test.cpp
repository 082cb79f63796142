#include "modInternetAfm.h"

#include "Opmaakkeuring.h"
#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modinternetafm_test {

using namespace seatora;
using modInternetAfm::Melding;

namespace {

// Labels 1..6 are Speler1..Speler6 with keys 100001..100006; rows "c1|c2|c3|c5|c6".
struct AfmStaat : TestStaat {
    AfmStaat() {
        modAlgemeen::StartInstellingen(st);
        st.lblN.assign(1, Naamlabel{});
        for (int i = 1; i <= 6; ++i)
            st.lblN.push_back(Naamlabel{"Speler" + QString::number(i) + " #1#Gr01- #2#" + QString::number(100000 + i) +
                                        " #3#" + QString::number(i)});
        modBord::LabelsTerugNaarP2(st);
        zet({"A1||lbl1|lbl2|", "A2||lbl3|lbl4|", ""});
    }
    void zet(const QStringList& rijen) {
        VulBord(st, rijen);
        modBord::ToonDim(st);
    }
    QString rij(int r) const {
        return st.BordTabel(r, 2) + '|' + st.BordTabel(r, 3) + '|' + st.BordTabel(r, 5) + '|' + st.BordTabel(r, 6);
    }
    bool opBord(int n) const { return st.lblN[static_cast<size_t>(n)].opBord; }
};

Melding AfmMelding(const QString& naam, const QString& soort = "1", bool parenControle = false, const QString& invaller = {}) {
    Melding m;
    m.regel = 4;
    m.soort = soort;
    m.naam = naam;
    m.invallerNaam = invaller;
    m.parenControle = parenControle;
    return m;
}

TEST(InternetAfm, BeideAfwezigMetParencontrole) {
    AfmStaat t;
    EXPECT_EQ(modInternetAfm::EmailAfm_1(t.st, AfmMelding("Speler3", "0", true), "100003"), modInternetAfm::Verwerkt);
    EXPECT_EQ(modInternetAfm::EmailAfm_1(t.st, AfmMelding("Speler4", "0", true), "100004"), modInternetAfm::Verwerkt);
    EXPECT_EQ(t.rij(2), "|-Speler3|-Speler4|:Afwezig");
    EXPECT_FALSE(t.opBord(3));
    EXPECT_FALSE(t.opBord(4));
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|");
}

TEST(InternetAfm, AfwezigeDieAlleenInvallerIsWordtNietGevonden) {
    AfmStaat t;
    t.zet({"A1||lbl1|lbl2|lbl5", ""});
    EXPECT_EQ(modInternetAfm::EmailAfm_1(t.st, AfmMelding("Speler5"), "100005"), modInternetAfm::NietVerwerkt);
    EXPECT_TRUE(t.meldingen.teksten().isEmpty());
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|lbl5");
}

TEST(InternetAfm, AndereNaamDanInHetLedenbestand) {
    AfmStaat t;
    // The absence: message, no mark, nothing drawn in the overview, and counted as refused.
    EXPECT_EQ(modInternetAfm::EmailAfm_1(t.st, AfmMelding("Spelerr1"), "100001"), modInternetAfm::Geweigerd);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_EQ(t.meldingen.teksten()[0], "Van speler 'Spelerr1' (regel 4) zijn de gegevens niet juist!\n"
                                        "Wellicht zijn er mutaties geweest in het ledenbestand.\n\n"
                                        "Deze speler wordt niet verwerkt!");
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|");
    // The cancellation and the substitute's partner: message and a cross.
    EXPECT_EQ(modInternetAfm::EmailAfm_2(t.st, AfmMelding("Spelerr1"), "100001"), modInternetAfm::NietVerwerkt);
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Spelerr1"), "100001", "100005"), modInternetAfm::NietVerwerkt);
    EXPECT_EQ(t.meldingen.teksten().size(), 3);
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|");
}

TEST(InternetAfm, KomtTochTerugOpZijnPlaats) {
    AfmStaat t;
    modInternetAfm::EmailAfm_1(t.st, AfmMelding("Speler2"), "100002");
    EXPECT_EQ(modInternetAfm::EmailAfm_2(t.st, AfmMelding("Speler2", "3"), "100002"), modInternetAfm::Verwerkt);
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|");
    EXPECT_TRUE(t.opBord(2));
    // Its absence mark no longer on the board: nothing changes, nothing marked.
    EXPECT_EQ(modInternetAfm::EmailAfm_2(t.st, AfmMelding("Speler2", "3"), "100002"), modInternetAfm::Niets);
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|");
    // An unknown member.
    EXPECT_EQ(modInternetAfm::EmailAfm_2(t.st, AfmMelding("X", "3"), "999999"), modInternetAfm::NietVerwerkt);
    EXPECT_EQ(t.meldingen.teksten().back(), "De naam van SpelerID '999999' is niet te vinden? ");
}

TEST(InternetAfm, InvallerVanBuitenDeClub) {
    AfmStaat t;
    t.zet({"A1||lbl1|lbl2|:getypt", ""});
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler1"), "100001", "###Jan Buiten"), modInternetAfm::Niets);
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|:Jan Buiten");
    // A typed text does not block a member substitute.
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler1", "2", false, "Speler5"), "100001", "100005"),
              modInternetAfm::Verwerkt);
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|lbl5");
    EXPECT_TRUE(t.opBord(5));
    // A second member substitute is refused.
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler1", "2", false, "Speler6"), "100001", "100006"),
              modInternetAfm::NietVerwerkt);
    EXPECT_EQ(t.meldingen.teksten().back(), "Op regel 1 bij Speler1 staat al een invaller!");
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|lbl5");
}

// An outsider's long name keeps its end on the board (it was cut to 30 letters without a
// mark); the board draws it in its place whole or cut with "…" (BordTekening's tests).
TEST(InternetAfm, InvallerVanBuitenMetEenLangeNaamBlijftHeel) {
    AfmStaat t;
    const QString naam = tlm::VolleNaam(tlm::toets::LangeSpelers()[0]);   // 50 letters
    ASSERT_EQ(naam.size(), 50);
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler1"), "100001", "###" + naam), modInternetAfm::Niets);
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|:" + naam);
    // A comma would split the absence list's record.
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler3"), "100003", "###Jansen, P."), modInternetAfm::Niets);
    EXPECT_EQ(t.rij(2), "|lbl3|lbl4|:Jansen; P.");
}

TEST(InternetAfm, InvallerDieAlOpHetBordStaatVerhuist) {
    AfmStaat t;
    // Speler2 absent; Speler3 (on row 2) substitutes for her beside Speler1.
    modInternetAfm::EmailAfm_1(t.st, AfmMelding("Speler2"), "100002");
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler1", "2", false, "Speler3"), "100001", "100003"),
              modInternetAfm::Verwerkt);
    EXPECT_EQ(t.rij(1), "|lbl1|-Speler2|lbl3");
    EXPECT_EQ(t.rij(2), "|-Speler3|lbl4|");
    // Speler3 comes back to his own place after all; the substitute place is cleared.
    EXPECT_EQ(modInternetAfm::EmailAfm_2(t.st, AfmMelding("Speler3", "3"), "100003"), modInternetAfm::Verwerkt);
    EXPECT_EQ(t.rij(2), "|lbl3|lbl4|");
    EXPECT_EQ(t.rij(1), "|lbl1|-Speler2|");
}

TEST(InternetAfm, PartnerNietOpHetBord) {
    AfmStaat t;
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler5"), "100005", "100006"), modInternetAfm::NietVerwerkt);
    EXPECT_EQ(t.meldingen.teksten().back(),
              "Speler 'Speler5' is niet te vinden, de invaller moet handmatig worden verwerkt!");
    EXPECT_EQ(modInternetAfm::EmailAfm_3(t.st, AfmMelding("Speler1", "2", false, "Iemand"), "100001", "100006"),
              modInternetAfm::Geweigerd);
    EXPECT_TRUE(t.meldingen.teksten().back().startsWith("Van invaller 'Iemand' (regel 4)"));
    EXPECT_EQ(t.rij(1), "|lbl1|lbl2|");
}

}  // namespace

}  // namespace modinternetafm_test
