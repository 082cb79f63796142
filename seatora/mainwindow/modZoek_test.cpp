#include "modZoek.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <gtest/gtest.h>

using namespace seatora;

namespace {

struct ZoekStaat : TestStaat {
    ZoekStaat() {
        modAlgemeen::StartInstellingen(st);
        const QStringList achternamen = {"Dam", "Dekker", "Jansen", "Dijkstra", "Visser"};
        for (int i = 0; i < achternamen.size(); ++i)
            st.lstHulp << "00 #1#Gr01-#a$" + achternamen[i] + "#n#Piet " + achternamen[i] + " #1#Gr01- #2#10000" +
                              QString::number(i + 1);
        modBord::Maak_Naamlabels(st);
        st.BordTabel.maak(3);
        st.BordTabel(1, 1) = "A1";
        st.BordTabel(1, 3) = "lbl1";
        st.BordTabel(1, 5) = "lbl2";
        st.BordTabel(2, 1) = "A2";
        st.BordTabel(2, 3) = "lbl3";
        modBord::ToonDim(st);
    }
};

TEST(Zoeken, EersteLetters) {
    ZoekStaat t;
    EXPECT_EQ(modZoek::ZoekNamen(t.st, " d "), 3);
    EXPECT_EQ(modZoek::GevondenTekst(3), "Gevonden 3 namen");
    EXPECT_EQ(modZoek::GevondenTekst(1), "Gevonden 1 naam");
    EXPECT_TRUE(t.st.lblN[1].zoekStip);
    EXPECT_TRUE(t.st.lblN[2].zoekStip);
    EXPECT_FALSE(t.st.lblN[3].zoekStip);
    // Dijkstra, the only one found in the list, stands at the top of the frame; Visser is hidden.
    EXPECT_TRUE(t.st.lblN[4].zichtbaar);
    EXPECT_DOUBLE_EQ(t.st.lblN[4].boven, modZoek::GevondenBoven(t.st, 0));
    EXPECT_FALSE(t.st.lblN[5].zichtbaar);
    EXPECT_DOUBLE_EQ(t.st.lblN[1].boven, modBord::SlotBoven(t.st, 1));  // board labels keep their places
    modZoek::ZoekenHerstellen(t.st);
    EXPECT_TRUE(t.st.lblN[5].zichtbaar);
    // Back in the list: the players left one under the other, without the gaps of those seated.
    EXPECT_DOUBLE_EQ(t.st.lblN[4].boven, 0 * t.st.RegelHoogte + t.st.BordBoven);
    EXPECT_DOUBLE_EQ(t.st.lblN[5].boven, 1 * t.st.RegelHoogte + t.st.BordBoven);
    EXPECT_FALSE(t.st.ZoekenAan);
}

// The letters typed find a surname with an accent on them: "ce" finds Çelik, "o" Østergaard.
TEST(Zoeken, LettersMetAccenten) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    const QStringList achternamen = {QString::fromUtf8("Çelik"), "Celis", QString::fromUtf8("Østergaard"), "Oster"};
    for (int i = 0; i < achternamen.size(); ++i)
        t.st.lstHulp << "00 #1#Gr01-#a$" + achternamen[i] + "#n#Piet " + achternamen[i] + " #1#Gr01- #2#10000" + QString::number(i + 1);
    modBord::Maak_Naamlabels(t.st);
    EXPECT_EQ(modZoek::ZoekNamen(t.st, "ce"), 2);
    EXPECT_TRUE(t.st.lblN[1].zoekStip);
    EXPECT_EQ(modZoek::ZoekNamen(t.st, "CEL"), 2);
    EXPECT_EQ(modZoek::ZoekNamen(t.st, "oster"), 2);
    EXPECT_TRUE(t.st.lblN[3].zoekStip);
}

TEST(Zoeken, NietsGevonden) {
    ZoekStaat t;
    EXPECT_EQ(modZoek::ZoekNamen(t.st, "z"), 0);
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Geen achternaam gevonden met 'z'."});
    EXPECT_EQ(t.meldingen.getoond[0].titel, "Zoek namen");
    EXPECT_FALSE(t.st.ZoekenAan);
    EXPECT_TRUE(t.st.lblN[5].zichtbaar);
}

