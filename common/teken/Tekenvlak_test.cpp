/*
 * Checks the drawing surface by drawing on an Opnamevlak and reading the recorded operations back.
 * Expected text positions are computed from widths the surface itself measures, so the tests don't
 * depend on the exact size of a font. The later tests draw documents the same way and look at page
 * counts, formats and page ranges. ASSERT guards the sizes and some lookups, since the lines after
 * it would otherwise read an element that isn't there.
 */
#include "Document.h"
#include "Opnamevlak.h"
#include "Tekenvlak.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace tekenvlak_test {

namespace {

using tlm::Kaartkleur;
using tlm::Opdrachtsoort;
using tlm::Opnamevlak;
using tlm::Paginaformaat;
using tlm::Stand;
using tlm::Uitlijning;

// One text is drawn at x = 100 in three alignments. The left edge must shift by none, half or all
// of the measured width, while the recorded x stays the 100 that was passed in.
TEST(Tekenvlak, TekstUitgelijndOpEenPunt) {
    struct Geval {
        Uitlijning u;
        double factor;   // left = x - factor * width
    };
    for (const Geval& g : {Geval{Uitlijning::Links, 0.0}, Geval{Uitlijning::Midden, 0.5},
                           Geval{Uitlijning::Rechts, 1.0}}) {
        Opnamevlak v;
        v.zetLettertype({"Arial", 11, true});
        v.zetKleur(QColor(0, 0, 255));
        const double b = v.tekstBreedte(QStringLiteral("57,12%"));
        const double rechts = v.tekst(100, 50, QStringLiteral("57,12%"), g.u);
        // Exactly one operation: measuring the text beforehand must record nothing.
        ASSERT_EQ(v.opdrachten().size(), 1u);
        const tlm::Tekenopdracht& t = v.opdrachten()[0];
        EXPECT_EQ(t.soort, Opdrachtsoort::Tekst);
        EXPECT_EQ(t.tekst, QStringLiteral("57,12%"));
        EXPECT_EQ(t.lettertype.naam, QStringLiteral("Arial"));
        EXPECT_EQ(t.lettertype.punten, 11.0);
        EXPECT_TRUE(t.lettertype.vet);
        EXPECT_EQ(t.kleur, QColor(0, 0, 255));
        EXPECT_EQ(t.uitlijning, g.u);
        EXPECT_EQ(t.x, 100.0);
        EXPECT_EQ(t.y, 50.0);
        EXPECT_DOUBLE_EQ(t.breedte, b);
        EXPECT_DOUBLE_EQ(t.links, 100.0 - g.factor * b);
        // The value returned by tekst must equal the right edge that follows from the recorded
        // left edge and width.
        EXPECT_DOUBLE_EQ(rechts, t.rechts());
        EXPECT_DOUBLE_EQ(t.hoogte, v.tekstHoogte());
        EXPECT_EQ(t.pagina, 1);
    }
}

// The column from 35, 12 wide, has its centre at 41, and the text must lie evenly around it. The
// right-aligned one must end at 146 + 16 = 162.
TEST(Tekenvlak, TekstInKolomEnVerticaalMidden) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 10});
    const double b = v.tekstBreedte(QStringLiteral("Paar"));
    // No alignment is given, so this also covers the default, Midden.
    v.tekstInKolom(35, 12, v.midden(40, 5.5), QStringLiteral("Paar"));
    v.tekstInKolom(146, 16, 45.5, QStringLiteral("1,23"), Uitlijning::Rechts);
    const auto* paar = v.zoekTekst(QStringLiteral("Paar"));
    ASSERT_NE(paar, nullptr);
    EXPECT_NEAR(paar->links, 35 + (12 - b) / 2, 1e-9);
    EXPECT_NEAR(paar->y, 40 + (5.5 - v.tekstHoogte()) / 2, 1e-9);
    EXPECT_NEAR(v.zoekTekst(QStringLiteral("1,23"))->rechts(), 162.0, 1e-9);
}

