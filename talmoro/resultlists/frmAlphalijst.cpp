/*
 * Shows the session's participants as a sheet on screen and prints them. The constructor reads the
 * participants once into m_d, and both the screen sheet and the print are made from that data with
 * the columns ticked at that moment. A click on a check box therefore only rebuilds the sheet and
 * reads nothing again.
 */
#include "frmAlphalijst.h"

#include "Document.h"
#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

frmAlphalijst::frmAlphalijst(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmAlphalijst"));
    setWindowTitle(QStringLiteral("Zittingdeelnemers alphabetisch "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* laag = new QVBoxLayout(this);
    auto* label1 = new QLabel(
        QStringLiteral("Overzicht van alle zittingdeelnemers op alphabetische volgorde van hun achternaam."));
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    label1->setAlignment(Qt::AlignCenter);
    laag->addWidget(label1);
    Frame1 = new QGroupBox(QStringLiteral("Deelnemers"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    // (the column headings are drawn on the list itself, over their columns)
    P2 = new tlm::Paginabeeld;
    P2->setObjectName(QStringLiteral("P2"));
    f1->addWidget(P2);
    laag->addWidget(Frame1, 1);
    auto* frame2 = new QGroupBox(QStringLiteral("Printen"));
    auto* f2 = new QHBoxLayout(frame2);
    chkNBBnr = new QCheckBox(QStringLiteral("inclusief NBBnr"));
    chkNBBnr->setObjectName(QStringLiteral("chkNBBnr"));
    chkTelnr1 = new QCheckBox(QStringLiteral("ínclusief telefoonnr"));
    chkTelnr1->setObjectName(QStringLiteral("chkTelnr1"));
    chkEmail1 = new QCheckBox(QStringLiteral("inclusief emailadres"));
    chkEmail1->setObjectName(QStringLiteral("chkEmail1"));
    f2->addWidget(chkNBBnr);
    f2->addWidget(chkTelnr1);
    f2->addWidget(chkEmail1);
    f2->addWidget(new QLabel(QStringLiteral("Aantal print-exemplaren:")));
    cmbCopies = new QComboBox;
    cmbCopies->setObjectName(QStringLiteral("cmbCopies"));
    cmbCopies->setToolTip(QStringLiteral(
        "Kies hier het aantal exemplaren want 'Aantal exemplaren' in het dialoogvenster werkt niet. "));
    f2->addWidget(cmbCopies);
    cmdPrinten = new QPushButton(QStringLiteral("Printen ..."));
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setStyleSheet(QStringLiteral("QPushButton { background: #C0FFC0; }"));
    f2->addWidget(cmdPrinten);
    for (QGroupBox* f : {Frame1, frame2})
        f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; } QGroupBox * { color: black; font-weight: normal; }"));
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(frame2);
    onder->addStretch();
    cmdEinde = new QPushButton(QStringLiteral("Terug"));
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setStyleSheet(QStringLiteral("QPushButton { background: #80FF80; }"));
    onder->addWidget(cmdEinde);
    laag->addLayout(onder);
    for (QPushButton* k : {cmdPrinten, cmdEinde}) k->setAutoDefault(false);

    // The clicked signal comes from the user only. Code that calls setChecked() has to call
    // ToonLijst() itself to see the change.
    connect(chkNBBnr, &QCheckBox::clicked, this, &frmAlphalijst::ToonLijst);
    connect(chkTelnr1, &QCheckBox::clicked, this, &frmAlphalijst::ToonLijst);
    connect(chkEmail1, &QCheckBox::clicked, this, &frmAlphalijst::ToonLijst);
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::reject);
    resize(860, 600);

    // Printing stays off until there is something to print. When reading fails the constructor
    // stops here: the number of copies stays empty and no sheet is made, so scherm(), which
    // dereferences m_scherm, may not be called then.
    cmdPrinten->setEnabled(false);
    m_d = modAlphalijst::LeesDeelnemers(st);
    if (!m_d.ok) return;
    cmdPrinten->setEnabled(m_d.paren > 0);
    // The first item added to an empty combo box becomes the current one, so the default is 1
    // copy.
    for (int i = 1; i <= 10; ++i) cmbCopies->addItem(QString::number(i));
    Frame1->setTitle(modAlphalijst::LijstTitel(st));
    ToonLijst();
}

// Defined here because the unique_ptr members need the full types of Document and QPrinter to
// delete them, and the header only declares those.
frmAlphalijst::~frmAlphalijst() = default;

// The values are matched by position, so their order must stay that of the fields of Kolommen.
modAlphalijst::Kolommen frmAlphalijst::kolommen() const {
    return {chkNBBnr->isChecked(), chkTelnr1->isChecked(), chkEmail1->isChecked()};
}

// The dialog keeps ownership of the sheet in m_scherm and P2 gets a plain pointer. Whenever
// m_scherm is replaced, P2 must be given the new sheet straight away.
void frmAlphalijst::ToonLijst() {
    m_scherm = modAlphalijst::MaakSchermDocument(m_d, kolommen());
    P2->zetDocument(m_scherm.get());
    P2->toonPagina(1);
}

int frmAlphalijst::cmdPrinten_Click() {
    // A printer set from outside is used as it is. Otherwise the dialog makes its own on the first
    // print and keeps it, so later prints use the same object.
    if (!printer) {
        if (!m_eigenPrinter) m_eigenPrinter = std::make_unique<QPrinter>();
        printer = m_eigenPrinter.get();
    }
    // An empty choice converts to 0, so that the loop makes no print job and the result is 0.
    const int kopieen = static_cast<int>(std::lround(cmbCopies->currentText().toDouble()));
    auto doc = modAlphalijst::MaakPrintDocument(m_st, m_d, kolommen());
    int taken = 0;
    for (int k = 0; k < kopieen; ++k) {
        tlm::Printopdracht o;
        // Only the first copy asks for the print dialog; the others follow on the same printer
        // without asking.
        o.dialoog = k == 0;
        o.documentnaam = QStringLiteral("Zittingdeelnemers");
        // The first job that is not printed ends the series. With 3 copies chosen and the second
        // one cancelled or failed, the result is 1.
        if (tlm::Print(*doc, *printer, m_keuze, o).uitkomst != tlm::Printuitkomst::Geprint) break;
        ++taken;
    }
    return taken;
}
