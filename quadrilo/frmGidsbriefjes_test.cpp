/*
 * Drives the route from the main window through the pair choice to the A4 preview as a user would
 * click it, each test on a demo club of its own. Both windows open the next one through a
 * replaceable function, toonGidsbriefjes and toonA4; a test puts a lambda there that works on the
 * live form, so no modal dialog waits for input. Answers to questions and file dialogs are queued
 * in d.meldingen before the click that needs them. Printing goes through d.keuze, and the tables
 * that were filled are read back from the shared d.st. A main window is loaded first, then one of
 * its read buttons is clicked, and only then does a Gidsbriefjes button appear.
 */
#include "Melding.h"
#include "QuadriloDemoTest.h"
#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "frmA4ToonVTgb.h"
#include "frmGidsbriefjes.h"
#include "frmMain.h"
#include "modImpWp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frmgidsbriefjes_test {

using namespace quadrilo;

using demotest::Bewaar;
using Demo = demotest::DemoClub;

// The "-" sends the text to standard output and -layout keeps the columns in place, at the price
// of long runs of spaces. If the tool cannot start the result is an empty string, so callers look
// for pdftotext first.
QString PdfTekst(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(frmGidsbriefjes, TweeWedstrijdenOpDeDemo) {
    Demo d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    // Queued before the click, because the handler of cmdKiesXML asks for its file at once.
    d.meldingen.gekozenBestanden = {d.Export("Viertallen ronde 2.xml")};
    f.cmdKiesXML->click();
    // Line B becomes a triangle from table 1. The box is read during the click on cmdGaVerder, so
    // text typed after it would have no effect on this read.
    f.txtDriehoek->setText("B1");
    // The main window itself is not shown here, so isVisible would be false for its buttons;
    // isVisibleTo asks whether the button would appear along with the window.
    EXPECT_FALSE(f.cmdGidsbriefjes->isVisibleTo(&f));
    f.cmdGaVerder->click();
    ASSERT_TRUE(f.cmdGidsbriefjes->isVisibleTo(&f));
    // An ASSERT inside a lambda leaves only that lambda. This flag proves afterwards that the
    // innermost one really ran.
    bool geopend = false;
    f.toonGidsbriefjes = [&](frmGidsbriefjes& g) {
        EXPECT_EQ(g.objectName(), "frmGidsbriefjes");
        ASSERT_EQ(g.grdParen->rowCount(), 2);        // lines A and B
        ASSERT_EQ(g.grdParen->columnCount(), 8);     // up to pair 8
        // Rows and columns count from 0: row 1 is line B and column 5 is pair 6. Column 6 would be
        // B7, a pair that does not exist, so that cell can be neither selected nor edited.
        EXPECT_EQ(g.grdParen->item(1, 5)->text(), "B6");
        EXPECT_EQ(g.grdParen->item(1, 6)->flags(), Qt::NoItemFlags);   // line B has 6 pairs
        // Chosen in the order B1, A2 on purpose: the list has to come back in the order of lines
        // and pairs, not of the clicks.
        g.KiesPaar("B1");
        g.KiesPaar("A2");
        EXPECT_EQ(g.GekozenParen(), QStringList({"A2", "B1"}));
        Bewaar(g, "gidsbriefjes");
        // Cancel on the count question: no sheets.
        d.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
        g.toonA4 = [&](frmA4ToonVTgb&) { ADD_FAILURE() << "geannuleerd"; };
        g.cmdPrintA4_Click();
        EXPECT_EQ(d.meldingen.teksten().last(), "U gaat 2 gidsbriefjes afdrukken...");
        EXPECT_EQ(d.st.A4Modus, 0);
        // Replaces the lambda that fails, before the second call. A4Modus is 1 while this preview
        // is open and is expected to be 0 again when cmdPrintA4_Click returns.
        g.toonA4 = [&](frmA4ToonVTgb& a4) {
            geopend = true;
            EXPECT_EQ(d.st.A4Modus, 1);
            EXPECT_TRUE(g.chkOpA4->isChecked());
            EXPECT_EQ(a4.venster().objectName(), "frmA4ToonVTgb");
            EXPECT_EQ(a4.cmdPrinten->text(), "Print alle (2) A4-gidsbriefjes");
            EXPECT_EQ(a4.venster().aantalPaginas(), 2);
            EXPECT_EQ(a4.venster().pagina(), 1);
            EXPECT_FALSE(a4.chkTeamnamen->isChecked());
            EXPECT_FALSE(a4.cmbWPtabel->isEnabled());
            Bewaar(a4.venster(), "a4_twee_wedstrijden");
            a4.venster().toonPagina(2);
            Bewaar(a4.venster(), "a4_driehoek");
            // Blank and back: all ten options on, the column of 2 x 8 boards.
            a4.chkBlanco->click();
            // The first click empties the sheets and frees the choice of the points table. The
            // second does not restore the earlier choice: chkTeamnamen was off when the preview
            // opened and is on afterwards. Two rounds of 8 boards make 16, hence the table for 15
            // to 17.
            EXPECT_FALSE(a4.chkCompnaam->isChecked());
            EXPECT_TRUE(a4.cmbWPtabel->isEnabled());
            a4.chkBlanco->click();
            EXPECT_TRUE(a4.chkTeamnamen->isChecked());
            EXPECT_EQ(a4.cmbWPtabel->currentText(), "15 t/m 17 spellen");
            // Both sheets in one job.
            const tlm::Printresultaat r = a4.cmdPrinten_Click();
            EXPECT_EQ(r.paginas, 2);
            EXPECT_EQ(r.taken, 1);
            // A cancelled printer choice shows both in the returned result and as LijstenStatus 1.
            // It is switched off again so that it does not touch later printing.
            d.keuze.annuleren = true;
            EXPECT_EQ(a4.cmdPrint1blad_Click().uitkomst, tlm::Printuitkomst::Geannuleerd);
            EXPECT_EQ(d.st.LijstenStatus, 1);
            d.keuze.annuleren = false;
        };
        // No Cancel answer may be left over, or this call would stop at the count question as
        // well.
        d.meldingen.antwoorden.clear();
        g.cmdPrintA4_Click();
        EXPECT_EQ(d.st.A4Modus, 0);
    };
    f.cmdGidsbriefjes->click();
    ASSERT_TRUE(geopend);
    EXPECT_EQ(d.st.AantalA4Briefjes, 2);
    // Row 0 holds no sheet and each sheet takes four rows: 1 + 2 x 4 = 9. A2 therefore has rows 1
    // to 4 and B1 rows 5 to 8.
    ASSERT_EQ(d.st.A4BriefjesTabel.size(), 9u);
    // A2 match 1 round 1 of the demo: table 1, opponent A1; its team-mate's list entry
    EXPECT_EQ(d.st.A4BriefjesTabel[1][6], "Tafel: A2   ri: OW    spellen: 1-8");
    EXPECT_EQ(d.st.A4BriefjesTabel[5][12], "1");   // B1 sits at a triangle table
    // One file from the job of two sheets; the cancelled print added none.
    ASSERT_EQ(d.keuze.bestanden.size(), 1);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext ontbreekt";
    const QString tekst = PdfTekst(d.keuze.bestanden[0]);
    // Both sides are simplified, since -layout puts a varying number of spaces between the parts
    // of a line.
    for (const char* deel : {"Lijn A   Paar: A2", "Lijn B   Paar: B1", "Leentafel: A1", "Schema: Hele-Driehoek",
                             "Wedstrijdpunten voor 15 t/m 17 spellen", "imp-verschil:", "Ronde: 3", "Bridgeclub De Demo",
                             "Demo Viertallen Zitting:3", "Nevenpaar:"})
        EXPECT_TRUE(tekst.simplified().contains(QString::fromUtf8(deel).simplified())) << deel << "\n" << tekst.toStdString();
    // A letter outside ASCII has to survive both the printing and the reading back.
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Zoëtelief"))) << tekst.toStdString();
}

// Without a printer the preview says to make a PDF with the window's button: the A4 preview has
// that button, beside its print buttons, and it writes every sheet into the file chosen.
TEST(frmGidsbriefjes, A4VoorbeeldMaakPdfZonderPrinter) {
    Demo d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.cmdGaVerder->click();
    bool geopend = false;
    f.toonGidsbriefjes = [&](frmGidsbriefjes& g) {
        g.KiesPaar("A2");
        g.KiesPaar("B1");
        g.toonA4 = [&](frmA4ToonVTgb& a4) {
            geopend = true;
            // Shown for real, because isVisible and childAt need a visible window. childAt at the
            // button's centre must give the button itself, which proves that nothing lies over it.
            a4.venster().show();
            ASSERT_NE(a4.cmdPdf, nullptr);
            EXPECT_TRUE(a4.cmdPdf->isVisible());
            EXPECT_EQ(a4.cmdPdf->text(), "Maak PDF-bestand");
            const QPoint midden = a4.cmdPdf->mapTo(&a4.venster(), a4.cmdPdf->rect().center());
            EXPECT_EQ(a4.venster().childAt(midden), a4.cmdPdf);
            // Cancelled: nothing written, nothing said.
            const auto voor = d.meldingen.getoond.size();
            // No file is queued, so the save dialog counts as cancelled. The number of messages is
            // compared because earlier steps have already left some.
            EXPECT_FALSE(a4.cmdPdf_Click());
            EXPECT_EQ(d.meldingen.getoond.size(), voor);
            // The dialog opened in the club's PDF folder (Mappen.ini TLMPDF=TLMpdfs), with a
            // name and only PDF files.
            EXPECT_EQ(d.meldingen.bestandVragen.last(),
                      "Opslaan als A4-gidsbriefjes.pdf|" + d.tmp.filePath("TLMpdfs/A4-gidsbriefjes.pdf"));
            EXPECT_EQ(d.meldingen.bestandFilters.last(), "PDF-bestanden (*.pdf)");
            EXPECT_TRUE(QFileInfo(d.tmp.filePath("TLMpdfs")).isDir());
            // Given without an extension: the preview has to write gidsbriefjes.pdf.
            const QString pdf = d.tmp.filePath("Documenten/gidsbriefjes");
            d.meldingen.gekozenBestanden = {pdf};
            a4.cmdPdf->click();
            ASSERT_TRUE(QFile::exists(pdf + ".pdf"));
            EXPECT_TRUE(d.meldingen.teksten().last().startsWith("Het PDF-bestand met 2 A4-gidsbriefje(s) is klaar"))
                << d.meldingen.teksten().last().toStdString();
            // Leaves only this lambda, so the checks after the click on the main window still run.
            if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return;
            const QString tekst = PdfTekst(pdf + ".pdf").simplified();
            EXPECT_TRUE(tekst.contains("Lijn A Paar: A2")) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains("Lijn B Paar: B1")) << tekst.toStdString();
        };
        g.cmdPrintA4_Click();
    };
    f.cmdGidsbriefjes->click();
    EXPECT_TRUE(geopend);
    EXPECT_TRUE(d.keuze.bestanden.isEmpty());   // nothing went to the printer
}

