/*
 * Lets the user pick sessions and lines, computes the individual standing from them and opens the
 * window that shows it. Data runs in steps: m_alle holds the sessions read from the current
 * folder, m_getoond those that pass the filter, the ticks in lst2Sort the chosen ones, and List1
 * the lines found in these. A change in one step empties or refills what comes after it. The flag
 * m_stepbridge decides which folder is read, and in that mode the sessions are first imported into
 * a working copy.
 */
#include "frmCompIndInst.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "frmCompStandInd.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A style sheet also reaches the widgets inside the frame, so the second rule sets those back to
// black and normal weight; otherwise everything in the frame would be blue and bold.
QGroupBox* CiiFrame(const QString& titel) {
    auto* f = new QGroupBox(titel);
    f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; } QGroupBox * { color: black; font-weight: normal; }"));
    return f;
}

// Names a widget and returns it with its own type, so that creating, naming and assigning fit in
// one expression.
template <class W>
W* CiiNaam(W* w, const char* naam) {
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

}  // namespace

frmCompIndInst::frmCompIndInst(talmoro::Staat& st, tlm::Printerkeuze& keuze, talmoro::Vensteropener* opener,
                               QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze), m_opener(opener) {
    setObjectName(QStringLiteral("frmCompIndInst"));
    setWindowTitle(QStringLiteral("Instellingen en Tonen/Printen van bijv de stand van een Zomercompetitie"));
    // The result window is shown through this callable, so the way of showing can be replaced
    // without touching cmdToonOverzInd_Click.
    toonModaal = [](QDialog& d) { d.exec(); };
    auto* laag = new QGridLayout(this);

    auto* bron = CiiFrame(QStringLiteral("Soort zittingen"));
    auto* bl = new QGridLayout(bron);
    optGewoon = CiiNaam(new QRadioButton(QStringLiteral("TLM-zittingen")), "optGewoon");
    optStepbr = CiiNaam(new QRadioButton(QStringLiteral("STEPBRIDGE-zittingen")), "optStepbr");
    cmdStepHelp = CiiNaam(new QPushButton(QStringLiteral("?")), "cmdStepHelp");
    cmdStepHelp->setFixedWidth(28);
    bl->addWidget(optGewoon, 0, 0);
    bl->addWidget(optStepbr, 0, 1);
    bl->addWidget(cmdStepHelp, 0, 2);
    bl->addWidget(new QLabel(QStringLiteral("(NIET van zittingen met individuele schema's)")), 1, 0, 1, 3);
    laag->addWidget(bron, 0, 0);

    auto* telling = CiiFrame(QStringLiteral("Toon alleen de zittingen met:"));
    auto* tl = new QVBoxLayout(telling);
    opt1_0 = CiiNaam(new QRadioButton(QStringLiteral("Percentagetelling (%)")), "opt1_0");
    opt1_1 = CiiNaam(new QRadioButton(QStringLiteral("Butlertelling (IMP's)")), "opt1_1");
    opt1_0->setChecked(true);
    tl->addWidget(opt1_0);
    tl->addWidget(opt1_1);
    laag->addWidget(telling, 1, 0);

    auto* filter = CiiFrame(QStringLiteral("Toon de zittingen"));
    auto* fl = new QVBoxLayout(filter);
    fl->addWidget(new QLabel(QStringLiteral("met de volgende (deel-)tekst in de naam:")));
    Text1 = CiiNaam(new QLineEdit, "Text1");
    fl->addWidget(Text1);
    laag->addWidget(filter, 2, 0);

    auto* voorw = CiiFrame(QStringLiteral("Voorwaarden"));
    auto* vl = new QVBoxLayout(voorw);
    for (const char* t : {"1. De Spelers moeten een NAAM hebben. ", "2. De zittinguitslag moet bekend zijn.",
                          "3. Schema's 'HervDoorw' uitgesloten"})
        vl->addWidget(new QLabel(QString::fromUtf8(t)));
    laag->addWidget(voorw, 3, 0);

    auto* namen = new QGridLayout;
    namen->addWidget(new QLabel(QStringLiteral("Naam voor dit overzicht:")), 0, 0);
    txtIndNaam = CiiNaam(new QLineEdit, "txtIndNaam");
    namen->addWidget(txtIndNaam, 0, 1);
    namen->addWidget(new QLabel(QStringLiteral("Datum:")), 1, 0);
    txtIndDatum = CiiNaam(new QLineEdit, "txtIndDatum");
    namen->addWidget(txtIndDatum, 1, 1);
    for (QLineEdit* e : {txtIndNaam, txtIndDatum}) e->setToolTip(QStringLiteral("Verschijnt op de prints"));
    laag->addLayout(namen, 4, 0);

    auto* midden = new QVBoxLayout;
    midden->addWidget(new QLabel(QStringLiteral("Selecteer de zitting(en) die u wilt zien.")));
    lst2Sort = CiiNaam(new QListWidget, "lst2Sort");
    lst2Sort->setMinimumWidth(300);
    midden->addWidget(lst2Sort);
    Label10 = CiiNaam(new QLabel, "Label10");
    midden->addWidget(Label10);
    auto* knoppen = new QHBoxLayout;
    cmdSelAlles = CiiNaam(new QPushButton(QStringLiteral("Selecteer alles")), "cmdSelAlles");
    cmdSelNiets = CiiNaam(new QPushButton(QStringLiteral("Selecteer niets")), "cmdSelNiets");
    knoppen->addWidget(cmdSelAlles);
    knoppen->addWidget(cmdSelNiets);
    midden->addLayout(knoppen);
    cmdSplitsSteplijnen = CiiNaam(new QPushButton(QStringLiteral("Splits de lijnen van 1 gekozen Step-zitting")),
                                  "cmdSplitsSteplijnen");
    cmdSplitsSteplijnen->setToolTip(
        QStringLiteral("Bij meer dan 1 lijn in de Step-zitting worden aparte bestanden aangemaakt. "));
    // Splitting works on one Stepbridge session at a time: optStepbr_Click makes the button
    // visible and VulLijnkeuze enables it when exactly one session is ticked.
    cmdSplitsSteplijnen->setEnabled(false);
    cmdSplitsSteplijnen->hide();
    midden->addWidget(cmdSplitsSteplijnen);
    laag->addLayout(midden, 0, 1, 5, 1);

    auto* lijnen = CiiFrame(QStringLiteral("Welke lijn(en) in de Competitiestand?"));
    auto* ll = new QVBoxLayout(lijnen);
    ll->addWidget(new QLabel(QStringLiteral("De aangevinkte lijn(en) verschijnen in de competitiestand.")));
    List1 = CiiNaam(new QListWidget, "List1");
    List1->setMaximumWidth(120);
    ll->addWidget(List1);
    auto* mix = new QLabel(QStringLiteral("(Bij meerdere lijnen tegelijk worden de spelers gemixed)"));
    mix->setWordWrap(true);
    ll->addWidget(mix);
    laag->addWidget(lijnen, 0, 2, 3, 1);
    cmdToonOverzInd = CiiNaam(new QPushButton(QStringLiteral("Toon/Print overzicht")), "cmdToonOverzInd");
    cmdToonOverzInd->setStyleSheet(QStringLiteral("QPushButton { background: #C0FFC0; }"));
    laag->addWidget(cmdToonOverzInd, 3, 2);
    cmdEinde = CiiNaam(new QPushButton(QStringLiteral("Terug")), "cmdEinde");
    cmdEinde->setStyleSheet(QStringLiteral("QPushButton { background: #80FF80; }"));
    laag->addWidget(cmdEinde, 5, 2);
    // findChildren only finds buttons that already belong to the dialog, so this has to come after
    // the last one has been put in a layout. It keeps Enter, for instance in the filter field,
    // from pressing a button.
    for (QPushButton* k : findChildren<QPushButton*>()) k->setAutoDefault(false);

    // The radio buttons are connected to clicked, which setChecked() does not send. Code can
    // therefore set an option without starting a new read or import, but must then call the
    // handler itself.
    connect(optGewoon, &QRadioButton::clicked, this, &frmCompIndInst::optGewoon_Click);
    connect(optStepbr, &QRadioButton::clicked, this, &frmCompIndInst::optStepbr_Click);
    connect(opt1_0, &QRadioButton::clicked, this, [this] { herlees(); });
    connect(opt1_1, &QRadioButton::clicked, this, [this] { herlees(); });
    // Filtering uses the sessions already in memory, so typing reads no files. The lines are
    // emptied because the refilled list has no ticks any more.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        List1->clear();
        VulZittingenLijst();
    });
    // This signal comes for every change to an item, also for those made by code. While
    // m_lijstBezig is set they are ignored, so the lines are looked up for a user's tick and not
    // for each row that is filled in.
    connect(lst2Sort, &QListWidget::itemChanged, this, [this] {
        if (m_lijstBezig) return;
        List1->clear();
        VulLijnkeuze();
    });
    connect(cmdSelAlles, &QPushButton::clicked, this, &frmCompIndInst::cmdSelAlles_Click);
    connect(cmdSelNiets, &QPushButton::clicked, this, &frmCompIndInst::cmdSelNiets_Click);
    connect(cmdToonOverzInd, &QPushButton::clicked, this, &frmCompIndInst::cmdToonOverzInd_Click);
    connect(cmdSplitsSteplijnen, &QPushButton::clicked, this, &frmCompIndInst::cmdSplitsSteplijnen_Click);
    // The opener may be null; the help button then does nothing.
    connect(cmdStepHelp, &QPushButton::clicked, this, [this] {
        if (m_opener) m_opener->open(QStringLiteral("frmStepHelp"), talmoro::Wijze::Modaal);
    });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::reject);

    // The locale is fixed, so the month is written in Dutch whatever the machine's settings are.
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    txtIndDatum->setText(nl.toString(QDate::currentDate(), QStringLiteral("d MMM yyyy")));
    optGewoon->setChecked(true);
    // Called directly because setChecked() above does not start it; this gives the first fill of
    // the list.
    optGewoon_Click();
    resize(900, 520);
}

