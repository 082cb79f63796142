#include "BordStaat.h"
#include "BordTekening.h"
#include "BordVlak.h"
#include "modBord.h"
#include "modPrScherm.h"
#include "modSlepen.h"

#include "Melding.h"
#include "Opnamevlak.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace BordStaat_test {

using namespace afmelding;

// A host of the board of its own: only the board state and its messages, counting what the
// board's routines ask of it.
struct EigenBord : BordStaat {
    mutable tlm::TestMeldingen m;
    tlm::Meldingen& meldingen() const override { return m; }
    int schemas = 0, vasteParen = 0, uitgebreid = 0, ingekort = 0;
    void BepaalLijnSchemas() override {
        ++schemas;
        FoutVlag = 1;  // what the host's own step leaves behind
    }
    void VasteParenTonen() override { ++vasteParen; }
    void LijnTabelUitbreiden() override { ++uitgebreid; }
    void LijnTabelInkorten() override { ++ingekort; }
    // The host's own pair file: 100001 plays with 100003.
    std::vector<long long> paarVragen;
    void LeesVastePaarSleutels(long long sleutel) override {
        paarVragen.push_back(sleutel);
        VastePaarSleutels = "100001-100003#";
    }
    EigenBord() {
        RegelHoogte = 3.95;
        KolomPosities = {0, 0, 7, 39, 71, 74.5, 106.5, 138.5, 146.5};
        LijnKleuren = {QColor(), QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 153, 17),
                       QColor(128, 255, 128), QColor(192, 255, 255)};
        LijnKleurTabel = {0, 2, 1, 3, 4, 5, 6};  // "213456"
        LedenGroepKleuren[1] = QColor(208, 255, 208);
        LedenGroepKleuren[2] = QColor(255, 255, 128);
        LedenGroepKleurTabel = {0, 2, 1};
        LettertypeTabel = {"Arial"};
    }
};

TEST(BordStaat, EenAndereGastheerTekentHetBord) {
    EigenBord b;
    b.BordTabel.maak(2);
    b.BordTabel(1, 1) = "A1";
    b.BordTabel(1, 3) = "lbl1";
    b.BordTabel(1, 4) = "+";
    b.BordTabel(1, 5) = "-Pietersen";
    b.BordTabel(2, 1) = "B1";
    Naamlabel l;
    l.tekst = "Jan Berg #1#Gr01- #2#100001 #3#1";
    l.opBord = true;
    l.links = b.KolomPosities[3] + b.BeschikbaarLinks;
    l.boven = b.BordBoven;
    b.lblN.push_back(l);
    // The colour orders: line A takes the second colour, member group 0 the second.
    EXPECT_EQ(LijnKleur(b, 1), QColor(0, 0, 255));
    EXPECT_EQ(LijnKleur(b, 2), QColor(255, 0, 0));
    EXPECT_EQ(GroepKleur(b, 0), QColor(255, 255, 128));
    EXPECT_EQ(RegelOp(b, 3.94), 1);
    EXPECT_EQ(RegelOp(b, 3.95), 2);
    EXPECT_EQ(KolomOp(b, 72), 4);
    tlm::Opnamevlak v;
    BordTekening::TekenBord(v, b);
    ASSERT_NE(v.zoekTekst("Jan Berg"), nullptr);
    const auto* weg = v.zoekTekst("Pietersen");
    ASSERT_NE(weg, nullptr);
    EXPECT_EQ(weg->kleur, QColor(255, 0, 0));
    int banden = 0;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Vlak))
        if (o.kleur == QColor(0, 0, 255) || o.kleur == QColor(255, 0, 0)) ++banden;
    EXPECT_EQ(banden, 2);
    EXPECT_TRUE(b.m.getoond.empty());
}

// Jan, Piet and Ans in the available list (Jan and Ans a fixed pair in the host's file) and
// two empty pairs A1 and A2 above an empty row.
void BsTweeParen(EigenBord& b) {
    b.lstHulp = {"00#n#Jan Berg #1#Gr01- #2#100001", "01#n#Piet Dam #1#Gr02- #2#100002",
                 "00#n#Ans Veen #1#Gr01- #2#100003"};
    b.lstB = {"Gr01-", "Gr02-"};
    modBord::Maak_Naamlabels(b);
    b.BordTabel.maak(3);
    for (int r : {1, 2}) {
        b.BordTabel(r, 1) = "A" + QString::number(r);
        b.BordTabel(r, 4) = "+";
    }
}

