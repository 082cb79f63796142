/*
 * Shows the players of one group as a grid and passes every change on to the member table and its
 * file. Laden must run first: it reads the folders, settings, groups and members, and then calls
 * KiesGroep, the central step that copies the group's rows into ToonGrTabel, sets the buttons and
 * redraws. Changes work on m_st.SpelerTabel, found through the row index carried in each shown
 * row, after which the file is written and read back. Shown rows and columns count from 1, with 0
 * for no selection, and the grid is measured in millimetres.
 */
#include "frmLedenAdmin.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Melding.h"
#include "Processen.h"
#include "Rekenprogramma.h"
#include "Register.h"
#include "diaGroepen.h"
#include "diaIngave.h"
#include "diaToevoegen.h"
#include "diaRekProgkeus.h"
#include "diaSortlijst.h"
#include "frmImportNBB.h"
#include "frmKoppelNBBnr.h"
#include "frmParenOnderhoud.h"
#include "frmPrintIni.h"
#include "Printen.h"
#include "AccessBestand.h"
#include "frmToelichting.h"
#include "modLeden.h"
#include "modRegels.h"
#include "Schuifvlak.h"
#include "Startroutine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace rosterix {

// The bottom panel; a press on its free surface is handed to the window.
class OnderPaneel : public QWidget {
public:
    explicit OnderPaneel(frmLedenAdmin* venster) : QWidget(venster), m_venster(venster) {}
protected:
    void mousePressEvent(QMouseEvent* e) override { m_venster->PaneelGedrukt(e->button(), e->modifiers()); }
private:
    // The window is also the Qt parent, so the panel does not outlive it as a child.
    frmLedenAdmin* m_venster;
};

namespace {
QPushButton* Knop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setAutoDefault(false);
    return k;
}
// Sizes given in twips (1440 to the inch) become pixels at 96 per inch: 1440 / 96 = 15, so a width
// of 14250 is 950 pixels.
constexpr double kTwipsPerPx = 15.0;
}  // namespace

