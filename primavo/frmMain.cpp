/*
 * Builds the main window and drives it: loading reads the club's settings and the current
 * competition into the shared state m_st, and the competition's lines each get a row with a
 * minimum, a calculate button and a check button. A click on such a button puts the chosen lines
 * in m_st, has the session results read again and draws either the ranking or the session rows in
 * P20. The handlers pass data on through m_st, so its fields have to be set before the reading,
 * calculating and drawing calls that follow. Laden must run after the constructor, which makes
 * only the row for all lines. Changing an option after loading empties the results, and the output
 * buttons stay off until a new list has rows.
 */
#include "frmMain.h"

#include "Bestanden.h"
#include "PdfKnop.h"
#include "Codepagina.h"
#include "Document.h"
#include "Getallen.h"
#include "Melding.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Printen.h"
#include "Rooster.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "frmPrinten.h"
#include "modAlgemeen.h"
#include "modBereken.h"
#include "modTLM.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace primavo {

using tlm::RoosterCel;

namespace {

// Room, in mm, that a header button of a grid takes around its caption.
constexpr double kKopKnopMarge = 4;

// The hourglass while a request runs.
struct Zandloper {
    // Qt stacks override cursors, so each one set needs its own restore. The destructor gives it
    // on every way out of a handler, an early return or an exception included.
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
};

// A text cut with a mark to `ruimte` mm in the grid's font; a pair's name cut per player, so
// both players show.
QString PasInKolom(const Rooster* r, const QString& tekst, double ruimte, bool vet) {
    // Measured in the weight the cell is drawn with: bold text is wider, so a fit measured in
    // normal weight could run out of its column.
    const tlm::Tekstmaat maat = [r, vet](const QString& s) { return r->tekstBreedte(s, vet); };
    if (maat(tekst) <= ruimte) return tekst;
    const QString teken = QStringLiteral("\u2026");
    const auto [a, b] = tlm::SplitsPaarNaam(tekst);
    return b.isEmpty() ? tlm::KnipNaam(tekst, ruimte, maat, teken) : tlm::KnipPaarHelften(a, b, ruimte, maat, teken);
}

// The room in mm the grid's window shows without scrolling; no bound while it is not shown.
double ZichtbareBreedte(const Rooster* r) {
    // Pixels divided by pixels per mm: 960 pixels at 96 dpi give 960 / (96 / 25.4) = 254 mm. The
    // 1e9 for a hidden grid makes BegrensKolom leave a column at the width it asked for.
    return r->isVisible() ? r->viewport()->width() / (r->logicalDpiX() / 25.4) : 1e9;
}

// Column `kolom` (headed `kop`) no wider than the window leaves it beside the columns before
// `tot` (itself not counted), and never narrower than its heading.
void BegrensKolom(const Rooster* r, std::vector<double>& breedtes, size_t kolom, size_t tot, const QString& kop) {
    // With 150 mm in sight, 80 mm taken by the other columns and a heading of 12 mm, the limit is
    // max(12 + 4, 150 - 80 - 1) = 69 mm. A column that asks 90 mm gets 69, one that asks 40 mm
    // keeps 40: the limit never widens.
    double vast = 0;
    for (size_t c = 0; c < tot; ++c)
        if (c != kolom) vast += breedtes[c];
    breedtes[kolom] = std::min(breedtes[kolom], std::max(r->tekstBreedte(kop) + 4, ZichtbareBreedte(r) - vast - 1));
}

// Word wrap lets the long headings and notes fit the left pane of fixed width by taking more
// lines.
QLabel* Label(const QString& tekst, QWidget* ouder) {
    auto* l = new QLabel(tekst, ouder);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// Makes and connects the widgets but reads no file; Laden does that. The widgets get a parent,
// directly or through a layout or scroll area, so Qt deletes them with the window and the
// destructor has nothing to do.
frmMain::frmMain(Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder)
    : QWidget(ouder), m_st(st), m_printerkeuze(printerkeuze) {
    setWindowTitle(QStringLiteral("Bereken de Club- cq Lijnkampioenen van een parencompetitie."));
    setMinimumSize(867, 509);
    resize(1100, 700);

    Frame1 = new QGroupBox(QStringLiteral("Actuele parencompetitie"), this);
    Label1 = new QLabel(Frame1);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold"));
    P10 = new Rooster(Frame1);
    P10->setObjectName(QStringLiteral("P10"));
    P10->zetAchtergrond(QColor(0xFF, 0xFF, 0xC0));
    P10->setFixedHeight(115);
    // Stays hidden but is in use: Laden puts the loaded competition in it, and cmdEinde_Click
    // takes a filled list as the sign that there are settings to keep.
    List2 = new QListWidget(Frame1);
    List2->hide();
    Command1 = new QPushButton(QStringLiteral("Command1"), Frame1);
    Command1->hide();
    auto* l1 = new QVBoxLayout(Frame1);
    l1->addWidget(Label1);
    l1->addWidget(P10);

    Frame3 = new QGroupBox(QStringLiteral("Criteria en berekenen"), this);
    auto* l3 = new QVBoxLayout(Frame3);
    auto* koppen = new QGridLayout;
    const QStringList kopteksten = {QStringLiteral("Lijn"), QStringLiteral("Minimum aantal zittingen*"),
                                    QStringLiteral("Bereken"), QStringLiteral("Controle van een lijn")};
    const char* kopnamen[] = {"Label7", "Label3", "Label8", "Label9"};
    for (int c = 0; c < 4; ++c) {
        auto* k = Label(kopteksten[c], Frame3);
        k->setObjectName(QString::fromLatin1(kopnamen[c]));
        koppen->addWidget(k, 0, c);
    }
    l3->addLayout(koppen);
    P0 = new QScrollArea(Frame3);
    P0->setObjectName(QStringLiteral("P0"));
    P1 = new QWidget;
    new QGridLayout(P1);
    P0->setWidget(P1);
    // Lets the scroll area size P1 to its contents and its own width, which is needed because line
    // rows come and go after this point.
    P0->setWidgetResizable(true);
    l3->addWidget(P0, 1);
    Label5 = Label(QStringLiteral("* Geef bij elke lijn het minimum aantal zittingen die 2 spelers met elkaar gespeeld "
                                  "moeten hebben in deze competitie."),
                   Frame3);
    l3->addWidget(Label5);

    Frame2 = new QGroupBox(QStringLiteral("Diverse instellingen"), this);
    Frame2->setToolTip(QStringLiteral("Deze instellingen worden automatisch bewaard."));
    auto* l2 = new QVBoxLayout(Frame2);
    chkBuiMed = new QCheckBox(QStringLiteral("Bui_Mededing telt ook mee."), Frame2);
    chkBuiMed->setToolTip(QStringLiteral("Zittingscores in 'Buiten mededinging'-competitieRondes mee laten tellen."));
    chkGemAlleLijnen = new QCheckBox(QStringLiteral("Gemidd% ongeacht de lijn"), Frame2);
    chkGemAlleLijnen->setToolTip(QStringLiteral("Geeft een ranglijst over alle lijnen samen"));
    chkZitDetails = new QCheckBox(QStringLiteral("Zittingdetails tonen"), Frame2);
    chkGewogen = new QCheckBox(QStringLiteral("Gewogen gemiddelde"), Frame2);
    chkGewogen->setToolTip(
        QStringLiteral("Berekening met correctie voor minder gespeelde spellen in een zitting"));
    for (QCheckBox* c : {chkBuiMed, chkGemAlleLijnen, chkZitDetails, chkGewogen}) l2->addWidget(c);
    chkBuiMed->setChecked(true);

    Frame4 = new QGroupBox(QStringLiteral("Uitvoer"), this);
    auto* l4 = new QGridLayout(Frame4);
    auto* label10 = new QLabel(QStringLiteral("Koptekst:"), Frame4);
    txtKop1 = new QLineEdit(Frame4);
    txtKop1->setToolTip(QStringLiteral("Koptekst voor de uitvoerlijsten"));
    cmdPrinten = new QPushButton(QStringLiteral("Uitvoerlijsten ..."), Frame4);
    auto* label6 = new QLabel(QStringLiteral("De uitvoerlijsten tonen GEEN zittingdetails."), Frame4);
    label6->setWordWrap(true);
    l4->addWidget(label10, 0, 0);
    l4->addWidget(txtKop1, 0, 1);
    l4->addWidget(cmdPrinten, 1, 0, 1, 2);
    l4->addWidget(label6, 2, 0, 1, 2);

    Frame5 = new QGroupBox(QStringLiteral("Controle van een lid"), this);
    auto* l5 = new QGridLayout(Frame5);
    txtPersoon = new QLineEdit(Frame5);
    txtPersoon->setToolTip(QStringLiteral("Bijvoorbeeld 'Jans' voor Jansen of 'Dijk' voor van Dijk"));
    cmdControleLijstLid = new QPushButton(QStringLiteral("Controlelijst voor dit lid"), Frame5);
    l5->addWidget(new QLabel(QStringLiteral("Achternaam (of deels):"), Frame5), 0, 0);
    l5->addWidget(txtPersoon, 0, 1);
    l5->addWidget(cmdControleLijstLid, 1, 0, 1, 2);
    cmdControlePDF = new QPushButton(QStringLiteral("PDF van deze controlelijst ..."), Frame5);
    cmdControlePDF->setObjectName(QStringLiteral("cmdControlePDF"));
    cmdControlePDF->setToolTip(QStringLiteral("Maakt van de getoonde controlelijst een PDF-bestand, ook zonder printer."));
    cmdControlePDF->setEnabled(false);
    l5->addWidget(cmdControlePDF, 2, 0, 1, 2);

    lblResultKop = new QLabel(QStringLiteral("Overzicht"), this);
    lblResultKop->setAlignment(Qt::AlignCenter);
    lblResultKop->setStyleSheet(QStringLiteral("color: #0000FF; font-size: 12pt; font-weight: bold"));
    P20 = new Rooster(this);
    P20->setObjectName(QStringLiteral("P20"));
    // A scroll area's contents are drawn on its viewport, so the filter goes there: the width of
    // the viewport is the room the columns really have.
    P20->viewport()->installEventFilter(this);
    cmdToelichting = new QPushButton(QStringLiteral("Toelichting"), this);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), this);

