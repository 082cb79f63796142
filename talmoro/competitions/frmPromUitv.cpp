/*
 * Builds the dialog that previews promotion and relegation for the active round and carries them
 * out. The constructor lays out the widgets and ends by filling them through ToonEindstand, which
 * computes the final standing and calls cmdSorteer_Click for the new division. Both results stay
 * in m_eind and m_indeling, so cmdAkkoord_Click writes the same data the lists show instead of
 * computing it again. ToonEindstand has to run before the other two, because they work from what
 * it stored.
 */
#include "frmPromUitv.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmPromUitv::frmPromUitv(talmoro::Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmPromUitv"));
    setWindowTitle(QStringLiteral("Promotie/degradatie doorvoeren"));
    if (ouder) setWindowIcon(ouder->window()->windowIcon());
    // The round number is read once, when the window is built. With round 2 active, Label4 names
    // round 2 while Label3 and Label1 name round 3.
    const int r = st.ActCompRonde;

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Label4 = new QLabel(QStringLiteral("Eindstand van bestaande Ronde ") + QString::number(r), frame);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label3 = new QLabel(QStringLiteral("Nieuwe indeling voor Ronde ") + QString::number(r + 1), frame);
    Label3->setObjectName(QStringLiteral("Label3"));
    for (QLabel* l : {Label4, Label3}) l->setStyleSheet(QStringLiteral("font-weight: bold; color: blue;"));
    QFont lijstFont(QStringLiteral("Arial"));
    lijstFont.setPointSize(9);
    lst1 = new QListWidget(frame);
    lst1->setObjectName(QStringLiteral("lst1"));
    lst1->setFont(lijstFont);
    lstSortC = new QListWidget(frame);
    lstSortC->setObjectName(QStringLiteral("lstSortC"));
    lstSortC->setFont(lijstFont);
    Text1 = new QPlainTextEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSize(8);
    Text1->setFont(klein);
    Text1->setTabStopDistance(40);
    Text1->setMaximumWidth(170);
    auto* koppen = new QHBoxLayout;
    const char* kop[] = {"Lijn", "Perc", "Cnr", "Bijz", "Paar"};
    const char* kopNaam[] = {"Label9", "Label12", "Label13", "Label11", "Label10"};
    const int kopBreedte[] = {28, 62, 30, 32, 0};
    // The three arrays run in step, one entry per column heading. A width of 0, as for Paar,
    // leaves that label without a fixed width.
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QString::fromLatin1(kop[i]), frame);
        l->setObjectName(QString::fromLatin1(kopNaam[i]));
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        if (kopBreedte[i] > 0) l->setFixedWidth(kopBreedte[i]);
        koppen->addWidget(l);
    }
    koppen->addStretch();
    Label1 = new QLabel(QStringLiteral("Indien akkoord dan wordt de promotie/degradatie doorgevoerd en worden de paren ingedeeld in "
                                       "competitie-Ronde ") +
                            QString::number(r + 1),
                        frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("Verdere indeling doet u via het menu: Competitie-Ronde indelen"), frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    cmdAkkoord = tlm::Knop(QStringLiteral("Akkoord"), QStringLiteral("cmdAkkoord"), frame, QStringLiteral("rgb(192, 255, 192)"));
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), this, QStringLiteral("rgb(0, 192, 0)"));

    auto* links = new QVBoxLayout;
    links->addWidget(Label4);
    links->addLayout(koppen);
    links->addWidget(lst1, 1);
    auto* midden = new QVBoxLayout;
    midden->addWidget(new QLabel(QStringLiteral("Aantal prom/degr"), frame));
    midden->addWidget(Text1, 1);
    for (const char* t : {"P = Promotie", "D = Degradatie", "BUM = Buiten mededinging "}) midden->addWidget(new QLabel(QString::fromLatin1(t), frame));
    midden->addWidget(Label1);
    midden->addWidget(Label2);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Label3);
    rechts->addWidget(lstSortC, 1);
    rechts->addWidget(cmdAkkoord, 0, Qt::AlignRight);
    auto* fl = new QHBoxLayout(frame);
    fl->addLayout(links, 5);
    fl->addLayout(midden, 2);
    fl->addLayout(rechts, 4);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(frame, 1);
    lay->addWidget(cmdEinde, 0, Qt::AlignRight);

    // As wide as the main window, as high as the screen allows.
    const int breedte = ouder ? ouder->window()->width() : 867;
    int hoogte = 600;
    // An available height of 1080 gives 1027 here, which resize then cuts to 700. The floor of 400
    // counts on screens with less than 453 available, and without a primary screen the 600 stays.
    if (QScreen* s = QApplication::primaryScreen()) hoogte = std::max(400, s->availableGeometry().height() - 53);
    resize(std::max(breedte, 820), std::min(hoogte, 700));

    connect(cmdAkkoord, &QPushButton::clicked, this, [this] { cmdAkkoord_Click(); });
    // Terug ends the dialog through accept, so exec() then returns Accepted even when nothing was
    // carried out. The result code does not tell a caller whether the next round was written.
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    ToonEindstand();
}

// Recomputes the standing and refreshes what depends on it. When agreement is not possible, the
// button is disabled and m_indeling is cleared along with the lists, so no division from an
// earlier call stays behind.
void frmPromUitv::ToonEindstand() {
    lst1->clear();
    Text1->clear();
    m_eind = modPromotie::BepaalEindstand(m_st);
    cmdAkkoord->setEnabled(m_eind.akkoordMogelijk);
    if (!m_eind.akkoordMogelijk) {
        lstSortC->clear();
        m_indeling.clear();
        return;
    }
    Text1->setPlainText(m_eind.overzicht());
    for (const auto& r : m_eind.regels) lst1->addItem(r.tekst(m_st.DecimaalTeken));
    cmdSorteer_Click();
}

void frmPromUitv::cmdSorteer_Click() {
    lstSortC->clear();
    m_indeling = modPromotie::NieuweIndeling(m_eind);
    for (const auto& r : m_indeling) lstSortC->addItem(r.tekst());
}

// Gives true only once the next round has been written. The first test repeats the condition of
// the disabled button, because this method is public and can be called without a click.
bool frmPromUitv::cmdAkkoord_Click() {
    if (!m_eind.akkoordMogelijk) return false;
    // A round already seated or played is replaced only when the user says so.
    const QString vraag = modPromotie::VervangVraag(m_st);
    // An empty question means there is nothing to replace, and the write follows without asking.
    if (!vraag.isEmpty() && !m_st.meldingen().vraagVerwijderen(vraag, QString(), tlm::MeldingSoort::Vraag)) return false;
    if (!modPromotie::SchrijfVolgendeRonde(m_st, m_eind, m_indeling)) return false;
    m_st.meldingen().waarschuwing(QStringLiteral("De promotie/degradatie is doorgevoerd.\r\n"
                                                 "Ga verder met het indelen van deze nieuwe competitie-Ronde."));
    return true;
}
