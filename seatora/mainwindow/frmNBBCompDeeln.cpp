/*
 * Builds a modal dialog with two linked lists: the chosen competition decides which rounds are
 * offered, both read through modNBBComp from Index.dat in its data folder. OK hands the two
 * selected texts to modNBBComp::Akkoord, and the window closes only when that returns true.
 * Callers use Toon, which reports the outcome through the FoutVlag of the shared Staat as well as
 * its return value.
 */
#include "frmNBBCompDeeln.h"

#include "Bestanden.h"
#include "Staat.h"
#include "modNBBComp.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace seatora {

frmNBBCompDeeln::frmNBBCompDeeln(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmNBBCompDeeln"));
    setWindowTitle(QStringLiteral("Importeer Competitie-deelnemers"));
    auto* l = new QVBoxLayout(this);
    auto* uitleg = new QLabel(
        QStringLiteral("Als u een NBB-competitie wilt schaduwdraaien in TLM dan kunt u hiermee de competitiedeelnemers van "
                       "NBB naar TLM kopiëren, dat scheelt u een heleboel werk.\nU kunt de deelnemers van de 1e "
                       "competitie-ronde kopiëren maar ook van de latere als u dat wilt."),
        this);
    uitleg->setWordWrap(true);
    l->addWidget(uitleg);
    l->addWidget(new QLabel(QStringLiteral("Dit is echter alleen mogelijk vanuit NBBR2.8 maar NIET vanuit NBBR3."), this));
    m_comps = new QComboBox(this);
    m_comps->setObjectName(QStringLiteral("cmbComps"));
    m_ronden = new QComboBox(this);
    m_ronden->setObjectName(QStringLiteral("cmbCompR"));
    l->addWidget(new QLabel(QStringLiteral("Competitie:"), this));
    l->addWidget(m_comps);
    l->addWidget(new QLabel(QStringLiteral("Ronde:"), this));
    l->addWidget(m_ronden);
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdEinde"));
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    l->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &frmNBBCompDeeln::cmdEinde_Click);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);

    // The entries carry their ids out of sight behind the padding.
    const QString index = tlm::PadIn(modNBBComp::DataMap(m_st), QStringLiteral("Index.dat"));
    QString fout;
    // With an empty data folder nothing is opened and fout stays empty, so the user gets the "geen
    // NBB-competities" text instead of a warning.
    if (!modNBBComp::DataMap(m_st).isEmpty())
        m_comps->addItems(modNBBComp::VulCompetities(*m_st.omgeving.openAccess(index), &fout));
    if (!fout.isEmpty()) m_st.meldingen().waarschuwing(fout);
    else if (m_comps->count() == 0) uitleg->setText(uitleg->text() + QStringLiteral("\n\nEr zijn geen NBB-competities gevonden."));
    // Connected only after the list is filled, because adding the first items already changes the
    // current index; the direct call below then loads the first rounds once.
    connect(m_comps, &QComboBox::currentIndexChanged, this, &frmNBBCompDeeln::cmbComps_Click);
    cmbComps_Click();
}

void frmNBBCompDeeln::cmbComps_Click() {
    m_ronden->clear();
    // An empty competition list has index -1: the rounds stay empty and Index.dat is not opened.
    if (m_comps->currentIndex() < 0) return;
    const QString index = tlm::PadIn(modNBBComp::DataMap(m_st), QStringLiteral("Index.dat"));
    QString fout;
    m_ronden->addItems(
        modNBBComp::VulRonden(*m_st.omgeving.openAccess(index), modNBBComp::HaalID(m_comps->currentText()), &fout));
    if (!fout.isEmpty()) m_st.meldingen().waarschuwing(fout);
}

void frmNBBCompDeeln::cmdEinde_Click() {
    if (modNBBComp::Akkoord(m_st, m_comps->currentText(), m_ronden->currentText())) accept();
}

bool frmNBBCompDeeln::Toon(Staat& st, QWidget* ouder) {
    frmNBBCompDeeln venster(st, ouder);
    // Starts at 1 so that accepting alone is not enough: Toon returns true only if the flag has
    // become 0 while the window was open.
    st.FoutVlag = 1;
    if (venster.exec() != QDialog::Accepted) {
        // Cancelling puts back 1, whatever an earlier OK attempt left in the flag.
        st.FoutVlag = 1;
        return false;
    }
    return st.FoutVlag == 0;
}

}  // namespace seatora
