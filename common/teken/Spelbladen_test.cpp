#include "Spelbladen.h"

#include "Diagramtekens.h"
#include "Getallen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"

#include <gtest/gtest.h>

namespace spelbladen_test {

using namespace tlm;

// A deal table with boards van..tot: north AKQT2 spades, east ten hearts, south the rest of
// its suits, west a void in clubs.
TekstTabel Tabel(int van, int tot) {
    TekstTabel t(36, 22);
    for (int b = van; b <= tot; ++b) {
        t(b, 1) = QString::number(b);
        t(b, 2) = "N / Niem";
        t(b, 4) = "AKQT2";
        t(b, 10) = "AKQJT98765";
        t(b, 14) = "J9";
        t(b, 22) = "";
    }
    return t;
}

// The extra top margin the page can take per layout, from the layout's geometry: the grid
// (rows x cell height below the top margin) ends on the A4 page (297 mm, 210 mm for the
// landscape "4x3"), the heading 9 mm above the grid starts on it. "4x8": 12 + 8 x 34 = 284,
// so 13 mm at most, and at least -(12 - 9) = -3; "3x6": 297 - (12 + 6 x 45) = 15; "2x5":
// 297 - (12 + 5 x 53) = 20; "4x3": 210 - (20 + 3 x 53) = 31, at least -11; compact: 297 -
// (12 + 14 x 19) = 19; its strips for Kofferbridge have no heading: at least -12.
TEST(Spelbladen, ExtraBovenmargeDieHetBladNietKanHebben) {
    struct Geval {
        int layout;
        bool koffer;
        const char* marge;
        const char* fout;   // empty: it fits
    };
    const Geval gevallen[] = {
        {1, false, "0", ""},
        {1, false, "13", ""},
        {1, false, "13.5", "De extra bovenmarge van 13.5 mm past niet op het blad: bij de layout '4x8' moet ze tussen -3 en 13 mm liggen."},
        {1, false, "13,5", ""},    // read as the drawing reads it: 13
        {1, false, "99999", "De extra bovenmarge van 99999 mm past niet op het blad: bij de layout '4x8' moet ze tussen -3 en 13 mm liggen."},
        {1, false, "-3", ""},
        {1, false, "-4", "De extra bovenmarge van -4 mm past niet op het blad: bij de layout '4x8' moet ze tussen -3 en 13 mm liggen."},
        {0, false, "13", ""},
        {2, false, "15", ""},
        {2, false, "16", "De extra bovenmarge van 16 mm past niet op het blad: bij de layout '3x6' moet ze tussen -3 en 15 mm liggen."},
        {3, false, "20", ""},
        {4, false, "31", ""},
        {4, false, "-11", ""},
        {4, false, "32", "De extra bovenmarge van 32 mm past niet op het blad: bij de layout '4x3' moet ze tussen -11 en 31 mm liggen."},
        {5, false, "19", ""},
        {5, true, "-12", ""},
        {5, true, "20", "De extra bovenmarge van 20 mm past niet op het blad: bij de layout 'Compact (Kofferbridge)' moet ze tussen -12 en 19 mm liggen."},
        {1, false, "", ""},        // nothing typed: no extra margin
        {1, false, "abc", ""},     // read as a number, as before: 0
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.marge) + " layout " + std::to_string(g.layout));
        SpelbladInstelling s;
        s.layout = g.layout;
        s.kofferbridge = g.koffer;
        s.extraMarge = QString::fromUtf8(g.marge);
        const QString verwacht = *g.fout ? QString::fromUtf8(g.fout) + "\r\nEr is niets getoond, geprint of gemaakt." : QString();
        EXPECT_EQ(SpelbladMargeFout(s), verwacht);
        if (!verwacht.isEmpty()) continue;
        // What fits is drawn on the page: the last row's bottom edge on it.
        const Printlayout l = GeefPrintlayout(g.layout, g.koffer, Val(s.extraMarge));
        EXPECT_LE(l.bovenMarge + l.rijen * l.celHoogte, g.layout == 4 ? 210.0 : 297.0);
    }
}