// Builds and connects the widgets but reads no data; the grid has no rows until Laden has run.
frmLedenAdmin::frmLedenAdmin(Staat& st, QWidget* ouder) : QWidget(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmLedenAdmin"));
    setWindowTitle(QStringLiteral("Onderhoud speler-administratie"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setMinimumSize(static_cast<int>(14250 / kTwipsPerPx), static_cast<int>(4000 / kTwipsPerPx));
    // The modal dialogs this window opens itself go through this function, and the import window
    // gets openDatabase; assigning another function changes how they are run or where the data
    // comes from.
    toonModaal = [](QDialog& d) { return d.exec(); };
    openDatabase = [](const QString& pad) -> std::unique_ptr<platform::AccessBron> {
        return std::make_unique<platform::AccessBestand>(pad);
    };

    lblUitleg = new QLabel(QStringLiteral("Met dit programma moet u de gegevens van de spelers vastleggen en bewaren.\r\n"
                                          "Bij het opzetten van de zitting moet u kiezen uit deze spelers."),
                           this);
    lblUitleg->setWordWrap(true);
    cmbGr = new QComboBox(this);
    cmbGr->setObjectName(QStringLiteral("cmbGr"));
    cmbGr->setMinimumWidth(200);
    cmdMaakGrNamen = Knop(this, "cmdMaakGrNamen", QStringLiteral("Spelergroepsnaam aanvullen"));
    cmdMaakGrNamen->setToolTip(QStringLiteral("Voor de duidelijkheid kunt u tekst toevoegen. Bijv: Gro2-Clubleden"));
    chkKolBr = new QCheckBox(QStringLiteral("Kolombreedte volgens header"), this);
    chkKolBr->setObjectName(QStringLiteral("chkKolBr"));

    auto* kies = new QVBoxLayout;
    kies->addWidget(new QLabel(QStringLiteral("Kies spelergroep:"), this));
    kies->addWidget(cmbGr);
    auto* boven = new QHBoxLayout;
    boven->addWidget(lblUitleg, 1);
    boven->addLayout(kies);
    boven->addWidget(cmdMaakGrNamen, 0, Qt::AlignBottom);
    boven->addWidget(chkKolBr, 0, Qt::AlignBottom);

    fraOverzicht = new QGroupBox(QStringLiteral("Overzicht"), this);
    lblAantal = new QLabel(fraOverzicht);
    lblAantal->setObjectName(QStringLiteral("lblAantal"));
    picP0 = new QWidget(fraOverzicht);
    picP0->setObjectName(QStringLiteral("picP0"));
    picP0->setAutoFillBackground(true);
    // The window does not get the resize events of this inner widget by itself; the filter passes
    // them to eventFilter, which adjusts the scroll bars.
    picP0->installEventFilter(this);
    P1 = new LedenRaster(picP0);
    P1->setObjectName(QStringLiteral("P1"));
    // The grid gets the addresses of these members and reads them when it draws. KiesGroep may
    // therefore replace the contents of ToonGrTabel, but must do so in the same object and redraw
    // afterwards.
    P1->toon = &ToonGrTabel;
    P1->maten = &maten;
    P2 = new QWidget(picP0);
    P2->setObjectName(QStringLiteral("P2"));
    VScroll1 = new QScrollBar(Qt::Vertical, fraOverzicht);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, fraOverzicht);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The bars count in millimetres, not pixels. They have no range until ZetScrollbars knows the
    // size of the grid.
    for (QScrollBar* b : {VScroll1, HScroll1}) {
        b->setRange(0, 0);
        b->setSingleStep(20);
        b->setPageStep(50);
        connect(b, &QScrollBar::valueChanged, this, [this]() { Scroll(); });
    }
    auto* fl = new QGridLayout(fraOverzicht);
    fl->addWidget(lblAantal, 0, 0, 1, 2);
    fl->addWidget(picP0, 1, 0);
    fl->addWidget(VScroll1, 1, 1);
    fl->addWidget(HScroll1, 2, 0);
    fl->setRowStretch(1, 1);

    paneel = new OnderPaneel(this);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedHeight(static_cast<int>(1550 / kTwipsPerPx) + 20);
    QFont paneelFont = paneel->font();
    paneelFont.setPointSizeF(8);
    paneel->setFont(paneelFont);
    cmdAanm = Knop(paneel, "cmdAanm", QStringLiteral("Nieuwe Speler toevoegen"));
    cmdWijzig = Knop(paneel, "cmdWijzig", QStringLiteral("Geselecteerde Speler wijzigen"));
    cmdWijzig->setToolTip(QStringLiteral("U kunt ook dubbelklikken op een regel"));
    cmdVerwijder = Knop(paneel, "cmdVerwijder", QStringLiteral("Geselecteerde regel verwijderen..."));
    cmdVerwijder->setToolTip(QStringLiteral("Selecteer een regel"));
    fraVerwVT = new QGroupBox(QStringLiteral("Verwijder regels van/tot"), paneel);
    fraVerwVT->setObjectName(QStringLiteral("fraVerwVT"));
    cmbVerwVan = new QComboBox(fraVerwVT);
    cmbVerwVan->setObjectName(QStringLiteral("cmbVerwVan"));
    cmbVerwVan->setEditable(true);
    cmbVerwTot = new QComboBox(fraVerwVT);
    cmbVerwTot->setObjectName(QStringLiteral("cmbVerwTot"));
    cmbVerwTot->setEditable(true);
    cmdVerwijderVT = Knop(fraVerwVT, "cmdVerwijderVT", QStringLiteral("Verwijder ..."));
    auto* vl = new QGridLayout(fraVerwVT);
    vl->setContentsMargins(4, 2, 4, 2);
    vl->addWidget(new QLabel(QStringLiteral("Van regel:"), fraVerwVT), 0, 0);
    vl->addWidget(cmbVerwVan, 0, 1);
    vl->addWidget(new QLabel(QStringLiteral("T/m regel:"), fraVerwVT), 1, 0);
    vl->addWidget(cmbVerwTot, 1, 1);
    vl->addWidget(cmdVerwijderVT, 0, 2, 2, 1);
    cmdZoekDubbeleNamen = Knop(paneel, "cmdZoekDubbeleNamen", QStringLiteral("Zoek dubbele namen"));
    fraSort = new QGroupBox(QStringLiteral("Sorteerlijst op:"), paneel);
    chkToonAlle = new QCheckBox(QStringLiteral("Alle groepen"), fraSort);
    chkToonAlle->setObjectName(QStringLiteral("chkToonAlle"));
    cmdSortlijst1 = Knop(fraSort, "cmdSortlijst1", QStringLiteral(" Key"));
    cmdSortlijst2 = Knop(fraSort, "cmdSortlijst2", QStringLiteral(" NBB-nr"));
    cmdSortlijst3 = Knop(fraSort, "cmdSortlijst3", QStringLiteral("NBB-groep"));
    auto* sl = new QGridLayout(fraSort);
    sl->setContentsMargins(4, 2, 4, 2);
    sl->addWidget(chkToonAlle, 0, 0, 1, 3);
    sl->addWidget(cmdSortlijst1, 1, 0);
    sl->addWidget(cmdSortlijst2, 1, 1);
    sl->addWidget(cmdSortlijst3, 1, 2);
    cmdKopieer = Knop(paneel, "cmdKopieer", QStringLiteral("Kopieer speler(s) naar andere groep"));
    cmdVerplaats = Knop(paneel, "cmdVerplaats", QStringLiteral("Verplaats speler(s) naar andere groep"));
    cmdVerwGroep = Knop(paneel, "cmdVerwGroep", QStringLiteral("Verwijder een hele subgroep ..."));
    cmdPrint = Knop(paneel, "cmdPrint", QStringLiteral("Printen..."));
    cmdParenOnderhoud = Knop(paneel, "cmdParenOnderhoud", QStringLiteral("Paren-onderhoud"));
    cmdHaalNBBnamen = Knop(paneel, "cmdHaalNBBnamen", QStringLiteral("Importeer NBB-spelers"));
    cmdToonNBBgaps = Knop(paneel, "cmdToonNBBgaps", QStringLiteral("Toon vrije NBB-nummers"));
    cmdToonNBBgaps->setToolTip(QStringLiteral("Voor als u zoekt naar een vrij NBBnummer lager dan 9999 "));
    cmdKoppel = Knop(paneel, "cmdKoppel", QStringLiteral("Koppel zwevende NBB-speler"));
    cmdSpToevoegen = Knop(paneel, "cmdSpToevoegen", QStringLiteral("Toevoegen (_Rev)"));
    cmdToelichting = Knop(paneel, "cmdToelichting", QStringLiteral("Toelichting"));
    cmdToelichting->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
    cmdEinde = Knop(paneel, "cmdEinde", QStringLiteral("Einde"));
    cmdEinde->setDefault(true);
    cmdVerplaats->hide();
    cmdKoppel->hide();
    // Stays out of sight until PaneelGedrukt toggles it.
    cmdSpToevoegen->hide();

    auto* pl = new QGridLayout(paneel);
    pl->setContentsMargins(6, 4, 6, 4);
    pl->setVerticalSpacing(3);
    pl->addWidget(cmdAanm, 0, 0);
    pl->addWidget(cmdWijzig, 1, 0);
    pl->addWidget(cmdVerwijder, 2, 0);
    pl->addWidget(fraVerwVT, 0, 1, 2, 1);
    pl->addWidget(cmdZoekDubbeleNamen, 2, 1);
    pl->addWidget(fraSort, 0, 2, 2, 1);
    pl->addWidget(cmdSpToevoegen, 2, 2);
    pl->addWidget(cmdKopieer, 0, 3);
    pl->addWidget(cmdVerwGroep, 1, 3);
    pl->addWidget(cmdVerplaats, 2, 3);
    pl->addWidget(cmdPrint, 0, 4);
    pl->addWidget(cmdParenOnderhoud, 1, 4);
    pl->addWidget(cmdHaalNBBnamen, 0, 5);
    pl->addWidget(cmdToonNBBgaps, 1, 5);
    pl->addWidget(cmdKoppel, 2, 5);
    pl->addWidget(cmdToelichting, 0, 6);
    pl->addWidget(cmdEinde, 2, 6);
    pl->setColumnStretch(7, 1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 0);
    l->addLayout(boven);
    l->addWidget(fraOverzicht, 1);
    l->addWidget(paneel);

    // activated comes only from a choice by the user. VulCmbGr and KiesGroep set the index
    // themselves and would otherwise start a second redraw.
    connect(cmbGr, &QComboBox::activated, this, [this](int i) { KiesGroep(i); });
    connect(cmdAanm, &QPushButton::clicked, this, &frmLedenAdmin::cmdAanm_Click);
    connect(cmdWijzig, &QPushButton::clicked, this, &frmLedenAdmin::cmdWijzig_Click);
    connect(P1, &LedenRaster::dubbelGeklikt, this, &frmLedenAdmin::cmdWijzig_Click);
    connect(P1, &LedenRaster::gedrukt, this, &frmLedenAdmin::Selecteer);
    connect(cmdVerwijder, &QPushButton::clicked, this, &frmLedenAdmin::cmdVerwijder_Click);
    connect(cmdVerwijderVT, &QPushButton::clicked, this, &frmLedenAdmin::cmdVerwijderVT_Click);
    connect(cmdZoekDubbeleNamen, &QPushButton::clicked, this, &frmLedenAdmin::cmdZoekDubbeleNamen_Click);
    connect(cmdSortlijst1, &QPushButton::clicked, this, [this]() { cmdSortlijst_Click(1); });
    connect(cmdSortlijst2, &QPushButton::clicked, this, [this]() { cmdSortlijst_Click(2); });
    connect(cmdSortlijst3, &QPushButton::clicked, this, [this]() { cmdSortlijst_Click(3); });
    connect(cmdToonNBBgaps, &QPushButton::clicked, this, &frmLedenAdmin::cmdToonNBBgaps_Click);
    connect(cmdToelichting, &QPushButton::clicked, this, &frmLedenAdmin::cmdToelichting_Click);
    connect(chkKolBr, &QCheckBox::clicked, this, &frmLedenAdmin::chkKolBr_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdMaakGrNamen, &QPushButton::clicked, this, &frmLedenAdmin::cmdMaakGrNamen_Click);
    connect(cmdKopieer, &QPushButton::clicked, this, &frmLedenAdmin::cmdKopieer_Click);
    connect(cmdVerwGroep, &QPushButton::clicked, this, &frmLedenAdmin::cmdVerwGroep_Click);
    connect(cmdSpToevoegen, &QPushButton::clicked, this, &frmLedenAdmin::cmdSpToevoegen_Click);
    connect(cmdParenOnderhoud, &QPushButton::clicked, this, &frmLedenAdmin::cmdParenOnderhoud_Click);
    connect(cmdHaalNBBnamen, &QPushButton::clicked, this, &frmLedenAdmin::cmdHaalNBBnamen_Click);
    connect(cmdKoppel, &QPushButton::clicked, this, &frmLedenAdmin::cmdKoppel_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLedenAdmin::cmdPrint_Click);
    // Choosing either range entry raises "T/m regel:" to "Van regel:".
    const auto bijwerkenTot = [this]() {
        const int van = cmbVerwVan->currentText().toInt();
        if (cmbVerwTot->currentText().toInt() < van) cmbVerwTot->setCurrentText(QString::number(van));
    };
    connect(cmbVerwVan, &QComboBox::activated, this, bijwerkenTot);
    connect(cmbVerwTot, &QComboBox::activated, this, bijwerkenTot);

    // Column titles and their widths.
    Rubrieken = {"Nr",     "Key",   "Groep", "Voornaam", "Tusv", "Achternaam", "Telef", "Email",  "Adres",
                 "Postc",  "Plaats", "Land", "M/V",      "Div1", "Div2",       "Status", "NBBgr", "NBBnr"};
    // Measured once, with the titles of the start. BepaalKolomBreedtes measures the current titles
    // as well, so a later change of title still fits.
    for (int i = 1; i <= 18; ++i) maten.KopTekstBreedte[i] = P1->TekstBreedte(Rubrieken[i - 1]);
    m_laden = true;
    chkKolBr->setChecked(true);
    m_laden = false;
    BepaalKolomBreedtes();
}

// Prepares the window for one data folder. It returns false only when Mappen.ini cannot be read or
// a club folder is missing; failures with the group or member file let the window open, with
// writing forbidden. The order counts: the folders come before the settings, the group names
// before the combo box, and both groups and members before KiesGroep.
bool frmLedenAdmin::Laden(const QString& dataMap) {
    const QString mappenIni = modLeden::MappenIniPad(dataMap);
    std::optional<tlm::Club> club;
    // club is dereferenced further on, so a failed read has to end here.
    if (!modLeden::LeesMappenIni(m_st, mappenIni, &club)) {
        m_st.env.meldingen.waarschuwing(
            QStringLiteral("Het bestand 'Mappen.ini' is niet gevonden in de map ") + QFileInfo(mappenIni).absolutePath() +
            QStringLiteral(".\r\nStart de speler-administratie vanuit het hoofdprogramma, dat dit bestand maakt."));
        return false;
    }
    // A copied or moved club is said, and folders of another computer; nothing is made beside
    // the club. The read-only mark is said once, on what the register writes: its settings, the
    // member, group and pair files. Only a member file that cannot be written (it, or its
    // folder, carries the mark) makes the register one to look at; another file that cannot
    // be written is said when it is saved.
    const QString paren = tlm::PadIn(m_st.SpelerMap, QStringLiteral("Parenmap"));
    const auto start = tlm::ControleerClub(
        *club,
        {{QStringLiteral("TLMmap="), m_st.ProgrammaMap}, {QStringLiteral("SpeMap="), m_st.SpelerMap},
         {QStringLiteral("ADMMap="), m_st.AdminMap}, {QStringLiteral("WINMAP="), m_st.DocumentenMap}},
        {{m_st.AdminMap, {QStringLiteral("SpAdm.ini")}},
         {m_st.SpelerMap, {QStringLiteral("TLMspelers.txt"), QStringLiteral("TLMGroepen.txt"), QStringLiteral("TLMparen.txt")}},
         {paren, {QStringLiteral("*.txt")}}},
        m_st.env.meldingen);
    if (start == tlm::Clubstart::MapOntbreekt) return false;
    const QString spelers = tlm::PadIn(m_st.SpelerMap, QStringLiteral("TLMspelers.txt"));
    // Two things must hold: the check found something read-only, and the member file itself cannot
    // be written. If only SpAdm.ini is marked, AlleenBekijken stays false and players can still be
    // changed, while SpAdmAlleenLezen becomes true.
    m_st.AlleenBekijken = start == tlm::Clubstart::AlleenLezen && !tlm::AlleenLezenReden(spelers).isEmpty();
    m_st.SpAdmAlleenLezen = start == tlm::Clubstart::AlleenLezen &&
                            !tlm::AlleenLezenReden(tlm::PadIn(m_st.AdminMap, QStringLiteral("SpAdm.ini"))).isEmpty();
    modLeden::ZetPaden(m_st);
    // The export folder is where the lists go; a folder that cannot be made is said when a
    // list is written there, with the file's name.
    if (!m_st.DocumentenMap.isEmpty() && !tlm::BestaatMap(m_st.LedenExportMap)) (void)tlm::MaakMap(m_st.LedenExportMap);
    modLeden::LeesSpAdmIni(m_st);
    const tlm::Rekenprogramma rp = tlm::BepaalRekenprogramma(m_st.env.register_, [this]() {
        return tlm::KiesRekenprogramma(this);
    });
    // Without a data root the path stays empty, rather than becoming a bare "data" that would
    // point into the working folder.
    m_st.NBBDataMap = rp.dataRoot.isEmpty() ? QString() : tlm::PadIn(rp.dataRoot, QStringLiteral("data"));
    cmdParenOnderhoud->setVisible(m_st.NieuwePaarGroepen == 1);

    // A member folder that cannot be made is said by the making of the member file in it.
    if (!tlm::BestaatMap(m_st.SpelerMap)) (void)tlm::MaakMap(m_st.SpelerMap);
    // A group file that cannot be made has been named, and no write is allowed (LeesMislukt);
    // the window still shows what there is.
    static_cast<void>(modLeden::MaakGroepenBestandAan(m_st));
    // One empty text for each group, set before reading, so that no names of an earlier load
    // remain.
    m_st.GroepTeksten = QStringList(AantalGroepen, QString());
    modLeden::LeesGroepNamen(m_st);
    VulCmbGr();
    // Emptied before the file is tried: if it cannot be made, no rows of an earlier load stay in
    // view.
    m_st.SpelerTabel.clear();
    // A member file that cannot be made, or read, has been named, and no write is allowed.
    if (modLeden::MaakSpelerHoofdbestandAan(m_st)) static_cast<void>(modLeden::LeesSpelerHoofdbestand(m_st));
    maten.MaxTekstBreedte.fill(0);
    MaakKolomKoppen();
    // KiesGroep compares the chosen code with both fields to pick titles and buttons, so this must
    // be set before the call.
    m_st.ActieveGroep = m_st.ImportGroep;
    // Does the first full drawing. A stored position outside the list gives no selection and an
    // empty grid, and is not saved again.
    KiesGroep(m_st.LaatsteGroep);
    if (m_st.ZOD28Uit == 1) cmdToonNBBgaps->hide();
    cmdKoppel->hide();
    return true;
}

// Position p in the box is group p + 1. Clearing drops the selection, so a caller has to follow
// with KiesGroep.
void frmLedenAdmin::VulCmbGr() {
    cmbGr->clear();
    for (int i = 1; i <= AantalGroepen; ++i) cmbGr->addItem(VolleGroepNaam(m_st, i));
}

// The group code is the first five characters of the entry: "Gr08-Gasten" gives "Gr08-". With
// nothing selected the result is empty, which callers treat as no group.
QString frmLedenAdmin::GroepCodeGekozen() const { return cmbGr->currentText().left(5); }

// Shows the group at this position, counted from 0; a position out of range shows no group.
// Everything that depends on the group is renewed here, in a fixed order: rows first, because
// Knoppen counts them, then the titles, because TekenOverzicht makes the header buttons from them.
// It also serves to redraw the current group after a change.
void frmLedenAdmin::KiesGroep(int positie) {
    cmbGr->setCurrentIndex(positie >= 0 && positie < cmbGr->count() ? positie : -1);
    const QString code = GroepCodeGekozen();
    ToonGrTabel = code.isEmpty() ? std::vector<Rij>{} : modRegels::VulToonGrTabel(m_st, code);
    lblAantal->setText(QStringLiteral("Aantal regels: ") + QString::number(ToonGrTabel.size()));
    Knoppen();

    const QString& od = m_st.OnderdrukCodes;
    // The first matching code decides and ends the choice; only without either code does the
    // import button follow the group shown.
    if (od.contains(QStringLiteral("ODNBB4SP"))) cmdHaalNBBnamen->hide();
    else if (od.contains(QStringLiteral("ODNBB28"))) cmdToonNBBgaps->hide();
    else cmdHaalNBBnamen->setVisible(!code.isEmpty() && code == m_st.ImportGroep);

    cmdPrint->setText(QStringLiteral("Print deze groep: ") + cmbGr->currentText() + QStringLiteral(" ..."));
    const bool import = !code.isEmpty() && code == m_st.ActieveGroep;
    Rubrieken[16] = import ? QStringLiteral("NBBgr") : QStringLiteral("Subgr");
    Rubrieken[17] = import ? QStringLiteral("NBBnr") : QString();
    cmdSortlijst3->setText(import ? QStringLiteral("NBBgroep") : QStringLiteral("Subgroep"));
    cmdSortlijst2->setVisible(import);

    WisSelectie();
    if (!ToonGrTabel.empty()) {
        // A group with rows is first shown with columns as wide as its texts, so a checked box is
        // cleared. setChecked sends no clicked signal, hence the handler is called by hand.
        if (chkKolBr->isChecked()) {
            chkKolBr->setChecked(false);
            chkKolBr_Click();
        }
        // Only the shown copy is sorted. Each row keeps its place in the member table in
        // kSpelerRij, so changes still reach the right player.
        modRegels::SorteerToonGr(ToonGrTabel);
    }
    TekenOverzicht();
    // Only a real group is remembered for the next start; position -1 leaves the stored choice
    // alone.
    if (positie >= 0 && positie < AantalGroepen) {
        m_st.LaatsteGroep = positie;
        // The choice holds for this run; a file that cannot keep it was named there.
        static_cast<void>(modLeden::SchrijfSpAdmIni(m_st));
    }
}

// Sets the buttons and the row numbers to suit ToonGrTabel, which must be filled already. Adding a
// player does not depend on there being rows, so that an empty group can get its first one.
void frmLedenAdmin::Knoppen() {
    const bool rijen = !ToonGrTabel.empty();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdWijzig, cmdVerwijder, fraVerwVT, cmdKopieer, cmdPrint,
                                                      cmdParenOnderhoud})
        w->setEnabled(rijen);
    // A member file that was not read whole is not written: nothing that changes players.
    if (m_st.LeesMislukt || m_st.AlleenBekijken)
        for (QWidget* w : std::initializer_list<QWidget*>{cmdAanm, cmdWijzig, cmdVerwijder, fraVerwVT, cmdKopieer,
                                                          cmdVerplaats, cmdVerwGroep, cmdHaalNBBnamen, cmdSpToevoegen})
            w->setEnabled(false);
    cmbVerwVan->clear();
    cmbVerwTot->clear();
    if (rijen) {
        QStringList nrs;
        // Numbers as the user sees them: three rows give 1, 2 and 3. Both boxes start at 1, so an
        // untouched range means the first row only.
        for (size_t i = 1; i <= ToonGrTabel.size(); ++i) nrs << QString::number(i);
        cmbVerwVan->addItems(nrs);
        cmbVerwTot->addItems(nrs);
        cmbVerwVan->setCurrentIndex(0);
        cmbVerwTot->setCurrentIndex(0);
    }
}

