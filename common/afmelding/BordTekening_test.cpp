/*
 * Draws boards, column headings and the list of available players on a recording surface, then
 * checks the recorded fills, lines and texts by colour, position and size. The tests set up a
 * state, fill the table with rows of cells split by "|", call the drawing code and search what it
 * left on the surface. Expected places are written as sums of the left margin of 0.2, a column's
 * start and an inset, with rows 4.23 high, so a change in the default layout measures shows up
 * here as shifted numbers.
 */
#include "BordTekening.h"

#include "Namen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "modBord.h"
#include "TestStaat.h"
#include "modAlgemeen.h"

#include <gtest/gtest.h>

namespace BordTekening_test {

using namespace seatora;
using tlm::Opdrachtsoort;

// The constructor loads the start settings, so a test changes only the fields it is about, and
// does so before drawing.
struct Bord : TestStaat {
    tlm::Opnamevlak v;
    Bord() { modAlgemeen::StartInstellingen(st); }
    void teken() { BordTekening::TekenBord(v, st); }
    // The fills of one colour, in drawing order.
    std::vector<tlm::Tekenopdracht> vlakken(const QColor& kleur) const {
        // Colour is the only filter, so parts that share a colour come back together: a red line
        // band and a red check block are both in the result for red, and only drawing order tells
        // them apart.
        std::vector<tlm::Tekenopdracht> uit;
        for (const auto& o : v.vanSoort(Opdrachtsoort::Vlak))
            if (o.kleur == kleur) uit.push_back(o);
        return uit;
    }
};

const QColor kRood(255, 0, 0), kBlauw(0, 0, 255), kGeel(255, 255, 0);

// The line number is the letter's code minus 64, so G is 7; with six colours in the order it is
// expected to start again at the first, red like A. White text belongs to pure red and pure blue
// bands only.
TEST(BordTekening, LijnbandenEnHunTekstkleur) {
    struct Geval {
        const char* volgorde;
        const char* lijn;
        QColor band;
        QColor tekst;
    };
    const Geval gevallen[] = {
        {"123456", "A1", kRood, Qt::white},       {"123456", "B1", kBlauw, Qt::white},
        {"123456", "C1", kGeel, Qt::black},       {"123456", "D1", QColor(255, 153, 17), Qt::black},
        {"123456", "G1", kRood, Qt::white},       {"123456", "H1", kBlauw, Qt::white},
        {"213456", "A1", kBlauw, Qt::white},      {"213456", "B1", kRood, Qt::white},
        {"654321", "A1", QColor(192, 255, 255), Qt::black},
    };
    for (const Geval& g : gevallen) {
        Bord b;
        b.st.KleurVolgordeLijnen = QString::fromLatin1(g.volgorde);
        // The constructor has already run the start settings, so an order string set afterwards
        // must be converted to the colour table before the board is drawn.
        modAlgemeen::LijnKleurenNaarTabel(b.st);
        VulBord(b.st, {QString::fromLatin1(g.lijn) + "|||"});
        b.teken();
        const auto banden = b.vlakken(g.band);
        // ASSERT rather than EXPECT, because the next lines read element 0 and must not run on an
        // empty list.
        ASSERT_EQ(banden.size(), 1u) << g.volgorde << " " << g.lijn;
        EXPECT_NEAR(banden[0].x, 0.2, 1e-9);
        EXPECT_NEAR(banden[0].breedte, 7, 1e-9);
        const auto* t = b.v.zoekTekst(QString::fromLatin1(g.lijn));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->kleur, g.tekst) << g.volgorde << " " << g.lijn;
        EXPECT_TRUE(t->lettertype.vet);
        // Centred in the line column; the row number in its own.
        EXPECT_NEAR(t->links + t->breedte / 2, 0.2 + 3.5, 1e-6);
        // The text has to match as a whole, since "A1" holds a 1 too. The row number stands in
        // column 7, which starts at 138.5 and is 8 wide, hence the centre at 138.5 + 4.
        const auto* nr = b.v.zoekTekst("1");
        ASSERT_NE(nr, nullptr);
        EXPECT_NEAR(nr->links + nr->breedte / 2, 0.2 + 138.5 + 4, 1e-6);
        EXPECT_EQ(nr->kleur, QColor(Qt::black));
    }
}

