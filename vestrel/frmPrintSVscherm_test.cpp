/*
 * Checks the deal print at two levels: the layout and its documents directly, and the window
 * around them with a test printer choice that collects PDF files. Each print case fills a state
 * through Afdrukproef, changes single cells or flags, and only then computes the layout or opens
 * the window, since both read the state at that moment. Drawn pages are inspected on a recording
 * surface, printed ones by their extracted text.
 */
#include "frmPrintSVscherm.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Spelverdelingprint.h"
#include "VestrelProef.h"
#include "Spelbladvenster.h"
#include "Voorbeeldvenster.h"
#include "modLeesNBBzittingen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace frmPrintSVscherm_test {

using vestrelproef::ProefOmgeving;

// A line of `spellen` boards of 5 March 2015; every board has a deal (boards up to 36).
struct Afdrukproef : ProefOmgeving {
    explicit Afdrukproef(int spellen) {
        st.TotaalSpellen = spellen;
        st.ZittingDatum = "05-mrt-2015";
        st.SpelverdelingTabel = tlm::TekstTabel(36, 22);
        // The table has 36 rows, so a higher `spellen` raises only TotaalSpellen.
        for (int b = 1; b <= std::min(spellen, 36); ++b) {
            st.SpelverdelingTabel(b, 1) = QString::number(b);
            st.SpelverdelingTabel(b, 2) = "N / Niem";
            // First suit column of each hand; a hand takes four columns, such as 4 to 7 for North
            // and 9 to 12 for East.
            for (int v : {4, 9, 14, 19}) st.SpelverdelingTabel(b, v) = "AK";
        }
    }
};

