// The batch window of the results step on its real widgets, with a small source of
// documents for lines A and B.

#include "frmMaakAllePDFs.h"

#include "Bestanden.h"
#include "Document.h"
#include "Printen.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modMaakAllePDFs.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmMaakAllePDFs_test {

using namespace talmoro;

// Lines A and B, each a one-page document; every kind asked is noted.
class MapTestBron : public modPdfUitvoer::PdfBronnen {
public:
    // `leeg`: no line gives a document (a session where no board has two results yet).
    explicit MapTestBron(QStringList& soorten, bool leeg = false) : m_soorten(soorten), m_leeg(leeg) {}
    QStringList lijnen(const Staat&, QChar soort) override {
        m_soorten << QString(soort);
        return {"A", "B"};
    }
    std::unique_ptr<tlm::Document> document(Staat&, QChar, int, bool) override {
        if (m_leeg) return nullptr;
        return std::make_unique<tlm::FunctieDocument>(1, tlm::Paginaformaat::A4(), [](tlm::Tekenvlak&, int) {});
    }

private:
    QStringList& m_soorten;
    bool m_leeg;
};

struct MapOpstelling {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    QTemporaryDir pdf;
    QStringList soorten;   // kinds whose lines were asked, in order
    QStringList hoofd;     // main-window actions, in order
    std::unique_ptr<frmMaakAllePDFs> w;
    bool leeg = false;   // no source gives a document
    MapOpstelling() {
        printer.pdfMap = pdf.path();
        t.st.ZittingenMap = t.pad("Zittingen");
        t.st.ActieveZitting = "Avond";
        QDir().mkpath(t.st.ZittingenMap + "/Avond");
        t.st.PDFMap = t.pad("TLMpdfs");
        QDir().mkpath(t.st.PDFMap);
        t.st.ZittingDatum = "05-03-2024";
        t.st.LijnTabel.behoudMaak(2, 15);
        t.st.LijnTabel(1, 3) = "8";
        t.st.LijnTabel(2, 3) = "6";
        t.st.MaakPDF = 1;
        t.st.Win2PDFAanwezig = 1;
        t.st.Win2PDFaan = 1;
    }
    void open() {
        frmMaakAllePDFs::Hoofdvenster h;
        h.spelverdeling = [this] { hoofd << "spelverdeling"; };
        h.akkoord = [this] { hoofd << "akkoord"; };
        h.uitslagen = [this] { hoofd << "uitslagen"; };
        h.compOverzicht = [this] { hoofd << "compOverzicht"; };
        h.terug = [this] { hoofd << "terug"; };
        h.sluit = [this](const QString& n) { hoofd << "sluit " + n; };
        h.bronnen = [this](QChar soort) -> std::unique_ptr<modPdfUitvoer::PdfBronnen> {
            if (soort == u'E') return nullptr;   // a kind this version does not make
            return std::make_unique<MapTestBron>(soorten, leeg);
        };
        w = std::make_unique<frmMaakAllePDFs>(t.st, printer, std::move(h));
        w->show();
    }
    void vink(int k) {
        w->Check[k]->setChecked(!w->Check[k]->isChecked());
        w->Check_Click(k);
    }
    QStringList log() const { return tlm::SplitsRegels(modMaakAllePDFs::LeesLog(t.st)); }
};

TEST(frmMaakAllePDFs, OpenenInPrintmodus) {
    struct Geval {
        int competitie, maakPdf;
        QString codes;
        bool compStand, pdfOptie, rank;
    };
    for (const Geval& g : {Geval{0, 1, "", false, true, true}, Geval{1, 1, "", true, true, true},
                           Geval{0, 0, "#ODRANK", false, false, false}}) {
        MapOpstelling o;
        o.t.st.CompetitieModus = g.competitie;
        o.t.st.MaakPDF = g.maakPdf;
        o.t.st.OnderdrukCodes = g.codes;
        o.open();
        EXPECT_TRUE(o.w->Option1->isChecked());
        EXPECT_EQ(1, o.t.st.PrintIpvPDF);
        EXPECT_EQ(QStringLiteral("Start het Printen"), o.w->cmdStart->text());
        EXPECT_FALSE(o.w->cmdStart->isEnabled());
        EXPECT_EQ(g.compStand, o.w->Check[5]->isEnabled());
        EXPECT_EQ(g.pdfOptie, !o.w->Option2->isHidden());
        EXPECT_EQ(g.pdfOptie, !o.w->Label4->isHidden());
        EXPECT_EQ(g.rank, !o.w->chkInclRPZU->isHidden());
        EXPECT_EQ(g.rank, !o.w->chkInclRPSC->isHidden());
        o.w->Option2->setChecked(true);
        o.w->Option2_Click();
        EXPECT_EQ(QStringLiteral("Start maken PDF's"), o.w->cmdStart->text());
        EXPECT_EQ(0, o.t.st.PrintIpvPDF);
        EXPECT_EQ(g.compStand, o.w->Check[5]->isEnabled());
    }
}

