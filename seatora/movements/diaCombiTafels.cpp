/*
 * Lets the user match lines that have a sit-out pair, one as NS and one as EW, and collects the
 * matches in m_lijst until they are confirmed. A click in either list goes through kies, which
 * fills the label and enables "Stel in"; StelIn then extends the list and toonLijst redraws it.
 * The session is handed the list in cmdOk_Click, through modCombiTafels::Akkoord. Leaving by the
 * back button drops the list. What follows after closing is left to two callbacks, so the caller
 * decides how to go on.
 */
#include "diaCombiTafels.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "modCombiTafels.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace seatora {

diaCombiTafels::diaCombiTafels(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setWindowTitle(QStringLiteral("Combitafels instellen"));
    setObjectName(QStringLiteral("diaCombiTafels"));
    auto* g = new QGridLayout(this);
    auto* kop = new QLabel(QStringLiteral("Indien gewenst kunt u hier eventueel combitafels instellen van lijnen met een oneven aantal paren."), this);
    kop->setWordWrap(true);
    g->addWidget(kop, 0, 0, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("NZ-paren:"), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("OW-paren:"), this), 1, 1);
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    for (QListWidget* l : {List1, List2}) {
        // Both lists offer the same lines, so one line can be clicked on both sides; kies deals
        // with that case.
        l->addItems(modCombiTafels::LijnenMetStilzit(st));
        l->setMaximumWidth(110);
    }
    g->addWidget(List1, 2, 0, 4, 1);
    g->addWidget(List2, 2, 1, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Instellen:"), this), 1, 2);
    Label4 = new QLabel(m_ns, this);
    Label5 = new QLabel(m_ew, this);
    auto* tegen = new QLabel(QStringLiteral("tegen"), this);
    g->addWidget(Label4, 2, 2);
    g->addWidget(tegen, 3, 2);
    g->addWidget(Label5, 4, 2);
    cmdStelin = tlm::Knop(QStringLiteral("Stel in"), QStringLiteral("cmdStelin"), this);
    cmdStelin->setEnabled(false);
    g->addWidget(cmdStelin, 5, 2);
    g->addWidget(new QLabel(QStringLiteral("Deze CombiTafels zijn ingesteld >>"), this), 1, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("NZ          OW"), this), 6, 4);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setMinimumWidth(280);
    g->addWidget(Text1, 2, 3, 4, 2);
    cmdVerwijder = tlm::Knop(QStringLiteral("<< Maak schoon"), QStringLiteral("cmdVerwijder"), this);
    g->addWidget(cmdVerwijder, 6, 3);
    g->addWidget(new QLabel(QStringLiteral("Eerste spelnummer:"), this), 7, 0);
    cmbSpelE = new QComboBox(this);
    // cmdOk_Click compares the chosen text with "Autom", so the two literals must change together.
    cmbSpelE->addItems({QStringLiteral("Autom"), QStringLiteral("1")});
    g->addWidget(cmbSpelE, 7, 1);
    cmdCTspel1 = tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdCTspel1"), this);
    cmdCTspel1->setMaximumWidth(28);
    g->addWidget(cmdCTspel1, 7, 2);
    cmdTerug = tlm::Knop(QStringLiteral("<< Terug naar schema's"), QStringLiteral("cmdTerug"), this);
    cmdOK = tlm::Knop(QStringLiteral("Einde 'Zitting opzetten'"), QStringLiteral("cmdOK"), this);
    g->addWidget(cmdTerug, 8, 0, 1, 2);
    g->addWidget(cmdOK, 8, 3, 1, 2);

    // itemClicked comes from the mouse and not from setCurrentRow, so code that selects a row must
    // call List1_Click or List2_Click itself.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(cmdStelin, &QPushButton::clicked, this, &diaCombiTafels::cmdStelin_Click);
    connect(cmdVerwijder, &QPushButton::clicked, this, &diaCombiTafels::cmdVerwijder_Click);
    connect(cmdCTspel1, &QPushButton::clicked, this, [this] {
        m_st.meldingen().bericht(QStringLiteral("Hier wordt opgegeven welke spellen aan de combitafel worden gespeeld.\r\n\r\n") +
                                 QStringLiteral("'Autom' betekent: het eerste spelnummer dat volgt op het hoogste spelnummer van de NZ- en de OW-lijn, meestal 25.\r\n") +
                                 QStringLiteral("'1' betekent: het eerste spelnummer is spelnummer 1.\r\n\r\n") +
                                 QStringLiteral("Het aantal spellen per ronde is hetzelfde als in de NZ-lijn."));
    });
    connect(cmdTerug, &QPushButton::clicked, this, &diaCombiTafels::cmdTerug_Click);
    connect(cmdOK, &QPushButton::clicked, this, &diaCombiTafels::cmdOk_Click);
    // A default that closes the application's top-level windows. It is a public member, so a
    // caller or test can replace it after construction.
    beeindigProgramma = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    };
}

