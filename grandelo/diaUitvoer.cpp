/*
 * Lets the user choose what becomes of the finished ranking: an HTML or CSV file, a print or a
 * PDF. The constructor builds the whole window in code and ties each button to its handler, and
 * the handlers pass the shared state on to the writers. Printing and PDF also take the column
 * width from the list in the window; HTML and CSV do not. Both of those handlers leave their
 * outcome in the state's FoutVlag.
 */
#include "diaUitvoer.h"

#include "Document.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "modMaakUitvoer.h"
#include "modPrinten.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

namespace grandelo {

namespace {
// Sizes are given in twips, 1440 to the inch, which makes 15 to a pixel at 96 dots per inch: 6900
// becomes 460. The division drops any remainder, so multiples of 15 convert exactly.
int UitTw(int twips) { return twips / 15; }
}  // namespace

// Keeps references to the state and the printer choice, not copies, so both must live longer than
// the dialog.
diaUitvoer::diaUitvoer(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("diaUitvoer"));
    setWindowTitle(QStringLiteral("Uitvoerkeuze"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Comes to 460 by 280 pixels. The boxes below have fixed places and no layout moves them, so
    // the window may not be resized.
    setFixedSize(UitTw(6900), UitTw(4200));

    // Every part gets a parent, which deletes it along with itself; that is why nothing is deleted
    // by hand.
    fraAnders = new QGroupBox(QStringLiteral("Andere layout"), this);
    fraAnders->setObjectName(QStringLiteral("fraAnders"));
    // Put together from the names in Staat.h, so the hint follows when one of those changes.
    fraAnders->setToolTip(QStringLiteral("Wordt opgeslagen als '") + kHtmlNaam + QStringLiteral("' (of '") + kCsvNaam +
                          QStringLiteral("') in de TLM-map 'Grandelo'."));
    fraAnders->setGeometry(UitTw(150), UitTw(120), UitTw(6600), UitTw(1100));
    cmdHTML = tlm::Knop(QStringLiteral("Maak een HTML-bestand"), QStringLiteral("cmdHTML"), fraAnders);
    cmdHTML->setToolTip(QStringLiteral("Om direct op de site te plaatsen."));
    // Places inside a group box count from that box's own corner, not from the window's.
    cmdHTML->setGeometry(UitTw(200), UitTw(380), UitTw(3000), UitTw(500));
    cmdCSV = tlm::Knop(QStringLiteral("Maak een CSV-bestand"), QStringLiteral("cmdCSV"), fraAnders);
    cmdCSV->setToolTip(QStringLiteral("Dit kan in Excel worden ingelezen. "));
    cmdCSV->setGeometry(UitTw(3400), UitTw(380), UitTw(3000), UitTw(500));

    fraPdf = new QGroupBox(QStringLiteral("PDF cq Printen met eigen layout"), this);
    fraPdf->setObjectName(QStringLiteral("fraPdf"));
    fraPdf->setToolTip(QStringLiteral("Wordt opgeslagen als ´Grandelo.pdf´ in de TLM-map ´TLMpdfs´."));
    fraPdf->setGeometry(UitTw(150), UitTw(1350), UitTw(6600), UitTw(2000));
    cmdPrinten = tlm::Knop(QStringLiteral("Printen (met pdf-layout)"), QStringLiteral("cmdPrinten"), fraPdf);
    cmdPrinten->setToolTip(QStringLiteral("Om te printen."));
    cmdPrinten->setGeometry(UitTw(200), UitTw(380), UitTw(3000), UitTw(500));
    cmdPDF = tlm::Knop(QStringLiteral("Maak PDF-bestand"), QStringLiteral("cmdPDF"), fraPdf);
    cmdPDF->setToolTip(QStringLiteral("Maakt PDF, lees hiernaast."));
    cmdPDF->setGeometry(UitTw(3400), UitTw(380), UitTw(2400), UitTw(500));
    cmdHelp1 = tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdHelp1"), fraPdf);
    cmdHelp1->setGeometry(UitTw(5900), UitTw(380), UitTw(500), UitTw(500));
    lblNormaal = new QLabel(QStringLiteral("Kolombreedte normaal: 6mm"), fraPdf);
    lblNormaal->setObjectName(QStringLiteral("lblNormaal"));
    lblNormaal->setGeometry(UitTw(200), UitTw(1050), UitTw(3400), UitTw(300));
    lblGroep = new QLabel(QStringLiteral("Kolombreedte (mm) bij groeperen:"), fraPdf);
    lblGroep->setObjectName(QStringLiteral("lblGroep"));
    lblGroep->setGeometry(UitTw(200), UitTw(1450), UitTw(3400), UitTw(300));
    cmbkolbr = new QComboBox(fraPdf);
    cmbkolbr->setObjectName(QStringLiteral("cmbkolbr"));
    for (int b = 6; b <= 25; ++b) cmbkolbr->addItem(QString::number(b));
    // Position 9 in a list that starts at 6 is 15 mm. Changing the first width in the loop moves
    // this default along with it.
    cmbkolbr->setCurrentIndex(9);
    cmbkolbr->setGeometry(UitTw(3700), UitTw(1400), UitTw(1000), UitTw(380));

    cmdTerug = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdTerug"), this);
    cmdTerug->setGeometry(UitTw(5500), UitTw(3550), UitTw(1250), UitTw(450));

    connect(cmdHTML, &QPushButton::clicked, this, &diaUitvoer::cmdHTML_Click);
    connect(cmdCSV, &QPushButton::clicked, this, &diaUitvoer::cmdCSV_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, &diaUitvoer::cmdPrinten_Click);
    connect(cmdPDF, &QPushButton::clicked, this, &diaUitvoer::cmdPDF_Click);
    connect(cmdHelp1, &QPushButton::clicked, this, &diaUitvoer::cmdHelp1_Click);
    // Closes the dialog with the accepted result; there is nothing to confirm, as each button has
    // already done its work.
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
}

// The list holds bare numbers and cannot be typed in, so the text converts directly to
// millimetres.
int diaUitvoer::KolomBreedte() const { return cmbkolbr->currentText().toInt(); }

// Each writer says where its file went, or that it could not be made.
void diaUitvoer::cmdHTML_Click() { static_cast<void>(modMaakHtml::MaakHtmlBestand(m_st)); }
void diaUitvoer::cmdCSV_Click() { static_cast<void>(modMaakCSV::MaakSlemsCSV(m_st)); }

void diaUitvoer::cmdPrinten_Click() {
    // The document is laid out before the printer comes in, with the width as chosen at this
    // moment and today's date.
    const auto doc = modPrinten::KlassementDocument(m_st, KolomBreedte(), QDate::currentDate());
    QPrinter printer;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("Grandelo");
    const tlm::Printresultaat r = tlm::Print(*doc, printer, m_keuze, opdracht);
    // Only a completed print gives 0; any other outcome, failed or not, gives 1.
    m_st.FoutVlag = r.uitkomst == tlm::Printuitkomst::Geprint ? 0 : 1;
    // A message appears only for a real failure, with the text the print routine returned. Other
    // outcomes without a print pass silently here and show in FoutVlag alone.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen.waarschuwing(r.fout);
}

void diaUitvoer::cmdPDF_Click() {
    // The writer says the outcome (or the cancel) itself.
    static_cast<void>(modPrinten::MaakSlemsPdf(m_st, KolomBreedte()));
    // Set to 0 whatever the writer's outcome was, so after a PDF the flag tells nothing about
    // success, unlike after printing.
    m_st.FoutVlag = 0;
}

// Builds the help text apart from showing it, so it can be had without a message appearing; it
// uses no member of the dialog.
QString diaUitvoer::PdfUitleg() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("\t\t\tUitleg.") + crlf +
           QStringLiteral("Hiermee kunt u van het slemoverzicht een PDF-bestand maken en wel op 2 manieren.") + crlf + crlf +
           QStringLiteral("1. DIRECT zonder verder ingrijpen.") + crlf +
           QStringLiteral("De naam van het bestand wordt: 'Grandelo.pdf'.") + crlf +
           QStringLiteral("Het wordt geplaatst in de actuele TLM-map: 'TLMpdfs'.") + crlf +
           QStringLiteral("Voorwaarde is dat in het Instellingen-scherm de optie 'Win2PDF' is aangevinkt.") + crlf + crlf +
           QStringLiteral("2. Is de optie in punt 1 niet aangevinkt (of bevindt het programma Win2PDF zich niet op de pc) "
                          "dan moet u zelf de map aanwijzen en een bestandsnaam opgeven.") +
           crlf;
}

void diaUitvoer::cmdHelp1_Click() { m_st.meldingen.bericht(PdfUitleg()); }

}  // namespace grandelo
