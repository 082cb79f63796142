// The print windows of the session's paper on their real widgets: the slip windows from the
// slip options window, the contract forms and the participant lists from the main window,
// all on the demo club.
#include "Toetsbestanden.h"
#include "Bestanden.h"
#include "Contractformulier.h"
#include "Melding.h"
#include "Opmaakkeuring.h"
#include "ToetsInkorten.h"
#include "Opnamevlak.h"
#include "Scorebriefjes.h"
#include "Opstart.h"
#include "Printen.h"
#include "TestKlik.h"
#include "TestOmgeving.h"
#include "frmContractBriefjes.h"
#include "frmInvulBriefjes.h"
#include "frmGidsbriefjes.h"
#include "Vensteropener.h"
#include "frmMain.h"
#include "frmPrintScorebr.h"
#include "frmScorebriefjes.h"
#include "frmZitDeelnemers.h"
#include "modHoofdvenster.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace formulieren_ui_test {

using namespace talmoro;

namespace {

using tlm::toets::KopieerMap;

int PdfPaginas(const QString& pad) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) return -1;
    QProcess p;
    p.start(pdfinfo, {pad});
    p.waitForFinished(-1);
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The main window on a copy of the demo club, its session "Demo dinsdag" chosen.
struct Demo {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<frmMain> f;
    QStringList modaal;
    std::function<void(QDialog&)> naModaal;
    const QString afdrukken = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN");   // a folder to look at the screens

    Demo() {
        QDir().mkpath(t.pad("Docs"));
        t.env.register_.zet(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
            t.pad("Docs"));
        t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        ZetProgrammaMappen(t.st, t.map.path());
        printer.pdfMap = t.pad("Docs");
        f = std::make_unique<frmMain>(t.st);
        f->kiesRekenprogramma = [] { return 2; };
        f->zetPrinterkeuze(&printer);
        f->toonModaal = [this](QDialog& d) {
            d.show();
            modaal << d.objectName();
            if (!afdrukken.isEmpty()) d.grab().save(afdrukken + u'/' + d.objectName() + QStringLiteral(".png"));
            if (naModaal) naModaal(d);
            d.close();
        };
        f->Laden();
        f->cmdKiesZitting->click();
        f->cmbZittingen->setCurrentIndex(f->cmbZittingen->findText("Demo dinsdag"));
        f->cmbZittingen_Click();
        f->cmdOK->click();
    }
    QStringList teksten() const { return t.env.meldingen.teksten(); }
};

TEST(FormulierenDemo, ScorebriefjesVanLijnA) {
    Demo d;
    ASSERT_TRUE(d.f->cmdUitslagen->isEnabled());
    d.f->cmdUitslagen->click();
    int paginas = 0;
    QString kop;
    d.naModaal = [&](QDialog& venster) {
        if (auto* s = qobject_cast<frmScorebriefjes*>(&venster)) {
            s->cmdAfdruk->click();
        } else if (auto* p = qobject_cast<frmPrintScorebr*>(&venster)) {
            paginas = p->aantalPaginas();
            tlm::Opnamevlak v;
            tlm::TekenDocument(p->document(), v, 1, 1);
            kop = v.tekstregels(1).join('|');
            d.printer.bereik = {0, 0};
            p->cmdPrinten->click();
        }
    };
    d.f->cmdScorebriefjes->click();
    EXPECT_EQ(d.modaal, (QStringList{"frmScorebriefjes", "frmPrintScorebr"}));
    EXPECT_EQ(paginas, 2);   // 8 pairs, 7 rounds of 3 boards: 6 slips a page
    EXPECT_TRUE(kop.contains("A1  ")) << kop.toStdString();
    EXPECT_TRUE(kop.contains("gespeeld: ")) << kop.toStdString();
    EXPECT_TRUE(kop.contains("Zitting%:")) << kop.toStdString();
    ASSERT_EQ(d.printer.bestanden.size(), 1);
    const int n = PdfPaginas(d.printer.bestanden[0]);
    if (n >= 0) EXPECT_EQ(n, 2);
    EXPECT_TRUE(d.teksten().isEmpty()) << d.teksten().join('|').toStdString();
}

