#include "modSlepen.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modHoofdvenster.h"

#include <gtest/gtest.h>

namespace modSlepen_test {

using namespace seatora;

// A board of labels "SpelerN" with keys 100000 + N, all in the available list.
struct SleepStaat : TestStaat {
    explicit SleepStaat(int labels = 8) {
        modAlgemeen::StartInstellingen(st);
        st.WijzigenToegestaan = 1;
        st.SpelersMap = pad("Leden");
        st.GroepPerSpeler.assign(200000, QString());
        st.lblN.assign(1, Naamlabel{});
        for (int i = 1; i <= labels; ++i) {
            // Captions carry the name padded to a fixed width, as the member list makes them.
            st.lblN.push_back(Naamlabel{("Speler" + QString::number(i)).leftJustified(50) + " #1#Gr01- #2#" + QString::number(100000 + i) +
                                        " #3#" + QString::number(i)});
            st.GroepPerSpeler[static_cast<size_t>(100000 + i)] = "Gr01-";
        }
        modBord::LabelsTerugNaarP2(st);
    }
    void bord(const QStringList& rijen) {
        modBord::LabelsTerugNaarP2(st);
        VulBord(st, rijen);
        modBord::ToonDim(st);
    }
    double y(int regel) const { return (regel - 1) * st.RegelHoogte + 1; }
};

TEST(modSlepen, KolommenVanDeDrop) {
    SleepStaat t;
    struct Geval {
        double x;
        int doel;
    };
    // Columns start at 0, 7, 39, 71, 74.5, 106.5, 138.5, 146.5; the first 0.2 mm counts left.
    const Geval gevallen[] = {{3, 0}, {7.1, 0}, {7.3, 2}, {39.1, 2}, {39.2, 0}, {39.3, 3}, {72, 4}, {80, 5}, {106.6, 5}, {106.8, 6}, {120, 6}, {140, 0}};
    for (const auto& g : gevallen) EXPECT_EQ(modSlepen::DropDoel(t.st, g.x), g.doel) << g.x;
    EXPECT_EQ(modSlepen::GeselecteerdeKolom(t.st, 147), 9);
    EXPECT_EQ(modSlepen::GeselecteerdeKolom(t.st, 146.4), 7);
    EXPECT_EQ(modSlepen::GeselecteerdeKolom(t.st, -1), 0);
}

TEST(modSlepen, DropRegels) {
    SleepStaat t;
    t.bord({"A1||||", "A2||||", "A3||lbl7||", ""});
    // x 39.1 lands in the left auxiliary column; 39.2 (a limit) is ignored without a message.
    EXPECT_TRUE(modSlepen::DropOpBord(t.st, 1, 39.1, t.y(1)));
    EXPECT_EQ(t.st.BordTabel(1, 2), "lbl1");
    EXPECT_FALSE(modSlepen::DropOpBord(t.st, 2, 39.2, t.y(1)));
    EXPECT_TRUE(t.meldingen.getoond.empty());
    // Below the last row: nothing, silently.
    EXPECT_FALSE(modSlepen::DropOpBord(t.st, 2, 50, t.y(9)));
    EXPECT_TRUE(t.meldingen.getoond.empty());
    // A blank row.
    EXPECT_FALSE(modSlepen::DropOpBord(t.st, 2, 50, t.y(4)));
    EXPECT_EQ(t.meldingen.teksten().last(), "Spelers kunnen niet op een loze regel geplaatst worden.");
    // "+" on a row whose Speler1 is seated.
    EXPECT_FALSE(modSlepen::DropOpBord(t.st, 2, 72, t.y(3)));
    EXPECT_EQ(t.meldingen.teksten().last(), "Op deze regel 3 moet Speler1 en/of Speler2 eerst verwijderd worden");
    // An occupied place takes no second player; the player shown stays the one seated.
    EXPECT_FALSE(modSlepen::DropOpBord(t.st, 2, 60, t.y(3)));
    EXPECT_EQ(t.meldingen.teksten().last(), "Op deze regel 3 moet Speler1 en/of Speler2 eerst verwijderd worden");
    EXPECT_EQ(t.st.BordTabel(3, 3), "lbl7");
    EXPECT_FALSE(t.st.lblN[2].opBord);
    // Moving a seated player within his own place is no conflict.
    EXPECT_TRUE(modSlepen::DropOpBord(t.st, 7, 65, t.y(3)));
    EXPECT_EQ(t.st.BordTabel(3, 3), "lbl7");
    // Individual session: only column "Speler".
    t.st.IsIndividueel = 1;
    EXPECT_FALSE(modSlepen::DropOpBord(t.st, 3, 80, t.y(2)));
    EXPECT_EQ(t.meldingen.teksten().last(), "Spelers alleen plaatsen in kolom 'Speler'");
    EXPECT_FALSE(modSlepen::DropOpBord(t.st, 3, 80, t.y(20)));
    EXPECT_EQ(t.meldingen.teksten().last(), "Spelers alleen plaatsen in kolom 'Speler'");
}

TEST(modSlepen, VastePartner) {
    EXPECT_EQ(modSlepen::PartnerSleutel("100001-100002#100003-100004#", 100002), 100001);
    EXPECT_EQ(modSlepen::PartnerSleutel("100001-100002#100003-100004#", 100003), 100004);
    // Key first in one item and second in another: the second wins.
    EXPECT_EQ(modSlepen::PartnerSleutel("100005-100006#100007-100005#", 100005), 100007);
    EXPECT_EQ(modSlepen::PartnerSleutel("", 100005), 0);
    EXPECT_EQ(modSlepen::PartnerSleutel("12-100005#", 100005), 0);  // keys of another width: none

    SleepStaat t;
    t.schrijf("Leden/TLMparen.txt", {"100001-100002#100003-100004#"});
    t.bord({"A1||||", "A2||lbl9|lbl4|", "A3||||", ""});
    // Dropping b on "+" seats a as partner; c seats d, who leaves his old row.
    ASSERT_TRUE(modSlepen::DropOpBord(t.st, 2, 72, t.y(1)));
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl2");
    EXPECT_EQ(t.st.BordTabel(1, 5), "lbl1");
    ASSERT_TRUE(modSlepen::DropOpBord(t.st, 3, 72, t.y(3)));
    EXPECT_EQ(t.st.BordTabel(3, 5), "lbl4");
    EXPECT_EQ(t.st.BordTabel(2, 5), "");
    // No partner: the message, the player stays on Speler1.
    t.st.lblN.push_back(Naamlabel{"Los #1#Gr01- #2#100099 #3#9"});
    modBord::ZetLabelTerug(t.st, 9);
    t.bord({"A1||||", ""});
    ASSERT_TRUE(modSlepen::DropOpBord(t.st, 9, 72, t.y(1)));
    EXPECT_EQ(t.meldingen.teksten().last(), "Geen partner te vinden!");
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl9");
}

TEST(modSlepen, WijzerEnDubbelKlik) {
    SleepStaat t;
    t.schrijf("Leden/TLMparen.txt", {"100001-100002#100003-100004#"});
    t.bord({"A1||||", "A2||||", "", "B1||||", "B2||lbl8||", "B3||||", ""});
    modSlepen::Wijzer w;
    // A blank row, an occupied place, column 2: no pointer.
    EXPECT_FALSE(modSlepen::ToonWijzer(t.st, w, 3, 3));
    EXPECT_FALSE(modSlepen::ToonWijzer(t.st, w, 5, 3));
    EXPECT_FALSE(modSlepen::ToonWijzer(t.st, w, 5, 4));  // "+" with one player seated
    EXPECT_FALSE(modSlepen::ToonWijzer(t.st, w, 1, 2));
    EXPECT_FALSE(w.aan());
    ASSERT_TRUE(modSlepen::ToonWijzer(t.st, w, 1, 3));
    // The frame: one player column plus 0.8 mm, from 0.2 mm above the row.
    const QRectF vak = modSlepen::WijzerVak(t.st, w);
    EXPECT_NEAR(vak.left(), 39 + 0.2 - 0.1, 1e-9);
    EXPECT_NEAR(vak.top(), -0.2, 1e-9);
    EXPECT_NEAR(vak.width(), 32.8, 1e-9);
    EXPECT_NEAR(vak.height(), t.st.RegelHoogte + 0.8, 1e-9);
    // Seated at Speler1; the pointer moves to Speler2 of the same row, then to the next row.
    ASSERT_TRUE(modSlepen::DubbelKlik(t.st, w, 5));
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl5");
    EXPECT_EQ(w.regel, 1);
    EXPECT_EQ(w.kolom, 5);
    ASSERT_TRUE(modSlepen::DubbelKlik(t.st, w, 6));
    EXPECT_EQ(t.st.BordTabel(1, 5), "lbl6");
    EXPECT_EQ(w.regel, 2);
    EXPECT_EQ(w.kolom, 3);
    // A seated label does not move by double click.
    EXPECT_FALSE(modSlepen::DubbelKlik(t.st, w, 5));
    // "+": the player and his fixed partner; the pointer skips the blank row to B1.
    modSlepen::VerbergWijzer(w);
    ASSERT_TRUE(modSlepen::ToonWijzer(t.st, w, 2, 4));
    EXPECT_NEAR(modSlepen::WijzerVak(t.st, w).width(), 106.5 - 39 + 0.8, 1e-9);
    ASSERT_TRUE(modSlepen::DubbelKlik(t.st, w, 2));
    EXPECT_EQ(t.st.BordTabel(2, 3), "lbl2");
    EXPECT_EQ(t.st.BordTabel(2, 5), "lbl1");
    EXPECT_EQ(w.regel, 4);
    EXPECT_EQ(w.kolom, 4);
    // The next row holds a player: after B1 the pointer is hidden.
    ASSERT_TRUE(modSlepen::DubbelKlik(t.st, w, 3));
    EXPECT_EQ(t.st.BordTabel(4, 5), "lbl4");
    EXPECT_FALSE(w.aan());
    EXPECT_FALSE(modSlepen::DubbelKlik(t.st, w, 7));
}

TEST(modSlepen, SpelerInfo) {
    SleepStaat t;
    EXPECT_EQ(modSlepen::SpelerInfo(t.st, 3), "    Spelergegevens:\r\nNaam:  Speler3                  \r\nSpelerID:  100003\r\n");
    t.st.lstB = QStringList{"Gr02-", "Gr01-"};
    EXPECT_TRUE(modSlepen::SpelerInfo(t.st, 3).endsWith("SpelerID:  100003\r\nLedenGroep:  Gr01-\r\n"));
    EXPECT_TRUE(modSlepen::SpelerInfo(t.st, 99).isEmpty());
}

TEST(modSlepen, TerugNaarLijstInAfmeldadresModus) {
    SleepStaat t;
    t.bord({"A1||lbl1|lbl2|", "A2||lbl3|lbl4|lbl5", ""});
    modSlepen::DropOpBeschikbaar(t.st, 1);
    EXPECT_EQ(t.st.BordTabel(1, 3), "");
    t.st.AfmeldadresModus = 1;
    modSlepen::DropOpBeschikbaar(t.st, 4);
    EXPECT_EQ(t.st.BordTabel(2, 5), "-Speler4");
    modSlepen::DropOpBeschikbaar(t.st, 5);  // an auxiliary place is not marked
    EXPECT_EQ(t.st.BordTabel(2, 6), "");
}

TEST(modSlepen, AutomatischScrollen) {
    // Board 637.5 mm, view 150 mm, maximum 488.
    EXPECT_EQ(modSlepen::ScrollRichting(146, 0, 150, 637.5, 488), 1);
    EXPECT_EQ(modSlepen::ScrollRichting(144, 0, 150, 637.5, 488), 0);
    EXPECT_EQ(modSlepen::ScrollRichting(102, 100, 150, 637.5, 488), -1);
    EXPECT_EQ(modSlepen::ScrollRichting(1, 0, 150, 637.5, 488), 0);
    EXPECT_EQ(modSlepen::ScrollRichting(140, 0, 150, 140, 0), 0);  // all visible
    EXPECT_DOUBLE_EQ(modSlepen::ScrollStap(0, 488, 1), 10);
    // Five below the maximum a step is refused: no more scrolling.
    EXPECT_DOUBLE_EQ(modSlepen::ScrollStap(483, 488, 1), 483);
    EXPECT_DOUBLE_EQ(modSlepen::ScrollStap(5, 488, -1), 5);
    EXPECT_DOUBLE_EQ(modSlepen::ScrollStap(15, 488, -1), 5);
}

TEST(modSlepen, LijnLegenEnVullen) {
    SleepStaat t(5);
    t.bord({"A1|lbl5|lbl1|lbl2|", "A2||0||", "", "B1||||", "B2||||", ""});
    modSlepen::VerwijderLijnspelers(t.st, "A");
    EXPECT_EQ(t.st.BordTabel(1, 3), "(naam ontbreekt)");
    EXPECT_EQ(t.st.BordTabel(2, 3), "(naam ontbreekt)");
    EXPECT_EQ(t.st.BordTabel(1, 2), "lbl5");  // auxiliary columns stay
    EXPECT_FALSE(t.st.lblN[1].opBord);
    // Four free labels for four places of line B, Speler1 before Speler2, in label order.
    modSlepen::VulLijnspelers(t.st, "B");
    EXPECT_EQ(t.st.BordTabel(4, 3), "lbl1");
    EXPECT_EQ(t.st.BordTabel(4, 5), "lbl2");
    EXPECT_EQ(t.st.BordTabel(5, 3), "lbl3");
    EXPECT_EQ(t.st.BordTabel(5, 5), "lbl4");
}

TEST(modSlepen, PopMenu) {
    SleepStaat t;
    t.st.EenLijn = 0;
    t.st.MenuVulLijnSpelers = 1;
    t.st.MenuVerwijderLijnSpelers = 1;
    t.bord({"A11||||", "A12||lbl1|lbl2|", "", "B1||lbl3|lbl4|", ""});
    const auto teksten = [&](int regel) {
        QStringList r;
        for (const auto& i : modHoofdvenster::PopMenu(t.st, regel)) r << i.tekst;
        return r;
    };
    EXPECT_EQ(teksten(3), QStringList({"Toevoegen paarnummer A13"}));
    EXPECT_EQ(teksten(2), QStringList({"Verwijder regel 2", "Invoegen nieuwe LIJN-regel op 2", "Op regel 2 geen speler(s) (=stilzit)",
                                        "Maak van deze 2 spelers op regel 2 een vast paar", "Verwijder alle spelers uit lijn A...",
                                        "Vul lijn A met spelers."}));
    // With contracts: no row, line or fill items.
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActueleZitting = "Les";
    t.schrijf("Zittingen/Les/Handctr.txt", {"\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"R\",\"\",\"+1\",\"K3\""});
    EXPECT_EQ(teksten(2), QStringList({"Op regel 2 geen speler(s) (=stilzit)", "Maak van deze 2 spelers op regel 2 een vast paar"}));
    EXPECT_TRUE(teksten(3).isEmpty());
    // The fixed-pair item makes the pair, then dissolves it.
    QDir().mkpath(t.pad("Leden"));
    modHoofdvenster::VoerUit(t.st, modHoofdvenster::PopActie::VastPaar, 2);
    EXPECT_TRUE(teksten(2).contains("Ontbindt dit paar op regel 2"));
    modHoofdvenster::VoerUit(t.st, modHoofdvenster::PopActie::VastPaar, 2);
    EXPECT_TRUE(teksten(2).contains("Maak van deze 2 spelers op regel 2 een vast paar"));
    // A second sit-out in a line is refused.
    t.bord({"A1||0|0|", "A2||||", ""});
    modHoofdvenster::VoerUit(t.st, modHoofdvenster::PopActie::Stilzit, 2);
    EXPECT_EQ(t.meldingen.teksten().last(), "In deze A-lijn komt al een AFWEZIG PAAR (=stilzit) voor.");
    EXPECT_EQ(t.st.BordTabel(2, 3), "");
}

}  // namespace modSlepen_test