void diaCombiTafels::kies(QListWidget* lijst, QLabel* label, QString& keuze, const QString& andere) {
    keuze = lijst->currentItem() ? lijst->currentItem()->text() : QStringLiteral("----");
    if (keuze == andere) return;
    // Just the label is in capitals: "Lijn A" shows as "LIJN A", while keuze keeps the list's own
    // spelling for StelIn.
    label->setText(keuze.toUpper());
    // The button depends on the labels, so it opens once both sides show something other than the
    // dashes.
    cmdStelin->setEnabled(Label4->text() != u"----" && Label5->text() != u"----");
}

void diaCombiTafels::List1_Click() { kies(List1, Label4, m_ns, m_ew); }

void diaCombiTafels::List2_Click() { kies(List2, Label5, m_ew, m_ns); }

// To be called after a change to m_lijst while the window stays open. The button's caption follows
// the list too, because with an empty list it merely ends, and otherwise it writes the tables
// first.
void diaCombiTafels::toonLijst() {
    QString t;
    for (const QString& r : m_lijst) t += r + QStringLiteral("\n");
    Text1->setPlainText(t);
    cmdOK->setText(m_lijst.isEmpty() ? QStringLiteral("Einde 'Zitting opzetten'") : QStringLiteral("Akkoord en Einde"));
}

void diaCombiTafels::cmdStelin_Click() {
    // The method is public and can be called without the button, so the button's disabled state is
    // not enough.
    if (Label4->text() == u"----" || Label5->text() == u"----") return;
    bool geweigerd = false;
    // StelIn changes the list in place; a different size afterwards is the sign that the match was
    // taken.
    const int voor = static_cast<int>(m_lijst.size());
    const QString fout = modCombiTafels::StelIn(m_st, m_lijst, m_ns, m_ew, &geweigerd);
    if (!fout.isEmpty()) m_st.meldingen().waarschuwing(fout);
    // Recognised by the opening words of StelIn's message, so rewording that message also affects
    // this test.
    const bool vol = fout.startsWith(QStringLiteral("Alle 26"));
    // After an accepted match, or when no more can be added, the choice is wiped. After another
    // refusal the labels stay, so the user can change one side.
    if (static_cast<int>(m_lijst.size()) != voor || vol) {
        Label4->setText(QStringLiteral("----"));
        Label5->setText(QStringLiteral("----"));
        cmdStelin->setEnabled(false);
    }
    toonLijst();
}

void diaCombiTafels::cmdVerwijder_Click() {
    // Empties the whole list; single matches cannot be removed.
    m_lijst.clear();
    toonLijst();
}

void diaCombiTafels::cmdTerug_Click() {
    m_lijst.clear();
    // Under WA_DeleteOnClose Qt deletes the window later, from the event loop, so the callback
    // member can still be read after close().
    close();
    if (terugNaarSchemas) terugNaarSchemas();
}

void diaCombiTafels::cmdOk_Click() {
    // With nothing set up there is nothing to write: no message appears and the ending callback
    // runs at once.
    if (m_lijst.isEmpty()) {
        close();
        if (beeindigProgramma) beeindigProgramma();
        return;
    }
    // A combination line takes a row of LijnTabel, which may hold 26. With 3 lines present 23 are
    // free, so a list of 23 passes and 24 is refused with the window left open.
    const int vrij = 26 - m_st.LijnTabel.rijen();
    if (m_lijst.size() > vrij) {
        m_st.meldingen().informatie(QStringLiteral("Er is slechts ruimte voor ") + QString::number(vrij) +
                                    QStringLiteral(" Combilijn(en)!\r\nU dient dus een en ander te wijzigen."));
        return;
    }
    // When this fails the window and the list stay as they are, and neither the success message
    // nor the ending callback follows.
    if (!modCombiTafels::Akkoord(m_st, m_lijst, cmbSpelE->currentText() == u"Autom")) return;
    m_st.meldingen().informatie(QStringLiteral("De Combitafels zijn ingesteld."));
    close();
    if (beeindigProgramma) beeindigProgramma();
}

}  // namespace seatora
