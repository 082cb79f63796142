/*
 * Builds a dialog that lists the files found for one folder and copies the deals of the active
 * session into the one picked. The constructor fixes the folder in m_map and fills the list from
 * it; the click handler joins that same folder with the chosen name and passes the path to
 * modSpelverd::SpelverdNaarBWS. The shared state supplies the session name, shows the messages and
 * receives the list status. Nothing here closes the dialog after a transfer, so another file can
 * be picked next.
 */
#include "diaKiesActVT.h"

#include "Alleenlezen.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modSpelverd.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace quadrilo {

diaKiesActVT::diaKiesActVT(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaKiesActVT"));
    setWindowTitle(QStringLiteral("Overbrengen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto maak = [this](const char* naam, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(naam));
        return l;
    };
    Label2 = maak("Label2", QStringLiteral("Spelverdelingen van TLM-zitting: "));
    Label5 = maak("Label5", st.ActueleZitting);
    QFont vet = Label5->font();
    vet.setBold(true);
    Label5->setFont(vet);
    Label3 = maak("Label3", QStringLiteral("overbrengen naar onderstaand Viertallenbestand."));
    Label4 = maak("Label4", QStringLiteral("Kies het bestand waar de spellen heen moeten:"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(380);
    // Must be set before VulBWSLijst() runs, because that method reads m_map, as do the label
    // below and the click handler.
    m_map = modAlgemeen::BWSDataMap(st);
    Label1 = maak("Label1", QStringLiteral("(in map: ") + QDir::toNativeSeparators(m_map) + u')');
    Label1->setAlignment(Qt::AlignRight);
    cmdOverbrengen = new QPushButton(QStringLiteral("Nu overbrengen"), this);
    cmdOverbrengen->setObjectName(QStringLiteral("cmdOverbrengen"));
    cmdOverbrengen->setFont(vet);
    cmdOverbrengen->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    cmdAnnu = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnu->setObjectName(QStringLiteral("cmdAnnu"));

    auto* g = new QGridLayout(this);
    g->addWidget(Label2, 0, 0);
    g->addWidget(Label5, 0, 1);
    g->addWidget(Label3, 1, 0, 1, 2);
    g->addWidget(Label4, 2, 0, 1, 2);
    g->addWidget(Combo1, 3, 0, 1, 2);
    g->addWidget(Label1, 4, 0, 1, 2);
    g->addWidget(cmdOverbrengen, 5, 0);
    g->addWidget(cmdAnnu, 5, 1);
    connect(cmdOverbrengen, &QPushButton::clicked, this, [this] { cmdOverbrengen_Click(); });
    connect(cmdAnnu, &QPushButton::clicked, this, &QDialog::close);

    // The button stays off while the list is empty. With no name chosen, filePath() in the click
    // handler would give the folder itself instead of a file in it.
    cmdOverbrengen->setEnabled(false);
    VulBWSLijst();
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        cmdOverbrengen->setEnabled(true);
    }
}

// LijstenStatus ends at 1 when the folder could not be read and at 0 otherwise. An empty result is
// not a failure: it gives no message and leaves the box without entries.
void diaKiesActVT::VulBWSLijst() {
    m_st.LijstenStatus = 0;
    Combo1->clear();
    const auto namen = modSpelverd::VulBWSLijst(m_map);
    if (!namen) {
        m_st.LijstenStatus = 1;
        m_st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van map '") + QDir::toNativeSeparators(m_map) +
                                    QStringLiteral("'."));
        return;
    }
    Combo1->addItems(*namen);
}

// The refusals come before the question and the question before the transfer, so nothing has been
// transferred when the user cancels.
void diaKiesActVT::cmdOverbrengen_Click() {
    if (m_st.ActueleZitting.isEmpty()) {
        m_st.meldingen.waarschuwing(QStringLiteral("Er is nog geen zitting actief in TLM!"));
        return;
    }
    // The name is put in capitals first, so 'bws-12' is refused just like 'BWS-12'. Only the start
    // counts: 'Club BWS-12' passes.
    if (m_st.ActueleZitting.toUpper().startsWith(QStringLiteral("BWS-"))) {
        m_st.meldingen.waarschuwing(
            QStringLiteral("U moet vanuit de oorspronkelijke TLM-zitting werken niet vanuit een 'BWS-zitting'.\r\n\r\n"
                           "Kies de oorspronkelijk opgezette zitting."));
        return;
    }
    // A team database with the read-only mark is refused at once (the transfer says why),
    // before anything is asked.
    const QString doel = QDir(m_map).filePath(Combo1->currentText());
    if (!tlm::AlleenLezenReden(doel).isEmpty()) {
        modSpelverd::SpelverdNaarBWS(m_st, doel);
        return;
    }
    // The hands the team database holds of the lines moved are replaced: Enter keeps them.
    if (!m_st.meldingen.vraagVerwijderen(QStringLiteral("U gaat de spelverdelingen uit '") + m_st.ActueleZitting +
                                             QStringLiteral("' overbrengen naar het viertallenbestand (BWS)."),
                                         QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The transfer says itself what went wrong: one message, no second box after it.
    modSpelverd::SpelverdNaarBWS(m_st, doel);
}

}  // namespace quadrilo
