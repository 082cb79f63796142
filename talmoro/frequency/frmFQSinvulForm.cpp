/*
 * A dialog that previews and prints one landscape sheet of blank forms. Preview and printer share
 * one document, whose drawing function reads the round and board counts from the members at the
 * moment it runs. A combo handler therefore stores the new count and refreshes the preview, and
 * the next print follows without rebuilding anything.
 */
#include "frmFQSinvulForm.h"

#include "Document.h"
#include "Printen.h"
#include "ThuisTekening.h"
#include "Voorbeeldvenster.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

frmFQSinvulForm::frmFQSinvulForm(tlm::Printerkeuze& keuze, QWidget* ouder) : QDialog(ouder), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmFQSinvulForm"));
    setWindowTitle(QStringLiteral("Thuisbridge Invulformulieren"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Made before P0, which is given its bare pointer below; the dialog keeps the ownership.
    m_doc = std::make_unique<tlm::FunctieDocument>(
        1, tlm::Paginaformaat::A4(tlm::Stand::Liggend),
        [this](tlm::Tekenvlak& v, int) { ThuisTekening::TekenInvulformulier(v, m_rondes, m_perRonde); });

    P0 = new tlm::Paginabeeld(this);
    P0->setObjectName(QStringLiteral("P0"));
    P0->zetZoom(0.45);
    P0->zetDocument(m_doc.get());
    auto* laag = new QGridLayout(this);
    laag->addWidget(P0, 0, 0, 1, 4);
    auto* label1 = new QLabel(QStringLiteral("Instellingen:"), this);
    label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    laag->addWidget(label1, 1, 0);
    laag->addWidget(new QLabel(QStringLiteral("Aantal spellen per ronde:"), this), 2, 0);
    cmbSppr = new QComboBox(this);
    cmbSppr->setObjectName(QStringLiteral("cmbSppr"));
    for (int i = 2; i <= 8; ++i) cmbSppr->addItem(QString::number(i));
    // Must agree with the initial m_perRonde of 4: setting the text in code does not emit
    // activated, so the handler does not run. The same holds for the 6 rounds below.
    cmbSppr->setCurrentText(QStringLiteral("4"));
    laag->addWidget(cmbSppr, 2, 1);
    laag->addWidget(new QLabel(QStringLiteral("Aantal te printen ronden:"), this), 3, 0);
    cmbAantRo = new QComboBox(this);
    cmbAantRo->setObjectName(QStringLiteral("cmbAantRo"));
    for (int i = 3; i <= 9; ++i) cmbAantRo->addItem(QString::number(i));
    cmbAantRo->setCurrentText(QStringLiteral("6"));
    laag->addWidget(cmbAantRo, 3, 1);
    auto* hint = new QLabel(QStringLiteral("Printvoorbeeld: Er staan 2 invulformulieren op een A4-blad"), this);
    hint->setWordWrap(true);
    laag->addWidget(hint, 2, 2, 1, 2);
    laag->addWidget(new QLabel(QStringLiteral("Aantal:"), this), 4, 0, Qt::AlignRight);
    txtKopieen = new QSpinBox(this);
    txtKopieen->setObjectName(QStringLiteral("txtKopieen"));
    // The lower bound also lifts the spin box from its default 0 to 1 copy.
    txtKopieen->setRange(1, 10);
    laag->addWidget(txtKopieen, 4, 1);
    cmdPrinten = new QPushButton(QStringLiteral("Printen ..."), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    // Keeps Enter from pressing this button, as QDialog makes its push buttons auto-default.
    cmdPrinten->setAutoDefault(false);
    laag->addWidget(cmdPrinten, 4, 2);
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setAutoDefault(false);
    laag->addWidget(cmdTerug, 4, 3);

    connect(cmbAantRo, &QComboBox::activated, this, &frmFQSinvulForm::cmbAantRo_Click);
    connect(cmbSppr, &QComboBox::activated, this, &frmFQSinvulForm::cmbSppr_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 600);
    P0->toonPagina(1);
}

// Defined here, where QPrinter and FunctieDocument are complete types, as the unique_ptr members
// need for deletion.
frmFQSinvulForm::~frmFQSinvulForm() = default;

void frmFQSinvulForm::cmbAantRo_Click() {
    m_rondes = cmbAantRo->currentText().toInt();
    P0->vernieuw();
}

void frmFQSinvulForm::cmbSppr_Click() {
    m_perRonde = cmbSppr->currentText().toInt();
    P0->vernieuw();
}

int frmFQSinvulForm::cmdPrinten_Click() {
    // With no printer set from outside, a default one is made once and kept for later clicks.
    if (!printer) {
        if (!m_eigenPrinter) m_eigenPrinter = std::make_unique<QPrinter>();
        printer = m_eigenPrinter.get();
    }
    // Each copy is a print job of its own, one sheet each.
    int vellen = 0;
    for (int k = 0; k < txtKopieen->value(); ++k) {
        tlm::Printopdracht o;
        // The dialog flag is set for the first copy only.
        o.dialoog = k == 0;
        o.documentnaam = QStringLiteral("Invulformulieren");
        const tlm::Printresultaat r = tlm::Print(*m_doc, *printer, m_keuze, o);
        // Any outcome but Geprint ends the loop, yet earlier copies still count: a stop at the
        // third one-sheet copy returns 2.
        if (r.uitkomst != tlm::Printuitkomst::Geprint) break;
        vellen += r.paginas;
    }
    return vellen;
}
