#include "frmMain.h"

#include "Alleenlezentoets.h"
#include "Printen.h"
#include "Tekst.h"
#include "Opmaakkeuring.h"
#include "Rooster.h"
#include "ToetsPaarnamen.h"
#include "TestCompetitie.h"
#include "Toetsbestanden.h"
#include "Voorbeeldvenster.h"
#include "frmPrinten.h"
#include "Vensterkeuring.h"
#include "Bestandskenmerk.h"
#include "Schuifvlak.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QStyle>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmain_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

using primavo::test::Competitie;

namespace {

struct Venster {
    Competitie c;
    tlm::TestPrinterkeuze keuze;
    primavo::frmMain f{c.st, keuze};
    Venster() {
        c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52,35", 24), Competitie::Record("A2", "103 - 104", "60", 24),
                         Competitie::Record("B1", "105 - 106", "48", 20)});
        c.uitslag(1, 2, {Competitie::Record("A1", "102 - 101", "60,00", 20), Competitie::Record("A2", "103 - 104", "40", 24),
                         Competitie::Record("B1", "105 - 106", "55", 20)});
        c.uitslag(2, 1, {Competitie::Record("A2", "101 - 102", "48,10", 28)});
        keuze.pdfMap = c.map.path();
    }
};

using tlm::toets::Bytes;

QStringList Kolom(const primavo::Rooster* r, int c) {
    QStringList k;
    for (const auto& rij : r->rijen()) k << rij[static_cast<size_t>(c)].tekst;
    return k;
}

}  // namespace

TEST(frmMain, NoActiveCompetitionGivesTheReducedWindow) {
    Venster v;
    v.c.schrijf("Mappen.ini", {"TLMmap=" + v.c.map.path(), "ACTCOM="});
    v.f.Laden();
    EXPECT_EQ(v.c.meldingen.teksten(), QStringList{"U hebt nog geen competitie(-zitting) gekozen."});
    EXPECT_FALSE(v.f.Frame3->isEnabled());
    EXPECT_FALSE(v.f.Frame2->isEnabled());
    EXPECT_TRUE(v.f.cmdEinde->isEnabled());
    v.f.cmdEinde_Click();
    EXPECT_FALSE(QFile::exists(v.c.map.filePath("Primset.ini")));
}

// The round grid's headings read whole on their header buttons ("met Perc" among them), and
// the grid shows them.
TEST(frmMain, RondeRoosterKoppenLeesbaar) {
    Venster v;
    v.f.Laden();
    v.f.show();
    const QStringList koppen = v.f.P10->koppen();
    ASSERT_EQ(koppen, (QStringList{"Ronde", "Zittingen", "---", "met Perc"}));
    const QStyle* stijl = v.f.P10->style();
    const double mm = v.f.P10->logicalDpiX() / 25.4;
    for (int c = 0; c < koppen.size(); ++c) {
        const double nodig = v.f.P10->tekstBreedte(koppen[c]) + 2.0 * stijl->pixelMetric(QStyle::PM_ButtonMargin) / mm;
        EXPECT_GE(v.f.P10->breedtes()[static_cast<size_t>(c)], nodig) << koppen[c].toStdString();
    }
    // The widths the window gives where they are enough.
    EXPECT_DOUBLE_EQ(v.f.P10->breedtes()[2], 22);
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) v.f.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
}

// Every window at the size it opens with: each is checked as it closes (fits the screen,
// captions whole, nothing on top of another control).
TEST(frmMain, ElkVensterOpHetKleineScherm) {
    Venster v;
    v.f.Laden();
    v.f.show();
    v.f.cmd1_Click(0);
    v.f.cmdPrinten_Click();
    ASSERT_NE(v.f.printen(), nullptr);
    v.f.printen()->venster->show();
    v.f.printen()->venster->close();
    v.f.chkGemAlleLijnen->click();
    v.f.cmd1_Click(0);
    v.f.cmdPrinten_Click();
    ASSERT_NE(v.f.printenTI(), nullptr);
    v.f.printenTI()->venster->show();
    v.f.printenTI()->venster->close();
    v.f.cmdToelichting_Click();
    ASSERT_NE(v.f.toelichting(), nullptr);
    v.f.toelichting()->show();
    v.f.toelichting()->close();
    v.f.close();
}

