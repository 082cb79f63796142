/*
 * Tests the preview dialog on a recorded document of three pages, each with a black square in a
 * different place, so that a single pixel tells which page is drawn. The tests work the dialog
 * through its public buttons, bars and methods and then compare page, bar and image. Printing runs
 * against TestPrinterkeuze and messages against TestMeldingen, which record what they were asked
 * and shown.
 */
#include "Voorbeeldvenster.h"

#include "Melding.h"
#include "Opnamevlak.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "Vensterkeuring.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace voorbeeldvenster_test {

namespace {

// Three recorded pages; page k has a black square 30 mm wide at x = 20 + 40 (k - 1), y = 100.
struct DriePaginas {
    DriePaginas() {
        for (int k = 1; k <= 3; ++k) {
            // A page is started only between pages: the recording opens with its first one, and a
            // call for k = 1 would give a fourth.
            if (k > 1) opname.nieuwePagina();
            opname.zetLettertype({"Arial", 20, true});
            opname.tekst(105, 20, QStringLiteral("Pagina %1").arg(k), tlm::Uitlijning::Midden);
            // The squares cover x 20-50, 60-90 and 100-130, so the tests look at their centres:
            // 35, 75 and 115, each at y = 115.
            opname.vulRechthoek(20 + 40 * (k - 1), 100, 30, 30, Qt::black);
            opname.rechthoek(10, 10, 190, 277);
        }
    }
    // Must stand before `doc`, which is built from it; members are initialised in the order of
    // declaration.
    tlm::Opnamevlak opname;
    tlm::OpnameDocument doc{opname};
};

// Share of pixels that are neither white nor the grey of the area around the sheet.
double Inktdeel(const QImage& beeld) {
    // RGB32 gives each pixel full alpha, so that it can be compared with qRgb values.
    const QImage b = beeld.convertToFormat(QImage::Format_RGB32);
    qint64 inkt = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            if (p != qRgb(255, 255, 255) && p != qRgb(192, 192, 192)) ++inkt;
        }
    return double(inkt) / (double(b.width()) * b.height());
}

bool IsZwartOp(const tlm::Paginabeeld& beeld, double xMm, double yMm) {
    // pxPerMm() counts logical pixels while the image holds device pixels, hence the ratio. At
    // 3.78 pixels per mm, x = 35 mm is pixel 132.
    const double px = beeld.pxPerMm() * beeld.beeld().devicePixelRatio();
    return qGray(beeld.beeld().pixel(int(xMm * px), int(yMm * px))) < 50;
}

// Every window these tests show is checked as the user sees it when it goes.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

