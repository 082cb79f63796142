/*
 * Lets the user pick the font and size of the player names in a dialog that works straight on the
 * shared Staat, without a copy of its own. A choice in either list goes into that state at once,
 * as a position in its table. Confirming derives the row height, rebuilds the two colour order
 * strings, calls the save hook if one is set and closes as accepted; cancelling skips those steps.
 */
#include "frmInstellingen.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAbsentor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace absentor {

namespace {

// Joins the entries from index 1 on and skips entry 0: {0, 3, 1, 2} gives "312". A table of one
// entry or none gives an empty string.
QString Volgorde(const std::vector<int>& tabel) {
    QString s;
    for (size_t i = 1; i < tabel.size(); ++i) s += QString::number(tabel[i]);
    return s;
}

}  // namespace

// The state is held by reference, so it must outlive the dialog.
frmInstellingen::frmInstellingen(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmInstellingen"));
    setWindowTitle(QStringLiteral("Instellingen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Diverse"), this);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* fl = new QFormLayout(frame);
    m_font = new QComboBox(frame);
    m_font->setObjectName(QStringLiteral("cmbFont"));
    m_font->addItems(m_st.LettertypeTabel);
    m_font->setCurrentIndex(m_st.SpelerLettertype);
    m_fontHo = new QComboBox(frame);
    m_fontHo->setObjectName(QStringLiteral("cmbFontHo"));
    for (int g : m_st.LettergrootteTabel) m_fontHo->addItem(QString::number(g));
    m_fontHo->setCurrentIndex(m_st.SpelerLettergrootte);
    fl->addRow(QStringLiteral("Lettertype spelers:"), m_font);
    fl->addRow(QStringLiteral("Lettergrootte:"), m_fontHo);
    // Kept and written back; the editor does not offer it.
    m_meldOphalen = new QCheckBox(QStringLiteral("Melding geven na ophalen."), frame);
    m_meldOphalen->setObjectName(QStringLiteral("chkMeldOphalen"));
    m_meldOphalen->setChecked(m_st.MeldingNaOphalen == 1);
    m_meldOphalen->hide();
    l->addWidget(frame);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    auto* einde = new QPushButton(QStringLiteral("OK en opslaan"), this);
    einde->setObjectName(QStringLiteral("cmdEinde"));
    knoppen->addWidget(annuleren);
    knoppen->addWidget(einde);
    l->addLayout(knoppen);
    // Connected only after both lists are filled and set. Filling an empty list selects position
    // 0, and a handler connected earlier would write that 0 over the stored choice before it was
    // read.
    connect(m_font, &QComboBox::activated, this, &frmInstellingen::cmbFont_Click);
    connect(m_fontHo, &QComboBox::activated, this, &frmInstellingen::cmbFontHo_Click);
    connect(m_fontHo, &QComboBox::currentIndexChanged, this, &frmInstellingen::cmbFontHo_Click);
    connect(m_font, &QComboBox::currentIndexChanged, this, &frmInstellingen::cmbFont_Click);
    connect(einde, &QPushButton::clicked, this, &frmInstellingen::cmdEinde_Click);
    connect(annuleren, &QPushButton::clicked, this, &frmInstellingen::cmdAnnuleren_Click);
}

void frmInstellingen::cmbFont_Click(int index) {
    // A combo box reports -1 when nothing is selected; the last valid position then stays.
    if (index >= 0) m_st.SpelerLettertype = index;
}

void frmInstellingen::cmbFontHo_Click(int index) {
    if (index >= 0) m_st.SpelerLettergrootte = index;
}

void frmInstellingen::cmdEinde_Click() {
    // Goes by the size shown, not its position: 9 gives rows of 4.23 mm, all else 3.93.
    m_st.RegelHoogte = m_fontHo->currentText() == QLatin1String("9") ? 4.23 : 3.93;
    // The colour orders as the colour boxes hold them: the digit tables in use, one digit a
    // box; an order that does not fill every box is kept and reported.
    const QString lijnen = Volgorde(m_st.LijnKleurTabel), groepen = Volgorde(m_st.LedenGroepKleurTabel);
    // The length counts characters, so six entries pass only if each is one digit. A mismatch does
    // not stop the saving below.
    if (lijnen.size() == 6) m_st.KleurVolgordeLijnen = lijnen;
    else m_st.meldingen().waarschuwing(QStringLiteral("U dient alle velden in te geven."));
    if (groepen.size() == 9) m_st.KleurVolgordeGroepen = groepen;
    else m_st.meldingen().waarschuwing(QStringLiteral("U dient alle velden in te geven."));
    m_st.MeldingNaOphalen = m_meldOphalen->isChecked() ? 1 : 0;
    // The settings hold for this run all the same; only the next start does not find them
    // (closing the editor tries again, and asks before it lets them go).
    if (bewaarInstellingen) bewaarInstellingen();
    // The main window may redraw the board on the accepted signal, so the state must be complete
    // before this.
    accept();
}

void frmInstellingen::cmdAnnuleren_Click() { reject(); }

}  // namespace absentor