// Each sign starts at the right edge returned for the one before, as a caller would do to set them
// side by side.
TEST(Tekenvlak, KaartkleurenInSymboolMetRoodVoorHartenEnRuiten) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 9});
    double x = 10;
    for (Kaartkleur k : {Kaartkleur::Schoppen, Kaartkleur::Harten, Kaartkleur::Ruiten,
                         Kaartkleur::Klaveren})
        x = v.kaartkleur(x, 20, k);
    const auto teksten = v.tekstenOpPagina(1);
    ASSERT_EQ(teksten.size(), 4u);
    EXPECT_EQ(v.tekstregels().join(QString()), QStringLiteral("\u2660\u2665\u2666\u2663"));
    for (const auto& t : teksten) {
        EXPECT_EQ(t.lettertype.naam, QStringLiteral("Symbol"));
        // Only the font name is replaced for a sign; the size of 9 set above must remain.
        EXPECT_EQ(t.lettertype.punten, 9.0);
        const bool rood = t.tekst == QStringLiteral("\u2665") || t.tekst == QStringLiteral("\u2666");
        EXPECT_EQ(t.kleur, rood ? QColor(255, 0, 0) : QColor(Qt::black)) << t.tekst.toStdString();
    }
    EXPECT_DOUBLE_EQ(teksten[1].links, teksten[0].rechts());
    // The surface's own font and colour are back.
    EXPECT_EQ(v.lettertype().naam, QStringLiteral("Arial"));
    EXPECT_EQ(v.kleur(), QColor(Qt::black));
}

// The four valid codes are tried along with 166, just below the range, and 65, far from it. For
// those two only the false result counts, and the suit in the table is a filler.
TEST(Tekenvlak, SymboolcodesWordenKaartkleuren) {
    struct Geval {
        int code;
        bool geldig;
        Kaartkleur k;
    };
    for (const Geval& g : {Geval{167, true, Kaartkleur::Klaveren}, Geval{168, true, Kaartkleur::Ruiten},
                           Geval{169, true, Kaartkleur::Harten}, Geval{170, true, Kaartkleur::Schoppen},
                           Geval{166, false, Kaartkleur::Schoppen}, Geval{65, false, Kaartkleur::Schoppen}}) {
        Kaartkleur k = Kaartkleur::Schoppen;
        EXPECT_EQ(tlm::KaartkleurUitSymboolcode(g.code, &k), g.geldig) << g.code;
        if (g.geldig) {
            EXPECT_EQ(k, g.k) << g.code;
        }
    }
}

// The colour changes between the line and the rectangle. The line must stay black, which shows
// that an operation keeps the state of the moment it was drawn.
TEST(Tekenvlak, LijnenRechthoekenEnVlakken) {
    Opnamevlak v;
    v.zetLijndikte(0.4);
    v.lijn(20, 45.5, 196, 45.5);
    v.zetKleur(QColor(200, 200, 200));
    v.rechthoek(10, 10, 47.1, 15);
    v.vulRechthoek(20, 40, 176, 5.5, QColor(230, 230, 230));
    v.afbeelding(5, 5, 30, 20, QImage(10, 10, QImage::Format_RGB32));
    const auto lijnen = v.vanSoort(Opdrachtsoort::Lijn);
    ASSERT_EQ(lijnen.size(), 1u);
    EXPECT_EQ(lijnen[0].x2, 196.0);
    EXPECT_EQ(lijnen[0].y2, 45.5);
    EXPECT_EQ(lijnen[0].lijndikte, 0.4);
    EXPECT_EQ(lijnen[0].kleur, QColor(Qt::black));
    const auto vakken = v.vanSoort(Opdrachtsoort::Rechthoek);
    ASSERT_EQ(vakken.size(), 1u);
    EXPECT_EQ(vakken[0].breedte, 47.1);
    EXPECT_EQ(vakken[0].kleur, QColor(200, 200, 200));
    const auto vlakken = v.vanSoort(Opdrachtsoort::Vlak);
    ASSERT_EQ(vlakken.size(), 1u);
    // The fill has its own colour, not the 200 grey that is current on the surface.
    EXPECT_EQ(vlakken[0].kleur, QColor(230, 230, 230));
    EXPECT_EQ(vlakken[0].hoogte, 5.5);
    EXPECT_EQ(v.vanSoort(Opdrachtsoort::Afbeelding).size(), 1u);
}