TEST(BordTekening, ZijtekstenEnOntbrekendeNamen) {
    Bord b;
    // ":-Klaas" carries both marks. The drawing strips ":" first and then looks for "-", so both
    // go and the name is struck through; in the order "-:" the colon would stay in the text.
    VulBord(b.st, {"A1|:Afwezig|Jansen|-Pietersen|:-Klaas", "A2||(naam ontbreekt)||"});
    b.teken();
    struct Verwacht {
        const char* tekst;
        double x;
        QColor kleur;
        bool vet;
    };
    // Each x is margin, column start and a 0.5 inset: 0.2 + 7 + 0.5 = 7.7 for column 2. The
    // missing name starts at the plain inset too, because its indent is six blanks inside the text
    // itself.
    const Verwacht verwacht[] = {{"Afwezig", 7.7, kRood, true},
                                 {"Jansen", 39.7, Qt::black, false},
                                 {"Pietersen", 75.2, kRood, true},
                                 {"Klaas", 107.2, kRood, true},
                                 {"      (naam ontbreekt)", 39.7, QColor(100, 100, 100), false}};
    for (const Verwacht& w : verwacht) {
        const auto* t = b.v.zoekTekst(QString::fromLatin1(w.tekst));
        ASSERT_NE(t, nullptr) << w.tekst;
        EXPECT_NEAR(t->links, w.x, 1e-9) << w.tekst;
        EXPECT_EQ(t->kleur, w.kleur) << w.tekst;
        EXPECT_EQ(t->lettertype.vet, w.vet) << w.tekst;
    }
    // "-" strikes the text through: a red line over its whole width, once for each such text.
    int doorgehaald = 0;
    // Grid lines are grey, so red singles out the strikes.
    for (const auto& l : b.v.vanSoort(Opdrachtsoort::Lijn))
        if (l.kleur == kRood) {
            ++doorgehaald;
            EXPECT_NEAR(l.y, l.y2, 1e-9);
        }
    EXPECT_EQ(doorgehaald, 2);
    EXPECT_EQ(b.v.zoekTekstMet(":"), nullptr);
}

TEST(BordTekening, AfwezigPaarEnAfwezigeSpeler) {
    struct Geval {
        int individueel;
        const char* tekst;
        double breedte;
    };
    // A pair's box runs from column 3 (39) to the start of column 6 (106.5), a single player's to
    // column 4 (71), less 0.3 at either side.
    for (const Geval& g : {Geval{0, "Afwezig paar", 106.5 - 39 - 0.6}, Geval{1, "Afwezige speler", 71 - 39 - 0.6}}) {
        Bord b;
        b.st.IsIndividueel = g.individueel;
        VulBord(b.st, {"A1||Jansen|Pietersen|", g.individueel ? "A2||0||" : "A2||0|0|"});
        b.teken();
        const auto vak = b.vlakken(QColor(140, 140, 140));
        ASSERT_EQ(vak.size(), 1u) << g.tekst;
        EXPECT_NEAR(vak[0].x, 0.2 + 39 + 0.3, 1e-9);
        EXPECT_NEAR(vak[0].y, 4.23 + 0.45, 1e-9);
        EXPECT_NEAR(vak[0].breedte, g.breedte, 1e-9);
        EXPECT_NEAR(vak[0].hoogte, 4.23 - 0.45, 1e-9);
        int kruis = 0;
        for (const auto& l : b.v.vanSoort(Opdrachtsoort::Lijn)) kruis += l.kleur == QColor(90, 90, 90);
        EXPECT_EQ(kruis, 2);
        const auto* t = b.v.zoekTekst(QString::fromLatin1(g.tekst));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->kleur, QColor(Qt::white));
        // A recorder would still hold a text that was painted over, so finding none proves that
        // the "0" cells are skipped.
        EXPECT_EQ(b.v.zoekTekst("0"), nullptr);  // covered by the box
    }
}

