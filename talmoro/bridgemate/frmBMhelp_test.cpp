#include "frmBMhelp.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "ToetsLangeTekst.h"
#include "frmBWShelp.h"
#include "frmLogboekHelp.h"
#include "Hulpvenster.h"
#include "Melding.h"
#include "Printen.h"
#include "UitlegPrint.h"
#include "Vensterkeuring.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The explanation windows of the terminal link: their texts, layout and printing.
namespace frmbmhelp_test {

using namespace talmoro;
using hulpvenster::Tw;

namespace {
// The text of a printed PDF, lines as pdftotext gives them.
QString BMhelpPdfTekst(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

// "Print" stands over the top right corner of the help text, which fills the window.
static const bool uitz_bridgemate = tlm::toets::VoegUitzonderingenToe({
    {"frmBWShelp", "cmdPrint", "'Print' staat over de rechterbovenhoek van de tekst, die het venster vult"},
});

TEST(frmBMhelp, TekstInDeVolgordeVanZijnDelen) {
    const QString t = BMhelpTekst();
    EXPECT_TRUE(t.startsWith("\t\tGebruik van de BRIDGEMATES als invoermedium.\r\n"));
    qsizetype vorige = 0;
    for (const char* kop : {"Voorwaarde:", "Gebruik.", "Instellingen voor de Bridgemates.", "De zitting spelen.",
                            "Via TLM-menu 'Contracten ingeven/wijzigen', kunt u:", "Houd rekening met het volgende: "}) {
        const qsizetype p = t.indexOf(QStringLiteral("\r\n\r\n") + QString::fromUtf8(kop) + QStringLiteral("\r\n"));
        EXPECT_GT(p, vorige) << kop;   // after a blank line, in this order
        vorige = p;
    }
    EXPECT_TRUE(t.contains("'Extra > Instellingen > Bridgemate'"));
    EXPECT_TRUE(t.contains("'Geen namenbestand...'"));
    EXPECT_TRUE(t.contains("'Importeer uit BWS'"));
}

TEST(frmBMhelp, KnoppenRechtsOnderOokNaVergroten) {
    QWidget hoofd;
    hoofd.setWindowIcon(QIcon(QPixmap(16, 16)));
    frmBMhelp v(nullptr, &hoofd);
    EXPECT_EQ("Uitleg over het gebruik van Bridgemates met TLM.", v.windowTitle());
    EXPECT_FALSE(v.windowIcon().isNull());
    EXPECT_TRUE(v.Text1->isReadOnly());
    EXPECT_EQ("Arial", v.Text1->font().family());
    EXPECT_EQ(9, v.Text1->font().pointSize());
    EXPECT_EQ(QString(BMhelpTekst()).replace("\r\n", "\n"), v.Text1->toPlainText());
    v.show();   // a hidden window is laid out when it shows
    for (const QSize maat : {QSize(Tw(12000), Tw(7650)), QSize(1000, 700), QSize(600, 400)}) {
        v.resize(maat);
        EXPECT_EQ(maat.width() - Tw(100), v.Text1->width());
        EXPECT_EQ(maat.height() - Tw(500), v.Text1->height());
        EXPECT_EQ(maat.width() - Tw(350), v.cmdEinde->geometry().right() + 1);
        EXPECT_EQ(maat.height() - Tw(350), v.cmdEinde->y());
        EXPECT_EQ(v.cmdEinde->y(), v.cmdPrintToel->y());
        EXPECT_EQ(v.cmdEinde->x() - Tw(600), v.cmdPrintToel->geometry().right() + 1);
        EXPECT_GE(v.cmdEinde->y(), v.Text1->geometry().bottom());   // the buttons stay below the text
    }
    v.cmdEinde->click();
    EXPECT_FALSE(v.isVisible());
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_BMHELP");
    if (!uit.isEmpty()) {
        v.resize(Tw(12000), Tw(7650));
        v.grab().save(uit);
    }
}

// Both print without a dialog, each print a job of its own; the explanation of the import
// asks for the printer first and prints nothing when that is cancelled.
TEST(frmBMhelp, PrintenZonderDialoogEnMetDialoog) {
    QTemporaryDir map;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = map.path();
    // Every job is written to the same file name: read each before the next.
    frmBMhelp bm(&keuze);
    EXPECT_TRUE(bm.cmdPrintToel_Click());
    ASSERT_EQ(1, keuze.bestanden.size());
    const QString bmPdf = BMhelpPdfTekst(keuze.bestanden[0]);
    EXPECT_TRUE(bmPdf.contains("Gebruik van de BRIDGEMATES als invoermedium.")) << bmPdf.toStdString();
    frmLogboekHelp lb(&keuze);
    lb.cmdPrintToel->click();
    EXPECT_TRUE(keuze.vragen.empty());
    ASSERT_EQ(2, keuze.bestanden.size());
    const QString lbPdf = BMhelpPdfTekst(keuze.bestanden[1]);
    EXPECT_TRUE(lbPdf.contains("Alleen toe te passen bij parendrives.")) << lbPdf.toStdString();

    frmBWShelp bws(&keuze);
    bws.show();
    keuze.annuleren = true;
    EXPECT_FALSE(bws.cmdPrint_Click());
    EXPECT_EQ(1u, keuze.vragen.size());
    EXPECT_EQ(2, keuze.bestanden.size());
    EXPECT_TRUE(bws.isVisible());
    keuze.annuleren = false;
    EXPECT_TRUE(bws.cmdPrint_Click());
    ASSERT_EQ(3, keuze.bestanden.size());
    const QString bwsPdf = BMhelpPdfTekst(keuze.bestanden[2]);
    EXPECT_TRUE(bwsPdf.contains("Afwijkende lijnletters.")) << bwsPdf.toStdString();
}

TEST(frmLogboekHelp, TekstEnVenster) {
    const QString t = LogboekHelpTekst();
    EXPECT_TRUE(t.startsWith("\t\tTOELICHTING.\r\nMogelijkheden: Logboekcontracten importeren in Talmoro en/of "
                             "analyseren.\r\n\r\nMet dit progamma kunt u:\r\n"));
    EXPECT_TRUE(t.contains("\r\n     óf: Gebruik een BWS-zitting.\r\n"));
    EXPECT_TRUE(t.endsWith("\r\n\r\nHoud rekening met het volgende: \r\n   - Bestaande scores in TLM worden "
                           "overschreven!\r\n   - Alleen toe te passen bij parendrives.\r\n"));
    EXPECT_EQ(21, t.count("\r\n"));
    frmLogboekHelp v;
    EXPECT_EQ("Toelichting", v.windowTitle());
    EXPECT_EQ(QSize(Tw(10335), Tw(5505)), v.size());
    EXPECT_EQ(v.minimumSize(), v.maximumSize());
    EXPECT_EQ(v.width() - Tw(100), v.txtHints->width());
    EXPECT_EQ(v.height() - Tw(500), v.txtHints->height());
    EXPECT_GE(v.cmdPrintToel->y(), v.txtHints->geometry().bottom());
    EXPECT_EQ(9, v.txtHints->font().pointSize());
    EXPECT_EQ(QString(t).replace("\r\n", "\n"), v.txtHints->toPlainText());
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_LOGBOEKHELP");
    if (!uit.isEmpty()) v.grab().save(uit);
}

TEST(frmBWShelp, TekstEnPrintknopRechtsBoven) {
    const QString t = BWShelpTekst();
    EXPECT_TRUE(t.startsWith("\r\nTalmoro (TLM) kan gegevens importeren uit een zitting die is opgezet in NBBR.\r\n"));
    EXPECT_TRUE(t.contains("\r\nImportmethode 1.\r\nKies in TLM '3 Losse zitting'"));
    EXPECT_TRUE(t.contains("   5. '6 Contracten…' ophalen/monitoren van de BWS-Contracten\r\n"));
    EXPECT_TRUE(t.endsWith("\r\n\r\n\r\nAfwijkende lijnletters.\r\n"
                           "In NBB-4 kan men de lijnletters wijzigen, bijv. ABC wordt BCE. Dat kan bij speciale "
                           "zittingen handig zijn voor het\r\nflexibel gebruik van tafelbladen e.d.\r\n"
                           "TLM kan deze lijnen normaal verwerken.\r\n"));
    EXPECT_EQ(42, t.count("\r\n"));
    frmBWShelp v;
    v.show();
    EXPECT_EQ("Importeren van gegevens uit een BWS-bestand.", v.windowTitle());
    // its own size, as far as the screen holds it
    const QSize ruimte = tlm::toets::Schermruimte(&v);
    EXPECT_EQ(QSize(Tw(10500), Tw(7500)).boundedTo(ruimte), v.size());
    EXPECT_EQ(9, v.Text1->font().pointSize());
    for (const QSize groot : {QSize(Tw(10500), Tw(7500)), QSize(1100, 700), QSize(Tw(3600), Tw(2400))}) {
        const QSize maat = groot.boundedTo(ruimte);
        v.resize(maat);
        EXPECT_EQ(QRect(QPoint(0, 0), maat), v.Text1->geometry());
        EXPECT_EQ(Tw(100), v.cmdPrint->y());
        EXPECT_EQ(maat.width() - Tw(350), v.cmdPrint->geometry().right() + 1);
    }
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_BWSHELP");
    if (!uit.isEmpty()) {
        v.resize(Tw(10500), Tw(7500));
        v.grab().save(uit);
    }
}


TEST(frmBMhelp, MisluktePrintWordtGemeld) {
    // The print jobs go to a folder that is not there: each window says so and stays open.
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = QStringLiteral("/bestaat-niet/map");
    tlm::TestMeldingen meldingen;
    frmBMhelp bm(&keuze);
    frmLogboekHelp lb(&keuze);
    frmBWShelp bws(&keuze);
    for (UitlegVenster* v : std::initializer_list<UitlegVenster*>{&bm, &lb, &bws}) v->zetMeldingen(&meldingen);
    EXPECT_FALSE(bm.cmdPrintToel_Click());
    EXPECT_FALSE(lb.cmdPrintToel_Click());
    EXPECT_FALSE(bws.cmdPrint_Click());
    ASSERT_EQ(meldingen.teksten().size(), 3);
    for (const QString& t : meldingen.teksten()) EXPECT_TRUE(t.startsWith("Fout bij het printen")) << t.toStdString();
}

// An explanation text with the club's longest names and a word wider than the page, as the
// explanation windows print it: every line on the paper, none over another.
TEST(UitlegPrint, LangeNamenOpmaak) {
    const QString tekst = talmoro::toets::LangeTekst();
    for (const int grootte : {9, 10, 14}) {
        const auto doc = UitlegDocument(tekst, grootte);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        EXPECT_NE(v.zoekTekstMet("Uitslag Donderdagmiddag Voorjaarscompetitie"), nullptr);
    }
}

}  // namespace frmbmhelp_test