TEST(frmMaakAllePDFs, NietsAangevinktEnGeenPdfStuurprogramma) {
    MapOpstelling o;
    o.t.st.Win2PDFAanwezig = 0;
    o.open();
    o.w->Option2->setChecked(true);
    o.w->Option2_Click();
    EXPECT_TRUE(o.t.env.meldingen.getoond.back().tekst.startsWith("Dit kunt u pas gebruiken als het programma 'Win2PDF'"));
    EXPECT_TRUE(o.w->Option1->isChecked());
    EXPECT_EQ(1, o.t.st.PrintIpvPDF);
    // Ticking and unticking leaves Start enabled; Start then says nothing is ticked.
    o.vink(1);
    o.vink(1);
    EXPECT_TRUE(o.w->cmdStart->isEnabled());
    o.w->cmdStart_Click();
    EXPECT_EQ(QStringLiteral("Er is nog niets aangevinkt!"), o.t.env.meldingen.getoond.back().tekst);
    EXPECT_TRUE(o.soorten.isEmpty());
}

TEST(frmMaakAllePDFs, PdfRunInVasteVolgordeMetLogboek) {
    MapOpstelling o;
    o.open();
    o.w->Option2->setChecked(true);
    o.w->Option2_Click();
    o.vink(2);   // frequency tables first ticked, still made after the others
    o.vink(3);
    o.vink(1);
    o.w->chkInclRPZU->setChecked(true);
    o.w->cmdStart_Click();
    EXPECT_EQ((QStringList{"Z", "C", "F"}), o.soorten);
    EXPECT_EQ(QStringLiteral(".AB"), o.w->Label9[1]->text());
    EXPECT_EQ(QStringLiteral(".AB"), o.w->Label9[2]->text());
    const QStringList log = o.log();
    ASSERT_GE(log.size(), 6);
    EXPECT_EQ(QDate::currentDate().toString("dd-MM-yyyy") + ", PDF-logs.", log[0]);
    EXPECT_EQ(QString(), log[1]);
    EXPECT_EQ(QStringLiteral(" - Gemaakt: PDF-Zittinguitslagen voor lijn: AB"), log[2]);
    EXPECT_EQ(QStringLiteral(" - Gemaakt: PDF-Scorebriefjes voor lijn: AB"), log[3]);
    EXPECT_EQ(QStringLiteral(" - Gemaakt: PDF-frequentiestaten voor lijn: AB"), log[4]);
    EXPECT_TRUE(log.contains("De PDF's zijn opgeslagen in de map: "));
    EXPECT_TRUE(log.last().endsWith(QDir::toNativeSeparators("Zittingen/Avond/USS/PDFs"))) << log.last().toStdString();
    EXPECT_TRUE(o.w->Text1->toPlainText().startsWith(log[0]));
    EXPECT_TRUE(QFile::exists(o.t.st.ZittingenMap + "/Avond/USS/PDFs/2024-03-05_ZitUitslag_lijn-B.pdf"));
    EXPECT_TRUE(QFile::exists(o.t.st.ZittingenMap + "/Avond/USS/PDFs/2024-03-05_Freqstaat_lijn-A.pdf"));
    EXPECT_EQ((QStringList{"sluit frmToonVerzamelst", "sluit frmPrintScorebr", "sluit frmScorebriefjes", "sluit frmFQSmain",
                           "terug"}),
              o.hoofd);
    EXPECT_EQ(0, o.t.st.PDFauto);
    EXPECT_FALSE(o.w->cmdStart->isEnabled());
    if (!qEnvironmentVariableIsEmpty("TLM_SCHERMAFDRUK"))
        o.w->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK") + "/frmMaakAllePDFs.png");

    // A second run starts a new log.
    o.vink(1);
    o.vink(2);
    o.vink(3);
    o.vink(4);
    o.w->cmdStart_Click();
    const QStringList tweede = o.log();
    EXPECT_TRUE(tweede[0].endsWith(", PDF-logs."));
    EXPECT_TRUE(tweede.filter("Gemaakt").isEmpty()) << tweede.join('|').toStdString();
    // The deal files' stand-in made no PDF: no folder is named as holding one.
    EXPECT_TRUE(tweede.filter("De PDF's zijn opgeslagen").isEmpty()) << tweede.join('|').toStdString();
    EXPECT_EQ(1, tweede.filter("Er is geen PDF gemaakt").size());
}

// A run that makes no PDF (no line of the session has a result yet, each line said so when it
// was asked) says "Gemaakt" of nothing and names no folder as holding the PDFs: each kind is
// named as not made, and the log ends with that none was made.
TEST(frmMaakAllePDFs, EenRunZonderPdfZegtNietGemaakt) {
    MapOpstelling o;
    o.leeg = true;
    o.open();
    o.w->Option2->setChecked(true);
    o.w->Option2_Click();
    o.vink(1);
    o.vink(3);
    o.w->cmdStart_Click();
    const QStringList log = o.log();
    EXPECT_TRUE(log.filter("- Gemaakt").isEmpty()) << log.join('|').toStdString();
    EXPECT_EQ(1, log.filter(" - Niet gemaakt: PDF-Zittinguitslagen: van geen enkele lijn kon er een worden gemaakt.").size())
        << log.join('|').toStdString();
    EXPECT_EQ(1, log.filter(" - Niet gemaakt: PDF-Scorebriefjes: van geen enkele lijn kon er een worden gemaakt.").size())
        << log.join('|').toStdString();
    EXPECT_TRUE(log.filter("De PDF's zijn opgeslagen").isEmpty()) << log.join('|').toStdString();
    EXPECT_EQ(1, log.filter("Er is geen PDF gemaakt").size()) << log.join('|').toStdString();
    EXPECT_TRUE(QDir(o.t.st.ZittingenMap + "/Avond/USS/PDFs").entryList(QDir::Files).isEmpty());
}

