/*
 * Turns a session result into ranking points in three button steps: fetch the result, compute the
 * points, store them in a column of the ranking table. The source comes from a TLM competition, a
 * loose TLM session, an XML file or a ZOD28 text file, and the choice is kept in m_st, which the
 * other windows share. The fetched rows live in m_u: cmdHaalZit_Click fills it, cmdBerekenRP_Click
 * computes on it and cmdVulRankingDim_Click stores it, so the buttons open one after the other and
 * a change of source or method closes them again. A small drawing window shows the points per
 * line, and a modal dialog asks for the column to store in.
 */
#include "frmBereken.h"
#include "Verzamelmap.h"

#include "Tekstafdruk.h"

#include "Bestanden.h"
#include "Document.h"
#include "Getal.h"
#include "Melding.h"
#include "Modaal.h"
#include "Printen.h"
#include "RankStaat.h"
#include "frmMain.h"
#include "frmToonRk.h"
#include "modAlgemeen.h"
#include "modFederatie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QPainter>

#include <cmath>

namespace ranking {

using modBereken::Bron;

namespace {

// The requires test is settled at compile time, so one helper serves widgets with and without
// setText: for a QComboBox or QPlainTextEdit the text is left out instead of failing to compile.
// The parent given here owns the new widget, and the object name makes it findable with findChild.
template <class T>
T* Maak(QWidget* ouder, const char* naam, const QString& tekst = QString()) {
    T* w = new T(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    if constexpr (requires { w->setText(tekst); })
        if (!tekst.isEmpty()) w->setText(tekst);
    return w;
}

// The result text is laid out in columns with spaces, which line up only in a fixed-width font.
// The style hint makes Qt look for another typewriter font when the named one is not installed.
QFont Courier() {
    QFont f(QStringLiteral("Liberation Mono"), 10);
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(true);
    return f;
}

}  // namespace

// Only builds and connects the widgets; the stored choices are put in by Form_Load, which has to
// run before the window is of use. The connections come last, so that setting up the widgets
// triggers no handler while some of them do not exist yet.
frmBereken::frmBereken(RankStaat& st, frmMain* hoofd) : QWidget(hoofd, Qt::Window), m_st(st), m_hoofd(hoofd) {
    setObjectName(QStringLiteral("frmBereken"));
    // The file dialog sits behind a callable member, so another chooser can be put in its place
    // without touching the handlers. An empty string means that no file was chosen; both file
    // handlers stop on it.
    KiesBestand = [this](const QString& titel, const QString& map, const QString& filter) {
        return QFileDialog::getOpenFileName(this, titel, map, filter);
    };
    auto* hoofdL = new QGridLayout(this);

    auto* bron = new QGroupBox(QStringLiteral("Uitslagen ophalen en verwerken"), this);
    auto* bl = new QGridLayout(bron);
    optKiesCompZit = Maak<QRadioButton>(bron, "optKiesCompZit", QStringLiteral("Haal de uitslag van een TLM-Competitie-Zitting"));
    cmbComps = Maak<QComboBox>(bron, "cmbComps");
    cmbRondes = Maak<QComboBox>(bron, "cmbRondes");
    cmbCompZits = Maak<QComboBox>(bron, "cmbCompZits");
    optKiesLosseZit = Maak<QRadioButton>(bron, "optKiesLosseZit", QStringLiteral("Haal de uitslag van een losse TLM-zitting (of BWS)"));
    cmbZittingen = Maak<QComboBox>(bron, "cmbZittingen");
    optKiesZOD28 = Maak<QRadioButton>(bron, "optKiesZOD28", QStringLiteral("Kies een uitslagbestand uit NBB2.8"));
    cmdKiesZOD28 = Maak<QPushButton>(bron, "cmdKiesZOD28", QStringLiteral("Kies ZOD28-uitslag"));
    cmdKiesZOD28->setToolTip(QStringLiteral("De uitslagen van NBB2.8 bevinden zich in  ...\\Documenten\\ZOD28-Uitslagen"));
    txtZOD28 = Maak<QLineEdit>(bron, "txtZOD28");
    txtZOD28->setReadOnly(true);
    cmdZOD28UitslagHelp = Maak<QPushButton>(bron, "cmdZOD28UitslagHelp", QStringLiteral("?"));
    optUitslagNBBR4 = Maak<QRadioButton>(bron, "optUitslagNBBR4", QStringLiteral("Kies een geexporteerde zittinguitslag uit NBBR-4 (.xml)"));
    cmdKiesXML = Maak<QPushButton>(bron, "cmdKiesXML", QStringLiteral("Kies XML-bestand"));
    txtXMLbestand = Maak<QLineEdit>(bron, "txtXMLbestand");
    txtXMLbestand->setReadOnly(true);
    cmdXMLUitslagHelp = Maak<QPushButton>(bron, "cmdXMLUitslagHelp", QStringLiteral("?"));
    Label19 = Maak<QLabel>(bron, "Label19");
    // The lists are as wide as their longest entry: a competition name reads whole.
    for (QComboBox* c : {cmbComps, cmbRondes, cmbCompZits, cmbZittingen}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    bl->addWidget(optKiesCompZit, 0, 0, 1, 4);
    m_compLabels = {new QLabel(QStringLiteral("Kies een Competitie:"), bron), new QLabel(QStringLiteral("Kies een Ronde:"), bron),
                    new QLabel(QStringLiteral("Kies een Zitting:"), bron)};
    m_losLabel = new QLabel(QStringLiteral("Kies zitting:"), bron);
    bl->addWidget(m_compLabels[0], 1, 0);
    bl->addWidget(cmbComps, 1, 1);
    bl->addWidget(m_compLabels[1], 1, 2);
    bl->addWidget(cmbRondes, 1, 3);
    bl->addWidget(m_compLabels[2], 2, 0);
    bl->addWidget(cmbCompZits, 2, 1);
    bl->addWidget(optKiesLosseZit, 3, 0, 1, 4);
    bl->addWidget(m_losLabel, 4, 0);
    bl->addWidget(cmbZittingen, 4, 1, 1, 3);
    bl->addWidget(optKiesZOD28, 5, 0, 1, 4);
    bl->addWidget(cmdKiesZOD28, 6, 0);
    bl->addWidget(txtZOD28, 6, 1, 1, 2);
    bl->addWidget(cmdZOD28UitslagHelp, 6, 3);
    bl->addWidget(optUitslagNBBR4, 7, 0, 1, 4);
    bl->addWidget(cmdKiesXML, 8, 0);
    bl->addWidget(txtXMLbestand, 8, 1, 1, 2);
    bl->addWidget(cmdXMLUitslagHelp, 8, 3);
    bl->addWidget(Label19, 9, 0, 1, 4);
    hoofdL->addWidget(bron, 0, 0);

    auto* midden = new QVBoxLayout;
    chkTI = Maak<QCheckBox>(this, "chkTI", QStringLiteral("Zitting is Topintegraal?"));
    midden->addWidget(chkTI);
    auto* proc = new QHBoxLayout;
    proc->addWidget(new QLabel(QStringLiteral("Scoremethode:"), this));
    optProc[0] = Maak<QRadioButton>(this, "optProc0", QStringLiteral("Procenten"));
    optProc[1] = Maak<QRadioButton>(this, "optProc1", QStringLiteral("Butler imps"));
    // These two buttons only show the scoring method, which ZetButler sets from the source.
    // Automatic exclusion is off because Qt refuses to uncheck the checked button of an exclusive
    // set, and ZetButler must be able to clear both.
    for (auto* o : optProc) {
        o->setEnabled(false);
        o->setAutoExclusive(false);
        proc->addWidget(o);
    }
    midden->addLayout(proc);
    auto* methoden = new QGroupBox(QStringLiteral("Wijze van Ranking-puntenberekening. (4 methoden)"), this);
    auto* ml = new QVBoxLayout(methoden);
    const char* namen[] = {"opt1_0", "opt1_1", "opt1_2", "opt1_3"};
    const QString teksten[] = {QStringLiteral("1. Evenredig naar Rang in de lijn.  (gelijke stappen)"),
                               QStringLiteral("2. Ranking naar rato van Percentage. (ongelijke stappen)"),
                               QStringLiteral("3. Ranking naar rato van Percentage, gebalanceerd"),
                               QStringLiteral("4. Ranking naar rato van Percentage, dynamisch")};
    for (int i = 0; i < 4; ++i) {
        opt1[static_cast<size_t>(i)] = Maak<QRadioButton>(methoden, namen[i], teksten[i]);
        ml->addWidget(opt1[static_cast<size_t>(i)]);
        if (i == 2) ml->addWidget(new QLabel(QStringLiteral("Basis is de gemiddelde lijnscore (50% of 0 G-imp)"), methoden));
        if (i == 3) ml->addWidget(new QLabel(QStringLiteral("Basis is de gemiddelde ranking van de spelers  in de lijn."), methoden));
        // The signal clicked comes from the user and not from setChecked, so code that selects a
        // method itself, as Form_Load and chkTI_Click do, has to call opt1_Click as well.
        connect(opt1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { opt1_Click(i); });
    }
    midden->addWidget(methoden);
    auto* rek = new QGroupBox(QStringLiteral("Correcties ivm afwijkend aantal lijnen"), this);
    auto* rl = new QGridLayout(rek);
    txtLz = Maak<QLineEdit>(rek, "txtLz");
    txtRf = Maak<QLineEdit>(rek, "txtRf");
    txtBz = Maak<QLineEdit>(rek, "txtBz");
    txtSz = Maak<QLineEdit>(rek, "txtSz");
    // The number of lines is the one input here; the stretch factor, width and step are derived
    // from it in txtLz_Change.
    for (auto* v : {txtRf, txtBz, txtSz}) v->setReadOnly(true);
    cmdLreset = Maak<QPushButton>(rek, "cmdLreset", QStringLiteral("Reset"));
    rl->addWidget(new QLabel(QStringLiteral("Aantal actuele lijnen:"), rek), 0, 0);
    rl->addWidget(txtLz, 0, 1);
    rl->addWidget(cmdLreset, 0, 2);
    rl->addWidget(new QLabel(QStringLiteral("Rekfactor:"), rek), 1, 0);
    rl->addWidget(txtRf, 1, 1);
    rl->addWidget(new QLabel(QStringLiteral("Gerekte breedte:"), rek), 2, 0);
    rl->addWidget(txtBz, 2, 1);
    rl->addWidget(new QLabel(QStringLiteral("Gerekte Stap:"), rek), 3, 0);
    rl->addWidget(txtSz, 3, 1);
    midden->addWidget(rek);
    hoofdL->addLayout(midden, 0, 1);

    auto* knoppen = new QVBoxLayout;
    cmdHaalZit = Maak<QPushButton>(this, "cmdHaalZit", QStringLiteral("1. Haal de Zittinguitslag"));
    cmdBerekenRP = Maak<QPushButton>(this, "cmdBerekenRP", QStringLiteral("2. Bereken Rankingpunten"));
    cmdVulRankingDim = Maak<QPushButton>(this, "cmdVulRankingDim", QStringLiteral("3. Rankingpunten opslaan"));
    cmdToonRk = Maak<QPushButton>(this, "cmdToonRk", QStringLiteral("Toon Ranking-overzicht"));
    cmdToonRP = Maak<QPushButton>(this, "cmdToonRP", QStringLiteral("Visuele Zitting-Ranking"));
    cmdHints = Maak<QPushButton>(this, "cmdHints", QStringLiteral("Hints"));
    cmdEinde = Maak<QPushButton>(this, "cmdEinde", QStringLiteral("Terug"));
    cmdEinde->setDefault(true);
    // The steps start closed: computing needs fetched rows, and storing and drawing need computed
    // points.
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
    cmdToonRP->setEnabled(false);
    for (auto* k : {cmdHaalZit, cmdBerekenRP, cmdVulRankingDim, cmdToonRk, cmdToonRP, cmdHints, cmdEinde})
        knoppen->addWidget(k);
    Frame4 = new QGroupBox(QStringLiteral("Hints"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* hl = new QVBoxLayout(Frame4);
    for (const char* h : {"- In dit scherm worden zitting-uitslagen omgezet naar Rankingpunten en opgeslagen.",
                          "- U kunt competitie- en losse zittingen importeren die in TLM voorhanden zijn.      Dwz: Zittingen met Procent of Butlertelling.",
                          "- Kies 1 van de 4 berekeningsmethoden. Voorkeur: optie 3.",
                          "- Kies optie 3 als er nog niet eerder zittingen zijn geimporteerd.",
                          "- Bedien vervolgens de knoppen 1 t/m 3.", "- Bekijk het Ranking-overzicht.",
                          "- Voor test-doeleinden: bekijk de visuele Ranking-punten."}) {
        auto* l = new QLabel(QString::fromUtf8(h), Frame4);
        l->setWordWrap(true);
        hl->addWidget(l);
    }
    cmdSluit = Maak<QPushButton>(Frame4, "cmdSluit", QStringLiteral("Sluit"));
    hl->addWidget(cmdSluit);
    Frame4->setVisible(false);
    knoppen->addWidget(Frame4);
    knoppen->addStretch();
    hoofdL->addLayout(knoppen, 0, 2, 2, 1);

    auto* resultaat = new QVBoxLayout;
    lblTitel = Maak<QLabel>(this, "lblTitel");
    lblTitel->setFont(Courier());
    Text1 = Maak<QPlainTextEdit>(this, "Text1");
    Text1->setReadOnly(true);
    Text1->setFont(Courier());
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label3 = Maak<QLabel>(this, "Label3");
    Label8 = Maak<QLabel>(this, "Label8");
    cmdPrintText1 = Maak<QPushButton>(this, "cmdPrintText1", QStringLiteral("Print"));
    cmdPrintText1->setEnabled(false);
    resultaat->addWidget(lblTitel);
    resultaat->addWidget(Text1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(Label3, 1);
    onder->addWidget(cmdPrintText1);
    resultaat->addLayout(onder);
    resultaat->addWidget(Label8);
    hoofdL->addLayout(resultaat, 1, 0, 1, 2);
    hoofdL->setRowStretch(1, 1);
    resize(1100, 720);

    connect(optKiesLosseZit, &QRadioButton::clicked, this, [this] { optKiesLosseZit_Click(); });
    connect(optKiesCompZit, &QRadioButton::clicked, this, [this] { optKiesCompZit_Click(); });
    connect(optUitslagNBBR4, &QRadioButton::clicked, this, [this] { optUitslagNBBR4_Click(); });
    connect(optKiesZOD28, &QRadioButton::clicked, this, [this] { optKiesZOD28_Click(); });
    // For the lists, activated fires on a choice by the user and not on setCurrentIndex. The
    // handlers that fill a list therefore call the next handler themselves after setting the
    // position.
    connect(cmbZittingen, &QComboBox::activated, this, [this] { cmbZittingen_Click(); });
    connect(cmbComps, &QComboBox::activated, this, [this] { cmbComps_Click(); });
    connect(cmbRondes, &QComboBox::activated, this, [this] { cmbRondes_Click(); });
    connect(cmbCompZits, &QComboBox::activated, this, [this] { cmbCompZits_Click(); });
    connect(chkTI, &QCheckBox::clicked, this, [this] { chkTI_Click(); });
    connect(cmdKiesXML, &QPushButton::clicked, this, [this] { cmdKiesXML_Click(); });
    connect(cmdKiesZOD28, &QPushButton::clicked, this, [this] { cmdKiesZOD28_Click(); });
    connect(cmdHaalZit, &QPushButton::clicked, this, [this] { cmdHaalZit_Click(); });
    connect(cmdBerekenRP, &QPushButton::clicked, this, [this] { cmdBerekenRP_Click(); });
    connect(cmdVulRankingDim, &QPushButton::clicked, this, [this] { cmdVulRankingDim_Click(); });
    connect(cmdPrintText1, &QPushButton::clicked, this, [this] { cmdPrintText1_Click(); });
    // Unlike the signals above, textChanged also fires when code sets or clears the box. Fetching
    // a result thus computes the stretch through this connection, and m_lzVorig is what keeps a
    // clear from doing the same.
    connect(txtLz, &QLineEdit::textChanged, this, [this] { txtLz_Change(); });
    // Puts back the number of lines of the fetched result after the user typed another one.
    // Without a result the box stays as it is.
    connect(cmdLreset, &QPushButton::clicked, this, [this] {
        if (m_u.aantalLijnen() > 0) txtLz->setText(QString::number(m_u.aantalLijnen()));
    });
    connect(cmdHints, &QPushButton::clicked, this, [this] { Frame4->setVisible(true); });
    connect(cmdSluit, &QPushButton::clicked, this, [this] { Frame4->setVisible(false); });
    connect(cmdEinde, &QPushButton::clicked, this, [this] { cmdEinde_Click(); });
    connect(cmdToonRk, &QPushButton::clicked, this, [this] { m_hoofd->cmdToonRanking_Click(); });
    // The drawing gets the line count, width and step as they stand in the boxes now. The window
    // deletes itself on close, so no pointer to it is kept here.
    connect(cmdToonRP, &QPushButton::clicked, this, [this] {
        auto* f = new frmToonBer(m_st, m_u, static_cast<int>(LeidendGetal(txtLz->text())),
                                 static_cast<float>(LeesGetal(txtBz->text())), static_cast<float>(LeesGetal(txtSz->text())), this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    });
    // The print button follows the text itself, so methods that fill or clear Text1 need not
    // switch it.
    connect(Text1, &QPlainTextEdit::textChanged, this,
            [this] { cmdPrintText1->setEnabled(!Text1->toPlainText().trimmed().isEmpty()); });
    connect(cmdXMLUitslagHelp, &QPushButton::clicked, this, [this] {
        m_st.meldingen.bericht(QStringLiteral("Werkwijze:\r\n\r\nKies in NBBR-4 voor het EXPORTEREN van een zittinguitslag naar een XML-bestand.\r\n\r\n"
                                              "Sla dat bestand op in de map: '") +
                                   QDir::toNativeSeparators(m_st.DocumentenMap + u'/') +
                                   QStringLiteral("NBB4-Uitslagen'\r\n\r\nMet de knop 'Kies XML-bestand' kies je een zitting uit deze map.\r\n"
                                                  "(Deze map is niet verplicht)\r\n\r\n"),
                               m_st.titel);
    });
    connect(cmdZOD28UitslagHelp, &QPushButton::clicked, this, [this] {
        m_st.meldingen.bericht(QStringLiteral("Als met 'Halvisto' een zittinguitslag uit NBB-2.8 is berekend, wordt "
                                              "die uitslag meteen opgeslagen in de map: '...\\Documenten\\ZOD28-Uitslagen'\r\n\r\n"
                                              "Kies hier dat zitting-bestand om het in de Ranking te verwerken.\r\n\r\n"),
                               m_st.titel);
    });
}

// The method is restored before the source, because opt1_Click empties the result and the stretch
// boxes, and the source handler then fills its lists on a clean window. Calling the handlers by
// hand is needed since setChecked emits no clicked.
void frmBereken::Form_Load() {
    m_laden = true;
    // The stored method is used as an index into opt1, so a value outside the four options is
    // pulled to the nearest one: 7 becomes 3 and -2 becomes 0.
    const int rekw = std::clamp(m_st.RekenWijze, 0, 3);
    opt1[static_cast<size_t>(rekw)]->setChecked(true);
    opt1_Click(rekw);
    // These numbers must stay equal to the values of Bron, because ToonBron writes the enum value
    // back into UitslagBron. An unknown number selects no source, and cmdHaalZit_Click then
    // returns without doing anything.
    switch (m_st.UitslagBron) {
    case 0: optKiesLosseZit->setChecked(true); optKiesLosseZit_Click(); break;
    case 1: optKiesCompZit->setChecked(true); optKiesCompZit_Click(); break;
    case 2: optUitslagNBBR4->setChecked(true); optUitslagNBBR4_Click(); break;
    case 3: optKiesZOD28->setChecked(true); optKiesZOD28_Click(); break;
    default: break;
    }
    // A ZOD28Uit of 1 takes this source off the screen, its radio button included. Otherwise the
    // radio button is shown and the row with the file only while that source is selected.
    const bool zod = m_st.ZOD28Uit != 1;
    for (QWidget* w : std::initializer_list<QWidget*>{optKiesZOD28, cmdKiesZOD28, txtZOD28, cmdZOD28UitslagHelp})
        w->setVisible(zod && (w == optKiesZOD28 || optKiesZOD28->isChecked()));
    setWindowTitle(QStringLiteral("Ranking voor ") + m_st.SessieNaam);
    m_laden = false;
}

// With ookLijst false only the shown text goes and the fetched rows stay in m_u; with true the
// rows and the line letters go too. Clearing Text1 also switches the print button off through its
// textChanged connection.
void frmBereken::LeegResultaat(bool ookLijst) {
    if (ookLijst) {
        m_u.lijst.clear();
        m_u.lijnLetters.clear();
    }
    Text1->clear();
    Label3->clear();
    Label8->clear();
}

// A change of method makes the fetched table useless, since MaakLijnTabel builds it for one
// method. Everything derived from it is therefore emptied and the user starts again at step 1.
void frmBereken::opt1_Click(int index) {
    for (int i = 0; i < 4; ++i) {
        QFont f = opt1[static_cast<size_t>(i)]->font();
        f.setBold(i == index);
        opt1[static_cast<size_t>(i)]->setFont(f);
    }
    LeegResultaat();
    // Must come before the boxes are cleared. With m_lzVorig empty, clearing txtLz finds equal
    // texts in txtLz_Change and computes nothing. It also makes a later fetch with the same count
    // a change: 8 lines before and 8 after still compare as 8 against empty, so the stretch is
    // worked out for the new method.
    m_lzVorig.clear();
    for (auto* v : {txtLz, txtRf, txtSz, txtBz}) v->clear();
    // The later steps read the method from m_st and not from the radio buttons, so it has to be
    // set here before the settings are written.
    m_st.RekenWijze = index;
    // The choice holds for this run; a file that cannot keep it is named by the writer.
    static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
}

// Shows the widgets of one source, hides those of the others and closes steps 2 and 3. The source
// handlers call it first, because it puts the choice in m_st.UitslagBron and they write the
// settings at their end. The rows in m_u are left alone here.
void frmBereken::ToonBron(Bron b) {
    const auto toon = [](std::initializer_list<QWidget*> ws, bool aan) {
        for (QWidget* w : ws) w->setVisible(aan);
    };
    toon({cmbComps, cmbRondes, cmbCompZits, m_compLabels[0], m_compLabels[1], m_compLabels[2]}, b == Bron::Competitie);
    toon({cmbZittingen, m_losLabel}, b == Bron::Los);
    toon({cmdKiesXML, txtXMLbestand, cmdXMLUitslagHelp}, b == Bron::Xml);
    toon({cmdKiesZOD28, txtZOD28, cmdZOD28UitslagHelp}, b == Bron::Zod28 && m_st.ZOD28Uit != 1);
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
    LeegResultaat(false);
    m_st.UitslagBron = static_cast<int>(b);
}

// Expects 0 for percentages and 1 for Butler. Another value clears both buttons, and
// cmdHaalZit_Click then treats the result as not Butler because it looks at the second button
// only.
void frmBereken::ZetButler(int butler) {
    optProc[0]->setChecked(butler == 0);
    optProc[1]->setChecked(butler == 1);
}

void frmBereken::optKiesLosseZit_Click() {
    ToonBron(Bron::Los);
    int voorkeur = -1;
    m_losse = modBereken::LosseZittingen(m_st, &voorkeur);
    cmbZittingen->clear();
    // The list and m_losse are filled in the same order and must stay so: KolomTekst uses the
    // position in the list to find the date in m_losse.
    for (const auto& z : m_losse) cmbZittingen->addItem(z.naam);
    // The main program's session first; else the one chosen last, by name (the list is by
    // date, so a new session moves every position), else by its stored position.
    if (voorkeur < 0 && !m_st.LosseZittingNaam.isEmpty()) voorkeur = cmbZittingen->findText(m_st.LosseZittingNaam);
    // findText gives -1 when the name is no longer in the list, and then the stored position is
    // left as it was.
    if (voorkeur >= 0) m_st.LosseZittingIndex = voorkeur;
    if (cmbZittingen->count() > 0) {
        // A stored position past the end falls back to the first entry: with 5 sessions, 3 stays 3
        // and 7 becomes 0. The handler called next writes the position really used back to m_st.
        cmbZittingen->setCurrentIndex(m_st.LosseZittingIndex < cmbZittingen->count() ? m_st.LosseZittingIndex : 0);
        cmbZittingen_Click();
    }
    txtXMLbestand->clear();
    Label19->clear();
    // The choice holds for this run; a file that cannot keep it is named by the writer.
    static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
}

// Starts a chain: cmbComps_Click fills the rounds, cmbRondes_Click fills the sessions and
// cmbCompZits_Click records the session. Each link restores its own stored position, so the last
// used session comes back in one go when the lists still hold it.
void frmBereken::optKiesCompZit_Click() {
    ToonBron(Bron::Competitie);
    cmbComps->clear();
    cmbZittingen->clear();
    cmbComps->addItems(modBereken::Competities(m_st));
    if (cmbComps->count() > 0) {
        cmbComps->setCurrentIndex(m_st.CompIndex < cmbComps->count() ? m_st.CompIndex : 0);
        cmbComps_Click();
    }
    // With a single competition there is nothing to choose and the list is locked. An empty list
    // stays enabled.
    cmbComps->setEnabled(cmbComps->count() != 1);
    txtXMLbestand->clear();
    Label19->clear();
    // The choice holds for this run; a file that cannot keep it is named by the writer.
    static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
}

void frmBereken::optUitslagNBBR4_Click() {
    ToonBron(Bron::Xml);
    // cmdHaalZit_Click looks at this box to see whether a file was chosen, so emptying it makes
    // the user pick one again after a switch of source.
    txtXMLbestand->clear();
    Label19->clear();
    QString fout;
    // A folder that cannot be made gives a warning only; the source stays selected, since a file
    // may be picked from any other folder.
    if (const QString map = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("NBB4-Uitslagen")); !modAlgemeen::MaakMapAlsNodig(map, &fout))
        m_st.meldingen.waarschuwing(fout, m_st.titel);
    // The choice holds for this run; a file that cannot keep it is named by the writer.
    static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
}

void frmBereken::optKiesZOD28_Click() {
    ToonBron(Bron::Zod28);
    txtZOD28->clear();
    Label19->clear();
    // The choice holds for this run; a file that cannot keep it is named by the writer.
    static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
}

// Keeps both position and name of the session. The name is what finds it again after new sessions
// have moved the positions, see optKiesLosseZit_Click.
void frmBereken::cmbZittingen_Click() {
    LeegResultaat();
    m_st.LosseZittingIndex = cmbZittingen->currentIndex();
    m_st.LosseZittingNaam = cmbZittingen->currentText();
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
    // The scoring method is read from the session's own Zitdata.txt. An answer other than 1 counts
    // as percentages. The test on the radio button keeps a filled but unselected list from
    // changing the method of another source.
    if (optKiesLosseZit->isChecked())
        ZetButler(modBereken::IsButlerZitting(
                      tlm::PadIn(tlm::PadIn(m_st.ZittingenMap, cmbZittingen->currentText()), QStringLiteral("Zitdata.txt")),
                      Bron::Los) == 1);
}

// The scoring method comes from Compdata.txt and so holds for the whole competition; the handlers
// for round and session do not set it again. The name is tested with IsEnkeleNaam before it
// becomes part of that path.
void frmBereken::cmbComps_Click() {
    LeegResultaat();
    m_st.CompIndex = cmbComps->currentIndex();
    const QString comp = cmbComps->currentText();
    if (optKiesCompZit->isChecked() && tlm::IsEnkeleNaam(comp))
        ZetButler(modBereken::IsButlerZitting(tlm::PadIn(tlm::PadIn(m_st.CompsMap, comp), QStringLiteral("Compdata.txt")),
                                              Bron::Competitie) == 1);
    // Both lists are emptied first. A competition without rounds does not reach cmbRondes_Click,
    // and would otherwise keep showing the sessions of the one before it.
    cmbRondes->clear();
    cmbCompZits->clear();
    cmbRondes->addItems(modBereken::Rondes(m_st, comp));
    cmbRondes->setEnabled(cmbRondes->count() != 1);
    if (cmbRondes->count() > 0) {
        cmbRondes->setCurrentIndex(m_st.CompRondeIndex < cmbRondes->count() ? m_st.CompRondeIndex : 0);
        cmbRondes_Click();
    }
}

void frmBereken::cmbRondes_Click() {
    LeegResultaat();
    m_st.CompRondeIndex = cmbRondes->currentIndex();
    m_compZits = modBereken::CompZittingen(m_st, cmbComps->currentText(), cmbRondes->currentText());
    cmbCompZits->clear();
    // As with the loose sessions, position i in the list must be element i of m_compZits, because
    // KolomTekst takes the date from there.
    for (const auto& z : m_compZits) cmbCompZits->addItem(z.naam);
    if (cmbCompZits->count() > 0) {
        cmbCompZits->setCurrentIndex(m_st.CompZittingIndex < cmbCompZits->count() ? m_st.CompZittingIndex : 0);
        cmbCompZits_Click();
    }
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
}

void frmBereken::cmbCompZits_Click() {
    LeegResultaat();
    m_st.CompZittingIndex = cmbCompZits->currentIndex();
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
}

// The handler goes by the state of opt1[3] and not by that of chkTI. The box starts unchecked with
// option 4 enabled, and from there the two flip together: the first click disables option 4, the
// second enables it again and leaves the selected method as it is.
void frmBereken::chkTI_Click() {
    LeegResultaat();
    m_lzVorig.clear();
    for (auto* v : {txtLz, txtRf, txtSz, txtBz}) v->clear();
    if (!opt1[3]->isEnabled()) {
        opt1[3]->setEnabled(true);
        return;
    }
    opt1[3]->setEnabled(false);
    // This test has to stand before the selection of option 3, which unchecks option 4 in the same
    // group. The indexes run one behind the labels: opt1[3] is the option labelled 4 and opt1[2]
    // the one labelled 3.
    if (opt1[3]->isChecked())
        m_st.meldingen.informatie(QStringLiteral("De rekenoptie 4 wordt omgezet naar rekenoptie 3.\r\n"
                                                 "Bij een Topintegraaluitslag kan rekenoptie 4 namelijk niet gebruikt worden."),
                                  m_st.titel);
    opt1[2]->setChecked(true);
    opt1_Click(2);
}

// Drops the old file before the dialog opens, so a cancelled dialog leaves no file chosen and step
// 1 refuses to run until one is picked.
void frmBereken::cmdKiesXML_Click() {
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
    LeegResultaat(false);
    txtXMLbestand->clear();
    Label19->clear();
    m_xmlBestand.clear();
    const QString pad = KiesBestand(QStringLiteral("Kies een XML-uitslagenbestand."),
                                    tlm::PadIn(m_st.DocumentenMap, QStringLiteral("NBB4-Uitslagen")),
                                    QStringLiteral("XML-bestand (*.xml)"));
    if (pad.isEmpty()) return;
    m_xmlBestand = pad;
    txtXMLbestand->setText(QFileInfo(pad).fileName());
    const auto kop = modFederatie::LeesXmlKop(pad);
    // A header that was read replaces the date even when it holds none, so the date of an earlier
    // file does not stick to this one. When the header could not be read and gave no date, the old
    // value stays.
    if (!kop.datum.isEmpty() || kop.gelezen) m_uitslagDatum = kop.datum;
    if (kop.gelezen) {
        ZetButler(kop.butler);
        Label19->setText(kop.label);
    }
}

void frmBereken::cmdKiesZOD28_Click() {
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
    LeegResultaat(false);
    txtZOD28->clear();
    Label19->clear();
    m_zod28Bestand.clear();
    const QString pad = KiesBestand(QStringLiteral("Kies een uitslag van NBB-2.8"),
                                    tlm::PadIn(tlm::DocumentenZelf(m_st.DocumentenMap), QStringLiteral("ZOD28-Uitslagen")),
                                    QStringLiteral("Txt-bestand (*.txt)"));
    if (pad.isEmpty()) return;
    m_zod28Bestand = pad;
    txtZOD28->setText(QFileInfo(pad).fileName());
    // The scoring method is derived from the bare file name, not from the contents. The name and
    // date of the session come from that same text box in cmdHaalZit_Click.
    ZetButler(modFederatie::Zod28IsButler(txtZOD28->text()) ? 1 : 0);
}

// Gives the file that holds the scores for the selected source. For a competition it lies four
// levels deep: competition, round, session, and then the file, so a session for which CompZitNr
// gives 3 leads to Perczit-3.txt. A picked XML or ZOD28 file is represented by its TussenPad. The
// path follows the present selection and is empty when no source is selected. Fetching and storing
// both use it.
QString frmBereken::PercPad() const {
    if (optKiesCompZit->isChecked())
        return tlm::PadIn(tlm::PadIn(tlm::PadIn(tlm::PadIn(m_st.CompsMap, cmbComps->currentText()), cmbRondes->currentText()),
                                     cmbCompZits->currentText()),
                          QStringLiteral("Perczit-") + modBereken::CompZitNr(cmbCompZits->currentText()) +
                              QStringLiteral(".txt"));
    if (optKiesLosseZit->isChecked())
        return tlm::PadIn(tlm::PadIn(m_st.ZittingenMap, cmbZittingen->currentText()), QStringLiteral("Perczit.txt"));
    if (optUitslagNBBR4->isChecked()) return modFederatie::TussenPad(m_st, m_xmlBestand);
    if (optKiesZOD28->isChecked()) return modFederatie::TussenPad(m_st, m_zod28Bestand);
    return QString();
}

// Step 1: checks the choice, imports a picked file if needed, finds name and date, builds the
// heading and lets MaakLijnTabel fill m_u. The order matters, as the column text handed to
// MaakLijnTabel needs the date and the scoring method that are set before it.
void frmBereken::cmdHaalZit_Click() {
    if ((optKiesZOD28->isChecked() && txtZOD28->text().isEmpty()) ||
        (optUitslagNBBR4->isChecked() && txtXMLbestand->text().isEmpty())) {
        m_st.meldingen.waarschuwing(QStringLiteral("U hebt nog geen zitting gekozen!"), m_st.titel);
        return;
    }
    Label8->clear();
    Label3->clear();
    // Reset here because the failure branch further on reads it to tell what went wrong in this
    // run; a value left by an earlier action would be taken for a new error.
    m_st.LeesFout = 0;
    const bool los = optKiesLosseZit->isChecked(), comp = optKiesCompZit->isChecked();
    if (!los && !comp && !optUitslagNBBR4->isChecked() && !optKiesZOD28->isChecked()) return;
    // A position of -1 means an empty list or no selection. Going on would build a path from empty
    // names.
    if ((los && cmbZittingen->currentIndex() < 0) || (comp && cmbCompZits->currentIndex() < 0)) {
        m_st.meldingen.waarschuwing(QStringLiteral("U hebt nog geen zitting gekozen!"), m_st.titel);
        return;
    }
    // The heading and the line table follow the settings of Ranking.ini: typed ones are asked about.
    if (!m_hoofd->MagRekenen(cmdHaalZit->text())) return;
    const QString pad = PercPad();
    // TLM sessions skip this test, as their score file is read directly. The other two sources
    // must be imported first, before MaakLijnTabel reads the file at pad.
    if ((optUitslagNBBR4->isChecked() && !modFederatie::LeesXmlUitslag(m_st, m_xmlBestand)) ||
        (optKiesZOD28->isChecked() && !modFederatie::LeesZOD28Uitslag(m_st, m_zod28Bestand))) {
        // Nothing of a result fetched before stays behind the failed one.
        m_u = modBereken::Uitslag{};
        Text1->clear();
        for (QPushButton* k : {cmdBerekenRP, cmdVulRankingDim, cmdToonRP}) k->setEnabled(false);
        return;
    }
    Text1->clear();
    QString zitMap;
    if (los) zitMap = tlm::PadIn(m_st.ZittingenMap, cmbZittingen->currentText());
    if (comp)
        zitMap = tlm::PadIn(tlm::PadIn(tlm::PadIn(m_st.CompsMap, cmbComps->currentText()), cmbRondes->currentText()),
                            cmbCompZits->currentText());
    // zitMap is filled for TLM sessions only, and the condition keeps the path from being used for
    // the other sources. An unreadable file is reported, but the fetch goes on, since the scores
    // come from another file.
    if (const QString zitdata = tlm::PadIn(zitMap, QStringLiteral("Zitdata.txt"));
        (los || comp) && !modBereken::LeesZitDatum(zitdata, &m_uitslagNaam, &m_uitslagDatum))
        m_st.meldingen.waarschuwing(QStringLiteral("Het bestand '%1' kan niet worden gelezen; de naam en de datum van de "
                                                   "zitting zijn niet bekend.")
                                        .arg(QDir::toNativeSeparators(zitdata)),
                                    m_st.titel);
    // Drops a leading BWS- in upper or lower case from the heading: bws-A12 becomes A12, and a
    // name without it stays whole. Only the heading is shortened; KolomTekst keeps the full name.
    const auto zonderBws = [](const QString& n) { return n.left(4).toUpper() == u"BWS-" ? n.mid(4) : n; };
    QString eerste;
    if (comp)
        eerste = zonderBws(cmbComps->currentText()) + u'_' + cmbRondes->currentText() + u'_' + cmbCompZits->currentText() +
                 QStringLiteral("   (") + m_uitslagDatum + u')';
    else if (los)
        eerste = zonderBws(cmbZittingen->currentText()) + QStringLiteral("   (") + m_uitslagDatum + u')';
    else if (optUitslagNBBR4->isChecked())
        eerste = txtXMLbestand->text() + QStringLiteral("   (") + m_uitslagDatum + QStringLiteral(", uit NBB4)");
    else {
        // Has to run before KolomTekst is called below, which takes the date of this source from
        // m_uitslagDatum.
        modFederatie::Zod28NaamDatum(txtZOD28->text(), &m_uitslagNaam, &m_uitslagDatum);
        eerste = m_uitslagNaam + QStringLiteral("   (") + m_uitslagDatum + u')';
    }
    const int m = m_st.RekenWijze;
    m_kopEerste = eerste;
    // ZetKop builds on m_kopEerste, so that is set first. cmdBerekenRP_Click makes the heading
    // again, because the top scores may have been changed in the main window by then.
    ZetKop(static_cast<float>(LeesGetal(m_hoofd->txtTSP->text())), static_cast<float>(LeesGetal(m_hoofd->txtTSB->text())));
    // An individual session has no pairs to rank.
    if ((los || comp) && modBereken::IsIndividueleZitting(tlm::PadIn(zitMap, QStringLiteral("Spelers.txt")))) {
        m_st.meldingen.waarschuwing(QStringLiteral("Individuele zittingen worden niet verwerkt."), m_st.titel);
        return;
    }
    cmdBerekenRP->setEnabled(false);
    cmdVulRankingDim->setEnabled(false);
    // Set before the call below because KolomTekst, evaluated as one of its arguments, reads
    // m_u.butler for the column text.
    m_u.butler = optProc[1]->isChecked();
    m_u.topIntegraal = chkTI->isChecked();
    QString l3, l8;
    const bool goed =
        modBereken::MaakLijnTabel(m_st, pad, m, m_hoofd->cmbLn->currentIndex() + 1, m_u, &l3, &l8, KolomTekst());
    // The two labels are filled before the outcome is tested, so text that MaakLijnTabel gives
    // along with a failure is shown as well.
    Label3->setText(l3);
    Label8->setText(l8);
    if (!goed) {
        if (m_st.LeesFout == 1 && m == 3) {
            m_lzVorig.clear();
            for (auto* v : {txtLz, txtRf, txtSz, txtBz}) v->clear();
        }
        if (los || comp) m_st.LeesFout = 0;
        if (m_u.lijst.isEmpty() || m_st.LeesFout) return;
        return;
    }
    // The dynamic method works with a fixed width of 40 and no stretch. These boxes must be set
    // before txtLz: txtLz_Change recognises the pair of an empty factor and a width of 40 and then
    // leaves them alone. In the other order it would overwrite them with a computed stretch.
    if (m == 3) {
        txtRf->clear();
        txtSz->clear();
        txtBz->setText(QStringLiteral("40"));
    }
    // Setting the text runs txtLz_Change at once when the number differs from the one in the box,
    // and that fills factor, width and step. An unchanged number emits no signal, and the values
    // already there still belong to it.
    txtLz->setText(QString::number(m_u.aantalLijnen()));
    if (m_u.lijst.isEmpty()) return;
    cmdBerekenRP->setEnabled(true);
    // The drawing takes its red lines from the computed rows, so it stays closed until step 2 has
    // run.
    cmdToonRP->setEnabled(false);
    Toon();
}

// Builds the heading that goes above the printed text; it is not shown in the window. The top
// scores are named for method 2 only, since the texts of the other methods have no place for them.
void frmBereken::ZetKop(float tsp, float tsb) {
    static const QString methodeRegels[] = {
        QStringLiteral("Berekende Ranking naar rangorde."), QStringLiteral("Berekende Ranking naar percentage."), QString(),
        QStringLiteral("Berekende Ranking naar percentage, dynamisch. (= gemidd. lijn-ranking)")};
    // Index 2 of the table is an empty place that keeps the other texts at their own method
    // number; that method takes the other branch. The clamp guards the index against a number
    // outside the table.
    const int m = m_st.RekenWijze;
    const QString methode = m == 2 ? QStringLiteral("Berekende Ranking naar percentage, gebalanceerd. (") +
                                         SingleTekst(tsp, m_st.dec) + QStringLiteral("% cq ") + SingleTekst(tsb, m_st.dec) +
                                         QStringLiteral(" imp)")
                                   : methodeRegels[std::clamp(m, 0, 3)];
    m_uitslagKop = QStringLiteral("Zittinguitslag van: ") + m_kopEerste + QStringLiteral("\r\n") + methode +
                   QStringLiteral("\r\n\r\n");
}

// Compares the settings noted at the last computation with the saved ones and returns one message
// with a line per difference, or an empty string when they agree. cmdVulRankingDim_Click refuses
// to store on a text that is not empty.
QString frmBereken::AndereInstellingen() const {
    const auto& b = m_st.RankingIniBewaard;
    QStringList r;
    // A file without a number of lines shows 4, as the main window does.
    const int lijnen = std::clamp(b.AantalCompLijnen < 1 ? 4 : b.AantalCompLijnen, 1, 7);
    if (m_gerekend.lijnen != lijnen)
        r << QStringLiteral("Competitie-lijnen %1; opgeslagen is %2.").arg(m_gerekend.lijnen).arg(lijnen);
    // The top scores are compared exactly, without a tolerance, so the smallest difference blocks
    // the storing.
    if (m_gerekend.tsp != b.TopScoreParen)
        r << QStringLiteral("TopScoreParen %1; opgeslagen is %2.")
                 .arg(SingleTekst(m_gerekend.tsp, m_st.dec), SingleTekst(b.TopScoreParen, m_st.dec));
    if (m_gerekend.tsb != b.TopScoreButler)
        r << QStringLiteral("TopScreButler %1; opgeslagen is %2.")
                 .arg(SingleTekst(m_gerekend.tsb, m_st.dec), SingleTekst(b.TopScoreButler, m_st.dec));
    if (r.isEmpty()) return QString();
    return QStringLiteral("De rankingpunten zijn berekend met andere instellingen dan nu in 'Ranking.ini' staan:\r\n") +
           r.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nEr is niets opgeslagen. Bereken de rankingpunten opnieuw (knop '%1') en sla ze dan op.")
               .arg(cmdBerekenRP->text());
}

// Rebuilds title and text from m_u as a whole. It runs after the fetch and again after the
// computation, so the text shows the rows as they are at that moment.
void frmBereken::Toon() {
    lblTitel->setText(modBereken::TitelRegel(m_u.butler));
    Text1->setPlainText(modBereken::ToonTekst(m_st, m_u));
}

// Derives the stretch from the number of lines in the box and the usual number chosen in the main
// window. Factor, width and step come from one Rekfactor call and so belong together. An unusable
// number gives a warning, but an emptied box does not, as that is a normal stage of typing.
void frmBereken::txtLz_Change() {
    if (txtLz->text() == m_lzVorig) return;
    m_lzVorig = txtLz->text();
    cmdBerekenRP->setDefault(true);
    // Remembers which usual number of lines the stretch belongs to. cmdBerekenRP_Click compares it
    // with the list in the main window to see whether the stretch is out of date.
    m_complRek = m_hoofd->cmbLn->currentIndex() + 1;
    // This is the state cmdHaalZit_Click prepares for the dynamic method; the width stays 40
    // whatever number of lines is typed.
    if (m_st.RekenWijze == 3 && txtRf->text().isEmpty() && txtBz->text() == u"40") return;
    const auto r = modBereken::Rekfactor(txtLz->text(), m_complRek,
                                         LeesGetal(m_hoofd->txtSn->text()), LeesGetal(m_hoofd->txtBn->text()), m_st.dec);
    txtRf->setText(r.rf);
    txtBz->setText(r.bz);
    txtSz->setText(r.sz);
    if (!r.geldig && !txtLz->text().isEmpty())
        m_st.meldingen.waarschuwing(QStringLiteral("Het aantal lijnen '%1' kan niet worden gebruikt.").arg(txtLz->text()),
                                    m_st.titel);
}

// Step 2: brings the stretch up to date, collects the parameters from the boxes of the main window
// and this one, and has BerekenPunten work on the rows in m_u.
void frmBereken::cmdBerekenRP_Click() {
    // The points follow the settings of Ranking.ini: typed ones are asked about first.
    if (!m_hoofd->MagRekenen(cmdBerekenRP->text())) return;
    // The text of txtLz itself has not changed here, so m_lzVorig is emptied first; otherwise
    // txtLz_Change would return at its first test and the old stretch would be used.
    if (!txtLz->text().isEmpty() && m_complRek != m_hoofd->cmbLn->currentIndex() + 1) {
        // The usual number of lines changed since the stretch was computed: computed again.
        m_lzVorig.clear();
        txtLz_Change();
    }
    modBereken::Parameters p;
    p.methode = m_st.RekenWijze;
    p.gn = static_cast<float>(LeidendGetal(m_hoofd->txtGn->text()));
    p.bn = static_cast<float>(LeesGetal(m_hoofd->txtBn->text()));
    p.sgemP = static_cast<float>(LeidendGetal(m_hoofd->txtSgemP->text()));
    p.sgemB = static_cast<float>(LeidendGetal(m_hoofd->txtSgemB->text()));
    p.tsp = static_cast<float>(LeesGetal(m_hoofd->txtTSP->text()));
    p.tsb = static_cast<float>(LeesGetal(m_hoofd->txtTSB->text()));
    // Methods 0 to 2 need both width and step. The dynamic method is exempt, because step 1 leaves
    // its step box empty on purpose.
    if (p.methode != 3 && (!IsGetal(txtBz->text()) || !IsGetal(txtSz->text()))) {
        m_st.meldingen.waarschuwing(QStringLiteral("Vul eerst een geldig 'Aantal actuele lijnen:' in."), m_st.titel);
        return;
    }
    p.bz = static_cast<float>(LeesGetal(txtBz->text()));
    p.sz = static_cast<float>(LeesGetal(txtSz->text()));
    // What "Print" prints above the figures names the top scores they are computed with.
    m_gerekend = {m_hoofd->cmbLn->currentIndex() + 1, p.tsp, p.tsb};
    ZetKop(p.tsp, p.tsb);
    // A successful computation opens step 3. The drawing is opened and the text rebuilt in either
    // case.
    if (modBereken::BerekenPunten(m_st, m_u, p)) cmdVulRankingDim->setEnabled(true);
    cmdToonRP->setEnabled(true);
    Toon();
}

// Makes the text that identifies this session in the ranking table. It is handed to the fetch, to
// the column dialog that looks for columns already holding the session, and to the store, so the
// same session must give the same text in those places; a change here would keep earlier stored
// sessions from being recognised.
QString frmBereken::KolomTekst() const {
    QString datum, deel;
    if (optKiesLosseZit->isChecked()) {
        const int i = cmbZittingen->currentIndex();
        // Without a selection the position is -1, and the bounds test then leaves the date empty
        // instead of reading outside the vector.
        if (i >= 0 && i < static_cast<int>(m_losse.size())) datum = m_losse[static_cast<size_t>(i)].datum;
        deel = cmbZittingen->currentText();
    } else if (optKiesCompZit->isChecked()) {
        const int i = cmbCompZits->currentIndex();
        if (i >= 0 && i < static_cast<int>(m_compZits.size())) datum = m_compZits[static_cast<size_t>(i)].datum;
        // The order is the reverse of the heading: session 3 of round 2 in competition A gives
        // 3_2_A here and A_2_3 there.
        deel = cmbCompZits->currentText() + u'_' + cmbRondes->currentText() + u'_' + cmbComps->currentText();
    } else if (optUitslagNBBR4->isChecked()) {
        // Only the first ten characters of the XML date go on to DatumJMD; what follows them is
        // dropped. The ZOD28 date below is passed whole.
        datum = modBereken::DatumJMD(m_uitslagDatum.left(10));
        deel = txtXMLbestand->text() + QStringLiteral(" (NBB4)");
    } else {
        datum = modBereken::DatumJMD(m_uitslagDatum);
        deel = txtZOD28->text() + QStringLiteral(" (ZOD28)");
    }
    return modBereken::KolomSpec(datum, deel, m_u.butler);
}

// Step 3: checks that the points fit the saved settings, asks for a column and stores. The
// comparison comes after MagRekenen, so it looks at the settings as they stand once that question
// has been dealt with.
void frmBereken::cmdVulRankingDim_Click() {
    // Stored with the settings of Ranking.ini (the number of start rankings among them), and
    // only points worked out with those settings.
    if (!m_hoofd->MagRekenen(cmdVulRankingDim->text())) return;
    if (const QString anders = AndereInstellingen(); !anders.isEmpty()) {
        // The button stays closed until the points have been computed again, which is also what
        // the message asks for.
        cmdVulRankingDim->setEnabled(false);
        m_st.meldingen.waarschuwing(anders, m_st.titel);
        return;
    }
    // Made once and used for both the dialog and the store, so the column warned about and the
    // column text written belong to the same session.
    const QString kolomTekst = KolomTekst();
    diaRankzit d(m_st, this, kolomTekst);
    ToonModaal()(d);
    // A 0 means that no column was chosen. Only the save button of the dialog fills in a number,
    // so leaving it in another way stores nothing.
    if (d.OpslagKolom == 0) return;
    // The store says what it stored, or why it stored nothing.
    static_cast<void>(modBereken::Opslaan(m_st, m_u, d.OpslagKolom, kolomTekst, PercPad()));
    // An open ranking overview is started again so that it takes in the newly stored points; a
    // hidden one is left alone.
    if (m_hoofd->viewer() && m_hoofd->viewer()->isVisible()) m_hoofd->viewer()->Starten();
}

// Builds the document apart from the printing, so it can be made without a printer. The heading
// has line ends of CR and LF while toPlainText gives LF alone, hence the optional CR in the split:
// CR LF, A, CR LF, B, LF, C gives an empty line, A, B and C.
std::unique_ptr<tlm::Document> frmBereken::AfdrukBerekening() const {
    return TekstDocument((QStringLiteral("\r\n") + m_uitslagKop + lblTitel->text() + QStringLiteral("\r\n") + Text1->toPlainText())
                             .split(QRegularExpression(QStringLiteral("\r?\n"))));
}

void frmBereken::cmdPrintText1_Click() {
    if (Text1->toPlainText().trimmed().isEmpty()) {
        m_st.meldingen.informatie(QStringLiteral("Er is niets te printen."), m_st.titel);
        return;
    }
    const auto doc = AfdrukBerekening();
    QPrinter printer;
    tlm::SchermPrinterkeuze scherm(this);
    // A printer choice set from outside goes before the dialog on the screen, which makes it
    // possible to print without asking the user.
    tlm::Printerkeuze& keuze = printerkeuze ? *printerkeuze : scherm;
    const auto r = tlm::Print(*doc, printer, keuze);
    // Cancelling is no error for the user, so it gives no message and is only noted in LeesFout; a
    // failed print is reported with its reason.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_st.LeesFout = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen.waarschuwing(r.fout, m_st.titel);
}

// The list handlers change positions and names in m_st without writing them, so this write hands
// the last choices over before the window closes.
void frmBereken::cmdEinde_Click() {
    // The choice holds for this run; a file that cannot keep it is named by the writer.
    static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
    close();
}

// Shows the computed points as red marks in a bar per line, on a vertical scale from 0 to 100. The
// outer window only holds the data and the close button; the child P1 draws and reads the values
// back from it.
frmToonBer::frmToonBer(const RankStaat& st, const modBereken::Uitslag& u, int lz, float bz, float sz, QWidget* ouder)
    : QWidget(ouder, Qt::Window), m_u(u), m_lz(lz), m_bz(bz), m_sz(sz) {
    setObjectName(QStringLiteral("frmToonBer"));
    setWindowTitle(QStringLiteral("Ranking voor ") + st.SessieNaam);
    auto* l = new QVBoxLayout(this);
    P1 = new Tekening(this);
    // At 96 dots per inch a millimetre is 3.78 pixels, so the minimum is 840 by 424 pixels.
    // Rounding up keeps the last part of a millimetre inside the widget.
    P1->setObjectName(QStringLiteral("P1"));
    // Seven columns of 30 mm and the frame's margins; the scale of 100 and its base line.
    P1->setMinimumSize(static_cast<int>(std::ceil(222 * P1->mm())), static_cast<int>(std::ceil(112 * P1->mm())));
    l->addWidget(P1, 1);
    auto* terug = new QPushButton(QStringLiteral("Terug"), this);
    terug->setObjectName(QStringLiteral("cmdEinde"));
    l->addWidget(terug, 0, Qt::AlignRight);
    connect(terug, &QPushButton::clicked, this, &QWidget::close);
    resize(867, 510);
}

// Pixels per millimetre, with 25.4 mm to the inch: 96 dots per inch gives about 3.78. The drawing
// is laid out in millimetres and multiplied by this at the last moment, so it keeps its
// proportions on another screen density.
double frmToonBer::Tekening::mm() const { return logicalDpiX() / 25.4; }

// One place for the font, because lijnLabel measures with it what paintEvent draws with it.
QFont frmToonBer::Tekening::letter() const {
    QFont font(QStringLiteral("Liberation Sans"), 7);
    return font;
}

// The frame in pixels, with margins of 4 mm left, right and below. One ranking point is one
// millimetre high, so the frame is always 100 mm tall and only grows in width: in a widget 112 mm
// high it runs from 8 to 108 mm.
QRectF frmToonBer::Tekening::kader() const {
    const double k = mm();
    const double w = width() / k - 8, b = height() / k - 4;
    return QRectF(QPointF(4 * k, (b - 100) * k), QPointF((4 + w) * k, b * k));
}

// The rectangle around the label of column c, counted from 0. drawText works from the base line of
// the text, so the ascent is taken off to find the top. The position must stay equal to the one in
// paintEvent: for c = 2, Lijn-C starts at 69 mm in both.
QRectF frmToonBer::Tekening::lijnLabel(int c) const {
    const double k = mm();
    const double b = height() / k - 4;
    const QString t = QStringLiteral("Lijn-") + QChar(u'A' + c);
    const QFontMetricsF fm(letter(), const_cast<Tekening*>(this));
    const QPointF basis((9 + c * 30) * k, (b - 4) * k);
    return QRectF(basis.x(), basis.y() - fm.ascent(), fm.horizontalAdvance(t), fm.height());
}

void frmToonBer::Tekening::paintEvent(QPaintEvent*) {
    // The cast holds because P1 lives directly in a frmToonBer, which is a window of its own.
    // Placed inside another top-level window, window() would return an object of a different type.
    auto* f = static_cast<frmToonBer*>(window());
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double k = mm();
    const double w = width() / k - 8, b = height() / k - 4;
    // Takes millimetres and gives pixels. The vertical axis runs downward, so a value v on the
    // scale is drawn at b - v.
    const auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
    p.setPen(QColor(200, 200, 200));
    p.drawRect(kader());
    p.setFont(letter());
    for (int v = 0; v <= 100; v += 10) {
        p.setPen(QColor(200, 200, 200));
        p.drawLine(pt(4, b - v), pt(4 + w, b - v));
        p.setPen(Qt::black);
        // The scale numbers are repeated at each of the seven columns, so a bar far to the right
        // can be read without following the line back to the edge.
        for (int c = 0; c < 7; ++c) p.drawText(pt(c * 30, b - v - 1.8), QString::number(v));
    }
    for (int c = 0; c < 7; ++c) p.drawText(pt(9 + c * 30, b - 4), QStringLiteral("Lijn-") + QChar(u'A' + c));
    // Lines are numbered from 1 and matched with the letters A to Z, which is why the loop stops
    // at 26 whatever number was typed.
    for (int i = 1; i <= f->m_lz && i <= 26; ++i) {
        const double x = (i - 1) * 30 + 7;
        p.setPen(Qt::black);
        // Each next bar starts one step lower and has the same height. With a step of 10 and a
        // width of 40 the third line runs from 80 down to 40, and is drawn from 67 to 77 mm
        // across.
        p.drawRect(QRectF(pt(x, b - (100 - (i - 1) * f->m_sz)), pt(x + 10, b - (100 - (i - 1) * f->m_sz - f->m_bz))));
        p.setPen(QPen(Qt::red, 2));
        for (const QString& item : f->m_u.lijst) {
            if (item.isEmpty() || item[0].unicode() - 64 != i) continue;
            // The rows are fixed-width text and the value drawn stands in the nine characters from
            // position 16. A change in the layout of those rows has to be followed here. A value
            // of 55 becomes a red mark 55 mm above the base line.
            const double v = LeesGetal(item.mid(16, 9));
            p.drawLine(pt(x, b - v), pt(x + 10, b - v));
        }
    }
}

// Asks in which column the points go. The result is OpslagKolom, which is set only after the text
// has been accepted as a column; the caller reads it when the dialog has closed.
diaRankzit::diaRankzit(RankStaat& st, QWidget* ouder, const QString& kolomTekst) : QDialog(ouder) {
    setObjectName(QStringLiteral("diaRankzit"));
    setWindowTitle(QStringLiteral("Opslaan Rankingpunten"));
    auto* l = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Kies kolom"), this);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Kies hier de kolom ('Zit-..') waarin de rankingpunten moeten worden opgeslagen:"), frame));
    // The evening stored before: said before a column is chosen, with what each choice does.
    QStringList eigen;
    // The table starts with VasteKolommen fixed columns, so the session columns are numbered from
    // there: column VasteKolommen + 1 is called Zit-1.
    for (const int c : modBereken::KolommenMetZitting(st, kolomTekst)) eigen << QStringLiteral("Zit-") + QString::number(c - VasteKolommen);
    lblAlOpgeslagen = new QLabel(frame);
    lblAlOpgeslagen->setObjectName(QStringLiteral("lblAlOpgeslagen"));
    lblAlOpgeslagen->setWordWrap(true);
    lblAlOpgeslagen->setStyleSheet(QStringLiteral("color: red"));
    if (!eigen.isEmpty())
        lblAlOpgeslagen->setText(QStringLiteral("Deze zitting is al opgeslagen in %1. Kies %1 om die kolom door deze "
                                                "uitslag te vervangen (een gecorrigeerde zitting); in een andere kolom telt "
                                                "zij twee keer.")
                                     .arg(eigen.join(QStringLiteral(", "))));
    lblAlOpgeslagen->setVisible(!eigen.isEmpty());
    fl->addWidget(lblAlOpgeslagen);
    cmbOpslagKol = new QComboBox(frame);
    cmbOpslagKol->setObjectName(QStringLiteral("cmbOpslagKol"));
    cmbOpslagKol->setEditable(true);
    // The column stored is the one typed, or one chosen from the list: a typed "Zit-2" is not
    // completed to Zit-20, and nothing typed is added to the list.
    cmbOpslagKol->setCompleter(nullptr);
    cmbOpslagKol->setInsertPolicy(QComboBox::NoInsert);
    cmdOpslaan = new QPushButton(QStringLiteral("Opslaan"), frame);
    cmdOpslaan->setObjectName(QStringLiteral("cmdOpslaan"));
    cmdOpslaan->setEnabled(false);
    fl->addWidget(cmbOpslagKol);
    fl->addWidget(cmdOpslaan);
    l->addWidget(frame);
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    l->addWidget(cmdTerug);
    const QStringList keuze = modBereken::KolomKeuze(st, kolomTekst);
    cmbOpslagKol->addItems(keuze);
    if (!keuze.isEmpty()) {
        // The first empty column, as before; the evening's own column only when none is left.
        int eerste = 0;
        while (eerste + 1 < keuze.size() && eigen.contains(keuze[eerste])) ++eerste;
        // With Zit-2 and Zit-5 on offer and the session already in Zit-2, position 1 is chosen.
        // The search stops at the last entry, so the index stays inside the list even when the
        // session occupies every column offered.
        cmbOpslagKol->setCurrentIndex(eerste);
        // Enabled by hand, because the connection that follows the text is made only below and has
        // missed the filling of the list.
        cmdOpslaan->setEnabled(true);
    }
    connect(cmbOpslagKol, &QComboBox::editTextChanged, this,
            [this](const QString& t) { cmdOpslaan->setEnabled(!t.trimmed().isEmpty()); });
    connect(cmdOpslaan, &QPushButton::clicked, this, [this, &st] {
        // A text that names no column of the table is said, and the dialog stays open for
        // another choice: nothing is stored.
        const QString weigering = modBereken::KolomWeigering(st, cmbOpslagKol->currentText());
        if (!weigering.isEmpty()) {
            st.meldingen.waarschuwing(weigering, st.titel);
            cmbOpslagKol->setFocus();
            if (QLineEdit* vak = cmbOpslagKol->lineEdit()) vak->selectAll();
            return;
        }
        // The text is turned into a column number only after KolomWeigering had no objection, and
        // before accept closes the dialog, so the caller finds the number filled in.
        OpslagKolom = modBereken::KolomUitTekst(cmbOpslagKol->currentText());
        accept();
    });
    // Leaves OpslagKolom untouched, which the caller takes as no choice made.
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace ranking
