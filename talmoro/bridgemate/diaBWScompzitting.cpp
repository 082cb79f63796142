/*
 * Asks how a competition session is to be seated and leaves the answer in st.BWSkeuze. The
 * dialog's own result code does not carry that answer, because refusing the removal question also
 * closes the dialog through accept(). The constructor builds one frame for a session made by hand
 * and one for the import, then ends with Form_Load, which resets the answer and fits the frames
 * and red labels to the state it finds. The state Form_Load reads must therefore be set before the
 * dialog is constructed; the button handlers read the rest of it at the click.
 */
#include "diaBWScompzitting.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

namespace {
// Makes a wrapping label that its Qt parent ouder deletes. Without naam the object name stays
// empty, so findChild cannot reach the label by name.
QLabel* CompzitLabel(QWidget* ouder, const QString& tekst, const char* naam = nullptr, bool vet = false,
                     bool rood = false) {
    auto* l = new QLabel(tekst, ouder);
    if (naam) l->setObjectName(QString::fromLatin1(naam));
    l->setWordWrap(true);
    if (vet) {
        // font() gives a read-only reference, so a copy is made bold and handed back.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    if (rood) l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    return l;
}
}  // namespace

diaBWScompzitting::diaBWScompzitting(Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("diaBWScompzitting"));
    setWindowTitle(QStringLiteral("Keus voor zitting indelen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());

    auto* fraZitting = new QGroupBox(QStringLiteral("Zitting indelen"), this);
    fraGewoon = new QGroupBox(QStringLiteral("Gewoon zitting"), fraZitting);
    fraGewoon->setObjectName(QStringLiteral("fraGewoon"));
    lblGewoonBestaat = CompzitLabel(fraGewoon, QStringLiteral("Deze zitting bestaat al als gewone zitting. (niet-BWS)"),
                                    "lblGewoonBestaat", false, true);
    cmdOKnormaal = new QPushButton(QStringLiteral("OK"), fraGewoon);
    cmdOKnormaal->setObjectName(QStringLiteral("cmdOKnormaal"));
    // Enter takes this button. The other two have autoDefault switched off, because an
    // auto-default button in a dialog becomes the default while it has the focus, and Enter would
    // then start the import or cancel.
    cmdOKnormaal->setDefault(true);
    auto* g = new QVBoxLayout(fraGewoon);
    g->addWidget(CompzitLabel(fraGewoon, QStringLiteral("Een gewone zitting handmatig indelen/wijzigen"), nullptr, true));
    g->addWidget(lblGewoonBestaat);
    g->addWidget(cmdOKnormaal, 0, Qt::AlignRight);

    fraBWS = new QGroupBox(QStringLiteral("Als BWS importeren"), fraZitting);
    fraBWS->setObjectName(QStringLiteral("fraBWS"));
    lblBWSbestaat = CompzitLabel(fraBWS, QStringLiteral("Deze zitting bestaat al als BWS-zitting."), "lblBWSbestaat",
                                 false, true);
    cmdOKbws = new QPushButton(QStringLiteral("OK"), fraBWS);
    cmdOKbws->setObjectName(QStringLiteral("cmdOKbws"));
    cmdOKbws->setAutoDefault(false);
    auto* b = new QVBoxLayout(fraBWS);
    b->addWidget(lblBWSbestaat);
    b->addWidget(CompzitLabel(fraBWS, QStringLiteral("Als u beschikt over het juiste BWS-bestand dan kunt u hier een "
                                                     "volledige zitting importeren ín TLM.")));
    b->addWidget(CompzitLabel(fraBWS, QStringLiteral("(Zie uitleg bij 'Instellingen') ")));
    b->addWidget(CompzitLabel(fraBWS, QStringLiteral("Een BWS-zitting importeren/wijzigen"), nullptr, true));
    b->addWidget(cmdOKbws, 0, Qt::AlignRight);

    auto* z = new QVBoxLayout(fraZitting);
    z->addWidget(fraGewoon);
    z->addWidget(fraBWS);
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setAutoDefault(false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fraZitting);
    l->addWidget(cmdAnnuleren, 0, Qt::AlignRight);
    // Only the width is fixed. The height depends on which frame and labels show, and is settled
    // by adjustSize in Form_Load.
    setFixedWidth(420);

    connect(cmdOKnormaal, &QPushButton::clicked, this, &diaBWScompzitting::cmdOKnormaal_Click);
    connect(cmdOKbws, &QPushButton::clicked, this, &diaBWScompzitting::cmdOKbws_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &diaBWScompzitting::cmdAnnuleren_Click);
    // Comes last, because it shows and hides the widgets made above.
    Form_Load();
}

void diaBWScompzitting::Form_Load() {
    // The close box runs none of the click handlers, so this 0 is what the caller finds after it.
    st.BWSkeuze = 0;
    // Without the import offered only the normal session's frame shows.
    fraGewoon->show();
    // Exactly 1 offers the import; 0 and 2 both hide the frame. lblBWSbestaat lies inside it and
    // stays out of sight with it, even when it is switched on below.
    fraBWS->setVisible(st.BWSok1 == 1);
    lblGewoonBestaat->hide();
    lblBWSbestaat->hide();
    // The kind of session that already exists, from line A's import mark; an unread line
    // table shows neither.
    if (st.CompetitieModus == 1 && st.LijnTabel.geldig(1, 9)) {
        // A mark other than "1", an empty one included, counts as a normal session: " 1 " is
        // trimmed and shows lblBWSbestaat, "0" shows lblGewoonBestaat.
        if (st.LijnTabel.waarde(1, 9).trimmed() == u"1") lblBWSbestaat->show();
        else lblGewoonBestaat->show();
    }
    adjustSize();
}

void diaBWScompzitting::cmdOKnormaal_Click() {
    st.BWSkeuze = 0;
    // BWSimportZitting, not the mark in the line table, decides whether the removal question is
    // asked. At 1 the answer becomes 1 only after OK; otherwise the 0 set above remains.
    if (st.BWSimportZitting == 1) {
        if (st.meldingen().vraagVerwijderen(QStringLiteral("U wilt een normale zitting aanmaken?\r\n"
                                                           "(De huidige BWS-zitting '") +
                                                modAlgemeen::CompZittingNaam(st.ActieveCompetitie, st.ActCompRonde,
                                                                             st.ActCompZitting) +
                                                QStringLiteral("' wordt dus verwijderd!)"),
                                            QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
            st.BWSkeuze = 1;
    } else {
        st.BWSkeuze = 1;
    }
    // Also reached after a refusal: the dialog closes and the caller finds 0, as after cancelling.
    accept();
}

void diaBWScompzitting::cmdOKbws_Click() {
    st.BWSkeuze = 0;
    // Ja gives 2 and Nee gives 3, and both close the dialog. Annuleren leaves 0 and keeps the
    // dialog open, so that the user can still take the other frame.
    const auto a = st.meldingen().toon(tlm::MeldingSoort::Informatie, QStringLiteral("U wilt een BWS-zitting importeren?"),
                                       QString(), tlm::Knoppen::JaNeeAnnuleren);
    if (a == tlm::Antwoord::Ja) {
        st.BWSkeuze = 2;
        accept();
    } else if (a == tlm::Antwoord::Nee) {
        st.BWSkeuze = 3;
        accept();
    }
}

void diaBWScompzitting::cmdAnnuleren_Click() {
    st.BWSkeuze = 0;
    reject();
}

}  // namespace talmoro