TEST(Spelbladen, GeometryOfEveryLayout) {
    struct Rij {
        int index;
        int kolommen, rijen;
        double breedte, hoogte, links, boven, letter;
    } rijen[] = {{0, 3, 8, 63, 34, 10, 12, 7}, {1, 4, 8, 47, 34, 11, 12, 7}, {2, 3, 6, 63, 45, 10, 12, 8},
                 {3, 2, 5, 81, 53, 24, 12, 10}, {4, 4, 3, 67, 53, 14, 20, 9}, {5, 1, 14, 180, 19, 15, 12, 10}};
    for (const Rij& r : rijen) {
        const Printlayout l = GeefPrintlayout(r.index, false, 0);
        EXPECT_EQ(l.kolommen, r.kolommen);
        EXPECT_EQ(l.rijen, r.rijen);
        EXPECT_EQ(l.celBreedte, r.breedte);
        EXPECT_EQ(l.celHoogte, r.hoogte);
        EXPECT_EQ(l.linkerMarge, r.links);
        EXPECT_EQ(l.bovenMarge, r.boven);
        EXPECT_EQ(l.letter, r.letter);
        EXPECT_EQ(SpellenPerBlad(r.index), r.kolommen * r.rijen);
    }
    const Printlayout k = GeefPrintlayout(5, true, 3);
    EXPECT_EQ(k.celBreedte, 189);
    EXPECT_EQ(k.linkerMarge, 8);
    EXPECT_EQ(k.bovenMarge, 15);
    EXPECT_EQ(k.smalVanaf, 8);
    EXPECT_TRUE(GeefPrintlayout(4, false, 0).liggend);
    EXPECT_EQ(PrintlayoutNaam(5), "Compact");
    EXPECT_EQ(PrintlayoutTekst(0), "3 kolommen, 8 rijen = 24 spellen per blad");
}

TEST(Spelbladen, PageCounts) {
    struct Geval {
        int layout, n, paginas;
    } gevallen[] = {{3, 36, 4}, {0, 36, 2}, {0, 24, 1}, {5, 15, 2}, {4, 25, 3}, {1, 33, 2}, {1, 0, 1}};
    for (const Geval& g : gevallen) EXPECT_EQ(AantalBladen(g.layout, g.n), g.paginas) << g.layout << " " << g.n;
    TekstTabel t = Tabel(1, 36);
    SpelbladInstelling s;
    s.layout = 3;
    SpelbladDocument doc(t, 36, s);
    Opnamevlak v;
    TekenDocument(doc, v, 4, 4);
    EXPECT_NE(v.zoekTekst("31"), nullptr);
    EXPECT_NE(v.zoekTekst("36"), nullptr);
    EXPECT_EQ(v.zoekTekst("30"), nullptr);
}

TEST(Spelbladen, TwentyFiveBoardsOnPaper) {
    TekstTabel t = Tabel(1, 25);
    SpelbladInstelling s;
    s.layout = 0;
    s.koptekst = "Clubavond";
    Opnamevlak v;
    v.zetOpPapier(true);
    PrintenZK(v, t, 1, 25, s);
    ASSERT_EQ(v.aantalPaginas(), 2);
    EXPECT_EQ(v.vanSoort(Opdrachtsoort::Rechthoek, 2).size(), 1u + 1u);  // the cell frame and the compass
    const Tekenopdracht* nr = v.zoekTekst("25", 2);
    ASSERT_NE(nr, nullptr);
    EXPECT_NEAR(nr->y, 12 + 0.5, 1e-9);  // the top-left cell
    EXPECT_TRUE(nr->lettertype.vet);
    EXPECT_NE(v.zoekTekst("Clubavond", 2), nullptr);
}

TEST(Spelbladen, HoldingsVoidsAndNarrowFont) {
    TekstTabel t = Tabel(1, 1);
    SpelbladInstelling s;
    s.layout = 0;
    Opnamevlak v;
    PrintenZK(v, t, 1, 1, s);
    EXPECT_NE(v.zoekTekst("AHV102"), nullptr);
    EXPECT_EQ(t(1, 22), "-");
    EXPECT_EQ(t(1, 5), "-");
    const Tekenopdracht* oost = v.zoekTekst("AHVB1098765");
    ASSERT_NE(oost, nullptr);
    EXPECT_EQ(oost->lettertype.naam, "Arial Narrow");
    const Tekenopdracht* noord = v.zoekTekst("AHV102");
    EXPECT_EQ(noord->lettertype.naam, "Arial");
}