// Follows m_stepbridge and not the radio buttons, so the flag must be set before any call that
// reads or calculates.
QString frmCompIndInst::basisMap() const {
    return m_stepbridge ? modIndivStand::StepKopieMap(m_st) : m_st.ZittingenMap;
}

// Reads the sessions again for the current mode. In Stepbridge mode the import runs first, with
// the earlier answer about the asterisk, so the user is not asked again when the scoring option
// changes.
void frmCompIndInst::herlees() {
    List1->clear();
    // The working copy of Stepbridge sessions is converted with the scoring option chosen.
    // Its failures are said by the import itself; the list shows what the copy holds then.
    if (m_stepbridge) (void)modIndivStand::ImporteerStepZittingen(m_st, opt1_1->isChecked(), m_sterretjeWeg);
    m_alle = modIndivStand::LeesZittingen(m_st, basisMap());
    VulZittingenLijst();
}

// Makes the Butler option available again, which optStepbr_Click turns off. The flag changes
// before basisMap() is called; the other way round the list would still show the Stepbridge copy.
void frmCompIndInst::optGewoon_Click() {
    opt1_1->setEnabled(true);
    List1->setEnabled(true);
    cmdSplitsSteplijnen->hide();
    m_stepbridge = false;
    List1->clear();
    m_alle = modIndivStand::LeesZittingen(m_st, basisMap());
    VulZittingenLijst();
}

