/*
 * Builds and drives the main window, in which sessions, member groups and slam points are chosen
 * and a slam ranking is fetched, shown and passed on for output. The constructor makes and
 * connects the controls, and Laden then fills them from the settings in m_st, the state that the
 * handlers and the modTLM, modKlassement and modAlgemeen functions share. A click on a session
 * kind rebuilds the list; cmdHaalSlems_Click copies the choices to m_st, fetches the slams, ranks
 * them and draws the table. Grouping, display options and output stay locked until that has run,
 * and a change in the ticked sessions locks them again.
 */
#include "frmMain.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Codepagina.h"
#include "Melding.h"
#include "Rooster.h"
#include "Schuifvlak.h"
#include "Staat.h"
#include "Startroutine.h"
#include "Vensterdelen.h"
#include "diaUitvoer.h"
#include "modAlgemeen.h"
#include "modKlassement.h"
#include "modNBB4leesBWS.h"
#include "modTLM.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <tuple>

namespace grandelo {

namespace {

// Window positions are given in twips, 12 to a pixel (the fonts are a little larger than the
// old forms had).
int Tw(int twips) { return twips / 12; }

// The parent given here owns the label and deletes it with itself, so the pointers kept in the
// window need no delete. The same holds for the two helpers below.
QLabel* SlemLabel(const QString& tekst, const QString& naam, QWidget* ouder) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    return l;
}

QCheckBox* SlemVinkje(const QString& tekst, const QString& naam, QWidget* ouder) {
    auto* c = new QCheckBox(tekst, ouder);
    c->setObjectName(naam);
    return c;
}

// The items are added before the index is set: filling an empty combo box selects its first item,
// and -1 undoes that. The box thus shows blank until Laden gives it a saved position.
QComboBox* SlemKeuze(const QString& naam, const QStringList& items, QWidget* ouder) {
    auto* c = new QComboBox(ouder);
    c->setObjectName(naam);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

const QColor kSlemBlauw(0, 0, 255);

}  // namespace

// Gives a place to what does not depend on the window's size; the rest gets its geometry in
// Schikken. No settings are read here, so the lists and combo boxes stay empty until Laden runs.
frmMain::frmMain(Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder)
    : QWidget(ouder), m_st(st), m_printerkeuze(printerkeuze) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Maak een Grandelo"));
    lokaleBwsMap = modNBB4leesBWS::LokaleBwsMap();