TEST(Spelbladen, EmptyRowsBeforeTheFirstBoardAreFullDiagrams) {
    TekstTabel t = Tabel(17, 32);
    SpelbladInstelling s;
    s.layout = 0;
    Opnamevlak v;
    PrintenZK(v, t, 1, 24, s);
    for (int b = 1; b <= 16; ++b)
        for (int k : {4, 5, 6, 7, 9, 12, 14, 17, 19, 22}) EXPECT_EQ(t(b, k), "-") << b << " " << k;
    EXPECT_EQ(v.vanSoort(Opdrachtsoort::Rechthoek, 1).size(), 48u);
}

TEST(Spelbladen, LandscapeAndExtraMargin) {
    TekstTabel t = Tabel(1, 12);
    SpelbladInstelling s;
    s.layout = 4;
    SpelbladDocument doc(t, 12, s);
    EXPECT_EQ(doc.formaat(1).breedte, 297);
    Opnamevlak a, b;
    PrintenZK(a, t, 1, 12, s);
    s.extraMarge = "5";
    PrintenZK(b, t, 1, 12, s);
    ASSERT_EQ(a.opdrachten().size(), b.opdrachten().size());
    for (size_t i = 0; i < a.opdrachten().size(); ++i) EXPECT_NEAR(b.opdrachten()[i].y - a.opdrachten()[i].y, 5.0, 1e-9);
    s.extraMarge = "abc";
    Opnamevlak c;
    PrintenZK(c, t, 1, 12, s);
    EXPECT_NEAR(c.opdrachten()[0].y, a.opdrachten()[0].y, 1e-9);
}

TEST(Spelbladen, KofferbridgeStrips) {
    TekstTabel t = Tabel(2, 2);
    SpelbladInstelling s;
    s.layout = 5;
    s.kofferbridge = true;
    Opnamevlak v;
    PrintenZK(v, t, 1, 2, s);
    EXPECT_EQ(v.vanSoort(Opdrachtsoort::Rechthoek).size(), 8u);  // four strips a board, no frame
    EXPECT_EQ(t(1, 1), "-");
    EXPECT_NE(v.zoekTekst("NOORD"), nullptr);
    EXPECT_NE(v.zoekTekst("  WEST"), nullptr);
    s.kofferbridge = false;
    s.layout = 1;  // the box means nothing with a grid layout
    Opnamevlak g;
    PrintenZK(g, t, 1, 2, s);
    EXPECT_EQ(g.zoekTekst("NOORD"), nullptr);
}

TEST(Spelbladen, SuitSignsOnPaperAndScreenAndTheCompassFigure) {
    // The suit sign of a deal print sits a little lower and further right on paper.
    for (const bool papier : {true, false}) {
        Opnamevlak v;
        v.zetOpPapier(papier);
        PrintSymbSV(v, "H", 10, 20, 7);
        ASSERT_EQ(v.opdrachten().size(), 1u);
        const Tekenopdracht& o = v.opdrachten()[0];
        EXPECT_NEAR(o.x, papier ? 10.6 : 10.5, 1e-9);
        EXPECT_NEAR(o.y, papier ? 18.9 : 19.5, 1e-9);
        EXPECT_EQ(o.lettertype.naam, "Symbol");
        EXPECT_EQ(o.lettertype.punten, 9);
        EXPECT_EQ(o.kleur, QColor(Qt::red));
        EXPECT_EQ(v.lettertype(), (Lettertype{"Arial", 7}));
        EXPECT_EQ(v.kleur(), QColor(Qt::black));
    }
    // The 4x8 sheet puts the compass figure at the board's corner + (18.5, 12.3), 8 mm wide.
    TekstTabel t = Tabel(1, 1);
    Opnamevlak v;
    PrintenZK(v, t, 1, 1, SpelbladInstelling{});
    const auto vlakken = v.vanSoort(Opdrachtsoort::Vlak);
    ASSERT_EQ(vlakken.size(), 1u);
    EXPECT_NEAR(vlakken[0].x, 11 + 18.5, 1e-9);
    EXPECT_NEAR(vlakken[0].y, 12 + 12.3, 1e-9);
    EXPECT_NEAR(vlakken[0].breedte, 8.0, 1e-9);
    EXPECT_NE(v.zoekTekst("N"), nullptr);
    EXPECT_NE(v.zoekTekst("W"), nullptr);
}