// Stores a change made in memory and then reads the file back, whether or not the write succeeded.
// After a failed write the old players thus return to the screen. Callers use the result to report
// success only when the change is on disk.
bool frmLedenAdmin::Verversen() {
    const bool bewaard = modLeden::SchrijfSpelerHoofdbestand(m_st);
    // A change that could not be stored is not shown as done.
    HerlaadTabel();
    return bewaard;
}

// Replaces the table in memory by what the file holds and redraws the same group, which also drops
// the selection. Changes that were not written are lost here.
void frmLedenAdmin::HerlaadTabel() {
    // A file that cannot be read is named there, and no write is allowed after it.
    static_cast<void>(modLeden::LeesSpelerHoofdbestand(m_st));
    // The measured widths only grow, so without this a column would stay as wide as a long name
    // that is no longer there.
    maten.MaxTekstBreedte.fill(0);
    KiesGroep(cmbGr->currentIndex());
}

// Widens the columns to the longest text of the group shown. Widths measured for earlier groups
// are kept, so going from a group with long names to one with short names does not narrow the
// columns. Index 0 is not used.
void frmLedenAdmin::MeetTekstbr_dimT() {
    for (const Rij& r : ToonGrTabel)
        for (int c = 1; c <= 18; ++c)
            if (!r[c].isEmpty()) maten.MaxTekstBreedte[c] = std::max(maten.MaxTekstBreedte[c], P1->TekstBreedte(r[c]));
}