TEST(FormulierenDemo, PdfRunMaaktEenBestandPerLijn) {
    Demo d;
    d.f->cmdUitslagen->click();
    d.t.st.Win2PDFaan = 1;
    d.naModaal = [&](QDialog& venster) {
        if (auto* s = qobject_cast<frmScorebriefjes*>(&venster)) s->cmdMaakPDF_CR_Click();
    };
    d.f->cmdScorebriefjes->click();
    QStringList pdfs;
    QDirIterator it(d.t.map.path(), {"*Scorebr*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pdfs << it.next();
    pdfs.sort();
    ASSERT_EQ(pdfs.size(), 2) << d.teksten().join('|').toStdString();
    EXPECT_TRUE(pdfs[0].contains("lijn-A")) << pdfs[0].toStdString();
    const int n = PdfPaginas(pdfs[0]);
    if (n >= 0) EXPECT_EQ(n, 2);
    EXPECT_TRUE(d.printer.vragen.empty());   // no printer dialog
}

TEST(FormulierenDemo, ContractformulierenEnDeelnemerslijsten) {
    Demo d;
    QString contract, deelnemers;
    d.naModaal = [&](QDialog& venster) {
        if (auto* c = qobject_cast<frmContractBriefjes*>(&venster)) {
            EXPECT_EQ(c->windowTitle(), "Toon/print Contract-formuliertjes.");
            EXPECT_TRUE(c->optB->isChecked());
            EXPECT_FALSE(c->List2->isVisibleTo(c));
            // Line A: 4 tables, 7 rounds; line B: 3 tables, 5 rounds.
            EXPECT_EQ(c->gegevens().List3.size(), 28 + 15);
            EXPECT_EQ(c->aantalPaginas(), 8);
            tlm::Opnamevlak v;
            tlm::TekenDocument(c->document(), v, 1, 1);
            contract = v.tekstregels(1).join('|');
            // Round 3 of line A: four forms on one page.
            c->cmbRonde->setCurrentText("3");
            d.printer.pdfMap = d.t.pad("Docs");
            c->cmdPrinten_Click();
            EXPECT_EQ(c->RondeSelectie, "03");
            c->chkAlleRonden->click();
            EXPECT_FALSE(c->cmbRonde->isEnabled());
            const tlm::Printresultaat r = c->cmdPrinten_Click();
            EXPECT_EQ(c->RondeSelectie, "-01-02-03-04-05-06-07");
            EXPECT_EQ(r.paginas, 5);   // 28 forms
        } else if (auto* z = qobject_cast<frmZitDeelnemers*>(&venster)) {
            EXPECT_EQ(z->windowTitle(), "Zitting-deelnemers");
            EXPECT_EQ(z->List1->count(), 2);
            EXPECT_EQ(z->txtAantPages->text(), "Aantal: 2");
            tlm::Opnamevlak v;
            tlm::TekenDocument(z->document(), v, 2, 2);
            deelnemers = v.tekstregels(1).join('|');
            const double zoom = z->zoom();
            z->P1_MouseDown();
            EXPECT_NE(z->zoom(), zoom);
            z->P1_MouseDown();
            EXPECT_EQ(z->zoom(), 1.0);
            z->List1->item(0)->setCheckState(Qt::Unchecked);
            d.printer.bestanden.clear();
            const tlm::Printresultaat r = z->cmdPrinten_Click();
            EXPECT_EQ(r.taken, 1);
        }
    };
    d.f->cmdPrContrFormulieren->click();
    d.f->cmdPrintDeeln->click();
    EXPECT_EQ(d.modaal, (QStringList{"frmContractBriefjes", "frmZitDeelnemers"}));
    EXPECT_TRUE(contract.contains("Lijn: A   Ronde: 1   Tafel: 1")) << contract.toStdString();
    EXPECT_TRUE(contract.contains("Inleveren na afloop van deze ronde.")) << contract.toStdString();
    EXPECT_TRUE(deelnemers.contains("Lijn B")) << deelnemers.toStdString();
    EXPECT_TRUE(deelnemers.contains("Zitting-deelnemerslijst")) << deelnemers.toStdString();
}

// Step 5's contract forms window as a user meets it on a small screen without a printer: the
// whole window on the screen, "Printen ...", "PDF maken ..." and "Terug" reached where they
// stand; "Printen ..." says at once that there is no printer, before it asks anything, and
// prints nothing; "PDF maken ..." writes the forms of the chosen line and round to the name
// proposed in the PDF folder; "Terug" closes the window.
TEST(FormulierenDemo, ContractformulierenOpHetSchermZonderPrinter) {
    Demo d;
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &d.t.env.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    d.f->zetPrinterkeuze(&geenPrinter);
    bool bekeken = false;
    d.naModaal = [&](QDialog& venster) {
        auto* c = qobject_cast<frmContractBriefjes*>(&venster);
        ASSERT_NE(c, nullptr);
        QApplication::processEvents();
        const QRect scherm = QApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(scherm.contains(c->frameGeometry())) << c->frameGeometry().x() << "," << c->frameGeometry().width();
        for (QPushButton* k : {c->cmdPrinten, c->cmdPDF, c->cmdAnnuleren})
            EXPECT_TRUE(talmoro::toets::Klikbaar(k)) << k->text().toStdString();
        talmoro::toets::KlikOpPlaats(c->cmdPrinten);
        EXPECT_EQ(d.teksten(), QStringList{tlm::kGeenPrinterTekst});
        EXPECT_TRUE(c->isVisible());
        EXPECT_TRUE(d.printer.bestanden.isEmpty());
        // The PDF: line A, round 3, under the dated name in the PDF folder.
        d.t.env.meldingen.getoond.clear();
        c->cmbRonde->setCurrentText("3");
        const QString voorstel = c->PdfVoorstel();
        EXPECT_TRUE(voorstel.startsWith(d.t.st.PDFMap + u'/')) << voorstel.toStdString();
        EXPECT_TRUE(voorstel.endsWith("_Contractformulieren_lijn-A_ronde-3.pdf")) << voorstel.toStdString();
        d.t.env.meldingen.gekozenBestanden = {voorstel};
        talmoro::toets::KlikOpPlaats(c->cmdPDF);
        ASSERT_EQ(d.t.env.meldingen.bestandVragen.size(), 1);
        EXPECT_EQ(d.t.env.meldingen.bestandVragen[0], "Contractformulieren opslaan als PDF|" + voorstel);
        ASSERT_TRUE(QFile::exists(voorstel));
        const int paginas = PdfPaginas(voorstel);
        if (paginas >= 0) EXPECT_EQ(paginas, 1);   // four forms of round 3
        ASSERT_EQ(d.teksten().size(), 1);
        EXPECT_TRUE(d.teksten()[0].startsWith("De contractformulieren staan in het PDF-bestand:")) << d.teksten()[0].toStdString();
        EXPECT_EQ(c->RondeSelectie, "03");
        // Cancelling the name writes nothing.
        d.t.env.meldingen.getoond.clear();
        c->chkAlleRonden->click();
        EXPECT_EQ(c->cmdPDF_Click(), QString());
        EXPECT_TRUE(d.teksten().isEmpty());
        talmoro::toets::KlikOpPlaats(c->cmdAnnuleren);
        EXPECT_FALSE(c->isVisible());
        bekeken = true;
    };
    d.f->cmdPrContrFormulieren->click();
    EXPECT_TRUE(bekeken);
}

// "Demo dinsdag" whose line B lost its schema (its schema field empty, as a seating handed over
// without its schema step leaves it): the guide cards (print, PDF, first sheet, score forms)
// and the contract forms of line B say "Lijn B heeft nog geen schema." before anything is
// printed or written, and make nothing; line A's contract forms still print.
TEST(FormulierenDemo, LijnZonderSchemaGezegdVoorHetPrinten) {
    Demo d;
    const QString zitdata = "Zittingen/Demo dinsdag/Zitdata.txt";
    QStringList regels = tlm::LeesRegels(d.t.pad(zitdata)).value();
    ASSERT_EQ(regels.value(34), "\"106\"");  // line B's schema number
    regels[34] = "\"\"";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.t.pad(zitdata), regels));
    d.f->cmdKiesZitting->click();
    d.f->cmbZittingen->setCurrentIndex(d.f->cmbZittingen->findText("Demo dinsdag"));
    d.f->cmbZittingen_Click();
    d.f->cmdOK->click();
    ASSERT_EQ(d.t.st.LijnTabel.waarde(2, 12), "");
    const QString zonder = "Lijn B heeft nog geen schema.\r\n\r\n";
    const auto eerst = [&](const QString& wat) {
        const QStringList t = d.teksten();
        ASSERT_EQ(t.size(), 1) << t.join('|').toStdString();
        EXPECT_TRUE(t[0].startsWith(zonder + "Zonder schema zijn er geen ronden, tafels en tegenstanders: er worden geen " + wat +
                                    " voor deze lijn gemaakt."))
            << t[0].toStdString();
        EXPECT_TRUE(d.printer.bestanden.isEmpty());
        EXPECT_TRUE(QDir(d.t.pad("Docs")).entryList({"*.pdf"}, QDir::Files).isEmpty());
        d.t.env.meldingen.getoond.clear();
    };
    int gezien = 0;
    d.naModaal = [&](QDialog& venster) {
        d.t.env.meldingen.getoond.clear();
        d.printer.bestanden.clear();
        if (auto* g = qobject_cast<frmGidsbriefjes*>(&venster)) {
            ++gezien;
            d.t.env.meldingen.gekozenBestanden = {d.t.pad("Docs/gids.pdf")};
            g->cmdAfdPrinten->click();
            eerst("gidsbriefjes");
            EXPECT_EQ(g->cmdPDF_Click(), QString());
            eerst("gidsbriefjes");
            g->cmdToon1e->click();
            eerst("gidsbriefjes");
            g->cmdInvulbriefjes->click();
            eerst("scoreformulieren");
            d.t.env.meldingen.gekozenBestanden.clear();
        } else if (auto* c = qobject_cast<frmContractBriefjes*>(&venster)) {
            ++gezien;
            c->cmbLijn->setCurrentText("B");
            c->cmdPrinten_Click();
            eerst("contractformulieren");
            d.t.env.meldingen.gekozenBestanden = {d.t.pad("Docs/contract.pdf")};
            EXPECT_EQ(c->cmdPDF_Click(), QString());
            eerst("contractformulieren");
            d.t.env.meldingen.gekozenBestanden.clear();
            // Line A has its schema: asked, and printed.
            c->cmbLijn->setCurrentText("A");
            const tlm::Printresultaat r = c->cmdPrinten_Click();
            EXPECT_EQ(r.uitkomst, tlm::Printuitkomst::Geprint);
            EXPECT_TRUE(d.teksten().filter("heeft nog geen schema").isEmpty()) << d.teksten().join('|').toStdString();
        }
    };
    d.f->opener().open("frmGidsbriefjes", Wijze::Modaal);
    d.f->cmdPrContrFormulieren->click();
    EXPECT_EQ(gezien, 2) << d.modaal.join('|').toStdString();
}