TEST(Spelbladen, BackupDealPrintDateLineLetterAndSessionCode) {
    TekstTabel t = Tabel(1, 36);
    SpelbladInstelling s;
    s.layout = 1;
    s.extraMarge = "5";
    s.lijnLetter = "A";
    s.datumRegel = "05 mrt 2015";
    // One drawing run over two pages: the date on the first page only, no page heading.
    Opnamevlak v;
    PrintenZK(v, t, 1, 33, s);
    EXPECT_EQ(v.aantalPaginas(), 2);
    const auto datum = v.zoekTeksten("05 mrt 2015");
    ASSERT_EQ(datum.size(), 1u);
    EXPECT_EQ(datum[0].pagina, 1);
    EXPECT_NEAR(datum[0].x, 11, 1e-9);
    EXPECT_NEAR(datum[0].y, 12, 1e-9);
    EXPECT_EQ(datum[0].lettertype, (Lettertype{"Arial", 10}));
    const Tekenopdracht* label = v.zoekTekst("A33", 2);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->lettertype.vet);
    EXPECT_NEAR(v.zoekTekst("Spel: ", 2)->y, 17.5, 1e-9);   // top offset 17 + inset 0.5
    // A board without a deal: the line letter alone, no dealer line.
    t(5, 1) = "";
    t(5, 2) = "";
    Opnamevlak leeg;
    PrintenZK(leeg, t, 5, 5, s);
    EXPECT_NE(leeg.zoekTekst("A"), nullptr);

    // Per hand: four tickets of a board with the session code; the lines 1 mm inside.
    s.layout = 5;
    s.kofferbridge = true;
    s.kaartjeInsprong = 1;
    s.zittingCode = "20150305A";
    Opnamevlak k;
    PrintenZK(k, t, 1, 1, s);
    EXPECT_EQ(k.zoekTeksten("05 mrt 2015").size(), 0u);
    const auto codes = k.zoekTeksten("20150305A");
    ASSERT_EQ(codes.size(), 4u);
    EXPECT_NEAR(codes[1].x, 8 + 49 + 1, 1e-9);
    EXPECT_NEAR(codes[1].y, 17 + 13.6, 1e-9);
    EXPECT_EQ(codes[1].lettertype, (Lettertype{"Arial Narrow", 6}));
    EXPECT_EQ(k.zoekTeksten("A1").size(), 4u);
    EXPECT_NEAR(k.zoekTeksten("Spel: ")[2].x, 8 + 98 + 1, 1e-9);
    EXPECT_NEAR(k.zoekTeksten("N / Niem")[0].y, 17 + 4.6, 1e-9);
}

TEST(Spelbladen, OnePdfPageOfEveryLayout) {
    const QString map = qEnvironmentVariable("SPELBLADEN_PDF");
    for (int layout = 0; layout < 6; ++layout) {
        TekstTabel t = Tabel(1, 36);
        SpelbladInstelling s;
        s.layout = layout;
        s.kofferbridge = layout == 5;
        s.koptekst = "Demo club";
        SpelbladDocument doc(t, 36, s);
        QString fout;
        const QByteArray pdf = MaakPdf(doc, {}, &fout);
        EXPECT_TRUE(pdf.startsWith("%PDF")) << fout.toStdString();
        if (!map.isEmpty()) EXPECT_TRUE(SchrijfPdf(map + QStringLiteral("/blad%1.pdf").arg(layout), doc));
    }
}