// Turns the text widths into column widths and left edges, in millimetres. Each edge is the
// previous one plus its column, so widths of 10 and 12 put column 3 at 22. KolomLinks[19] is the
// right edge of the last column and so the total width; Selecteer relies on it too.
void frmLedenAdmin::BepaalKolomBreedtes() {
    maten.KolomLinks[1] = 0;
    // A column is never narrower than its header button needs for its title.
    QFont kop(QStringLiteral("Arial"));
    kop.setPointSizeF(8);
    const QFontMetrics fm(kop);
    for (int i = 1; i <= 18; ++i) {
        double b = chkKolBr->isChecked() ? maten.KopTekstBreedte[i] + 2 * RasterMaten::CelMarge
                                         : maten.MaxTekstBreedte[i] + 4 * RasterMaten::CelMarge;
        // The ten extra pixels leave room for the button's border around the title. The current
        // title is measured, since KiesGroep may have changed it.
        b = std::max(b, P1->mm(fm.horizontalAdvance(Rubrieken.value(i - 1)) + 10));
        if (b < 10) b = 10;
        maten.KolomBreedte[i] = b;
        maten.KolomLinks[i + 1] = maten.KolomLinks[i] + b;
    }
    maten.TotaleBreedte = maten.KolomLinks[19];
}

