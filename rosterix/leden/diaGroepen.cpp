/*
 * Three dialogs work on the one shared Staat: editing the group texts, copying players to another
 * group and deleting a subgroup. Each constructor builds its widgets first; the copy and delete
 * dialogs then call their own choice method for the first group, because a combo box sends
 * activated only when the user picks. Copying and deleting ask before they change anything, change
 * the member table through modGroepen, and then write the member file through modLeden. The name
 * dialog changes only the texts in Staat, and only after every field has passed its check.
 */
#include "diaGroepen.h"

#include "Codepagina.h"
#include "Melding.h"
#include "Namen.h"
#include "modGroepen.h"
#include "modLeden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace rosterix {

namespace {
// The list starts with group 1, so a combo index is the group number minus one: index 0 is
// GroepCode(1).
QStringList Codes() {
    QStringList c;
    for (int i = 1; i <= AantalGroepen; ++i) c << GroepCode(i);
    return c;
}
// A push button inside a QDialog is auto-default unless told otherwise, so Enter in a text field
// would click it. Switching that off keeps Enter from pressing OK or a delete button by accident.
// The object name lets findChild locate the button.
QPushButton* MaakKnop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setAutoDefault(false);
    return k;
}
}  // namespace

// The fields hold working copies of the texts; Staat keeps its old texts until OK has checked all
// of them.
diaGrNamen::diaGrNamen(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaGrNamen"));
    setWindowTitle(QStringLiteral("Groepsnamen ingeven/wijzigen"));
    auto* frame = new QGroupBox(this);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Geef eventueel een herkenbare tekst aan de groep."), frame));
    auto* vast = new QLabel(QStringLiteral("'Gr01-' enz, blijft een vast voorvoegsel"), frame);
    vast->setStyleSheet(QStringLiteral("font-weight: bold"));
    fl->addWidget(vast);
    auto* vlak = new QWidget;
    auto* rl = new QGridLayout(vlak);
    rl->setVerticalSpacing(2);
    // Fields count from 1 and GroepTeksten from 0, so txt1[1] shows GroepTeksten[0]. Slot 0 of
    // txt1 stays null. value() gives an empty text for a missing entry.
    for (int i = 1; i <= AantalGroepen; ++i) {
        rl->addWidget(new QLabel(GroepCode(i), vlak), i, 0);
        txt1[i] = new QLineEdit(st.GroepTeksten.value(i - 1), vlak);
        txt1[i]->setObjectName(QStringLiteral("txt1_%1").arg(i));
        txt1[i]->setMinimumWidth(180);
        rl->addWidget(txt1[i], i, 1);
        // The index is captured by value, so each field keeps its own number after the loop has
        // ended.
        connect(txt1[i], &QLineEdit::editingFinished, this, [this, i]() { VeldVerlaten(i); });
    }
    auto* scroll = new QScrollArea(frame);
    // The layout must be filled before setWidget, or the scroll area would not size the content
    // properly. The scroll area also becomes the owner of vlak, which is why that was made without
    // a parent.
    scroll->setWidget(vlak);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fl->addWidget(scroll, 1);
    fl->addWidget(new QLabel(QStringLiteral("U bent vrij in de toe te voegen tekst."), frame));
    cmdOK = MaakKnop(this, "cmdOK", QStringLiteral("OK"));
    cmdAnnuleren = MaakKnop(this, "cmdAnnuleren", QStringLiteral("Annuleren"));
    connect(cmdOK, &QPushButton::clicked, this, [this]() {
        // The group file holds Windows-1252: a letter it cannot hold is named with the nearest
        // one it holds, and the user decides; nothing is taken before every text fits.
        for (int i = 1; i <= AantalGroepen; ++i) {
            // Applies the comma rule again in case a field has not yet reported that editing
            // finished. A text without commas passes straight through, so there is no second
            // message for it.
            VeldVerlaten(i);
            const auto tekst = tlm::ControleerCp1252(m_st.env.meldingen, GroepCode(i), txt1[i]->text(),
                                                     QStringLiteral("TLMGroepen.txt"));
            // No text back means the field is not settled: the focus goes there and the dialog
            // stays open. Fields handled earlier may already show adjusted text, but GroepTeksten
            // is still untouched.
            if (!tekst) {
                txt1[i]->setFocus();
                return;
            }
            // The accepted text goes back into the field because the storing loop below reads the
            // fields, not this result.
            if (*tekst != txt1[i]->text()) txt1[i]->setText(*tekst);
        }
        DialoogAfgebroken = false;
        // A separate loop, reached only when all fields passed, so the texts are taken all
        // together or not at all. Blanks at either end are dropped here.
        for (int i = 1; i <= AantalGroepen; ++i) m_st.GroepTeksten[i - 1] = txt1[i]->text().trimmed();
        accept();
    });
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this]() {
        DialoogAfgebroken = true;
        reject();
    });
    auto* kn = new QHBoxLayout;
    kn->addStretch();
    kn->addWidget(cmdAnnuleren);
    kn->addWidget(cmdOK);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame, 1);
    l->addLayout(kn);
    // With a parent the height follows it, but never under 400: a parent of 700 gives 687, one of
    // 380 gives 400. Without a parent it is 600.
    resize(330, ouder ? std::max(400, ouder->height() - 13) : 600);
}