void frmCompIndInst::optStepbr_Click() {
    cmdSplitsSteplijnen->show();
    // "Ja" changes the names as they are read; Enter keeps them as Stepbridge wrote them.
    m_sterretjeWeg = m_st.meldingen().vraagVerwijderen(QStringLiteral("Soms zet Stepbridge in de uitslag een sterretje "
                                                                      "achter de spelernaam.\r\n\r\nKlik op 'JA' als u "
                                                                      "dit sterretje wilt verwijderen."),
                                                       QString(), tlm::MeldingSoort::Informatie);
    // The filter in VulZittingenLijst looks at opt1_1, so percentage scoring has to be chosen
    // before the list is filled. It agrees with the false given to the import below.
    opt1_0->setChecked(true);
    opt1_1->setEnabled(false);
    List1->clear();
    m_stepbridge = true;
    // Its failures are said by the import itself; the list shows what the copy holds then
    // (a session it could not renew as an earlier import left it).
    (void)modIndivStand::ImporteerStepZittingen(m_st, false, m_sterretjeWeg);
    m_alle = modIndivStand::LeesZittingen(m_st, basisMap());
    VulZittingenLijst();
}

// Keeps row i of the list equal to element i of m_getoond, which gekozenZittingen relies on. Both
// are therefore filled here together and in the same order; sorting the widget on its own would
// link ticks to the wrong sessions. Every session starts without a tick, so an earlier choice is
// lost on each refill.
void frmCompIndInst::VulZittingenLijst() {
    m_lijstBezig = true;
    lst2Sort->clear();
    m_getoond = modIndivStand::FilterZittingen(m_alle, Text1->text(), opt1_1->isChecked());
    for (const auto& z : m_getoond) {
        auto* item = new QListWidgetItem(z.regel(), lst2Sort);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    Label10->setText(QStringLiteral("Aantal zittingen: ") + QString::number(m_getoond.size()));
    m_lijstBezig = false;
}

// Translates ticks to sessions by row number. The second bound keeps the index inside m_getoond
// should the list ever hold more rows.
std::vector<modIndivStand::ZittingInfo> frmCompIndInst::gekozenZittingen() const {
    std::vector<modIndivStand::ZittingInfo> g;
    for (int i = 0; i < lst2Sort->count() && i < static_cast<int>(m_getoond.size()); ++i)
        if (lst2Sort->item(i)->checkState() == Qt::Checked) g.push_back(m_getoond[static_cast<size_t>(i)]);
    return g;
}

// Offers the lines that occur in the ticked sessions, sorted and all ticked, so that without
// further choice every line counts. Lines the user had unticked come back ticked after any change
// in the sessions.
void frmCompIndInst::VulLijnkeuze() {
    List1->clear();
    const auto gekozen = gekozenZittingen();
    cmdSplitsSteplijnen->setEnabled(m_stepbridge && gekozen.size() == 1);
    QStringList letters;
    for (const QChar c : modIndivStand::VindLijnen(basisMap(), gekozen)) letters << QString(c);
    letters.sort();
    for (const QString& l : letters) {
        auto* item = new QListWidgetItem(l, List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

// With the flag set, ticking 20 sessions leads to one search for lines at the end instead of 20.
void frmCompIndInst::cmdSelAlles_Click() {
    m_lijstBezig = true;
    for (int i = lst2Sort->count() - 1; i >= 0; --i) lst2Sort->item(i)->setCheckState(Qt::Checked);
    if (lst2Sort->count() > 0) lst2Sort->setCurrentRow(0);
    m_lijstBezig = false;
    VulLijnkeuze();
}

// VulLijnkeuze runs here too, with nothing chosen, so the lines of the earlier choice do not stay
// behind.
void frmCompIndInst::cmdSelNiets_Click() {
    m_lijstBezig = true;
    for (int i = 0; i < lst2Sort->count(); ++i) lst2Sort->item(i)->setCheckState(Qt::Unchecked);
    m_lijstBezig = false;
    VulLijnkeuze();
}

// Computes the standing into m_stand and returns whether that succeeded. Stepbridge sessions are
// always calculated as line A, whatever List1 shows; otherwise the ticked lines are joined by
// commas, for example "A,C".
bool frmCompIndInst::cmdVerwerken_Click() {
    QStringList lijnen;
    if (m_stepbridge) {
        lijnen << QStringLiteral("A");
    } else {
        for (int i = 0; i < List1->count(); ++i)
            if (List1->item(i)->checkState() == Qt::Checked) lijnen << List1->item(i)->text();
    }
    return modIndivStand::BerekenIndivStand(m_st, basisMap(), gekozenZittingen(), lijnen.join(u','), m_stand);
}

// The window opens only after a successful calculation. It is a local object that disappears at
// the end of this method, so toonModaal may return only once the window is done with.
void frmCompIndInst::cmdToonOverzInd_Click() {
    if (!cmdVerwerken_Click()) return;
    frmCompStandInd venster(m_st, m_stand, txtIndNaam->text(), txtIndDatum->text(), m_stepbridge, m_keuze, this);
    toonModaal(venster);
}

void frmCompIndInst::cmdSplitsSteplijnen_Click() {
    const auto gekozen = gekozenZittingen();
    // front() needs an element, so the count is checked here again and does not rest on the button
    // being disabled.
    if (gekozen.size() != 1) return;
    modIndivStand::SplitsStepLijnen(m_st, gekozen.front().naam);
    List1->clear();
    // Reading again runs the import and refills the list, so that it shows what the folder holds
    // after the split.
    herlees();
}