    auto* links = new QVBoxLayout;
    links->addWidget(Frame1);
    links->addWidget(Frame3, 1);
    links->addWidget(Frame2);
    auto* onder = new QHBoxLayout;
    onder->addWidget(Frame4);
    onder->addWidget(Frame5);
    onder->addStretch(1);
    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(cmdToelichting);
    knoppen->addWidget(cmdEinde);
    onder->addLayout(knoppen);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(lblResultKop);
    rechts->addWidget(P20, 1);
    rechts->addLayout(onder);
    auto* hoofd = new QHBoxLayout(this);
    auto* linksVak = new QWidget(this);
    linksVak->setLayout(links);
    // The left pane keeps its width, so all extra width of the window goes to the results grid.
    linksVak->setFixedWidth(330);
    hoofd->addWidget(linksVak);
    hoofd->addLayout(rechts, 1);
    // The wrapped captions need their lines at the narrowest width: the window is never lower.
    setMinimumHeight(std::max(minimumHeight(), hoofd->totalMinimumHeightForWidth(minimumWidth())));

    // Object names let code and style sheets find a widget by name, for instance through
    // findChild.
    for (const auto& [naam, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Frame1", Frame1}, {"Label1", Label1}, {"List2", List2}, {"Command1", Command1},
             {"Frame3", Frame3}, {"Label5", Label5}, {"Frame2", Frame2}, {"chkBuiMed", chkBuiMed},
             {"chkGemAlleLijnen", chkGemAlleLijnen}, {"chkZitDetails", chkZitDetails},
             {"chkGewogen", chkGewogen}, {"Frame4", Frame4}, {"txtKop1", txtKop1}, {"cmdPrinten", cmdPrinten},
             {"Frame5", Frame5}, {"txtPersoon", txtPersoon}, {"cmdControleLijstLid", cmdControleLijstLid},
             {"lblResultKop", lblResultKop}, {"cmdToelichting", cmdToelichting}, {"cmdEinde", cmdEinde}})
        w->setObjectName(QString::fromLatin1(naam));

