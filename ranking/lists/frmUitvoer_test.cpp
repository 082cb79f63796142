/*
 * Runs the criteria dialog and the list window against one small invented season and checks what
 * the user would see. The fixture fills the state and the pair file; the dialog leaves its choice
 * in st.Kamp, and the window calculates its rows from that choice. Dialogs opened by the window go
 * through the replaceable function ToonModaal(), which a test swaps for one that clicks the
 * buttons and afterwards sets back to exec(). The expected averages follow from the score formula
 * of the fixture, so a change there shifts the numbers in the tests.
 */
#include "../core/TestHulp.h"
#include "Modaal.h"
#include "Printen.h"
#include "diaCriteriaPrimset.h"
#include "frmUitvoer.h"
#include "modKampioen.h"
#include "modRKacties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmuitvoer_test {

using namespace ranking;

namespace {

QStringList Items(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// The text of a PDF file, blanks simplified; empty when it cannot be read.
QString PdfTekst(const QString& pad) {
    // Needs the program pdftotext on the path; "-" sends its text to standard output. Simplifying
    // turns line breaks into single blanks, so a phrase that the page spreads over two lines can
    // still be found with contains().
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pad, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Twelve sessions Zit-6..Zit-17 after five start columns; eight members of Gr01- in four
// fixed pairs; the pair file of lines A, C and D.
struct Kampioen : test::Omgeving {
    Kampioen() {
        sessie(QStringLiteral("Winter"));
        st.SessieNaam = QStringLiteral("Winter");
        modRKacties::NieuweTabel(st, 200, 65);
        modAlgemeen::LeesRankingIni(st);
        st.ParenPerGroep = 1;
        st.LedenGroepNaam = QStringLiteral("Gr01-");
        st.AantRanks = 5;
        st.ClubNaam = QStringLiteral("De Demo");
        st.VastePaarkeys = QStringLiteral("100001-100002#100003-100004#100005-100006#100007-100008#");
        // A column's own number as tooltip means that it has no stored session; the loop over
        // 6..17 below replaces it for the sessions.
        for (int c = 0; c <= st.Tabel.C(); ++c) st.lstToolTips << QString::number(c);
        QStringList pa;
        const char lijnen[] = {'A', 'C', 'D', 'A'};
        for (int i = 1; i <= 8; ++i) {
            const int key = 100000 + i;
            st.SpelerGroepen[static_cast<size_t>(key)] = QStringLiteral("Gr01-");
            st.SpelerNamen[static_cast<size_t>(key)] = QStringLiteral("Speler %1").arg(i);
            st.Tabel(i, 1) = QString::number(key);
            st.Tabel(i, 2) = QStringLiteral("Speler %1").arg(i);
            // Member i scores 40 + i + z in session z, so no two members tie and the highest
            // number leads. The five start columns hold 80, above the highest session score of 65,
            // so an average that took them in would come out too high.
            for (int z = 1; z <= 17; ++z) st.Tabel(i, 5 + z) = QString::number(z <= 5 ? 80 : 40 + i + z);
        }
        for (int z = 6; z <= 17; ++z) {
            st.lstToolTips[5 + z] = QStringLiteral("%1-nov-2026    Clubavond %2").arg(z).arg(z);
            // Writes lines such as "100003 - 100004","ZITC08": the pair, then three letters, the
            // line and the session in two digits. The first and last pair share line A, so there
            // are four pairs but three lines.
            for (int p = 0; p < 4; ++p)
                pa << QStringLiteral("\"%1 - %2\",\"ZIT%3%4\"")
                          .arg(100001 + 2 * p)
                          .arg(100002 + 2 * p)
                          .arg(QChar(lijnen[p]))
                          .arg(z, 2, 10, QChar(u'0'));
        }
        schrijf("Rankings/Winter/RankZitPa.txt", pa);
    }
};

}  // namespace

TEST(diaCriteriaPrimsetVenster, ZittingenEnAantallen) {
    Kampioen o;
    o.st.KampioenAlleLijnen = 0;
    diaCriteriaPrimset d(o.st, 4);
    // Only the used sessions after the start rankings, all ticked.
    ASSERT_EQ(d.List1->count(), 12);
    EXPECT_EQ(d.List1->item(0)->text(), "Zit-6     6-nov-2026   Clubavond 6");
    EXPECT_EQ(d.lblAantal->text(), "Aantal zittingen: 12");
    EXPECT_EQ(o.st.Kamp.AantalGekozenZittingen, 12);
    EXPECT_TRUE(d.Option2->isChecked());
    EXPECT_EQ(d.lblLijnen->text(), "(ACD)");
    // Rows for lines A, C and D; only the chosen line's row is shown.
    ASSERT_EQ(d.regels.size(), 3u);
    EXPECT_EQ(d.regels[1].label->text(), "Lijn: C:");
    EXPECT_EQ(d.regels[2].label->text(), "Lijn: D:");
    EXPECT_EQ(o.st.Kamp.GekozenLijn, 1);
    // A refill offers the drops 0..10; the minimum 8 then offers 0..4.
    EXPECT_EQ(Items(d.regels[0].verval), modKampioen::Getallen(0, 10));
    // setCurrentIndex from code does not raise activated, so the test emits it to have the dialog
    // react as to a user's choice. Index 7 is minimum 8, and 12 - 8 leaves at most 4 to drop.
    d.regels[1].minimum->setCurrentIndex(7);
    emit d.regels[1].minimum->activated(7);
    EXPECT_EQ(Items(d.regels[1].verval), modKampioen::Getallen(0, 4));
    // "Selecteer niets" empties the minimum boxes and keeps the drop boxes.
    d.cmdUnSelectAll->click();
    EXPECT_EQ(o.st.Kamp.AantalGekozenZittingen, 0);
    EXPECT_EQ(d.regels[0].minimum->count(), 0);
    EXPECT_EQ(Items(d.regels[1].verval), modKampioen::Getallen(0, 4));
    // One session ticked: no drops after the refill; minimum 1 then offers "0".
    d.List1->item(6)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.lblGeselecteerd->text(), "Aantal geselecteerd: 1");
    EXPECT_EQ(d.regels[0].verval->count(), 0);
    emit d.regels[0].minimum->activated(0);
    EXPECT_EQ(Items(d.regels[0].verval), QStringList({"0"}));
    // Line C chosen; OKE records Zit-12 as ,17, and the per-line texts by row number.
    d.cmbLijnen->setCurrentIndex(1);
    emit d.cmbLijnen->activated(1);
    EXPECT_TRUE(d.regels[1].minimum->isEnabled());
    EXPECT_FALSE(d.regels[0].minimum->isEnabled());
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(o.st.Kamp.GekozenKolommen, ",17,");
    EXPECT_EQ(o.st.Kamp.VanZitting, "Zit-12");
    EXPECT_EQ(o.st.Kamp.TotZitting, "Zit-12");
    EXPECT_EQ(o.st.Kamp.GekozenLijn, 2);
    // The letters count rows, not lines: the third row belongs to line D but is written as C.
    // Index 0 of the list is a filler, so row 3 is found at index 3.
    EXPECT_EQ(o.st.Kamp.MinScoresTekst, "A=1,B=1,C=1");
    EXPECT_EQ(o.st.Kamp.VervalTekst, "A=0,B=0,C=0");
    EXPECT_EQ(o.st.Kamp.MinScoresPerLijn.value(3), "C=1");
}

TEST(diaCriteriaPrimsetVenster, AlleLijnenSchrijftKampaEnAnnuleren) {
    Kampioen o;
    o.st.KampioenAlleLijnen = 0;
    {
        // The inner block ends the first dialog before the second one starts. Its twelve chosen
        // sessions stay in the state, which gives the cancel below something to wipe.
        diaCriteriaPrimset d(o.st, 4);
        d.Option1->click();
        EXPECT_EQ(o.st.KampioenAlleLijnen, 1);
        // The choice is in the ini file right after the click, before OKE.
        EXPECT_TRUE(tlm::LeesRegels(o.st.RankingIniPad)->contains("\"KAMPA=1\""));
        ASSERT_EQ(d.regels.size(), 1u);  // one row, without its label
        EXPECT_TRUE(d.regels[0].label->isHidden());
        EXPECT_FALSE(d.cmbLijnen->isEnabled());
        d.cmdOK->click();
        EXPECT_EQ(o.st.Kamp.GekozenLijn, 1);
        EXPECT_EQ(o.st.Kamp.AantalGekozenZittingen, 12);
    }
    diaCriteriaPrimset d(o.st, 3);
    EXPECT_TRUE(d.FrameHoe->isHidden());
    EXPECT_EQ(d.lblTitel->text(), "Kies de vereiste zittingen");
    // QDialog turns a close into a reject only while it is visible, so it has to be shown first.
    d.show();
    d.close();  // the close box counts as Annuleren
    EXPECT_EQ(o.st.Kamp.AantalGekozenZittingen, 0);
    EXPECT_TRUE(o.st.Kamp.GekozenKolommen.isEmpty());
}

TEST(frmUitvoerVenster, IndividueelKampioenMetToelichting) {
    Kampioen o;
    // Set before Form_Load, which asks for the sessions at once. This replacement clicks OKE
    // without running an event loop; its cast holds as long as the criteria dialog is the one
    // being opened.
    ToonModaal() = [](QDialog& d) { static_cast<diaCriteriaPrimset&>(d).cmdOK->click(); };
    frmUitvoer w(o.st, 3);
    w.show();
    w.Form_Load();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_TRUE(w.cmdCriteria->isHidden());
    EXPECT_EQ(Items(w.cmbMinstens), modKampioen::Getallen(1, 12));
    EXPECT_EQ(Items(w.cmbMagVerval), modKampioen::Getallen(0, 10));
    const auto& u = w.uitvoer();
    ASSERT_EQ(u.aantalRegels(), 8);
    EXPECT_EQ(u.tabel[1][5], "Speler 8");
    EXPECT_EQ(u.tabel[1][3], "59,50000");  // 40 + 8 + 6..17
    EXPECT_EQ(u.tabel[1][4], "012");
    EXPECT_EQ(w.Label6->text(), "Aantal spelers: 8");
    EXPECT_EQ(w.cmdMaakPdf->toolTip(), "Maak 'Rank3.pdf'");
    // Four dropped: the average over the eight highest.
    w.cmbMagVerval->setCurrentIndex(4);
    // With minimum 1 and 4 dropped, 8 of the 12 scores count: sessions 10..17 average 13,5, and 48
    // + 13,5 = 61,5.
    EXPECT_EQ(w.uitvoer().tabel[1][3], "61,50000");
    EXPECT_EQ(w.uitvoer().tabel[1][4], "008");
    // The explanation of Speler 3.
    EXPECT_FALSE(w.cmdBereken->isEnabled());
    // The entries start with the last word of the name, so "Speler 3" is listed as "3 Speler".
    // Index 0 is the entry for no choice, hence a found index must be above 0.
    const int i = w.cmbControle->findText(QStringLiteral("3 Speler"), Qt::MatchStartsWith);
    ASSERT_GT(i, 0);
    w.cmbControle->setCurrentIndex(i);
    ASSERT_TRUE(w.cmdBereken->isEnabled());
    w.cmdBereken->click();
    ASSERT_TRUE(w.Text1->isVisible());
    // The text is built with \r\n, but QPlainTextEdit hands it back with \n.
    EXPECT_TRUE(w.Text1->toPlainText().startsWith("Berekening voor speler:\n\tSpeler 3\n\nHij/zij heeft totaal 12 scores."));
    EXPECT_TRUE(w.Text1->toPlainText().contains("Er vervallen 4 lage scores."));
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = o.pad("print");
    QDir().mkpath(printer.pdfMap);
    w.printerkeuze = &printer;
    w.cmdPrintText1->click();
    EXPECT_EQ(o.st.LeesFout, 0);
    ASSERT_EQ(printer.bestanden.size(), 1);
    EXPECT_TRUE(PdfTekst(printer.bestanden.first()).contains("Er vervallen 4 lage scores."));
    w.cmdSluitText1->click();
    EXPECT_FALSE(w.Text1->isVisible());
    EXPECT_FALSE(w.cmdPrintText1->isVisible());
    // Rank3.pdf straight into the PDF folder.
    o.st.Win2PdfAan = 1;
    o.st.PDFauto = 1;
    o.st.PdfMap = o.pad("TLMpdfs");
    w.cmdMaakPdf->click();
    const QString tekst = PdfTekst(o.pad("TLMpdfs/Rank3.pdf"));
    EXPECT_TRUE(tekst.contains("INDIVIDUEEL-kampioenschap.")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("(minimaal vereiste aantal scores: 1, aantal vervallen laagste scores: 4)"));
    EXPECT_TRUE(tekst.contains("Van: Zit-6"));
    EXPECT_TRUE(tekst.contains("(over 12 zittingen) Tot: Zit-17"));
}

// Cancelling leaves no sessions chosen, so the window stays without rows and its controls are
// disabled, while cmdEinde remains usable.
TEST(frmUitvoerVenster, KampioenZonderZittingenBlokkeert) {
    Kampioen o;
    ToonModaal() = [](QDialog& d) { static_cast<diaCriteriaPrimset&>(d).cmdAnnuleren->click(); };
    frmUitvoer w(o.st, 4);
    w.show();
    w.Form_Load();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_EQ(w.uitvoer().aantalRegels(), 0);
    for (QWidget* c : {static_cast<QWidget*>(w.Frame1), static_cast<QWidget*>(w.Frame2), static_cast<QWidget*>(w.chk5decim),
                       static_cast<QWidget*>(w.chkKleur), static_cast<QWidget*>(w.cmdPrint)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w.cmdEinde->isEnabled());
}

TEST(frmUitvoerVenster, ParenKampioenPerLijnAlsPdf) {
    Kampioen o;
    o.st.KampioenAlleLijnen = 0;
    o.st.Win2PdfAan = 1;
    o.st.PDFauto = 1;
    o.st.MaakPDF = 1;
    o.st.PdfMap = o.pad("TLMpdfs");
    // Line C, minimum 10 of 12 with 2 dropped.
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<diaCriteriaPrimset&>(d);
        dia.cmbLijnen->setCurrentIndex(1);
        emit dia.cmbLijnen->activated(1);
        // Index 9 is minimum 10. The activated signal has to come before the drop choice, because
        // it refills that box with 0..2; index 2 then drops two.
        dia.regels[1].minimum->setCurrentIndex(9);
        emit dia.regels[1].minimum->activated(9);
        dia.regels[1].verval->setCurrentIndex(2);
        dia.cmdOK->click();
    };
    frmUitvoer w(o.st, 4);
    w.show();
    w.Form_Load();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_TRUE(w.cmbMinstens->isHidden());
    const auto& u = w.uitvoer();
    // Only pair 3-4 plays on line C. The score is read from the row of the first key, so Speler 3
    // supplies it: 43 plus the mean 12,5 of sessions 8..17 gives 55,5. Ten counted scores just
    // reach the minimum of 10.
    ASSERT_EQ(u.aantalRegels(), 1);
    EXPECT_EQ(u.tabel[1][5], "(C)  Speler 3 - Speler 4");
    EXPECT_EQ(u.tabel[1][4], "010");
    EXPECT_EQ(u.tabel[1][3], "55,50000");  // 43 + 8..17
    EXPECT_EQ(w.Label6->text(), "Aantal paren: 1");
    EXPECT_EQ(w.cmdMaakPdf->toolTip(), "Maak 'Rank5.pdf' (lijn-C)");
    w.cmdMaakPdf->click();
    ASSERT_TRUE(QFile::exists(o.pad("TLMpdfs/Rank5.pdf"))) << o.meldingen.teksten().join('|').toStdString();
    const QString tekst = PdfTekst(o.pad("TLMpdfs/Rank5.pdf"));
    EXPECT_TRUE(tekst.contains("PAREN-kampioenschap.")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Lijn: C"));
    EXPECT_TRUE(tekst.contains("(minimaal vereiste aantal gezamelijke scores: 10, aantal vervallen laagste scores: 2)"));
    EXPECT_TRUE(tekst.contains("(C) Speler 3 - Speler 4"));
    // "Wijzig lijn en criteria": over all lines every pair, Rank4.pdf.
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<diaCriteriaPrimset&>(d);
        dia.Option1->click();
        dia.cmdOK->click();
    };
    w.cmdCriteria->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_EQ(w.uitvoer().aantalRegels(), 4);
    EXPECT_EQ(w.cmdMaakPdf->toolTip(), "Maak 'Rank4.pdf' (lijn-A)");
}

}  // namespace frmuitvoer_test