TEST(Zoeken, Toetsen) {
    for (QChar c : QStringLiteral("aZ \b")) EXPECT_TRUE(modZoek::ToegestaneToets(c));
    for (QChar c : QStringLiteral("1-é")) EXPECT_FALSE(modZoek::ToegestaneToets(c));
}

}  // namespace

#include "modHoofdvenster.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modzoek_test {

namespace {

TEST(Hoofdvenster, ZittingKop) {
    TestStaat t;
    t.st.ActueleZitting = "Dinsdag 12";
    EXPECT_EQ(modHoofdvenster::ZittingKop(t.st), "Indelen van losse Zitting: Dinsdag 12");
    t.st.IsCompetitie = 1;
    t.st.ActueleCompetitie = "Voorjaar";
    t.st.ActueleRonde = 2;
    t.st.ActueleRondeZitting = 3;
    t.st.RondeIndeling = "0";
    t.st.LijnTabel.maak(1, 15);
    t.st.LijnTabel(1, 9) = "1";
    EXPECT_EQ(modHoofdvenster::ZittingKop(t.st), "Indelen van Competitie: Voorjaar  Zitting-3 (Ronde-2) (is BWS)");
    t.st.RondeIndeling = "1";
    t.st.ActueleRonde = 4;
    EXPECT_EQ(modHoofdvenster::ZittingKop(t.st), "Indelen van Competitie: Voorjaar  Ronde-4");
}

TEST(Hoofdvenster, InvallersInschuiven) {
    ZoekStaat t;
    t.st.lblN.resize(7);
    for (int i = 5; i <= 6; ++i) t.st.lblN[static_cast<size_t>(i)].tekst = "X #1#G #2#" + QString::number(i) + " #3#";
    // Row 1: both help columns, both places free. Row 2: only player 2 free.
    // Row 3: only a right-hand substitute, both free.
    t.st.BordTabel.maak(4);
    const QStringList rijen[] = {{"A1", "lbl1", "", "", "lbl2"}, {"A2", "lbl3", "lbl4", "", "lbl5"},
                                 {"A3", "", "", "", "lbl6"}, {"", "", "", "", ""}};
    for (int r = 1; r <= 4; ++r) {
        const QStringList& v = rijen[r - 1];
        t.st.BordTabel(r, 1) = v[0];
        t.st.BordTabel(r, 2) = v[1];
        t.st.BordTabel(r, 3) = v[2];
        t.st.BordTabel(r, 5) = v[3];
        t.st.BordTabel(r, 6) = v[4];
        t.st.BordTabel(r, 7) = QString::number(r);
    }
    modBord::ToonDim(t.st);
    modHoofdvenster::InvallersInschuiven(t.st);
    const auto rij = [&](int r) {
        return QStringList{t.st.BordTabel(r, 2), t.st.BordTabel(r, 3), t.st.BordTabel(r, 5), t.st.BordTabel(r, 6)};
    };
    EXPECT_EQ(rij(1), (QStringList{"", "lbl1", "lbl2", ""}));
    EXPECT_EQ(rij(2), (QStringList{"", "lbl4", "lbl3", "lbl5"}));
    EXPECT_EQ(rij(3), (QStringList{"", "", "lbl6", ""}));
}

TEST(Hoofdvenster, PopMenu) {
    ZoekStaat t;
    t.st.WijzigenToegestaan = 1;
    const auto items = modHoofdvenster::PopMenu(t.st, 2);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].tekst, "Verwijder regel 2");
    EXPECT_EQ(items[1].tekst, "Invoegen nieuwe LIJN-regel op 2");
    EXPECT_EQ(items[2].tekst, "Op regel 2 geen speler(s) (=stilzit)");
    EXPECT_EQ(modHoofdvenster::PopMenu(t.st, 3).at(0).tekst, "Toevoegen paarnummer A3");
    // Contracts: only the names may change (the menu looks for the contracts file itself).
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActueleZitting = "Les";
    t.schrijf("Zittingen/Les/Handctr.txt", {"\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"R\",\"\",\"+1\",\"K3\""});
    EXPECT_EQ(modHoofdvenster::PopMenu(t.st, 2).size(), 1u);
}

}  // namespace

}  // namespace modzoek_test