TEST(Tekenvlak, PaginasEnFormaten) {
    Opnamevlak v;
    // Page 1 is current from the start but has not begun, so it doesn't count yet.
    EXPECT_EQ(v.aantalPaginas(), 0);
    // Before anything is drawn the format is that of page 1.
    v.zetPaginaformaat(Paginaformaat::A4(Stand::Liggend));
    v.tekst(10, 10, QStringLiteral("een"));
    // Once drawn on, a new format is for the pages after it.
    v.zetPaginaformaat(Paginaformaat::A4(Stand::Staand));
    // The portrait format set just above must wait: page 1 already has a text on it.
    EXPECT_EQ(v.paginaformaat().stand(), Stand::Liggend);
    v.tekst(10, 20, QStringLiteral("nog een"));
    v.nieuwePagina();
    v.nieuwePagina();   // page 2 stays blank
    v.tekst(10, 10, QStringLiteral("drie"));
    v.nieuwePagina();   // trailing: no blank page 4
    EXPECT_EQ(v.aantalPaginas(), 3);
    // The current page number runs one ahead of the pages begun, because page 4 was turned to but
    // never drawn on.
    EXPECT_EQ(v.pagina(), 4);
    EXPECT_EQ(v.formaatVanPagina(1), Paginaformaat::A4(Stand::Liggend));
    // Page 2 has no drawing, yet it was begun when it was left, with the format that was waiting.
    EXPECT_EQ(v.formaatVanPagina(2), Paginaformaat::A4(Stand::Staand));
    EXPECT_EQ(v.formaatVanPagina(3).breedte, 210.0);
    EXPECT_EQ(v.tekstregels(1), QStringList({"een", "nog een"}));
    EXPECT_TRUE(v.opPagina(2).empty());
    EXPECT_EQ(v.tekstregels(3), QStringList({"drie"}));
    EXPECT_EQ(v.zoekTekst(QStringLiteral("drie"))->pagina, 3);
    EXPECT_EQ(v.zoekTekst(QStringLiteral("drie"), 1), nullptr);
}

// The margins are given as left, top, right, bottom. That leaves 297 - 20 - 10 = 267 in width and
// 210 - 20 - 15 = 175 in height.
TEST(Tekenvlak, A4EnMarges) {
    const Paginaformaat f = Paginaformaat::A4(Stand::Liggend, {20, 20, 10, 15});
    EXPECT_EQ(f.breedte, 297.0);
    EXPECT_EQ(f.hoogte, 210.0);
    EXPECT_TRUE(f.isA4());
    EXPECT_EQ(f.bruikbareBreedte(), 267.0);
    EXPECT_EQ(f.bruikbareHoogte(), 175.0);
    // Only the height differs from the default 210 x 297, so one wrong side is enough to fail
    // isA4.
    Paginaformaat lang;
    lang.hoogte = 400;
    EXPECT_FALSE(lang.isA4());
    EXPECT_EQ(lang.stand(), Stand::Staand);
}

TEST(Opnamevlak, ZoekenInRijenEnAfspelen) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 11});
    // Drawn first but lying furthest to the right, so the band search below has to order by
    // position and not by drawing order.
    v.tekst(150, 45.6, QStringLiteral("57,12%"), Uitlijning::Rechts);
    v.tekst(20, 45.6, QStringLiteral("1"));
    v.tekst(39, 45.6, QStringLiteral("A7"));
    v.tekst(20, 51.1, QStringLiteral("2"));
    // The band from 45.5 to 51.0 takes in the row at 45.6 and leaves out the one at 51.1.
    const auto rij = v.tekstenInBand(1, 45.5, 51.0);
    ASSERT_EQ(rij.size(), 3u);
    EXPECT_EQ(rij[0].tekst, QStringLiteral("1"));
    EXPECT_EQ(rij[1].tekst, QStringLiteral("A7"));
    EXPECT_EQ(rij[2].tekst, QStringLiteral("57,12%"));
    EXPECT_EQ(v.zoekTekstMet(QStringLiteral("12%"))->tekst, QStringLiteral("57,12%"));
    // This search wants the whole text: "57,12%" contains a 2 but must not be found.
    EXPECT_EQ(v.zoekTeksten(QStringLiteral("2")).size(), 1u);

    // Played back on another surface's page 2: the same, on that page.
    Opnamevlak kopie;
    // Leaves page 1 blank, so the playback starts on page 2 while the source operations carry page
    // 1.
    kopie.nieuwePagina();
    v.speelAf(kopie, 1);
    ASSERT_EQ(kopie.opdrachten().size(), 4u);
    EXPECT_EQ(kopie.opdrachten()[0].pagina, 2);
    EXPECT_DOUBLE_EQ(kopie.opdrachten()[0].links, v.opdrachten()[0].links);
    EXPECT_EQ(kopie.opdrachten()[0].lettertype, v.opdrachten()[0].lettertype);
}