TEST(BordTekening, LeegRasterEnMarkeringen) {
    Bord b;
    // No rows are filled in, so the row count comes from this field. 37 × 4.23 = 156.51, which
    // rounds to the 157 expected below.
    b.st.AantalRasterRegels = 37;
    b.teken();
    // The empty grid: vertical lines 37 rows long in whole millimetres, a "+" in every row.
    int verticaal = 0;
    for (const auto& l : b.v.vanSoort(Opdrachtsoort::Lijn))
        if (l.x == l.x2) {
            ++verticaal;
            EXPECT_NEAR(l.y2 - l.y, 157, 1e-9);
        }
    EXPECT_EQ(verticaal, 8);
    EXPECT_EQ(b.v.zoekTeksten("+").size(), 37u);

    // The marks of the check: the red block at the right end of the player place, the "?"
    // squares outside the pair's places.
    Bord m;
    VulBord(m.st, {"A1||||"});
    m.st.Markeringen = {{MarkSoort::Rood, 1, 5}, {MarkSoort::Vraag, 1, 2}, {MarkSoort::Vraag, 1, 6},
                        {MarkSoort::Vraag, 1, 3}, {MarkSoort::Geel, 1, 6}};
    m.teken();
    const auto rood = m.vlakken(kRood);
    ASSERT_EQ(rood.size(), 2u);  // the line band and the block
    // The band is filled before the marks, so the block is element 1. It begins 32 - 8 - 1 = 23
    // into the name column, leaving 1 free at the right.
    EXPECT_NEAR(rood[1].x, 0.2 + 74.5 + 23, 1e-9);
    EXPECT_NEAR(rood[1].breedte, 8, 1e-9);
    EXPECT_NEAR(rood[1].hoogte, 4.23 - 1, 1e-9);
    const auto vraag = m.vlakken(QColor(255, 127, 0));
    ASSERT_EQ(vraag.size(), 2u);  // none for column 3
    EXPECT_NEAR(vraag[0].x, 0.2 + 39 - 4.23 - 3, 1e-9);
    EXPECT_NEAR(vraag[1].x, 0.2 + 106.5 + 1, 1e-9);
    EXPECT_NEAR(vraag[1].breedte, 4.23 - 1, 1e-9);
    const auto geel = m.vlakken(kGeel);
    ASSERT_EQ(geel.size(), 1u);
    EXPECT_NEAR(geel[0].x, 0.2 + 106.5, 1e-9);
    EXPECT_NEAR(geel[0].breedte, 32, 1e-9);
}

TEST(BordTekening, VasteTafelParen) {
    Bord b;
    VulBord(b.st, {"A1||||", "A2||||", "B1||||"});
    // Each entry has "#" on both sides and the search includes them, so "A1" would not match
    // inside "#A11#".
    b.st.LijnSchemaLijst = QStringLiteral("#A2##B1#");
    b.teken();
    EXPECT_TRUE(b.vlakken(QColor(255, 0, 255)).empty());  // not asked for
    b.st.ToonVastTafelPaar = 1;
    // A fresh surface keeps the second drawing apart from the first.
    tlm::Opnamevlak v;
    BordTekening::TekenBord(v, b.st);
    std::vector<double> y;
    for (const auto& o : v.vanSoort(Opdrachtsoort::Vlak))
        if (o.kleur == QColor(255, 0, 255)) {
            y.push_back(o.y);
            EXPECT_NEAR(o.x, 0.2 + 39 - 3, 1e-9);
            EXPECT_NEAR(o.breedte, 4.23 - 2, 1e-9);
        }
    ASSERT_EQ(y.size(), 2u);
    EXPECT_NEAR(y[0], 4.23 + 1, 1e-9);
    EXPECT_NEAR(y[1], 2 * 4.23 + 1, 1e-9);
}

TEST(BordTekening, Kolomkoppen) {
    for (int indiv : {0, 1}) {
        Bord b;
        b.st.IsIndividueel = indiv;
        BordTekening::TekenKolomkoppen(b.v, b.st);
        const auto* regnr = b.v.zoekTekst("Regnr");
        ASSERT_NE(regnr, nullptr);
        EXPECT_NEAR(regnr->links + regnr->breedte / 2, 0.2 + 138.5 + 4 - 1.5, 1e-6);
        EXPECT_EQ(regnr->kleur, kBlauw);
        EXPECT_TRUE(regnr->lettertype.vet);
        const auto* lijn = b.v.zoekTekst("Lijn");
        ASSERT_NE(lijn, nullptr);
        EXPECT_NEAR(lijn->links + lijn->breedte / 2, 0.2 + 3.5, 1e-6);
        EXPECT_EQ(b.v.zoekTeksten("Hulpkolom").size(), 2u);
        EXPECT_EQ(b.v.zoekTekst("Speler2") != nullptr, indiv == 0);
        EXPECT_EQ(b.v.zoekTekst("+") != nullptr, indiv == 0);
        EXPECT_EQ(b.v.zoekTekst(indiv ? "Speler" : "Speler1") != nullptr, true);
    }
}