TEST(frmGidsbriefjes, EenWedstrijdEnBeker) {
    Demo d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.cmdPrintLijsten->click();
    ASSERT_TRUE(f.cmdGidsbriefjes_1->isVisibleTo(&f));
    EXPECT_FALSE(f.cmdGidsbriefjes->isVisibleTo(&f));
    int bladen = 0;
    f.toonGidsbriefjes = [&](frmGidsbriefjes& g) {
        EXPECT_EQ(g.objectName(), "frmGidsbriefjes_1");
        // All pairs of both lines: 8 of line A and 6 of line B give the 14 sheets expected below.
        g.cmdAlles->click();
        g.toonA4 = [&](frmA4ToonVTgb& a4) {
            bladen = a4.venster().aantalPaginas();
            EXPECT_EQ(a4.venster().objectName(), "frmA4ToonVTgb_1");
            EXPECT_TRUE(a4.chkTeamnamen->isChecked());
            Bewaar(a4.venster(), "a4_een_wedstrijd");
            EXPECT_EQ(a4.cmdPrint1blad_Click().paginas, 1);
        };
        g.cmdPrintA4_Click();
    };
    f.cmdGidsbriefjes_1->click();
    EXPECT_EQ(bladen, 14);
    // Two rows a pair; the first round of each: two rounds of 8 boards read as one match.
    EXPECT_EQ(d.st.A4BriefjesTabel.size(), 1u + 2 * 14);
    // A condition instead of a skip, because the cup match below must be tested without pdftotext
    // too.
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        ASSERT_EQ(d.keuze.bestanden.size(), 1);
        const QString tekst = PdfTekst(d.keuze.bestanden[0]).simplified();
        EXPECT_TRUE(tekst.contains("imp-totaal:")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains("Lijn A Paar: A1")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8("Anouk Bléker - Bas Zoëtelief"))) << tekst.toStdString();
    }

    // The cup match of the demo: four pairs, six rounds of four boards.
    QFile ini(d.tmp.filePath("VTalgdata.ini"));
    // The settings are overwritten so that a second main window starts with the cup file. They are
    // closed before Laden reads them, or part of the text could still be in the buffer.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("CSVPAD=Documenten/NBB-Rekenprogramma/Export\r\nCSVFILE=Beker ronde 1.csv\r\nCLUBN=Bridgeclub De Demo\r\n");
    ini.close();
    frmMain b(d.st, d.keuze);
    b.Laden();
    // The XML comes after Laden: opening a CSV sets BekerWedstrijd back to 0, and reading this
    // file makes it 1.
    d.meldingen.gekozenBestanden = {d.Export("Beker ronde 1.xml")};
    b.cmdKiesXML->click();
    ASSERT_EQ(d.st.BekerWedstrijd, 1);
    b.cmdPrintLijsten->click();
    // Reset, or the 14 of the first half would remain if the lambda did not run.
    bladen = 0;
    b.toonGidsbriefjes = [&](frmGidsbriefjes& g) {
        g.KiesPaar("A3");
        g.KiesPaar("A4");
        g.toonA4 = [&](frmA4ToonVTgb& a4) {
            bladen = a4.venster().aantalPaginas();
            a4.venster().toonPagina(2);
            Bewaar(a4.venster(), "a4_beker");
        };
        g.cmdPrintA4_Click();
    };
    b.cmdGidsbriefjes_1->click();
    EXPECT_EQ(bladen, 2);
    // Six rows a sheet, one for each round: 1 + 2 x 6 = 13. A3 has rows 1 to 6 and A4 rows 7 to
    // 12.
    ASSERT_EQ(d.st.A4BriefjesTabel.size(), 1u + 2 * 6);
    EXPECT_EQ(d.st.A4BriefjesTabel[7][1], "A4");   // sheet 2 starts at row 7
    EXPECT_EQ(d.st.A4BriefjesTabel[12][14], "24");
}

