#include "Spelbladen.h"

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
        if (!map.isEmpty()) SchrijfPdf(map + QStringLiteral("/blad%1.pdf").arg(layout), doc);
    }
}

}  // namespace spelbladen_test
