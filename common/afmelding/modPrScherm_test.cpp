#include "modPrScherm.h"

#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestStaat.h"
#include "modAlgemeen.h"

#include <gtest/gtest.h>

namespace modprscherm_test {

using namespace seatora;

namespace {

struct PrsStaat : TestStaat {
    PrsStaat() {
        modAlgemeen::StartInstellingen(st);
        st.lblN.assign(1, Naamlabel{});
        for (int i = 1; i <= 4; ++i)
            st.lblN.push_back(Naamlabel{(i == 4 ? QString("Partner1") : "Speler" + QString::number(i)) + " #1#Gr01- #2#" +
                                        QString::number(100000 + i) + " #3#" + QString::number(i)});
    }
};

}  // namespace

TEST(modPrScherm, BladIndelingVolgensDeRegelhoogte) {
    struct Geval {
        int rijen;
        double regelHoogte;
        int perBlad, bladen;
        double H;
    } gevallen[] = {
        {61, 4.23, 61, 1, 4.23},  {62, 4.23, 63, 1, 256.0 / 62}, {95, 4.23, 95, 1, 256.0 / 95},
        {96, 4.23, 61, 2, 4.23},  {130, 4.23, 61, 3, 4.23},      {96, 3.93, 66, 2, 3.93},
        {70, 4.23, 70, 1, 256.0 / 70},
    };
    for (const Geval& g : gevallen) {
        const auto ind = modPrScherm::Indeling(g.rijen, g.regelHoogte);
        EXPECT_NEAR(g.H, ind.H, 1e-5) << g.rijen;
        EXPECT_EQ(g.bladen, ind.bladen) << g.rijen;
        if (g.rijen != 62) EXPECT_EQ(g.perBlad, ind.regelsPerBlad) << g.rijen;
    }
}

TEST(modPrScherm, RegelsKopRasterEnMarkeringen) {
    PrsStaat t;
    t.st.Label5 = "(Opgehaald uit de Actuele Zitting)";
    VulBord(t.st, {"A1||lbl1|lbl2|:Invaller", "A2||0|0|", "A3||(naam ontbreekt)|lbl4|-Jansen", "A4|||lbl3|", ""});
    auto doc = modPrScherm::PrintDocument(t.st);
    tlm::Opnamevlak v;
    ASSERT_EQ(1, tlm::TekenDocument(*doc, v));
    EXPECT_NE(nullptr, v.zoekTekst("Afmeldlijst: (Opgehaald uit de Actuele Zitting)"));
    const tlm::Tekenopdracht* blad = v.zoekTekst("Blad 1 (1)");
    ASSERT_NE(nullptr, blad);
    EXPECT_NEAR(20 + 146.5, blad->rechts(), 1e-6);
    EXPECT_NEAR(10, blad->y, 1e-6);
    EXPECT_NE(nullptr, v.zoekTekst("Regnr"));
    // Names, a typed text bold red, an absent pair, the missing name grey after six blanks.
    EXPECT_NE(nullptr, v.zoekTekst("Speler1"));
    const tlm::Tekenopdracht* inval = v.zoekTekst("Invaller");
    ASSERT_NE(nullptr, inval);
    EXPECT_TRUE(inval->lettertype.vet);
    EXPECT_EQ(QColor(255, 0, 0), inval->kleur);
    EXPECT_NE(nullptr, v.zoekTekst("Afwezig paar"));
    const tlm::Tekenopdracht* ontbreekt = v.zoekTekst("      (naam ontbreekt)");
    ASSERT_NE(nullptr, ontbreekt);
    EXPECT_EQ(QColor(100, 100, 100), ontbreekt->kleur);
    EXPECT_NE(nullptr, v.zoekTekst("Jansen"));
    // Red block for the empty first player of A4 (23 mm inside column 3), "?" for the missing
    // name and for the partner dummy.
    int rood = 0, oranje = 0;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Vlak)) {
        if (o.kleur == QColor(255, 0, 0) && std::abs(o.x - (20 + 39 + 23)) < 1e-6) ++rood;
        if (o.kleur == QColor(255, 127, 0)) ++oranje;
    }
    EXPECT_EQ(1, rood);
    EXPECT_EQ(2, oranje);
    EXPECT_EQ(1, t.st.FoutGezien);
    // Pair rows with two players get the "+" of a pair that is not fixed.
    // The heading, three of the column (the absent pair's row has its block instead), one mark.
    EXPECT_EQ(1u, v.zoekTeksten("+").size() - 4);
    EXPECT_EQ(nullptr, v.zoekTekst("0"));   // the absent pair's places are under its block
    // In absence-address mode no red block.
    t.st.AfmeldadresModus = 1;
    tlm::Opnamevlak v2;
    tlm::TekenDocument(*doc, v2);
    EXPECT_EQ(0, t.st.FoutGezien);
}

