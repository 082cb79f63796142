/*
 * Shows what a log transfer file holds and reduces st.LogLijnen to the letters the user ticks.
 * Form_Load splits st.LogKop into its labels, lists the letters and compares their number with the
 * session's lines counted by AantalSessieLijnen. st.LogLijnen is both input and output:
 * cmdImport_Click replaces it with the ticked letters, and reject empties it. The caller must set
 * both fields before constructing the dialog, since the constructor runs Form_Load.
 */
#include "diaLogImport.h"

#include "Melding.h"
#include "Staat.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

int AantalSessieLijnen(const Staat& st) {
    // The line table holds rows 1..L; a row without a letter ends it.
    int n = 0;
    for (int r = 1; r <= st.LijnTabel.bovenRij(); ++r) {
        // Counting stops at the first gap: letters A, B, blank, D in column 2 give 2, not 3. A
        // table without rows gives 0.
        if (st.LijnTabel.waarde(r, 2).trimmed().isEmpty()) break;
        n = r;
    }
    return n;
}

diaLogImport::diaLogImport(Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("diaLogImport"));
    setWindowTitle(QStringLiteral("Importeer lijnen uit Logbestand "));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    auto* Frame2 = new QGroupBox(QStringLiteral("Specificatie van data in het log-hulpbestand."), this);
    auto* g = new QGridLayout(Frame2);
    // The labels start with the dialog as parent. Adding one to the grid moves it into Frame2,
    // while Label11 goes into the outer layout and stays a direct child.
    auto maakLabel = [this](const char* naam) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(naam));
        return l;
    };
    Label4 = maakLabel("Label4");
    Label5 = maakLabel("Label5");
    Label7 = maakLabel("Label7");
    g->addWidget(new QLabel(QStringLiteral("Zittingdatum-tijd:"), Frame2), 0, 0);
    g->addWidget(Label4, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("NBB-bestandsnaam:"), Frame2), 1, 0);
    g->addWidget(Label5, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Lijnen:"), Frame2), 2, 0);
    g->addWidget(Label7, 2, 1);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMaximumHeight(110);
    const QString rood = QStringLiteral("color: red; font-weight: bold;");
    auto* Label9 = new QLabel(QStringLiteral("Weet u zeker dat deze Logboek-contracten bij deze zitting horen?"), this);
    // What an import replaces: the contracts of the log's own boards in the lines ticked.
    auto* Label10 = new QLabel(QStringLiteral("De contracten van de spellen in het logboek worden vervangen; "
                                              "de andere contracten van de zitting blijven staan."),
                               this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setWordWrap(true);
    Label9->setStyleSheet(rood);
    Label10->setStyleSheet(rood);
    Label11 = maakLabel("Label11");
    Label11->setText(QStringLiteral("Let op: aantal lijnen is NIET gelijk, een Combitafel kan NIET!"));
    Label11->setVisible(false);
    cmdImport = new QPushButton(QStringLiteral("Importeer"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdImport->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    CancelButton = new QPushButton(QStringLiteral("Annuleren"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Enter keeps the contracts as they are: "Importeer" takes a click.
    cmdImport->setAutoDefault(false);
    // Making this the default is not enough by itself: an auto-default "Importeer" would take over
    // Enter as soon as it had the focus, which is why that is switched off above.
    CancelButton->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdImport);
    knoppen->addStretch();
    knoppen->addWidget(CancelButton);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame2);
    l->addWidget(new QLabel(QStringLiteral("Selecteerde hier de lijnen die geimporteerd moeten worden."), this));
    l->addWidget(List1);
    l->addWidget(Label9);
    l->addWidget(Label10);
    l->addWidget(Label11);
    l->addLayout(knoppen);
    connect(cmdImport, &QPushButton::clicked, this, &diaLogImport::cmdImport_Click);
    connect(CancelButton, &QPushButton::clicked, this, &diaLogImport::CancelButton_Click);
    // With unequal numbers of lines this already brings up a message, before the dialog itself is
    // shown.
    Form_Load();
}

void diaLogImport::Form_Load() {
    // Splits at the last blank, since date and time are themselves separated by blanks:
    // "05-03-2024  19:30:12 Dinsdag" gives "05-03-2024  19:30:12" and "Dinsdag".
    const qsizetype p = st.LogKop.lastIndexOf(u' ');
    // A head without a blank has no name part: all of it is the date.
    Label4->setText(p < 0 ? st.LogKop : st.LogKop.left(p));
    Label5->setText(p < 0 ? QString() : st.LogKop.mid(p + 1));
    Label7->setText(st.LogLijnen);
    List1->clear();
    const int L = AantalSessieLijnen(st);
    for (int i = 0; i < st.LogLijnen.size(); ++i) {
        // Giving List1 as parent appends the item and makes the list its owner. Its text is the
        // single letter that cmdImport_Click later joins up again.
        auto* item = new QListWidgetItem(QString(st.LogLijnen[i]), List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The position in the log decides: with 2 session lines and "ABC", A and B start ticked
        // and C does not. The user can still change the ticks.
        item->setCheckState(i < L ? Qt::Checked : Qt::Unchecked);
    }
    // Warns in both directions. With 4 session lines and "ABC" all three letters are ticked, but
    // the numbers differ and the warning still appears.
    if (L != st.LogLijnen.size()) {
        Label11->setVisible(true);
        st.meldingen().informatie(QStringLiteral("Er zijn ") + QString::number(L) +
                                  QStringLiteral(" lijnen aangemaakt, maar het logboek bevat ") +
                                  QString::number(st.LogLijnen.size()) + QStringLiteral(" lijnen.") +
                                  QStringLiteral("\r\n") +
                                  QStringLiteral("Een combitafel kan niet worden verwerkt, overige tafels wel."));
    }
}

void diaLogImport::cmdImport_Click() {
    QString gekozen;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) gekozen += List1->item(i)->text();
    // With nothing ticked this is empty, the same as after cancelling, so the caller needs to look
    // only at st.LogLijnen.
    st.LogLijnen = gekozen;
    accept();
}

void diaLogImport::CancelButton_Click() { reject(); }

// Overridden because Escape and the close box end in reject() without touching CancelButton.
// Clearing the letters here covers all three ways out, and without it the full list from the log
// would remain as if chosen.
void diaLogImport::reject() {
    st.LogLijnen.clear();
    QDialog::reject();
}

}  // namespace talmoro