// Returns the text of a PDF through the external `pdftotext`, which ends each page with a form
// feed that the callers split on. If the tool is absent the result is empty, so the page checks
// fail.
QString PdfTekst(const QString& pad) {
    QProcess p;
    p.start("pdftotext", {"-layout", pad, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Spelverdelingprint, DatumvormenVanDeZitting) {
    using modLeesNBBzittingen::ZittingDatumOpmaak;
    EXPECT_EQ("05 mrt 2015", ZittingDatumOpmaak("05-mrt-2015", "dd mmm yyyy"));
    EXPECT_EQ("20150305", ZittingDatumOpmaak("05-mrt-2015", "yyyymmdd"));
    EXPECT_EQ("5-mrt-15", ZittingDatumOpmaak("05-mrt-2015", "d-mmm-yy"));
    EXPECT_EQ("", ZittingDatumOpmaak("", "yyyymmdd"));
    // A day that does not exist gives the same empty text as no date.
    EXPECT_EQ("", ZittingDatumOpmaak("31-feb-2015", "yyyymmdd"));
}

TEST(Spelverdelingprint, PaginasPerLayout) {
    struct Geval {
        int perHand, spellen, bladen, laatsteVan, laatsteTot;
    };
    // 4x8 takes 32 boards a sheet, so 33 boards leave board 33 alone on sheet 2. Per hand takes
    // 14, so 29 boards make 14 + 14 + 1, three sheets.
    for (const Geval& g : std::vector<Geval>{{0, 32, 1, 1, 32}, {0, 33, 2, 33, 33}, {1, 14, 1, 1, 14},
                                             {1, 28, 2, 15, 28}, {1, 29, 3, 29, 29}}) {
        Afdrukproef o(g.spellen);
        const auto a = spelverdelingprint::BepaalAfdruk(o.st, g.perHand, "A                   1         24");
        EXPECT_EQ(g.bladen, a.AantalBladen) << g.spellen;
        EXPECT_EQ(std::make_pair(g.laatsteVan, g.laatsteTot), spelverdelingprint::BladBereik(a, g.bladen));
        EXPECT_EQ(g.perHand == 1 ? 5 : 1, a.LayoutModus);
    }
}

TEST(Spelverdelingprint, KaartlettersEnSmalleLetterPerZit) {
    // 4x8: more than 9 characters narrow for East and West only; per hand more than 8 for all.
    for (const int perHand : {0, 1}) {
        Afdrukproef o(1);
        auto& t = o.st.SpelverdelingTabel;
        // The counts are of the printed text: K, Q and J become H, V and B and T becomes 10, so
        // these eight letters print as nine characters.
        t(1, 4) = "KQJT9853";    // North spades: 9 characters
        t(1, 5) = "KQJT98532";   // North hearts: 10
        t(1, 9) = "KQJT9853";    // East spades
        t(1, 10) = "KQJT98532";  // East hearts
        t(1, 12) = "";           // East clubs: void
        const auto a = spelverdelingprint::BepaalAfdruk(o.st, perHand, "A");
        auto doc = spelverdelingprint::Voorbeeld(o.st, a);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // This text is also the start of the longer one below, so finding exactly two relies on
        // the search comparing whole texts.
        const auto kort = v.zoekTeksten("HVB109853");
        const auto lang = v.zoekTeksten("HVB1098532");
        // The checks below index both results, so a wrong count must stop the test here.
        ASSERT_EQ(2u, kort.size());
        ASSERT_EQ(2u, lang.size());
        const QString smal = "Arial Narrow";
        // Nine characters exceed the per-hand limit of 8 but not the 4x8 limit of 9. Ten exceed
        // both, yet North stays in Arial in 4x8.
        EXPECT_EQ(perHand ? smal : QString("Arial"), kort[0].lettertype.naam);   // North
        EXPECT_EQ(perHand ? smal : QString("Arial"), kort[1].lettertype.naam);   // East
        EXPECT_EQ(perHand ? smal : QString("Arial"), lang[0].lettertype.naam);   // North
        EXPECT_EQ(smal, lang[1].lettertype.naam);                                   // East
        // `t` refers to the table in the state, where the cell was set empty above: making or
        // drawing the print changes the table itself.
        EXPECT_EQ("-", t(1, 12));   // the void stays "-" in the table
    }
}

TEST(frmPrintSVscherm, VoorbeeldKlikEnDrieExemplaren) {
    Afdrukproef o(33);
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = o.tmp.path();
    vestrel::frmPrintSVscherm s(o.st, "A                   1         33", keuze);
    tlm::Spelbladvenster& v = *s.venster;
    EXPECT_EQ("Afdrukvoorbeeld spelverdeling", v.windowTitle());
    EXPECT_EQ("Totaal: 2", v.txtAantPages->text());
    // The scroll bar counts in page numbers, so its maximum equals the number of sheets.
    EXPECT_EQ(2, v.Bladscroll->maximum());
    EXPECT_EQ(10, v.cmbCopies->count());
    EXPECT_EQ("1", v.cmbCopies->currentText());
    // Every previewed page carries the date.
    for (int p = 1; p <= 2; ++p) {
        tlm::Opnamevlak opname;
        s.voorbeeld->tekenPagina(opname, p);
        EXPECT_NE(nullptr, opname.zoekTekst("05 mrt 2015")) << p;
    }
    v.Bladscroll->setValue(2);
    EXPECT_EQ("2", v.txtBlad->text());
    // A click toggles the zoom: the first shrinks the page, the second brings back exactly 1.0.
    v.P1_MouseDown();
    EXPECT_LT(v.Zoomfactor, 1.0);
    v.P1_MouseDown();
    EXPECT_EQ(1.0, v.Zoomfactor);

    // Three copies: one dialog, three whole jobs, the date on the first page of each.
    v.cmbCopies->setCurrentIndex(2);
    // The click returns the number of copies printed; the list starts at 1, so index 2 means
    // three.
    EXPECT_EQ(3, v.cmdPrinten_Click());
    ASSERT_EQ(1u, keuze.vragen.size());
    ASSERT_EQ(3, keuze.bestanden.size());
    for (const QString& pdf : keuze.bestanden) {
        const QString tekst = PdfTekst(pdf);
        // Skipping empty parts drops the piece after the last form feed, which is no page.
        const QStringList paginas = tekst.split(u'\f', Qt::SkipEmptyParts);
        ASSERT_GE(paginas.size(), 2) << pdf.toStdString();
        EXPECT_TRUE(paginas[0].contains("05 mrt 2015"));
        // On paper only the first sheet has the date, unlike the preview checked above.
        EXPECT_FALSE(paginas[1].contains("05 mrt 2015"));
        // Board 33 is the first that does not fit on the 32 of sheet 1.
        EXPECT_TRUE(paginas[1].contains("A33"));
        EXPECT_TRUE(paginas[0].contains("N / Niem"));
    }
    // Cancel prints nothing.
    keuze.annuleren = true;
    EXPECT_EQ(0, v.cmdPrinten_Click());
    // Still the three files of the earlier print.
    EXPECT_EQ(3, keuze.bestanden.size());
}

TEST(frmPrintSVscherm, PerHandMetZittingscode) {
    Afdrukproef o(29);
    // Must be set before the window is made, because the constructor passes it to the layout.
    o.st.PerHandModus = 1;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = o.tmp.path();
    vestrel::frmPrintSVscherm s(o.st, "A                   1         29", keuze);
    tlm::Spelbladvenster& v = *s.venster;
    EXPECT_EQ("Totaal: 3", v.txtAantPages->text());
    EXPECT_EQ(1, v.cmdPrinten_Click());
    // `value(0)` gives an empty path when nothing was printed, so the checks fail instead of
    // reading past the list.
    const QString tekst = PdfTekst(keuze.bestanden.value(0));
    EXPECT_EQ(3, tekst.split(u'\f', Qt::SkipEmptyParts).size());
    // Each of the four hands of a board carries the code once, the date as yyyymmdd followed by
    // the line letter: 116 in all.
    EXPECT_EQ(29 * 4, tekst.count("20150305A"));
    EXPECT_TRUE(tekst.contains("NOORD"));
    EXPECT_TRUE(tekst.contains("WEST"));
    EXPECT_FALSE(tekst.contains("05 mrt 2015"));
}

TEST(frmPrintSVscherm, EenEerdereFoutLaatNietsTekenen) {
    Afdrukproef o(5);
    o.st.BackupStatus = 1;
    tlm::TestPrinterkeuze keuze;
    vestrel::frmPrintSVscherm s(o.st, "A", keuze);
    tlm::Spelbladvenster& v = *s.venster;
    // The deals are there, but BackupStatus 1 makes the window's page count 0, which disables
    // printing and empties the total.
    EXPECT_FALSE(v.cmdPrinten->isEnabled());
    EXPECT_EQ("", v.txtAantPages->text());
}

// The deal prints of a line of 36 boards, 4x8 with the session's date and per hand with the
// session code, in the preview and on paper: nothing over another or past the paper.
TEST(Spelverdelingprint, BladenZonderOverlap) {
    for (const int perHand : {0, 1}) {
        Afdrukproef o(36);
        auto& t = o.st.SpelverdelingTabel;
        for (int b = 1; b <= 36; ++b) {
            // Ten cards that print as eleven characters, with two voids in the same hand: long and
            // empty suits side by side.
            t(b, 4) = "AKQJT98765";
            t(b, 5) = "AKQ";
            t(b, 6) = "";
            t(b, 7) = "";
            t(b, 9) = "2";
            t(b, 10) = "JT9876";
            t(b, 11) = "AK";
            t(b, 12) = "QJT9";
            t(b, 14) = "43";
            t(b, 15) = "5432";
            t(b, 16) = "QJT98";
            t(b, 17) = "K2";
            t(b, 19) = "";
            t(b, 20) = "";
            t(b, 21) = "765432";
            t(b, 22) = "A8765433";
        }
        const auto a = spelverdelingprint::BepaalAfdruk(o.st, perHand, "A                   1         36");
        // Both makers have the same signature, so one loop covers preview and paper; the surface
        // is told which it is.
        for (auto maak : {&spelverdelingprint::Voorbeeld, &spelverdelingprint::Printdocument}) {
            auto doc = maak(o.st, a);
            tlm::Opnamevlak v;
            v.zetOpPapier(maak == &spelverdelingprint::Printdocument);
            tlm::TekenDocument(*doc, v);
            const QStringList fouten = tlm::toets::Opmaakfouten(v);
            EXPECT_TRUE(fouten.isEmpty()) << perHand << ": " << fouten.join("\n").toStdString();
        }
    }
}

}  // namespace frmPrintSVscherm_test
