/*
 * Checks the home-bridge cards and the fill-in forms, from the rows in a session file to the drawn
 * page and the printed PDF. The Thuis fixture writes a small SQLite session and opens it; Punten
 * runs the reader and the point division on one board without drawing. Page tests draw on a
 * recording surface and look up texts and rectangles by content and position. The two print tests
 * read their PDF back with pdftotext, which has to be on the PATH.
 */
#include "Thuisstaten.h"

#include "BwsBestand.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "VestrelProef.h"
#include "Voorbeeldvenster.h"
#include "frmInvulForm.h"
#include "frmThuisFS.h"
#include "modLeesNBBzittingen.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

namespace thuisstaten_test {

using vestrelproef::ProefOmgeving;

// Line A (id 2) of six boards; board 1 has one North-South score, board 2 seven, board 3
// doubled and redoubled contracts, board 4 adjusted, passed out and unplayed rows, board 5
// one score from both directions, board 6 only a missing pair's row.
struct Thuis : ProefOmgeving {
    Thuis() {
        QDir().mkpath(st.TempMap);
        st.ZittingBestand = st.TempMap + "/S.ses";
        st.LijnId = 2;
        st.TotaalSpellen = 6;
        st.ZittingDatum = "15-mrt-2008";
        QString t = "[lijnen] id|letter\n2|A\n"
                    "[SpelTabel] lijn|spel|richting|contract|resultaat|score|geenpaar|sorteerscore\n"
                    "2|1|NZ|4H|=|420|0|1\n2|1|OW|-||-420|0|1\n2|1|NZ|3SA|+1|420|0|1\n1|1|NZ|1K|=|70|0|1\n";
        // Score and sorteerscore rise together, from 100 to 700, so the reader meets the rows in
        // reverse order of writing.
        for (int i = 1; i <= 7; ++i) t += QString("2|2|NZ|%1SA|=|%2|0|%1\n").arg(i).arg(i * 100);
        // On board 4 two results survive: the passed-out hand, stored from both directions, and 4S
        // -1, which is +50 for North-South. The rows with 60%, "?" and "NG" fall away.
        t += "2|3|NZ|4H x|=|590|0|1\n2|3|NZ|4H xx|=|760|0|1\n2|3|NZ|4H|=|420|0|1\n"
             "2|4|NZ|3SA|=|60%|0|1\n2|4|NZ|PAS||0|0|1\n2|4|OW|PAS||0|0|1\n2|4|NZ|?||?|0|1\n2|4|NZ|2K|=|NG|0|1\n"
             "2|4|OW|4S|-1|-50|0|1\n"
             "2|5|NZ|4H|=|420|0|2\n2|5|OW|4S x|-3|-420|0|1\n"
             "2|6|NZ|3SA|=|400|-1|1\n";
        EXPECT_TRUE(platform::MaakSqliteBestand(st.ZittingBestand, t));
        // LeesSpelContracten does not open the database itself, so Punten depends on this call.
        EXPECT_TRUE(modLeesNBBzittingen::OpenZittingDB(st));
    }
    // Both exclusions are on unless a test turns them off, as in Opties.
    tlm::TekstTabel Punten(int spel, bool dbl = true, bool redbl = true) {
        thuisstaten::Opties o;
        o.dblUitsluiten = dbl;
        o.redblUitsluiten = redbl;
        return tlm::VerdeelPunten(thuisstaten::LeesSpelContracten(st, spel, o));
    }
};

// The eleven rows of a card, from 1; row 0 is passed over. In the tests column 4 is the
// North-South score, 6 and 7 the points of the two sides.
QStringList Kolom(const tlm::TekstTabel& p, int c) {
    QStringList k;
    for (int r = 1; r <= 11; ++r) k << p(r, c);
    return k;
}

TEST(Thuisstaten, EenUitslagEnZevenUitslagen) {
    Thuis t;
    const auto een = t.Punten(1);
    // A single result stands on row 6 and is worth 5; rows 5 and 7 give the 10 and 0 for doing
    // better or worse. Columns 6 and 7 add up to 10 on each filled row.
    EXPECT_EQ(QStringList({"", "", "", "", "10", "5", "0", "", "", "", ""}), Kolom(een, 6));
    EXPECT_EQ(QStringList({"", "", "", "", "0", "5", "10", "", "", "", ""}), Kolom(een, 7));
    EXPECT_EQ("4H", een(6, 1));   // the first row of the score; 3SA +1 for 420 is not shown
    EXPECT_EQ("=", een(6, 3));
    EXPECT_EQ("420", een(6, 4));
    EXPECT_EQ("-420", een(6, 5));

    const auto zeven = t.Punten(2);
    // With more results the even rows carry scores and the odd rows the points in between. Five
    // fit, 700 down to 300 for 9, 7, 5, 3 and 1 points; 200 and 100 are not shown.
    EXPECT_EQ(QStringList({"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}), Kolom(zeven, 6));
    EXPECT_EQ(QStringList({"", "700", "", "600", "", "500", "", "400", "", "300", ""}), Kolom(zeven, 4));
}

TEST(Thuisstaten, UitsluitenEnBijzondereScores) {
    Thuis t;
    // Eleven rows less the empty score cells is the number of results on the card.
    const auto aantal = [](const tlm::TekstTabel& p) { return 11 - Kolom(p, 4).count(""); };
    // Board 3 holds 590 doubled, 760 redoubled and 420 undoubled; only 420 is left here.
    EXPECT_EQ(1, aantal(t.Punten(3, true, true)));
    EXPECT_EQ(1, aantal(t.Punten(3, true, false)));   // doubled takes redoubled along
    EXPECT_EQ(2, aantal(t.Punten(3, false, true)));   // a doubled contract stays
    EXPECT_EQ(3, aantal(t.Punten(3, false, false)));

    // Adjusted, unplayed and "NG" never reach a card; passed out once, as "PAS".
    const auto vier = t.Punten(4);
    EXPECT_EQ(2, aantal(vier));
    // Two results stand on rows 5 and 7, around the middle. The stored score is -50 for OW, so the
    // North-South column shows it negated, with a plus sign.
    EXPECT_EQ("+50", vier(5, 4));
    EXPECT_EQ("4S", vier(5, 2));
    EXPECT_EQ("PAS", vier(7, 1));
    EXPECT_EQ("PAS", vier(7, 2));
    EXPECT_EQ("0", vier(7, 4));
    EXPECT_EQ("0", vier(7, 5));

    // One North-South score from both directions is one result.
    EXPECT_EQ(1, aantal(t.Punten(5)));
    // A missing pair's row is not read.
    EXPECT_EQ(0, aantal(t.Punten(6)));
    // Without results there are no points either, not even the 10, 5, 0 of a single score.
    EXPECT_EQ(QStringList(11, ""), Kolom(t.Punten(6), 6));
}

TEST(Thuisstaten, KaartenOpDePagina) {
    Thuis t;
    thuisstaten::Opties o;
    o.layout3x1 = true;
    o.spelverdelingen = true;
    o.lijnKeuze = "A                   2         6";
    // The count is 2 while three boards are drawn: board 3 still gets a diagram, as any count
    // above 0 passes the table on.
    t.st.AantalSpelverdelingen = 2;
    t.st.SpelverdelingTabel = tlm::TekstTabel(36, 22);
    t.st.SpelverdelingTabel(1, 2) = "N / Niem";
    t.st.SpelverdelingTabel(1, 9) = "AKQT98765";   // East: AHV1098765, ten characters
    t.st.SpelverdelingTabel(1, 4) = "AKQT98765";   // North
    auto ind = thuisstaten::LayoutData_Toekennen(t.st, o);
    ASSERT_TRUE(ind.geldig);
    // Six boards at three a page.
    EXPECT_EQ(2, ind.AantalPaginas);
    tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
    thuisstaten::TekenPagina(v, t.st, o, ind, 1);
    const auto titels = v.zoekTeksten("SPEL 1").size() + v.zoekTeksten("SPEL 2").size() + v.zoekTeksten("SPEL 3").size();
    EXPECT_EQ(3u, titels);
    // The diagram frames at x 14.5 + 5, 113.5 + 5, 212.5 + 5 and y 27.5.
    std::vector<double> xs;
    // The height of 55 picks the diagram frames out of all rectangles on the page.
    for (const auto& r : v.vanSoort(tlm::Opdrachtsoort::Rechthoek))
        if (std::abs(r.hoogte - 55) < 1e-9) {
            xs.push_back(r.x);
            EXPECT_NEAR(27.5, r.y, 1e-9);
        }
    EXPECT_EQ((std::vector<double>{19.5, 118.5, 217.5}), xs);
    // With engels off the holding is drawn in Dutch letters, and T becomes 10: nine characters
    // turn into ten. North has room for that in the normal typeface, East needs the narrow one.
    const auto lang = v.zoekTeksten("AHV1098765");
    ASSERT_EQ(2u, lang.size());
    EXPECT_EQ("Arial", lang[0].lettertype.naam);          // North
    EXPECT_EQ("Arial Narrow", lang[1].lettertype.naam);   // East
    // One footer per card: the session date as digits, then the line letter cut from lijnKeuze.
    EXPECT_EQ(3u, v.zoekTeksten("20080315A").size());
    // Drawing writes into the deal table itself, which is why the state is checked here and not
    // only the page.
    EXPECT_EQ("-", t.st.SpelverdelingTabel(1, 5));        // an empty holding becomes "-"

    // Boards above the deal table: "-" for every holding, no dealer line.
    t.st.TotaalSpellen = 39;
    // At three a page, page 13 holds boards 37 to 39, just past the table's last row, 36.
    auto hoog = thuisstaten::LayoutData_Toekennen(t.st, o);
    tlm::Opnamevlak h(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
    thuisstaten::TekenPagina(h, t.st, o, hoog, 13);
    EXPECT_NE(nullptr, h.zoekTekst("SPEL 39"));
    // Three cards with four hands of four suits make 48 dashes.
    EXPECT_EQ(3u * 16, h.zoekTeksten("-").size());

    // 2x2, boards 12,3 of a line of 12: board 3 first; five boards give two pages.
    thuisstaten::Opties k;
    // The boards come from GekozenSpellen; txtSpelnr is only tested for being empty, so both are
    // set.
    k.alleSpellen = false;
    k.txtSpelnr = "12,3";
    t.st.TotaalSpellen = 12;
    t.st.GekozenSpellen = "-12--03-";
    auto ind2 = thuisstaten::LayoutData_Toekennen(t.st, k);
    EXPECT_EQ((std::vector<int>{3, 12}), ind2.spellen);
    t.st.GekozenSpellen = "-01--02--03--04--05-";
    k.txtSpelnr = "1-5";
    ind2 = thuisstaten::LayoutData_Toekennen(t.st, k);
    // The layout is 2x2 here, four cards a page, which leaves board 5 alone on page 2.
    EXPECT_EQ(2, ind2.AantalPaginas);
    tlm::Opnamevlak p2;
    thuisstaten::TekenPagina(p2, t.st, k, ind2, 2);
    const tlm::Tekenopdracht* titel = p2.zoekTekst("SPEL 5");
    ASSERT_NE(nullptr, titel);
    // Left of 105 and above 148.5 is the upper left quarter of a portrait A4 of 210 by 297.
    EXPECT_LT(titel->x, 105);
    EXPECT_LT(titel->y, 148.5);
    EXPECT_EQ(nullptr, p2.zoekTekst("SPEL 1"));

    // No board given: a warning and nothing to draw.
    k.txtSpelnr = " ";
    // GekozenSpellen still names five boards: the blank box alone stops the layout.
    const auto leeg = thuisstaten::LayoutData_Toekennen(t.st, k);
    EXPECT_FALSE(leeg.geldig);
    EXPECT_EQ(1, t.st.BackupStatus);
    EXPECT_EQ("Geen spelnummer opgegeven!\r\n", t.meldingen.getoond.back().tekst);
    // A line without boards: no pages.
    t.st.TotaalSpellen = 0;
    EXPECT_EQ(0, thuisstaten::LayoutData_Toekennen(t.st, o).AantalPaginas);
}

TEST(frmThuisFS, VoorbeeldEnPrint) {
    Thuis t;
    thuisstaten::Opties o;
    o.lijnKeuze = "A";
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = t.tmp.path();
    vestrel::frmThuisFS f(t.st, o, keuze);
    EXPECT_EQ("Vestrel", f.venster->windowTitle());
    // Six boards at four a page, the default layout.
    EXPECT_EQ(2, f.venster->aantalPaginas());
    // The fixture opened the connection; null means it was released while the preview was built.
    EXPECT_EQ(nullptr, t.st.ZittingVerbinding);
    f.venster->cmdPrint_Click();
    ASSERT_EQ(1, keuze.bestanden.size());
    QProcess p;
    p.start("pdftotext", {"-layout", keuze.bestanden[0], "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    // Board 6 is on the second page, so finding it shows that the print went past the first.
    EXPECT_TRUE(tekst.contains("SPEL 6")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("w.p."));
    EXPECT_TRUE(tekst.contains("20080315A"));
}

// The printer dialog as a scorer fills it: three copies.
struct DrieExemplaren : tlm::TestPrinterkeuze {
    // Sets the copies before the base class handles the rest of the choice, so its PDF route stays
    // in use.
    bool kies(QPrinter& printer, const tlm::Printvraag& v, tlm::Paginabereik& b) override {
        printer.setCopyCount(3);
        return TestPrinterkeuze::kies(printer, v, b);
    }
};

TEST(frmInvulForm, RijhoogtenEnLetters) {
    struct Geval {
        int rondes, perRonde, rijen;
        double hoogte, punten;
    };
    // A round takes its boards plus one row for the total: 7 rounds of 4 make 35 rows. The heights
    // are 152 divided by the rows, so 152 / 35 = 4.34. The cases 4.34 and 4.22 lie on either side
    // of the change from 10 to 8 points.
    for (const Geval& g : std::vector<Geval>{{3, 2, 9, 16.89, 10}, {7, 4, 35, 4.34, 10}, {9, 6, 63, 2.41, 8}, {6, 5, 36, 4.22, 8}}) {
        EXPECT_NEAR(g.hoogte, tlm::InvulRijHoogte(g.rondes, g.perRonde), 0.005);
        tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
        tlm::TekenInvulformulier(v, g.rondes, g.perRonde);
        // The highest board number is found twice, because the sheet carries the same form two
        // times, half of the 297 mm width apart.
        const auto laatste = v.zoekTeksten(QString::number(g.rondes * g.perRonde));
        ASSERT_EQ(2u, laatste.size());
        EXPECT_EQ(g.punten, laatste[0].lettertype.punten);
        EXPECT_NEAR(148.5, laatste[1].links - laatste[0].links, 1e-9);
        // The grid's rows end at 187, the frame at 193.
        double onderRij = 0, onder = 0;
        // The lowest edge of all rectangles is the frame; those exactly one row high give the end
        // of the grid.
        for (const auto& r : v.vanSoort(tlm::Opdrachtsoort::Rechthoek)) {
            onder = std::max(onder, r.y + r.hoogte);
            if (std::abs(r.hoogte - tlm::InvulRijHoogte(g.rondes, g.perRonde)) < 1e-9) onderRij = std::max(onderRij, r.y + r.hoogte);
        }
        EXPECT_NEAR(193.0, onder, 1e-9);
        EXPECT_NEAR(187.0, onderRij, 1e-9);
        // One total per round on each of the two forms.
        EXPECT_EQ(static_cast<size_t>(2 * g.rondes), v.zoekTeksten("Totaal voor deze tafel:").size()) << g.rijen;
    }
    // No rounds must give height 0 and not a division by zero.
    EXPECT_EQ(0.0, tlm::InvulRijHoogte(0, 4));
}

TEST(frmInvulForm, RondenSpellenEnExemplaren) {
    ProefOmgeving o;
    o.st.AantalRonden = 10;
    o.st.SpellenPerRonde = 4;
    DrieExemplaren keuze;
    keuze.pdfMap = o.tmp.path();
    auto* f = new vestrel::frmInvulForm(o.st, keuze);
    EXPECT_EQ("Bridge Invulformulieren", f->windowTitle());
    // The state's round count is used even when the list cannot show it, so the index and AantRo
    // may disagree.
    EXPECT_EQ(-1, f->cmbAantRo->currentIndex());   // 10 rounds is no entry: drawn with 10
    EXPECT_EQ("4", f->cmbSppr->currentText());
    EXPECT_EQ(10, f->AantRo);
    EXPECT_FALSE(f->P0->pixmap().isNull());
    // Entry 6 stands for 9 rounds. The handler is called by hand after the index is set.
    f->cmbAantRo->setCurrentIndex(6);
    f->cmbAantRo_Click();
    EXPECT_EQ(9, f->AantRo);
    // The result is the number of copies chosen in the dialog.
    EXPECT_EQ(3, f->cmdPrinten_Click());
    ASSERT_EQ(1, keuze.bestanden.size());
    QProcess p;
    p.start("pdftotext", {"-layout", keuze.bestanden[0], "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext closes each page with a form feed; skipping empty parts drops the tail after the
    // last one.
    EXPECT_EQ(3, tekst.split(u'\f', Qt::SkipEmptyParts).size());
    // Three copies of a sheet with two forms.
    EXPECT_EQ(6, tekst.count("Bridge Invulformulier"));
    // 9 rounds of 4 end at board 36, so the new choice was printed.
    EXPECT_TRUE(tekst.contains("36"));
    delete f;

    // No rounds known: a warning, no preview, no printing.
    o.st.AantalRonden = 0;
    auto* g = new vestrel::frmInvulForm(o.st, keuze);
    EXPECT_EQ("Het aantal ronden en/of spellen per ronde is onbekend!\r\n\r\nU kunt niet verder.", o.meldingen.getoond.back().tekst);
    EXPECT_FALSE(g->cmdPrinten->isEnabled());
    EXPECT_TRUE(g->P0->pixmap().isNull());
    // Choosing a round count supplies the missing number and the preview appears, but a form that
    // started without it keeps refusing to print and returns 0.
    g->cmbAantRo->setCurrentIndex(0);
    g->cmbAantRo_Click();   // now both known: drawn, printing stays off
    EXPECT_FALSE(g->P0->pixmap().isNull());
    EXPECT_EQ(0, g->cmdPrinten_Click());
    delete g;
}

// The home-bridge cards of both layouts, with and without deals (ten-card suits, voids): no
// text over another, over a rule or past the paper.
TEST(Thuisstaten, KaartenZonderOverlap) {
    // Four combinations, each with a fresh fixture, since drawing changes the deal table.
    for (bool drieEen : {true, false})
        for (bool deals : {true, false}) {
            SCOPED_TRACE(std::string(drieEen ? "3x1" : "2x2") + (deals ? " with deals" : ""));
            Thuis t;
            thuisstaten::Opties o;
            o.layout3x1 = drieEen;
            o.spelverdelingen = deals;
            o.lijnKeuze = "A                   2         6";
            // A count of 0 withholds the table from the cards even though it is filled below.
            t.st.AantalSpelverdelingen = deals ? 6 : 0;
            t.st.SpelverdelingTabel = tlm::TekstTabel(36, 22);
            for (int b = 1; b <= 6; ++b) {
                t.st.SpelverdelingTabel(b, 2) = "O / N-Z";
                // Four hands of four holdings, with ten-card suits and voids side by side. They
                // need not form a legal deal: the second hand counts 14 cards.
                const char* handen[16] = {"AKQJT98765", "", "AKQ", "",    "43", "JT98765432", "2", "A",
                                          "2",          "",  "JT98765", "KQJT98765", "", "", "4", "432"};
                // Each hand starts five columns after the previous one: 4..7, 9..12, 14..17 and
                // 19..22.
                for (int h = 0; h < 4; ++h)
                    for (int k = 0; k < 4; ++k) t.st.SpelverdelingTabel(b, 4 + 5 * h + k) = QLatin1String(handen[4 * h + k]);
            }
            const auto ind = thuisstaten::LayoutData_Toekennen(t.st, o);
            ASSERT_TRUE(ind.geldig);
            auto doc = thuisstaten::MaakDocument(t.st, o, ind);
            tlm::Opnamevlak v;
            tlm::TekenDocument(*doc, v);
            const QStringList fouten = tlm::toets::Opmaakfouten(v);
            EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
            // Guards against an empty list of errors from a document that drew too little: board 6
            // is the last card.
            EXPECT_NE(nullptr, v.zoekTekst("SPEL 6"));
        }
}

// The fill-in forms of few and of many rows (the type size follows the row height).
TEST(frmInvulForm, FormulierZonderOverlap) {
    // From 9 rows of 16.89 mm (3 x 2) to 63 rows of 2.41 mm (9 x 6), where overlap is most likely.
    for (const auto& [rondes, perRonde] : std::vector<std::pair<int, int>>{{3, 2}, {7, 4}, {9, 6}, {6, 5}, {12, 3}}) {
        SCOPED_TRACE(std::to_string(rondes) + "x" + std::to_string(perRonde));
        tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
        tlm::TekenInvulformulier(v, rondes, perRonde);
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
    }
}

}  // namespace thuisstaten_test