// What pdftotext reads in a PDF; empty when it is not installed.
QString PdfTekst(const QString& pad) {
    const QString exe = QStandardPaths::findExecutable("pdftotext");
    if (exe.isEmpty()) return QString();
    QProcess p;
    p.start(exe, {"-layout", pad, "-"});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Step 4's participant lists and step 5's personal score forms on a computer without a
// printer: each window has "PDF maken ...", reached where it stands, which writes the ticked
// lines or sheets to the dated name proposed in the PDF folder; the PDF read back holds them.
TEST(FormulierenDemo, DeelnemerslijstenEnScoreformulierenAlsPdfZonderPrinter) {
    Demo d;
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &d.t.env.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    d.f->zetPrinterkeuze(&geenPrinter);
    talmoro::Staat& st = d.t.st;
    st.GBSelectie.maak(2, 24);
    for (int p = 1; p <= 8; ++p) st.GBSelectie(1, p) = 1;
    QString lijsten, formulieren;
    // A click on the window's PDF button, the dated name in the PDF folder answered: the
    // question, the file, its pages and the message; what pdftotext reads in it.
    const auto pdfKnop = [&](QPushButton* knop, const QString& naam, const QString& vraag, const QString& klaar, int paginas) {
        EXPECT_TRUE(talmoro::toets::Klikbaar(knop)) << knop->text().toStdString();
        const QString voorstel =
            st.PDFMap + "/" + QDate::fromString(st.ZittingDatum, "dd-MM-yyyy").toString("yyyy-MM-dd") + naam;
        d.t.env.meldingen.bestandVragen.clear();
        d.t.env.meldingen.bestandFilters.clear();
        d.t.env.meldingen.gekozenBestanden = {voorstel};
        talmoro::toets::KlikOpPlaats(knop);
        EXPECT_EQ(d.t.env.meldingen.bestandVragen, QStringList{vraag + "|" + voorstel});
        // The dialog shows PDF files only.
        EXPECT_EQ(d.t.env.meldingen.bestandFilters, QStringList{"PDF-bestanden (*.pdf)"});
        EXPECT_TRUE(QFile::exists(voorstel)) << voorstel.toStdString();
        EXPECT_EQ(d.teksten(), QStringList{klaar + "\r\n" + QDir::toNativeSeparators(voorstel)});
        if (const int n = PdfPaginas(voorstel); n >= 0) EXPECT_EQ(n, paginas);
        return PdfTekst(voorstel);
    };
    d.naModaal = [&](QDialog& venster) {
        QApplication::processEvents();
        d.t.env.meldingen.getoond.clear();
        if (auto* z = qobject_cast<frmZitDeelnemers*>(&venster)) {
            ASSERT_TRUE(talmoro::toets::Klikbaar(z->cmdPDF));
            EXPECT_EQ(z->cmdPDF->text(), "PDF maken ...");
            // The printer is not there: said, nothing asked.
            z->cmdPrinten_Click();
            EXPECT_EQ(d.teksten(), QStringList{tlm::kGeenPrinterTekst});
            d.t.env.meldingen.getoond.clear();
            // Nothing ticked: said, no file.
            z->cmdSelNiets->click();
            EXPECT_EQ(z->cmdPDF_Click(), QString());
            EXPECT_EQ(d.teksten(), QStringList{"Er is geen lijn aangevinkt."});
            d.t.env.meldingen.getoond.clear();
            z->cmdSelAlle->click();
            lijsten = pdfKnop(z->cmdPDF, "_Deelnemerslijst_lijn-AB.pdf", "Deelnemerslijsten opslaan als PDF",
                              "De deelnemerslijsten staan in het PDF-bestand:", 2);
        } else if (auto* w = qobject_cast<frmInvulBriefjes*>(&venster)) {
            EXPECT_FALSE(w->cmdPDF->isEnabled());   // nothing ticked yet
            w->List2->item(0)->setCheckState(Qt::Checked);
            w->List2->item(2)->setCheckState(Qt::Checked);
            formulieren = pdfKnop(w->cmdPDF, "_Scoreformulieren.pdf", "Scoreformulieren opslaan als PDF",
                                  "De scoreformulieren staan in het PDF-bestand:", 2);   // two sheets
            // A name left empty writes nothing.
            d.t.env.meldingen.getoond.clear();
            EXPECT_EQ(w->cmdPDF_Click(), QString());
            EXPECT_TRUE(d.teksten().isEmpty());
        }
    };
    d.f->cmdPrintDeeln->click();
    d.f->opener().open("frmInvulBriefjes", Wijze::Modaal);
    EXPECT_EQ(d.modaal, (QStringList{"frmZitDeelnemers", "frmInvulBriefjes"}));
    if (lijsten.isEmpty() && formulieren.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) ontbreekt";
    EXPECT_TRUE(lijsten.contains("Zitting-deelnemerslijst")) << lijsten.toStdString();
    EXPECT_TRUE(lijsten.contains("Lijn A")) << lijsten.toStdString();
    EXPECT_TRUE(lijsten.contains("Lijn B")) << lijsten.toStdString();
    EXPECT_TRUE(lijsten.contains("Brouwer")) << lijsten.toStdString();   // member 100001, pair A1
    EXPECT_TRUE(formulieren.contains(QRegularExpression("Voor paar:\\s+A1"))) << formulieren.toStdString();
    EXPECT_TRUE(formulieren.contains(QRegularExpression("Voor paar:\\s+A3"))) << formulieren.toStdString();
    EXPECT_FALSE(formulieren.contains(QRegularExpression("Voor paar:\\s+A2"))) << formulieren.toStdString();
}

// --- The frame on a small session of its own ---

TEST(Scorebriefvenster, TwintigPaginasEnPrintbereik) {
    TestStaat t;
    tlm::TestPrinterkeuze keuze;
    QTemporaryDir uit;
    keuze.pdfMap = uit.path();
    t.st.LijnTabel.maak(1, 15);
    t.st.LijnTabel(1, 2) = "A";
    t.st.LijnTabel(1, 3) = "100";   // 100 pairs, 5 a page: 20 pages
    t.st.LijnTabel(1, 6) = "4";
    t.st.LijnTabel(1, 14) = "7";
    t.st.PaarTabel.maak(1, 100);
    Scorebriefjes::Keuzes k;
    k.opties.txtOpm1 = "x";
    frmPrintScorebr w(t.st, 1, k, keuze, nullptr);
    EXPECT_EQ(w.aantalPaginas(), 20);
    EXPECT_EQ(w.Bladscroll->maximum(), 15);
    EXPECT_EQ(w.txtAantPages->text(), "(Totaal 20)");
    // (The fixture has no schema and no contracts: their readers say so first.)
    EXPECT_TRUE(t.env.meldingen.teksten().contains("\r\nEr worden niet meer dan 15 pagina's tegelijk geprint!\r\n"));
    w.cmdPrinten->click();
    EXPECT_EQ(w.laatstePrint().paginas, 20);
    keuze.bereik = {2, 3};
    w.cmdPrinten->click();
    EXPECT_EQ(w.laatstePrint().paginas, 2);
    keuze.annuleren = true;
    w.cmdPrinten->click();
    EXPECT_EQ(w.laatstePrint().uitkomst, tlm::Printuitkomst::Geannuleerd);
    EXPECT_EQ(keuze.bestanden.size(), 2);
}

}  // namespace
}  // namespace formulieren_ui_test