// Shuffled deals of boards 1..n (the same every run), each hand's suits in the cells of the
// deal table; board 7 has a hand of ten spades and two voids.
TekstTabel GeschuddeTabel(int n) {
    TekstTabel t(36, 22);
    static const char rangen[] = "AKQJT98765432";
    quint32 zaad = 20261230;
    for (int b = 1; b <= n; ++b) {
        std::vector<int> kaarten(52);
        for (int i = 0; i < 52; ++i) kaarten[static_cast<size_t>(i)] = i;
        for (int i = 51; i > 0; --i) {
            zaad = zaad * 1103515245u + 12345u;
            std::swap(kaarten[static_cast<size_t>(i)], kaarten[(zaad >> 8) % static_cast<quint32>(i + 1)]);
        }
        if (b == 7) {   // North: AKQJT98765 spades, AKQ hearts: two voids
            std::sort(kaarten.begin(), kaarten.end());
            std::rotate(kaarten.begin() + 10, kaarten.begin() + 13, kaarten.begin() + 16);
            std::swap_ranges(kaarten.begin() + 33, kaarten.begin() + 39, kaarten.begin() + 39);   // South and West 7-6
        }
        t(b, 1) = QString::number(b);
        t(b, 2) = QStringLiteral("N / Niem");
        for (int h = 0; h < 4; ++h) {
            std::vector<int> hand(kaarten.begin() + 13 * h, kaarten.begin() + 13 * h + 13);
            std::sort(hand.begin(), hand.end());
            for (int kleur = 0; kleur < 4; ++kleur) {
                QString cel;
                for (int k : hand)
                    if (k / 13 == kleur) cel += QLatin1Char(rangen[k % 13]);
                t(b, 4 + 5 * h + kleur) = cel;
            }
        }
    }
    return t;
}

// Every layout of the deal sheets, with the session's long name as the page heading, with the
// deal prints' date line and on the Kofferbridge strips: no text over another or over a rule,
// nothing past the paper.
TEST(Spelbladen, ElkeIndelingZonderOverlap) {
    TekstTabel t = GeschuddeTabel(36);
    struct Geval {
        int layout;
        bool koffer;
        bool datumRegel;
    };
    for (const Geval& g : {Geval{0, false, false}, Geval{1, false, false}, Geval{2, false, false}, Geval{3, false, false},
                           Geval{4, false, false}, Geval{5, false, false}, Geval{5, true, false}, Geval{1, false, true}}) {
        SpelbladInstelling s;
        s.layout = g.layout;
        s.kofferbridge = g.koffer;
        s.koptekst = toets::LangeZittingnaam();
        s.lijnLetter = "A";
        s.zittingCode = "VJ3-2A";
        if (g.datumRegel) {   // as the deal prints of the backup reader: the date above places 5 mm lower
            s.datumRegel = "30 dec 2026";
            s.extraMarge = "5";
        }
        s.datum = QDate(2026, 12, 30);
        SpelbladDocument doc(t, 36, s);
        for (bool papier : {false, true}) {
            Opnamevlak v;
            v.zetOpPapier(papier);
            TekenDocument(doc, v);
            const QStringList fouten = toets::Opmaakfouten(v);
            EXPECT_TRUE(fouten.isEmpty()) << "layout " << g.layout << (g.koffer ? " kofferbridge" : "")
                                          << (papier ? " on paper: " : ": ") << fouten.join("\n").toStdString();
        }
    }
}

// A heading ("Koptekst") of 117 characters, as a club types it: within the sheets' columns in
// every layout, fitted (it ran off both edges of the page), its beginning shown.
TEST(Spelbladen, LangeKoptekstBinnenHetBlad) {
    const QString kop = toets::LangeZittingnaam() + QStringLiteral(" - ") + toets::LangeClubnaam().left(44);
    ASSERT_EQ(kop.size(), 117);
    TekstTabel t = GeschuddeTabel(8);
    for (int layout = 0; layout <= 5; ++layout) {
        SCOPED_TRACE(layout);
        SpelbladInstelling s;
        s.layout = layout;
        s.koptekst = kop;
        s.lijnLetter = "A";
        s.datum = QDate(2026, 12, 30);
        SpelbladDocument doc(t, 8, s);
        Opnamevlak v;
        TekenDocument(doc, v);
        EXPECT_EQ(toets::Opmaakfouten(v), QStringList());
        const Tekenopdracht* k = v.zoekTekstMet(toets::LangeZittingnaam().left(20));
        ASSERT_NE(k, nullptr) << toets::Teksten(v).toStdString();
        EXPECT_GE(k->links, 0.0);
        EXPECT_LE(k->rechts(), v.formaatVanPagina(1).breedte);
        EXPECT_TRUE(k->tekst == kop || k->tekst.endsWith(QChar(0x2026))) << k->tekst.toStdString();
    }
}

}  // namespace spelbladen_test
