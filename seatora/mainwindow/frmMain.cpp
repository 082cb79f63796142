#include "frmMain.h"
#include "SchemaVensters.h"
#include "PlintoVensters.h"

#include "Printen.h"
#include "frmHelpVensters.h"
#include "frmToonRusttafels.h"
#include "modPrScherm.h"
#include "AfmeldVensters.h"
#include "modAfmeldBord.h"
#include "modOpstart.h"
#include "modSlepen.h"
#include "modGeometrie.h"
#include "frmInstellingen.h"
#include "HttpHaler.h"
#include "Startroutine.h"

#include "BordTekening.h"
#include "BordMuis.h"
#include "BordVlak.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modHoofdvenster.h"
#include "modMDB.h"
#include "modRanking.h"
#include "modTopInt.h"
#include "modZoek.h"
#include "Schuifvlak.h"

#include <QRegularExpressionValidator>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

#include <QCloseEvent>
#include <QMouseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

namespace seatora {

namespace {

QPushButton* Knop(const QString& naam, const QString& tekst, QWidget* ouder, const QString& tip = QString()) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    if (!tip.isEmpty()) k->setToolTip(tip);
    return k;
}

}  // namespace

frmMain::frmMain(Staat& st, QWidget* ouder) : QWidget(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmMain"));
    // The session opened anyway on another computer: said here once.
    m_st.ZittingSlot.BijVerlies([this](const tlm::ZittingHouder& h) {
        m_st.meldingen().waarschuwing(modHoofdvenster::ZittingOvergenomenMelding(m_st, h));
    });
    setWindowTitle(QStringLiteral("TLM-zittingindeling     Spelers/Paren indelen per lijn"));
    kiesLijnGrootte = [this]() {
        QStringList keuzes;
        for (int i = 4; i <= 24; i += 2) keuzes << QString::number(i);
        bool ok = false;
        const QString k = QInputDialog::getItem(this, QStringLiteral("Een Lijn toevoegen"),
                                                QStringLiteral("Aantal paren van de nieuwe lijn:"), keuzes, 2, false, &ok);
        return ok ? k.toInt() : 0;
    };
    kiesRankingSessie = [this]() -> std::pair<QString, int> {
        QDialog d(this);
        d.setObjectName(QStringLiteral("diaKiesSessie"));
        d.setWindowTitle(QStringLiteral("Kies Ranking-Sessie"));
        auto* l = new QFormLayout(&d);
        auto* sessies = new QComboBox(&d);
        sessies->setObjectName(QStringLiteral("cmbSessies"));
        sessies->addItems(modRanking::RankingSessies(m_st));
        auto* lijnen = new QComboBox(&d);
        lijnen->setObjectName(QStringLiteral("cmbAantRankL"));
        for (int i = 1; i <= 26; ++i) lijnen->addItem(QString::number(i));
        lijnen->setCurrentIndex(std::max(0, m_st.LijnTabel.rijen() - 1));
        auto* info = new QLabel(&d);
        if (sessies->count() == 0) {
            m_st.meldingen().waarschuwing(QStringLiteral("Geen Ranking-sessies voorhanden."));
        } else if (const int compl_ = modRanking::RankingIniWaarde(m_st, sessies->itemText(0), QStringLiteral("COMPL="));
                   compl_ > 0) {
            info->setText(QStringLiteral("Het aantal actuele paren is: ") + QString::number(modRanking::ActueleParen(m_st)) +
                          QStringLiteral("\nDeze Sessie heeft standaard ") + QString::number(compl_) + QStringLiteral(" lijnen."));
            if (compl_ <= 26) lijnen->setCurrentIndex(compl_ - 1);
        }
        l->addRow(QStringLiteral("Gebruik de Ranking-punten van de volgende Sessie:"), sessies);
        l->addRow(info);
        l->addRow(QStringLiteral("In hoeveel lijnen moet worden opgedeeld?"), lijnen);
        l->addRow(new QLabel(QStringLiteral("Houd rekening met passende schema's!"), &d));
        auto* knoppen = new QDialogButtonBox(&d);
        QPushButton* ok = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
        const auto zetOk = [ok, lijnen, sessies]() { ok->setEnabled(lijnen->currentIndex() > 0 && sessies->count() > 0); };
        connect(lijnen, &QComboBox::currentIndexChanged, &d, zetOk);
        zetOk();
        connect(knoppen, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        connect(knoppen, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        l->addRow(knoppen);
        if (d.exec() != QDialog::Accepted) return {QString(), 0};
        return {sessies->currentText(), lijnen->currentIndex() + 1};
    };
    kiesStilzitLijn = [this](int lijnen) {
        QStringList keuzes{QStringLiteral("Willekeurig")};
        for (int i = 1; i <= lijnen; ++i) keuzes << QStringLiteral("Lijn ") + QChar(64 + i);
        bool ok = false;
        const QString k = QInputDialog::getItem(this, QStringLiteral("Oneven aantal paren"),
                                                QStringLiteral("Welke lijn krijgt het losse paar (en de stilzit)?"),
                                                keuzes, 1, false, &ok);
        return ok ? static_cast<int>(keuzes.indexOf(k)) : 0;
    };
    bouw();
}

void frmMain::bouw() {
    // The board frame and what stands above it are placed in twips (PlaatsBord); the panels
    // to the right of it stand in one column.
    auto* hoofd = new QHBoxLayout(this);
    hoofd->setSpacing(0);

    m_kop = new QLabel(this);
    m_kop->setObjectName(QStringLiteral("lblKop"));
    QFont f = m_kop->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    m_kop->setFont(f);
    m_kop->hide();
    m_schema = new QLabel(this);
    m_schema->setObjectName(QStringLiteral("lblSchemaType"));
    m_label5 = new QLabel(QStringLiteral("..."), this);
    m_label5->setObjectName(QStringLiteral("Label5"));
    auto* label10 = new QLabel(QStringLiteral("Deze paren gaan naar de zitting."), this);
    label10->setObjectName(QStringLiteral("Label10"));
    label10->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_koppen = new BordVlak(m_st, BordVlak::Soort::Koppen, this);
    m_bord = new BordVlak(m_st, BordVlak::Soort::Bord, this);
    auto* bordScroll = new QScrollArea(this);
    bordScroll->setObjectName(QStringLiteral("bordScroll"));
    bordScroll->setFrameShape(QFrame::NoFrame);
    bordScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bordScroll->setWidget(m_bord);
    // The board surface is never lower than its frame: the free part below the rows is white.
    QPalette wit = bordScroll->viewport()->palette();
    wit.setColor(QPalette::Window, Qt::white);
    bordScroll->viewport()->setPalette(wit);
    bordScroll->viewport()->setAutoFillBackground(true);
    auto* label1 = new QLabel(QStringLiteral("Beschikbare spelers"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_beschikbaar = new BordVlak(m_st, BordVlak::Soort::Beschikbaar, this);
    auto* p2Scroll = new QScrollArea(this);
    p2Scroll->setObjectName(QStringLiteral("p2Scroll"));
    p2Scroll->setFrameShape(QFrame::NoFrame);
    p2Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p2Scroll->setWidget(m_beschikbaar);

    // Pair sources and commands: the panels right of the board frame are placed in twips
    // (PlaatsPanelen) in a column of their own, which scrolls when the window is too low for
    // them. The layout's column stays empty but for what the absence-list editor puts in it.
    auto* rechts = new QVBoxLayout;
    m_panelen = new QScrollArea(this);
    m_panelen->setObjectName(QStringLiteral("panelenScroll"));
    m_panelen->setFrameShape(QFrame::NoFrame);
    m_panelen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panelen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* kolom = new QWidget;
    kolom->setObjectName(QStringLiteral("Panelen"));
    m_panelen->setWidget(kolom);
    // A press on the column's free ground is one on the window's.
    kolom->installEventFilter(this);
    auto* groepen = new QGroupBox(QStringLiteral("SpelerGroepen"), kolom);
    groepen->setObjectName(QStringLiteral("fraSpelerGroepen"));
    // The list (low: it scrolls), "up" and "down", "Selecties wissen", "Wijzigen" and
    // "Akkoord", rows close together: the panels beside the board fit a 1366 x 768 screen.
    auto* gl = new QGridLayout(groepen);
    gl->setVerticalSpacing(VensterPx(30));
    m_groepen = new QListWidget(groepen);
    m_groepen->setObjectName(QStringLiteral("lstB"));
    m_groepen->setMaximumHeight(VensterPx(800));
    gl->addWidget(m_groepen, 0, 0, 1, 2);
    m_omhoog = Knop(QStringLiteral("cmdOmhoog"), QStringLiteral("up"), groepen);
    m_omlaag = Knop(QStringLiteral("cmdOmlaag"), QStringLiteral("down"), groepen);
    m_selWissen = Knop(QStringLiteral("cmdlstBSelClear"), QStringLiteral("Selecties wissen"), groepen,
                       QStringLiteral("Alle aanvinkingen verwijderen"));
    m_lbAkkoord = Knop(QStringLiteral("LBakkoord"), QStringLiteral("Akkoord"), groepen);
    m_wijzigen = Knop(QStringLiteral("cmdVolgorde"), QStringLiteral("Wijzigen"), groepen);
    gl->addWidget(m_omhoog, 1, 0);
    gl->addWidget(m_omlaag, 1, 1);
    gl->addWidget(m_selWissen, 2, 0, 1, 2);
    gl->addWidget(m_wijzigen, 3, 0);
    gl->addWidget(m_lbAkkoord, 3, 1);
    const auto verplaats = [this](int richting) {
        LeesGroepen();
        modHoofdvenster::GroepVerplaatsen(m_st, m_groepen->currentRow(), richting);
        const int nieuw = m_groepen->currentRow() + richting;
        ToonGroepen();
        if (nieuw >= 0 && nieuw < m_groepen->count()) m_groepen->setCurrentRow(nieuw);
    };
    connect(m_omhoog, &QPushButton::clicked, this, [verplaats]() { verplaats(-1); });
    connect(m_omlaag, &QPushButton::clicked, this, [verplaats]() { verplaats(+1); });
    connect(m_selWissen, &QPushButton::clicked, this, [this]() {
        for (int i = 0; i < m_groepen->count(); ++i) m_groepen->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(m_wijzigen, &QPushButton::clicked, this, [this]() {
        if (!modHoofdvenster::GroepenWijzigen(m_st)) return;
        ZetGroepenBewerken(true);
        Ververs();
    });
    connect(m_lbAkkoord, &QPushButton::clicked, this, [this]() {
        LeesGroepen();
        modHoofdvenster::LBakkoord(m_st);
        ZetGroepenBewerken(false);
        Ververs();
    });

    auto* ophalen = new QGroupBox(QStringLiteral("Paren ophalen"), kolom);
    ophalen->setObjectName(QStringLiteral("fraParenOphalen"));
    // The options on the left, "Internet afmeldingen" beside the first; the buttons
    // right-aligned (120 twips from the frame's edge, see PlaatsPanelen) beside the last two
    // options, "Haal RankAfmParen" 50 twips above "Haal de paren op".
    auto* ophalenRaster = new QGridLayout(ophalen);
    ophalenRaster->setVerticalSpacing(VensterPx(50));
    // The first option and "Internet afmeldingen" share the top row over the whole width, so
    // that the chosen option's bold caption has the room it needs; so do the long options.
    auto* eersteRij = new QHBoxLayout;
    ophalenRaster->addLayout(eersteRij, 0, 0, 1, 2);
    // Option i in row i; "Haal RankAfmParen" and "Haal de paren op" beside options 5 and 6.
    for (int i = 0; i < 7; ++i) {
        m_opt[static_cast<size_t>(i)] = new QRadioButton(modHoofdvenster::OptieTekst(m_st, i), ophalen);
        m_opt[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        if (i == 0) eersteRij->addWidget(m_opt[0]);
        else ophalenRaster->addWidget(m_opt[static_cast<size_t>(i)], i, 0, 1, i < 5 ? 2 : 1);
        connect(m_opt[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i]() { Opt_Click(i); });
    }
    m_opt[0]->setToolTip(QStringLiteral("Haal de indeling van de Actuele Zitting zoals die nu is."));
    m_opt[2]->setToolTip(QStringLiteral("Ophalen indeling uit diverse TLM-CompRonden of losse Zittingen"));
    m_opt[3]->setToolTip(QStringLiteral("Importeren uit een te kiezen NBB-CompetitieRonde."));
    m_opt[5]->setToolTip(QStringLiteral("Haal de indeling van een bewaard concept."));
    m_opt[6]->setToolTip(QStringLiteral("Indeling maken ahv de TLM-Afmeldlijst"));
    auto* emailAfm = Knop(QStringLiteral("cmdEmailAfm"), QStringLiteral("Internet afmeldingen"), ophalen);
    eersteRij->addStretch(1);
    eersteRij->addWidget(emailAfm);
    connect(emailAfm, &QPushButton::clicked, this, [this] { cmdEmailAfm_Click(); });
    auto* rankAfm = Knop(QStringLiteral("cmdHaalRankParen"), QStringLiteral("Haal RankAfmParen"), ophalen,
                         QStringLiteral("Genereert een gesorteerde lijst om er een Ranking-afmeldlijst van te maken"));
    rankAfm->hide();
    ophalenRaster->addWidget(rankAfm, 5, 1, Qt::AlignRight);
    connect(rankAfm, &QPushButton::clicked, this, [this] { cmdHaalRankParen_Click(); });
    m_haalParen = Knop(QStringLiteral("cmdHaalParen"), QStringLiteral("Haal de paren op"), ophalen);
    ophalenRaster->addWidget(m_haalParen, 6, 1, Qt::AlignRight);
    connect(m_haalParen, &QPushButton::clicked, this, &frmMain::cmdHaalParen_Click);

    auto* zoek = new QGroupBox(QStringLiteral("Zoek een naam"), kolom);
    zoek->setObjectName(QStringLiteral("Frame9"));
    zoek->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
    const QString zoekTip = QStringLiteral("Type 1 of meer letters om een achternaam te zoeken. ");
    zoek->setToolTip(zoekTip);
    // Beside the line list: the box, "Gevonden:" under it.
    auto* zl = new QVBoxLayout(zoek);
    zl->setSpacing(VensterPx(30));
    m_zoek = new QLineEdit(zoek);
    m_zoek->setObjectName(QStringLiteral("Text2"));
    m_zoek->setToolTip(zoekTip);
    m_zoek->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z ]*")), m_zoek));
    m_gevonden = new QLabel(QStringLiteral("Gevonden:"), zoek);
    m_gevonden->setObjectName(QStringLiteral("Label3"));
    m_gevonden->setToolTip(zoekTip);
    zl->addWidget(m_zoek);
    zl->addWidget(m_gevonden);
    connect(m_zoek, &QLineEdit::textChanged, this, &frmMain::Text2_Change);

    auto* verwerk = new QGroupBox(QStringLiteral("Verwerken van de spelers"), kolom);
    verwerk->setObjectName(QStringLiteral("fraVerwerken"));
    // The line commands on the left; "Clear", the ranking, the concept and the absence lists
    // right-aligned (120 twips from the frame's edge, see PlaatsPanelen).
    auto* verwerkRaster = new QGridLayout(verwerk);
    auto* vl = new QVBoxLayout;
    auto* verwerkKnoppen = new QVBoxLayout;
    vl->setSpacing(VensterPx(30));
    verwerkKnoppen->setSpacing(VensterPx(30));
    verwerkRaster->addLayout(vl, 0, 0);
    verwerkRaster->addLayout(verwerkKnoppen, 0, 1);
    verwerkRaster->setColumnStretch(0, 1);
    m_verwijderLeeg = Knop(QStringLiteral("cmdVerwijderLegeRegels"), QStringLiteral("Verwijder lege (rode) regels"),
                           verwerk, QStringLiteral("Verwijdert alle lege regels binnen de lijn."));
    m_evenParen = Knop(QStringLiteral("cmdEvenParenMaken"), QStringLiteral("Even aantal lijnparen maken"), verwerk,
                       QStringLiteral("Voegt een paarnummer toe achter aan in de lijn."));
    m_inval = Knop(QStringLiteral("cmdInvalInvoegen"), QStringLiteral("Invallers inschuiven"), verwerk,
                   QStringLiteral("Spelers van Hulpkolom inschuiven naar midden kolommen"));
    m_nieuweLijn = Knop(QStringLiteral("cmbNieuweLijnToev"), QStringLiteral("Nieuwe lijn toevoegen"), verwerk);
    m_laatsteLijn = Knop(QStringLiteral("cmdLaatsteLijnVerw"), QStringLiteral("Laatste lijn verwijderen"), verwerk);
    m_clear = Knop(QStringLiteral("cmdClearP1"), QStringLiteral("Clear"), verwerk, QStringLiteral("Maakt linker venster schoon"));
    m_ranking = Knop(QStringLiteral("cmdRanking"), QStringLiteral("Indelen naar Ranking"), verwerk,
                     QStringLiteral("U moet als eerste de paren samenstellen en afwezigen verwerken  "));
    connect(m_ranking, &QPushButton::clicked, this, &frmMain::cmdRanking_Click);
    m_bewaren = Knop(QStringLiteral("cmdBewaren"), QStringLiteral("Bewaar concept"), verwerk,
                     QStringLiteral("Huidige indeling bewaren in genummerde concepten om later verder te gaan."));
    for (QPushButton* k : {m_verwijderLeeg, m_evenParen, m_inval, m_nieuweLijn, m_laatsteLijn}) vl->addWidget(k);
    for (QPushButton* k : {m_clear, m_ranking, m_bewaren}) verwerkKnoppen->addWidget(k, 0, Qt::AlignRight);
    auto* afmLijsten = Knop(QStringLiteral("cmdHVafmDataSave"), QStringLiteral("Maak afmeldlijsten"), verwerk,
                            QStringLiteral("Nieuwe afmeldlijst opslaan tbv verzending aan afmeldadres"));
    verwerkKnoppen->addWidget(afmLijsten, 0, Qt::AlignRight);
    verwerkKnoppen->addStretch(1);
    afmLijsten->hide();
    SchakelMetCtrlShift(verwerk, afmLijsten);
    connect(afmLijsten, &QPushButton::clicked, this, [this] { OpenMaakAfmeldlijsten(m_st, this); });
    // The top-integral division under them, on the right too.
    auto* tiRij = new QHBoxLayout;
    m_tiOpdelen = Knop(QStringLiteral("cmdTIopdelen"), QStringLiteral("Opdelen TopInt"), verwerk,
                       QStringLiteral("Maak aparte lijnen van deze Topintegraal-groep."));
    m_maxLijnGr = new QComboBox(verwerk);
    m_maxLijnGr->setObjectName(QStringLiteral("cmbMaxLijnGr"));
    for (int i = 12; i <= 28; i += 2) m_maxLijnGr->addItem(QString::number(i));
    m_maxLijnGr->setCurrentText(QStringLiteral("18"));
    tiRij->addStretch(1);
    tiRij->addWidget(new QLabel(QStringLiteral("Max lijngrootte"), verwerk));
    tiRij->addWidget(m_maxLijnGr);
    verwerkKnoppen->insertWidget(verwerkKnoppen->count() - 1, m_tiOpdelen, 0, Qt::AlignRight);
    verwerkKnoppen->insertLayout(verwerkKnoppen->count() - 1, tiRij);
    connect(m_tiOpdelen, &QPushButton::clicked, this, [this]() {
        modTopInt::TIopdelen(m_st, m_maxLijnGr->currentText().toInt());
        Ververs();
    });
    // A concept that cannot be saved is said there, naming the file.
    connect(m_bewaren, &QPushButton::clicked, this, [this]() { static_cast<void>(modHoofdvenster::BewaarConcept(m_st)); });
    // The second "Bewaar concept": where the processing panel stands, when that is hidden.
    m_bewaren1 = Knop(QStringLiteral("cmdBewaarConcept1"), QStringLiteral("Bewaar concept"), kolom,
                      QStringLiteral("Deze zitting-indeling opslaan als concept voor hergebruik."));
    m_bewaren1->hide();
    connect(m_bewaren1, &QPushButton::clicked, this, [this]() { static_cast<void>(modHoofdvenster::BewaarConcept(m_st)); });

    connect(m_verwijderLeeg, &QPushButton::clicked, this, [this]() {
        modBord::cmdVerwijderLegeRegels_Click(m_st);
        Ververs();
    });
    connect(m_evenParen, &QPushButton::clicked, this, [this]() {
        modBord::cmdEvenParenMaken_Click(m_st);
        Ververs();
    });
    connect(m_inval, &QPushButton::clicked, this, [this]() {
        modHoofdvenster::InvallersInschuiven(m_st);
        Ververs();
    });
    connect(m_nieuweLijn, &QPushButton::clicked, this, [this]() {
        if (!modHoofdvenster::NieuweLijnMag(m_st)) return;
        const int aantal = kiesLijnGrootte ? kiesLijnGrootte() : 0;
        if (aantal <= 0) return;
        modBord::Uitbreiden(m_st, aantal);
        modMDB::ToonLijnInfo(m_st);
        Ververs();
    });
    connect(m_laatsteLijn, &QPushButton::clicked, this, [this]() {
        modHoofdvenster::LaatsteLijnVerwijderen(m_st);
        Ververs();
    });
    connect(m_clear, &QPushButton::clicked, this, [this]() {
        modHoofdvenster::BordLeegmaken(m_st);
        Opt_Click(m_st.StandaardOphaalBron);
    });

    // The session date: a competition session's only, above the panels.
    auto* datumKop = new QLabel(QStringLiteral("Wijzig zittingdatum:"), this);
    datumKop->setObjectName(QStringLiteral("lblZitdatum"));
    m_datum = new QLineEdit(this);
    m_datum->setObjectName(QStringLiteral("txtZitdatum"));
    m_datum->setFixedWidth(84);
    datumKop->hide();
    m_datum->hide();
    connect(m_datum, &QLineEdit::textChanged, this, [this](const QString& t) { m_st.ZittingDatum = t.trimmed(); });

    m_lijnInfo = new QPlainTextEdit(kolom);
    m_lijnInfo->setObjectName(QStringLiteral("txtLijnInfo"));
    m_lijnInfo->setReadOnly(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    m_lijnInfo->setFont(mono);
    m_lijnInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* huidig = new QLabel(QStringLiteral("Huidige:"), kolom);
    huidig->setObjectName(QStringLiteral("Label9"));

    // The lines of the board, ticked ("Lijnen").
    auto* lijnen = new QGroupBox(QStringLiteral("Lijnen"), kolom);
    lijnen->setObjectName(QStringLiteral("Frame1"));
    auto* ll = new QVBoxLayout(lijnen);
    m_lijnen = new QListWidget(lijnen);
    m_lijnen->setObjectName(QStringLiteral("lstLijn"));
    m_lijnen->setMaximumHeight(VensterPx(800));
    ll->addWidget(m_lijnen);

    // The session chooser with its caption: it holds the active session only, and choosing it
    // hides both and shows the heading.
    m_zittingen = new QComboBox(this);
    m_zittingen->setObjectName(QStringLiteral("cmbZittingen"));
    m_zittingen->setEnabled(false);
    m_zittingen->setMinimumContentsLength(20);
    auto* zittingKop = new QLabel(QStringLiteral("Actuele zitting:"), this);
    zittingKop->setObjectName(QStringLiteral("Label7"));
    connect(m_zittingen, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cmbZittingen_Click();
    });

    m_akkoord = Knop(QStringLiteral("cmdIndelingAkkoord"), QStringLiteral("Indeling Akkoord"), this);
    m_einde = Knop(QStringLiteral("cmdEinde"), QStringLiteral("Einde"), this);
    MaakSchemaKnop(*this, m_st);
    m_plintoRij = MaakPlintoKnoppen(*this, m_st);
    m_husselRij = MaakHusselKnoppen(*this, m_st);
    m_plintoRij->setParent(kolom);
    m_husselRij->setParent(kolom);
    rechts->addStretch(1);
    auto* print = Knop(QStringLiteral("cmdPrintPR"), QStringLiteral("Print"), this, QStringLiteral("Print dit venster"));
    auto* hints = Knop(QStringLiteral("cmdHelp1"), QStringLiteral("Hints"), kolom);
    auto* toel = Knop(QStringLiteral("cmdToelichting"), QStringLiteral("Toelichting"), kolom);
    auto* instellingen = Knop(QStringLiteral("cmdInstellingen"), QStringLiteral("Instellingen"), kolom);
    // "Print naar scherm": hidden until Shift+Ctrl+click on the window's background.
    m_naarScherm = new QCheckBox(QStringLiteral("Print naar scherm"), this);
    m_naarScherm->setObjectName(QStringLiteral("chkPrintNaarScherm"));
    m_naarScherm->hide();
    connect(instellingen, &QPushButton::clicked, this, [this] { cmdInstellingen_Click(); });
    m_rusttafels = Knop(QStringLiteral("cmdToonRusttafels"), QStringLiteral("Rusttafels"), kolom,
                        QStringLiteral("Toon de Rusttafels van de paren"));
    m_rusttafels->hide();  // until the start-up knows the session: it shows during its messages
    connect(m_rusttafels, &QPushButton::clicked, this, &frmMain::cmdToonRusttafels_Click);
    connect(print, &QPushButton::clicked, this, [this] { cmdPrintPR_Click(); });
    connect(hints, &QPushButton::clicked, this, [this] { cmdHelp1_Click(); });
    connect(toel, &QPushButton::clicked, this, [this] { cmdToelichting_Click(); });
    connect(m_akkoord, &QPushButton::clicked, this, &frmMain::cmdIndelingAkkoord_Click);
    connect(m_einde, &QPushButton::clicked, this, &QWidget::close);
    hoofd->addLayout(rechts, 0);

    connect(m_bord, &BordVlak::labelLosgelaten, this, &frmMain::LabelOpBord);
    connect(m_beschikbaar, &BordVlak::labelLosgelaten, this,
            [this](int n, double, double) { LabelNaarBeschikbaar(n); });
    connect(m_bord, &BordVlak::popMenu, this, &frmMain::toonPopMenu);
    VerbindBordhulp();
    // Close margins above and below the contents of the frames beside the board, so that
    // they fit a small screen's height.
    for (QWidget* w : std::initializer_list<QWidget*>{groepen, ophalen, verwerk, lijnen, zoek}) {
        const QMargins m = w->layout()->contentsMargins();
        w->layout()->setContentsMargins(m.left(), VensterPx(40), m.right(), VensterPx(40));
    }
    // The panels beside the board in the window's small type, so that they fit its width.
    std::vector<QWidget*> panelen{m_plintoRij, m_husselRij};
    for (const char* naam : {"fraSpelerGroepen", "fraParenOphalen", "fraVerwerken", "Frame1", "Frame9", "Label9",
                             "txtLijnInfo", "cmdHelp1", "cmdToelichting", "cmdInstellingen", "cmdToonRusttafels",
                             "lblZitdatum", "txtZitdatum"})
        panelen.push_back(findChild<QWidget*>(QString::fromLatin1(naam)));
    for (QWidget* w : panelen) {
        QFont klein = w->font();
        klein.setPointSizeF(klein.pointSizeF() - 1);
        w->setFont(klein);
    }
    // A fixed width and a least height; the frame is placed once the columns are known.
    setFixedWidth(VensterPx(modGeometrie::kVensterBreedte));
    setMinimumHeight(VensterPx(modGeometrie::kMinVensterHoogte));
}

void frmMain::Form_Load() {
    const bool info = modHoofdvenster::Opstarten(m_st);
    ToonGroepen();
    ZetGroepenBewerken(false);
    m_schema->setText(QStringLiteral("Schematype: ") + m_st.SchemaSoort);
    if (auto* huidig = findChild<QLabel*>(QStringLiteral("Label9"))) huidig->setText(modOpstart::HuidigeTekst(m_st));
    m_datum->setText(m_st.ZittingDatum);
    m_datum->setVisible(m_st.IsCompetitie == 1);
    findChild<QLabel*>(QStringLiteral("lblZitdatum"))->setVisible(m_st.IsCompetitie == 1);
    findChild<QLabel*>(QStringLiteral("Label10"))
        ->setText(m_st.IsIndividueel == 1 ? QStringLiteral("Deze spelers gaan naar de zitting.")
                                          : QStringLiteral("Deze paren gaan naar de zitting."));
    PlaatsBord();
    m_lijnInfo->setPlainText(m_st.txtLijnInfo);
    const bool namen = modHoofdvenster::AlleenNamen(m_st);
    findChild<QWidget*>(QStringLiteral("fraParenOphalen"))->setEnabled(info);
    // Only the names may change in a session with contracts: no other source of pairs, and
    // nothing that makes or moves pairs.
    findChild<QWidget*>(QStringLiteral("fraParenOphalen"))->setVisible(!namen);
    findChild<QWidget*>(QStringLiteral("fraVerwerken"))->setVisible(!namen);
    if (m_st.IsIndividueel == 1) m_inval->setEnabled(false);
    m_ranking->setVisible(m_st.IsCompetitie == 0 && m_st.IsIndividueel == 0 && m_st.RankingAan == 1);
    const modOpstart::Knoppen knoppen = modOpstart::BepaalKnoppen(m_st);
    findChild<QWidget*>(QStringLiteral("cmdEmailAfm"))->setVisible(knoppen.emailAfm);
    findChild<QWidget*>(QStringLiteral("cmdHVafmDataSave"))->setVisible(knoppen.hvAfmDataSave);
    findChild<QWidget*>(QStringLiteral("cmdHaalRankParen"))->setVisible(knoppen.haalRankParen);
    for (const char* naam : {"cmdNaarPlinto", "cmdPlintoReset"})
        findChild<QWidget*>(QString::fromLatin1(naam))->setVisible(knoppen.naarPlinto);
    findChild<QWidget*>(QStringLiteral("cmdSync"))->setVisible(knoppen.synchroniseren);
    for (const char* naam : {"cmdHusselen", "cmdHusselReset"})
        findChild<QWidget*>(QString::fromLatin1(naam))->setVisible(knoppen.husselen);
    findChild<QPushButton*>(QStringLiteral("cmdSchemaWijz"))->setText(knoppen.schemaKnop);
    m_bewaren1->setVisible(knoppen.bewaarConcept1);
    m_plintoRij->setVisible(knoppen.naarPlinto || knoppen.synchroniseren);
    m_husselRij->setVisible(knoppen.husselen);
    m_rusttafels->setVisible(m_st.IsCompetitie == 1 && m_st.RondeIndeling == u"0");
    const auto zicht = modHoofdvenster::ZichtbareOpties(m_st);
    for (int i = 0; i < 7; ++i) m_opt[static_cast<size_t>(i)]->setVisible(zicht[static_cast<size_t>(i)]);
    m_beschikbaar->pasGrootteAan();
    m_zittingInfo = info;
    // A session without its info file, or whose files do not read whole, offers nothing that
    // could change it.
    if (!info) {
        for (const char* naam : {"fraSpelerGroepen", "fraVerwerken", "cmdSchemaWijz", "cmdBewaarConcept1"})
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(naam))) w->setEnabled(false);
        for (QWidget* w : {m_plintoRij, m_husselRij}) w->setEnabled(false);
    }
    VulZittingen();
    if (!info || m_zittingVast) {
        Ververs();
        return;
    }
    m_st.OphalenZonderMelding = 1;
    cmdHaalParen_Click();
    m_st.OphalenZonderMelding = 0;
}

void frmMain::VulZittingen() {
    if (m_zittingen->count() == 0) {
        const QString naam = m_st.IsCompetitie == 1 ? m_st.ActueleCompetitie : m_st.ActueleZitting;
        // The first entry becomes the chosen one, which runs the choice.
        if (!naam.trimmed().isEmpty()) m_zittingen->addItem(naam);
        if (m_zittingen->count() == 0) m_st.meldingen().waarschuwing(QStringLiteral("cmbZittingen is leeg"));
    } else {
        cmbZittingen_Click();  // the session chosen again, as at a restart of the window
    }
}

QString frmMain::Toestand() const { return modHoofdvenster::AlGestartToestand(m_st, m_zittingInfo, m_zittingVast); }

void frmMain::cmbZittingen_Click() {
    m_zittingen->hide();
    if (auto* kop = findChild<QLabel*>(QStringLiteral("Label7"))) kop->hide();
    m_kop->setText(modHoofdvenster::ZittingKop(m_st));
    m_kop->show();
    PlaatsBord();
    if (!m_zittingInfo) return;  // no session data: the frames stay disabled
    // Another program holds the session open: nothing here may change it, and the board
    // frame with its headings and empty grid stands behind the warning. Otherwise (or opened
    // anyway, a lock from another computer set aside) this program holds it while it seats it.
    std::vector<std::pair<QWidget*, bool>> uitgezet;
    bool uit = false;
    const auto zetUit = [this, &uitgezet, &uit] {
        uit = m_zittingVast = true;
        std::vector<QWidget*> delen;
        for (const char* naam : {"fraSpelerGroepen", "fraParenOphalen", "fraVerwerken", "Frame1", "cmdSchemaWijz",
                                 "cmdBewaarConcept1"})
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(naam))) delen.push_back(w);
        for (QWidget* w : {static_cast<QWidget*>(m_bord), static_cast<QWidget*>(m_beschikbaar), m_plintoRij, m_husselRij})
            delen.push_back(w);
        for (QWidget* w : delen) {
            uitgezet.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
        Ververs();
    };
    if (!modHoofdvenster::NeemZitting(m_st, zetUit)) {
        if (!uit) zetUit();
        return;
    }
    if (uit) {
        m_zittingVast = false;
        for (const auto& [w, aan] : uitgezet) w->setEnabled(aan);
    }
    for (const char* naam : {"fraParenOphalen", "fraVerwerken", "Frame1"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(naam))) w->setEnabled(true);
    // The default pair source chosen: the board empty, the labels back on the list. A session
    // whose names only may change has its own pairs as its one source.
    const int bron = modHoofdvenster::AlleenNamen(m_st) ? 0
                     : (m_st.StandaardOphaalBron >= 0 && m_st.StandaardOphaalBron <= 6) ? m_st.StandaardOphaalBron
                                                                                         : 0;
    for (int i = 0; i < 7; ++i) m_opt[static_cast<size_t>(i)]->setText(modHoofdvenster::OptieTekst(m_st, i));
    modHoofdvenster::BordLeegmaken(m_st);
    Opt_Click(bron);
}

void frmMain::Opt_Click(int index) {
    modHoofdvenster::Opt_Click(m_st, index);
    for (int i = 0; i < 7; ++i) {
        QFont f = m_opt[static_cast<size_t>(i)]->font();
        f.setBold(i == index);
        m_opt[static_cast<size_t>(i)]->setFont(f);
        m_opt[static_cast<size_t>(i)]->setStyleSheet(i == index ? QStringLiteral("color: blue") : QString());
    }
    m_opt[static_cast<size_t>(index)]->setChecked(true);
    m_haalParen->setEnabled(true);
    Ververs();
    // The bold caption of the chosen option gets its room now, not at the next layout pass.
    if (auto* frame = findChild<QWidget*>(QStringLiteral("fraParenOphalen")); frame && frame->layout())
        frame->layout()->activate();
}

void frmMain::cmdHaalParen_Click() {
    // A fetch that is cancelled or fails says so and leaves the board as it was.
    static_cast<void>(modHoofdvenster::HaalParen(m_st, [this] { Ververs(); }));
    Ververs();
}

void frmMain::cmdIndelingAkkoord_Click() {
    m_st.GeenVraag = 0;
    if (modMDB::IndelingNaarZitting(m_st)) {
        modHoofdvenster::BordBewaard(m_st);
        close();
        return;
    }
    Ververs();
}

void frmMain::cmdRanking_Click() {
    modBord::FoutControle(m_st);
    if (m_st.FoutGezien == 1) {
        modRanking::RankStaat leeg;
        modRanking::IndelenNaarRanking(m_st, leeg, {}, {});  // gives its message
        Ververs();
        return;
    }
    const auto [sessie, lijnen] = kiesRankingSessie ? kiesRankingSessie() : std::pair<QString, int>{};
    if (sessie.isEmpty()) return;
    modRanking::RankStaat rs;
    rs.sessie = sessie;
    rs.lijnen = lijnen;
    modRanking::IndelenNaarRanking(
        m_st, rs, [this, lijnen]() { return kiesStilzitLijn ? kiesStilzitLijn(lijnen) : 0; },
        [this](const QString& rapport) {
            // A window of its own that goes with the seating window.
            if (m_rapport) m_rapport->close();
            auto* venster = new QPlainTextEdit(rapport, this);
            venster->setWindowFlag(Qt::Window);
            venster->setAttribute(Qt::WA_DeleteOnClose);
            m_rapport = venster;
            venster->setObjectName(QStringLiteral("Text1"));
            venster->setWindowTitle(QStringLiteral("Meldingen"));
            venster->setReadOnly(true);
            // At the top right of the screen, over the panels beside the board and wholly on
            // the screen with its frame, however high the window manager's title bar is.
            const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
            const QRect ruimte = scherm ? scherm->availableGeometry() : QRect(0, 0, 1366, 768);
            // The frame the window manager gives, and at least a common title bar and borders.
            const QMargins kader = tlm::VerwachtKader(venster);
            const QMargins rand(std::max(kader.left(), 4), std::max(kader.top(), 30), std::max(kader.right(), 4),
                                std::max(kader.bottom(), 4));
            const QSize maat = QSize(420, 400).boundedTo(ruimte.size().shrunkBy(rand));
            venster->setGeometry(ruimte.right() + 1 - rand.right() - maat.width(), ruimte.top() + rand.top(), maat.width(),
                                 maat.height());
            venster->show();
            tlm::PasInScherm(venster);
        });
    Ververs();
}

void frmMain::Text2_Change(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) {
        ZoekenHerstellen();
        return;
    }
    const int n = modZoek::ZoekNamen(m_st, tekst);
    if (n == 0) {
        ZoekenHerstellen();
        return;
    }
    m_gevonden->setText(modZoek::GevondenTekst(n));
    m_gevonden->setStyleSheet(QStringLiteral("color: red"));
    for (const char* naam : {"fraParenOphalen", "fraVerwerken"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(naam))) w->setEnabled(false);
    if (auto* s = findChild<QScrollArea*>(QStringLiteral("p2Scroll"))) s->verticalScrollBar()->setValue(0);
    Ververs();
}

void frmMain::ZoekenHerstellen() {
    modZoek::ZoekenHerstellen(m_st);
    const QSignalBlocker stil(m_zoek);
    m_zoek->clear();
    m_gevonden->setText(QStringLiteral("Gevonden:"));
    m_gevonden->setStyleSheet(QString());
    for (const char* naam : {"fraParenOphalen", "fraVerwerken"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(naam))) w->setEnabled(true);
    Ververs();
}

void frmMain::LabelOpBord(int n, double x, double y) {
    const bool zoeken = m_st.ZoekenAan;
    if (!modSlepen::DropOpBord(m_st, n, x, y)) return;
    if (zoeken) ZoekenHerstellen();
    Ververs();
}

void frmMain::LabelNaarBeschikbaar(int n) {
    const bool zoeken = m_st.ZoekenAan;
    modSlepen::DropOpBeschikbaar(m_st, n);
    if (zoeken) ZoekenHerstellen();
    Ververs();
}

void frmMain::toonPopMenu(int regel, const QPoint& waar) {
    // In absence-address mode the menu opens on the auxiliary columns only.
    if (m_st.AfmeldadresModus == 1 && m_st.GekozenKolom != 2 && m_st.GekozenKolom != 6) return;
    const auto items = modHoofdvenster::PopMenu(m_st, regel);
    if (items.empty()) return;
    QMenu menu(this);
    for (const auto& item : items) {
        QAction* a = menu.addAction(item.tekst);
        connect(a, &QAction::triggered, this, [this, item, regel]() {
            modHoofdvenster::VoerUit(m_st, item.actie, regel);
            Ververs();
        });
    }
    menu.exec(waar);
}

void frmMain::ToonGroepen() {
    m_groepen->clear();
    for (int i = 0; i < m_st.lstB.size(); ++i) {
        auto* item = new QListWidgetItem(m_st.lstB[i], m_groepen);
        const bool aan = i < static_cast<int>(m_st.lstBGekozen.size()) && m_st.lstBGekozen[static_cast<size_t>(i)];
        item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }
}

void frmMain::LeesGroepen() {
    m_st.lstB.clear();
    m_st.lstBGekozen.clear();
    for (int i = 0; i < m_groepen->count(); ++i) {
        m_st.lstB << m_groepen->item(i)->text();
        m_st.lstBGekozen.push_back(m_groepen->item(i)->checkState() == Qt::Checked);
    }
}

void frmMain::ZetGroepenBewerken(bool bewerken) {
    m_groepen->setEnabled(bewerken);
    for (QPushButton* k : {m_omhoog, m_omlaag, m_selWissen, m_lbAkkoord}) k->setEnabled(bewerken);
    m_wijzigen->setEnabled(!bewerken);
    for (const char* naam : {"fraParenOphalen", "fraVerwerken"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(naam))) w->setEnabled(!bewerken);
    m_akkoord->setEnabled(!bewerken && m_akkoord->isEnabled());
}

void frmMain::Ververs() {
    const auto k = modHoofdvenster::ToonKnoppen(m_st);
    m_verwijderLeeg->setEnabled(k.verwijderLeeg);
    m_evenParen->setEnabled(k.evenParen);
    m_akkoord->setEnabled(k.akkoord);
    m_tiOpdelen->setEnabled(k.opdelenTI);
    m_maxLijnGr->setEnabled(k.maxLijnGr);
    m_bewaren->setEnabled(k.bewaarConcept);
    m_bewaren1->setEnabled(k.bewaarConcept);
    m_inval->setEnabled(m_st.BordTabel.N() > 0 && m_st.IsIndividueel != 1);
    const QString nieuw = modHoofdvenster::NieuweLijnTekst(m_st);
    m_nieuweLijn->setText(nieuw.isEmpty() ? QStringLiteral("Nieuwe lijn toevoegen") : nieuw);
    m_nieuweLijn->setEnabled(m_st.BordTabel.N() > 0 && !nieuw.isEmpty() && m_st.IsIndividueel != 1 &&
                             m_st.WijzigenToegestaan == 1 && m_st.EenLijn == 0);
    const QString laatste = modHoofdvenster::LaatsteLijnTekst(m_st);
    m_laatsteLijn->setText(laatste.isEmpty() ? QStringLiteral("Laatste lijn verwijderen") : laatste);
    m_laatsteLijn->setEnabled(!laatste.isEmpty() && m_st.IsIndividueel != 1 && m_st.WijzigenToegestaan == 1);
    m_label5->setText(m_st.Label5);
    m_lijnInfo->setPlainText(m_st.txtLijnInfo);
    m_lijnen->clear();
    for (const QString& lijn : m_st.lstLijn) {
        auto* item = new QListWidgetItem(lijn, m_lijnen);
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
    if (auto* frame1 = findChild<QWidget*>(QStringLiteral("Frame1"))) frame1->setEnabled(k.lijnen);
    m_koppen->pasGrootteAan();
    m_bord->pasGrootteAan();
    m_beschikbaar->pasGrootteAan();
    PlaatsPanelen();  // captions and visibility may have changed what the panels need
}

void frmMain::UitgeschakeldTijdens(QWidget* venster) {
    if (!venster) return;
    // The follow-on windows are top-level windows of their own, not children of this one.
    Q_ASSERT(!venster->parent());
    m_vervolgVensters << venster;
    setEnabled(false);
    connect(venster, &QObject::destroyed, this, [this, venster] {
        m_vervolgVensters.removeIf([venster](const QPointer<QWidget>& w) { return w.isNull() || w == venster; });
        if (m_vervolgVensters.isEmpty()) setEnabled(true);
    });
}

void frmMain::BordOpnieuw() {
    // A label the new table does not hold leaves the board: what stands there is the table.
    modBord::LabelsTerugNaarP2(m_st);
    modBord::ToonDim(m_st);
    modBord::FoutControle(m_st);
    Ververs();
}

QString frmMain::OverdrachtKnop() const {
    // The button the board shows to hand the seating to the session: "Volgende stap" (or its
    // caption of the names-only mode or the round seating), else "Indeling Akkoord".
    for (const char* naam : {"cmdSchemaWijz", "cmdIndelingAkkoord"})
        if (const auto* k = findChild<QPushButton*>(QString::fromLatin1(naam)); k && k->isVisibleTo(this) && k->isEnabled())
            return k->text();
    return QString();
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (m_st.AfmeldadresModus == 1 && !AfmeldadresSluiten(m_st)) {
        e->ignore();
        return;
    }
    // Players seated by hand and not yet kept go only when the user says so.
    if (m_st.AfmeldadresModus != 1 && !modHoofdvenster::MagSluiten(m_st, OverdrachtKnop())) {
        e->ignore();
        return;
    }
    // Only the settings of the next start are lost; a Seatini.ini that cannot keep them is said there.
    if (bewaarInstellingen) bewaarInstellingen();
    else static_cast<void>(modAlgemeen::SchrijfSeatiniIni(m_st));
    for (QWidget* w : {m_hints.data(), m_toelichting.data(), m_rapport.data()})
        if (w) w->close();
    e->accept();
}

frmMain::~frmMain() {
    m_st.ZittingSlot.BijVerlies({});
    // The schema and combination-table windows act on this window and its state: they go
    // with it (having nothing to enable here any more).
    const QList<QPointer<QWidget>> vensters = m_vervolgVensters;
    m_vervolgVensters.clear();
    for (const QPointer<QWidget>& w : vensters)
        if (w) {
            disconnect(w, &QObject::destroyed, this, nullptr);
            delete w.data();
        }
}

// The board's mouse aids are the shared board's; the seating program seats by double click.
void frmMain::VerbindBordhulp() {
    m_muis = new afmelding::BordMuis(m_st, m_bord, m_beschikbaar, m_naarScherm, this, QStringLiteral("Seatora"));
    m_muis->naDubbelKlik = [this](bool zoeken) {
        if (zoeken) ZoekenHerstellen();
        Ververs();
    };
}

void frmMain::mousePressEvent(QMouseEvent* e) {
    // Only the free background: a press that a control let pass is not one.
    if (!tlm::ControlOp(this, e->position().toPoint())) AchtergrondGeklikt(e->button(), e->modifiers());
    QWidget::mousePressEvent(e);
}

bool frmMain::eventFilter(QObject* o, QEvent* e) {
    // The free ground of the panels' column, as that of the window.
    if (e->type() == QEvent::MouseButtonPress && m_panelen && o == m_panelen->widget()) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!m_panelen->widget()->childAt(m->position().toPoint())) AchtergrondGeklikt(m->button(), m->modifiers());
    }
    return QWidget::eventFilter(o, e);
}

void frmMain::AchtergrondGeklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    m_muis->AchtergrondGeklikt(knop, toetsen);
}

