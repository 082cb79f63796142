/*
 * Adds the players of a chosen session to the member table in two steps: first in memory, then to
 * disk on a separate button. KiesZitting loads the players and the path of their file,
 * cmdStart_Click adds them and keeps a copy of the table as it stood, and Opslaan hands that copy
 * on with the write. A filled m_voor means that players were added and nothing has been decided
 * yet. As long as it is filled, closing by reject or by the destructor puts the old table and the
 * old highest key back together.
 */
#include "diaToevoegen.h"

#include "Namen.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Tekst.h"
#include "modLeden.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace rosterix {

// Builds the dialog and loads the first session. Saving starts disabled and is enabled only by a
// successful cmdStart_Click, so there is nothing to store before players were added.
diaToevoegen::diaToevoegen(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaToevoegen"));
    setWindowTitle(QStringLiteral("Spelers toevoegen (speciaal)"));
    auto* waarschuw = new QLabel(QStringLiteral("Alleen gebruiken door deskundigen van de materie.\n"
                                                "(u riskeert een corrupt ledenbestand)"),
                                 this);
    waarschuw->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    auto* uitleg = new QLabel(QStringLiteral("Spelers worden toegevoegd aan spelergroep 'Gr08-'\n"
                                             "U kunt ze daar later weer uit verwijderen."),
                              this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    lstN2 = new QListWidget(this);
    lstN2->setObjectName(QStringLiteral("lstN2"));
    lstN2->setMinimumSize(320, 220);
    lblAantal = new QLabel(this);
    cmdStart = new QPushButton(QStringLiteral("Deze spelers toevoegen aan het ledenbestand"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    OKButton = new QPushButton(QStringLiteral("Klaar en opslaan"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdHerstel = new QPushButton(QStringLiteral("Namen terugzetten uit Scorevia ..."), this);
    cmdHerstel->setObjectName(QStringLiteral("cmdHerstel"));
    cmdHerstel->setToolTip(QStringLiteral("Zet de spelersnamen van de laatst herstelde zitting terug in haar Spelers.txt"));
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter would then press
    // one. Switched off, Enter neither adds nor saves by accident.
    for (QPushButton* k : {cmdStart, OKButton, cmdAnnuleren, cmdHerstel}) k->setAutoDefault(false);
    auto* l = new QGridLayout(this);
    l->addWidget(waarschuw, 0, 0, 1, 2);
    l->addWidget(uitleg, 1, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Kies een zitting:"), this), 2, 0);
    l->addWidget(new QLabel(QStringLiteral("(eindigend op '_Rev')"), this), 2, 1);
    l->addWidget(Combo1, 3, 0, 1, 2);
    l->addWidget(lstN2, 4, 0, 1, 2);
    l->addWidget(lblAantal, 5, 0, 1, 2);
    l->addWidget(cmdStart, 6, 0, 1, 2);
    l->addWidget(cmdHerstel, 7, 0, 1, 2);
    l->addWidget(cmdAnnuleren, 8, 0);
    l->addWidget(OKButton, 8, 1);
    connect(Combo1, &QComboBox::activated, this, &diaToevoegen::KiesZitting);
    connect(cmdStart, &QPushButton::clicked, this, &diaToevoegen::cmdStart_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        // On false Opslaan has already closed the dialog, or there was nothing to save; accept
        // would then turn the result into a success.
        if (Opslaan()) accept();
    });
    connect(cmdAnnuleren, &QPushButton::clicked, this, &diaToevoegen::reject);
    connect(cmdHerstel, &QPushButton::clicked, this, &diaToevoegen::cmdHerstel_Click);

    OKButton->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdHerstel->setEnabled(modRev::LaatsteRevHerstel(m_st).has_value());
    Combo1->addItems(modRev::RevZittingen(m_st));
    // Filling the combo box sends no activated signal, so the first session is loaded by hand.
    // Without sessions the list stays empty and adding stays disabled.
    if (Combo1->count() > 0) KiesZitting(0);
}

// Loads one session and ends in one of three ways: it already has keys, it cannot be read, or its
// players are listed. List and m_spelers are emptied first, so that a refused session leaves no
// players of the previous one to be added. Setting the index here does not send activated, so the
// method does not call itself.
void diaToevoegen::KiesZitting(int i) {
    Combo1->setCurrentIndex(i);
    lstN2->clear();
    m_spelers.clear();
    m_pad = modRev::ZittingSpelersPad(m_st, Combo1->currentText());
    const modRev::ZittingSpelers z = modRev::LeesZittingSpelers(m_pad);
    if (z.heeftKeys) {
        m_st.env.meldingen.informatie(
            QStringLiteral("De spelers van zitting '") + Combo1->currentText() +
            QStringLiteral("' hebben al een TLM-key: de zitting is al eerder toegevoegd aan het ledenbestand.\r\n"
                           "Er wordt niets toegevoegd en niets verwijderd. Wilt u de namen opnieuw omzetten, zet ze dan "
                           "eerst terug met 'Namen terugzetten uit Scorevia ...'."));
        OKButton->setEnabled(false);
    } else if (!z.fout.isEmpty()) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Het bestand ") + tlm::ZoekPad(m_pad) +
                                        QStringLiteral(" kan niet worden gelezen:\r\n") + z.fout +
                                        QStringLiteral("\r\n\r\nEr worden geen spelers van deze zitting toegevoegd; "
                                                       "herstel eerst het bestand."));
        lblAantal->setText(QStringLiteral("Aantal toe te voegen spelers: 0"));
        OKButton->setEnabled(false);
    } else {
        tlm::ZegAanpassingen(m_st.env.meldingen, z.aangepast);
        m_spelers = z.spelers;
        for (const auto& s : m_spelers)
            lstN2->addItem(s.voornaam + u',' + s.tussen + u',' + s.achternaam + u',' + s.paarCode);
        lblAantal->setText(QStringLiteral("Aantal toe te voegen spelers: ") + QString::number(m_spelers.size()));
    }
    // The list decides for all three outcomes: it has rows only when a session was read and holds
    // at least one player.
    cmdStart->setEnabled(lstN2->count() > 0);
}

// Adds the listed players to the table in memory. The table and highest key are copied before
// anything is added, but stay in locals until the adding has succeeded; a cancel or a failure thus
// leaves m_voor empty, and closing the dialog has nothing to undo.
void diaToevoegen::cmdStart_Click() {
    std::vector<Rij> voor = m_st.SpelerTabel;
    const long voorKey = m_st.HoogsteKey;
    // Names that already stand as members of Gr08- (the session was added before and its names
    // were put back): their keys are used again, unless the user wants new members.
    std::vector<long> hergebruik = modRev::BestaandeLeden(m_st, m_spelers);
    QStringList bekend;
    // hergebruik runs parallel to m_spelers: entry i is the key that player i already has, and a
    // value of 0 or less means no known member.
    for (size_t i = 0; i < hergebruik.size(); ++i)
        if (hergebruik[i] > 0)
            bekend << QStringLiteral("  ") +
                          tlm::VoegNaamSamen({m_spelers[i].voornaam, m_spelers[i].tussen, m_spelers[i].achternaam}) +
                          QStringLiteral(" (key ") + QString::number(hergebruik[i]) + u')';
    if (!bekend.isEmpty()) {
        constexpr qsizetype kMaxGenoemd = 10;
        QString lijst = bekend.mid(0, kMaxGenoemd).join(QStringLiteral("\r\n"));
        // At most ten names are shown: with 13 known players the list has ten lines and then "...
        // en nog 3".
        if (bekend.size() > kMaxGenoemd) lijst += QStringLiteral("\r\n  ... en nog %1").arg(bekend.size() - kMaxGenoemd);
        const tlm::Antwoord a = m_st.env.meldingen.toon(
            tlm::MeldingSoort::Vraag,
            QString::number(bekend.size()) + QStringLiteral(" van de spelers van deze zitting staan al als lid in groep 'Gr08-':\r\n") +
                lijst +
                QStringLiteral("\r\n\r\nJa: de zitting krijgt hun keys; alleen de anderen worden nieuwe leden.\r\n"
                               "Nee: zij worden nogmaals toegevoegd, met nieuwe keys.\r\n"
                               "Annuleren: er wordt niets toegevoegd."),
            QString(), tlm::Knoppen::JaNeeAnnuleren);
        if (a == tlm::Antwoord::Annuleren) return;
        // An empty list means that no key is used again; the count below then becomes 0 and the
        // plain message is shown.
        if (a == tlm::Antwoord::Nee) hergebruik.clear();
    }
    const auto tekst = modRev::RevNamenToevoegen(m_st, m_spelers, hergebruik);
    if (!tekst) return;
    // From here on the addition is pending: closing without saving puts this copy back.
    m_voor = std::move(voor);
    m_voorKey = voorKey;
    m_paren = *tekst;
    // The pair lines in m_paren belong to the file in m_pad, and m_voor must stay the table from
    // before the first addition. Another session, a second addition or a restore would break that,
    // so all three are locked.
    cmdStart->setEnabled(false);
    Combo1->setEnabled(false);
    cmdHerstel->setEnabled(false);
    // New members are counted by the growth of the table, so m_voor must be set by now: 200 rows
    // before and 212 after give 12.
    const auto nieuw = static_cast<qsizetype>(m_st.SpelerTabel.size() - m_voor->size());
    const auto weer = std::count_if(hergebruik.begin(), hergebruik.end(), [](long k) { return k > 0; });
    m_st.env.meldingen.informatie(
        (weer == 0 ? QStringLiteral("De spelers zijn toegevoegd.\r\n")
                   : QStringLiteral("Er zijn %1 nieuwe leden toegevoegd; %2 spelers houden hun key uit groep 'Gr08-'.\r\n")
                         .arg(nieuw)
                         .arg(weer)) +
        QStringLiteral("Met 'Klaar en opslaan' worden het ledenbestand en de zitting opgeslagen."));
    OKButton->setEnabled(true);
}

// Gives the pending addition to the writer, together with the old table it needs for going back.
// m_voor is emptied before the write, so that neither reject nor the destructor undoes members
// that have been stored.
bool diaToevoegen::Opslaan() {
    if (!m_voor) return false;
    std::vector<Rij> voor = std::move(*m_voor);
    m_voor.reset();
    const auto r = modRev::SlaRevSpelersOp(m_st, m_pad, m_paren, std::move(voor), m_voorKey);
    if (r == modRev::RevOpslag::LedenNiet) {
        // Nothing was stored and the table is back as it was.
        RevAfgebroken = true;
        // The base version is called on purpose: the dialog's own reject would add a second
        // message, and there is nothing left for it to put back.
        QDialog::reject();
        return false;
    }
    // The members are stored (also when only the session file failed, which was told).
    RevAfgebroken = false;
    return true;
}

diaToevoegen::~diaToevoegen() {
    // Closed without a decision (the program ends): the players added are not kept.
    if (m_voor) {
        m_st.SpelerTabel = std::move(*m_voor);
        m_st.HoogsteKey = m_voorKey;
    }
}

// Looks the last restore up again at the click and asks before overwriting. It can't run while an
// addition is pending, because cmdStart_Click disables its button.
void diaToevoegen::cmdHerstel_Click() {
    const auto h = modRev::LaatsteRevHerstel(m_st);
    if (!h) return;
    if (!m_st.env.meldingen.vraagVerwijderen(QStringLiteral("De spelersnamen van zitting '") + h->zitting +
                                                 QStringLiteral("' worden teruggezet uit:\r\n") + h->bron +
                                                 QStringLiteral("\r\n\r\nHet bestand ") + h->doel +
                                                 QStringLiteral(" wordt daarbij overschreven."),
                                             QString(), tlm::MeldingSoort::Vraag, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    QString fout;
    if (!modRev::HerstelRevSpelers(*h, &fout)) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("De namen konden niet worden teruggezet in '") + h->doel +
                                        QStringLiteral("': ") + fout);
        return;
    }
    m_st.env.meldingen.informatie(QStringLiteral("De spelersnamen van zitting '") + h->zitting +
                                  QStringLiteral("' zijn teruggezet."));
    // The file just rewritten may be that of the session shown, so it is read again; players whose
    // keys are gone then appear in the list.
    if (Combo1->currentIndex() >= 0) KiesZitting(Combo1->currentIndex());
}

void diaToevoegen::reject() {
    if (m_voor) {
        m_st.SpelerTabel = std::move(*m_voor);
        m_st.HoogsteKey = m_voorKey;
        // A moved-from optional still counts as filled. Without this reset the destructor would
        // move the emptied vector over the table just restored.
        m_voor.reset();
    }
    m_st.env.meldingen.informatie(QStringLiteral("Er worden geen spelers toegevoegd."));
    // The caller reads this flag to skip reloading and changing to another group.
    RevAfgebroken = true;
    QDialog::reject();
}

}  // namespace rosterix
