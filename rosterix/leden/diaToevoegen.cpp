#include "diaToevoegen.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Tekst.h"
#include "modLeden.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace rosterix {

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
    for (QPushButton* k : {cmdStart, OKButton, cmdAnnuleren}) k->setAutoDefault(false);
    auto* l = new QGridLayout(this);
    l->addWidget(waarschuw, 0, 0, 1, 2);
    l->addWidget(uitleg, 1, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Kies een zitting:"), this), 2, 0);
    l->addWidget(new QLabel(QStringLiteral("(eindigend op '_Rev')"), this), 2, 1);
    l->addWidget(Combo1, 3, 0, 1, 2);
    l->addWidget(lstN2, 4, 0, 1, 2);
    l->addWidget(lblAantal, 5, 0, 1, 2);
    l->addWidget(cmdStart, 6, 0, 1, 2);
    l->addWidget(cmdAnnuleren, 7, 0);
    l->addWidget(OKButton, 7, 1);
    connect(Combo1, &QComboBox::activated, this, &diaToevoegen::KiesZitting);
    connect(cmdStart, &QPushButton::clicked, this, &diaToevoegen::cmdStart_Click);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &diaToevoegen::cmdAnnuleren_Click);

    OKButton->setEnabled(false);
    cmdStart->setEnabled(false);
    Combo1->addItems(modRev::RevZittingen(m_st));
    if (Combo1->count() > 0) KiesZitting(0);
    modRev::VerwijderGroepSpelers(m_st, modRev::DoelGroep);
    modRev::HerstelLaatsteRevSpelers(m_st);
}

void diaToevoegen::KiesZitting(int i) {
    Combo1->setCurrentIndex(i);
    lstN2->clear();
    m_spelers.clear();
    m_pad = modRev::ZittingSpelersPad(m_st, Combo1->currentText());
    const modRev::ZittingSpelers z = modRev::LeesZittingSpelers(m_pad);
    if (z.heeftKeys) {
        m_st.env.meldingen.informatie(
            QStringLiteral("De spelernamen hebben al een TLM-key, maar dit kan een oude zijn, wordt verwijderd."));
        OKButton->setEnabled(false);
    } else {
        m_spelers = z.spelers;
        for (const auto& s : m_spelers)
            lstN2->addItem(s.voornaam + u',' + s.tussen + u',' + s.achternaam + u',' + s.paarCode);
        lblAantal->setText(QStringLiteral("Aantal toe te voegen spelers: ") + QString::number(m_spelers.size()));
    }
    cmdStart->setEnabled(lstN2->count() > 0);
}

void diaToevoegen::cmdStart_Click() {
    const auto tekst = modRev::RevNamenToevoegen(m_st, m_spelers);
    if (!tekst) return;
    QString fout;
    if (!tlm::SchrijfAtomair(m_pad, tlm::NaarCp1252(*tekst + QStringLiteral("\r\n")), &fout)) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Het bestand '") + m_pad +
                                        QStringLiteral("' kon niet worden geschreven: ") + fout);
        return;
    }
    cmdStart->setEnabled(false);
    Combo1->setEnabled(false);
    m_st.env.meldingen.informatie(QStringLiteral("De spelers zijn toegevoegd."));
    OKButton->setEnabled(true);
}

void diaToevoegen::cmdAnnuleren_Click() {
    RevAfgebroken = true;
    m_st.env.meldingen.informatie(QStringLiteral("Er worden geen spelers toegevoegd."));
    modLeden::LeesSpelerHoofdbestand(m_st);
    reject();
}

}  // namespace rosterix
