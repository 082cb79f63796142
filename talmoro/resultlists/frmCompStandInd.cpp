/*
 * Shows an individual standing as a page image and prints it, with a minimum number of sessions
 * played as the filter. The preview and the print are separate documents, both built from the
 * shared standing and the options read from the widgets at that moment. The standing belongs to
 * the caller and is held by reference; closing the window empties its table, so the caller must be
 * done with the rows by then.
 */
#include "frmCompStandInd.h"

#include "Document.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The widgets have to exist before ToonStand() at the end, which reads cmbGesp and opt2 through
// opties() and draws on P1. The standing must outlive the window.
frmCompStandInd::frmCompStandInd(talmoro::Staat& st, modIndivStand::IndivStand& stand, const QString& naam,
                                 const QString& datum, bool stepbridge, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_stand(stand), m_naam(naam), m_datum(datum), m_stepbridge(stepbridge), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmCompStandInd"));
    setWindowTitle(QStringLiteral("Stand Individuele competitie"));
    // Read once here and passed along with every later drawing; for other sessions the list stays
    // empty.
    if (m_stepbridge) m_stepNamen = IndivStandTekening::LeesStepNamen(st);

    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    auto* laag = new QVBoxLayout(this);
    laag->addWidget(P1, 1);
    auto* balk = new QHBoxLayout;
    auto* frame2 = new QGroupBox(QStringLiteral("Toon de stand:"));
    auto* f2 = new QHBoxLayout(frame2);
    f2->addWidget(new QLabel(QStringLiteral("voor minimaal")));
    cmbGesp = new QComboBox;
    cmbGesp->setObjectName(QStringLiteral("cmbGesp"));
    // There is at least the choice 1, also for a standing without sessions, so the minimum never
    // becomes 0 for lack of an item.
    for (int i = 1; i <= std::max(1, stand.AantalZittingen); ++i) cmbGesp->addItem(QString::number(i));
    f2->addWidget(cmbGesp);
    f2->addWidget(new QLabel(QStringLiteral("gespeelde zittingen.")));
    auto* frame1 = new QGroupBox(QStringLiteral("Printen"));
    auto* f1 = new QHBoxLayout(frame1);
    opt1 = new QRadioButton(QStringLiteral("Rang+Paar+Perc+MP"));
    opt1->setObjectName(QStringLiteral("opt1"));
    opt1->setChecked(true);
    opt2 = new QRadioButton(QStringLiteral("incl. Zitting-%"));
    opt2->setObjectName(QStringLiteral("opt2"));
    opt2->setToolTip(QStringLiteral(
        "Automatische omschakeling naar A4-liggend  bij meer dan15 zittingen (max=27 zittingen)"));
    f1->addWidget(opt1);
    f1->addWidget(opt2);
    f1->addWidget(new QLabel(QStringLiteral("Exemplaren:")));
    cmbCopies = new QComboBox;
    cmbCopies->setObjectName(QStringLiteral("cmbCopies"));
    cmbCopies->setEditable(true);
    for (int i = 1; i <= 10; ++i) cmbCopies->addItem(QString::number(i));
    cmbCopies->setToolTip(QStringLiteral(
        "Kies hier het aantal exemplaren want 'Aantal exemplaren' in het dialoogvenster werkt niet. "));
    f1->addWidget(cmbCopies);
    auto* cmdPrinten = new QPushButton(QStringLiteral("Print ..."));
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setStyleSheet(QStringLiteral("QPushButton { background: #C0FFC0; }"));
    f1->addWidget(cmdPrinten);
    for (QGroupBox* f : {frame1, frame2})
        f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; } QGroupBox * { color: black; font-weight: normal; }"));
    balk->addWidget(frame2);
    balk->addWidget(frame1);
    balk->addStretch();
    auto* cmdEinde = new QPushButton(QStringLiteral("Terug"));
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setStyleSheet(QStringLiteral("QPushButton { background: #80FF80; }"));
    cmdEinde->setDefault(true);
    balk->addWidget(cmdEinde);
    laag->addLayout(balk);

    // activated comes from a choice by the user, not from filling the list in code, so the items
    // above cause no drawing.
    connect(cmbGesp, &QComboBox::activated, this, &frmCompStandInd::ToonStand);
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::reject);
    // A click switches between full and half size; from any other zoom it goes to full size first.
    connect(P1, &tlm::Paginabeeld::geklikt, this, [this] { P1->zetZoom(P1->zoom() == 1.0 ? 0.5 : 1.0); });
    resize(1000, 760);
    ToonStand();
}

// Defined here because the header only declares Document and QPrinter, while the unique_ptr
// members need the full types to delete them.
frmCompStandInd::~frmCompStandInd() = default;

IndivStandTekening::Opties frmCompStandInd::opties() const {
    IndivStandTekening::Opties o;
    o.naam = m_naam;
    o.datum = m_datum;
    o.minimum = cmbGesp->currentText().toInt();
    o.zittingKolommen = opt2->isChecked();
    o.stepbridge = m_stepbridge;
    o.stepNamen = m_stepNamen;
    return o;
}

// m_doc keeps ownership and P1 gets a bare pointer. The assignment destroys the previous document,
// so the new one must be handed over before P1 shows a page again.
void frmCompStandInd::ToonStand() {
    m_doc = IndivStandTekening::MaakVoorbeeldDocument(m_st, m_stand, opties());
    P1->zetDocument(m_doc.get());
    P1->toonPagina(1);
}

int frmCompStandInd::cmdPrinten_Click() {
    if (m_stand.AantalZittingen > 27)
        m_st.meldingen().informatie(QStringLiteral("Er zijn ") + QString::number(m_stand.AantalZittingen) +
                                    QStringLiteral(" zittingen.\r\nEr worden niet meer dan 27 zittingen geprint!"));
    // A printer set from outside goes first; otherwise one is made at the first print and reused
    // for later ones.
    if (!printer) {
        if (!m_eigenPrinter) m_eigenPrinter = std::make_unique<QPrinter>();
        printer = m_eigenPrinter.get();
    }
    bool ok = false;
    // The box is editable, so any text can be in it. Text that is not a number gives 0, and then
    // the loop below makes no print job.
    const int kopieen = cmbCopies->currentText().trimmed().toInt(&ok);
    auto doc = IndivStandTekening::MaakPrintDocument(m_st, m_stand, opties());
    if (doc->aantalPaginas() == 0) return 0;
    Q_UNUSED(ok);
    int taken = 0;
    for (int k = 0; k < kopieen; ++k) {
        tlm::Printopdracht o;
        // The dialog comes with the first copy and the rest follow on the same printer. Anything
        // but a finished print stops the loop: cancelling the first dialog returns 0, a failure at
        // the third copy returns 2.
        o.dialoog = k == 0;
        o.documentnaam = QStringLiteral("Stand Individuele competitie");
        const tlm::Printresultaat r = tlm::Print(*doc, *printer, m_keuze, o);
        if (r.uitkomst != tlm::Printuitkomst::Geprint) break;
        ++taken;
    }
    return taken;
}

// accept() and reject() both end up here, so the caller's table is emptied whichever way the
// dialog is finished.
void frmCompStandInd::done(int r) {
    m_stand.Tabel.maak(0, 0);
    QDialog::done(r);
}