TEST(frmMain, LoadsRoundsAndLinesAndComputes) {
    Venster v;
    v.f.Laden();
    EXPECT_TRUE(v.c.meldingen.teksten().isEmpty()) << v.c.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(v.f.Label1->text(), "Voorjaar");
    EXPECT_EQ(Kolom(v.f.P10, 3), (QStringList{"2", "1"}));
    ASSERT_EQ(v.f.txt1.size(), 3u);
    EXPECT_EQ(v.f.txt1[1]->text(), " 1");
    EXPECT_EQ(v.f.lbl1[2]->text(), "B");
    EXPECT_FALSE(v.f.cmdPrinten->isEnabled());

    v.f.chkGewogen->click();
    v.f.cmd1_Click(1);
    EXPECT_EQ(v.f.lblResultKop->text(), "Berekening voor lijn A");
    EXPECT_EQ(v.f.P20->koppen(), (QStringList{"Nr", "Lijn", "Rang", "Paar", "AantZit", "Gemid %"}));
    EXPECT_EQ(Kolom(v.f.P20, 5), (QStringList{"52,822", "50,000"}));
    EXPECT_EQ(Kolom(v.f.P20, 3), (QStringList{"Piet Jansen - Jan van Dijk", "Jan-Willem de Boer-Smit - Els Mulder"}));
    EXPECT_EQ(v.f.P20->rijen()[0][1].kleur, QColor(0, 0, 255));
    EXPECT_TRUE(v.f.cmdPrinten->isEnabled());

    v.f.chkZitDetails->click();       // an option click clears the result
    EXPECT_FALSE(v.f.cmdPrinten->isEnabled());
    v.f.cmd1_Click(0);
    EXPECT_EQ(v.f.P20->koppen().size(), 10);
    EXPECT_EQ(v.f.P20->koppen()[9], "R2-Z2-Sp");
    EXPECT_EQ(Kolom(v.f.P20, 1), (QStringList{"A", "A", "B"}));
    EXPECT_EQ(v.f.P20->rijen()[2][1].kleur, QColor(255, 0, 0));

    v.f.cmd2_Click(2);
    EXPECT_EQ(v.f.P20->koppen()[8], "Paarnamen");
    EXPECT_EQ(Kolom(v.f.P20, 3), (QStringList{"48,0000", "55,0000"}));
    EXPECT_EQ(Kolom(v.f.P20, 4), (QStringList{"R01-Z01-20", "R01-Z02-20"}));
}

TEST(frmMain, MemberControlListAndPrint) {
    Venster v;
    v.f.Laden();
    v.f.cmdControleLijstLid_Click();
    EXPECT_EQ(v.c.meldingen.teksten().back(), "U moet eerst een achternaam of een gedeelte van de achternaam intypen!");
    v.f.txtPersoon->setText("  jans ");
    v.f.cmdControleLijstLid_Click();
    EXPECT_EQ(v.f.lblResultKop->text(), "Controlelijst voor JANS");
    EXPECT_EQ(v.f.P20->aantalRijen(), 3);
    EXPECT_EQ(v.f.cmdPrinten->text(), "Print deze controlelijst");
    v.keuze.annuleren = true;
    v.f.cmdPrinten_Click();
    EXPECT_TRUE(v.keuze.bestanden.isEmpty());
    EXPECT_EQ(v.c.st.LidFilterAan, 0);
    v.f.cmdControleLijstLid_Click();
    v.keuze.annuleren = false;
    v.f.cmdPrinten_Click();
    EXPECT_EQ(v.keuze.bestanden.size(), 1);
}