// Throws the header buttons away and makes them anew, because titles and widths may both have
// changed. BepaalKolomBreedtes must have run before, as the edges are taken from maten.
void frmLedenAdmin::MaakKolomKoppen() {
    for (int i = 1; i <= 18; ++i) {
        delete cmd[i];
        cmd[i] = nullptr;
    }
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSizeF(8);
    const int hoogte = P1->px(RasterMaten::KopHoogte + 0.7);
    // The horizontal position is kept, so that a rebuilt header stays in line with a grid that was
    // scrolled sideways.
    P2->setGeometry(P2->x(), 0, P1->px(maten.TotaleBreedte), hoogte);
    for (int i = 1; i <= 18; ++i) {
        auto* k = new QPushButton(Rubrieken[i - 1], P2);
        k->setObjectName(QStringLiteral("cmd_%1").arg(i));
        k->setFont(klein);
        k->setFocusPolicy(Qt::NoFocus);
        k->setGeometry(P1->px(maten.KolomLinks[i]), 0, P1->px(maten.KolomBreedte[i]), hoogte);
        // A child made after its parent was shown stays hidden until it is shown itself.
        k->show();
        // This handler must not lead to a redraw through MaakKolomKoppen: that would delete the
        // very button whose signal is being handled.
        connect(k, &QPushButton::clicked, this, [this]() {
            P1->lijnenZichtbaar = false;  // the selection itself stays
            P1->update();
        });
        cmd[i] = k;
    }
    // The header lies over the grid, so that rows scrolled upwards vanish beneath it.
    P2->raise();
}