// The three panels of the board window as they are painted, with a club's longest names:
// labels on the board and in the list of available players, side texts beside them, the
// column headings above, each name within its own place.
TEST(BordTekening, LangeNamenOpDeSchermvlakken) {
    Bord b;
    // Index 0 is a filler: the drawing loops start at 1, so label n sits at index n.
    b.st.lblN.assign(1, Naamlabel{});
    const auto& spelers = tlm::toets::LangeSpelers();
    // Four names are used twice: labels 1 to 4 go on the board, and 5 to 8 stay in the list with
    // the same names but other ids.
    for (int i = 1; i <= 8; ++i)
        b.st.lblN.push_back(Naamlabel{tlm::VolleNaam(spelers[static_cast<size_t>((i - 1) % 4)]) + " #1#Gr01- #2#" +
                                      QString::number(100000 + i) + " #3#" + QString::number(i)});
    // A substitute from outside the club with the longest name (50 letters) beside row A1.
    VulBord(b.st, {"A1||lbl1|lbl2|:" + tlm::VolleNaam(spelers[0]), "A2||lbl3|lbl4|-" + tlm::VolleNaam(spelers[3]),
                   "A3|:" + tlm::toets::LangePaarnaam(1) + "|||", ""});
    afmelding::modBord::LabelsTerugNaarP2(b.st);
    // Gives rows 1, 1, 2, 2 with places 2 and 3 in turn, matching the lbl1 to lbl4 cells above.
    for (int n = 1; n <= 4; ++n) ASSERT_TRUE(afmelding::modBord::PlaatsLabel(b.st, n, (n + 1) / 2, n % 2 ? 2 : 3));
    afmelding::modBord::SchikBeschikbaar(b.st);
    tlm::Opnamevlak bord(tlm::Paginaformaat{BordTekening::BordBreedte(b.st), BordTekening::BordHoogte(b.st) + 10, {}});
    BordTekening::TekenBord(bord, b.st);
    tlm::Opnamevlak lijst(tlm::Paginaformaat{BordTekening::BeschikbaarBreedte(b.st), BordTekening::BeschikbaarHoogte(b.st), {}});
    BordTekening::TekenBeschikbaar(lijst, b.st);
    tlm::Opnamevlak koppen(tlm::Paginaformaat{BordTekening::BordBreedte(b.st), 250 / 56.7, {}});
    BordTekening::TekenKolomkoppen(koppen, b.st);
    for (const tlm::Opnamevlak* v : {&bord, &lijst, &koppen}) {
        const QStringList fouten = tlm::toets::Opmaakfouten(*v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
    }
    EXPECT_NE(bord.zoekTekstMet(spelers[0].achternaam), nullptr) << tlm::toets::Teksten(bord).toStdString();
    // The substitute whole, in a shorter form of the one order (initials, the infix short) or
    // cut with the mark, in no smaller type than the floor.
    std::vector<tlm::Tekenopdracht> zij;
    for (const auto& o : bord.tekstenOpPagina(1))
        if (o.tekst.contains(spelers[0].achternaam.left(8)) && o.lettertype.vet) zij.push_back(o);
    ASSERT_EQ(zij.size(), 1u) << tlm::toets::Teksten(bord).toStdString();
    EXPECT_TRUE(tlm::NaamVormen(spelers[0]).contains(zij[0].tekst) || zij[0].tekst.endsWith(QChar(0x2026)))
        << zij[0].tekst.toStdString();
    EXPECT_GE(zij[0].lettertype.punten, 6.0);
    // Label 3 with this name is on the board, so the list must show it through label 7.
    EXPECT_NE(lijst.zoekTekstMet(spelers[2].achternaam.left(8)), nullptr) << tlm::toets::Teksten(lijst).toStdString();
}

}  // namespace BordTekening_test
