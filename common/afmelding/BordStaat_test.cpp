#include "BordStaat.h"
#include "BordTekening.h"

#include "Melding.h"
#include "Opnamevlak.h"

#include <gtest/gtest.h>

namespace BordStaat_test {

using namespace afmelding;

// A host of the board of its own: only the board state and its messages.
struct EigenBord : BordStaat {
    mutable tlm::TestMeldingen m;
    tlm::Meldingen& meldingen() const override { return m; }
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

}  // namespace BordStaat_test