    // Row 0: all lines.
    auto* lbl = new QLabel(QStringLiteral("Alle"), P1);
    // Hidden, but its text is the default minimum: HaalCompLijnen_TLM copies it to the field of
    // each new line and to Minima.
    auto* txt = new QLineEdit(QStringLiteral(" 1"), P1);
    auto* b1 = new QPushButton(QStringLiteral("Bereken"), P1);
    auto* b2 = new QPushButton(QStringLiteral("Controle"), P1);
    lbl1.push_back(lbl);
    txt1.push_back(txt);
    cmd1.push_back(b1);
    cmd2.push_back(b2);
    txt->hide();
    b1->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0)"));
    auto* rooster = static_cast<QGridLayout*>(P1->layout());
    rooster->addWidget(lbl, 0, 0);
    rooster->addWidget(txt, 0, 1);
    rooster->addWidget(b1, 0, 2);
    rooster->addWidget(b2, 0, 3);
    // Row 100 takes the spare height and so keeps the rows together at the top. Line i sits in row
    // i, which means this works as long as there are fewer than 100 lines.
    rooster->setRowStretch(100, 1);
    // The argument is the row number, which is also the index in lbl1, txt1, cmd1 and cmd2; 0
    // stands for all lines together.
    connect(b1, &QPushButton::clicked, this, [this] { cmd1_Click(0); });
    connect(b2, &QPushButton::clicked, this, [this] { cmd2_Click(0); });

    connect(Command1, &QPushButton::clicked, this, [this] { modTLM::LeesCompBums(m_st); });
    connect(chkGewogen, &QCheckBox::clicked, this, &frmMain::chkGewogen_Click);
    connect(chkZitDetails, &QCheckBox::clicked, this, &frmMain::chkZitDetails_Click);
    connect(chkGemAlleLijnen, &QCheckBox::clicked, this, &frmMain::chkGemAlleLijnen_Click);
    connect(chkBuiMed, &QCheckBox::clicked, this, &frmMain::chkBuiMed_Click);
    // Leaving the field only checks and stores the text, so the result is dropped; printing and
    // closing call the same method and do stop on false.
    connect(txtKop1, &QLineEdit::editingFinished, this, [this] { static_cast<void>(NeemKoptekst()); });
    connect(cmdPrinten, &QPushButton::clicked, this, &frmMain::cmdPrinten_Click);
    connect(cmdControleLijstLid, &QPushButton::clicked, this, &frmMain::cmdControleLijstLid_Click);
    connect(cmdControlePDF, &QPushButton::clicked, this, [this] {
        // Made from the rows and the search text that m_st holds at the moment of the click. The
        // button must therefore be off whenever those rows are not the list of one member.
        const auto doc = Controlelijst();
        // Without a folder for PDFs in the state, the proposal is TLMpdfs in the program's folder.
        const QString map = m_st.PdfMap.isEmpty() ? tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m_st.PdfMap;
        static_cast<void>(tlm::MaakPdfBestand(*doc, m_st.meldingen, tlm::PdfVoorstel(map, QStringLiteral("Controlelijst.pdf")),
                                              QStringLiteral("Controlelijst voor ") + m_st.LidZoektekst));
    });
    connect(cmdToelichting, &QPushButton::clicked, this, &frmMain::cmdToelichting_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmMain::cmdEinde_Click);
    lblResultKop->installEventFilter(this);
}

frmMain::~frmMain() = default;

