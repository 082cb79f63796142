/*
 * Builds the two instruction windows for making deals outside this program, and prints the window
 * on request. One class serves both: the flag `excel` picks the captions, the order of the labels
 * and the text, and only the Playbridge variant gets a button that opens the web page. Printing
 * runs from a picture of the window through a one-page document to the printer dialog, and the
 * window closes only after a print that was neither cancelled nor failed.
 */
#include "frmGenereer.h"

#include "Vensterhulp.h"
#include "Document.h"
#include "Melding.h"
#include "Printen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace zkexporter {

namespace {

// join() puts the line end only between the lines, so one more is added to close the last line. An
// empty list would still give one CR LF.
QString genuRegels(const QStringList& regels) { return regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

}  // namespace

QString PlaybridgeUitleg() {
    return genuRegels({
        QStringLiteral("Om volledig willekeurige spellen te genereren ga je als volgt te werk:"),
        QStringLiteral(" 1. Klik hieronder op de Link naar PlayBridge."),
        QStringLiteral(" 2. Ga in het menu 'Generators' en kies 'Goulash'."),
        QStringLiteral(" 3. Kies onder in het nieuwe scherm het aantal boards (bijv 24) en druk op 'GENERATE'."),
        QStringLiteral("     De spellen worden nu gegenereerd, dat kan even duren."),
        QStringLiteral(" 4. Als de spellen worden getoond ga dan helemaal naar onderen in het scherm, kies"),
        QStringLiteral("     van de 3 Export-knoppen de knop: 'Export to PBN'."),
        QStringLiteral(" 5. In het volgende scherm rechts-klik je bovenin op de blauwe regel."),
        QStringLiteral(" 6. Kies vervolgens de map '...\\Talmoro\\BridgeZK\\Playbridge' op je pc om het "),
        QStringLiteral("     HTML-bestand in op te slaan."),
        QStringLiteral(" 7. Je mag het bestand een andere naam geven maar de extensie moet '.HTML' blijven."),
        QString(),
        QStringLiteral("\tDit bestand kan nu met 'ZKexporter' worden ingelezen."),
    });
}

QString ExcelUitleg() {
    return genuRegels({
        QStringLiteral("\t\t\tWerkwijze:"),
        QStringLiteral(" 1. Ga met Verkenner naar bovengenoemde bestand en dubbelklik erop."),
        QStringLiteral("    Hierna zal het Excel-programma zich automatisch starten."),
        QStringLiteral(" 2. Onderin ziet u 6 bladen 'Verdeling1' t/m 'Verdeling6', kies een van deze bladen."),
        QStringLiteral(" 3. Type op elke spel-regel de door u gewenste kaartverdeling."),
        QStringLiteral(" 4. Doe een controle op de juistheid met de knop 'Ingavecontrole'."),
        QStringLiteral(" Indien klaar:"),
        QStringLiteral(" 5. Klik (linksboven) op 'Bestand' en vervolgens op 'Opslaan als ..'."),
        QStringLiteral(" 6. Kies 'Bladeren' en kies de map '...\\Talmoro\\BridgeZK\\Excelmap."),
        QStringLiteral(" 7. Klik (in het nieuwe scherm onderaan) op 'Opslaan als' en kies daar 'CSV (MS-DOS)(*.csv)."),
        QStringLiteral(" 8. Je mag het bestand een andere naam geven maar de extensie moet '.CSV' blijven."),
        QString(),
        QStringLiteral("\tDit CSV-bestand kan nu met 'ZKexporter' worden ingelezen."),
    });
}

// The host is expected as a bare name, without a scheme or a trailing slash, because both are
// added here. The button and its warning both use this function, so the address shown in the
// warning is the one that was tried.
QString PlaybridgeAdres(const QString& host) { return QStringLiteral("http://") + host + QStringLiteral("/pb_generators.php"); }

// The message and printer objects are kept as references and must outlive the window, while the
// host is copied. Members that belong to one variant only, such as cmbOpenUrl, stay null in the
// other.
frmGenereerUitleg::frmGenereerUitleg(bool excel, tlm::Meldingen& m, tlm::Printerkeuze& k, const QString& h, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint), meldingen(m), keuze(k), host(h) {
    setObjectName(excel ? QStringLiteral("frmGenereerEX") : QStringLiteral("frmGenereerPB"));
    setWindowTitle(excel ? QStringLiteral("Excel") : QStringLiteral("Playbridge"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(620, 420);
    auto* fra = Maak<QGroupBox>(this, "Frame1", 8, 8, 604, 360);
    fra->setTitle(excel ? QStringLiteral("Genereer spelverdelingen met Excel") : QStringLiteral("Genereer spellen met PLAYBRIDGE"));
    QFont vet = font();
    vet.setBold(true);
    // Both variants fill the same two label members, but in a different order on screen: the bold
    // Label2 is on top for Excel and below Label1 for Playbridge.
    if (excel) {
        Label2 = Maak<QLabel>(fra, "Label2", 10, 24, 584, 20);
        Label2->setFont(vet);
        Label2->setAlignment(Qt::AlignCenter);
        Label2->setText(QStringLiteral("Deze methode kunt u gebruiken voor cursus-doeleinden o.d."));
        Label1 = Maak<QLabel>(fra, "Label1", 10, 50, 584, 36);
        Label1->setText(QStringLiteral("De gewenste spelverdelingen moet u intypen in voorbewerkte Excelbladen.\n"
                                       "Deze vindt u in het bestand 'Zorkan-tabel.xls' in de onderliggende map: ...\\Excelmap."));
    } else {
        Label1 = Maak<QLabel>(fra, "Label1", 10, 24, 584, 20);
        Label1->setText(QStringLiteral("U kunt met de spellengenerator op onderstaande internetsite spellen genereren."));
        Label2 = Maak<QLabel>(fra, "Label2", 10, 46, 584, 40);
        Label2->setFont(vet);
        Label2->setWordWrap(true);
        Label2->setAlignment(Qt::AlignCenter);
        Label2->setText(QStringLiteral("U hebt daar de mogelijkheid om spelverdelingen te maken 'naar wens' of 'willekeurig'."));
    }
    // The box starts at 92. With 258 it ends at 350, just inside the frame of 360; with 218 it
    // ends at 310 and leaves room for the link button at 318.
    Text1 = Maak<QPlainTextEdit>(fra, "Text1", 10, 92, 584, excel ? 258 : 218);
    Text1->setReadOnly(true);
    // The text functions end their lines with CR LF; the text box is given plain line feeds.
    Text1->setPlainText(QString(excel ? ExcelUitleg() : PlaybridgeUitleg()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (!excel) {
        cmbOpenUrl = Maak<QPushButton>(fra, "cmbOpenUrl", 150, 318, 300, 30);
        cmbOpenUrl->setText(QStringLiteral("Link naar: ") + host);
        connect(cmbOpenUrl, &QPushButton::clicked, this, [this] { cmbOpenUrl_Click(); });
    }
    cmdPrintScherm = Maak<QPushButton>(this, "cmdPrintScherm", 8, 378, 160, 32);
    cmdPrintScherm->setText(QStringLiteral("Print dit scherm"));
    connect(cmdPrintScherm, &QPushButton::clicked, this, [this] { cmdPrintScherm_Click(); });
    CancelButton = Maak<QPushButton>(this, "CancelButton", 492, 378, 120, 32);
    CancelButton->setText(QStringLiteral("Terug"));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void frmGenereerUitleg::cmbOpenUrl_Click() {
    if (!meldingen.openExtern(PlaybridgeAdres(host)))
        meldingen.waarschuwing(QStringLiteral("De internetsite ") + PlaybridgeAdres(host) + QStringLiteral(" kan niet worden geopend."));
}

// Landscape is needed for the width: 250 mm fits on the 297 mm side of A4 but not on the 210 mm
// side. The tlm:: prefix is required because this method has the same name and would hide the
// library function.
std::unique_ptr<tlm::Document> frmGenereerUitleg::SchermafdrukDocument(const QImage& beeld) {
    return tlm::SchermafdrukDocument(beeld, tlm::Paginaformaat::A4(tlm::Stand::Liggend), 20, 20, 250);
}

// A false result covers both cancelling and failing; in both cases the window stays open so that
// the user can try again.
bool frmGenereerUitleg::cmdPrintScherm_Click() {
    // The picture is taken before the printer dialog is started and includes the window's own
    // buttons.
    const QImage beeld = grab().toImage();
    const auto doc = SchermafdrukDocument(beeld);
    QPrinter printer;
    const tlm::Printresultaat r = tlm::Print(*doc, printer, keuze);
    // Cancelling is the user's own choice and gets no message; only a failure is reported, with
    // the text that the print call returned.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) return false;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) {
        meldingen.waarschuwing(r.fout);
        return false;
    }
    close();
    return true;
}

}  // namespace zkexporter