// The document is drawn once whole and once from page 2 on. Page 2 alone is landscape, so a format
// taken from the wrong page would show.
TEST(Document, FunctieDocumentTekentPaginaVanTot) {
    tlm::FunctieDocument doc(3, Paginaformaat::A4(), [](tlm::Tekenvlak& v, int k) {
        v.tekst(20, 20, QStringLiteral("Pagina %1").arg(k));
    });
    doc.zetFormaatPerPagina([](int k) { return Paginaformaat::A4(k == 2 ? Stand::Liggend : Stand::Staand); });
    Opnamevlak alles;
    EXPECT_EQ(tlm::TekenDocument(doc, alles), 3);
    EXPECT_EQ(alles.aantalPaginas(), 3);
    EXPECT_EQ(alles.tekstregels(2), QStringList({"Pagina 2"}));
    EXPECT_EQ(alles.formaatVanPagina(2).stand(), Stand::Liggend);
    EXPECT_EQ(alles.formaatVanPagina(3).stand(), Stand::Staand);

    Opnamevlak deel;
    EXPECT_EQ(tlm::TekenDocument(doc, deel, 2, 9), 2);   // clamped to the last page
    EXPECT_EQ(deel.tekstregels(), QStringList({"Pagina 2", "Pagina 3"}));
    // The target surface numbers its own pages: its page 1 holds page 2 of the document, with that
    // page's landscape format.
    EXPECT_EQ(deel.formaatVanPagina(1).stand(), Stand::Liggend);

    // A page with nothing on it is still a page.
    tlm::FunctieDocument leeg(2, Paginaformaat::A4(), nullptr);
    Opnamevlak l;
    EXPECT_EQ(tlm::TekenDocument(leeg, l), 2);
    EXPECT_EQ(l.aantalPaginas(), 2);
}

// 24 cards, 12 per page, in the manner of a print loop that turns pages itself.
void TekenKaarten(tlm::Tekenvlak& v, int kaarten) {
    // Places card i in column i % 4 and row (i % 12) / 4, with steps of 50 and 68 mm. Card 17 has
    // i = 16: column 0, row 1, so its corner is at 10, 78.
    for (int i = 0; i < kaarten; ++i) {
        // The page turns before card 13, not after card 12, so a full last page is not followed by
        // another turn. The i > 0 test keeps the first card from leaving page 1 blank.
        if (i > 0 && i % 12 == 0) v.nieuwePagina();
        v.rechthoek(10 + (i % 4) * 50, 10 + ((i % 12) / 4) * 68, 47.1, 63);
        v.tekst(12 + (i % 4) * 50, 12 + ((i % 12) / 4) * 68, QStringLiteral("Spel %1").arg(i + 1));
    }
}