QWidget* frmMain::PrintNaarScherm() { return m_muis->PrintNaarScherm(printerkeuze); }

void frmMain::cmdHaalRankParen_Click() {
    const int keuze = kiesRankAfmeldlijst ? kiesRankAfmeldlijst() : KiesRankAfmeldlijst(m_st, this);
    // Only a chosen list replaces the board (as "Clear", then its pairs); a cancelled choice
    // leaves it as it was.
    if (keuze >= 0) {
        modHoofdvenster::BordLeegmaken(m_st);
        Opt_Click(m_st.StandaardOphaalBron);
    }
    HaalRankAfmParen(m_st, keuze);
    // The list's pairs are in its file: they are not lost with the window.
    if (keuze >= 0) modHoofdvenster::BordBewaard(m_st);
    Ververs();
}

bool frmMain::cmdInstellingen_Click() {
    bool gewijzigd = false;
    frmInstellingen venster(m_st, this);
    // The absence-list editor offers the labels' font and size only, and keeps its own keys.
    if (m_st.AfmeldadresModus == 1) {
        venster.AlleenLettertype();
        venster.bewaarInstellingen = bewaarInstellingen;
    }
    if (toonInstellingen ? toonInstellingen(venster) : venster.exec() == QDialog::Accepted) {
        // The labels anew, in the chosen font, size and member-group colours; the editor's
        // labels keep their places on its list.
        if (m_st.AfmeldadresModus != 1) modBord::Maak_Naamlabels(m_st);
        gewijzigd = true;
    }
    modBord::ToonDim(m_st);
    modBord::FoutControle(m_st);
    Ververs();
    return gewijzigd;
}