TEST(Voorbeeldvenster, BladertEnToontDePagina) {
    DriePaginas d;
    tlm::TestPrinterkeuze keuze;
    tlm::Voorbeeldvenster w(d.doc, keuze);
    w.resize(900, 800);
    w.show();
    // Lets the pending layout and show events run, so that the scroll bars have their real range.
    QApplication::processEvents();
    // A whole A4 sheet is higher than the window: the area scrolls, by 20 mm a step.
    EXPECT_GT(w.P7a->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(w.P7a->verticalScrollBar()->singleStep(), qRound(20 * w.P7a->pxPerMm()));
    EXPECT_EQ(w.aantalPaginas(), 3);
    EXPECT_EQ(w.txtAantPages->text(), QStringLiteral("(Totaal 3)"));
    EXPECT_EQ(w.txtBlad->text(), QStringLiteral("1"));
    EXPECT_FALSE(w.cmdVorige->isEnabled());
    EXPECT_TRUE(IsZwartOp(*w.P7a, 35, 115));

    w.cmdVolgende->click();
    EXPECT_EQ(w.pagina(), 2);
    EXPECT_EQ(w.Bladscroll->value(), 2);
    EXPECT_EQ(w.txtBlad->text(), QStringLiteral("2"));
    EXPECT_TRUE(w.cmdVorige->isEnabled());
    // Page 2's square, not page 1's.
    EXPECT_TRUE(IsZwartOp(*w.P7a, 75, 115));
    // Page 1's square must be gone, which shows that the image was made anew and not drawn over.
    EXPECT_FALSE(IsZwartOp(*w.P7a, 35, 115));

    // IsZwartOp reads the image in memory; grabbing the widgets goes through their painting as
    // well, for the whole area and for the sheet alone.
    const QImage gezien = w.P7a->grab().toImage();
    EXPECT_GT(Inktdeel(gezien), 0.01);
    const QImage sheet = w.P7a->widget()->grab().toImage();
    EXPECT_GT(Inktdeel(sheet), 0.01);

    // Moves the page by way of the bar's valueChanged, as dragging it does.
    w.Bladscroll->setValue(3);
    EXPECT_EQ(w.pagina(), 3);
    EXPECT_FALSE(w.cmdVolgende->isEnabled());
    EXPECT_TRUE(IsZwartOp(*w.P7a, 115, 115));
    // Past the end: 9 is clamped to page 3.
    w.toonPagina(9);
    EXPECT_EQ(w.pagina(), 3);
}

TEST(Voorbeeldvenster, ZoomVergrootHetVel) {
    DriePaginas d;
    tlm::TestPrinterkeuze keuze;
    tlm::Voorbeeldvenster w(d.doc, keuze);
    const int breed = w.P7a->widget()->width();
    w.zetZoom(2.0);
    EXPECT_EQ(w.zoom(), 2.0);
    EXPECT_EQ(w.cmbZoom->currentText(), QStringLiteral("200%"));
    // Widths are rounded separately: at 96 dpi 794 pixels become 1587 at zoom 2, not 1588, hence
    // the margin.
    EXPECT_NEAR(w.P7a->widget()->width(), 2 * breed, 2);
    EXPECT_TRUE(IsZwartOp(*w.P7a, 35, 115));
    // The other way round: the box's first item, 50%, sets the zoom through its signal.
    w.cmbZoom->setCurrentIndex(0);
    EXPECT_EQ(w.zoom(), 0.5);
}

TEST(Voorbeeldvenster, PaginaLimiet) {
    DriePaginas d;
    tlm::TestPrinterkeuze keuze;
    tlm::Voorbeeldvenster w(d.doc, keuze);
    // Starts beyond the coming limit, so that setting it has to bring the page back.
    w.toonPagina(3);
    EXPECT_TRUE(w.zetPaginaLimiet(2));
    EXPECT_EQ(w.pagina(), 2);
    EXPECT_EQ(w.Bladscroll->maximum(), 2);
    EXPECT_EQ(w.getoondePaginas(), 2);
    EXPECT_EQ(w.txtAantPages->text(), QStringLiteral("(Totaal 3)"));
    // A limit above the page count cuts nothing off: the answer is false and all three pages are
    // offered again.
    EXPECT_FALSE(w.zetPaginaLimiet(15));
    EXPECT_EQ(w.Bladscroll->maximum(), 3);
}

TEST(Voorbeeldvenster, BegrensPaginasMeldtEenLangerDocument) {
    DriePaginas d;
    tlm::TestPrinterkeuze keuze;
    tlm::TestMeldingen meldingen;
    tlm::Voorbeeldvenster w(d.doc, keuze);
    w.zetMeldingen(&meldingen);
    // A limit equal to the page count is not exceeded, so no message comes.
    EXPECT_FALSE(w.begrensPaginas(3));
    EXPECT_TRUE(meldingen.getoond.empty());
    EXPECT_TRUE(w.begrensPaginas(2));
    EXPECT_EQ(w.getoondePaginas(), 2);
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_EQ(meldingen.getoond[0].tekst, QStringLiteral("\r\nEr worden niet meer dan 2 pagina's tegelijk geprint!\r\n"));
}

TEST(Voorbeeldvenster, PrintknopGaatLangsDePrinter) {
    QTemporaryDir tmp;
    DriePaginas d;
    tlm::TestPrinterkeuze keuze;
    // The print ends as a PDF file in this folder, which goes with `tmp` at the end of the test.
    keuze.pdfMap = tmp.path();
    tlm::Voorbeeldvenster w(d.doc, keuze);
    w.printopdracht().paginabereik = true;
    w.cmdPrint->click();
    EXPECT_EQ(w.laatstePrint().uitkomst, tlm::Printuitkomst::Geprint);
    EXPECT_EQ(w.laatstePrint().paginas, 3);
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_TRUE(QFile::exists(keuze.bestanden[0]));
    ASSERT_EQ(keuze.vragen.size(), 1u);
    // The printer choice is asked once and is told the document's last page as the highest.
    EXPECT_EQ(keuze.vragen[0].maxPagina, 3);

    keuze.annuleren = true;
    EXPECT_EQ(w.cmdPrint_Click().uitkomst, tlm::Printuitkomst::Geannuleerd);
    // A cancelled print adds no file to the one already made.
    EXPECT_EQ(keuze.bestanden.size(), 1);
}

TEST(Voorbeeldvenster, MisluktPrintenWordtGemeld) {
    DriePaginas d;
    tlm::TestPrinterkeuze keuze;
    // A folder that does not exist makes the print fail, and the error text then has to reach the
    // user as exactly one warning.
    keuze.pdfMap = QStringLiteral("/bestaat/niet");
    tlm::TestMeldingen meldingen;
    tlm::Voorbeeldvenster w(d.doc, keuze);
    w.zetMeldingen(&meldingen);
    EXPECT_EQ(w.cmdPrint_Click().uitkomst, tlm::Printuitkomst::Mislukt);
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_TRUE(meldingen.getoond[0].tekst.startsWith(QStringLiteral("Fout bij het printen: ")));
}

}  // namespace

}  // namespace voorbeeldvenster_test