// The drawing function turns its pages itself, so the document can learn their number only by
// running it. The counter shows that a second question doesn't run it again.
TEST(Document, StroomDocumentTeltZijnPaginas) {
    int getekend = 0;
    tlm::StroomDocument doc(Paginaformaat::A4(), [&](tlm::Tekenvlak& v) {
        ++getekend;
        TekenKaarten(v, 24);
    });
    EXPECT_EQ(doc.aantalPaginas(), 2);
    EXPECT_EQ(doc.aantalPaginas(), 2);
    EXPECT_EQ(getekend, 1);   // counted once

    Opnamevlak v;
    // Asks for page 2 only. The result is a single page holding cards 13 to 24, numbered 1 on the
    // target surface.
    tlm::TekenDocument(doc, v, 2, 2);
    EXPECT_EQ(v.aantalPaginas(), 1);
    const QStringList t = v.tekstregels(1);
    ASSERT_EQ(t.size(), 12);
    EXPECT_EQ(t.first(), QStringLiteral("Spel 13"));
    EXPECT_EQ(t.last(), QStringLiteral("Spel 24"));
    EXPECT_EQ(v.vanSoort(Opdrachtsoort::Rechthoek).size(), 12u);

    // A function that draws nothing still makes one page, in the format given to the document.
    tlm::StroomDocument leeg(Paginaformaat::A4(Stand::Liggend), [](tlm::Tekenvlak&) {});
    EXPECT_EQ(leeg.aantalPaginas(), 1);
    EXPECT_EQ(leeg.formaat(1).stand(), Stand::Liggend);
}

// The format changes after page 1 has been drawn on and before the turn, so page 1 stays portrait
// and page 2 becomes landscape.
TEST(Document, StroomDocumentVolgtWisselVanFormaat) {
    tlm::StroomDocument doc(Paginaformaat::A4(), [](tlm::Tekenvlak& v) {
        v.tekst(10, 10, QStringLiteral("staand"));
        v.zetPaginaformaat(Paginaformaat::A4(Stand::Liggend));
        v.nieuwePagina();
        v.tekst(10, 10, QStringLiteral("liggend"));
    });
    ASSERT_EQ(doc.aantalPaginas(), 2);
    EXPECT_EQ(doc.formaat(1).stand(), Stand::Staand);
    EXPECT_EQ(doc.formaat(2).stand(), Stand::Liggend);
}

// A range is cut into pieces of at most max pages, the last taking what is left: 3 to 7 by 2 gives
// 3-4, 5-6 and 7-7. A max of 0 means no cutting, and a range whose end lies before its start gives
// no pieces.
TEST(Document, ReeksenVanHoogstensNPaginas) {
    using R = tlm::Paginabereik;
    struct Geval {
        int van, tot, max;
        std::vector<R> verwacht;
    };
    const Geval gevallen[] = {
        {1, 16, 15, {R{1, 15}, R{16, 16}}},
        {1, 15, 15, {R{1, 15}}},
        {1, 30, 15, {R{1, 15}, R{16, 30}}},
        {3, 7, 2, {R{3, 4}, R{5, 6}, R{7, 7}}},
        {1, 5, 0, {R{1, 5}}},
        {5, 4, 3, {}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(tlm::VerdeelInReeksen(g.van, g.tot, g.max), g.verwacht) << g.van << "-" << g.tot;
}

TEST(Tekenvlak, BreekRegelBinnenDeBreedte) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 10});
    const QString tekst = "1 Anna de Vries - Bert Jansen 61,25%, 2 Carla Smit - Dirk Bos 58,10%, "
                          "3 Eva Mulder - Frans de Wit 55,00%";
    // The width is taken from a part of the text itself, so it scales with the font.
    const double breedte = v.tekstBreedte("Carla Smit - Dirk Bos");
    const QStringList regels = tlm::BreekRegel(v, tekst, breedte);
    EXPECT_GT(regels.size(), 3);
    for (const QString& r : regels) EXPECT_LE(v.tekstBreedte(r), breedte) << r.toStdString();
    // Nothing is lost or moved: the lines joined give the words in their order.
    EXPECT_EQ(regels.join(u' '), tekst);
    // A word wider than the line is broken inside it, and an empty line stays one line.
    const QStringList lang = tlm::BreekRegel(v, QString(40, u'W'), v.tekstBreedte("WWWWW"));
    // Joined without blanks this time, because the pieces come from one word.
    EXPECT_EQ(lang.join(QString()), QString(40, u'W'));
    for (const QString& r : lang) EXPECT_LE(v.tekstBreedte(r), v.tekstBreedte("WWWWW"));
    EXPECT_EQ(tlm::BreekRegel(v, "", 50), QStringList{""});
}

}  // namespace

}  // namespace tekenvlak_test