QWidget* frmMain::cmdEmailAfm_Click() {
    if (m_afmHalen) {
        m_afmHalen->raise();
        return m_afmHalen;
    }
    if (!http) {
        m_http = std::make_unique<platform::QtHttpHaler>();
        http = m_http.get();
    }
    if (!m_afmBord) m_afmBord = std::make_unique<SeatoraAfmeldBord>(m_st, [this] { Ververs(); });
    m_afmHalen = OpenInternetAfmeldingen(m_st, this, *http, *m_afmBord, printerkeuze);
    return m_afmHalen;
}

bool frmMain::cmdPrintPR_Click() {
    if (m_st.BordTabel.N() <= 0) {
        m_st.meldingen().waarschuwing(QStringLiteral("Er is niets te printen."));
        return false;
    }
    if (m_naarScherm && !m_naarScherm->isHidden() && m_naarScherm->isChecked()) return PrintNaarScherm() != nullptr;
    if (!printerkeuze) {
        m_schermKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        printerkeuze = m_schermKeuze.get();
    }
    return afmelding::PrintBordOpPrinter(m_st, *printerkeuze, QStringLiteral("Seatora"));
}

QWidget* frmMain::cmdHelp1_Click() {
    if (!m_hints) {
        auto* w = new frmHelp1(this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        m_hints = w;
    }
    m_hints->show();
    m_hints->raise();
    return m_hints;
}

QWidget* frmMain::cmdToelichting_Click() {
    if (!m_toelichting) {
        if (!printerkeuze) {
            m_schermKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
            printerkeuze = m_schermKeuze.get();
        }
        auto* w = new frmToelichting(*printerkeuze, this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        m_toelichting = w;
    }
    m_toelichting->show();
    m_toelichting->raise();
    return m_toelichting;
}

void frmMain::cmdToonRusttafels_Click() {
    if (!printerkeuze) {
        m_schermKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        printerkeuze = m_schermKeuze.get();
    }
    const auto toon = toonRusttafels ? toonRusttafels : [](QDialog& d) { d.exec(); };
    ToonRusttafels(m_st.PlintoMap, m_st.ClubNaam, m_st.meldingen(), *printerkeuze, this, toon);
}

}  // namespace seatora
