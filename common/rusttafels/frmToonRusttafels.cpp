/*
 * Shows the rest table of one line of a competition round as a page preview, and sends the same
 * table to a printer or a PDF. Choosing a round refills the line list and choosing a line reads
 * its file, so each step ends by running the next. A successful read stores the table in m_tabel
 * and its heading in m_getekend. Printing and PDF draw from those two and not from the combo
 * boxes, so they give the table last read even when a later choice was refused.
 */
#include "frmToonRusttafels.h"

#include "Bestanden.h"
#include "Document.h"
#include "Melding.h"
#include "PdfKnop.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

frmToonRusttafels::frmToonRusttafels(const QString& optimiserMap, const QString& clubNaam, tlm::Meldingen& meldingen,
                                     tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_map(optimiserMap), m_club(clubNaam), m_meldingen(meldingen), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmToonRusttafels"));
    setWindowTitle(QStringLiteral("Overzicht Rusttafels per lijn"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    resize(827, 667);
    setMinimumSize(756, 227);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    lay->addWidget(P1, 1);
    auto* P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    P9->setFixedHeight(60);
    auto* balk = new QHBoxLayout(P9);
    Label3 = new QLabel(QStringLiteral("CompetitieRonde:"), P9);
    cmbComps = new QComboBox(P9);
    cmbComps->setObjectName(QStringLiteral("cmbComps"));
    cmbComps->setMinimumContentsLength(24);
    Label4 = new QLabel(QStringLiteral("Lijn:"), P9);
    cmbLijn = new QComboBox(P9);
    cmbLijn->setObjectName(QStringLiteral("cmbLijn"));
    cmdPrinten = new QPushButton(QStringLiteral("Print"), P9);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdPDF = new QPushButton(QStringLiteral("PDF maken ..."), P9);
    cmdPDF->setObjectName(QStringLiteral("cmdPDF"));
    // A push button in a dialog is auto-default and takes Enter while it has the focus; switched
    // off here, Enter stays with cmdEinde.
    cmdPDF->setAutoDefault(false);
    cmdPDF->setToolTip(QStringLiteral("Maakt van dit overzicht een PDF-bestand, ook zonder printer."));
    cmdEinde = new QPushButton(QStringLiteral("Einde"), P9);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setDefault(true);
    cmdEinde->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    balk->addWidget(Label3);
    balk->addWidget(cmbComps);
    balk->addSpacing(12);
    balk->addWidget(Label4);
    balk->addWidget(cmbLijn);
    balk->addStretch(1);
    balk->addWidget(cmdPrinten);
    balk->addWidget(cmdPDF);
    balk->addWidget(cmdEinde);
    lay->addWidget(P9);

    // activated fires on a user's choice only, not on setCurrentIndex, which is why the code calls
    // the handlers itself after setting an index.
    connect(cmbComps, &QComboBox::activated, this, &frmToonRusttafels::cmbComps_Click);
    connect(cmbLijn, &QComboBox::activated, this, &frmToonRusttafels::cmbLijn_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmToonRusttafels::cmdPrinten_Click);
    connect(cmdPDF, &QPushButton::clicked, this, [this] { static_cast<void>(cmdPDF_Click()); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);

    // Load: the rounds with rest tables, the first one chosen.
    const QStringList rondes = rusttafels::CompetitieRondes(m_map, [] { QCoreApplication::processEvents(); });
    cmbComps->addItems(rondes);
    if (rondes.isEmpty()) {
        m_meldingen.informatie(QStringLiteral("Geen CompetitieRondes met Rusttafels voorhanden!"));
        // m_tabel is still empty here with C at 0, which makes Print and PDF return at once.
        return;
    }
    cmbComps->setCurrentIndex(0);
    cmbComps_Click();
}

// Members are destroyed before the child widgets, so m_doc goes while P1 still exists; P1 has to
// let go of the document first.
frmToonRusttafels::~frmToonRusttafels() { P1->zetDocument(nullptr); }

rusttafels::Kop frmToonRusttafels::kop() const { return {cmbComps->currentText(), cmbLijn->currentText(), m_club}; }

void frmToonRusttafels::cmbComps_Click() {
    cmbLijn->clear();
    cmbLijn->addItems(rusttafels::Lijnen(tlm::PadIn(m_map, cmbComps->currentText())));
    // Without lines nothing is read, and the preview and m_tabel stay as they were.
    if (cmbLijn->count() > 0) {
        cmbLijn->setCurrentIndex(0);
        cmbLijn_Click();
    }
}

void frmToonRusttafels::cmbLijn_Click() {
    m_status = 0;
    // Read into a local table because LeesRusttafel empties its output before it starts; a refused
    // file thus leaves m_tabel, m_getekend and the preview untouched.
    rusttafels::Tabel t;
    QString fout;
    if (!rusttafels::LeesRusttafel(tlm::PadIn(m_map, cmbComps->currentText()), cmbLijn->currentText(), t, &fout)) {
        m_meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van Rusttafel ") + cmbLijn->currentText() + u'.' +
                                 (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout));
        m_status = 1;
        return;
    }
    m_tabel = std::move(t);
    m_getekend = kop();
    // The document outlives this call, so its function holds copies of the table and heading.
    const rusttafels::Tabel tabel = m_tabel;
    const rusttafels::Kop k = m_getekend;
    auto doc = std::make_unique<tlm::FunctieDocument>(
        1, tlm::Paginaformaat::A4(),
        [tabel, k](tlm::Tekenvlak& v, int) { rusttafels::TekenOverzicht(v, tabel, k, false); });
    // P1 gets the new document before the assignment to m_doc destroys the old one; the other way
    // round P1 would briefly point at a deleted document.
    P1->zetDocument(doc.get());
    m_doc = std::move(doc);
}

void frmToonRusttafels::cmdPrinten_Click() {
    m_status = 0;
    // Also stops a file that was read but announces fewer than three fields: with C = 2, sessies()
    // is -1 and TekenOverzicht draws nothing.
    if (m_tabel.C < 3) return;   // nothing read yet
    const rusttafels::Tabel tabel = m_tabel;
    const rusttafels::Kop k = m_getekend;
    // Paper drawing breaks the list over pages, unlike the one-page preview. A page takes 44 rows,
    // from 40.5 in steps of 5.6 up to 287, so 60 pairs need two pages.
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(),
                            [&](tlm::Tekenvlak& v) { rusttafels::TekenOverzicht(v, tabel, k, true); });
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = windowTitle();
    const tlm::Printresultaat r = tlm::Print(doc, printer, m_keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Geprint) return;
    // A cancelled printer choice also ends with status 1, but only Mislukt gives a message here.
    m_status = 1;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_meldingen.waarschuwing(QStringLiteral("Het printen is mislukt: ") + r.fout);
}

// Gives an empty string when there is no table to draw, otherwise the result of MaakPdfBestand;
// m_status is left alone.
QString frmToonRusttafels::cmdPDF_Click() {
    if (m_tabel.C < 3) return QString();   // nothing read yet
    const rusttafels::Tabel tabel = m_tabel;
    const rusttafels::Kop k = m_getekend;
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(),
                            [&](tlm::Tekenvlak& v) { rusttafels::TekenOverzicht(v, tabel, k, true); });
    // For example "Rusttafels Voorjaar_Ronde2 lijn A.pdf".
    const QString naam = QStringLiteral("Rusttafels ") + k.Ronde + QStringLiteral(" lijn ") + k.Lijn + QStringLiteral(".pdf");
    return tlm::MaakPdfBestand(doc, m_meldingen, tlm::PdfVoorstel(QString(), naam), windowTitle());
}

void ToonRusttafels(const QString& optimiserMap, const QString& clubNaam, tlm::Meldingen& meldingen,
                    tlm::Printerkeuze& keuze, QWidget* ouder, const std::function<void(QDialog&)>& toon) {
    // Checked before the window is built, so that without rest tables toon is not called at all.
    if (!rusttafels::HeeftRusttabelBestanden(optimiserMap, [] { QCoreApplication::processEvents(); })) {
        meldingen.waarschuwing(QStringLiteral("Er zijn geen Competities-Ronden met rusttafels voorhanden."));
        return;
    }
    frmToonRusttafels venster(optimiserMap, clubNaam, meldingen, keuze, ouder);
    // The window lives on this stack frame and is gone when toon returns, so toon has to finish
    // with it before returning, as a modal exec() does.
    toon(venster);
}