// Lays the whole grid out again. Each step needs the one before: text widths, column widths,
// header buttons, grid size, window size and at last the scroll bars.
void frmLedenAdmin::TekenOverzicht() {
    P1->kortIn = chkKolBr->isChecked();
    // Texts are measured only when they set the width; with the box checked the titles do.
    if (!chkKolBr->isChecked()) MeetTekstbr_dimT();
    BepaalKolomBreedtes();
    MaakKolomKoppen();
    const double m = static_cast<double>(ToonGrTabel.size());
    P1->resize(P1->px(maten.TotaleBreedte), P1->px(m * RasterMaten::RijHoogte + RasterMaten::KopHoogte + 0.6));
    // The window fits the grid's width, within the screen with its frame (the window rules
    // move it inside when it now stands over the screen's edge).
    if (QScreen* s = screen()) {
        const QSize scherm = s->availableGeometry().size().shrunkBy(tlm::VerwachtKader(this));
        // From millimetres by way of twips (56.7 to the millimetre) to pixels, with 920 twips for
        // what stands beside the grid. A grid of 250 mm gives (14175 + 920) / 15, rounded to 1006
        // pixels.
        const int raster = static_cast<int>(std::lround((maten.TotaleBreedte * 56.7 + 920) / kTwipsPerPx));
        // The widest of the minimum, the bottom panel and the grid is taken, and then cut off at
        // what the screen offers.
        const int breedte = std::min(scherm.width(), std::max({minimumWidth(), paneel->sizeHint().width() + 10, raster}));
        resize(breedte, std::max(tlm::HeeftSchuifvlak(this) ? 0 : minimumHeight(), scherm.height() - 40));
    }
    // Called directly because a resize to the same size sends no event, while the grid may have
    // got more or fewer rows.
    ZetScrollbars(2);
    Scroll();
    P1->update();
}

// Sets how far the grid can be scrolled, in whole millimetres: a grid of 300 mm in a view of 120
// mm with 2 extra gives a maximum of 182. A grid that just fits can still get a maximum of 1 from
// the extra, as with 119 in 120; its bar is disabled, and Scroll then takes 0.
void frmLedenAdmin::ZetScrollbars(int extra) {
    const double hoogte = P1->mm(P1->height()), breedte = P1->mm(P1->width());
    const double vh = P1->mm(picP0->height()), vb = P1->mm(picP0->width());
    VScroll1->setMaximum(std::max(0, static_cast<int>(std::lround(hoogte - vh + extra))));
    VScroll1->setEnabled(hoogte > vh);
    HScroll1->setMaximum(std::max(0, static_cast<int>(std::lround(breedte - vb + extra))));
    HScroll1->setEnabled(breedte > vb);
}

// Moves the grid against the direction of the bars. The header follows sideways only, so the
// titles stay at the top and above their columns. A disabled bar counts as 0, whatever value it
// still holds.
void frmLedenAdmin::Scroll() {
    const int v = VScroll1->isEnabled() ? VScroll1->value() : 0;
    const int h = HScroll1->isEnabled() ? HScroll1->value() : 0;
    P1->move(-P1->px(h), -P1->px(v));
    P2->move(-P1->px(h), 0);
}

// Adjusts the bars when the view on the grid changes size, also if the window itself did not. The
// event is passed on, so picP0 handles it as usual.
bool frmLedenAdmin::eventFilter(QObject* o, QEvent* e) {
    if (o == picP0 && e->type() == QEvent::Resize) {
        ZetScrollbars(1);
        Scroll();
    }
    return QWidget::eventFilter(o, e);
}

void frmLedenAdmin::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const double vh = P1->mm(picP0->height());
    // A page is the visible height less three rows, so that some rows stay in view as a guide; at
    // least 1 in a very low window.
    VScroll1->setPageStep(std::max(1, static_cast<int>(vh - 3 * RasterMaten::RijHoogte)));
    VScroll1->setSingleStep(22);
    ZetScrollbars(1);
    Scroll();
}

void frmLedenAdmin::closeEvent(QCloseEvent* e) {
    // Leaves the working folder at the program's own folder on closing; with no such folder set,
    // it is not touched.
    if (!m_st.ProgrammaMap.isEmpty()) QDir::setCurrent(m_st.ProgrammaMap);
    QWidget::closeEvent(e);
}

// Only redraws: the state of the box was set before, by the user's click or by KiesGroep.
void frmLedenAdmin::chkKolBr_Click() {
    if (m_laden) return;
    TekenOverzicht();
}

// Finds the row and column under a point given in millimetres from the grid's corner. A point in
// the header or below the last row gives row 0, which clears the selection.
void frmLedenAdmin::Selecteer(double x, double y) {
    // floor is needed for points in the header: half a row above the first row gives floor(-0.5) +
    // 1 = 0, where cutting off the decimals would select row 1.
    const int rij = static_cast<int>(std::floor((y - RasterMaten::KopHoogte) / RasterMaten::RijHoogte)) + 1;
    GeselecteerdeRegel = rij >= 1 && rij <= static_cast<int>(ToonGrTabel.size()) ? rij : 0;
    GeselecteerdeKolom = 0;
    for (int i = 1; i <= 19; ++i)
        if (maten.KolomLinks[i] > x) {
            GeselecteerdeKolom = i - 1;
            break;
        }
    P1->geselecteerd = GeselecteerdeRegel;
    P1->lijnenZichtbaar = GeselecteerdeRegel > 0;
    P1->update();
}

