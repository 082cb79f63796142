/*
 * Voids or restores one board of a line by changing the contract grid st.CtrWTabel, then runs
 * m_naActie. The board list sets m_spel, on which both buttons act. OpenVoor supplies the callback
 * that writes the grid, reads it back and redraws it, so the button handlers touch no file
 * themselves. The dialog stays open after an action, so a board can be voided and restored in one
 * visit.
 */
#include "frmSpelVervalt.h"

#include "Getallen.h"
#include "Staat.h"
#include "frmContrIngWijz.h"
#include "modLeesCtrTbvWijz.h"
#include "modSpelVervalt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmSpelVervalt::frmSpelVervalt(talmoro::Staat& staat, const QString& lijnLetter, std::function<void()> naActie,
                               QWidget* ouder)
    : QDialog(ouder), st(staat), m_letter(lijnLetter.left(1).toUpper()), m_naActie(std::move(naActie)) {
    setObjectName(QStringLiteral("frmSpelVervalt"));
    setWindowTitle(QStringLiteral("Spel vervalt"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Row number of the line: "a" was made "A" above, and 65 - 64 gives 1. An empty letter gives
    // 0.
    m_lijn = m_letter.isEmpty() ? 0 : m_letter.at(0).unicode() - 64;

    auto* kop = new QLabel(QStringLiteral("U wilt een spel laten vervallen."), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    auto* frame = new QGroupBox(QStringLiteral("Kies Spelnummer"), this);
    lblLijn = new QLabel(QStringLiteral("Uit lijn ") + m_letter, frame);
    lblLijn->setObjectName(QStringLiteral("lblLijn"));
    cmbSpelnr = new QComboBox(frame);
    cmbSpelnr->setObjectName(QStringLiteral("cmbSpelnr"));
    cmdHerstel = new QPushButton(frame);
    cmdHerstel->setObjectName(QStringLiteral("cmdHerstel"));
    cmdHerstel->setToolTip(QStringLiteral("Kies een spel waarvan je het contract wilt herstellen"));
    cmdOK = new QPushButton(frame);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* form = new QFormLayout(frame);
    form->addRow(lblLijn);
    form->addRow(QStringLiteral("Spelnummer:"), cmbSpelnr);
    form->addRow(cmdOK);
    form->addRow(cmdHerstel);
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdAnnuleren);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(kop);
    hoofd->addWidget(frame);
    hoofd->addLayout(knoppen);

    const int spellen = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(m_lijn, 4)));
    for (int s = 1; s <= spellen; ++s) cmbSpelnr->addItem(QString::number(s));
    // Without boards m_spel stays 0 and both buttons are disabled; their handlers also return on a
    // board number below 1.
    if (cmbSpelnr->count() > 0) {
        cmbSpelnr->setCurrentIndex(0);
        cmbSpelnr_Click();
    }
    cmdOK->setEnabled(cmbSpelnr->count() > 0);
    cmdHerstel->setEnabled(cmbSpelnr->count() > 0);
    connect(cmbSpelnr, &QComboBox::activated, this, [this] { cmbSpelnr_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmSpelVervalt::cmdOK_Click);
    connect(cmdHerstel, &QPushButton::clicked, this, &frmSpelVervalt::cmdHerstel_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes over the chosen board and names it on both buttons: with letter A and item 5, m_spel is 5
// and the texts speak of "Spel A5". It must also be called after setCurrentIndex in code, which
// does not emit activated.
void frmSpelVervalt::cmbSpelnr_Click() {
    m_spel = cmbSpelnr->currentText().toInt();
    const QString spel = QStringLiteral("Spel ") + m_letter + QString::number(m_spel);
    cmdOK->setText(spel + QStringLiteral(" laten vervallen"));
    cmdHerstel->setText(spel + QStringLiteral(" herstellen"));
}

// Changes only the grid in memory; the file and the contract window follow through m_naActie,
// which may be empty.
void frmSpelVervalt::cmdOK_Click() {
    if (m_spel < 1) return;
    modSpelVervalt::LaatVervallen(st.CtrWTabel, m_lijn, m_spel);
    if (m_naActie) m_naActie();
}

void frmSpelVervalt::cmdHerstel_Click() {
    if (m_spel < 1) return;
    // The rows restored (none, when the board holds no saved contract) show in the grid.
    static_cast<void>(modSpelVervalt::Herstel(st.CtrWTabel, m_lijn, m_spel));
    if (m_naActie) m_naActie();
}

// The callback holds references to st and the window. That works because the dialog is a local
// object and exec() returns only when it is closed, so both outlive it.
void frmSpelVervalt::OpenVoor(talmoro::Staat& st, frmContrIngWijz& venster) {
    const auto naActie = [&st, &venster] {
        // A refused or failed write is reported by the writer; reading the file back then
        // puts the grid back as the file holds it.
        static_cast<void>(venster.CtrW_naarBestand());
        // Every line of the combo box is passed, not just the current one, because the read fills
        // the grid for the lines it is given. The redraw comes last, so that it shows the grid as
        // read back.
        QStringList lijnen;
        for (int i = 0; i < venster.cmbIngW->count(); ++i) lijnen << venster.cmbIngW->itemText(i);
        modLeesCtrTbvWijz::LeesContractenVoorIngave(st, lijnen, st.CtrWTabel);
        venster.ToonCtrW();
    };
    frmSpelVervalt dialoog(st, venster.cmbIngW->currentText(), naActie, &venster);
    dialoog.exec();
}
