/*
 * Offers the lines and boards of the active session and, on OK, puts the choice in st and opens
 * the split window. Picking a line refills the board list. The constructor notes the session's
 * folder and title, and cmdOK_Click compares them with the active session before it changes
 * anything in st.
 */
#include "frmSpelSplitsenKeus.h"

#include "Getallen.h"
#include "Melding.h"
#include "modAlgemeen.h"
#include "Staat.h"
#include "frmSpelSplitsen.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmSpelSplitsenKeus::frmSpelSplitsenKeus(talmoro::Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("frmSpelSplitsenKeus"));
    setWindowTitle(QStringLiteral("Spel splitsen"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    auto* kop = new QLabel(QStringLiteral("U wilt een spel splitsen!"), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    auto* frame = new QGroupBox(QStringLiteral("Kies Lijn en Spelnummer"), this);
    cmbLijn = new QComboBox(frame);
    cmbLijn->setObjectName(QStringLiteral("cmbLijn"));
    cmbSpelnr = new QComboBox(frame);
    cmbSpelnr->setObjectName(QStringLiteral("cmbSpelnr"));
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Lijn:"), cmbLijn);
    form->addRow(QStringLiteral("Spelnummer:"), cmbSpelnr);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(cmdAnnuleren);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(kop);
    hoofd->addWidget(frame);
    hoofd->addLayout(knoppen);

    // Captures the parent and not this dialog, because the choice window has already been closed
    // when the split window opens.
    openSplitsVenster = [ouder](talmoro::Staat& s) {
        frmSpelSplitsen venster(s, ouder);
        venster.exec();
    };

    // The lines and boards offered are those of the session active now.
    m_zittingMap = modAlgemeen::ZittingMap(st);
    m_zittingNaam = st.ZittingTitel;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) cmbLijn->addItem(QString(QChar(64 + l)));
    if (cmbLijn->count() > 0) {
        cmbLijn->setCurrentIndex(0);
        cmbLijn_Click();
    }
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, which
    // is why the constructor calls cmbLijn_Click itself.
    connect(cmbLijn, &QComboBox::activated, this, [this] { cmbLijn_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmSpelSplitsenKeus::cmdOK_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

// Clearing comes first, so a line without boards leaves an empty list, and cmdOK_Click then does
// nothing. For 'B' the count is read from row 66 - 64 = 2, column 4.
void frmSpelSplitsenKeus::cmbLijn_Click() {
    cmbSpelnr->clear();
    const QString letter = cmbLijn->currentText();
    if (letter.isEmpty()) return;
    const int spellen = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(letter.at(0).unicode() - 64, 4)));
    for (int s = 1; s <= spellen; ++s) cmbSpelnr->addItem(QString::number(s));
    if (cmbSpelnr->count() > 0) cmbSpelnr->setCurrentIndex(0);
}

void frmSpelSplitsenKeus::cmdOK_Click() {
    const QString letter = cmbLijn->currentText();
    if (letter.isEmpty() || cmbSpelnr->currentText().isEmpty()) return;
    // This window is not modal: should another session have been chosen since it opened, its
    // line and board are not those of the active session, whose split file the split window
    // writes.
    if (!modAlgemeen::IsNogActieveZitting(st, m_zittingMap, m_zittingNaam,
                                          QStringLiteral("Er wordt geen spel gesplitst.")))
        return;
    // Set only after the session check, so a refused OK leaves the earlier line and board in st
    // and the window open.
    st.SplitsLijn = letter.at(0).unicode() - 64;
    st.SplitsSpel = cmbSpelnr->currentText().toInt();
    // Closing precedes the call because the default opener blocks until the split window is
    // closed. The function is public and can be emptied, and calling an empty std::function
    // throws, hence the test.
    accept();
    if (openSplitsVenster) openSplitsVenster(st);
}