// Turns "A,B" into "A_B" after telling the user. It is called both when a field is left and from
// OK; setText does not send editingFinished, so the change does not start another round.
void diaGrNamen::VeldVerlaten(int i) {
    if (!txt1[i]->text().contains(u',')) return;
    m_st.env.meldingen.informatie(QStringLiteral("Komma's worden veranderd in Underscores. (_)"));
    txt1[i]->setText(txt1[i]->text().replace(u',', u'_'));
}

// All widgets and connections are made before the first KiesBron call, since that method fills the
// list, both labels and the button state in one go.
diaKopieer::diaKopieer(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaKopieer"));
    setWindowTitle(QStringLiteral("Kopieer speler(s) naar een andere groep"));
    auto* frame = new QGroupBox(QStringLiteral("Spelers kopiëren"), this);
    cmbUitGroep = new QComboBox(frame);
    cmbUitGroep->setObjectName(QStringLiteral("cmbUitGroep"));
    cmbGrnamen = new QComboBox(frame);
    cmbGrnamen->setObjectName(QStringLiteral("cmbGrnamen"));
    cmbNBBgr = new QComboBox(frame);
    cmbNBBgr->setObjectName(QStringLiteral("cmbNBBgr"));
    lblSubgroep = new QLabel(frame);
    lstKeus = new QListWidget(frame);
    lstKeus->setObjectName(QStringLiteral("lstKeus"));
    lstKeus->setMinimumSize(380, 260);
    chkNBBgrOok = new QCheckBox(frame);
    chkNBBgrOok->setObjectName(QStringLiteral("chkNBBgrOok"));
    chkNBBnrOok = new QCheckBox(QStringLiteral("NBBnummer ook kopieren"), frame);
    chkNBBnrOok->setObjectName(QStringLiteral("chkNBBnrOok"));
    cmdAlles = MaakKnop(frame, "cmdAlles", QStringLiteral("Selecteer alles"));
    cmdNiets = MaakKnop(frame, "cmdNiets", QStringLiteral("Selecteer niets"));
    cmdKopieer = MaakKnop(this, "cmdKopieer", QStringLiteral("Kopieer"));
    cmdAnnuleren = MaakKnop(this, "cmdAnnuleren", QStringLiteral("Annuleren"));
    // Makes Enter cancel: the other buttons here are not auto-default, so none of them takes over
    // this role when it gets the focus.
    cmdAnnuleren->setDefault(true);

    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Uit spelergroep:"), frame), 0, 0);
    g->addWidget(cmbUitGroep, 1, 0);
    g->addWidget(lblSubgroep, 0, 1);
    g->addWidget(cmbNBBgr, 1, 1);
    g->addWidget(lstKeus, 2, 0, 1, 3);
    g->addWidget(cmdAlles, 3, 0);
    g->addWidget(cmdNiets, 3, 1);
    g->addWidget(chkNBBgrOok, 4, 0, 1, 2);
    g->addWidget(chkNBBnrOok, 5, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Kopieer hen naar groep:"), frame), 6, 0);
    g->addWidget(cmbGrnamen, 6, 1);
    auto* kn = new QHBoxLayout;
    kn->addStretch();
    kn->addWidget(cmdAnnuleren);
    kn->addWidget(cmdKopieer);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addLayout(kn);

    // activated comes only from a choice by the user. The setCurrentIndex calls inside KiesBron
    // and KiesSubgroep therefore do not call these methods again.
    connect(cmbUitGroep, &QComboBox::activated, this, &diaKopieer::KiesBron);
    connect(cmbNBBgr, &QComboBox::activated, this, &diaKopieer::KiesSubgroep);
    // itemChanged also comes from setCheckState in code, so the copy button follows ticks set by
    // the program as well as by the mouse.
    connect(lstKeus, &QListWidget::itemChanged, this, [this]() { Knop(); });
    connect(cmdAlles, &QPushButton::clicked, this, [this]() {
        // The subgroup choice goes back to its first entry before the ticks are set. The other way
        // round, KiesSubgroep would overwrite the ticks just made.
        KiesSubgroep(0);
        for (int i = 0; i < lstKeus->count(); ++i) lstKeus->item(i)->setCheckState(Qt::Checked);
    });
    connect(cmdNiets, &QPushButton::clicked, this, [this]() {
        // Same order as for selecting everything: KiesSubgroep may tick lines itself, so clearing
        // has to come last.
        KiesSubgroep(0);
        for (int i = 0; i < lstKeus->count(); ++i) lstKeus->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(cmdKopieer, &QPushButton::clicked, this, &diaKopieer::cmdKopieer_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this]() {
        DialoogAfgebroken = true;
        reject();
    });

    cmdKopieer->setEnabled(false);
    cmbUitGroep->addItems(Codes());
    cmbGrnamen->addItems(Codes());
    cmbGrnamen->setCurrentIndex(0);
    // Filling the combo boxes sends no activated signal, so the first group is loaded by hand.
    KiesBron(0);
    chkNBBnrOok->setChecked(false);
    chkNBBnrOok->setEnabled(false);
    chkNBBgrOok->setChecked(true);
    chkNBBgrOok->setEnabled(true);
}

// Copying is possible only with at least one ticked line. The loop stops at the first tick it
// finds, and an empty list disables the button.
void diaKopieer::Knop() {
    bool iets = false;
    for (int i = 0; i < lstKeus->count() && !iets; ++i) iets = lstKeus->item(i)->checkState() == Qt::Checked;
    cmdKopieer->setEnabled(iets);
}

// Rebuilds everything that depends on the source group: player lines, subgroups, captions and
// button state. It also sets the combo index, so that a call from code and a choice by the user
// end in the same state.
void diaKopieer::KiesBron(int i) {
    cmbUitGroep->setCurrentIndex(i);
    const QString bron = cmbUitGroep->currentText();
    lstKeus->clear();
    cmbNBBgr->clear();
    QStringList regels;
    for (const Rij& r : m_st.SpelerTabel)
        if (r[kGroep] == bron) regels << modGroepen::KopieerLijstRegel(r);
    // The stable sort leaves lines that compare as equal in the order of the member table.
    std::stable_sort(regels.begin(), regels.end(), tlm::NederlandsVoor);  // by surname, Çelik under C
    for (const QString& r : regels) {
        auto* it = new QListWidgetItem(r, lstKeus);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so the unticked state must
        // be set explicitly.
        it->setCheckState(Qt::Unchecked);
    }
    // The player lines have to be in the list before this point, because KiesSubgroep ticks
    // existing lines. A group without subgroups skips that call and keeps all its players
    // unticked.
    cmbNBBgr->addItems(modGroepen::Subgroepen(m_st, bron));
    if (cmbNBBgr->count() > 0) KiesSubgroep(0);
    const bool import = bron == m_st.ImportGroep;
    chkNBBgrOok->setText(import ? QStringLiteral("NBBgroep ook kopieren") : QStringLiteral("Subgroeptekst ook mee kopieren"));
    chkNBBnrOok->setVisible(import);
    lblSubgroep->setText(import ? QStringLiteral("Selecteer de spelers van 'NBBgroep':")
                                : QStringLiteral("Selecteer de spelers van 'Subgroep':"));
    // Clearing the list sends no itemChanged. For a group without players nothing else would
    // update the button, and it would keep the state of the previous group.
    Knop();
}

// Sets every tick anew from the chosen subgroup, so ticks placed by hand are lost. Each line is
// traced back to its player through the key in its text.
void diaKopieer::KiesSubgroep(int i) {
    // An index outside the subgroup list, or any index when that list is empty, leaves the ticks
    // as they are.
    if (i < 0 || i >= cmbNBBgr->count()) return;
    cmbNBBgr->setCurrentIndex(i);
    const QString waarde = cmbNBBgr->currentText();
    for (int j = 0; j < lstKeus->count(); ++j) {
        const QString key = modGroepen::KeyVanRegel(lstKeus->item(j)->text());
        // Starts as false so that a line whose key is not found in the table ends up unticked.
        bool aan = false;
        for (const Rij& r : m_st.SpelerTabel)
            if (r[kKey] == key) {
                // The first row with this key decides, and the search for this line ends there.
                aan = modGroepen::HoortBijSubgroep(r, waarde);
                break;
            }
        lstKeus->item(j)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }
    if (lstKeus->count() > 0) lstKeus->setCurrentRow(0);
    Knop();
}

void diaKopieer::cmdKopieer_Click() {
    // The target is cut to its first five characters, the length of a fixed prefix such as
    // "Gr01-".
    const QString bron = cmbUitGroep->currentText(), doel = cmbGrnamen->currentText().left(5);
    // The member file changes; players that stood there once stand there twice: Enter keeps it.
    if (!m_st.env.meldingen.vraagVerwijderen(QStringLiteral("U gaat spelers kopiëren van groep '") + bron +
                                                 QStringLiteral("' naar groep '") + doel + QStringLiteral("'.\r\n\r\n") +
                                                 QStringLiteral("Pas op: Reeds bestaande spelers in '") + doel +
                                                 QStringLiteral("' zullen er daarna 2 keer in staan en zult u handmatig "
                                                                "moeten verwijderen!"),
                                             QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The keys are collected from the ticked lines before the table changes, so the copying does
    // not depend on the list widget.
    QStringList keys;
    for (int j = 0; j < lstKeus->count(); ++j)
        if (lstKeus->item(j)->checkState() == Qt::Checked) keys << modGroepen::KeyVanRegel(lstKeus->item(j)->text());
    const int n = modGroepen::KopieerSpelers(m_st, keys, doel, chkNBBgrOok->isChecked());
    DialoogAfgebroken = false;
    // The count is reported only when the file was written; the dialog closes in either case.
    if (modLeden::SchrijfSpelerHoofdbestand(m_st))
        m_st.env.meldingen.informatie(QStringLiteral("Er zijn ") + QString::number(n) + QStringLiteral(" spelers gekopieerd."));
    accept();
}

// The dialog stays open after a deletion, so several subgroups can be removed in one visit.
// "Terug" simply accepts, as each deletion has been dealt with by then.
frmVerwSubgroep::frmVerwSubgroep(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmVerwSubgroep"));
    setWindowTitle(QStringLiteral("Verwijderen van een subgroep"));
    cmbTLMgr = new QComboBox(this);
    cmbTLMgr->setObjectName(QStringLiteral("cmbTLMgr"));
    cmbSubGr = new QComboBox(this);
    cmbSubGr->setObjectName(QStringLiteral("cmbSubGr"));
    lblSubGr = new QLabel(this);
    cmdVerwijderen = MaakKnop(this, "cmdVerwijderen", QStringLiteral("Verwijderen ..."));
    cmdTerug = MaakKnop(this, "cmdTerug", QStringLiteral("Terug"));
    auto* l = new QGridLayout(this);
    auto* kop = new QLabel(QStringLiteral("Verwijdert ALLE spelers van een geselecteerde Subgroep cq NBBgroep."), this);
    l->addWidget(kop, 0, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Verwijder ALLE spelers "), this), 1, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("uit deze Spelergroep:"), this), 2, 0);
    l->addWidget(lblSubGr, 2, 1);
    l->addWidget(cmbTLMgr, 3, 0);
    l->addWidget(cmbSubGr, 3, 1);
    l->addWidget(cmdVerwijderen, 4, 0);
    l->addWidget(cmdTerug, 4, 1);
    connect(cmbTLMgr, &QComboBox::activated, this, &frmVerwSubgroep::KiesGroep);
    connect(cmdVerwijderen, &QPushButton::clicked, this, &frmVerwSubgroep::cmdVerwijderen_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    cmbTLMgr->addItems(Codes());
    KiesGroep(0);
}

// Refills the subgroup list for the chosen group. It also runs after each deletion, so the list
// shows what is left.
void frmVerwSubgroep::KiesGroep(int i) {
    cmbTLMgr->setCurrentIndex(i);
    const QString code = cmbTLMgr->currentText();
    cmbSubGr->clear();
    cmbSubGr->addItems(modGroepen::Subgroepen(m_st, code, true));
    if (cmbSubGr->count() > 0) cmbSubGr->setCurrentIndex(0);
    lblSubGr->setText(code == m_st.ImportGroep ? QStringLiteral("met deze NBBgroep:") : QStringLiteral("met deze SUBgroep:"));
    // With no subgroup to choose, the button is off and the click handler cannot run with an empty
    // choice list.
    cmdVerwijderen->setEnabled(cmbSubGr->count() > 0);
}

void frmVerwSubgroep::cmdVerwijderen_Click() {
    // Both texts are copied first: the question, the deletion and the result must concern the same
    // choice, and KiesGroep clears the subgroup box at the end.
    const QString code = cmbTLMgr->currentText(), sub = cmbSubGr->currentText();
    if (!m_st.env.meldingen.vraagVerwijderen(QStringLiteral("U gaat alle spelers van Subgroep '") + sub + QStringLiteral("'\r\n") +
                                                 QStringLiteral("uit TLMgroep '") + code +
                                                 QStringLiteral("' verwijderen!\r\n\r\nWeet u het zeker?"),
                                             QStringLiteral("Verwijderen?"), tlm::MeldingSoort::Informatie,
                                             tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The rows leave the table in memory first, and the write that follows stores what remains. If
    // that write fails, the table is loaded from the file again to bring the rows back.
    const int n = modGroepen::VerwijderSubgroep(m_st, code, sub);
    if (modLeden::SchrijfSpelerHoofdbestand(m_st))
        m_st.env.meldingen.informatie(QStringLiteral("Klaar! \r\nEr zijn ") + QString::number(n) +
                                      QStringLiteral(" speler(s) verwijderd."));
    else
        // The players stay, as the file still holds them; a file that cannot be read again is
        // named there, and no write follows.
        static_cast<void>(modLeden::LeesSpelerHoofdbestand(m_st));
    // Runs after success and failure alike, so the subgroup list matches whatever the table now
    // holds.
    KiesGroep(cmbTLMgr->currentIndex());
}

}  // namespace rosterix