void frmMain::Laden() {
    // While this is set, OptieGeklikt leaves the tables and the grid alone when the settings
    // change a check box. Each way out of this method has to clear it, or later clicks on an
    // option would no longer empty an outdated list.
    m_bezigMetLaden = true;
    modAlgemeen::LeesPrimsetIni(m_st);
    // A Mappen.ini that is missing or cannot be read, or whose folders are not there, was
    // named, with the advice to start the program from Talmoro; the window then reads no
    // club's files, and says nothing more.
    const bool mappen = modTLM::LeesMappenIni(m_st);
    // The lists are written in the program's own folder of the club: files there with the
    // read-only mark are said once, with the way forward (not again for a club said already).
    if (mappen)
        static_cast<void>(m_st.AlleenLezenGemeld.meld({{tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Primavo")), {QStringLiteral("Primset_*")}}},
                                                      QStringLiteral("de map met de lijsten van Primavo"), m_st.meldingen));
    // After a first load that ends here List2 is still empty, so cmdEinde_Click closes the window
    // without writing settings. The explanation and the closing button are not switched off.
    if (!mappen || m_st.ActueleCompetitie.isEmpty()) {
        Frame1->hide();
        P20->hide();
        Frame2->setEnabled(false);
        Frame3->setEnabled(false);
        Frame4->setEnabled(false);
        Frame5->setEnabled(false);
        lblResultKop->hide();
        if (mappen) m_st.meldingen.waarschuwing(QStringLiteral("U hebt nog geen competitie(-zitting) gekozen."));
        m_bezigMetLaden = false;
        return;
    }
    List2->clear();
    List2->addItem(m_st.ActueleCompetitie);
    List2->setCurrentRow(0);
    // Has to come before VerwerkIniVariabelen, which fills the line fields made here, and before
    // the test of FoutVlag, which this call can set.
    LaadCompetitie();
    Label1->setText(m_st.ActueleCompetitie);
    List2->hide();
    if (m_st.FoutVlag == 0) {
        modTLM::LeesSpelerHoofdbestand(m_st);
        modTLM::LeesCompBums(m_st);
    }
    cmdPrinten->setEnabled(false);
    cmdControlePDF->setEnabled(false);
    VerwerkIniVariabelen();
    m_bezigMetLaden = false;
    // setText does not send editingFinished, so the stored text goes into the field without
    // passing NeemKoptekst.
    txtKop1->setText(m_st.KopTekst);
}

// Clears what belonged to the previous competition before the new rounds are shown, so no old
// result stays in sight or can be printed. The old line rows go even when reading failed; new ones
// come only while FoutVlag is 0.
void frmMain::LaadCompetitie() {
    modTLM::LeesCompData(m_st, m_st.ActueleCompetitie);
    lblResultKop->setText(QStringLiteral("Resultaat voor: ") + m_st.ActueleCompetitie);
    m_st.ZittingRegels.clear();
    m_st.KampPaarTabel.clear();
    m_st.UitslagTabel.clear();
    modTLM::VulRondeTabel(m_st);
    Toon_in_P10();
    LeegP20();
    Verwijder_LblTxtCmds();
    if (m_st.FoutVlag == 0) HaalCompLijnen_TLM();
}

// Makes one row of widgets per line. A negative count means the file of round 1 gave no answer,
// and FoutVlag then keeps Laden from reading the members; a count of 0 is accepted and simply adds
// no rows.
void frmMain::HaalCompLijnen_TLM() {
    const int l = modTLM::LeesLijnAantal(m_st);
    if (l < 0) {
        m_st.meldingen.waarschuwing(QStringLiteral("Het rondebestand van ronde 1 van de competitie '") +
                                    m_st.ActueleCompetitie +
                                    QStringLiteral("' ontbreekt of kan niet worden gelezen."));
        m_st.FoutVlag = 1;
        m_st.L = 0;
        return;
    }
    m_st.L = l;
    // Entry 0 belongs to the row for all lines, so l lines need l + 1 entries: 2 lines give 3,
    // each starting with the text of row 0.
    m_st.Minima.assign(static_cast<size_t>(l) + 1, txt1[0]->text());
    auto* rooster = static_cast<QGridLayout*>(P1->layout());
    for (int i = 1; i <= l; ++i) {
        auto* lbl = new QLabel(LijnLetter(i), P1);
        auto* txt = new QLineEdit(txt1[0]->text(), P1);
        txt->setAlignment(Qt::AlignCenter);
        txt->setMaximumWidth(60);
        auto* b1 = new QPushButton(QStringLiteral("Bereken"), P1);
        auto* b2 = new QPushButton(QStringLiteral("Controle"), P1);
        for (const auto& [w, naam] : std::initializer_list<std::pair<QWidget*, const char*>>{
                 {lbl, "lbl1_%1"}, {txt, "txt1_%1"}, {b1, "cmd1_%1"}, {b2, "cmd2_%1"}})
            w->setObjectName(QString::fromLatin1(naam).arg(i));
        // A child made after its parent was shown starts hidden; this shows it without waiting for
        // the layout to do so.
        for (QWidget* w : {static_cast<QWidget*>(lbl), static_cast<QWidget*>(txt), static_cast<QWidget*>(b1),
                           static_cast<QWidget*>(b2)})
            w->show();
        rooster->addWidget(lbl, i, 0);
        rooster->addWidget(txt, i, 1);
        rooster->addWidget(b1, i, 2);
        rooster->addWidget(b2, i, 3);
        lbl1.push_back(lbl);
        txt1.push_back(txt);
        cmd1.push_back(b1);
        cmd2.push_back(b2);
        // Through this filter the field refuses characters that are not digits and is checked when
        // it loses the focus.
        txt->installEventFilter(this);
        // i is captured by value, so each button keeps the number of its own line after the loop
        // has moved on.
        connect(b1, &QPushButton::clicked, this, [this, i] { cmd1_Click(i); });
        connect(b2, &QPushButton::clicked, this, [this, i] { cmd2_Click(i); });
    }
    rooster->activate();
}

// Row 0 stays, since the constructor makes it only once and txt1[0] supplies the default for new
// rows. Deleting a widget also takes it out of its layout and ends its connections. The four
// vectors must shrink together, because one index serves them all.
void frmMain::Verwijder_LblTxtCmds() {
    while (lbl1.size() > 1) {
        delete lbl1.back();
        delete txt1.back();
        delete cmd1.back();
        delete cmd2.back();
        lbl1.pop_back();
        txt1.pop_back();
        cmd1.pop_back();
        cmd2.pop_back();
    }
}

// The texts on the screen go into m_st first, the settings are worked in there, and the outcome
// goes back to the fields. Both loops start at 1 and stop at the shorter list, so row 0 keeps its
// default: with 2 lines they handle entries 1 and 2.
void frmMain::VerwerkIniVariabelen() {
    for (size_t k = 1; k < txt1.size() && k < m_st.Minima.size(); ++k) m_st.Minima[k] = txt1[k]->text();
    modAlgemeen::VerwerkIniVariabelen(m_st);
    for (size_t k = 1; k < txt1.size() && k < m_st.Minima.size(); ++k) txt1[k]->setText(m_st.Minima[k]);
    ZetOptie(chkGewogen, m_st.GewogenGemiddelde);
    ZetOptie(chkZitDetails, m_st.ZitDetails);
    ZetOptie(chkGemAlleLijnen, m_st.GemAlleLijnen);
    ZetOptie(chkBuiMed, m_st.BuiMed);
}

// A check box set from the settings: when its state changes, its click handler runs.
void frmMain::ZetOptie(QCheckBox* chk, int waarde) {
    // Any value but 0 counts as on. A value of 2 with an unticked box ticks it, after which the
    // handler stores 1 in m_st; if the box is ticked already, nothing runs and m_st keeps the 2.
    if (chk->isChecked() == (waarde != 0)) return;
    chk->setChecked(waarde != 0);
    // setChecked sends no clicked signal, so the handler is called here. Without it the line
    // buttons would not follow a setting for all lines together.
    if (chk == chkGewogen) chkGewogen_Click();
    else if (chk == chkZitDetails) chkZitDetails_Click();
    else if (chk == chkGemAlleLijnen) chkGemAlleLijnen_Click();
    else chkBuiMed_Click();
}

void frmMain::LeesMinima() {
    // Sized to the rows on the screen, row 0 included, so that Minima[k] belongs to line k. The
    // texts are stored as they stand in the fields.
    m_st.Minima.resize(txt1.size());
    for (size_t k = 0; k < txt1.size(); ++k) m_st.Minima[k] = txt1[k]->text();
}

// ZittingRegels is left as it is; OptieGeklikt has by then switched off the buttons that could
// still print those rows.
void frmMain::Resets() {
    m_st.KampPaarTabel.clear();
    m_st.UitslagTabel.clear();
    LeegP20();
}

// A list on the screen was made under the previous options, so it may no longer be printed. During
// loading there is nothing to clear, as LaadCompetitie has just emptied the tables and the grid.
void frmMain::OptieGeklikt() {
    cmdPrinten->setEnabled(false);
    cmdControlePDF->setEnabled(false);
    if (!m_bezigMetLaden) Resets();
}

void frmMain::chkGewogen_Click() {
    m_st.GewogenGemiddelde = chkGewogen->isChecked() ? 1 : 0;
    OptieGeklikt();
}

void frmMain::chkZitDetails_Click() {
    m_st.ZitDetails = chkZitDetails->isChecked() ? 1 : 0;
    OptieGeklikt();
}

void frmMain::chkGemAlleLijnen_Click() {
    m_st.GemAlleLijnen = chkGemAlleLijnen->isChecked() ? 1 : 0;
    // With all lines ranked together a single line cannot be chosen. The loop starts at 1 so that
    // the buttons for all lines stay on.
    for (size_t i = 1; i < cmd1.size(); ++i) {
        cmd1[i]->setEnabled(m_st.GemAlleLijnen == 0);
        cmd2[i]->setEnabled(m_st.GemAlleLijnen == 0);
    }
    OptieGeklikt();
}

void frmMain::chkBuiMed_Click() {
    m_st.BuiMed = chkBuiMed->isChecked() ? 1 : 0;
    OptieGeklikt();
}

// Makes the ranking for line i, or for all lines when i is 0. The lines and minima go into m_st
// before the results are read, and the calculation runs only after a reading without errors. The
// print button comes on only when there are rows.
void frmMain::cmd1_Click(int i) {
    Zandloper z;
    // Ends a member's list that may still be active: with the value 1, cmdPrinten_Click would
    // print the control list instead of opening the output window.
    m_st.LidFilterAan = 0;
    cmdControlePDF->setEnabled(false);
    cmdPrinten->setText(QStringLiteral("Uitvoerlijsten ..."));
    m_st.TeBerekenenLijnen = i == 0 ? m_st.LijnLetters() : LijnLetter(i);
    LeesMinima();
    modTLM::LeesCompPercentages(m_st);
    m_st.LijstSoort = 0;
    // A results file that did not read whole was named: no list is made, shown or written.
    if (m_st.FoutVlag == 0) {
        modBereken::BerekenKampioenschap(m_st);
    } else {
        // With empty tables ToonLvwRes below draws just the headings, and the last line of this
        // method leaves the print button off.
        m_st.KampPaarTabel.clear();
        m_st.UitslagTabel.clear();
        // An output window still open holds the list of before: it makes nothing more.
        if (m_printen) m_printen->venster->close();
        if (m_printenTI) m_printenTI->venster->close();
    }
    ToonLvwRes();
    cmdPrinten->setEnabled(!m_st.UitslagTabel.empty());
}

// Shows the session rows as they were read, without a calculation, so Minima is not needed. The
// print button goes off because, without the member filter, it would open the output window and
// not print this list.
void frmMain::cmd2_Click(int i) {
    Zandloper z;
    m_st.LidFilterAan = 0;
    cmdControlePDF->setEnabled(false);
    cmdPrinten->setText(QStringLiteral("Uitvoerlijsten ..."));
    cmdPrinten->setEnabled(false);
    m_st.TeBerekenenLijnen = i == 0 ? m_st.LijnLetters() : LijnLetter(i);
    modTLM::LeesCompPercentages(m_st);
    m_st.LijstSoort = 1;
    ToonLvwR();
}

// Shows the session rows for the member whose name was typed, over all lines. This is the one list
// for which the PDF button comes on, and then only if rows were found.
void frmMain::cmdControleLijstLid_Click() {
    m_st.LidFilterAan = 0;
    cmdControlePDF->setEnabled(false);
    cmdPrinten->setText(QStringLiteral("Uitvoerlijsten ..."));
    m_st.LidZoektekst = txtPersoon->text().trimmed().toUpper();
    // The text was trimmed, so a field with nothing but spaces is refused too. By now the search
    // text has been replaced, and the filter and the PDF button are off, so the earlier list
    // cannot be written under an empty name.
    if (m_st.LidZoektekst.isEmpty()) {
        m_st.meldingen.waarschuwing(
            QStringLiteral("U moet eerst een achternaam of een gedeelte van de achternaam intypen!"));
        return;
    }
    // Started after the check, so the warning above is not shown with the waiting cursor.
    Zandloper z;
    // Set before the reading and the drawing, so both run with the filter on; ToonLvwR also takes
    // its heading from it.
    m_st.LidFilterAan = 1;
    cmdPrinten->setText(QStringLiteral("Print deze controlelijst"));
    m_st.TeBerekenenLijnen = m_st.LijnLetters();
    modTLM::LeesCompPercentages(m_st);
    m_st.LijstSoort = 1;
    ToonLvwR();
    cmdPrinten->setEnabled(!m_st.ZittingRegels.empty());
    cmdControlePDF->setEnabled(!m_st.ZittingRegels.empty());
}

// The drawing function captures this and not a copy of the rows. The document may therefore not
// outlive the window, and it shows the rows that m_st holds when it is drawn.
std::unique_ptr<tlm::Document> frmMain::Controlelijst() const {
    return std::make_unique<tlm::StroomDocument>(tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v) {
        // The columns of the screen's list, each as wide as its widest text; the pair's
        // names in the room that is left, fitted to it.
        v.zetLettertype({QStringLiteral("Arial"), 10});
        // All sizes are in mm. A4 is 210 mm wide, so the text from 15 to 195 leaves 15 mm free on
        // both sides.
        const double h = v.tekstHoogte(), links = 15, rechts = 195, tussen = 3;
        // Starts from the width of the heading, so a column with short texts, or a list without
        // rows, still has room for its heading.
        const auto breedste = [&v, this](const QString& kop, const auto& tekst) {
            double b = v.tekstBreedte(kop);
            for (const ZittingRegel& e : m_st.ZittingRegels) b = std::max(b, v.tekstBreedte(tekst(e)));
            return b;
        };
        // The same notation as in ToonLvwR, so that paper and screen show the same figures.
        const auto perc = [](const ZittingRegel& e) { return tlm::FormatVast(tlm::LeesDecimaal(e.perc), 4, u','); };
        const double xLijn = links;
        // Each column starts where the previous one started, plus its widest text and 3 mm: if the
        // first column needs 8 mm, this one starts at 15 + 8 + 3 = 26.
        const double xCode = xLijn + breedste(QStringLiteral("Lijn"), [](const ZittingRegel& e) { return e.lijn; }) + tussen;
        const double xPerc = xCode + breedste(QStringLiteral("Paarcode"), [](const ZittingRegel& e) { return e.sleutel.trimmed(); }) + tussen;
        const double percBreedte = breedste(QStringLiteral("ZitPerc"), perc);
        const double xRzs = xPerc + percBreedte + tussen;
        const double xBum = xRzs + breedste(QStringLiteral("Ro-Zi-Sp"), [](const ZittingRegel& e) { return e.rzs; }) + tussen;
        const double xNamen = xBum + breedste(QStringLiteral("BUM"), [](const ZittingRegel& e) { return e.bum; }) + tussen;
        const auto koppen = [&](double y) {
            v.zetVet(true);
            v.tekst(xLijn, y, QStringLiteral("Lijn"));
            v.tekst(xCode, y, QStringLiteral("Paarcode"));
            // For right alignment the given x is the right edge, so the headings and scores of
            // this column end at the same point.
            v.tekst(xPerc + percBreedte, y, QStringLiteral("ZitPerc"), tlm::Uitlijning::Rechts);
            v.tekst(xRzs, y, QStringLiteral("Ro-Zi-Sp"));
            v.tekst(xBum, y, QStringLiteral("BUM"));
            v.tekst(xNamen, y, QStringLiteral("Paarnamen"));
            v.zetVet(false);
        };
        v.zetVet(true);
        tlm::TekenPassend(v, links, rechts - links, 15, QStringLiteral("Controlelijst voor ") + m_st.LidZoektekst);
        v.zetVet(false);
        // With a line height of 5 mm the title stands at 15, the headings at 22.5 and the first
        // row at 27.5. Later pages carry no title, so their headings start at 15.
        koppen(15 + 1.5 * h);
        double y = 15 + 2.5 * h;
        for (const ZittingRegel& e : m_st.ZittingRegels) {
            if (e.lijn.isEmpty()) continue;
            // A row must end at or above 287 mm, which keeps 10 mm free at the foot of a page of
            // 297 mm. With a height of 5 a row at 282 still fits; one at 283 moves to a new page,
            // where the headings are drawn again and the rows go on at 20.
            if (y + h > 287) {
                v.nieuwePagina();
                koppen(15);
                y = 15 + h;
            }
            v.tekst(xLijn, y, e.lijn);
            v.tekst(xCode, y, e.sleutel.trimmed());
            v.tekst(xPerc + percBreedte, y, perc(e), tlm::Uitlijning::Rechts);
            v.tekst(xRzs, y, e.rzs);
            v.tekst(xBum, y, e.bum);
            tlm::TekenPassend(v, xNamen, rechts - xNamen, y, e.namen);
            y += h;
        }
    });
}

// Prints the member's list with the shared choice of printer. Only an outcome of Mislukt gives a
// message; any other ends without a word.
void frmMain::PrintZDregels(QPrinter& printer) {
    const auto doc = Controlelijst();
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("Primavo");
    const auto r = tlm::Print(*doc, printer, m_printerkeuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen.waarschuwing(r.fout);
}

// One button with two tasks: while the member filter is on it prints the control list, otherwise
// it opens the window for the output lists. Printing the control list once turns the filter off,
// so the next click has the second task.
void frmMain::cmdPrinten_Click() {
    if (m_st.LidFilterAan == 1) {
        QPrinter printer;
        PrintZDregels(printer);
        // The list stays on the screen, and its PDF way with it (without a printer too).
        m_st.LidFilterAan = 0;
        cmdPrinten->setText(QStringLiteral("Uitvoerlijsten ..."));
        return;
    }
    LeesMinima();
    // A heading that was not accepted stops the output here, before a window is made or opened.
    if (!NeemKoptekst()) return;
    if (m_st.GemAlleLijnen == 0) {
        // Made at the first use and kept for later. A null pointer means the window was never
        // made, which is why cmd1_Click and cmdEinde_Click test it before they close anything.
        if (!m_printen) m_printen = new frmPrinten(m_st, m_printerkeuze, this);
        m_printen->Openen();
    } else {
        if (!m_printenTI) m_printenTI = new frmPrintenTI(m_st, m_printerkeuze, this);
        m_printenTI->Openen();
    }
}

// The check can put a question on the screen, which takes the focus from the field and so sends
// editingFinished, leading back here; m_koptekstBezig turns that second call away. No result means
// the text was refused: KopTekst keeps its old value and the focus returns to the field. A text
// that came back changed is also put in the field, so screen and state agree.
bool frmMain::NeemKoptekst() {
    if (m_koptekstBezig) return false;   // the question's own focus change
    m_koptekstBezig = true;
    const auto tekst = tlm::ControleerCp1252(m_st.meldingen, QStringLiteral("Koptekst"), txtKop1->text(),
                                             QStringLiteral("Primset.ini"));
    m_koptekstBezig = false;
    if (!tekst) {
        txtKop1->setFocus();
        return false;
    }
    if (*tekst != txtKop1->text()) txtKop1->setText(*tekst);
    m_st.KopTekst = *tekst;
    return true;
}

// Runs when the field of line i loses the focus: 20 passes, 21 gives the message. The caller does
// not use the result; what brings the user back is the focus, and the typed text stays in the
// field to be changed.
bool frmMain::txt1_Validate(int i) {
    QLineEdit* t = txt1[static_cast<size_t>(i)];
    if (tlm::Val(t->text()) > 20) {
        m_st.meldingen.bericht(t->text() + QStringLiteral(" aantal zittingen bij lijn ") +
                               lbl1[static_cast<size_t>(i)]->text() + QStringLiteral(" niet goed! Maximaal 20"));
        t->setFocus();
        return false;
    }
    return true;
}

// Serves the viewport of P20, the heading above it and the fields of the lines. Returning true
// swallows an event; false, or the base class at the end, lets it go on to its widget.
bool frmMain::eventFilter(QObject* o, QEvent* e) {
    // The lists fit their names to the room the window gives them: a new width fits them again,
    // once the layout has settled.
    if (o == P20->viewport() && e->type() == QEvent::Resize && m_lijstInP20) {
        // Runs once the pending events are handled. By then the list may be gone, the grid hidden
        // or the width back to what it was, so everything is tested again. Comparing the width
        // also means that a change in height alone draws nothing. With this as context, the call
        // lapses if the window is deleted first.
        QTimer::singleShot(0, this, [this] {
            if (m_lijstInP20 && P20->isVisible() && P20->viewport()->width() != m_gepastOpBreedte) (this->*m_lijstInP20)();
        });
        return false;
    }
    if (o == lblResultKop && e->type() == QEvent::MouseButtonPress) {
        P20->verbergAccent();
        return false;
    }
    // Row 0 is left out: its field is hidden and has no filter.
    for (size_t i = 1; i < txt1.size(); ++i) {
        if (o != txt1[i]) continue;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            if (k->key() == Qt::Key_Backspace) return true;
            // Printable characters other than 0 to 9 are swallowed, digits of other scripts
            // included. Keys without text or with a control character, such as the arrows and Tab,
            // pass on, so moving through the window keeps working.
            if (!t.isEmpty() && t.at(0).isPrint() && !(t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9'))
                return true;
        } else if (e->type() == QEvent::FocusOut) {
            txt1_Validate(static_cast<int>(i));
        }
    }
    return QWidget::eventFilter(o, e);
}

// Only clicks that no child widget has accepted arrive here, such as those on the empty space
// between the groups.
void frmMain::mousePressEvent(QMouseEvent* e) {
    P20->verbergAccent();
    QWidget::mousePressEvent(e);
}

// The window is made once and then used again; raise brings it to the front when it was open
// already.
void frmMain::cmdToelichting_Click() {
    if (!m_toelichting) m_toelichting = new frmToelichting(this);
    m_toelichting->show();
    m_toelichting->raise();
}

// Saves first and closes after that. Both refusals return before any window is closed, so the user
// goes on with everything still open. Without a loaded competition the saving is skipped.
void frmMain::cmdEinde_Click() {
    if (List2->count() > 0) {
        LeesMinima();
        if (!NeemKoptekst()) return;
        // Settings that cannot be written (the file got the read-only mark, the disk is full)
        // are not let go unasked: "Nee" keeps the window open, to be closed again once the
        // cause is gone.
        if (!modAlgemeen::BewaarPrimsetBijSluiten(m_st)) return;
    }
    if (m_printen) m_printen->close();
    if (m_printenTI) m_printenTI->close();
    if (m_toelichting) m_toelichting->close();
    close();
}

// Shows the rounds and also changes them, so VulRondeTabel has to fill the table before each call.
void frmMain::Toon_in_P10() {
    std::vector<std::vector<RoosterCel>> rijen;
    for (RondeRij& r : m_st.RondeTabel) {
        // A zero is shown as an empty cell.
        const auto cel = [](int v) { return RoosterCel{v == 0 ? QString() : QString::number(v)}; };
        rijen.push_back({cel(r.ronde), cel(r.zittingen), RoosterCel{}, cel(r.metPerc)});
        // The cell above has taken the old metPerc; from here on the field holds zittingen2. A
        // second call on the same table would show that number in the last column.
        r.metPerc = r.zittingen2;
    }
    const QStringList koppen = {QStringLiteral("Ronde"), QStringLiteral("Zittingen"), QStringLiteral("---"), QStringLiteral("met Perc")};
    // Each column at least as wide as its heading needs on its header button.
    std::vector<double> breedtes = {12, 15, 22, 14};
    // A heading of 13 mm needs 13 + 4 = 17 mm, so a column of 12 grows to 17, while one of 22
    // stays as it is.
    for (size_t c = 0; c < breedtes.size(); ++c)
        breedtes[c] = std::max(breedtes[c], P10->tekstBreedte(koppen[static_cast<int>(c)]) + kKopKnopMarge);
    P10->toon(koppen, breedtes, rijen);
}

// Remembers which method drew the grid and for what width, so eventFilter can run that method
// again after a change. A hidden grid gives -1, which equals no real width, so the first resize
// once it is visible fits the names again.
void frmMain::ToonInP20(void (frmMain::*lijst)()) {
    m_lijstInP20 = lijst;
    m_gepastOpBreedte = P20->isVisible() ? P20->viewport()->width() : -1;
}

// The remembered list is dropped as well; otherwise the next change of width would draw it again
// in the emptied grid.
void frmMain::LeegP20() {
    m_lijstInP20 = nullptr;
    P20->toonLeeg();
}

// Draws the ranking from m_st alone and changes nothing in it, so eventFilter can call it again at
// any new width.
void frmMain::ToonLvwRes() {
    ToonInP20(&frmMain::ToonLvwRes);
    lblResultKop->setText(QStringLiteral("Berekening voor lijn ") + m_st.TeBerekenenLijnen);
    QStringList koppen = {QStringLiteral("Nr"),      QStringLiteral("Lijn"),    QStringLiteral("Rang"),
                          QStringLiteral("Paar"),    QStringLiteral("AantZit"), QStringLiteral("Gemid %")};
    // One column per session: two rounds of 2 sessions give R1-Z1-Sp, R1-Z2-Sp, R2-Z1-Sp and
    // R2-Z2-Sp. The cells of a result row are placed by position, so they have to come in this
    // same order.
    if (m_st.ZitDetails)
        for (const RondeRij& r : m_st.RondeTabel)
            for (int z = 1; z <= r.zittingen2; ++z) koppen << QStringLiteral("R%1-Z%2-Sp").arg(r.ronde).arg(z);
    std::vector<double> breedtes;
    for (const QString& k : koppen) breedtes.push_back(P20->tekstBreedte(k));
    breedtes[3] = 0;
    // Measured bold, because the pair is drawn bold below.
    for (const UitslagRij& u : m_st.UitslagTabel) breedtes[3] = std::max(breedtes[3], P20->tekstBreedte(u.paar, true));
    for (double& b : breedtes) b += 4;
    // The pair's column no wider than leaves "AantZit" and "Gemid %" in the window; a longer
    // pair is cut per player with a mark.
    BegrensKolom(P20, breedtes, 3, 6, koppen[3]);
    std::vector<std::vector<RoosterCel>> rijen;
    int k = 0;
    for (const UitslagRij& u : m_st.UitslagTabel) {
        // Rows without a line are left out and take no number. The test also protects the next
        // step, as at(0) needs at least one character.
        if (u.lijn.isEmpty()) continue;
        // The letter A has code 65, so A gives 1 and B gives 2: odd lines are blue, even lines
        // red.
        const int l = u.lijn.at(0).unicode() - 64;
        const QColor kleur = l % 2 == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255);
        std::vector<RoosterCel> rij = {RoosterCel{QString::number(++k)}};
        for (const QString& t : {u.lijn, u.rang, u.paar, u.aantal, u.gemiddelde})
            rij.push_back({t, Qt::AlignHCenter, true, kleur});
        // Index 3 is the pair, after the number, the line and the rank. It is the only one of
        // these cells that is aligned left, and its text is fitted to 2 mm less than the column.
        rij[3].uitlijning = Qt::AlignLeft;
        rij[3].tekst = PasInKolom(P20, u.paar, breedtes[3] - 2, true);
        if (m_st.ZitDetails)
            for (const QString& c : u.cellen) rij.push_back({c});
        // Gives each row exactly as many cells as there are headings: missing session cells are
        // added empty, surplus ones dropped.
        rij.resize(koppen.size());
        rijen.push_back(std::move(rij));
    }
    P20->toon(koppen, breedtes, rijen);
}

// Draws ZittingRegels for both the check of a line and the list of a member, and like ToonLvwRes
// it can be run again for a new width. The heading names the member only when LijstSoort and
// LidFilterAan are both 1.
void frmMain::ToonLvwR() {
    ToonInP20(&frmMain::ToonLvwR);
    lblResultKop->setText(m_st.LijstSoort == 1 && m_st.LidFilterAan == 1
                              ? QStringLiteral("Controlelijst voor ") + m_st.LidZoektekst
                              : QStringLiteral("Berekening voor lijn ") + m_st.TeBerekenenLijnen);
    const QStringList koppen = {QStringLiteral("Nr"),       QStringLiteral("Lijn"), QStringLiteral("Paarcode"),
                                QStringLiteral("ZitPerc"),  QStringLiteral("Ro-Zi-Sp"), QStringLiteral("-"),
                                QStringLiteral("BUM"),      QStringLiteral("-"),    QStringLiteral("Paarnamen")};
    std::vector<double> breedtes;
    for (const QString& k : koppen) breedtes.push_back(P20->tekstBreedte(k) + 4);
    // The pair code and the names as wide as the widest needs, the names no wider than the
    // window leaves them (then cut per player with a mark).
    for (const ZittingRegel& e : m_st.ZittingRegels) {
        breedtes[2] = std::max(breedtes[2], P20->tekstBreedte(e.sleutel) + 4);
        breedtes[8] = std::max(breedtes[8], P20->tekstBreedte(e.namen) + 4);
    }
    breedtes[0] += 2;
    breedtes[2] += 2;
    breedtes[4] += 4;
    // Column and end are both 8 here, so the widths of columns 0 to 7 are added up and the names
    // get what the window has left.
    BegrensKolom(P20, breedtes, 8, 8, koppen[8]);
    std::vector<std::vector<RoosterCel>> rijen;
    int k = 0;
    for (const ZittingRegel& e : m_st.ZittingRegels) {
        // Skips the same rows as Controlelijst, so the screen and the printed list hold the same
        // sessions; k counts only the rows shown.
        if (e.lijn.isEmpty()) continue;
        rijen.push_back({RoosterCel{QString::number(++k)}, RoosterCel{e.lijn},
                         RoosterCel{e.sleutel, Qt::AlignLeft},
                         RoosterCel{tlm::FormatVast(tlm::LeesDecimaal(e.perc), 4, u','), Qt::AlignRight},
                         RoosterCel{e.rzs}, RoosterCel{QString(), Qt::AlignLeft}, RoosterCel{e.bum, Qt::AlignLeft},
                         RoosterCel{QString(), Qt::AlignLeft}, RoosterCel{PasInKolom(P20, e.namen, breedtes[8] - 2, false), Qt::AlignLeft}});
    }
    P20->toon(koppen, breedtes, rijen);
}

}  // namespace primavo
