/*
 * Builds the window that turns the board into absence lists and handles its choices. The two
 * options each enable their own inputs and disable the other's: a range of session numbers, or one
 * free file name. The make button first checks the board again, derives the file names from the
 * chosen option and leaves the writing to modAfmelden. Success is reported and closes the window;
 * otherwise it stays open with its input. The window keeps a reference to the Staat, which
 * therefore has to outlive it.
 */
#include "frmAfmelden.h"

#include "modHoofdvenster.h"

#include "Melding.h"
#include "Staat.h"
#include "modAfmelden.h"
#include "modAlgemeen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace seatora {

// Qt::Window makes this a separate window even when `ouder` is given; the parent still owns it.
// The constructor ends in the state for a loose session, so a name is enough to make a list
// without touching the options.
frmAfmelden::frmAfmelden(Staat& st, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_st(st) {
    setObjectName(QStringLiteral("frmAfmelden"));
    setWindowTitle(QStringLiteral("Maken van Afmeldlijsten"));
    // Closing also deletes the window, once the event loop handles the deferred delete. A caller
    // that keeps the pointer needs a QPointer to notice this.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hoofd = new QVBoxLayout(this);
    auto* l2 = new QLabel(QStringLiteral(
        "- De Afmeldlijst bevat alle spelers die in de competitie zijn ingedeeld.\n"
        "- Deze lijst wordt naar het Afmeldadres gestuurd. Daar wordt de lijst verwerkt en weer gestuurd naar degene die de Zitting in het Rekenprogramma voorbereidt.\n"
        "- De verwerking houdt in: Afwezigen en invallers aangeven."), this);
    l2->setObjectName(QStringLiteral("Label2"));
    l2->setWordWrap(true);
    QFont vet = l2->font();
    vet.setBold(true);
    l2->setFont(vet);
    auto* l5 = new QLabel(QStringLiteral("Vereist: op de pc van het Afmeldadres moet het programma 'Absentor.exe' staan."), this);
    l5->setObjectName(QStringLiteral("Label5"));
    hoofd->addWidget(l2);
    hoofd->addWidget(l5);
    auto* frame = new QGroupBox(QStringLiteral("Kies een van beide mogelijkheden"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
    auto* g = new QGridLayout(frame);
    m_opt1 = new QRadioButton(QStringLiteral("Maak de Afmeldlijst(en) voor de komende Competitiezitting(en)."), frame);
    m_opt1->setObjectName(QStringLiteral("Option1"));
    auto* l1 = new QLabel(QStringLiteral("Kies de zitting(en) waarvan je de AFMELD-lijsten wilt maken. (tbv de bestandsnamen)"), frame);
    l1->setObjectName(QStringLiteral("Label1"));
    auto* l8 = new QLabel(QStringLiteral("Van zitting:"), frame);
    auto* l9 = new QLabel(QStringLiteral("t/m"), frame);
    m_van = new QComboBox(frame);
    m_van->setObjectName(QStringLiteral("cmbVanZit"));
    m_tot = new QComboBox(frame);
    m_tot->setObjectName(QStringLiteral("cmbTotZit"));
    // Both boxes get the same numbers in the same order, so an index means the same session in
    // each. cmbVanZit_Click depends on that when it copies an index from one to the other.
    for (int i = 1; i <= 10; ++i) {
        m_van->addItem(QString::number(i));
        m_tot->addItem(QString::number(i));
    }
    m_opt2 = new QRadioButton(QStringLiteral("Maak een Afmeldlijst voor een losse zitting, bijv een Kerstdrive."), frame);
    m_opt2->setObjectName(QStringLiteral("Option2"));
    auto* l3 = new QLabel(QStringLiteral("Geef de bestandsnaam voor deze nieuwe Afmeldlijst. (bijv. Kerst 2016)"), frame);
    l3->setObjectName(QStringLiteral("Label3"));
    m_label3 = l3;
    m_naam = new QLineEdit(frame);
    m_naam->setObjectName(QStringLiteral("txtBestNaam"));
    g->addWidget(m_opt1, 0, 0, 1, 4);
    g->addWidget(l1, 1, 0, 1, 4);
    g->addWidget(l8, 2, 0);
    g->addWidget(m_van, 2, 1);
    g->addWidget(l9, 2, 2);
    g->addWidget(m_tot, 2, 3);
    g->addWidget(m_opt2, 3, 0, 1, 4);
    g->addWidget(l3, 4, 0, 1, 4);
    g->addWidget(m_naam, 5, 0, 1, 4);
    hoofd->addWidget(frame);
    // Everything that belongs to the first option and must be disabled with it. A new input for
    // the range has to be added here too, or it stays enabled under the second option.
    m_competitieDelen = {l1, l8, l9, m_van, m_tot};
    auto* maak = new QPushButton(QStringLiteral("Maak de Afmeldlijst(en)"), this);
    maak->setObjectName(QStringLiteral("cmdMaakAfmeldlijsten"));
    maak->setStyleSheet(QStringLiteral("background-color: #C0FFC0; padding: 3px 10px"));
    auto* terug = new QPushButton(QStringLiteral("Terug"), this);
    terug->setObjectName(QStringLiteral("cmdEinde"));
    terug->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(maak);
    knoppen->addStretch();
    knoppen->addWidget(terug);
    hoofd->addLayout(knoppen);
    setMaximumWidth(640);

    connect(m_opt1, &QRadioButton::clicked, this, &frmAfmelden::Option1_Click);
    connect(m_opt2, &QRadioButton::clicked, this, &frmAfmelden::Option2_Click);
    // Both boxes share one handler, as either can turn the range around. `activated` comes only
    // from a choice by the user, so the correction made inside the handler does not call it again.
    connect(m_van, &QComboBox::activated, this, &frmAfmelden::cmbVanZit_Click);
    connect(m_tot, &QComboBox::activated, this, &frmAfmelden::cmbVanZit_Click);
    connect(maak, &QPushButton::clicked, this, [this] { cmdMaakAfmeldlijsten_Click(); });
    connect(terug, &QPushButton::clicked, this, &QWidget::close);
    // setChecked does not emit `clicked`, so the handler is called by hand to enable and disable
    // the inputs.
    m_opt2->setChecked(true);
    Option2_Click();
}

// Sets the radio button itself, so that a call from code has the same effect as a click; the other
// button goes off because both share one parent. The typed name is cleared and does not come back
// when the user returns to the second option.
void frmAfmelden::Option1_Click() {
    m_opt1->setChecked(true);
    m_naam->clear();
    m_naam->setEnabled(false);
    m_label3->setEnabled(false);
    for (QWidget* w : m_competitieDelen) w->setEnabled(true);
}

// The session range is only disabled, not reset, so it is still there when the user goes back to
// the first option.
void frmAfmelden::Option2_Click() {
    m_opt2->setChecked(true);
    for (QWidget* w : m_competitieDelen) w->setEnabled(false);
    m_label3->setEnabled(true);
    m_naam->setEnabled(true);
    m_naam->setFocus();
}

// Compares numbers, not texts, since "10" sorts before "9" as text. Only the end moves: from 10 to
// 9 becomes 10 to 10, and choosing an end of 3 with a start of 5 puts the end back to 5. The range
// thus holds at least one session.
void frmAfmelden::cmbVanZit_Click() {
    if (m_van->currentText().toInt() > m_tot->currentText().toInt()) m_tot->setCurrentIndex(m_van->currentIndex());
}

// Gives false when the board is refused, when the name is empty and when a list could not be
// written; in each case the window stays open.
bool frmAfmelden::cmdMaakAfmeldlijsten_Click() {
    tlm::Meldingen& m = m_st.meldingen();
    // The board may have changed since the window opened: the lists hold it as it is now,
    // named after where its pairs come from now.
    if (!modHoofdvenster::MaakAfmeldlijstenMag(m_st)) return false;
    bool gelukt = false;
    if (m_opt1->isChecked()) {
        // A start of 1 and an end of 2 give two names, so two files with the same board.
        const QStringList namen = modAfmelden::CompetitieNamen(m_st.Label5, m_van->currentText().toInt(), m_tot->currentText().toInt());
        const QStringList bestanden = modAfmelden::MaakAfmeldlijsten(m_st, namen, &gelukt);
        if (gelukt) m.informatie(modAfmelden::MeldingCompetitie(m_st, bestanden));
    } else {
        // Trimmed before the test, so a name of spaces only counts as empty and nothing is
        // written.
        const QString naam = m_naam->text().trimmed();
        if (naam.isEmpty()) {
            m.waarschuwing(QStringLiteral("U moet een bestandsnaam opgeven! Bijv. Kerst 2013"));
            return false;
        }
        // The typed name is cleaned here because it goes straight to the writer; CompetitieNamen
        // already cleans its own. For example, "Kerst: 2013/2" becomes "Kerst_ 2013_2".
        const QStringList bestanden = modAfmelden::MaakAfmeldlijsten(m_st, {modAlgemeen::SchoneBestandsnaam(naam)}, &gelukt);
        if (gelukt) m.informatie(modAfmelden::MeldingLos(m_st, bestanden.value(0)));
    }
    // After a failed write the window stays open: nothing was made that can be sent.
    if (gelukt) close();
    return gelukt;
}

}  // namespace seatora