// The selection is a row number in ToonGrTabel and loses its meaning when that table is refilled.
// The window's number and the grid's copy are therefore cleared together.
void frmLedenAdmin::WisSelectie() {
    GeselecteerdeRegel = 0;
    P1->geselecteerd = 0;
    P1->lijnenZichtbaar = false;
    P1->update();
}

// Lets the user enter or change a player and puts the result in the member table, in memory only;
// on true the caller still has to store it with Verversen. For a change a row must be selected,
// because the index is not checked here. False means cancelled, or a new player who was not
// accepted.
bool frmLedenAdmin::OpenIngave(bool aanmaken) {
    static const Rij leeg{};
    // A reference to the shown row, valid only until ToonGrTabel is refilled; storing and
    // reloading therefore wait until this method is done.
    const Rij& rij = aanmaken ? leeg : ToonGrTabel[GeselecteerdeRegel - 1];
    diaIngave d(m_st, rij, GeselecteerdeRegel, aanmaken, cmbGr->currentText(), Rubrieken, this);
    toonModaal(d);
    if (d.DialoogAfgebroken || d.result() != QDialog::Accepted) return false;
    if (aanmaken) {
        if (!modRegels::AanmakenRegel(m_st, GroepCodeGekozen(), d.IngaveVelden)) return false;
    } else {
        Rij velden = d.IngaveVelden;
        velden[kKey] = rij[kKey];  // key and group are shown, not changed
        velden[kGroep] = rij[kGroep];
        // The row is found by its place in the whole member table, not by its number on the
        // screen.
        modRegels::WijzigRegel(m_st, rij[kSpelerRij].toInt(), velden);
    }
    return true;
}

void frmLedenAdmin::cmdAanm_Click() {
    if (!modLeden::MagSchrijven(m_st)) return;
    if (GroepCodeGekozen().isEmpty()) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Kies eerst een spelergroep."));
        return;
    }
    // A new player has no row, so the dialog gets 0 as row number.
    WisSelectie();
    if (OpenIngave(true)) Verversen();
}

void frmLedenAdmin::cmdWijzig_Click() {
    // Disabling the button is not enough: a double click on the grid also comes here.
    if (!modLeden::MagSchrijven(m_st)) return;
    if (GeselecteerdeRegel <= 0) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Er is geen regel geselecteerd!"));
        return;
    }
    if (OpenIngave(false)) Verversen();
}

// deel is placed after the word "regel", so it is either "5" or, for a range, "3 t/m regel 7".
QString frmLedenAdmin::VerwijderVraag(const QString& deel) const {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("\t\tLET OP!") + crlf + crlf +
           QStringLiteral("Als u spelers verwijdert die nog voorkomen in bestaande zittingen dan zal hun naam daarin "
                          "niet meer verschijnen.") + crlf +
           QStringLiteral("Voor competitie-zittingen betekent dat ook dat ze niet meer meedoen.") + crlf + crlf +
           QStringLiteral("Het opnieuw invoeren van een speler die per vergissing is verwijderd heeft alleen zin als "
                          "men in elke relevante zitting zijn naam opnieuw ingeeft.") + crlf + crlf +
           QStringLiteral("Weet u zeker dat u regel ") + deel + QStringLiteral(" wilt verwijderen?") + crlf + crlf;
}

void frmLedenAdmin::cmdVerwijder_Click() {
    if (!modLeden::MagSchrijven(m_st)) return;
    if (GeselecteerdeRegel <= 0) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Er is geen regel geselecteerd!"));
        return;
    }
    // The member goes from the member file: Enter keeps it.
    if (!m_st.env.meldingen.vraagVerwijderen(VerwijderVraag(QString::number(GeselecteerdeRegel)), QStringLiteral("Verwijderen"),
                                             tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The number on the screen is translated to the place in the member table: the second row
    // shown may well be row 57 there.
    modRegels::VerwijderRegels(m_st, {ToonGrTabel[GeselecteerdeRegel - 1][kSpelerRij].toInt()});
    if (Verversen()) m_st.env.meldingen.informatie(QStringLiteral("De regel is verwijderd."));
}

// Removes a range of shown rows. The boxes can be typed in, so both texts must be whole numbers;
// if one is not, or the range gives no rows, the limits are told and nothing is removed.
void frmLedenAdmin::cmdVerwijderVT_Click() {
    if (!modLeden::MagSchrijven(m_st)) return;
    bool ok1 = false, ok2 = false;
    const int van = cmbVerwVan->currentText().trimmed().toInt(&ok1);
    const int tot = cmbVerwTot->currentText().trimmed().toInt(&ok2);
    const std::vector<int> rijen = ok1 && ok2 ? modRegels::RijenVanTot(ToonGrTabel, van, tot) : std::vector<int>{};
    if (rijen.empty()) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Kies regelnummers van 1 t/m ") +
                                        QString::number(ToonGrTabel.size()) +
                                        QStringLiteral(", met 'Van regel:' niet hoger dan 'T/m regel:'."));
        return;
    }
    if (!m_st.env.meldingen.vraagVerwijderen(VerwijderVraag(QString::number(van) + QStringLiteral(" t/m regel ") + QString::number(tot)),
                                             QStringLiteral("Verwijderen"), tlm::MeldingSoort::Informatie,
                                             tlm::VerliesKnoppen::OKAnnuleren))
        return;
    const int positie = cmbGr->currentIndex();
    // All rows go in one call, with places looked up beforehand; removing them one at a time would
    // shift the places of those still to come.
    modRegels::VerwijderRegels(m_st, rijen);
    const bool bewaard = Verversen();
    lblAantal->setText(QStringLiteral("Aantal regels: ") + QString::number(ToonGrTabel.size()));
    if (bewaard) m_st.env.meldingen.informatie(QStringLiteral("De regels zijn verwijderd."));
    KiesGroep(positie);
}