TEST(BordStaat, EenAndereGastheerHoudtHetBordBij) {
    EigenBord b;
    BsTweeParen(b);
    ASSERT_EQ(b.lblN.size(), 4u);
    EXPECT_EQ(b.lblN[3].tekst, "Ans Veen #1#Gr01- #2#100003 #3#3");
    EXPECT_EQ(b.lblN[2].groep, 1);
    EXPECT_EQ(HaalIdUitTekst(b.lblN[3].tekst), 100003);
    EXPECT_EQ(LabelNummer("lbl12"), 12);
    EXPECT_EQ(LabelNummer("12"), 0);

    // Labels dropped on A1, the check marks A2's empty places.
    EXPECT_TRUE(modBord::PlaatsLabel(b, 1, 1, 3));
    EXPECT_TRUE(modBord::PlaatsLabel(b, 2, 1, 5));
    EXPECT_FALSE(modBord::PlaatsLabel(b, 3, 1, 4));
    modBord::Bijwerken_RE(b);
    EXPECT_EQ(b.BordTabel(1, 3), "lbl1");
    EXPECT_EQ(b.BordTabel(1, 5), "lbl2");
    EXPECT_EQ(b.lstLijn, QStringList{"A"});
    EXPECT_EQ(b.FoutGezien, 1);
    ASSERT_EQ(b.Markeringen.size(), 2u);
    EXPECT_EQ(b.Markeringen[0].regel, 2);
    EXPECT_EQ(b.vasteParen, 1);
    EXPECT_EQ(b.schemas, 0);  // the fixed-table marks only when the settings ask for them

    // The fixed-table marks keep the failure flag of the step that redraws.
    b.ToonVastTafelPaar = 1;
    b.FoutVlag = 0;
    modBord::ToonDim(b);
    EXPECT_EQ(b.schemas, 1);
    EXPECT_EQ(b.FoutVlag, 0);
    b.ToonVastTafelPaar = 0;

    // A line added behind and removed again: the host's line table follows each time.
    modBord::Uitbreiden(b, 3);
    EXPECT_EQ(b.uitgebreid, 1);
    EXPECT_EQ(b.lstLijn, (QStringList{"A", "B"}));
    EXPECT_EQ(b.BordTabel(b.BordTabel.N() - 1, 1), "B3");
    // Enter on the question keeps the line and its players.
    b.m.alsEnter = true;
    modBord::LijnVerwijderen(b, "A");
    EXPECT_EQ(b.ingekort, 0);
    EXPECT_EQ(b.BordTabel(1, 1), "A1");
    ASSERT_EQ(b.m.getoond.size(), 1u);
    EXPECT_EQ(b.m.getoond[0].knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    b.m.alsEnter = false;
    b.m.getoond.clear();
    modBord::LijnVerwijderen(b, "A");
    EXPECT_EQ(b.ingekort, 1);
    ASSERT_EQ(b.m.getoond.size(), 1u);  // players in the line: asked first
    EXPECT_EQ(b.m.getoond[0].tekst, "Let op: Alle spelers in deze lijn worden ook verwijderd!");
    EXPECT_FALSE(b.lblN[1].opBord);
    EXPECT_EQ(b.BordTabel(1, 1), "B1");
    EXPECT_EQ(b.lstLijn, QStringList{"B"});
}

TEST(BordStaat, EenAndereGastheerSleeptSpelers) {
    EigenBord b;
    BsTweeParen(b);
    const auto midden = [&](int kolom) { return (b.KolomPosities[kolom] + b.KolomPosities[kolom + 1]) / 2; };
    const auto rij = [&](int regel) { return (regel - 1) * b.RegelHoogte + 1; };

    // Jan dropped on "+" of A1: the host's pair keys seat Ans beside him.
    ASSERT_TRUE(modSlepen::DropOpBord(b, 1, midden(4), rij(1)));
    EXPECT_EQ(b.paarVragen, std::vector<long long>{100001});
    EXPECT_EQ(b.BordTabel(1, 3), "lbl1");
    EXPECT_EQ(b.BordTabel(1, 5), "lbl3");
    // Piet onto Jan's place: refused with its message, nothing changes.
    EXPECT_FALSE(modSlepen::DropOpBord(b, 2, midden(3), rij(1)));
    ASSERT_EQ(b.m.getoond.size(), 1u);
    EXPECT_EQ(b.m.getoond[0].tekst, "Op deze regel 1 moet Speler1 en/of Speler2 eerst verwijderd worden");
    EXPECT_EQ(b.BordTabel(1, 3), "lbl1");
    // On "+" of A2 Piet has no partner in the host's keys.
    ASSERT_TRUE(modSlepen::DropOpBord(b, 2, midden(4), rij(2)));
    EXPECT_EQ(b.BordTabel(2, 3), "lbl2");
    EXPECT_EQ(b.m.getoond.back().tekst, "Geen partner te vinden!");

    // The absence address's way: a player dragged back leaves "-" and his name; no partner
    // is looked up.
    b.AfmeldadresModus = 1;
    modSlepen::DropOpBeschikbaar(b, 1);
    EXPECT_FALSE(b.lblN[1].opBord);
    EXPECT_EQ(b.BordTabel(1, 3), "-Jan Berg #1#Gr01- #2#1000");
    EXPECT_EQ(b.paarVragen.size(), 2u);
    EXPECT_EQ(modSlepen::SpelerInfo(b, 2),
              "    Spelergegevens:\r\nNaam:  Piet Dam #1#Gr02- #2#1000\r\nSpelerID:  100002\r\nLedenGroep:  Gr02-\r\n");
}

void BsDruk(QWidget* w, Qt::MouseButton knop, double xmm, double ymm) {
    const QPointF p(xmm * BordVlak::kPxPerMm, ymm * BordVlak::kPxPerMm);
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knop, knop, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(BordStaat, EenAndereGastheerToontHetBordInVlakken) {
    EigenBord b;
    BsTweeParen(b);
    b.BordTabel(1, 3) = "lbl1";
    modBord::ToonDim(b);
    BordVlak bord(b, BordVlak::Soort::Bord);
    BordVlak lijst(b, BordVlak::Soort::Beschikbaar);
    EXPECT_EQ(bord.objectName(), "P1");
    EXPECT_EQ(bord.width(), static_cast<int>(BordTekening::BordBreedte(b) * BordVlak::kPxPerMm) + 1);
    const Naamlabel& jan = b.lblN[1];
    EXPECT_EQ(bord.LabelOp(jan.links + 1, jan.boven + 1), 1);
    EXPECT_EQ(lijst.LabelOp(jan.links + 1, jan.boven + 1), 0);  // Jan is on the board
    EXPECT_EQ(lijst.LabelOp(b.lblN[2].links + 1, b.lblN[2].boven + 1), 2);

    // A right click on Jan: his information; a left press on A2's free place marks it.
    BsDruk(&bord, Qt::RightButton, jan.links + 1, jan.boven + 1);
    ASSERT_NE(bord.infoVak(), nullptr);
    EXPECT_TRUE(bord.infoVak()->text().startsWith("    Spelergegevens:\nNaam:  Jan Berg"));
    BsDruk(&bord, Qt::LeftButton, (b.KolomPosities[3] + b.KolomPosities[4]) / 2, b.RegelHoogte * 1.5);
    EXPECT_EQ(b.GekozenRegel, 2);
    EXPECT_EQ(b.GekozenKolom, 3);
    EXPECT_TRUE(bord.wijzer().aan());
    EXPECT_FALSE(bord.grab().isNull());

    // A label let go on the board reaches the host in millimetres.
    std::vector<std::tuple<int, double, double>> los;
    QObject::connect(&bord, &BordVlak::labelLosgelaten, [&](int n, double x, double y) { los.emplace_back(n, x, y); });
    auto* mime = new QMimeData;
    mime->setData("application/x-afmelding-naamlabel", "2");
    bord.show();
    QDragEnterEvent binnen(QPoint(40, 20), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bord, &binnen);
    EXPECT_TRUE(binnen.isAccepted());
    QDropEvent drop(QPointF(40, 20), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bord, &drop);
    ASSERT_EQ(los.size(), 1u);
    EXPECT_EQ(std::get<0>(los[0]), 2);
    EXPECT_DOUBLE_EQ(std::get<1>(los[0]), 40 / BordVlak::kPxPerMm);
    EXPECT_DOUBLE_EQ(std::get<2>(los[0]), 20 / BordVlak::kPxPerMm);
    delete mime;
    EXPECT_TRUE(b.m.getoond.empty());
}

TEST(BordStaat, EenAndereGastheerPrintHetBord) {
    EigenBord b;
    BsTweeParen(b);
    b.BordTabel(1, 3) = "lbl1";
    b.BordTabel(1, 5) = "lbl2";
    b.BordTabel(2, 5) = "0";
    b.Label5 = "Demo dinsdag";
    // Jan played in line B last round, Piet in none.
    b.ToonLijnInfo = 1;
    b.RondeSpelersPerLijn = {"", "-100007-", "-100001-"};
    const auto ind = modPrScherm::Indeling(b.BordTabel.N(), b.RegelHoogte);
    tlm::Opnamevlak v;
    modPrScherm::TekenBlad(v, b, ind, 1, 20, 20);
    EXPECT_NE(v.zoekTekst("Afmeldlijst: Demo dinsdag"), nullptr);
    EXPECT_NE(v.zoekTekst("Blad 1 (1)"), nullptr);
    EXPECT_NE(v.zoekTekst("Jan Berg"), nullptr);
    EXPECT_EQ(b.vasteParen, 1);  // the host's fixed pairs before their marks
    // Jan's line mark in line B's colour beside his name; the empty place of A2 in red.
    const double naamEind = 20 + b.KolomPosities[3] + b.NaamKolomBreedte;
    int lijnMerk = 0, rood = 0;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Vlak)) {
        if (std::abs(o.x - (naamEind - 2.3)) < 1e-6 && std::abs(o.breedte - 1.2) < 1e-6 && o.kleur == QColor(255, 0, 0))
            ++lijnMerk;
        if (std::abs(o.x - (20 + b.KolomPosities[3] + 23)) < 1e-6 && o.kleur == QColor(255, 0, 0)) ++rood;
    }
    EXPECT_EQ(lijnMerk, 1);
    EXPECT_EQ(rood, 1);
    EXPECT_EQ(b.FoutGezien, 1);
}

}  // namespace BordStaat_test