namespace formulieren_ui_test {
namespace {

TEST(FormulierenDemo, PersoonlijkeScoreformulieren) {
    Demo d;
    talmoro::Staat& st = d.t.st;
    st.GBSelectie.maak(2, 24);
    for (int p = 1; p <= 8; ++p) st.GBSelectie(1, p) = 1;   // line A selected on the guide cards
    st.GBLeentafels = QStringList{"A01R0203"};
    int paginas = 0, bladen = 0;
    QString blad1;
    d.naModaal = [&](QDialog& venster) {
        auto* w = qobject_cast<frmInvulBriefjes*>(&venster);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Toon/print Persoonlijke Scoreformulieren.");
        EXPECT_TRUE(w->optD->isChecked());
        EXPECT_TRUE(w->chkLocatieVermelden->isEnabled());   // the demo's tables have locations
        EXPECT_FALSE(w->cmdPrinten->isEnabled());
        EXPECT_EQ(w->List2->count(), 14);
        paginas = w->aantalPaginas();
        bladen = static_cast<int>(w->bladen().size());
        tlm::Opnamevlak v;
        tlm::TekenDocument(w->document(), v, 1, 1);
        blad1 = v.tekstregels(1).join('|');
        // Two sheets ticked: two pages, every one printed whatever range is chosen.
        w->List2->item(0)->setCheckState(Qt::Checked);
        w->List2->item(2)->setCheckState(Qt::Checked);
        EXPECT_TRUE(w->cmdPrinten->isEnabled());
        d.printer.bereik = {2, 2};
        const tlm::Printresultaat r = w->cmdPrinten_Click();
        EXPECT_EQ(r.paginas, 2);
    };
    d.f->opener().open("frmInvulBriefjes", Wijze::Modaal);
    EXPECT_EQ(d.modaal, QStringList{"frmInvulBriefjes"});
    EXPECT_EQ(bladen, 8);            // line B's pairs are not selected
    EXPECT_EQ(paginas, 14);          // the page bar runs over the sheet list
    EXPECT_TRUE(blad1.contains("Voor paar:  A1")) << blad1.toStdString();
    EXPECT_TRUE(blad1.contains("Leentafel: 3")) << blad1.toStdString();
    EXPECT_TRUE(blad1.contains("Lijn: A   Ronde: 7   Tafel: ")) << blad1.toStdString();
}

// Every paper of the session the windows draw, with the club's longest names: the slips (in
// the window and as the PDF run makes them), the contract forms, the participant lists and
// the personal score forms of the demo session, its players renamed to the longest names
// of a Dutch club's register, the club and the session too. No text over another, over a
// rule or a frame's side, or past the paper.
// The slips, the forms, the participant list and the fill-in slips of the demo session with
// the players `spelers` and the session `zitting`: every document drawn and checked.
void KeurFormulieren(const std::vector<tlm::Naamdelen>& spelers, const QString& zitting) {
    Demo d;
    talmoro::Staat& st = d.t.st;
    tlm::toets::Naamkeuring keuring;
    keuring.spelers = spelers;
    // The windows read the session again when they open: the names are made long after that.
    const auto lang = [&st, &spelers, &zitting] {
        int i = 0;
        for (const int k : st.SpelerNamen.alle().keys()) {
            const tlm::Naamdelen& n = spelers[static_cast<size_t>(i++) % spelers.size()];
            st.SpelerNamen.zet(k, tlm::VolleNaam(n));
            st.SpelerNaamdelen[k] = n;
        }
        st.ClubNaam = tlm::toets::LangeClubnaam();
        st.ZittingTitel = zitting;
    };
    lang();
    st.GBSelectie.maak(2, 24);
    for (int p = 1; p <= 8; ++p) st.GBSelectie(1, p) = 1;
    st.GBLeentafels = QStringList{"A01R0203"};
    std::map<QString, QStringList> fouten;
    std::map<QString, int> paginas;
    std::map<QString, bool> lang_;   // the long names are what it drew
    auto keur = [&](const QString& wat, tlm::Document& doc) {
        tlm::Opnamevlak v;
        tlm::TekenDocument(doc, v);
        paginas[wat] += v.aantalPaginas();
        if (v.zoekTekstMet(QStringLiteral("Oldenbarnevelt")) || v.zoekTekstMet(QStringLiteral("Oldenba"))) lang_[wat] = true;
        fouten[wat] << tlm::toets::Opmaakfouten(v, keuring);
        if (!tlm::toets::Opmaakfouten(v, keuring).isEmpty()) fouten[wat] << tlm::toets::Teksten(v).left(3000);
    };
    d.naModaal = [&](QDialog& venster) {
        lang();
        if (auto* s = qobject_cast<frmScorebriefjes*>(&venster)) {
            s->txtOpm1->setText("Volgende week dinsdag geen bridge: de zaal is verhuurd aan de harmonie");
            s->cmdAfdruk->click();
        } else if (auto* p = qobject_cast<frmPrintScorebr*>(&venster)) {
            keur("frmPrintScorebr", p->document());
        } else if (auto* c = qobject_cast<frmContractBriefjes*>(&venster)) {
            keur("frmContractBriefjes", c->document());
        } else if (auto* z = qobject_cast<frmZitDeelnemers*>(&venster)) {
            keur("frmZitDeelnemers", z->document());
        } else if (auto* w = qobject_cast<frmInvulBriefjes*>(&venster)) {
            keur("frmInvulBriefjes", w->document());
        }
    };
    d.f->cmdUitslagen->click();
    lang();
    d.f->cmdScorebriefjes->click();
    d.f->cmdPrContrFormulieren->click();
    d.f->cmdPrintDeeln->click();
    d.f->opener().open("frmInvulBriefjes", Wijze::Modaal);
    for (const char* w : {"frmPrintScorebr", "frmContractBriefjes", "frmZitDeelnemers", "frmInvulBriefjes"}) {
        EXPECT_GT(paginas[w], 0) << w << " " << d.modaal.join('|').toStdString();
        EXPECT_TRUE(lang_[w]) << w;
        EXPECT_EQ(fouten[w].join(u'\n').toStdString(), "") << w;
    }
    // The slips of line A as the PDF run draws them.
    Scorebriefjes::Keuzes k;
    k.opties.txtOpm1 = "Volgende week dinsdag geen bridge: de zaal is verhuurd aan de harmonie";
    lang();
    const Scorebriefjes::Briefjes b = Scorebriefjes::BereidVoor(st, 1, k, false);
    keur("Scorebriefjes", *Scorebriefjes::MaakDocument(st, b));
    EXPECT_GT(paginas["Scorebriefjes"], 0);
    EXPECT_TRUE(lang_["Scorebriefjes"]);
    EXPECT_EQ(fouten["Scorebriefjes"].join(u'\n').toStdString(), "");
}

TEST(FormulierenDemo, LangeNamenOpmaak) { KeurFormulieren(tlm::toets::LangeSpelers(), tlm::toets::LangeZittingnaam()); }

// The shortener table's names (a pair of 97 characters, three first names, "de la",
// "van 't", "d'") and its session of 70 characters on the slips and the personal score
// forms: the surname whole before any first name is cut, the mark wherever text was dropped.
TEST(FormulierenDemo, InkorttabelOpmaak) {
    KeurFormulieren(tlm::toets::InkortSpelers(), tlm::toets::InkortZittingnaam());
}

}  // namespace
}  // namespace formulieren_ui_test
