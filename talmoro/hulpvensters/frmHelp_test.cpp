/*
 * Checks the help window's layout for the three texts, its print command with a cancelled and an
 * accepted dialog, and the printed page itself. Print runs go to a test printer choice that
 * records its questions and files; page checks draw on a recording surface, where position and
 * font of each text can be read back.
 */
#include "frmHelp.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "ToetsLangeTekst.h"
#include "Hulpvenster.h"
#include "Opnamevlak.h"
#include "Printen.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace frmhelp_test {

using namespace talmoro;
using hulpvenster::Tw;

TEST(frmHelp, TekstBovenDeKnoppen) {
    tlm::TestPrinterkeuze printer;
    for (int nummer : {1, 2, 3}) {
        QWidget hoofd;
        hoofd.resize(800, 500);
        frmHelp v(nummer, printer, &hoofd);
        EXPECT_EQ("Talmoro (TLM)", v.windowTitle());
        EXPECT_EQ(500, v.height());
        // QRect::right() and bottom() lie one pixel inside the edge, hence the + 1 in these
        // comparisons.
        EXPECT_EQ(v.width() - Tw(80), v.cmdSluiten->geometry().right() + 1) << nummer;
        EXPECT_EQ(v.height() - Tw(80), v.cmdSluiten->geometry().bottom() + 1) << nummer;
        EXPECT_EQ(v.cmdSluiten->y(), v.cmdPrinten->y());
        EXPECT_EQ(v.width(), v.Text1->width());
        // The gap follows from the constructor: 120 twips for text 3, 80 for the others.
        EXPECT_EQ(v.cmdSluiten->y() - Tw(nummer == 3 ? 120 : 80), v.Text1->geometry().bottom() + 1) << nummer;
        EXPECT_TRUE(v.Text1->isReadOnly());
        EXPECT_TRUE(v.Text1->toPlainText().startsWith("\n\t")) << nummer;
    }
}

TEST(frmHelp, AnnulerenPrintNietsAndersEenDocument) {
    QTemporaryDir map;
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = map.path();
    frmHelp v(1, printer);
    // Cancelled first and accepted afterwards on the same window: a cancelled dialog must leave no
    // file and must not block a later print.
    printer.annuleren = true;
    EXPECT_FALSE(v.cmdPrinten_Click());
    EXPECT_EQ(1u, printer.vragen.size());  // the dialog was shown
    EXPECT_TRUE(printer.bestanden.isEmpty());
    printer.annuleren = false;
    EXPECT_TRUE(v.cmdPrinten_Click());
    ASSERT_EQ(1, printer.bestanden.size());
    EXPECT_GT(QFileInfo(printer.bestanden[0]).size(), 0);
}

TEST(frmHelp, GedruktVierRegelsLagerInArial10) {
    tlm::TestPrinterkeuze printer;
    frmHelp v(2, printer);
    tlm::Opnamevlak vlak;
    // Same font, size and number of empty lines as cmdPrinten_Click passes on; keep the two in
    // step.
    hulpvenster::TekenTekst(vlak, v.Text1->toPlainText(), QStringLiteral("Arial"), 10, 4);
    const auto teksten = vlak.tekstenOpPagina(1);
    ASSERT_GT(teksten.size(), 2u);
    const double regel = teksten[1].y - teksten[0].y;
    EXPECT_NEAR(15.0 + 4 * regel, teksten[0].y, 0.01);  // the text's own empty line after four more
    EXPECT_TRUE(teksten[1].tekst.endsWith("Wat is de WERKWIJZE als u Ranking speelt met TLM?"));
    EXPECT_EQ("Arial", teksten[1].lettertype.naam);
    EXPECT_EQ(10, teksten[1].lettertype.punten);
}

// A help text with the club's longest names in lines wider than the page and a word wider
// than the page, as the help windows print it: every line on the paper, none over another.
TEST(frmHelp, LangeNamenOpmaak) {
    const QString tekst = talmoro::toets::LangeTekst();
    // Both with and without the empty lines on top, since they shift where the text meets the end
    // of the page.
    for (const int leeg : {0, 4}) {
        const auto doc = hulpvenster::TekstDocument(tekst, QStringLiteral("Arial"), 10, leeg);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        // An empty page would have no layout errors either, so a known line must be found too.
        EXPECT_NE(v.zoekTekstMet("Uitslag Donderdagmiddag Voorjaarscompetitie"), nullptr);
    }
}

}  // namespace frmhelp_test
