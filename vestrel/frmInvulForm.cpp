/*
 * Builds a fixed-size window with a preview of the fill-in sheet and prints that same sheet.
 * AantRo and Sppr steer both: the constructor copies them from Staat, the two lists overwrite
 * them, and the preview and the print draw from whatever they hold at that moment. Printing asks
 * the printer choice first and then sends one page per copy as a single job.
 */
#include "frmInvulForm.h"

#include "Document.h"
#include "Printen.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "Thuisbridge.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vestrel {

namespace {
// A twip is 1/1440 inch, so this is about 56.7 twips per mm. The window width of 9285 twips
// becomes about 163.8 mm, or about 619 pixels at 96 dpi.
constexpr double kIfTwipsPerMm = 1440.0 / 25.4;

// Selects the first entry whose value is `waarde`, or none.
void IfKies(QComboBox* c, int waarde) { c->setCurrentIndex(c->findText(QString::number(waarde))); }
}  // namespace

frmInvulForm::frmInvulForm(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmInvulForm"));
    setWindowTitle(QStringLiteral("Bridge Invulformulieren"));
    setAttribute(Qt::WA_DeleteOnClose);
    const double px = logicalDpiX() / 25.4;
    setFixedSize(static_cast<int>(9285 / kIfTwipsPerMm * px), static_cast<int>(7590 / kIfTwipsPerMm * px));

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 6);
    P0 = new QLabel(this);
    P0->setObjectName(QStringLiteral("P0"));
    P0->setStyleSheet(QStringLiteral("background: white;"));
    // width() is already final here because the fixed size was set above. The label takes the
    // shape of the landscape sheet: 619 pixels wide gives about 437 high.
    P0->setFixedSize(width(), static_cast<int>(width() * 210.0 / 297.0));
    hoofd->addWidget(P0);
    auto* g = new QGridLayout;
    g->setContentsMargins(8, 0, 8, 0);
    hoofd->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("Printvoorbeeld: Er staan 2 invulformulieren op een A4-blad"), this), 1, 0, 1, 4,
                 Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Aantal spellen per ronde:"), this), 2, 0, Qt::AlignRight);
    cmbSppr = new QComboBox(this);
    cmbSppr->setObjectName(QStringLiteral("cmbSppr"));
    for (int i = 2; i <= 6; ++i) cmbSppr->addItem(QString::number(i));
    g->addWidget(cmbSppr, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Aantal te printen ronden:"), this), 3, 0, Qt::AlignRight);
    cmbAantRo = new QComboBox(this);
    cmbAantRo->setObjectName(QStringLiteral("cmbAantRo"));
    for (int i = 3; i <= 9; ++i) cmbAantRo->addItem(QString::number(i));
    g->addWidget(cmbAantRo, 3, 1);
    cmdPrinten = new QPushButton(QStringLiteral("Printen ..."), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
    g->addWidget(cmdPrinten, 2, 2, 2, 1);
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    g->addWidget(cmdTerug, 2, 3, 2, 1);
    g->setRowStretch(4, 1);

    AantRo = st.AantalRonden;
    Sppr = st.SpellenPerRonde;
    // A count that its list does not offer, such as 10 rounds, leaves the list without a choice,
    // since findText then gives -1. AantRo itself keeps the 10, and the preview draws it.
    IfKies(cmbAantRo, AantRo);
    IfKies(cmbSppr, Sppr);
    if (AantRo > 0 && Sppr > 0) {
        cmdPrinten->setEnabled(true);
        TekenVoorbeeld();
    } else {
        st.melding().waarschuwing(QStringLiteral("Het aantal ronden en/of spellen per ronde is onbekend!\r\n\r\nU kunt niet verder."),
                                  st.Titel);
        cmdPrinten->setEnabled(false);
    }
    // Both counts have been copied by now. The session's connection and tables are dropped from
    // the Staat that the main window shares.
    st.ZittingVerbinding.reset();
    st.ZittingTabellen.clear();

    // The activated signal follows a user's choice and not setCurrentIndex, so code that changes a
    // list must call the handler itself.
    connect(cmbAantRo, qOverload<int>(&QComboBox::activated), this, [this] { cmbAantRo_Click(); });
    connect(cmbSppr, qOverload<int>(&QComboBox::activated), this, [this] { cmbSppr_Click(); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdTerug, &QPushButton::clicked, this, &QWidget::close);
}

void frmInvulForm::TekenVoorbeeld() {
    // Without rounds or boards there is no grid to draw.
    if (AantRo <= 0 || Sppr <= 0) return;
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(tlm::Stand::Liggend),
                             [this](tlm::Tekenvlak& v, int) { tlm::TekenInvulformulier(v, AantRo, Sppr); });
    // The last argument is the scale in pixels per mm: a label 619 pixels wide gives 619 / 297,
    // about 2.08.
    P0->setPixmap(QPixmap::fromImage(tlm::PaginaAfbeelding(doc, 1, P0->width() / 297.0)));
}

void frmInvulForm::cmbAantRo_Click() {
    AantRo = cmbAantRo->currentText().toInt();
    TekenVoorbeeld();
}

void frmInvulForm::cmbSppr_Click() {
    Sppr = cmbSppr->currentText().toInt();
    TekenVoorbeeld();
}

int frmInvulForm::cmdPrinten_Click() {
    if (!cmdPrinten->isEnabled() || AantRo <= 0 || Sppr <= 0) return 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    tlm::Paginabereik bereik;
    if (!m_keuze.kies(printer, {1, 1, false}, bereik)) return 0;
    // The dialog's copies are sheets of one job.
    const int exemplaren = std::max(1, printer.copyCount());
    // The copies have become pages of the document, so the printer's own count goes back to 1.
    // With 3 copies asked, 3 pages times 3 copies would give 9 sheets.
    printer.setCopyCount(1);
    tlm::FunctieDocument doc(exemplaren, tlm::Paginaformaat::A4(tlm::Stand::Liggend),
                             [this](tlm::Tekenvlak& v, int) { tlm::TekenInvulformulier(v, AantRo, Sppr); });
    tlm::Printopdracht opdracht;
    opdracht.dialoog = false;
    opdracht.documentnaam = windowTitle();
    const tlm::Printresultaat r = tlm::Print(doc, printer, m_keuze, opdracht);
    // A failed job shows its reason and returns 0; a cancelled one returns 0 without a message.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.waarschuwing(r.fout);
    return r.uitkomst == tlm::Printuitkomst::Geprint ? r.paginas : 0;
}

}  // namespace vestrel