TEST(modPrScherm, TweeBladenMetKopEnRasterPerBlad) {
    PrsStaat t;
    QStringList rijen;
    for (int i = 1; i <= 96; ++i) rijen << QString("A%1||0|0|").arg(i);
    VulBord(t.st, rijen);
    const double hoogte = t.st.RegelHoogte;
    auto doc = modPrScherm::PrintDocument(t.st);
    tlm::Opnamevlak v;
    ASSERT_EQ(2, tlm::TekenDocument(*doc, v));
    EXPECT_NE(nullptr, v.zoekTekst("Blad 2 (2)", 2));
    EXPECT_NE(nullptr, v.zoekTekst("A62", 2));
    EXPECT_EQ(nullptr, v.zoekTekst("A61", 2));
    // The grid of page 2 holds 35 rows.
    bool raster = false;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Rechthoek, 2))
        if (std::abs(o.hoogte - 35 * 4.23) < 1e-6 && std::abs(o.y - 20) < 1e-6) raster = true;
    EXPECT_TRUE(raster);
    EXPECT_EQ(hoogte, t.st.RegelHoogte);
}

TEST(modPrScherm, EditorPrintNeemtDeKleurenOpPositie) {
    // Changed colour orders: the seating print follows them as the board does; the editor's
    // print (absence-address mode) takes the palettes by position.
    PrsStaat t;
    t.st.KleurVolgordeGroepen = "213456789";
    t.st.KleurVolgordeLijnen = "213456";
    modAlgemeen::GroepKleurenNaarTabel(t.st);
    modAlgemeen::LijnKleurenNaarTabel(t.st);
    t.st.ToonLijnInfo = 1;
    t.st.RondeSpelersPerLijn = {QString(), "-100001-"};
    VulBord(t.st, {"A1||lbl1|lbl2|", ""});
    struct Geval {
        int modus;
        QColor groep, lijnInfo;
    } gevallen[] = {
        {0, t.st.LedenGroepKleuren[2], t.st.LijnKleuren[2]},
        {1, t.st.LedenGroepKleuren[1], t.st.LijnKleuren[1]},
    };
    for (const Geval& g : gevallen) {
        t.st.AfmeldadresModus = g.modus;
        auto doc = modPrScherm::PrintDocument(t.st);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        int groep = 0, lijnInfo = 0, andereGroep = 0;
        for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Vlak)) {
            if (std::abs(o.breedte - t.st.NaamKolomBreedte) < 1e-6) {
                if (o.kleur == g.groep) ++groep;
                else ++andereGroep;
            }
            if (std::abs(o.breedte - 1.2) < 1e-6 && o.kleur == g.lijnInfo) ++lijnInfo;
        }
        EXPECT_EQ(2, groep) << g.modus;
        EXPECT_EQ(0, andereGroep) << g.modus;
        EXPECT_EQ(1, lijnInfo) << g.modus;
    }
}

// The board's print and its screen picture with a club's longest names: the heading with the
// session beside the page number, every player within his place.
TEST(modPrScherm, LangeNamenOpDeAfmeldlijst) {
    PrsStaat t;
    t.st.Label5 = u'(' + tlm::toets::LangeZittingnaam() + u')';
    t.st.lblN.assign(1, Naamlabel{});
    for (int i = 1; i <= 4; ++i)
        t.st.lblN.push_back(Naamlabel{tlm::VolleNaam(tlm::toets::LangeSpelers()[static_cast<size_t>(i - 1)]) + " #1#Gr01- #2#" +
                                      QString::number(100000 + i) + " #3#" + QString::number(i)});
    VulBord(t.st, {"A1||lbl1|lbl2|:" + tlm::VolleNaam(tlm::toets::LangeSpelers()[2]), "A2||0|0|", "A3||(naam ontbreekt)|lbl4|-Jansen",
                   "A4|lbl3|lbl4|lbl1|lbl2", ""});
    for (auto maak : {&modPrScherm::PrintDocument, &modPrScherm::SchermDocument}) {
        auto doc = maak(t.st);
        tlm::Opnamevlak v;
        ASSERT_EQ(1, tlm::TekenDocument(*doc, v));
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        EXPECT_NE(v.zoekTekstMet("Voorjaarscompetitie"), nullptr) << tlm::toets::Teksten(v).toStdString();
        EXPECT_NE(v.zoekTekstMet(tlm::toets::LangeSpelers()[0].achternaam), nullptr);   // the surname stays
    }
}

}  // namespace modprscherm_test
