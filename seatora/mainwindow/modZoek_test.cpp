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
    EXPECT_DOUBLE_EQ(t.st.lblN[4].boven, 3 * t.st.RegelHoogte + t.st.BordBoven);
    EXPECT_FALSE(t.st.ZoekenAan);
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