// What a user sees of the A4 preview on a small screen: the whole window, and the two print
// buttons and "Terug" on top at their places; "Terug" closes it.
void KeurA4Venster(frmA4ToonVTgb& a4) {
    QWidget& w = a4.venster();
    w.show();
    // frameGeometry counts the window manager's frame, so the limit holds for the whole window and
    // not just its contents.
    EXPECT_LE(w.frameGeometry().width(), 1366) << w.objectName().toStdString();
    EXPECT_LE(w.frameGeometry().height(), 768) << w.objectName().toStdString();
    // Each button must lie wholly inside the window, be on top at its centre and be wide enough
    // for its text.
    for (QPushButton* k : {a4.cmdPrint1blad, a4.cmdPrinten, a4.cmdEinde}) {
        ASSERT_TRUE(k->isVisible()) << k->text().toStdString();
        EXPECT_TRUE(w.rect().contains(QRect(k->mapTo(&w, QPoint(0, 0)), k->size()))) << k->text().toStdString();
        EXPECT_EQ(w.childAt(k->mapTo(&w, k->rect().center())), k) << k->text().toStdString();
        EXPECT_GE(k->width(), k->sizeHint().width()) << k->text().toStdString();
    }
    // Print buttons above "Terug", at the right of the option frames.
    EXPECT_LT(a4.cmdPrint1blad->y(), a4.cmdPrinten->y());
    // y() counts from the button's own parent, which will do for buttons in one column. The x
    // positions are mapped to the window first, because the check box sits in a frame of its own.
    EXPECT_LT(a4.cmdPrinten->y(), a4.cmdEinde->y());
    EXPECT_GT(a4.cmdEinde->mapTo(&w, QPoint(0, 0)).x(), a4.chkBlanco->mapTo(&w, QPoint(0, 0)).x());
    Bewaar(w, qPrintable("a4_klein_scherm_" + w.objectName()));
    a4.cmdEinde->click();
    EXPECT_FALSE(w.isVisible());
}