// Only reports, so it needs no permission to write and reloads nothing.
void frmLedenAdmin::cmdZoekDubbeleNamen_Click() {
    const QString code = GroepCodeGekozen();
    m_st.env.meldingen.bericht(modRegels::DubbeleNamen(m_st, code), QStringLiteral("DUBBELE NAMEN in deze groep: ") + code);
}

// soort is the number of the button pressed: 1 for the key, 2 for the NBB number, 3 for the group
// within the list. With "Alle groepen" checked the list is not limited to the group shown.
void frmLedenAdmin::cmdSortlijst_Click(int soort) {
    const QStringList lijst = modRegels::MaakSorteerlijst(m_st, soort, chkToonAlle->isChecked(), GroepCodeGekozen());
    if (lijst.isEmpty()) {
        m_st.env.meldingen.informatie(modRegels::SorteerlijstLeegTekst(soort));
        return;
    }
    diaSortlijst d(lijst, soort, GroepCodeGekozen() == m_st.ImportGroep, this);
    toonModaal(d);
}

void frmLedenAdmin::cmdMaakGrNamen_Click() {
    diaGrNamen d(m_st, this);
    toonModaal(d);
    if (d.DialoogAfgebroken) return;
    // A group file that cannot be written is said there; the names stay on the screen.
    static_cast<void>(modLeden::SchrijfGroepNamen(m_st));
    // The names are part of the entries, so the box is filled again. That loses the selection, and
    // the first group is shown.
    VulCmbGr();
    KiesGroep(0);
}

void frmLedenAdmin::cmdKopieer_Click() {
    if (!modLeden::MagSchrijven(m_st)) return;
    diaKopieer d(m_st, this);
    toonModaal(d);
    if (d.DialoogAfgebroken || d.result() != QDialog::Accepted) return;
    HerlaadTabel();  // the dialog has written the member file
}

// The result of the dialog is not looked at: the file is read back in either case, which after a
// cancel merely shows the same players again.
void frmLedenAdmin::cmdVerwGroep_Click() {
    if (!modLeden::MagSchrijven(m_st)) return;
    frmVerwSubgroep d(m_st, this);
    toonModaal(d);
    HerlaadTabel();  // the dialog has written the member file
}

void frmLedenAdmin::cmdSpToevoegen_Click() {
    if (!modLeden::MagSchrijven(m_st)) return;
    diaToevoegen d(m_st, this);
    toonModaal(d);
    // Also true when the member file could not be written. The dialog has then put the table back
    // itself, so there is nothing to reload.
    if (d.RevAfgebroken) return;
    // The dialog has written the member file; it is read back and Gr08- is shown (a file that
    // cannot be read is named there, and no write follows).
    static_cast<void>(modLeden::LeesSpelerHoofdbestand(m_st));
    maten.MaxTekstBreedte.fill(0);
    // Position 7 is the eighth group, Gr08-, where the players were added. HerlaadTabel would have
    // stayed at the group shown before.
    KiesGroep(7);
}

// Starts a separate program that stands in the same folder as this one; the message appears when
// the start fails.
void frmLedenAdmin::cmdToonNBBgaps_Click() {
    const QString prog = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("NBBgaps"));
    if (!m_st.env.processen.start(prog, {}, false, false).gestart)
        m_st.env.meldingen.waarschuwing(QStringLiteral("Het programma 'NBBgaps.exe' is niet te vinden."));
}

void frmLedenAdmin::cmdToelichting_Click() {
    auto* t = new frmToelichting(this);
    // The window is not modal and nobody keeps a pointer to it. It deletes itself on closing;
    // otherwise each click would leave one behind until this window goes.
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->show();
}

void frmLedenAdmin::PaneelGedrukt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    // The keys are compared exactly: Shift and Ctrl together, and no Alt besides. A second such
    // press hides the button again.
    if (knop == Qt::LeftButton && toetsen == (Qt::ShiftModifier | Qt::ControlModifier))
        cmdSpToevoegen->setHidden(!cmdSpToevoegen->isHidden());
}

frmLedenAdmin::~frmLedenAdmin() = default;

// The member lists of the group shown; the choice window is not modal.
frmPrintIni* frmLedenAdmin::cmdPrint_Click() {
    // A printer choice set beforehand is used as it is. Otherwise one is made at the first use and
    // kept in a member, because the print window gets a reference to it and stays open after this
    // method returns.
    if (!printerkeuze) {
        m_schermKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        printerkeuze = m_schermKeuze.get();
    }
    QStringList titels;
    // The titles are copied as they are now, while the group is passed as a function and so is
    // asked for when the print window needs it.
    for (int k = kVoornaam; k <= kNBBnr; ++k) titels << Rubrieken.value(k - 1);
    auto* w = new frmPrintIni(m_st, [this] { return cmbGr->currentText(); }, titels, *printerkeuze, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// The pair window works on the group shown now; it is not modal.
frmParenOnderhoud* frmLedenAdmin::cmdParenOnderhoud_Click() {
    auto* w = new frmParenOnderhoud(m_st, cmbGr->currentText(), this);
    w->setWindowIcon(windowIcon());
    w->show();
    return w;
}

// Imports federation members into the collecting group; after "Terug" nothing changes.
void frmLedenAdmin::cmdHaalNBBnamen_Click() {
    // The import ends in writing the member file, so it is refused before the window opens rather
    // than after the work is done.
    if (!modLeden::MagSchrijven(m_st)) return;
    frmImportNBB d(m_st, openDatabase, this);
    d.setWindowIcon(windowIcon());
    if (toonModaal(d) != QDialog::Accepted) return;
    Verversen();
    // Moves to the group that received the players. The digits after "Gr" give its number and the
    // position is one less: "Gr08-" gives 8 and so position 7.
    KiesGroep(m_st.ImportGroep.mid(2, 2).toInt() - 1);
}

// Puts member keys where floating players stand in session files; changes no member.
void frmLedenAdmin::cmdKoppel_Click() {
    frmKoppelNBBnr d(m_st, this);
    toonModaal(d);
}

}  // namespace rosterix
