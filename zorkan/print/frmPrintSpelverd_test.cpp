/*
 * Drives the chooser window and its preview through their own buttons and fields, without a person
 * or a real printer. LaadBorden writes a PBN file and loads it into the test machine, and
 * KopieKeuze answers the printer dialog and sends the output to a PDF. The checks on the preview
 * sit in the voorTonen callback, which the click on cmdToon calls, so each test sets that callback
 * before it clicks.
 */
#include "frmPrintSpelverd.h"

#include "ModSpelKeus.h"
#include "Printen.h"
#include "TestMachine.h"
#include "Spelbladvenster.h"
#include "Voorbeeldvenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace frmprintspelverd_test {

using namespace zorkan;

// Keeps a picture of the widget only when ZORKAN_SCHERMBEELDEN names a folder; in an ordinary run
// the variable is empty and nothing is written.
void BewaarPrint(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// Answers the printer dialog with a number of copies and counts the print jobs.
class KopieKeuze : public tlm::Printerkeuze {
public:
    // Sets the printer up before it looks at annuleren, so a cancelled dialog differs only in its
    // result: false, on which the preview must start no job.
    bool kies(QPrinter& printer, const tlm::Printvraag&, tlm::Paginabereik& bereik) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(map.path()).filePath("druk.pdf"));
        printer.setCopyCount(kopieen);
        bereik = {0, 0};
        return !annuleren;
    }
    // Called for each print job, so taken keeps adding up over several prints with the same
    // object.
    void voorTaak(QPrinter&, int) override { ++taken; }
    QTemporaryDir map;
    int kopieen = 1;
    int taken = 0;
    bool annuleren = false;
};

// Every board gets the same deal, one whole suit to each hand; only the board number differs, as
// the page counts depend on the number of boards alone.
void LaadBorden(TestMachine& t, int n) {
    QByteArray pbn;
    for (int b = 1; b <= n; ++b)
        pbn += QStringLiteral("[Board \"%1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n\r\n").arg(b).toLatin1();
    t.schrijf("serie.pbn", pbn);
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("serie.pbn"));
    // A failed ASSERT here leaves only this helper; the calling test goes on with whatever was
    // loaded.
    ASSERT_EQ(t.st.Spellen.hoog, n);
}

TEST(frmPrintSpelverd, DefaultsEveryOpening) {
    TestMachine t;
    KopieKeuze k;
    // The second round builds a new window after the first one was changed, so a choice that
    // outlived its window would fail the checks on the defaults.
    for (int keer = 0; keer < 2; ++keer) {
        frmPrintSpelverd f(t.st, k);
        EXPECT_EQ(f.GekozenLayout(), 1);
        EXPECT_FALSE(f.chkKofBr->isChecked());
        EXPECT_TRUE(f.txtKoptekst->text().isEmpty());
        EXPECT_EQ(f.txtExtraMarge->text(), "0");
        f.optLay[3]->setChecked(true);
        // Ticking the Kofferbridge box moves the choice from layout 3 to layout 5.
        f.chkKofBr->click();
        EXPECT_EQ(f.GekozenLayout(), 5);
        f.chkKofBr->click();  // clearing selects Compact too
        EXPECT_EQ(f.GekozenLayout(), 5);
    }
    // the grids lie beside their buttons
    const QImage g = frmPrintSpelverd::Teken_layouts();
    EXPECT_EQ(g.pixel(10, 5), qRgb(0, 0, 0));
    EXPECT_EQ(g.pixel(10, 295), qRgb(0, 0, 0));
}

TEST(frmPrintSpelverd, PreviewPagesAndCopies) {
    TestMachine t;
    LaadBorden(t, 36);
    KopieKeuze k;
    frmPrintSpelverd f(t.st, k);
    f.optLay[3]->setChecked(true);  // 2x5
    f.txtKoptekst->setText("Dinsdagavond");
    bool getoond = false;
    f.voorTonen = [&](frmPrintSVscherm& v) {
        getoond = true;
        // Ten boards fit on a 2x5 sheet, so 36 boards take three full pages and a fourth with six.
        EXPECT_EQ(v.AantalPaginas, 4);
        auto& w = *v.venster;
        EXPECT_EQ(w.windowTitle(), "Afdrukvoorbeeld spelverdeling");
        EXPECT_EQ(w.txtAantPages->text(), "Totaal: 4");
        EXPECT_EQ(w.cmbCopies, nullptr);   // the copies come from the printer dialog
        w.show();
        w.Bladscroll->setValue(4);
        EXPECT_EQ(w.txtBlad->text(), "4");
        BewaarPrint(&w, "zorkan_printvoorbeeld.png");
        // The first click on the page zooms out and the second brings back exactly 1.0.
        w.P1_MouseDown();
        EXPECT_LT(w.Zoomfactor, 1.0);
        w.P1_MouseDown();
        EXPECT_EQ(w.Zoomfactor, 1.0);
        k.kopieen = 3;
        EXPECT_EQ(w.cmdPrinten_Click(), 3);   // three jobs
        EXPECT_EQ(k.taken, 3);
        k.annuleren = true;
        // A cancelled dialog gives 0 copies, and taken stays at the 3 of the print before it.
        EXPECT_EQ(w.cmdPrinten_Click(), 0);
        EXPECT_EQ(k.taken, 3);
    };
    f.cmdToon->click();
    EXPECT_TRUE(getoond);
    BewaarPrint(&f, "zorkan_printspelverd.png");
}

// A top margin the page cannot hold (99999 mm) gives no empty sheets: "Tonen/Printen" says
// what the layout can take and opens no preview; a margin that fits opens it.
TEST(frmPrintSpelverd, ExtraBovenmargeDieNietPastWordtGeweigerd) {
    TestMachine t;
    LaadBorden(t, 8);
    KopieKeuze k;
    frmPrintSpelverd f(t.st, k);
    int getoond = 0;
    f.voorTonen = [&](frmPrintSVscherm&) { ++getoond; };
    f.txtExtraMarge->setText("99999");
    f.cmdToon->click();
    EXPECT_EQ(getoond, 0);
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"De extra bovenmarge van 99999 mm past niet op het blad: bij de layout "
                                                 "'4x8' moet ze tussen -3 en 13 mm liggen.\r\nEr is niets getoond, "
                                                 "geprint of gemaakt."});
    EXPECT_EQ(t.meldingen.getoond.back().soort, tlm::MeldingSoort::Waarschuwing);
    // 10 lies within the -3 to 13 mm that the message names for 4x8, the layout chosen by default.
    f.txtExtraMarge->setText("10");
    f.cmdToon->click();
    EXPECT_EQ(getoond, 1);
    // Still the one message of the refusal: the accepted margin adds none.
    EXPECT_EQ(t.meldingen.teksten().size(), 1);
}

// Two pages for 15 boards means that a Compact sheet holds at least 8 and fewer than 15 boards.
TEST(frmPrintSpelverd, CompactFifteenBoardsTwoPages) {
    TestMachine t;
    LaadBorden(t, 15);
    KopieKeuze k;
    frmPrintSpelverd f(t.st, k);
    f.optLay[5]->setChecked(true);
    f.voorTonen = [&](frmPrintSVscherm& v) { EXPECT_EQ(v.AantalPaginas, 2); };
    f.cmdToon->click();
}

}  // namespace frmprintspelverd_test
