/*
 * Builds the main window for ranking sessions and the dialog that names a new session, and moves
 * the user's choices into the shared state m_st. Settings live in three places: the boxes on
 * screen, the working fields of m_st, and m_st.RankingIniBewaard, which holds them as saved. The
 * constructor builds and connects; Form_Load must follow, as it reads the files, fills the lists
 * and chooses a session. A change of session or group by the user, and closing, first compare the
 * boxes with the saved copy and ask what to do with differences. The calculation, viewer and
 * output windows work on the same m_st.
 */
#include "frmMain.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Melding.h"
#include "Modaal.h"
#include "RankStaat.h"
#include "Sluitvraag.h"
#include "Verzamelmap.h"
#include "Dialogen.h"
#include "frmBereken.h"
#include "frmUitvoer.h"
#include "modMaakHtmls.h"
#include "frmToonRk.h"
#include "modAlgemeen.h"
#include "modRKacties.h"
#include "modSessies.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Vensterdelen.h"

namespace ranking {

namespace {

// The parent widget owns the box, so callers keep only a plain pointer. The object name lets the
// box be found with findChild; it goes through fromLatin1, so names must stay within Latin-1.
QLineEdit* Vak(QWidget* ouder, const char* naam) {
    auto* v = new QLineEdit(ouder);
    v->setObjectName(QString::fromLatin1(naam));
    v->setMaximumWidth(70);
    return v;
}

QString Uitleg() {
    const QStringList r = {
        QStringLiteral("\t\t\tHet Ranking-systeem"),
        QString(),
        QStringLiteral("Bij een traditionele bridge-Competitie wordt, na afloop van bijv 5 zittingen, bepaald in welke lijn men de volgende CompetitieRonde gaat spelen."),
        QStringLiteral("Het Ranking-systeem is een manier om te bepalen in welke lijn men de volgende Zitting gaat spelen. Er is dus een wekelijkse 'promotie/degradatie'."),
        QStringLiteral("Dat gebeurt aan de hand van een puntentelling de zgn Ranking-punten."),
        QStringLiteral("Die Rankingpunten worden berekend aan de hand van de uitslagen van vorige zittingen."),
        QStringLiteral("U kunt in dit programma de diverse manieren van berekening uitproberen en vergelijken."),
        QString(),
        QStringLiteral("De voor-/nadelen en de werking van dit systeem zijn uitvoerig te lezen op de site van de NBB bij Automatisering > NBB-clubranking."),
        QStringLiteral("Het is sterk aan te bevelen hiervan notitie te nemen voor een goed begrip van het systeem."),
        QString(),
        QStringLiteral("Het gebruik van Ranking voor NBBR-zittingen gebeurt op een internetsite, waardoor nogal wat gesleep met bestanden moet plaatvinden."),
        QStringLiteral("In dit programma 'Talmoro' is het volledig geintegreerd en werkt dus razend snel."),
        QString(),
        QStringLiteral("Als je in Halvisto kiest voor 'Zittinguitslag' kun je in TLM de NBBR-Ranking bijhouden en zittingen indelen. Via Halvisto kan vervolgens de indeling weer naar NBBR-2.8 worden geexporteerd. Voor NBBR-3 is dit niet mogelijk."),
        QStringLiteral("Ook in NBBR-4 kan deze TLM-indeling worden geimporteerd."),
        QStringLiteral("Als je het systeem wilt gebruiken of uitproberen moet u eerst naar 'Instellingen' en 'Ranking vrijgeven' aanvinken."),
        QStringLiteral("Het Ranking-systeem in TLM bestaat uit 2 delen."),
        QStringLiteral("1. Inlezen van de zittinguitslagen, berekenen en opslaan van de Ranking-score. Zie knop 'Diversen' > 'TLM-Rankingmanager'."),
        QStringLiteral("2. Het indelen van een nieuwe zitting aan de hand van Ranking-punten. "),
        QStringLiteral("    - In TLM: kies de zitting en kies 'Deze Zitting indelen' daarna 'Indelen naar Ranking'"),
        QStringLiteral("    - In Halvisto tbv export naar NBB: kies 'Zitting indelen' en 'Indelen naar Ranking'"),
        QStringLiteral("    - NBB4 kan deze indeling importeren bij het aanmaken van een losse zitting."),
        QString(),
        QStringLiteral("De uitvoerlijsten tonen de spelers van één Spelergroep cq Subgroep."),
        QString(),
        QStringLiteral("Met het Ranking-systeem kan ook een INDIVidueel- of Paren-Primavoschap worden bijgehouden."),
        QStringLiteral("Parenkampioenschap kan per lijn of over alle lijnen berekend."),
    };
    // An empty entry in the list gives a blank line. join puts breaks between entries and none
    // after the last, so that one is added here.
    return r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

// Builds and connects, but reads no session: until Form_Load runs, the lists of sessions and
// groups are empty. The combo boxes are connected on activated, which Qt sends for a choice by the
// user and not for setCurrentIndex, so code that sets an index must call the matching handler
// itself.
frmMain::frmMain(RankStaat& st, QWidget* ouder) : QWidget(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ranking Competities"));
    auto* hoofd = new QGridLayout(this);

    // Left: sessions and the buttons that open the other windows.
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Kies een bestaande Ranking-Competitie (Sessie):"), this));
    cmbRankComps = new QComboBox(this);
    cmbRankComps->setObjectName(QStringLiteral("cmbRankComps"));
    QFont vet = cmbRankComps->font();
    vet.setBold(true);
    cmbRankComps->setFont(vet);
    links->addWidget(cmbRankComps);
    auto* rij = new QHBoxLayout;
    cmdMaakNieuw = tlm::Knop(QStringLiteral("Ranking-Sessie aanmaken"), QStringLiteral("cmdMaakNieuw"), this);
    cmdVerwijder = tlm::Knop(QStringLiteral("Verwijderen"), QStringLiteral("cmdVerwijder"), this);
    rij->addWidget(cmdMaakNieuw);
    rij->addWidget(cmdVerwijder);
    links->addLayout(rij);
    Frame6 = new QGroupBox(QStringLiteral("Uitslagen verwerken"), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QHBoxLayout(Frame6);
    cmdInstel = tlm::Knop(QStringLiteral("Sessie-instellingen"), QStringLiteral("cmdInstel"), Frame6);
    cmdVerwerkUitslag = tlm::Knop(QStringLiteral("Zittinguitslag verwerken"), QStringLiteral("cmdVerwerkUitslag"), Frame6);
    f6->addWidget(cmdInstel);
    f6->addWidget(cmdVerwerkUitslag);
    links->addWidget(Frame6);
    cmdToonRanking = tlm::Knop(QStringLiteral("Toon Ranking-overzicht"), QStringLiteral("cmdToonRanking"), this);
    links->addWidget(cmdToonRanking);
    auto* frame9 = new QGroupBox(QStringLiteral("Uitvoerlijsten"), this);
    frame9->setObjectName(QStringLiteral("Frame9"));
    auto* f9 = new QVBoxLayout(frame9);
    f9->addWidget(new QLabel(QStringLiteral("Uitvoerlijsten zijn altijd per Spelergroep cq Subgroep"), frame9));
    f9->addWidget(new QLabel(QStringLiteral("Kies de Groep cq Groep-Subgroep van de spelers:"), frame9));
    cmbLidBestand = new QComboBox(frame9);
    cmbLidBestand->setObjectName(QStringLiteral("cmbLidBestand"));
    cmbLidBestand->setToolTip(QStringLiteral("Dit zijn de Speler-groepen cq Subgroepen in 'Rosterix'."));
    f9->addWidget(cmbLidBestand);
    Frame8 = new QGroupBox(QStringLiteral("tbv Zitting-indeling"), frame9);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    auto* f8 = new QVBoxLayout(Frame8);
    Label5 = new QLabel(Frame8);
    Label5->setObjectName(QStringLiteral("Label5"));
    f8->addWidget(Label5);
    auto* f8k = new QHBoxLayout;
    cmdRankSpeler = tlm::Knop(QStringLiteral("Ranking per speler"), QStringLiteral("cmdRankSpeler"), Frame8);
    cmdRankPaar = tlm::Knop(QStringLiteral("Ranking per paar"), QStringLiteral("cmdRankPaar"), Frame8);
    f8k->addWidget(cmdRankSpeler);
    f8k->addWidget(cmdRankPaar);
    f8->addLayout(f8k);
    f9->addWidget(Frame8);
    Frame4 = new QGroupBox(QStringLiteral("Klassementen"), frame9);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QHBoxLayout(Frame4);
    cmdSpelerk = tlm::Knop(QStringLiteral("Indiv. kampioen"), QStringLiteral("cmdSpelerk"), Frame4);
    cmdPrimset = tlm::Knop(QStringLiteral("Paren-kampioen"), QStringLiteral("cmdPrimset"), Frame4);
    chkAlleenLeden = new QCheckBox(QStringLiteral("Alleen van Clubleden"), Frame4);
    chkAlleenLeden->setObjectName(QStringLiteral("chkAlleenLeden"));
    // Set before the toggled signal is connected further down, so this start value does not write
    // m_st.AlleenLeden; a later toggle does. The same holds for chkAan below.
    chkAlleenLeden->setChecked(true);
    chkAlleenLeden->setToolTip(QStringLiteral("Zie bij instellingen: Naam van ingesteld ledenbestand."));
    f4->addWidget(cmdSpelerk);
    f4->addWidget(cmdPrimset);
    f4->addWidget(chkAlleenLeden);
    f9->addWidget(Frame4);
    links->addWidget(frame9);
    chkAan = new QCheckBox(QStringLiteral("Aan (gebruik van 5/6 start-rankings) "), this);
    chkAan->setObjectName(QStringLiteral("chkAan"));
    chkAan->setChecked(true);
    // Hidden at the start; a click with Shift and Ctrl held on the window brings it up, see
    // mousePressEvent.
    chkAan->setVisible(false);
    links->addWidget(chkAan);
    links->addStretch();
    hoofd->addLayout(links, 0, 0);

    // Right: the settings of the session, covered by the help text until asked for.
    Frame7 = new QStackedWidget(this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    // Made without a parent: the stacked widget takes ownership when the page is added to it
    // below. Text1 goes the same way.
    Frame1 = new QGroupBox(QStringLiteral("Instellingen per Competitie (Sessie)"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(new QLabel(QStringLiteral("Uitvoerige uitleg over onderstaande vindt u op de NBB-site."), Frame1));
    auto* frame3 = new QGroupBox(QStringLiteral("Algemene instellingen voor deze Sessie"), Frame1);
    auto* f3 = new QGridLayout(frame3);
    cmbLn = new QComboBox(frame3);
    cmbLn->setObjectName(QStringLiteral("cmbLn"));
    // The entries run from 1 to 7, so entry index plus 1 is the number of lines: index 3 stands
    // for 4. Code elsewhere in this class counts on that, so the list must keep starting at 1
    // without gaps.
    for (int i = 1; i <= 7; ++i) cmbLn->addItem(QString::number(i));
    cmbAantRanks = new QComboBox(frame3);
    cmbAantRanks->setObjectName(QStringLiteral("cmbAantRanks"));
    // This list starts at 3, so index and value differ by 3. The value is therefore read from the
    // entry's text and never worked out from the index.
    for (int i = 3; i <= 7; ++i) cmbAantRanks->addItem(QString::number(i));
    txtTSP = Vak(frame3, "txtTSP");
    txtTSB = Vak(frame3, "txtTSB");
    txtTSV = Vak(frame3, "txtTSV");
    // This box shows TopScoreViertallen but takes no input, and NeemInstellingen does not read it
    // back.
    txtTSV->setEnabled(false);
    int r = 0;
    // Adds one row of label, box and remark to the grid. It holds r by reference and raises it
    // after each row, so the order of the calls is the order on screen. After the five calls r is
    // 5, the row where the save button goes, across columns 1 and 2.
    const auto regel = [&](const QString& a, QWidget* w, const QString& b, bool aan = true) {
        auto* la = new QLabel(a, frame3);
        auto* lb = new QLabel(b, frame3);
        la->setEnabled(aan);
        lb->setEnabled(aan);
        f3->addWidget(la, r, 0);
        f3->addWidget(w, r, 1);
        f3->addWidget(lb, r, 2);
        ++r;
    };
    regel(QStringLiteral("Competitie-lijnen:"), cmbLn, QStringLiteral("gebruikelijk aantal "));
    regel(QStringLiteral("TopScoreParen:"), txtTSP, QStringLiteral("bijv: 63,5%  (min is dan: 36,5%)"));
    regel(QStringLiteral("TopScreButler:"), txtTSB, QStringLiteral("bijv: 2 g-IMP  (min is dan: -2)"));
    regel(QStringLiteral("TopScoreViertallen:"), txtTSV, QStringLiteral("??? voorlopig 0"), false);
    regel(QStringLiteral("ResultatenRanking:"), cmbAantRanks,
          QStringLiteral("Aantal voorgaande rankings, tbv gemiddelde ranking"));
    cmdWijzOpslaan = tlm::Knop(QStringLiteral("Wijzigingen opslaan"), QStringLiteral("cmdWijzOpslaan"), frame3);
    f3->addWidget(cmdWijzOpslaan, r, 1, 1, 2);
    f1->addWidget(frame3);
    auto* frame5 = new QGroupBox(QStringLiteral("Vaste instellingen"), Frame1);
    auto* f5 = new QGridLayout(frame5);
    // Makes a read-only box whose text comes from the literal passed in, so it does not change
    // with the session. The row is given by the caller here, not counted as in regel above.
    const auto vast = [&](const char* naam, const char* waarde, const QString& label, int rij2) {
        QLineEdit* v = Vak(frame5, naam);
        v->setText(QString::fromLatin1(waarde));
        v->setReadOnly(true);
        v->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
        f5->addWidget(new QLabel(label, frame5), rij2, 0);
        f5->addWidget(v, rij2, 1);
        return v;
    };
    txtSgemP = vast("txtSgemP", "50", QStringLiteral("RankingGemiddeldeA: bij %:  (SgemP)"), 0);
    txtSgemB = vast("txtSgemB", "0", QStringLiteral("bij butler:  (SgemB)"), 1);
    txtBn = vast("txtBn", "40", QStringLiteral("Ranking-LijnBreedte  (nom):  (Bn)"), 2);
    txtSn = vast("txtSn", "10", QStringLiteral("Ranking-StapNaarVolgendeLijn  (nom):  (Sn)"), 3);
    txtGn = vast("txtGn", "100", QStringLiteral("Bovengrens voor Ranking-getallen:  (Gn)"), 4);
    f1->addWidget(frame5);
    cmdDBgrootte = tlm::Knop(QStringLiteral("Aantal regels of kolommen aanpassen"), QStringLiteral("cmdDBgrootte"), Frame1);
    f1->addWidget(cmdDBgrootte);
    f1->addStretch();
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setStyleSheet(QStringLiteral("background-color: #FFFFE0;"));
    QFont klein = Text1->font();
    klein.setPointSize(8);
    Text1->setFont(klein);
    Frame7->addWidget(Frame1);
    Frame7->addWidget(Text1);
    // The explanation until a session's settings are asked for: before a session is read the
    // settings frame holds nothing of it.
    Frame7->setCurrentWidget(Text1);
    hoofd->addWidget(Frame7, 0, 1);
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);
    hoofd->addWidget(cmdEinde, 1, 1, Qt::AlignRight);
    resize(867, 510);

    // When activated arrives the list already shows the new name, while m_st.RankSessieNaam still
    // holds the session read last. MagWisselen relies on that difference and puts the list back if
    // the user cancels.
    connect(cmbRankComps, &QComboBox::activated, this, [this] {
        if (MagWisselen()) cmbRankComps_Click();
    });
    connect(cmdMaakNieuw, &QPushButton::clicked, this, [this] { cmdMaakNieuw_Click(); });
    connect(cmdVerwijder, &QPushButton::clicked, this, [this] { cmdVerwijder_Click(); });
    // The one button that brings up the settings page. Starting a calculation or the viewer, and
    // choosing a session, go back to the help text through Toon_frame7; cmbRankComps_Click then
    // restores this page if it was showing.
    connect(cmdInstel, &QPushButton::clicked, this, [this] { Frame7->setCurrentWidget(Frame1); });
    connect(cmdVerwerkUitslag, &QPushButton::clicked, this, [this] { cmdVerwerkUitslag_Click(); });
    connect(cmdToonRanking, &QPushButton::clicked, this, [this] { cmdToonRanking_Click(); });
    connect(cmdWijzOpslaan, &QPushButton::clicked, this, [this] { cmdWijzOpslaan_Click(); });
    connect(cmbLidBestand, &QComboBox::activated, this, [this] { cmbLidBestand_Click(); });
    connect(cmdPrimset, &QPushButton::clicked, this, [this] { cmdPrimset_Click(); });
    connect(cmdRankSpeler, &QPushButton::clicked, this, [this] { OpenUitvoer(1); });
    connect(cmdRankPaar, &QPushButton::clicked, this, [this] { OpenUitvoer(2); });
    connect(cmdSpelerk, &QPushButton::clicked, this, [this] { OpenUitvoer(3); });
    connect(cmdDBgrootte, &QPushButton::clicked, this, [this] {
        if (cmbRankComps->currentIndex() < 0) return;
        if (m_st.AlleenLezen) {
            static_cast<void>(modRKacties::SchrijfRankDim(m_st));  // tells why the table cannot be changed
            return;
        }
        // The dialog opens only on a table that has just been read again; if that fails, nothing
        // is changed.
        if (!modSessies::LeesTabelOpnieuw(m_st)) return;
        frmDBgrootte d(m_st, this);
        ToonModaal()(d);
        // A viewer that is open was filled before the dialog ran, so it is started again to follow
        // a changed number of rows or columns. A hidden one needs nothing: cmdToonRanking_Click
        // starts it before showing it.
        if (m_viewer && m_viewer->isVisible()) m_viewer->Starten();
    });
    // Goes through close and not straight to the end of the program, so that closeEvent can ask
    // about unsaved settings.
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
    // This changes the working value at once but not the saved copy, so the new number counts as
    // unsaved until it is written to Ranking.ini.
    connect(cmbLn, &QComboBox::activated, this, [this](int i) { m_st.AantalCompLijnen = i + 1; });
    connect(cmbAantRanks, &QComboBox::activated, this, [this] {
        // Two fields hold the same number and are set together here and in NeemInstellingen.
        // Changing one alone would let the number in the label differ from the one used elsewhere.
        m_st.AantalLaatsteScores = m_st.AantRanks = cmbAantRanks->currentText().toInt();
        Label5->setText(QStringLiteral("Rankings op basis van laatste ") + cmbAantRanks->currentText() +
                        QStringLiteral(" scores."));
    });
    connect(chkAan, &QCheckBox::toggled, this, [this](bool aan) { m_st.StartRankingsAan = aan; });
    connect(chkAlleenLeden, &QCheckBox::toggled, this, [this](bool aan) { m_st.AlleenLeden = aan; });
    // editingFinished comes on Enter or when the box loses focus, so a half-typed number is not
    // taken over. With a comma as m_st.dec, "60.5" is read as 60.5 and shown again as "60,5". The
    // pointer v is captured by value, because the loop variable is gone when the handler runs.
    for (QLineEdit* v : {txtTSP, txtTSB})
        connect(v, &QLineEdit::editingFinished, this, [this, v] {
            // A number typed with a point or a comma shows in the club's own form.
            if (IsGetal(v->text())) v->setText(SingleTekst(static_cast<float>(LeesGetal(v->text())), m_st.dec));
            NeemInstellingen();
        });
}

frmMain::~frmMain() = default;

// Copies the boxes into the working fields of m_st, the reverse of ToonInstellingen. Nothing is
// written to disk and RankingIniBewaard stays as it was, so OngeslagenInstellingen still finds the
// differences afterwards.
void frmMain::NeemInstellingen() {
    // A box that holds no number leaves its setting as it was ("Wijzigingen opslaan" names it).
    if (IsGetal(txtTSP->text())) m_st.TopScoreParen = static_cast<float>(LeesGetal(txtTSP->text()));
    if (IsGetal(txtTSB->text())) m_st.TopScoreButler = static_cast<float>(LeesGetal(txtTSB->text()));
    m_st.AantalCompLijnen = cmbLn->currentIndex() + 1;
    m_st.AantalLaatsteScores = m_st.AantRanks = cmbAantRanks->currentText().toInt();
}

// Switching a group box off also switches off what is in it. The session list and the buttons to
// make or delete a session are left out on purpose of the list: with an unreadable session they
// must stay usable, or the user could not get away from it.
void frmMain::ZetSessieKnoppen(bool aan) {
    for (QWidget* w : std::initializer_list<QWidget*>{Frame6, Frame8, Frame4, cmdToonRanking}) w->setEnabled(aan);
}

// The order matters: the paths are set before the files in them are read, Ranks.ini before the
// session list is used, and the session before the member file, whose names and groups are then
// laid over it. A folder that cannot be made gives a warning and loading goes on.
void frmMain::Form_Load() {
    m_st.RankingsMap = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Rankings"));
    QString mapFout;
    if (!modAlgemeen::MaakMapAlsNodig(m_st.RankingsMap, &mapFout)) m_st.meldingen.waarschuwing(mapFout, m_st.titel);
    m_st.RanksIniPad = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Ranks.ini"));
    modAlgemeen::LeesRanksIni(m_st);
    const int index = m_st.RankSessieIndex;
    // The buttons start off and are switched on by cmbRankComps_Click once a session has been
    // read. With an empty list they stay off.
    ZetSessieKnoppen(false);
    VulRankComps();
    if (cmbRankComps->count() == 0) {
        // Index 3 is the entry 4. The working value is set by hand on the next line, since
        // setCurrentIndex does not send activated.
        cmbLn->setCurrentIndex(3);
        m_st.AantalCompLijnen = 4;
        m_st.meldingen.informatie(QStringLiteral("U moet beginnen met het aanmaken van een Ranking-competitie, daarna kunt u de instellingen doen."),
                                  m_st.titel);
    } else {
        // The session used last by its name; an older Ranks.ini has only its position.
        const int opNaam = m_st.RankSessieNaam.isEmpty() ? -1 : cmbRankComps->findText(m_st.RankSessieNaam);
        // The name goes before the position, because a position points at another session once one
        // has been added or removed. A position past the end falls back to the first: with 3
        // sessions, position 5 becomes 0. The handler is then called by hand, as setting the index
        // does not start it.
        cmbRankComps->setCurrentIndex(opNaam >= 0 ? opNaam : index < cmbRankComps->count() ? index : 0);
        cmbRankComps_Click();
    }
    Text1->setPlainText(Uitleg());
    Toon_frame7();
    if (!m_st.DocumentenMap.isEmpty()) {
        // (The older federation program's results stay in the Documents folder itself when the
        // exchange folders were gathered.)
        for (const QString& map : {tlm::PadIn(m_st.DocumentenMap, QStringLiteral("NBB4-Uitslagen")),
                                   tlm::PadIn(tlm::DocumentenZelf(m_st.DocumentenMap), QStringLiteral("ZOD28-Uitslagen"))})
            if (!modAlgemeen::MaakMapAlsNodig(map, &mapFout)) m_st.meldingen.waarschuwing(mapFout, m_st.titel);
    }
    if (m_st.ParenPerGroep == 1) chkAlleenLeden->setVisible(false);
    modAlgemeen::LeesSpelerHoofdbestand(m_st);
    // The session was chosen before the member file was read: its players take their names
    // from the member file now.
    modRKacties::VervangNamen(m_st);
    // KiesLidGroep does nothing while this flag is set, so filling the list cannot count as a
    // choice of group. Qt selects the first entry of a list that was empty; the -1 below undoes
    // that, so that no group shows as chosen until the session's own group is found.
    m_vullen = true;
    cmbLidBestand->clear();
    cmbLidBestand->addItems(m_st.LidGroepen);
    cmbLidBestand->setCurrentIndex(-1);
    m_vullen = false;
    if (m_st.ParenPerGroep == 0 || m_st.ParenPerGroep == 1) {
        const int i = m_st.LidGroepen.indexOf(m_st.LedenGroepNaam);
        if (i >= 0) {
            cmbLidBestand->setCurrentIndex(i);
            // false leaves out the question about unsaved settings, which has no place during
            // loading. The group and its fixed pairs are still taken over.
            KiesLidGroep(false);
        }
    }
    // The table as the viewer shows it: names follow the member file. A session whose table
    // could not be read shows nothing.
    if (cmbRankComps->count() > 0 && !m_st.AlleenLezen) ToonInstellingen();
}

// After filling, the list shows its first name although that session has not been read. The caller
// must set the index it wants and then run cmbRankComps_Click.
void frmMain::VulRankComps() {
    m_vullen = true;
    cmbRankComps->clear();
    cmbRankComps->addItems(modSessies::VulRankComps(m_st));
    m_vullen = false;
}

// Puts the working settings of m_st into the boxes. It must run after a session is read and after
// the working fields are set back, or the boxes would be compared with the saved copy while
// showing something else.
void frmMain::ToonInstellingen() {
    // Tells OngeslagenInstellingen that the boxes now hold values of the session. It is cleared
    // when a session cannot be read, so that the emptied boxes are not reported as changes by the
    // user.
    m_instellingenGetoond = true;
    // A missing number of lines shows as 4, and one above the range as the highest entry: 0 gives
    // 4 and index 3, 9 gives 7 and index 6. The clamp keeps the index within the list.
    cmbLn->setCurrentIndex(std::clamp(m_st.AantalCompLijnen < 1 ? 4 : m_st.AantalCompLijnen, 1, 7) - 1);
    txtTSP->setText(SingleTekst(m_st.TopScoreParen, m_st.dec));
    txtTSB->setText(SingleTekst(m_st.TopScoreButler, m_st.dec));
    txtTSV->setText(SingleTekst(m_st.TopScoreViertallen, m_st.dec));
    if (m_st.AantalLaatsteScores > 0) {
        const int i = cmbAantRanks->findText(QString::number(m_st.AantalLaatsteScores));
        // A number outside 3 to 7 is not in the list, and the box then keeps the entry it had.
        // AantRanks is read back from the box below, so it matches what the user sees.
        if (i >= 0) cmbAantRanks->setCurrentIndex(i);
    }
    m_st.AantRanks = cmbAantRanks->currentText().toInt();
    Label5->setText(QStringLiteral("Rankings op basis van laatste ") + cmbAantRanks->currentText() +
                    QStringLiteral(" scores."));
    // A settings file without a number of lines or of last scores (or with one the boxes do not
    // offer) is computed with what the boxes show: that is what it holds as saved, not a change
    // of the user's to ask about at every step.
    auto& b = m_st.RankingIniBewaard;
    // With 0 in the file the box shows 4, and 4 then becomes the saved value for the comparison.
    // The change is made in memory; the file itself is not written here.
    if (b.AantalCompLijnen < 1 || b.AantalCompLijnen > cmbLn->count()) b.AantalCompLijnen = cmbLn->currentIndex() + 1;
    if (cmbAantRanks->findText(QString::number(b.AantalLaatsteScores)) < 0)
        b.AantalLaatsteScores = cmbAantRanks->currentText().toInt();
}

// Reads the session shown in the list and fills the window with it. It does not ask about unsaved
// settings: a caller acting on the user's choice must call MagWisselen first, as reading replaces
// what was typed.
void frmMain::cmbRankComps_Click() {
    if (cmbRankComps->currentIndex() < 0) return;
    m_st.RankSessieIndex = cmbRankComps->currentIndex();
    // Index and name are set before reading, so they also point at a session that then fails to
    // load. MagWisselen and cmdVerwijder_Click can so go on from that session.
    m_st.RankSessieNaam = cmbRankComps->currentText();
    // The settings of the session chosen before are not shown behind the message of a session
    // that cannot be read; those of a session read come back when they were shown.
    const bool instellingenGetoond = Frame7->currentWidget() == Frame1;
    Toon_frame7();
    if (!modSessies::KiesSessie(m_st, cmbRankComps->currentText())) {
        // The session's table cannot be read: the program goes on without it and shows
        // nothing of it. Only another session, a new one or deleting this one can be chosen.
        ZetSessieKnoppen(false);
        for (QLineEdit* v : {txtTSP, txtTSB, txtTSV}) v->clear();
        m_instellingenGetoond = false;
        Label5->clear();
        // Windows still open would show figures of the session chosen before. A pointer is null as
        // long as its window has not been opened, hence the test.
        for (QWidget* w : std::initializer_list<QWidget*>{m_bereken, m_viewer, m_uitvoer.data()})
            if (w) w->close();
        return;
    }
    // During the first Form_Load the group list is still empty, so this part is passed over and
    // Form_Load chooses the group itself once the member file has been read.
    if ((m_st.ParenPerGroep == 0 || m_st.ParenPerGroep == 1) && cmbLidBestand->count() > 0) {
        // The group's fixed pairs belong to the session: load them again, also when the
        // list already showed that group for the session chosen before.
        const int i = cmbLidBestand->findText(m_st.LedenGroepNaam);
        if (i >= 0) {
            cmbLidBestand->setCurrentIndex(i);
            m_st.LedenGroepIndex = i;
            m_st.VastePaarkeys = modSessies::HaalPaarkeys(m_st, m_st.LedenGroepNaam);
        } else if (cmbLidBestand->currentIndex() >= 0) {
            // The boxes still show the session chosen before: nothing of it is asked here.
            cmbLidBestand->setCurrentIndex(0);
            KiesLidGroep(false);
        }
    }
    ToonInstellingen();
    if (instellingenGetoond) Frame7->setCurrentWidget(Frame1);
    ZetSessieKnoppen(true);
    // When RankDimGevuld gives 1, the number of lines and of last scores can no longer be changed
    // here. The top scores stay open to change in either case.
    const bool leeg = modAlgemeen::RankDimGevuld(m_st) != 1;
    cmbAantRanks->setEnabled(leeg);
    cmbLn->setEnabled(leeg);
}

void frmMain::cmbLidBestand_Click() { KiesLidGroep(true); }

// Takes over the group shown in the list, keeps it in Ranking.ini and loads its fixed pairs. With
// vragen false nothing is asked about unsaved settings. The old index and name are noted before
// anything changes, so that every refusal can put them back.
void frmMain::KiesLidGroep(bool vragen) {
    if (m_vullen || cmbLidBestand->currentIndex() < 0) return;
    // A choice that changes nothing (the group the session has, chosen again at the start)
    // writes nothing.
    const bool anders = m_st.LedenGroepIndex != cmbLidBestand->currentIndex() || m_st.LedenGroepNaam != cmbLidBestand->currentText();
    const int vorigeIndex = m_st.LedenGroepIndex;
    const QString vorige = m_st.LedenGroepNaam;
    const auto terug = [&] {
        // The group chosen before stays, shown in the list as it was.
        m_st.LedenGroepIndex = vorigeIndex;
        m_st.LedenGroepNaam = vorige;
        m_vullen = true;
        // Looked up by name and not by the old index. If there was no group before, findText gives
        // -1 and the list shows none.
        cmbLidBestand->setCurrentIndex(cmbLidBestand->findText(vorige));
        m_vullen = false;
    };
    const QStringList open = vragen && anders && !m_st.RankingIniPad.isEmpty() ? OngeslagenInstellingen() : QStringList{};
    // Nee is the start value so that a choice without a question follows the same path as the
    // answer No: the group is written, and typed settings stay unsaved.
    tlm::Antwoord a = tlm::Antwoord::Nee;
    if (!open.isEmpty()) {
        // The group is kept in the same Ranking.ini as the settings typed and not yet saved:
        // those are asked about first, as when another session is chosen.
        a = tlm::VraagOpslaanVoorWisselen(m_st.meldingen, OngeslagenTekst(open), vorige, cmbLidBestand->currentText(),
                                          m_st.titel);
        if (a == tlm::Antwoord::Annuleren) return terug();
    }
    // The new group goes into m_st before saving, because the writer takes its values from there.
    // If saving is refused, terug restores the old group and returns before the fixed pairs are
    // loaded, so group and pairs keep belonging together.
    m_st.LedenGroepIndex = cmbLidBestand->currentIndex();
    m_st.LedenGroepNaam = cmbLidBestand->currentText();
    if (a == tlm::Antwoord::Ja) {
        // Saved with the settings typed; a top score that does not read saves nothing.
        if (!BewaarInstellingen()) return terug();
    } else if (anders && !m_st.RankingIniPad.isEmpty()) {
        // The choice holds for this run and is kept with the settings as saved (what was typed
        // stays in the boxes, unsaved); a file that cannot keep it is named by the writer.
        static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
    }
    m_st.VastePaarkeys = modSessies::HaalPaarkeys(m_st, m_st.LedenGroepNaam);
}

// Gives the message for the first top score that is not a number, or an empty text when both can
// be read. With "abc" in the first box it starts with "Het vak 'TopScoreParen' bevat geen getal:
// 'abc'."; an empty box is reported as "is leeg".
QString frmMain::TopScoreFout() const {
    const std::pair<QLineEdit*, QString> vakken[] = {{txtTSP, QStringLiteral("TopScoreParen")},
                                                     {txtTSB, QStringLiteral("TopScreButler")}};
    for (const auto& [vak, naam] : vakken) {
        const QString t = vak->text().trimmed();
        if (IsGetal(t)) continue;
        return QStringLiteral("Het vak '") + naam +
               (t.isEmpty() ? QStringLiteral("' is leeg.") : QStringLiteral("' bevat geen getal: '") + t + QStringLiteral("'.")) +
               QStringLiteral("\r\nVul er een getal in (bijv: ") +
               (vak == txtTSP ? QStringLiteral("63,5") : QStringLiteral("2")) +
               QStringLiteral("); de wijzigingen zijn niet opgeslagen.");
    }
    return QString();
}

void frmMain::cmdWijzOpslaan_Click() { static_cast<void>(BewaarInstellingen()); }

// Saves what the boxes show and returns whether that worked. The check comes before
// NeemInstellingen, so with one bad box none of the others reaches m_st either. Callers that
// switch session or group, calculate or close take false as a reason to stop.
bool frmMain::BewaarInstellingen() {
    // An emptied or mistyped top score is not stored as 0: the box is named and nothing is written.
    if (const QString fout = TopScoreFout(); !fout.isEmpty()) {
        m_st.meldingen.waarschuwing(fout, m_st.titel);
        return false;
    }
    NeemInstellingen();
    return modAlgemeen::SchrijfRankingIniMetInstellingen(m_st);  // a file that cannot be written is named there
}

// Gives one line of text for each setting whose box differs from the saved copy; an empty list
// means there is nothing to ask. The comparison is with RankingIniBewaard and not with the working
// fields, because those follow the boxes as soon as something is entered.
QStringList frmMain::OngeslagenInstellingen() const {
    QStringList r;
    if (!m_instellingenGetoond || cmbRankComps->currentIndex() < 0 || m_st.RankSessieNaam.isEmpty() || m_st.AlleenLezen)
        return r;
    const auto& b = m_st.RankingIniBewaard;
    const auto getal = [&](QLineEdit* vak, const QString& naam, float bewaard) {
        // The number as the suite reads it: "60.5" and "60,5" are one value.
        const QString t = vak->text().trimmed();
        // Both sides are float, so a typed number is narrowed the same way as the saved one before
        // the exact comparison; comparing as double would report 63.6 as changed. An empty or
        // unreadable box passes this test never, and so counts as unsaved.
        if (IsGetal(t) && static_cast<float>(LeesGetal(t)) == bewaard) return;
        // arg with three texts fills the places in one pass, so a "%3" typed in the box is shown
        // as it stands and not filled in.
        r << QStringLiteral("%1 is %2; opgeslagen is %3.")
                 .arg(naam, t.isEmpty() ? QStringLiteral("leeg") : u'\'' + t + u'\'', SingleTekst(bewaard, m_st.dec));
    };
    if (cmbLn->currentIndex() + 1 != b.AantalCompLijnen)
        r << QStringLiteral("Competitie-lijnen is %1; opgeslagen is %2.").arg(cmbLn->currentIndex() + 1).arg(b.AantalCompLijnen);
    getal(txtTSP, QStringLiteral("TopScoreParen"), b.TopScoreParen);
    getal(txtTSB, QStringLiteral("TopScreButler"), b.TopScoreButler);
    if (cmbAantRanks->currentText().toInt() != b.AantalLaatsteScores)
        r << QStringLiteral("ResultatenRanking is %1; opgeslagen is %2.").arg(cmbAantRanks->currentText()).arg(b.AantalLaatsteScores);
    return r;
}

void frmMain::cmdMaakNieuw_Click() {
    diaNaamingave d(m_st, this);
    ToonModaal()(d);
    // The flag decides, not the way the dialog closed: it also closes through accept when no
    // session was made.
    if (!d.SessieAangemaakt) return;
    VulRankComps();
    const int i = cmbRankComps->findText(d.NieuweSessieNaam);
    if (i >= 0) {
        // The new session is chosen as another one would be: typed settings are asked about.
        cmbRankComps->setCurrentIndex(i);
        // If the user cancels here, MagWisselen puts the list back on the old session. The new
        // session has been made all the same and stays in the list.
        if (MagWisselen()) cmbRankComps_Click();
    }
}

void frmMain::cmdVerwijder_Click() {
    // The name is copied first, as filling the list again changes what it shows, and the closing
    // message still needs it.
    const QString naam = cmbRankComps->currentText();
    if (naam.isEmpty()) return;
    if (!m_st.meldingen.vraagVerwijderen(QStringLiteral("Hiermee verwijdert u alle Ranking-data van '") + naam +
                                             QStringLiteral("'!\r\n\r\nWeet u dit zeker?"),
                                         m_st.titel, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    const bool verwijderd = modSessies::VerwijderSessie(m_st, naam);
    // Done whether or not the deletion worked, so the list follows what modSessies finds now. The
    // first session left is read without MagWisselen: unsaved settings in the boxes belonged to
    // the session the user has just agreed to delete.
    VulRankComps();
    if (cmbRankComps->count() > 0) {
        cmbRankComps->setCurrentIndex(0);
        cmbRankComps_Click();
    } else {
        ZetSessieKnoppen(false);
        Frame6->setEnabled(false);
    }
    if (verwijderd)
        m_st.meldingen.informatie(QStringLiteral("Alle gegevens van Ranking ") + naam + QStringLiteral(" zijn verwijderd!"),
                                  m_st.titel);
}

void frmMain::Toon_frame7() { Frame7->setCurrentWidget(Text1); }

void frmMain::cmdVerwerkUitslag_Click() {
    NeemInstellingen();
    Toon_frame7();
    // The window is made at first use and then kept; as its parent, this window deletes it.
    // Form_Load runs at each opening, because the session or its settings may have changed since
    // the last time.
    if (!m_bereken) m_bereken = new frmBereken(m_st, this);
    m_bereken->Form_Load();
    m_bereken->show();
    m_bereken->raise();
}

void frmMain::cmdToonRanking_Click() {
    NeemInstellingen();
    Toon_frame7();
    if (!m_viewer) m_viewer = new frmToonRk(m_st, this);
    m_viewer->Starten();
    m_viewer->show();
    m_viewer->raise();
}

frmUitvoer* frmMain::uitvoer() const { return m_uitvoer; }

// soort chooses the list: 1 ranking per player, 2 ranking per pair, 3 individual champion, 4 pairs
// champion. Unlike the calculation and viewer windows, this one is made anew each time; the one
// before is closed first, and WA_DeleteOnClose makes Qt delete it then.
void frmMain::OpenUitvoer(int soort) {
    NeemInstellingen();
    if (m_uitvoer) m_uitvoer->close();
    m_uitvoer = new frmUitvoer(m_st, soort, this);
    m_uitvoer->setAttribute(Qt::WA_DeleteOnClose);
    m_uitvoer->show();
    m_uitvoer->Form_Load();
}

// The writer says where the page went, or that it could not be made.
void frmMain::MaakHtml() { static_cast<void>(modMaakHtmls::MaakRankingHtml(m_st)); }

void frmMain::cmdPrimset_Click() {
    m_st.meldingen.bericht(
        QStringLiteral("\t\t\tATTENTIE\r\n\r\nIn het paren-kampioen-overzicht verschijnen alleen de volgende paren:\r\n\r\n"
                       " - paren waarvan beide spelers een TLM-key hebben/hadden in de betreffende zittingen.\r\n\r\n"
                       " - paren die in de spelergroep (bijv 'parelhof') als paar zijn benoemd. (dat mag achteraf)\r\n"),
        m_st.titel);
    const QString pad = tlm::PadIn(tlm::PadIn(m_st.RankingsMap, cmbRankComps->currentText()), QStringLiteral("RankZitPa.txt"));
    // Two outcomes are treated differently. A file that does not read whole stops here, while a
    // session that occurs twice gives a warning and the list is still made.
    const auto check = modSessies::DubbeleZitting(pad);
    if (!check.gelezen) {
        // The pair championship is made from this file: one that does not read whole is named
        // and no list is made of the part before the fault.
        m_st.meldingen.waarschuwing(check.fout, m_st.titel);
        return;
    }
    // A pair that stands twice for one session counts once in the championship; the file is
    // put right by storing that session again in its own column.
    const QString& nn = check.zitting;
    // The session number is turned into a number and back to drop leading zeros, so that it fits
    // the column name: "07" gives "Zit-7".
    if (!nn.isEmpty())
        m_st.meldingen.waarschuwing(
            QStringLiteral("Let op!\r\nZitting '") + nn + QStringLiteral("' komt meerdere keren voor in bestand '") +
                QDir::toNativeSeparators(pad) +
                QStringLiteral("'.\r\nHet parenkampioenschap telt elk paar maar een keer per zitting.\r\n\r\n"
                               "U kunt het bestand herstellen door die zitting opnieuw op te slaan in haar eigen kolom "
                               "(Zit-") +
                QString::number(nn.toInt()) + QStringLiteral(")."),
            m_st.titel);
    OpenUitvoer(4);
}

QString frmMain::OngeslagenTekst(const QStringList& open) const {
    // The session the boxes belong to: the one read last, also while the list shows another.
    return QStringLiteral("De instellingen van '%1' zijn gewijzigd en nog niet opgeslagen in 'Ranking.ini':\r\n")
               .arg(m_st.RankSessieNaam) +
           open.join(QStringLiteral("\r\n"));
}

// Returns true when the step named in stap may go on, and makes sure that the boxes, the working
// fields and the saved copy agree by then. Yes saves first, No goes back to the saved values, and
// anything else stops the step.
bool frmMain::MagRekenen(const QString& stap) {
    const QStringList open = OngeslagenInstellingen();
    if (open.isEmpty()) return true;
    // The figures, their heading and what is stored with them all follow the settings of
    // Ranking.ini: what was typed is saved first, or left.
    const tlm::Antwoord a = tlm::VraagOpslaanVoor(
        m_st.meldingen, OngeslagenTekst(open), QStringLiteral("voordat '%1' ermee rekent").arg(stap),
        QStringLiteral("opslaan en rekenen met wat u hebt ingevoerd"),
        QStringLiteral("rekenen met de opgeslagen instellingen; wat u hebt ingevoerd vervalt"),
        QStringLiteral("er wordt niet gerekend; wat u hebt ingevoerd blijft staan"), m_st.titel);
    if (a == tlm::Antwoord::Ja) return BewaarInstellingen();
    if (a != tlm::Antwoord::Nee) return false;
    const auto& b = m_st.RankingIniBewaard;
    // The working fields already hold what was typed, so with No they must be set back, or the
    // calculation would still use the typed values. ToonInstellingen then puts the boxes right
    // too, so the next step does not ask again.
    m_st.AantalCompLijnen = b.AantalCompLijnen;
    m_st.TopScoreParen = b.TopScoreParen;
    m_st.TopScoreButler = b.TopScoreButler;
    m_st.AantalLaatsteScores = b.AantalLaatsteScores;
    ToonInstellingen();
    return true;
}

// Returns true when cmbRankComps_Click may read the session now shown in the list. It must be
// called before that handler, which overwrites RankSessieNaam, the only record here of the session
// the typed settings belong to.
bool frmMain::MagWisselen() {
    const QString naar = cmbRankComps->currentText();
    const QString huidig = m_st.RankSessieNaam;
    if (naar == huidig) return true;
    const QStringList open = OngeslagenInstellingen();
    if (open.isEmpty()) return true;
    // Typed settings belong to the session read last: saved in its Ranking.ini, left, or that
    // session stays chosen with what was typed.
    const tlm::Antwoord a = tlm::VraagOpslaanVoorWisselen(m_st.meldingen, OngeslagenTekst(open), huidig, naar, m_st.titel);
    // Yes lets the switch go on only if saving worked. A mistyped top score therefore ends in the
    // same place as Cancel: the list goes back to the old session and the boxes keep what was
    // typed, ready to be corrected.
    if (a == tlm::Antwoord::Nee || (a == tlm::Antwoord::Ja && BewaarInstellingen())) return true;
    m_vullen = true;
    cmbRankComps->setCurrentIndex(cmbRankComps->findText(huidig));
    m_vullen = false;
    return false;
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Settings typed and not saved are asked about: saved, left, or the window stays open.
    if (const QStringList open = OngeslagenInstellingen(); !open.isEmpty()) {
        const tlm::Antwoord a = tlm::VraagOpslaanVoorSluiten(m_st.meldingen, OngeslagenTekst(open), m_st.titel);
        // Yes with a failed save keeps the window open as well, since closing would lose the typed
        // settings. With No the code goes on to the normal close.
        if (a == tlm::Antwoord::Annuleren || (a == tlm::Antwoord::Ja && !BewaarInstellingen())) {
            e->ignore();
            return;
        }
    }
    // Only the choice of ranking for the next start is lost when the file cannot keep it.
    QString fout;
    // A failure here gives a warning but does not stop the closing, unlike a failed save of the
    // settings above.
    if (!modAlgemeen::SchrijfRanksIni(m_st, &fout))
        m_st.meldingen.waarschuwing(QStringLiteral("Het bestand '%1' kan niet worden opgeslagen; de gekozen ranking wordt "
                                                   "bij de volgende start niet onthouden.\r\n")
                                            .arg(QDir::toNativeSeparators(m_st.RanksIniPad)) +
                                        fout,
                                    m_st.titel);
    QWidget::closeEvent(e);
}

void frmMain::mousePressEvent(QMouseEvent* e) {
    // Both keys must be down. The mask takes out other modifiers first, so Alt held as well makes
    // no difference. A click on a child widget that handles the press itself does not arrive here.
    if (e->button() == Qt::LeftButton &&
        (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier))
        chkAan->setVisible(!chkAan->isVisible());
    QWidget::mousePressEvent(e);
}

// Asks for the name of a new session and, if wanted, an existing session to copy from. The outcome
// is left in SessieAangemaakt and NieuweSessieNaam, which the caller reads after the dialog has
// closed.
diaNaamingave::diaNaamingave(RankStaat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaNaamingave"));
    setWindowTitle(QStringLiteral("Aanmaken Ranking-Sessie"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("U kunt meerdere Sessies maken voor dezelfde competitie, bijv voor testdoeleinden. "), this));
    l->addWidget(new QLabel(QStringLiteral("Geef hier de naam voor de nieuwe Ranking-Sessie:"), this));
    txtSessie = new QLineEdit(this);
    txtSessie->setObjectName(QStringLiteral("txtSessie"));
    l->addWidget(txtSessie);
    // The label only tells the user which characters to avoid; typing them is not blocked. The
    // name is judged by MaakSessie when OK is pressed. Qt shows the text as rich text because of
    // the bold tags in it.
    auto* tekens = new QLabel(QStringLiteral("Niet toegestane tekens in de naam: <b>.,~/:+\\|{}\"</b>"), this);
    l->addWidget(tekens);
    auto* frame = new QGroupBox(QStringLiteral("Tevens kopieren"), this);
    auto* fl = new QVBoxLayout(frame);
    Check1 = new QCheckBox(QStringLiteral("Kopieer alle Ranking-data uit een bestaande Sessie en doe daarna de opschoning bij: "
                                          "'Rankingoverzicht' > 'Opschoning voor nieuw Seizoen'."),
                           frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    fl->addWidget(Check1);
    auto* uitLabel = new QLabel(QStringLiteral("Uit welke Sessie:"), frame);
    uitLabel->setEnabled(false);
    cmbUit = new QComboBox(frame);
    cmbUit->setObjectName(QStringLiteral("cmbUit"));
    cmbUit->setEnabled(false);
    fl->addWidget(uitLabel);
    fl->addWidget(cmbUit);
    l->addWidget(frame);
    auto* knoppen = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("OK en opslaan"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    // Off until a name has been typed; textChanged switches it on and off again with the text. As
    // it is the default button, Enter does nothing while the box is empty.
    cmdOK->setEnabled(false);
    cmdAnnuleren = new QPushButton(QStringLiteral("Terug"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(cmdAnnuleren);
    l->addLayout(knoppen);
    connect(txtSessie, &QLineEdit::textChanged, this, [this](const QString& t) { cmdOK->setEnabled(!t.isEmpty()); });
    // The list is made anew at each tick, so it shows the folders as they are at that moment. Each
    // subfolder of RankingsMap counts as a session; symbolic links are left out. Without the tick
    // the list is emptied and switched off.
    connect(Check1, &QCheckBox::toggled, this, [this, uitLabel](bool aan) {
        cmbUit->clear();
        if (aan) {
            QDir d(tlm::ZoekPad(m_st.RankingsMap));
            cmbUit->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks));
            if (cmbUit->count()) cmbUit->setCurrentIndex(0);
        }
        cmbUit->setEnabled(aan);
        uitLabel->setEnabled(aan);
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] {
        // Clearing the name also switches OK off through textChanged. NieuweSessieNaam and
        // SessieAangemaakt are not touched, so the caller sees that nothing was made.
        txtSessie->clear();
        reject();
    });
}

// Makes the session and decides whether the dialog may close. A forbidden character keeps it open
// with the cursor in the name box, so the user can correct it. The name passed on is empty unless
// the session was really made.
void diaNaamingave::cmdOK_Click() {
    NieuweSessieNaam.clear();
    QString naam = txtSessie->text();
    const auto r = modSessies::MaakSessie(m_st, naam, Check1->isChecked() ? cmbUit->currentText() : QString());
    // The box is given the name as it stands after the call, so that the user sees and corrects
    // that form of it.
    txtSessie->setText(naam);
    if (r == modSessies::Aanmaak::VerbodenTeken) {
        txtSessie->setFocus();
        return;
    }
    if (r == modSessies::Aanmaak::Gemaakt) {
        SessieAangemaakt = true;
        NieuweSessieNaam = naam;
    }
    // Reached by outcomes other than a forbidden character, also when no session was made.
    // Accepted therefore does not mean made; the caller must look at SessieAangemaakt.
    accept();
}

}  // namespace ranking
