/*
 * Lets the user tie pairs of one line to fixed pair numbers and keeps the result as entries in
 * List1. The constructor fills both combo boxes from what modFix finds for the line. The list
 * widget is the only store: an item holds its text, from which modFix tells the placed pairs and
 * taken positions, and the member keys as hidden data. Status carries a refused choice from the
 * combo box handlers to cmdKlaar_Click, which then keeps the dialog open. After accept the caller
 * reads the entries with Lijst and Sleutels, whose indexes match row by row.
 */
#include "diaFix.h"

#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "modFix.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace seatora {

diaFix::diaFix(Staat& st, int lijnNr, const QStringList& nieuweParenAlle, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_lijnNr(lijnNr) {
    setWindowTitle(QStringLiteral("Opgeven van FIX-paar "));
    setObjectName(QStringLiteral("diaFix"));
    auto* g = new QGridLayout(this);
    Label1 = new QLabel(this);
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    Label1->setWordWrap(true);
    Label2 = new QLabel(this);
    cmbSpelers = new QComboBox(this);
    cmbSpelers->setMinimumWidth(330);
    cmbVastPaar = new QComboBox(this);
    cmdOk = tlm::Knop(QStringLiteral("Keuze OK >>>"), QStringLiteral("cmdOk"), this);
    List1 = new QListWidget(this);
    List1->setMinimumWidth(230);
    cmdSelVerwijder = tlm::Knop(QStringLiteral("Selecteer om te verwijderen"), QStringLiteral("cmdSelVerwijder"), this);
    cmdKlaar = tlm::Knop(QStringLiteral("Klaar"), QStringLiteral("cmdKlaar"), this);
    cmdAnnuleren = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("cmdAnnuleren"), this);
    g->addWidget(Label1, 0, 0, 1, 3);
    g->addWidget(Label2, 1, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dit paar ( bijv met 'rolstoeler'):"), this), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("(reeds gekozen)"), this), 2, 2);
    g->addWidget(cmbSpelers, 3, 0);
    g->addWidget(new QLabel(QStringLiteral("Krijgt paarnr:"), this), 4, 0);
    g->addWidget(cmbVastPaar, 5, 0);
    g->addWidget(cmdOk, 5, 1);
    g->addWidget(List1, 3, 2, 4, 1);
    g->addWidget(cmdSelVerwijder, 7, 2);
    g->addWidget(cmdKlaar, 8, 1);
    g->addWidget(cmdAnnuleren, 8, 2);
    // `activated` fires on a choice by the user, not when items are added in code, so filling the
    // boxes below raises no warnings.
    connect(cmbSpelers, &QComboBox::activated, this, [this](int) { cmbSpelers_Click(); });
    connect(cmbVastPaar, &QComboBox::activated, this, [this](int) { cmbVastPaar_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, &diaFix::cmdOk_Click);
    connect(cmdSelVerwijder, &QPushButton::clicked, this, &diaFix::cmdSelVerwijder_Click);
    connect(cmdKlaar, &QPushButton::clicked, this, &diaFix::cmdKlaar_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);

    // Both boxes stay empty when there are no pair choices; the two check handlers then return
    // true without touching Status.
    const modFix::FixBron bron = modFix::FixBronVan(st, lijnNr, nieuweParenAlle);
    if (bron.paarKeuzes.size() > 0) {
        // The list shows each pair by its names; the member keys that follow them in a choice
        // (two of six digits, run together) go with the entry, unseen.
        for (const QString& k : bron.paarKeuzes) cmbSpelers->addItem(modFix::PaarKeuzeTekst(k), k);
        // Row 1 becomes "A" (64 + 1), row 2 "B", and so on.
        cmbVastPaar->addItems(modFix::PositieKeuzes(st, QChar(64 + lijnNr), bron.paarKeuzes));
    }
    // The dialog still exists after this warning, but without its explanatory texts and with the
    // pair data for FixPaarRegel left empty.
    if (!bron.gelezen) {
        st.meldingen().waarschuwing(QStringLiteral("Het parenbestand van deze lijn kan niet worden gelezen!"));
        return;
    }
    m_pid = bron.pid;
    m_aantalVaste = bron.aantalVaste;
    m_nieuweParen = bron.nieuweParen;
    Label1->setText(QStringLiteral("Kies een paar en geef het een paarnummer dat tijdens de hele zitting aan dezelfde tafel blijft spelen."));
    Label2->setText(QStringLiteral("(Het zijn de paarnummer(s) met de paarse vierkantjes.)"));
}

// Replaces the whole list, so any ticks set by the user are lost.
void diaFix::ZetLijst(const QStringList& lijst, const QStringList& sleutels) {
    List1->clear();
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        auto* item = new QListWidgetItem(lijst[i], List1);
        // value(i) gives an empty string when `sleutels` is shorter than `lijst`, so entries
        // without known keys are allowed.
        item->setData(Qt::UserRole, sleutels.value(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList diaFix::Sleutels() const {
    QStringList l;
    for (int i = 0; i < List1->count(); ++i) l << List1->item(i)->data(Qt::UserRole).toString();
    return l;
}

QStringList diaFix::Lijst() const {
    QStringList l;
    for (int i = 0; i < List1->count(); ++i) l << List1->item(i)->text();
    return l;
}

// Checks the chosen pair against the entries in the list. Status is cleared first, so it tells the
// outcome of the latest check only; 1 means that the pair was already placed.
bool diaFix::cmbSpelers_Click() {
    if (cmbSpelers->count() == 0) return true;
    Status = 0;
    // The pair number is taken from the first three characters of the hidden choice data, not from
    // the shown names. The underscores make it match as a whole: "_1_" is not found in "_12_".
    if (modFix::GeplaatsteParen(Lijst()).contains(u'_' + cmbSpelers->currentData().toString().left(3).trimmed() + u'_')) {
        m_st.meldingen().waarschuwing(QStringLiteral("Dit paar is al geplaatst!\r\nKies een ander paar."));
        Status = 1;
        return false;
    }
    return true;
}

// The same check for the position, with Status 2 when it is taken.
bool diaFix::cmbVastPaar_Click() {
    if (cmbVastPaar->count() == 0) return true;
    Status = 0;
    if (modFix::BezettePosities(Lijst()).contains(u'_' + cmbVastPaar->currentText().trimmed() + u'_')) {
        m_st.meldingen().waarschuwing(QStringLiteral("Deze positie is al bezet!\r\nKies een andere positie."));
        Status = 2;
        return false;
    }
    return true;
}

// Adds the chosen pair and position as a new entry, after running both checks again, since the
// list may have changed after the boxes were set. A refused pair stops the test there, so the user
// gets one warning, not two.
void diaFix::cmdOk_Click() {
    if (!cmbSpelers_Click() || !cmbVastPaar_Click()) {
        // The warning has just been shown and nothing was added, so the refusal must not hold up
        // "Klaar" as well.
        Status = 0;
        return;
    }
    const QString keuze = cmbSpelers->currentData().toString();
    const QString regel = modFix::FixPaarRegel(keuze, cmbVastPaar->currentText(), m_pid,
                                               m_aantalVaste, m_nieuweParen);
    // No entry could be made from this choice; the list stays as it is.
    if (regel.isEmpty()) return;
    // The pair's members go with the entry, so that it can be found again once a run has
    // seated the line anew.
    ZetLijst(Lijst() << regel, Sleutels() << keuze.right(12));
    List1->setCurrentRow(0);
}

// Removes the first ticked entry per click. With rows 0 and 2 ticked, row 0 goes and the other
// keeps its tick as row 1.
void diaFix::cmdSelVerwijder_Click() {
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) {
            // takeItem hands the item over to the caller, so it must be deleted here.
            delete List1->takeItem(i);
            return;
        }
}

// Closes with the list as result, unless the last choice in a box was refused. That block lasts
// until a new choice passes its check or "Keuze OK" is pressed.
void diaFix::cmdKlaar_Click() {
    if (Status == 1) {
        m_st.meldingen().waarschuwing(QStringLiteral("Het paar was al gekozen, u moet een ander paar kiezen!"));
        return;
    }
    if (Status == 2) {
        m_st.meldingen().waarschuwing(QStringLiteral("Deze positie was al bezet, u moet een andere positie kiezen!"));
        return;
    }
    accept();
}

}  // namespace seatora