TEST(frmMaakAllePDFs, AlleenSpelverdelingenRoeptGeenPdfRun) {
    MapOpstelling o;
    o.open();
    o.vink(4);
    o.w->cmdStart_Click();
    EXPECT_TRUE(o.soorten.isEmpty());
    EXPECT_EQ((QStringList{"spelverdeling", "akkoord", "terug"}), o.hoofd);
    EXPECT_EQ(QStringLiteral("klaar"), o.w->Label9[4]->text());
    EXPECT_EQ(QStringLiteral("Klaar met printen."), o.t.env.meldingen.getoond.back().tekst);
    EXPECT_TRUE(o.printer.bestanden.isEmpty());
}

TEST(frmMaakAllePDFs, PapierPrintElkeLijnZonderDialoog) {
    MapOpstelling o;
    o.t.st.CompetitieModus = 1;
    o.open();
    o.vink(1);
    o.vink(5);
    o.w->cmdStart_Click();
    EXPECT_EQ(2, o.printer.bestanden.size());     // lines A and B of the session results
    EXPECT_TRUE(o.printer.vragen.empty());         // no printer dialog
    EXPECT_EQ((QStringList{"sluit frmToonVerzamelst", "uitslagen", "compOverzicht", "sluit frmCompStand",
                           "sluit frmCompWijz", "terug"}),
              o.hoofd);
    // The standing is not made by this version: said once, no file.
    EXPECT_TRUE(o.log().contains(" - De Competitiestanden kunnen in deze versie nog niet worden gemaakt."))
        << o.log().join('|').toStdString();
    o.w->cmdEinde_Click();
    EXPECT_EQ(0, o.t.st.PrintIpvPDF);
    EXPECT_EQ(QStringLiteral("akkoord"), o.hoofd.last());
}

// A print job that fails (here: no printer on this computer) ends the run with what failed;
// the kinds after it are not started and the run is not reported as done.
TEST(frmMaakAllePDFs, MisluktPrintenWordtGemeldEnNietKlaar) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "deze computer heeft een printer";
    MapOpstelling o;
    o.printer.pdfMap.clear();   // the jobs go to the system's printer
    o.open();
    o.vink(1);
    o.vink(2);
    o.w->cmdStart_Click();
    const QStringList teksten = o.t.env.meldingen.teksten();
    EXPECT_FALSE(teksten.contains(QStringLiteral("Klaar met printen."))) << teksten.join('|').toStdString();
    ASSERT_EQ(2, teksten.size()) << teksten.join('|').toStdString();
    EXPECT_EQ(QStringLiteral("Fout bij het printen.\r\n") + tlm::kGeenPrinterTekst, teksten[0]) << teksten[0].toStdString();
    EXPECT_EQ(QStringLiteral("Het printen is afgebroken (bij: Zittinguitslagen): niet alles is geprint."), teksten[1]);
    EXPECT_EQ(QStringLiteral("mislukt"), o.w->Label9[1]->text());
    EXPECT_EQ((QStringList{"Z"}), o.soorten);   // the frequency tables were not started
    EXPECT_EQ(QStringLiteral("terug"), o.hoofd.last());
    EXPECT_EQ(0, o.t.st.PDFauto);
}

// A PDF that cannot be written ends the run in the same way.
TEST(frmMaakAllePDFs, MisluktePdfWordtGemeld) {
    MapOpstelling o;
    o.open();
    o.w->Option2->setChecked(true);
    o.w->Option2_Click();
    ASSERT_TRUE(tlm::SchrijfAtomair(o.t.st.ZittingenMap + "/Avond/USS", QByteArray("geen map")));
    o.vink(1);
    o.vink(2);
    o.w->cmdStart_Click();
    const QStringList teksten = o.t.env.meldingen.teksten();
    ASSERT_EQ(2, teksten.size()) << teksten.join('|').toStdString();
    EXPECT_TRUE(teksten[0].startsWith(QStringLiteral("Fout bij het maken van PDF-bestanden."))) << teksten[0].toStdString();
    EXPECT_EQ(QStringLiteral("Fout bij het maken van de PDF's (bij: Zittinguitslagen)."), teksten[1]);
    EXPECT_EQ((QStringList{"Z"}), o.soorten);
    EXPECT_TRUE(o.log().filter("Gemaakt").isEmpty()) << o.log().join('|').toStdString();
}

}  // namespace frmMaakAllePDFs_test