TEST(frmGidsbriefjes, A4VoorbeeldPastOpHetScherm) {
    Demo d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    int gekeurd = 0;
    f.toonGidsbriefjes = [&](frmGidsbriefjes& g) {
        g.cmdAlles->click();
        g.toonA4 = [&](frmA4ToonVTgb& a4) {
            KeurA4Venster(a4);
            ++gekeurd;
        };
        g.cmdPrintA4_Click();
    };
    f.cmdGidsbriefjes->click();
    // Reads the same file again as one match, which hides the first Gidsbriefjes button and shows
    // the other. Both previews are measured, hence the count of 2.
    f.cmdPrintLijsten->click();
    f.cmdGidsbriefjes_1->click();
    EXPECT_EQ(gekeurd, 2);
}

TEST(frmGidsbriefjes, EenWedstrijdVanMeerDan32SpellenGeweigerd) {
    Demo d;
    QFile csv(d.Export("Lang.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // Two pairs meet twice at table 1 and change direction: A1 sits NZ and then OW, A2 the
    // reverse. Boards 1-17 and 18-34 make 34, two more than fit.
    for (int p = 1; p <= 2; ++p)
        csv.write("A" + QByteArray::number(p) + ";Een - Twee;;;;;;Zitting 1\r\nRonde;Tafel;Richting;Tegen;Paar;Team;Spellen;Opm\r\n"
                  "1;1;" + (p == 1 ? "NZ;A2;2" : "OW;A1;1") + ";;1-17;\r\n2;1;" + (p == 1 ? "OW;A2;2" : "NZ;A1;1") + ";;18-34;\r\n");
    csv.close();
    frmMain f(d.st, d.keuze);
    f.Laden();
    ASSERT_TRUE(f.OpenCSV(d.Export("Lang.csv")));
    // OpenCSV does not set the labels, and cmdPrintLijsten builds its path from them; without this
    // line it would read the file of the settings.
    f.lblCSVfile->setText("Lang.csv");
    f.cmdPrintLijsten->click();
    ASSERT_EQ(d.st.LijstenStatus, 0);
    f.toonGidsbriefjes = [&](frmGidsbriefjes& g) {
        g.KiesPaar("A2");
        g.toonA4 = [&](frmA4ToonVTgb&) { ADD_FAILURE() << "34 spellen passen niet"; };
        // Emptied so that the refusal must be the one message this click gives.
        d.meldingen.getoond.clear();
        g.cmdPrintA4_Click();
        ASSERT_EQ(d.meldingen.teksten().size(), 1);
        EXPECT_TRUE(d.meldingen.teksten()[0].startsWith("Paar A2 speelt 34 spellen")) << d.meldingen.teksten()[0].toStdString();
    };
    f.cmdGidsbriefjes_1->click();
}

}  // namespace frmgidsbriefjes_test