// The member's control list without a printer: "Print deze controlelijst" says there is no
// printer and points at the PDF way; "PDF van deze controlelijst ..." (there once the list is
// shown) writes the list where the user chose and names that file; it is off again once
// another list is asked for.
TEST(frmMain, ControlelijstAlsPdfZonderPrinter) {
    Competitie c;
    c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52,35", 24), Competitie::Record("A2", "103 - 104", "60", 24)});
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &c.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    primavo::frmMain f(c.st, geenPrinter);
    f.Laden();
    f.show();
    EXPECT_FALSE(f.cmdControlePDF->isEnabled());
    f.txtPersoon->setText("jans");
    f.cmdControleLijstLid_Click();
    ASSERT_EQ(f.cmdPrinten->text(), "Print deze controlelijst");
    EXPECT_TRUE(f.cmdControlePDF->isVisible());
    ASSERT_TRUE(f.cmdControlePDF->isEnabled());
    c.meldingen.getoond.clear();
    f.cmdPrinten->click();
    ASSERT_EQ(c.meldingen.teksten().size(), 1);
    EXPECT_TRUE(c.meldingen.teksten()[0].contains("geen printer"));
    EXPECT_TRUE(c.meldingen.teksten()[0].contains("PDF-bestand"));
    // The list is still there, and its PDF.
    EXPECT_TRUE(f.cmdControlePDF->isEnabled());
    QTemporaryDir uit;
    const QString pad = uit.filePath("controle.pdf");
    c.meldingen.gekozenBestanden = {pad};
    f.cmdControlePDF->click();
    QFile pdf(pad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(c.meldingen.teksten().back(), "Het PDF-bestand is klaar:\r\n" + QDir::toNativeSeparators(pad));
    f.cmd1_Click(0);
    EXPECT_FALSE(f.cmdControlePDF->isEnabled());
    f.close();
}

TEST(frmMain, MinimumBoxAcceptsDigitsOnlyAndAtMostTwenty) {
    Venster v;
    v.f.Laden();
    QLineEdit* t = v.f.txt1[1];
    t->setText("");
    for (const QChar c : QStringLiteral("1a 2")) {
        QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(t, &druk);
    }
    EXPECT_EQ(t->text(), "12");
    t->setText("21");
    EXPECT_FALSE(v.f.txt1_Validate(1));
    EXPECT_EQ(v.c.meldingen.teksten().back(), "21 aantal zittingen bij lijn A niet goed! Maximaal 20");
    EXPECT_EQ(t->text(), "21");
    t->setText("20");
    EXPECT_TRUE(v.f.txt1_Validate(1));
}

TEST(frmMain, SettingsAreAppliedAndWrittenOnEinde) {
    Venster v;
    v.c.schrijf("Primset.ini", {"Voorjaar__CHK3=1", "Voorjaar__TXT2=0", "Voorjaar__TXTKOP=Kampioenen",
                                "Najaar__CHK1=1"});
    v.f.Laden();
    EXPECT_TRUE(v.f.chkGemAlleLijnen->isChecked());
    EXPECT_FALSE(v.f.cmd1[1]->isEnabled());
    EXPECT_TRUE(v.f.cmd1[0]->isEnabled());
    EXPECT_EQ(v.f.txt1[2]->text(), "1");
    EXPECT_EQ(v.f.txtKop1->text(), "Kampioenen");
    v.f.txt1[1]->setText("3");
    v.f.cmdEinde_Click();
    const auto regels = tlm::LeesRegels(v.c.map.filePath("Primset.ini"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->front(), "Najaar__CHK1=1");
    EXPECT_TRUE(regels->contains("Voorjaar__TXT1=3"));
    EXPECT_TRUE(regels->contains("Voorjaar__CHK3=1"));
}

// A key of the active competition that this version does not know stays in the file, as the
// other competitions' lines do; the program's own keys of it are written anew.
TEST(frmMain, OnbekendeSleutelVanDeCompetitieBlijftStaan) {
    Venster v;
    v.c.schrijf("Primset.ini", {"Voorjaar__CHK3=1", "Voorjaar__KLEUR=blauw", "Najaar__CHK1=1", "Voorjaar__TXT1=4 \t"});
    v.f.Laden();
    EXPECT_EQ(v.f.txt1[1]->text(), "4");
    v.f.cmdEinde_Click();
    const auto regels = tlm::LeesRegels(v.c.map.filePath("Primset.ini"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->mid(0, 2), QStringList({"Voorjaar__KLEUR=blauw", "Najaar__CHK1=1"}));
    EXPECT_EQ(regels->count("Voorjaar__CHK3=1"), 1);
    EXPECT_EQ(regels->count("Voorjaar__TXT1=4"), 1);
}

// A heading with a letter the settings file and the lists cannot hold: named at "Einde" with
// the nearest letter; "Nee" (Enter) keeps the window open and writes nothing, "Ja" stores the
// proposal. A heading that fits is stored as typed.
TEST(frmMain, KoptekstBuitenDeCodepagina) {
    Venster v;
    v.f.Laden();
    v.f.show();
    v.f.txtKop1->setText(QString::fromUtf16(u"Kampioen Łódź"));
    v.c.meldingen.alsEnter = true;
    v.f.cmdEinde_Click();
    EXPECT_TRUE(v.f.isVisible());
    EXPECT_FALSE(QFile::exists(v.c.map.filePath("Primset.ini")));
    ASSERT_FALSE(v.c.meldingen.teksten().isEmpty());
    EXPECT_TRUE(v.c.meldingen.teksten().last().startsWith(QString::fromUtf16(u"In het veld 'Koptekst' staat 'Kampioen Łódź'.")))
        << v.c.meldingen.teksten().last().toStdString();
    v.c.meldingen.alsEnter = false;
    v.c.meldingen.antwoorden = {tlm::Antwoord::Ja};
    v.f.cmdEinde_Click();
    EXPECT_FALSE(v.f.isVisible());
    const auto regels = tlm::LeesRegels(v.c.map.filePath("Primset.ini"));
    ASSERT_TRUE(regels);
    EXPECT_TRUE(regels->contains(QString::fromUtf16(u"Voorjaar__TXTKOP=Kampioen Lódz")))
        << regels->join('|').toStdString();
}

TEST(frmMain, OutputWindowsMakeFilesAndPdf) {
    Venster v;
    v.f.Laden();
    v.f.cmd1_Click(0);
    v.f.cmdPrinten_Click();
    ASSERT_NE(v.f.printen(), nullptr);
    // Its own title, not a session's result.
    EXPECT_EQ(v.f.printen()->venster->windowTitle(), "Uitvoerlijsten - Lijnkampioenen");
    EXPECT_EQ(v.f.printen()->venster->aantalPaginas(), 1);
    v.f.printen()->cmdMaakCSV->click();
    v.f.printen()->cmdMaakHtml->click();
    EXPECT_TRUE(QFile::exists(v.c.map.filePath("Primavo/Primset_Voorjaar_LijnAB.CSV")));
    EXPECT_TRUE(QFile::exists(v.c.map.filePath("Primavo/Primset_Voorjaar_LijnAB.HTML")));
    v.f.printen()->venster->cmdPrint_Click();
    EXPECT_EQ(v.keuze.bestanden.size(), 1);

    v.f.chkGemAlleLijnen->click();
    v.f.cmd1_Click(0);
    v.f.cmdPrinten_Click();
    ASSERT_NE(v.f.printenTI(), nullptr);
    EXPECT_EQ(v.f.printenTI()->venster->windowTitle(), "Uitvoerlijsten - Clubkampioenen (alle lijnen)");
    v.f.printenTI()->chkToonLijn->click();
    EXPECT_EQ(v.c.st.ToonLijn, 1);
    v.f.printenTI()->cmdMaakCSV->click();
    const auto csv = tlm::LeesRegels(v.c.map.filePath("Primavo/Primset_Voorjaar_LijnAB.CSV"));
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->at(3), "Rang;Paar;Gemidd%");
    EXPECT_TRUE(csv->at(4).startsWith("1;A   "));
    v.f.printenTI()->cmdBewaren->click();
    const auto ini = tlm::LeesRegels(v.c.map.filePath("Primset.ini"));
    ASSERT_TRUE(ini);
    EXPECT_TRUE(ini->contains("Voorjaar__CHKTL=1"));
}

// Without a printer both list windows still put their list out: printing says there is no
// printer and points to the PDF way, and each window has it ("PDF maken ..." in the PDF
// folder of Mappen.ini, named after the competition); the file written is a PDF.
TEST(frmMain, LijstenAlsPdfZonderPrinter) {
    Venster v;
    v.f.Laden();
    v.f.cmd1_Click(0);
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &v.c.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    QTemporaryDir uit;
    for (const bool alleLijnen : {false, true}) {
        SCOPED_TRACE(alleLijnen);
        std::unique_ptr<primavo::frmPrinten> perLijn;
        std::unique_ptr<primavo::frmPrintenTI> alle;
        tlm::Voorbeeldvenster* venster = nullptr;
        QPushButton* pdfKnop = nullptr;
        v.c.st.GemAlleLijnen = alleLijnen ? 1 : 0;
        if (alleLijnen) {
            alle = std::make_unique<primavo::frmPrintenTI>(v.c.st, geenPrinter, nullptr);
            alle->Openen();
            venster = alle->venster;
            pdfKnop = alle->cmdPDF;
        } else {
            perLijn = std::make_unique<primavo::frmPrinten>(v.c.st, geenPrinter, nullptr);
            perLijn->Openen();
            venster = perLijn->venster;
            pdfKnop = perLijn->cmdPDF;
        }
        ASSERT_NE(pdfKnop, nullptr);
        EXPECT_TRUE(pdfKnop->isVisible());
        EXPECT_EQ(pdfKnop->text(), "PDF maken ...");

        v.c.meldingen.getoond.clear();
        venster->cmdPrint->click();
        ASSERT_EQ(v.c.meldingen.teksten().size(), 1);
        EXPECT_TRUE(v.c.meldingen.teksten()[0].contains("geen printer"));
        EXPECT_TRUE(v.c.meldingen.teksten()[0].contains("PDF-bestand"));

        const QString pad = uit.filePath(alleLijnen ? "alle.pdf" : "lijn.pdf");
        v.c.meldingen.bestandVragen.clear();
        v.c.meldingen.gekozenBestanden = {pad};
        pdfKnop->click();
        ASSERT_EQ(v.c.meldingen.bestandVragen.size(), 1);
        const QString voorstel = QDir::toNativeSeparators(v.c.map.filePath(
            alleLijnen ? "TLMpdfs/Voorjaar_Clubkampioenen.pdf" : "TLMpdfs/Voorjaar_Lijnkampioenen.pdf"));
        EXPECT_TRUE(QDir::toNativeSeparators(v.c.meldingen.bestandVragen[0]).endsWith(voorstel))
            << v.c.meldingen.bestandVragen[0].toStdString();
        QFile pdf(pad);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
        EXPECT_TRUE(v.c.meldingen.teksten().back().startsWith("Het PDF-bestand is klaar"));
        venster->close();
        delete venster;
    }
}

// A results file cut short makes no championship: the message names the file, the grid stays
// empty and no output list can be made from it; an output window still open from before
// closes, so that it writes nothing of the list that no longer holds.
TEST(frmMain, EenAfgebrokenUitslagGeeftGeenLijsten) {
    Venster v;
    v.f.Laden();
    v.f.cmd1_Click(0);
    v.f.cmdPrinten_Click();
    ASSERT_NE(v.f.printen(), nullptr);
    ASSERT_TRUE(v.f.printen()->venster->isVisible());
    v.c.uitslag(1, 2, {Competitie::Record("A1", "102 - 101", "60,00", 20), "\"1\",\"1\",\"A2\",\"103 - 104\",\"4"});
    v.c.meldingen.getoond.clear();
    v.f.cmd1_Click(0);
    ASSERT_EQ(v.c.meldingen.teksten().size(), 1);
    EXPECT_TRUE(v.c.meldingen.teksten()[0].startsWith(
        "Het uitslagbestand '" + QDir::toNativeSeparators(v.c.map.filePath("Comps/Voorjaar/Ronde-1/Zitting-2/PercZit-2.txt")) +
        "' is beschadigd."))
        << v.c.meldingen.teksten()[0].toStdString();
    EXPECT_TRUE(v.c.st.UitslagTabel.empty());
    EXPECT_EQ(v.f.P20->aantalRijen(), 0);
    EXPECT_FALSE(v.f.cmdPrinten->isEnabled());
    EXPECT_FALSE(v.f.printen()->venster->isVisible());
    EXPECT_FALSE(QFile::exists(v.c.map.filePath("Primavo/Primset_Voorjaar_LijnAB.CSV")));
    EXPECT_FALSE(QFile::exists(v.c.map.filePath("Primavo/Primset_Voorjaar_LijnAB.HTML")));
}

TEST(frmMain, PerLineListOfManyLines) {
    Venster v;
    v.f.Laden();
    // 26 lines of 40 pairs: one page each, under the limit: no warning.
    for (int l = 1; l <= 26; ++l)
        for (int i = 0; i < 40; ++i) v.c.st.UitslagTabel.push_back({primavo::LijnLetter(l), "1", "P", "2", "50,000", {}});
    v.f.cmdPrinten_Click();
    EXPECT_EQ(v.f.printen()->venster->aantalPaginas(), 26);
    EXPECT_TRUE(v.c.meldingen.teksten().isEmpty());
}

// Made too narrow, a list window springs back to at least its width (9360 twips for the
// per-line list, 11520 for the all-lines list; wider when its button bar needs more); made
// too low, to 3 inches; the main window's surface keeps 13000 x 7640 twips.
TEST(frmMain, WindowsMadeTooSmallSpringBack) {
    Venster v;
    v.f.Laden();
    v.f.cmd1_Click(0);
    v.f.cmdPrinten_Click();
    QWidget* per = v.f.printen()->venster;
    const auto px = [per](int twips) { return static_cast<int>(std::lround(twips * per->logicalDpiX() / 1440.0)); };
    per->resize(200, 600);
    QApplication::processEvents();
    EXPECT_GE(per->width(), px(9360));
    per->resize(px(9360), 100);
    QApplication::processEvents();
    EXPECT_EQ(per->height(), px(4320));

    v.f.chkGemAlleLijnen->click();
    v.f.cmd1_Click(0);
    v.f.cmdPrinten_Click();
    QWidget* alle = v.f.printenTI()->venster;
    // 140 mm inside is enough for the per-line list, not for the all-lines list (under 160 mm).
    // (On a narrow screen the preview's own controls stand in rows under its bar, and the
    // window cannot be made narrower than that bar, which is over 160 mm wide: it keeps that.)
    const int mm160 = static_cast<int>(160 * alle->logicalDpiX() / 25.4);
    alle->resize(static_cast<int>(140 * alle->logicalDpiX() / 25.4), 600);
    QApplication::processEvents();
    if (alle->minimumWidth() < mm160) EXPECT_GE(alle->width(), px(11520));
    else EXPECT_EQ(alle->width(), alle->minimumWidth());

    // The main window can be made smaller (it scrolls); its surface keeps 13000 x 7640 twips.
    v.f.show();
    v.f.resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(v.f.size(), QSize(400, 300));
    EXPECT_GE(tlm::Werkvlak(&v.f)->width(), px(13000));
    EXPECT_GE(tlm::Werkvlak(&v.f)->height(), static_cast<int>(std::lround(7640 * v.f.logicalDpiY() / 1440.0)));
}

// A club's longest names on the window's grid and in the member's control list: a pair of 71
// characters leaves "AantZit" and "Gemid %" in the window, cut per player with a mark; the
// pair code shows whole; the printed control list has every text on the paper in its room.
TEST(frmMain, LangeNamenInRoosterEnControlelijst) {
    Venster v;
    const auto& lang = tlm::toets::ToetsPaarnamen()[5];   // 71 characters
    const auto& s = tlm::toets::LangeSpelers();
    const auto lid = [](int key, const tlm::Naamdelen& d) {
        return QStringLiteral(",%1,Gr01-,%2,%3,%4,,,,,,,M,,,,,").arg(key).arg(d.voornaam, d.tussenvoegsel, d.achternaam);
    };
    v.c.schrijf("TLMspelers/TLMspelers.txt", {"HKEY=100100", lid(100009, lang.eerste), lid(100010, lang.tweede), lid(100011, s[1]),
                                              lid(100012, s[2])});
    v.c.uitslag(1, 1, {Competitie::Record("A1", "100009 - 100010", "52,35", 24), Competitie::Record("A2", "100011 - 100012", "60", 24)});
    v.c.uitslag(1, 2, {Competitie::Record("A1", "100010 - 100009", "60,00", 20), Competitie::Record("A2", "100011 - 100012", "40", 24)});
    v.c.uitslag(2, 1, {Competitie::Record("A2", "100009 - 100010", "48,10", 28)});
    v.f.Laden();
    v.f.show();
    QApplication::processEvents();
    const double mm = v.f.P20->logicalDpiX() / 25.4;
    const double zichtbaar = v.f.P20->viewport()->width() / mm;
    const auto rechterrand = [&](int kolom) {
        double x = 0;
        for (int c = 0; c <= kolom; ++c) x += v.f.P20->breedtes()[static_cast<size_t>(c)];
        return x;
    };
    v.f.cmd1_Click(1);
    ASSERT_EQ(v.f.P20->koppen().value(5), "Gemid %");
    EXPECT_LE(rechterrand(5), zichtbaar);
    const QString paar = v.f.P20->rijen().at(0).at(3).tekst;
    EXPECT_LE(v.f.P20->tekstBreedte(paar, true), v.f.P20->breedtes()[3] - 2) << paar.toStdString();
    EXPECT_TRUE(tlm::toets::ToontPaar(paar, lang)) << paar.toStdString();
    EXPECT_TRUE(paar.contains(QChar(0x2026))) << paar.toStdString();

    // A new width fits the list again: narrower keeps "Gemid %" in the window, wide enough
    // shows the pair whole.
    const auto opBreedte = [&](int px) {
        v.f.resize(px, v.f.height());
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        return v.f.P20->viewport()->width() / mm;
    };
    const double smal = opBreedte(v.f.minimumWidth());
    ASSERT_LT(smal, zichtbaar);
    EXPECT_LE(rechterrand(5), smal);
    EXPECT_TRUE(v.f.P20->rijen().at(0).at(3).tekst.contains(QChar(0x2026)));
    // (As wide as the screen lets it: 1366 and 1280 px are wide enough, the 1093 px of 1366 x 768
    // and the 1024 px of 1280 x 720 at 125 % are not, and there the pair keeps its "…".)
    const double breed = opBreedte(2400);
    EXPECT_LE(rechterrand(5), breed);
    EXPECT_TRUE(tlm::toets::ToontPaar(v.f.P20->rijen().at(0).at(3).tekst, lang));
    if (QGuiApplication::primaryScreen()->availableGeometry().width() >= 1280)
        EXPECT_FALSE(v.f.P20->rijen().at(0).at(3).tekst.contains(QChar(0x2026))) << v.f.P20->rijen().at(0).at(3).tekst.toStdString();
    // (1100 px, or as wide as the screen lets it)
    const double terug = opBreedte(1100);

    // The member's control list: the pair code whole in its column, the names in the window.
    v.f.txtPersoon->setText("barneveld");
    v.f.cmdControleLijstLid_Click();
    ASSERT_EQ(v.f.P20->aantalRijen(), 3);
    ASSERT_EQ(v.f.P20->koppen().value(8), "Paarnamen");
    for (const auto& rij : v.f.P20->rijen()) {
        EXPECT_EQ(rij[2].tekst.simplified(), "100009 100010");
        EXPECT_LE(v.f.P20->tekstBreedte(rij[2].tekst), v.f.P20->breedtes()[2] - 2);
        EXPECT_LE(v.f.P20->tekstBreedte(rij[8].tekst), v.f.P20->breedtes()[8] - 2) << rij[8].tekst.toStdString();
        // In the order of the session's file.
        EXPECT_TRUE(tlm::toets::ToontPaar(rij[8].tekst, lang) || tlm::toets::ToontPaar(rij[8].tekst, {lang.tweede, lang.eerste}))
            << rij[8].tekst.toStdString();
    }
    EXPECT_LE(rechterrand(8), terug);
    const auto doc = v.f.Controlelijst();
    tlm::Opnamevlak opname;
    tlm::TekenDocument(*doc, opname);
    const QString fouten = tlm::toets::Opmaakfouten(opname).join(u'\n');
    EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString();
    EXPECT_EQ(opname.zoekTeksten("100009  100010").size(), 3u) << tlm::toets::Teksten(opname).toStdString();
    v.f.close();
}

// A settings file that gets the read-only mark while the program runs: "Einde" names the file
// and why it cannot be written, and asks before it lets the settings go; "Nee" (Enter) keeps
// the window open with what was typed, and once the mark is gone "Einde" saves them. "Bewaren"
// of the all-lines list names the file as well. The file stays as it was.
TEST(frmMain, InstellingenDieNietKunnenWordenBewaard) {
    Venster v;
    v.c.schrijf("Primset.ini", {"Najaar__CHK1=1", "Voorjaar__TXT1=2"});
    const QString ini = v.c.map.filePath("Primset.ini");
    const QByteArray voor = Bytes(ini);
    v.f.Laden();
    v.f.show();
    v.f.txt1[1]->setText("3");
    const QString naam = QDir::toNativeSeparators(ini);
    {
        tlm::toets::MetAlleenLezen vast(ini);
        v.c.meldingen.getoond.clear();
        v.c.meldingen.alsEnter = true;
        v.f.cmdEinde_Click();
        EXPECT_TRUE(v.f.isVisible());
        ASSERT_EQ(v.c.meldingen.getoond.size(), 1u) << v.c.meldingen.teksten().join('|').toStdString();
        const auto& vraag = v.c.meldingen.getoond[0];
        EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_TRUE(vraag.tekst.startsWith("De instellingen konden niet worden bewaard in '" + naam +
                                           "': het bestand heeft het kenmerk Alleen-lezen."))
            << vraag.tekst.toStdString();
        EXPECT_TRUE(vraag.tekst.endsWith("Wilt u het programma toch afsluiten?")) << vraag.tekst.toStdString();
        EXPECT_EQ(v.f.txt1[1]->text(), "3");
        EXPECT_EQ(Bytes(ini), voor);

        v.f.chkGemAlleLijnen->click();
        v.f.cmd1_Click(0);
        v.f.cmdPrinten_Click();
        ASSERT_NE(v.f.printenTI(), nullptr);
        v.c.meldingen.getoond.clear();
        v.f.printenTI()->cmdBewaren->click();
        ASSERT_EQ(v.c.meldingen.getoond.size(), 1u);
        EXPECT_EQ(v.c.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
        EXPECT_EQ(v.c.meldingen.getoond[0].tekst,
                  "De instellingen konden niet worden bewaard in '" + naam + "': het bestand heeft het kenmerk Alleen-lezen.");
        EXPECT_EQ(Bytes(ini), voor);
    }
    v.c.meldingen.alsEnter = false;
    v.c.meldingen.getoond.clear();
    v.f.cmdEinde_Click();
    EXPECT_FALSE(v.f.isVisible());
    EXPECT_TRUE(v.c.meldingen.getoond.empty()) << v.c.meldingen.teksten().join('|').toStdString();
    const auto regels = tlm::LeesRegels(ini);
    ASSERT_TRUE(regels);
    EXPECT_TRUE(regels->contains("Voorjaar__TXT1=3"));
    EXPECT_TRUE(regels->contains("Voorjaar__CHK3=1"));
    EXPECT_TRUE(regels->contains("Najaar__CHK1=1"));
}

// "Ja" to that question closes the program without the settings; the file stays as it was.
TEST(frmMain, InstellingenLatenGaanBijEinde) {
    Venster v;
    v.c.schrijf("Primset.ini", {"Voorjaar__TXT1=2"});
    const QString ini = v.c.map.filePath("Primset.ini");
    const QByteArray voor = Bytes(ini);
    v.f.Laden();
    v.f.show();
    v.f.txt1[1]->setText("3");
    tlm::toets::MetAlleenLezen vast(ini);
    v.c.meldingen.antwoorden = {tlm::Antwoord::Ja};
    v.f.cmdEinde_Click();
    EXPECT_FALSE(v.f.isVisible());
    EXPECT_EQ(Bytes(ini), voor);
}

// A list that cannot be written once the window is open (its file, or the folder "Primavo",
// has the read-only mark): the warning names the file and the reason, no success follows,
// and the file is as it was (or not there).
TEST(frmMain, LijstenDieNietKunnenWordenGeschreven) {
    const struct {
        bool alleLijnen;
        bool html;
        bool map;   // the mark on the folder, else on the file
        const char* bestand;
    } gevallen[] = {
        {false, false, false, "Primset_Voorjaar_LijnAB.CSV"}, {false, true, false, "Primset_Voorjaar_LijnAB.HTML"},
        {true, false, false, "Primset_Voorjaar_LijnAB.CSV"},  {true, true, false, "Primset_Voorjaar_LijnAB.HTML"},
        {false, false, true, "Primset_Voorjaar_LijnAB.CSV"},  {true, true, true, "Primset_Voorjaar_LijnAB.HTML"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.bestand) + (g.alleLijnen ? " alle lijnen" : " per lijn") + (g.map ? " map" : " bestand"));
        Venster v;
        v.f.Laden();
        if (g.alleLijnen) v.f.chkGemAlleLijnen->click();
        v.f.cmd1_Click(0);
        v.f.cmdPrinten_Click();
        QPushButton* knop = nullptr;
        if (g.alleLijnen) {
            ASSERT_NE(v.f.printenTI(), nullptr);
            knop = g.html ? v.f.printenTI()->cmdMaakHtml : v.f.printenTI()->cmdMaakCSV;
        } else {
            ASSERT_NE(v.f.printen(), nullptr);
            knop = g.html ? v.f.printen()->cmdMaakHtml : v.f.printen()->cmdMaakCSV;
        }
        const QString map = v.c.map.filePath("Primavo");
        const QString pad = map + "/" + g.bestand;
        ASSERT_TRUE(QDir().mkpath(map));
        if (!g.map) v.c.schrijf(QStringLiteral("Primavo/") + g.bestand, {"de lijst van gisteren"});
        const QByteArray voor = Bytes(pad);
        tlm::toets::MetAlleenLezen vast(g.map ? map : pad);
        v.c.meldingen.getoond.clear();
        knop->click();
        ASSERT_EQ(v.c.meldingen.getoond.size(), 1u) << v.c.meldingen.teksten().join('|').toStdString();
        const QString t = v.c.meldingen.getoond[0].tekst;
        EXPECT_EQ(v.c.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
        EXPECT_EQ(t, QStringLiteral("Het bestand '") + g.bestand + "' kan niet worden gemaakt!\r\n\r\n" +
                         QDir::toNativeSeparators(pad) + ": " +
                         (g.map ? "de map '" + QDir::toNativeSeparators(map) + "' heeft het kenmerk Alleen-lezen"
                                : QStringLiteral("het bestand heeft het kenmerk Alleen-lezen")));
        EXPECT_EQ(Bytes(pad), voor);
    }
}

}  // namespace frmmain_test