    Frame1 = new QGroupBox(QStringLiteral("Kies de relevante zittingen"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame5 = new QGroupBox(QStringLiteral("Soort zitting"), Frame1);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(Tw(120), Tw(280), Tw(2800), Tw(1500));
    chk1 = SlemVinkje(QStringLiteral("TLM-Competitiezittingen"), QStringLiteral("chk1"), Frame5);
    chk2 = SlemVinkje(QStringLiteral("TLM-Losse zittingen"), QStringLiteral("chk2"), Frame5);
    chk4 = SlemVinkje(QStringLiteral("NBB4-Viertallenzittingen"), QStringLiteral("chk4"), Frame5);
    chk4->setToolTip(QStringLiteral("Alleen normale viertallen-zittingen ZONDER driehoek."));
    Label7 = SlemLabel(QStringLiteral("..."), QStringLiteral("Label7"), Frame5);
    Label8 = SlemLabel(QStringLiteral("..."), QStringLiteral("Label8"), Frame5);
    Label18 = SlemLabel(QStringLiteral("..."), QStringLiteral("Label18"), Frame5);
    // The kinds as wide as their captions need, their counts right of the widest.
    int soortB = Tw(2050);
    // With captions of at most 170 px, soortB stays 170 and telX is max(183, 10 + 170 + 3) = 183.
    // A caption of 200 px moves the counts to 213, so that they do not cover the text.
    for (QCheckBox* c : {chk1, chk2, chk4}) soortB = std::max(soortB, c->sizeHint().width());
    const int telX = std::max(Tw(2200), Tw(120) + soortB + Tw(40));
    for (auto [c, l, y] : {std::tuple{chk1, Label7, 260}, std::tuple{chk2, Label8, 620}, std::tuple{chk4, Label18, 980}}) {
        c->setGeometry(Tw(120), Tw(y), soortB, Tw(300));
        // The count takes what is left of the 233 px frame: 233 - 4 - 183 = 46 px in the plain
        // case, with 45 px as the least.
        l->setGeometry(telX, Tw(y), std::max(Tw(550), Tw(2800) - Tw(50) - telX), Tw(300));
    }

    Label20 = SlemLabel(QStringLiteral("Filter:"), QStringLiteral("Label20"), Frame1);
    Label20->setGeometry(Tw(120), Tw(1930), Tw(550), Tw(300));
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral("Type hier bijv. 'bws-rank' om alleen zittingnamen met 'bws-ranking' te tonen. "
                                     "(toegestaan: meerdere woorden gescheiden door komma)"));
    Text2->setGeometry(Tw(650), Tw(1900), Tw(1250), Tw(340));
    chk2a = SlemVinkje(QStringLiteral("Filter aan"), QStringLiteral("chk2a"), Frame1);
    chk2a->setGeometry(Tw(1950), Tw(1920), Tw(1000), Tw(300));
    cmdInstr = tlm::Knop(QStringLiteral("Hoe?"), QStringLiteral("cmdInstr"), Frame1);
    cmdVerwerkVT = tlm::Knop(QStringLiteral("VT"), QStringLiteral("cmdVerwerkVT"), Frame1);
    // The button stays hidden; its handler is run by chk4_Click instead.
    cmdVerwerkVT->hide();

    Label21 = SlemLabel(QStringLiteral("Alleen spelers uit deze geselecteerde ledengroepen:"), QStringLiteral("Label21"), Frame1);
    Label21->setWordWrap(true);
    lstGroepNrs = new QListWidget(Frame1);
    lstGroepNrs->setObjectName(QStringLiteral("lstGroepNrs"));
    cmdHelp = tlm::Knop(QStringLiteral("Help"), QStringLiteral("cmdHelp"), Frame1);

    Label17 = SlemLabel(QStringLiteral("Selecteer hier de gewenste zittingen"), QStringLiteral("Label17"), Frame1);
    Label15 = SlemLabel(QStringLiteral("Zitting-"), QStringLiteral("Label15"), Frame1);
    Label14 = SlemLabel(QStringLiteral("regels"), QStringLiteral("Label14"), Frame1);
    Label1 = SlemLabel(QStringLiteral("Ronde"), QStringLiteral("Label1"), Frame1);
    Label2 = SlemLabel(QStringLiteral("Zitting"), QStringLiteral("Label2"), Frame1);
    Label3 = SlemLabel(QStringLiteral("Competitienaam"), QStringLiteral("Label3"), Frame1);
    Label4 = SlemLabel(QStringLiteral("Datum"), QStringLiteral("Label4"), Frame1);
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    // The rows are text laid out in character columns, and Schikken places the headings by
    // counting digit widths in this font. A proportional font would put headings and columns out
    // of line.
    QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    vast.setPointSize(8);
    List1->setFont(vast);
    cmdSelectAlles = tlm::Knop(QStringLiteral("Selecteer alles"), QStringLiteral("cmdSelectAlles"), Frame1);
    cmdSelectNiets = tlm::Knop(QStringLiteral("Selecteer niets"), QStringLiteral("cmdSelectNiets"), Frame1);
    cmdSelSave = tlm::Knop(QStringLiteral("Instellingen bewaren"), QStringLiteral("cmdSelSave"), Frame1);

    Frame2 = new QGroupBox(QStringLiteral("Haal slems"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label11 = SlemLabel(QStringLiteral("Toekenning punten"), QStringLiteral("Label11"), Frame2);
    Label11->setGeometry(Tw(120), Tw(250), Tw(2400), Tw(260));
    // m_st keeps the position in these lists, not the number shown: position 5 of gemaakt is "6",
    // position 2 of down is "-2". Inserting or reordering items would therefore change what a
    // stored position means.
    const QStringList gemaakt = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const QStringList down = {"0", "-1", "-2", "-3", "-4", "-5"};
    Label10 = SlemLabel(QStringLiteral("Klein slem:"), QStringLiteral("Label10"), Frame2);
    Label10->setGeometry(Tw(120), Tw(550), Tw(950), Tw(300));
    cmb6 = SlemKeuze(QStringLiteral("cmb6"), gemaakt, Frame2);
    cmb6->setGeometry(Tw(1080), Tw(520), Tw(650), Tw(340));
    Label13 = SlemLabel(QStringLiteral("bij down"), QStringLiteral("Label13"), Frame2);
    Label13->setGeometry(Tw(1800), Tw(550), Tw(650), Tw(300));
    cmb6down = SlemKeuze(QStringLiteral("cmb6down"), down, Frame2);
    cmb6down->setGeometry(Tw(2450), Tw(520), Tw(700), Tw(340));
    Label6 = SlemLabel(QStringLiteral("Groot slem:"), QStringLiteral("Label6"), Frame2);
    Label6->setGeometry(Tw(120), Tw(910), Tw(950), Tw(300));
    cmb7 = SlemKeuze(QStringLiteral("cmb7"), gemaakt, Frame2);
    cmb7->setGeometry(Tw(1080), Tw(880), Tw(650), Tw(340));
    Label9 = SlemLabel(QStringLiteral("bij down"), QStringLiteral("Label9"), Frame2);
    Label9->setGeometry(Tw(1800), Tw(910), Tw(650), Tw(300));
    cmb7down = SlemKeuze(QStringLiteral("cmb7down"), down, Frame2);
    cmb7down->setGeometry(Tw(2450), Tw(880), Tw(700), Tw(340));
    cmdHaalSlems = tlm::Knop(QStringLiteral("Slems ophalen"), QStringLiteral("cmdHaalSlems"), Frame2, QStringLiteral("#c0ffc0"));
    cmdHaalSlems->setGeometry(Tw(120), Tw(1280), Tw(3030), Tw(420));
    // VulZittingLijst switches this button on once the list has rows.
    cmdHaalSlems->setEnabled(false);
    Label5 = SlemLabel(QString(), QStringLiteral("Label5"), Frame2);
    Label5->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    Label5->setGeometry(Tw(120), Tw(1760), Tw(3030), Tw(100));
    // Label5 is the trough of the progress bar and lblVG its filled part. Both lie at the same
    // place; lblVG is made later under the same parent and so is drawn on top.
    lblVG = SlemLabel(QString(), QStringLiteral("lblVG"), Frame2);
    lblVG->setStyleSheet(QStringLiteral("background: #a0d0ff;"));
    lblVG->setGeometry(Tw(120), Tw(1760), Tw(50), Tw(100));
    chkRang = SlemVinkje(QStringLiteral("Rang exEquos( )"), QStringLiteral("chkRang"), Frame2);
    chkRang->setToolTip(QStringLiteral("Bij evenveel punten hetzelfde rangnummer geven"));
    chkRang->setGeometry(Tw(120), Tw(1900), Tw(3000), Tw(280));
    chkSpecs = SlemVinkje(QStringLiteral("Toon zittingdetails"), QStringLiteral("chkSpecs"), Frame2);
    chkSpecs->setGeometry(Tw(120), Tw(2170), Tw(3000), Tw(280));
    chkNulTonen = SlemVinkje(QStringLiteral("Toon ook 0-totalen"), QStringLiteral("chkNulTonen"), Frame2);
    chkNulTonen->setGeometry(Tw(120), Tw(2440), Tw(3000), Tw(280));

    Frame3 = new QGroupBox(QStringLiteral("Kolommen groeperen"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Label16 = SlemLabel(QStringLiteral("KolomTitel : zittingregels"), QStringLiteral("Label16"), Frame3);
    Label16->setGeometry(Tw(120), Tw(250), Tw(2760), Tw(260));
    Text1 = new QPlainTextEdit(Frame3);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    Text1->setGeometry(Tw(120), Tw(530), Tw(2760), Tw(1330));
    cmdToonGroep = tlm::Knop(QStringLiteral("Deze zittingen groeperen"), QStringLiteral("cmdToonGroep"), Frame3);
    cmdToonGroep->setGeometry(Tw(120), Tw(1920), Tw(2760), Tw(380));
    cmdToelichting = tlm::Knop(QStringLiteral("Toelichting"), QStringLiteral("cmdToelichting"), Frame3);
    cmdToelichting->setGeometry(Tw(120), Tw(2360), Tw(1330), Tw(380));
    cmdSelSave1 = tlm::Knop(QStringLiteral("Ingaven bewaren"), QStringLiteral("cmdSelSave1"), Frame3);
    cmdSelSave1->setGeometry(Tw(1550), Tw(2360), Tw(1330), Tw(380));

    Frame4 = new QGroupBox(QStringLiteral("Uitvoer"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    cmdUitvoer = tlm::Knop(QStringLiteral("Uitvoer opties"), QStringLiteral("cmdUitvoer"), Frame4);

    Label12 = SlemLabel(QStringLiteral("Overzicht van behaalde Slempunten van de geselecteerde zittingregels"),
                        QStringLiteral("Label12"), this);
    QFont kop = Label12->font();
    kop.setBold(true);
    Label12->setFont(kop);
    picP0 = new tlm::Rooster(this);
    picP0->setObjectName(QStringLiteral("picP0"));
    picP0->zetAchtergrond(Qt::white);
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);

    // The check boxes are connected on clicked, which a setChecked from code does not emit. Code
    // can thus set a box without running its handler, and ZetVinkje calls the handler itself where
    // it is wanted. With toggled, both would run handlers twice or at the wrong moment.
    connect(chk1, &QCheckBox::clicked, this, &frmMain::chk1_Click);
    connect(chk2, &QCheckBox::clicked, this, &frmMain::chk2_Click);
    connect(chk2a, &QCheckBox::clicked, this, &frmMain::chk2a_Click);
    connect(chk4, &QCheckBox::clicked, this, &frmMain::chk4_Click);
    connect(cmdVerwerkVT, &QPushButton::clicked, this, &frmMain::cmdVerwerkVT_Click);
    connect(cmdInstr, &QPushButton::clicked, this, &frmMain::cmdInstr_Click);
    connect(cmdSelectAlles, &QPushButton::clicked, this, &frmMain::cmdSelectAlles_Click);
    connect(cmdSelectNiets, &QPushButton::clicked, this, &frmMain::cmdSelectNiets_Click);
    connect(cmdSelSave, &QPushButton::clicked, this, &frmMain::cmdSelSave_Click);
    connect(cmdSelSave1, &QPushButton::clicked, this, &frmMain::cmdSelSave1_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(cmdHaalSlems, &QPushButton::clicked, this, &frmMain::cmdHaalSlems_Click);
    connect(chkRang, &QCheckBox::clicked, this, &frmMain::chkRang_Click);
    connect(chkSpecs, &QCheckBox::clicked, this, &frmMain::chkSpecs_Click);
    connect(chkNulTonen, &QCheckBox::clicked, this, &frmMain::chkNulTonen_Click);
    connect(cmdToonGroep, &QPushButton::clicked, this, &frmMain::cmdToonGroep_Click);
    connect(cmdToelichting, &QPushButton::clicked, this, &frmMain::cmdToelichting_Click);
    // clicked carries a bool, the checked state, which would land in the modaal parameter with a
    // direct connection; the lambda passes true instead.
    connect(cmdUitvoer, &QPushButton::clicked, this, [this] { cmdUitvoer_Click(true); });
    connect(cmdEinde, &QPushButton::clicked, this, &frmMain::cmdEinde_Click);
    // Unlike clicked, itemChanged also fires when code changes an item. The handlers of both lists
    // therefore return early while m_vullen or m_laden is set.
    connect(List1, &QListWidget::itemChanged, this, &frmMain::List1_ItemChanged);
    connect(lstGroepNrs, &QListWidget::itemChanged, this, &frmMain::lstGroepNrs_ItemChanged);
    // Text2 and Label12 are plain Qt widgets without a signal for a mouse press, so eventFilter
    // watches them.
    Text2->installEventFilter(this);
    Label12->installEventFilter(this);

    // primaryScreen() is null when no screen is connected; a fixed rectangle then stands in, so
    // that the sums below still work.
    const QRect scherm = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 800);
    const int breedte = Tw(13000);
    // The least height is the form's 7640 twips at the common 15 to a pixel (509 px): the session
    // list and the ranking take what the screen has above that. At this window's 12 to a pixel
    // it would be 636 px, more than 1366 x 768 and 1280 x 720 at 125 % hold: the window would
    // scroll in height, and its scroll bar would take the width its controls need, so that
    // "Einde" could be reached only by scrolling both ways.
    const int minstHoog = 7640 / 15;
    // Tw(1000) is 83 px. An available height of 728 gives 645; one of 576 would give 493 and is
    // raised to the minimum of 509.
    const int hoogte = std::max(minstHoog, scherm.height() - Tw(1000));
    setMinimumSize(Tw(13000), minstHoog);
    // Centred across the screen: the width is 1083 px, so 1366 px leaves 141 px on the left.
    // scherm.x() and scherm.y() count too, as the available area need not start at 0.
    setGeometry(scherm.x() + (scherm.width() - breedte) / 2, scherm.y() + Tw(200), breedte, hoogte);
    BlokkeerUitvoer();
}

frmMain::~frmMain() = default;

// Reads the folders first, then the settings, and only then sets the controls, because each step
// takes its values from m_st as the one before left it.
void frmMain::Laden() {
    // A Mappen.ini that is missing or cannot be read, or whose folders are not there, was
    // named, with the advice to start the program from Talmoro; the window then reads no
    // club's files, and says nothing more.
    if (!modTLM::LeesMappenIni(m_st)) return;
    m_st.VTbasis = m_st.DocumentenMap;
    // What the program writes: the team sessions it reads in from the terminal databases, and
    // its lists. Files there with the read-only mark are said once, with the way forward (not
    // again for a club said already).
    std::vector<tlm::Schrijfmap> mappen = modNBB4leesBWS::TeamSchrijfmappen(m_st);
    const QStringList lijsten = {grandelo::kCsvNaam, grandelo::kHtmlNaam, QStringLiteral("Grandelo.pdf")};
    for (const QString& map : {m_st.DataMap, m_st.ProgrammaMap}) mappen.push_back({tlm::PadIn(map, QStringLiteral("Grandelo")), lijsten});
    // The result is dropped on purpose: loading goes on whatever meld returns. cmdVerwerkVT_Click,
    // which does write, stops when it returns false.
    static_cast<void>(m_st.AlleenLezenGemeld.meld(mappen, QStringLiteral("de teamzittingen en lijsten van Grandelo"), m_st.meldingen));
    modAlgemeen::LeesSlemsIni(m_st);
    for (auto [box, pos] : {std::pair{cmb6, m_st.CMB6}, {cmb7, m_st.CMB7}, {cmb6down, m_st.CMB6D}, {cmb7down, m_st.CMB7D}})
        box->setCurrentIndex(pos);
    Frame1->setTitle(QStringLiteral("Kies de gewenste zittingen."));
    // Emptied first, so that running Laden again does not list the groups twice.
    lstGroepNrs->clear();
    modTLM::LeesGroepen(m_st);
    modTLM::LeesSpelerHoofdbestand(m_st);
    // Adding and ticking an item fires itemChanged. Without this flag lstGroepNrs_ItemChanged
    // would rebuild GRSTRING from a half-filled list while the loop still reads it: with groups A
    // and B both saved, B would be gone before it was tested.
    m_laden = true;
    for (const QString& g : m_st.Groepen) {
        auto* item = new QListWidgetItem(g, lstGroepNrs);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The name is sought with a # on both sides, so that a part of a longer name does not
        // match: group "1" looks for "#1#", which "#11#" does not hold.
        item->setCheckState(m_st.GRSTRING.contains(u'#' + g + u'#') ? Qt::Checked : Qt::Unchecked);
    }
    m_laden = false;
    Text1->setPlainText(m_st.GroepTekst);
    // The calls below can rebuild the list several times, so it is hidden until the last one is
    // done.
    List1->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Text2->setText(m_st.FILTER);
    // A box that differs from its saved value runs its handler, and with it VulZittingLijst. With
    // CHK1 and CHK2 both 1 on a new window the list is built twice, the second time with both
    // kinds. If all four are 0 nothing is listed and "Slems ophalen" stays off.
    ZetVinkje(chk1, m_st.CHK1, &frmMain::chk1_Click);
    ZetVinkje(chk2, m_st.CHK2, &frmMain::chk2_Click);
    ZetVinkje(chk2a, m_st.CHK2A, &frmMain::chk2a_Click);
    ZetVinkje(chk4, m_st.CHK4, &frmMain::chk4_Click);
    List1->show();
    BlokkeerUitvoer();
    ToonP1_leeg();
    QApplication::restoreOverrideCursor();
}

// Sets a box as if the user had clicked it. A value other than 1 means off; if the box already
// stands right, the handler is not run and the list is not rebuilt.
void frmMain::ZetVinkje(QCheckBox* chk, int waarde, void (frmMain::*klik)()) {
    const bool aan = waarde == 1;
    if (chk->isChecked() == aan) return;
    // Before the handler, because the handler reads the box through VulZittingLijst.
    chk->setChecked(aan);
    (this->*klik)();
}

// Locks what works on a fetched ranking. cmdHaalSlems_Click lifts the lock at its end, when there
// is a ranking for the present choice.
void frmMain::BlokkeerUitvoer() {
    // The element type is written out because the pointers are of different classes, from which a
    // bare braced list could not deduce one type.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdToonGroep, cmdUitvoer, chkRang, chkSpecs, chkNulTonen})
        w->setEnabled(false);
}

// Rebuilds the whole list from the four boxes. The ticks come from ZittingSelectie, which
// cmdSelSave1_Click sets after a successful save; ticks made since then do not survive a rebuild.
void frmMain::VulZittingLijst() {
    Label7->clear();
    Label8->clear();
    Label18->clear();
    // Each new row fires itemChanged. Unguarded, List1_ItemChanged would walk the whole list for
    // every row that is added.
    m_vullen = true;
    List1->clear();
    const auto lijst = modTLM::VulZittingLijst(m_st, chk1->isChecked(), chk2->isChecked(), chk2a->isChecked(),
                                               chk4->isChecked());
    for (const QString& r : lijst.regels) {
        auto* item = new QListWidgetItem(r, List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The saved parts are read, compared and saved alike (modTLM::SelectieSleutel).
        item->setCheckState(m_st.ZittingSelectie.contains(modTLM::SelectieDeel(r)) ? Qt::Checked : Qt::Unchecked);
    }
    m_vullen = false;
    // A count such as "(12)" appears for a ticked kind. The three labels were cleared above, so an
    // unticked kind shows nothing.
    if (chk2->isChecked()) Label8->setText(QStringLiteral("(%1)").arg(lijst.los));
    if (chk1->isChecked()) Label7->setText(QStringLiteral("(%1)").arg(lijst.comp));
    if (chk4->isChecked()) Label18->setText(QStringLiteral("(%1)").arg(lijst.team));
    // The signals were ignored during the filling, so the count that List1_ItemChanged compares
    // with has to be set again here.
    m_aantalAangevinkt = static_cast<int>(aangevinkteZittingen().size());
    cmdHaalSlems->setEnabled(List1->count() > 0);
    if (List1->count() > 0) List1->setCurrentRow(0);
}

// Gives the full row texts in list order. It goes by the tick, not by the highlighted row.
QStringList frmMain::aangevinkteZittingen() const {
    QStringList r;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) r << List1->item(i)->text();
    return r;
}

// The table and the output belong to the old list, so they are cleared and locked before the new
// one is built. The handlers for the other kinds follow the same order.
void frmMain::chk1_Click() {
    Label7->setText(QStringLiteral("..."));
    ToonP1_leeg();
    BlokkeerUitvoer();
    VulZittingLijst();
}

void frmMain::chk2_Click() {
    Label8->setText(QStringLiteral("..."));
    ToonP1_leeg();
    BlokkeerUitvoer();
    VulZittingLijst();
}

// Sharing the handler is enough, since VulZittingLijst reads all four boxes itself.
void frmMain::chk2a_Click() { chk2_Click(); }

// The team sessions are read in before the list is filled, so that the list can show the new ones.
// This happens on ticking as well as on unticking.
void frmMain::chk4_Click() {
    Label18->setText(QStringLiteral("..."));
    ToonP1_leeg();
    BlokkeerUitvoer();
    cmdVerwerkVT_Click();
    VulZittingLijst();
}

// When this returns early, chk4_Click still fills the list, with the team sessions as they stand.
void frmMain::cmdVerwerkVT_Click() {
    // Team sessions that cannot be written again are taken as they are: the read-only mark is
    // looked for as they are now (it may have come, or gone, since the start), and said once.
    if (!m_st.AlleenLezenGemeld.meld(modNBB4leesBWS::TeamSchrijfmappen(m_st), QStringLiteral("de teamzittingen en lijsten van Grandelo"), m_st.meldingen))
        return;
    // Override cursors stack, so the restore below leaves the wait cursor that Laden may have set
    // in place. Each set needs its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Two folders are searched: the local one, fixed when the window was made, and the one under
    // the documents folder, looked up from m_st at each call.
    const auto bestanden = modNBB4leesBWS::ZoekBwsBestanden(lokaleBwsMap, modNBB4leesBWS::DocumentenBwsMap(m_st));
    modNBB4leesBWS::LeesBWSbestanden(m_st, bestanden);
    QApplication::restoreOverrideCursor();
}

// itemChanged does not say what changed about a row, so the number of ticks is compared. One tick
// on or off changes it by one; a change that leaves it equal is not a new choice and does not lock
// the output.
void frmMain::List1_ItemChanged() {
    if (m_vullen) return;
    const int n = static_cast<int>(aangevinkteZittingen().size());
    if (n == m_aantalAangevinkt) return;
    m_aantalAangevinkt = n;
    BlokkeerUitvoer();
}

// GRSTRING is brought up to date at every tick because LeesKeuzes does not copy the groups;
// fetching the slams relies on it being current.
void frmMain::lstGroepNrs_ItemChanged() {
    if (m_laden) return;
    ToonP1_leeg();
    MaakGroepString();
}

void frmMain::MaakGroepString() {
    QStringList aan;
    for (int i = 0; i < lstGroepNrs->count(); ++i)
        if (lstGroepNrs->item(i)->checkState() == Qt::Checked) aan << lstGroepNrs->item(i)->text();
    m_st.GRSTRING = modTLM::MaakGroepString(aan);
}

// Each tick that changes passes through List1_ItemChanged, which locks the output; this handler
// needs to clear only the table.
void frmMain::cmdSelectAlles_Click() {
    ToonP1_leeg();
    for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(Qt::Checked);
    if (List1->count() > 0) List1->setCurrentRow(0);
}

void frmMain::cmdSelectNiets_Click() {
    ToonP1_leeg();
    for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(Qt::Unchecked);
    if (List1->count() > 0) List1->setCurrentRow(0);
}

// Copies the window to m_st, for saving as well as for fetching. The combo boxes give positions,
// -1 when nothing is chosen. The ticks of sessions and groups are not included: callers pass the
// sessions themselves, and MaakGroepString handles the groups.
void frmMain::LeesKeuzes() {
    m_st.CHK1 = chk1->isChecked() ? 1 : 0;
    m_st.CHK2 = chk2->isChecked() ? 1 : 0;
    m_st.CHK2A = chk2a->isChecked() ? 1 : 0;
    m_st.CHK4 = chk4->isChecked() ? 1 : 0;
    m_st.CMB6 = cmb6->currentIndex();
    m_st.CMB7 = cmb7->currentIndex();
    m_st.CMB6D = cmb6down->currentIndex();
    m_st.CMB7D = cmb7down->currentIndex();
    m_st.GroepTekst = Text1->toPlainText();
    m_st.FILTER = Text2->text().trimmed();
}

// Both save buttons end in cmdSelSave1_Click; this one rebuilds the group string from the ticks
// first.
void frmMain::cmdSelSave_Click() {
    MaakGroepString();
    cmdSelSave1_Click();
}

void frmMain::cmdSelSave1_Click() {
    // The settings file holds Windows-1252: a letter it cannot hold is named with the nearest
    // one it holds, and the user decides; nothing is saved before the texts fit.
    const auto groepen = tlm::ControleerCp1252(m_st.meldingen, QStringLiteral("Groepering"), Text1->toPlainText(),
                                               grandelo::kSettingsNaam);
    // An empty result means that the text was not accepted. The cursor goes to the field concerned
    // and m_st is still untouched, because LeesKeuzes comes after both checks.
    if (!groepen) {
        Text1->setFocus();
        return;
    }
    // Set only when it differs, since setPlainText throws away the undo history and the cursor
    // position.
    if (*groepen != Text1->toPlainText()) Text1->setPlainText(*groepen);
    const auto filter = tlm::ControleerCp1252(m_st.meldingen, QStringLiteral("Filter"), Text2->text(), grandelo::kSettingsNaam);
    if (!filter) {
        Text2->setFocus();
        return;
    }
    if (*filter != Text2->text()) Text2->setText(*filter);
    LeesKeuzes();
    QStringList selectie;
    for (const QString& r : aangevinkteZittingen()) selectie << modTLM::SelectieDeel(r);
    // The selection in memory follows only after a successful write, so it keeps matching the file
    // when saving fails. VulZittingLijst ticks rows by this list.
    if (modAlgemeen::SchrijfSlemsIni(m_st, selectie)) m_st.ZittingSelectie = selectie;
}

// Runs the chain from choice to table: choices to m_st, chosen rows to ZfilesNaarDim, slams,
// ranking, drawing. The order is fixed, because each step works on what the previous one left in
// m_st.
void frmMain::cmdHaalSlems_Click() {
    ToonP1_leeg();
    cmdToonGroep->setEnabled(false);
    const QStringList gekozen = aangevinkteZittingen();
    // With nothing ticked it stops before m_st is changed; the table has been emptied and grouping
    // is off by then.
    if (gekozen.isEmpty()) {
        m_st.meldingen.waarschuwing(QStringLiteral("Er zijn nog geen zittingen gekozen!"));
        return;
    }
    lblVG->resize(0, lblVG->height());
    LeesKeuzes();
    modTLM::ZfilesNaarDim(m_st, gekozen);
    modTLM::HaalSlems(m_st, [this](int s, int k) {
        // s of k steps done. Multiplying first keeps the integer division useful: with a bar of
        // 252 px, step 1 of 4 gives 252 * 1 / 4 = 63, while 1 / 4 alone would be 0. k must not be
        // 0.
        lblVG->resize(Label5->width() * s / k, lblVG->height());
        // Lets the bar be repainted during the work. User input is held back, as a click handled
        // here could start a second fetch or change the choices halfway through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    modKlassement::Rangschik(m_st);
    // Puts the boxes in line with m_st. setChecked emits no clicked, so this does not set off
    // extra drawing.
    for (auto [chk, waarde] : {std::pair{chkRang, m_st.RangExEquo}, {chkSpecs, m_st.ToonSpecs}, {chkNulTonen, m_st.NulTonen}})
        chk->setChecked(waarde == 1);
    ToonSLG1dims();
    // Last, when the ranking these controls work on exists.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdUitvoer, chkRang, cmdToonGroep, chkSpecs, chkNulTonen})
        w->setEnabled(true);
}

// No new ranking is needed: m_st holds a table for either way of numbering, and ToonSLG1dims picks
// one by RangExEquo.
void frmMain::chkRang_Click() {
    m_st.RangExEquo = chkRang->isChecked() ? 1 : 0;
    ToonSLG1dims();
}

void frmMain::chkSpecs_Click() {
    m_st.ToonSpecs = chkSpecs->isChecked() ? 1 : 0;
    ToonSLG1dims();
}

// Unlike the two options above, this one goes back through Rangschik and does not merely redraw.
void frmMain::chkNulTonen_Click() {
    m_st.NulTonen = chkNulTonen->isChecked() ? 1 : 0;
    HerberekenKlassement();
}

void frmMain::HerberekenKlassement() {
    modKlassement::Rangschik(m_st);
    for (auto [chk, waarde] : {std::pair{chkRang, m_st.RangExEquo}, {chkSpecs, m_st.ToonSpecs}, {chkNulTonen, m_st.NulTonen}})
        chk->setChecked(waarde == 1);
    ToonSLG1dims();
}

void frmMain::cmdToonGroep_Click() {
    // The last argument is the number of listed rows, ticked or not. If Groepeer returns false the
    // table on screen stays as it was.
    if (modGroeperenJa::Groepeer(m_st, Text1->toPlainText(), List1->count())) ToonSLG1dims();
}

void frmMain::ToonP1_leeg() { picP0->toonLeeg(); }

// Draws the chosen table. A row holds the rank at 0, the name at 1, the total at 2 and the session
// or group columns from 3 on; the running number in front is made here.
void frmMain::ToonSLG1dims() {
    QStringList koppen = {QStringLiteral("Nr"), QStringLiteral("-Rang-"), QStringLiteral("Speler"), QStringLiteral("Totaal")};
    const auto& tabel = m_st.RangExEquo == 1 ? m_st.KlassementExEquo : m_st.Klassement;
    double naamBreedte = 0;
    for (const auto& r : tabel) naamBreedte = std::max(naamBreedte, picP0->tekstBreedte(r.value(1), true));
    // The first three widths follow the number, rank and name columns, and the fourth the total.
    // koppen and breedtes must keep the same order and length, also in the loop below.
    std::vector<double> breedtes = {picP0->tekstBreedte(QStringLiteral("999")), picP0->tekstBreedte(koppen[1]), naamBreedte,
                                    picP0->tekstBreedte(koppen[3])};
    const QStringList titels = m_st.ToonSpecs == 1 ? modKlassement::KolomTitels(m_st) : QStringList();
    for (const QString& t : titels) {
        koppen << t;
        breedtes.push_back(picP0->tekstBreedte(t));
    }
    // A little room, so that neighbouring texts do not touch.
    for (double& b : breedtes) b += 2;
    std::vector<std::vector<tlm::RoosterCel>> rijen;
    // The first cell numbers the rows by their place in the table, so players who share a rank
    // still have different numbers.
    for (size_t r = 0; r < tabel.size(); ++r) {
        const auto& rij = tabel[r];
        std::vector<tlm::RoosterCel> cellen = {
            tlm::RoosterCel{tlm::MetNullen(static_cast<long long>(r + 1), 3)},
            tlm::RoosterCel{rij.value(0), Qt::AlignHCenter, true, kSlemBlauw},
            tlm::RoosterCel{rij.value(1), Qt::AlignLeft, true, kSlemBlauw},
            tlm::RoosterCel{rij.value(2), Qt::AlignHCenter, true, kSlemBlauw}};
        // With 5 titles c runs from 3 to 7; without details titels is empty and the loop does
        // nothing. value() gives an empty string when a row is shorter than the titles, where at()
        // would fail.
        for (qsizetype c = 3; c < 3 + titels.size(); ++c) {
            const QString cel = rij.value(c);
            // A zero is shown as an empty cell, so that the points stand out. The total above
            // keeps its 0.
            cellen.push_back(tlm::RoosterCel{cel == u"0" ? QString() : cel});
        }
        rijen.push_back(std::move(cellen));
    }
    picP0->toon(koppen, breedtes, rijen);
}

void frmMain::cmdToelichting_Click() {
    // Made at the first click and then reused. This window is its parent and deletes it.
    if (!m_toelichting) m_toelichting = new frmToelichting(this);
    // Its frame's right edge on this window's frame's right edge (the frame it will get).
    const int breed = m_toelichting->size().grownBy(tlm::VerwachtKader(m_toelichting)).width();
    // right() of a QRect is x + width - 1, hence the + 1: a frame at x 100 and 1083 wide has
    // right() 1182 and ends at 1183.
    m_toelichting->move(frameGeometry().right() + 1 - breed, geometry().top() + 40);
    m_toelichting->show();
    m_toelichting->raise();
}

// The dialog is made once and keeps its state between openings. exec() returns when it is closed,
// show() at once.
void frmMain::cmdUitvoer_Click(bool modaal) {
    if (!m_uitvoer) m_uitvoer = new diaUitvoer(m_st, m_printerkeuze, this);
    if (modaal) m_uitvoer->exec();
    else m_uitvoer->show();
}

void frmMain::cmdHelp_Click() {
    m_st.meldingen.informatie(QStringLiteral("In de SLEM-overzichten verschijnen alleen de volgende spelers:\r\n"
                                             " - spelers met een TLM-KEY. \r\n"
                                             " - EN die tevens voorkomen in de gekozen GROEP(en)."),
                              QStringLiteral("Slems"));
}

void frmMain::cmdInstr_Click() {
    const QString crlf = QStringLiteral("\r\n");
    m_st.meldingen.bericht(QStringLiteral("Hoe worden de Slems uit NBB4-Viertallenzittingen opgehaald?") + crlf + crlf +
                           QStringLiteral("Ophalen gebeurt uit de BWS-bestanden van die zittingen.") + crlf +
                           QStringLiteral("Deze bevinden zich op 2 plaatsen op de pc en wel in de volgende mappen: ") + crlf +
                           QStringLiteral(" - Appdata\\Local\\NBB-Rekenprogramma-4\\BWSData") + crlf +
                           QStringLiteral(" - ..\\Documenten\\NBB-Rekenprogramma\\BWSData.") + crlf + crlf +
                           QStringLiteral("Alle BWS-bestanden met in hun naam '(v..)' worden getoond.") + crlf);
}

void frmMain::cmdEinde_Click() {
    // Null as long as the explanation has not been opened.
    if (m_toelichting) m_toelichting->close();
    close();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Schikken();
}

// Places everything that depends on the size of the surface, at every resize. Later frames are
// placed from earlier ones, so the order of the calls matters.
void frmMain::Schikken() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QSize vlak = tlm::Werkvlak(this)->size();
    const int W = vlak.width(), H = vlak.height();
    // Placed first, because the height of Frame4 below is worked out from this button's height.
    cmdEinde->setGeometry(W - Tw(100) - Tw(1100), H - Tw(100) - Tw(450), Tw(1100), Tw(450));
    const int f1Breedte = Tw(4800);
    Frame1->setGeometry(Tw(100), Tw(100), f1Breedte, H - Tw(200));
    const int f1H = Frame1->height();
    // Beside the kinds of sessions: the member groups.
    Label21->setGeometry(Tw(3000), Tw(240), f1Breedte - Tw(3100), Tw(620));
    lstGroepNrs->setGeometry(Tw(3000), Tw(880), f1Breedte - Tw(3100), Tw(1100));
    cmdInstr->setGeometry(Tw(3000), Tw(2060), Tw(700), Tw(360));
    cmdHelp->setGeometry(f1Breedte - Tw(100) - Tw(800), Tw(2060), Tw(800), Tw(360));
    Label17->setGeometry(Tw(120), Tw(2480), Tw(4000), Tw(280));
    const int kopY = Tw(2780);
    const int teken = QFontMetrics(List1->font()).horizontalAdvance(u'0');
    // The left edge is that of List1 plus 6 px, then the given number of characters. With digits
    // of 7 px "Datum" starts at 10 + 6 + 6 * 7 = 58. The numbers below must match the column
    // positions in the row texts.
    const auto kolom = [&](QLabel* l, int tekens, int breedte) { l->setGeometry(Tw(120) + 6 + tekens * teken, kopY, breedte, Tw(260)); };
    QFont klein = Label15->font();
    klein.setPointSize(7);
    // The small font is set before sizeHint() is asked for below, otherwise the sizes would be
    // those of the normal font.
    Label15->setFont(klein);
    Label14->setFont(klein);
    kolom(Label4, 6, Tw(800));
    kolom(Label1, 20, Tw(700));
    kolom(Label2, 29, Tw(700));
    kolom(Label3, 40, Tw(1800));
    // "Zitting-" over "regels" in the small font, each as large as it needs, left of "Datum".
    const QSize zk = Label15->sizeHint(), rk = Label14->sizeHint();
    Label15->setGeometry(Tw(120) + 6, kopY, zk.width(), zk.height());
    Label14->setGeometry(Tw(120) + 6, kopY + zk.height(), rk.width(), rk.height());
    const int lijstTop = std::max(kopY + Tw(520), Label14->geometry().bottom() + 2);
    const int knopY = f1H - Tw(150) - Tw(380);
    // Takes the height between headings and buttons, but at least 50 px, so that the height cannot
    // become negative on a low surface.
    List1->setGeometry(Tw(120), lijstTop, f1Breedte - Tw(240), std::max(Tw(600), knopY - Tw(60) - lijstTop));
    // Three buttons with two gaps: (400 - 20 - 16) / 3 = 121 px each, at 10, 139 and 268. The last
    // ends at 389, just within the list's right edge at 390.
    const int kb = (f1Breedte - Tw(240) - Tw(200)) / 3;
    cmdSelectAlles->setGeometry(Tw(120), knopY, kb, Tw(380));
    cmdSelectNiets->setGeometry(Tw(120) + kb + Tw(100), knopY, kb, Tw(380));
    cmdSelSave->setGeometry(Tw(120) + 2 * (kb + Tw(100)), knopY, kb, Tw(380));

    const int f2Left = Frame1->x() + f1Breedte + Tw(100);
    const int fH = Tw(2900);
    // Counted up from the bottom of Frame1, so that the lower frames end level with it and the
    // table gets the height that remains.
    const int fTop = Frame1->y() + Frame1->height() - fH;
    Frame2->setGeometry(f2Left, fTop, Tw(3300), fH);
    Frame3->setGeometry(Frame2->x() + Frame2->width() + Tw(100), fTop, Tw(3000), fH);
    const int f4Left = Frame3->x() + Frame3->width() + Tw(100);
    // At the least width of 1083 px f4Left is 957, which leaves 118 px: enough for the 100 px
    // button. A wider window gives the extra width to this frame and to the table.
    Frame4->setGeometry(f4Left, fTop, std::max(Tw(900), W - Tw(100) - f4Left), fH - cmdEinde->height() - Tw(100));
    cmdUitvoer->setGeometry((Frame4->width() - Tw(1200)) / 2, (Frame4->height() - Tw(600)) / 2, Tw(1200), Tw(600));
    // The buttons keep their sizes: their captions are fitted once.
    if (!m_opschriftenPassend) {
        // After the geometry calls above, since a caption can be fitted only to a button that has
        // its size.
        m_opschriftenPassend = true;
        for (QPushButton* k : {cmdUitvoer, cmdToelichting, cmdSelSave1, cmdSelSave, cmdSelectAlles, cmdSelectNiets})
            tlm::PasOpschriftAan(k);
    }
    picP0->setGeometry(f2Left, Tw(380), W - Tw(150) - f2Left, fTop - Tw(50) - Tw(380));
    Label12->setGeometry(f2Left, Tw(100), picP0->width(), Tw(280));
}

// A press in the filter field unticks "Filter aan" and the loose sessions through their handlers,
// so the list is rebuilt while the filter is being typed. When the field loses focus the text goes
// to m_st.FILTER, ready for when the filter is ticked again.
bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == Text2 && e->type() == QEvent::MouseButtonPress) {
        ZetVinkje(chk2, 0, &frmMain::chk2_Click);
        ZetVinkje(chk2a, 0, &frmMain::chk2a_Click);
    } else if (o == Text2 && e->type() == QEvent::FocusOut) {
        m_st.FILTER = Text2->text().trimmed();
    } else if (o == Label12 && e->type() == QEvent::MouseButtonPress) {
        picP0->verbergAccent();
    }
    // The event is passed on, so Text2 still gets its cursor and its focus change.
    return QWidget::eventFilter(o, e);
}

void frmMain::mousePressEvent(QMouseEvent* e) {
    picP0->verbergAccent();
    QWidget::mousePressEvent(e);
}

// Qt::Window makes it a window of its own despite the parent, which still owns it.
frmToelichting::frmToelichting(QWidget* ouder) : QWidget(ouder, Qt::Window) {
    setObjectName(QStringLiteral("frmToelichting"));
    setWindowTitle(QStringLiteral("Toelichting"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setPlainText(Tekst());
    setMinimumSize(Tw(2000), Tw(4000));
    resize(Tw(9000), Tw(8000));
}

void frmToelichting::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The text has no layout manager and follows the window here.
    Text1->setGeometry(rect());
}

// Each entry becomes a paragraph and an empty QString a blank line. The grouping examples describe
// what the user types in Text1 of the main window, so they have to agree with what
// modGroeperenJa::Groepeer accepts.
QString frmToelichting::Tekst() {
    const QStringList r = {
        QStringLiteral("\tWat doet dit programma?"),
        QStringLiteral("Dit programma houdt een slemklassement bij. De slems worden opgehaald uit alle "
                       "paren-competitiezittingen en alle losse parenzittingen van TLM (niet uit individuele zittingen)."),
        QStringLiteral("U kiest de zittingen en de ledengroepen; het programma telt de slempunten op en toont desgewenst "
                       "ook de punten per zitting."),
        QString(),
        QStringLiteral("Bij veel zittingen is het soms handiger om zittingen te groeperen."),
        QStringLiteral("Dat groeperen gebeurt als volgt."),
        QStringLiteral("Men geeft elke groep een tekst als kolomkop en de zittingnrs voor die groep."),
        QStringLiteral("Voorbeeld 1e regel:  Ronde1:1-5"),
        QStringLiteral("Voorbeeld 2e regel:  Ronde2:6-10"),
        QStringLiteral("Voorbeeld 3e regel:  Viert:13-18"),
        QStringLiteral("Wat vóór de dubbele punt staat wordt de nieuwe kolomkop."),
        QStringLiteral("Na de dubbele punt staat bijv '1-5'. De kolommen met de nummers 1 t/m 5 worden dan opgeteld en "),
        QStringLiteral("gegroepeerd tot 1 kolom met de koptekst 'Ronde1'."),
        QStringLiteral("Dit geldt voor elke volgende regel (= kolom) die je hier specificeerd."),
        QStringLiteral("Als u kiest voor groeperen dan moet u ALLE zittingen groeperen, niet genoemde zittingen worden niet getoond!"),
        QStringLiteral("Ook andere schrijfwijzes zijn toegestaan zoals: '1-3,5' of '1-2,4-7,9'"),
        QString(),
        QStringLiteral("\tVRIJWARING"),
        QStringLiteral("Dit programma wordt geleverd zoals het is, zonder enige garantie. De maker is niet aansprakelijk "
                       "voor schade die voortkomt uit het gebruik ervan."),
        QString(),
        QStringLiteral("\tLicentie en kosten"),
        QStringLiteral("Het programma mag kosteloos worden gebruikt door bridgeclubs die met TLM werken. Doorgeven mag, "
                       "mits ongewijzigd en zonder er geld voor te vragen."),
    };
    return r.join(QStringLiteral("\r\n"));
}

}  // namespace grandelo
