#include "frmCompetitie.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "diaBWScompzitting.h"
#include "dlgCompOpzet.h"
#include "frmBWSzitting.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spellen.h"
#include "modCTroutines.h"
#include "modComp.h"
#include "modCompBord.h"
#include "modHaalSchemadata.h"
#include "modHoofdvenster.h"
#include "modZitData.h"
#include "modZitDefaults.h"
#include "modZittingOpzet.h"
#include "Vensterdelen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWidget>

#include <algorithm>
#include <type_traits>

namespace {

int compMm(double mm) { return static_cast<int>(mm * 96.0 / 25.4 + 0.5); }
int compTw(int twips) { return (twips * 2 + 15) / 30; }

const char* const kCompBordTitel = "Kies de juiste Competitie, -Ronde en -Zitting";
const char* const kCompGroen = "background-color: #C0FFC0;";
const char* const kCompGeel = "background-color: #FFFF00;";
// The competition lists: light yellow, bold; the chosen entry of the open list dark blue
// with white letters, readable on any style.
const char* const kCompLijst =
    "QComboBox { background-color: #FFFFC0; color: black; font-weight: bold; }"
    " QComboBox QAbstractItemView { background-color: #FFFFC0; color: black;"
    " selection-background-color: #000080; selection-color: white; }";

template <class T>
T* compMaak(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* w = new T(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    if constexpr (!std::is_same_v<T, QComboBox>) w->setText(tekst);
    w->setGeometry(compTw(x), compTw(y), compTw(b), compTw(h));
    return w;
}

// The question before fewer rounds or sessions: `kop` with "Wilt u doorgaan?", or naming
// the played sessions that would go.
bool compMinderToegestaan(talmoro::Staat& st, const modComp::Verwijdering& v, const QString& kop,
                          const QString& nietsVeranderd) {
    return modComp::VraagVerwijderen(st, v, kop, kop + QStringLiteral("\r\nWilt u doorgaan?"), nietsVeranderd);
}

int compWaarde(const talmoro::Staat& st, int i) { return tlm::GeheelDeel(tlm::Val(st.Competitiedata.waarde(0, i))); }

}  // namespace

frmCompetitie::frmCompetitie(talmoro::Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmCompetitie"));
    setWindowTitle(QStringLiteral("Aanmaken en kiezen van Competities en zittingen"));
    setFixedSize(compTw(13000), compTw(7640));

    Frame1 = new QGroupBox(QString::fromUtf8(kCompBordTitel), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(compTw(120), compTw(120), compTw(13000 - 240), compTw(6700));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; font-size: 12pt; }"));
    compMaak<QLabel>(Frame1, "Label1", QStringLiteral("Competitie:"), 120, 360, 1100, 280);
    cmbActComp = compMaak<QComboBox>(Frame1, "cmbActComp", {}, 120, 640, 3500, 330);
    cmbActComp->setStyleSheet(QString::fromLatin1(kCompLijst));
    // The styled delegate paints the list's selection colours; the style's own menu delegate
    // marks the chosen entry only with a thin frame on the light yellow.
    cmbActComp->setItemDelegate(new QStyledItemDelegate(cmbActComp));
    const char* koppen[] = {"Aanmaakdatum:", "Schemasoort:", "Aantal CompRonden:", "Zittingen/Compronde:",
                            "Topintegraal:", "Butler-telling:"};
    QLabel** waarden[] = {&lblDatum, &lblSchema, &lblRonden, &lblZittingen, &lblTI, &lblButler};
    const char* namen[] = {"lblDatum", "lblSchema", "lblRonden", "lblZittingen", "lblTI", "lblButler"};
    // The captions need more room than the old system font took: the headings get the width
    // of the longest, the schema kind (a name of any length and its rounds) the line under
    // its heading across the column, and the two mode buttons stand one above the other.
    int y = 1100;
    for (int i = 0; i < 6; ++i) {
        compMaak<QLabel>(Frame1, "", QString::fromUtf8(koppen[i]), 120, y, 2050, 280);
        if (i == 1) {
            *waarden[i] = compMaak<QLabel>(Frame1, namen[i], QStringLiteral("..."), 240, y + 280, 3650 - 240, 280);
            y += 580;
            continue;
        }
        *waarden[i] = compMaak<QLabel>(Frame1, namen[i], QStringLiteral("..."), 2200, y, 3650 - 2200, 280);
        y += 300;
    }
    cmdToonRoZi = compMaak<QPushButton>(Frame1, "cmdToonRoZi", QStringLiteral("Toon de zittingen"), 120, 3250, 1800, 450);
    lblOF = compMaak<QLabel>(Frame1, "lblOF", QStringLiteral(">>  OF  >>"), 2000, 3330, 1250, 300);
    lblOF->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    cmdToonIndeelknoppen = compMaak<QPushButton>(Frame1, "cmdToonIndeelknoppen",
                                                 QStringLiteral("Paren indelen van\nCompRo cq Zitting"), 120, 3800, 2000, 520);
    for (auto* k : {cmdToonRoZi, cmdToonIndeelknoppen}) k->setStyleSheet(QString::fromLatin1(kCompGroen));
    cmdAfmTonen = compMaak<QPushButton>(Frame1, "cmdAfmTonen", QStringLiteral("Afmeldingen bekijken"), 120, 4450, 2200, 400);
    lblRood = compMaak<QLabel>(Frame1, "lblRood", QString(), 120, 4900, 3600, 300);
    lblRood->setStyleSheet(QStringLiteral("color: red;"));
    auto* vast = compMaak<QLabel>(Frame1, "Label9", QStringLiteral("Spellen per Ronde kunnen later nog per lijn worden gewijzigd."),
                                  120, 5250, 3500, 600);
    vast->setWordWrap(true);
    Pa = new QScrollArea(Frame1);
    Pa->setObjectName(QStringLiteral("Pa"));
    Pa->setGeometry(compTw(3800), compTw(300), compTw(13000 - 240 - 3800 - 120), compTw(6700 - 300 - 90));
    Pa->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    Pa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Pb = new QWidget;
    Pb->setObjectName(QStringLiteral("Pb"));
    Pa->setWidget(Pb);
    connect(Pa->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        m_st.CompBordTop = -static_cast<int>(v * 25.4 / 96.0 + 0.5);
    });
    cmdCompInst = compMaak<QPushButton>(this, "cmdCompInst", QStringLiteral("Competitiegegevens aanmaken en instellen"),
                                        120, 6900, 4300, 450);
    cmdCompInst->setStyleSheet(QString::fromLatin1(kCompGroen));
    lblStatus = compMaak<QLabel>(this, "lblStatus", QStringLiteral("Nog geen zitting gekozen."), 4550, 7000, 4500, 300);
    lblStatus->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cmdAkkoord = compMaak<QPushButton>(this, "cmdAkkoord", QStringLiteral("Akkoord"), 13000 - 120 - 1300, 6900, 1300, 450);
    cmdAkkoord->setStyleSheet(QStringLiteral("background-color: #80FF80;"));
    cmdAnnuleren = compMaak<QPushButton>(this, "cmdAnnuleren", QStringLiteral("Annuleren"), 13000 - 120 - 1300 - 400 - 1300, 6900, 1300, 450);

    // Set-up panel.
    Frame2 = new QGroupBox(QStringLiteral("Instellen Competities"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(compTw(3800 + 700), compTw(120), compTw(6500), compTw(6700));
    Frame2->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; font-size: 12pt; }"));
    cmdCompNieuw = compMaak<QPushButton>(Frame2, "cmdCompNieuw", QStringLiteral("Nieuwe competite aanmaken"), 200, 400, 3000, 450);
    cmdCompNieuw->setStyleSheet(QString::fromLatin1(kCompGroen));
    compMaak<QLabel>(Frame2, "", QStringLiteral("Competitienaam:"), 200, 1050, 2600, 300);
    cmbComps = compMaak<QComboBox>(Frame2, "cmbComps", {}, 2900, 1000, 3300, 330);
    cmbComps->setStyleSheet(QString::fromLatin1(kCompLijst));
    cmbComps->setItemDelegate(new QStyledItemDelegate(cmbComps));
    compMaak<QLabel>(Frame2, "", QStringLiteral("Aanmaakdatum:"), 200, 1450, 2600, 300);
    lblCompDatum = compMaak<QLabel>(Frame2, "lblCompDatum", QString(), 2900, 1450, 3300, 300);
    compMaak<QLabel>(Frame2, "", QStringLiteral("Schemasoort:"), 200, 1800, 2600, 300);
    lblSchemasoort = compMaak<QLabel>(Frame2, "lblSchemasoort", QString(), 2900, 1800, 3300, 300);
    compMaak<QLabel>(Frame2, "", QStringLiteral("Aantal competitie-RONDEN:"), 200, 2250, 3300, 300);
    cmbAantRO = compMaak<QComboBox>(Frame2, "cmbAantRO", {}, 3600, 2200, 900, 330);
    compMaak<QLabel>(Frame2, "", QStringLiteral("Aantal ZITTINGEN per Ronde:"), 200, 2700, 3300, 300);
    cmbAantZit = compMaak<QComboBox>(Frame2, "cmbAantZit", {}, 3600, 2650, 900, 330);
    cmbAantZit->setToolTip(QStringLiteral("Na dit aantal zittingen kan prom/degr plaats vinden."));
    compMaak<QLabel>(Frame2, "", QStringLiteral("Aantal SPELLEN per zittingronde:"), 200, 3150, 3300, 300);
    cmbSPPR = compMaak<QComboBox>(Frame2, "cmbSPPR", {}, 3600, 3100, 900, 330);
    cmbSPPR->setToolTip(QStringLiteral("Standaard. Kan nog per zitting worden gewijzigd."));
    compMaak<QLabel>(Frame2, "", QStringLiteral("(kan later nog per lijn worden gewijzigd)"), 200, 3480, 6000, 300);
    for (int i = 1; i <= 24; ++i) cmbAantRO->addItem(QString::number(i));
    for (int i = 1; i <= 52; ++i) cmbAantZit->addItem(QString::number(i));
    chkCompTI = compMaak<QCheckBox>(Frame2, "chkCompTI", QStringLiteral("Competitie is Topintegraal"), 200, 3900, 3500, 300);
    chkButlerComp = compMaak<QCheckBox>(Frame2, "chkButlerComp", QStringLiteral("Butlertelling"), 200, 4250, 3500, 300);
    for (auto* c : {chkCompTI, chkButlerComp}) c->setToolTip(QStringLiteral("Geldt voor de hele competitie!"));
    Label18 = compMaak<QLabel>(Frame2, "Label18", QString(), 200, 4600, 4000, 300);
    chkVerwComp = compMaak<QCheckBox>(Frame2, "chkVerwComp", QStringLiteral("Verwijderen toestaan?"), 200, 5200, 2600, 300);
    cmdCompVerwijderen = compMaak<QPushButton>(Frame2, "cmdCompVerwijderen", QStringLiteral("Hele Competitie verwijderen"),
                                               2900, 5150, 3000, 400);
    // Each change of the panel is written as it is made, each removal after its own question:
    // leaving it undoes nothing, so its button says that it closes.
    lblDirectOpgeslagen = compMaak<QLabel>(Frame2, "lblDirectOpgeslagen",
                                           QStringLiteral("Elke wijziging hierboven wordt direct opgeslagen."), 200, 5550, 6000, 300);
    cmdAnnul = compMaak<QPushButton>(Frame2, "cmdAnnul", QStringLiteral("Sluiten"), 2900, 5900, 1400, 450);
    cmdAnnul->setToolTip(QStringLiteral("Terug naar de competities; wat u hier hebt gewijzigd, is al opgeslagen."));
    cmdOKCaanmaak = compMaak<QPushButton>(Frame2, "cmdOKCaanmaak", QStringLiteral("OK"), 4500, 5900, 1400, 450);
    cmdOKCaanmaak->setStyleSheet(QStringLiteral("background-color: #80FF80;"));
    Frame2->setEnabled(false);
    Frame2->hide();

    cmdSpelverd = new QPushButton(QStringLiteral("Spelverdeling toev"), Pb);
    cmdSpelverd->setObjectName(QStringLiteral("cmdSpelverd"));
    cmdSpelverd->setFixedSize(std::max(compTw(1575), cmdSpelverd->sizeHint().width()), compTw(255));
    cmdSpelverd->hide();

    connect(cmbActComp, qOverload<int>(&QComboBox::activated), this, [this] { cmbActComp_Click(); });
    connect(cmdToonRoZi, &QPushButton::clicked, this, [this] { cmdToonRoZi_Click(); });
    connect(cmdToonIndeelknoppen, &QPushButton::clicked, this, [this] { cmdToonIndeelknoppen_Click(); });
    connect(cmdSpelverd, &QPushButton::clicked, this, [this] { cmdSpelverd_Click(); });
    connect(cmdAfmTonen, &QPushButton::clicked, this, [this] { cmdAfmTonen_Click(); });
    connect(cmdAkkoord, &QPushButton::clicked, this, [this] { cmdAkkoord_Click(); });
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
    connect(cmdCompInst, &QPushButton::clicked, this, [this] { cmdCompInst_Click(); });
    connect(cmbComps, qOverload<int>(&QComboBox::activated), this, [this] { cmbComps_Click(); });
    connect(cmdCompNieuw, &QPushButton::clicked, this, [this] { cmdCompNieuw_Click(); });
    connect(cmbAantRO, qOverload<int>(&QComboBox::activated), this, [this] { cmbAantRo_Click(); });
    connect(cmbAantZit, qOverload<int>(&QComboBox::activated), this, [this] { cmbAantZit_Click(); });
    connect(cmbSPPR, qOverload<int>(&QComboBox::activated), this, [this] { cmbSppr_Click(); });
    connect(chkCompTI, &QCheckBox::clicked, this, [this] { chkCompTI_Click(); });
    connect(chkButlerComp, &QCheckBox::clicked, this, [this] { chkButlerComp_Click(); });
    connect(chkVerwComp, &QCheckBox::clicked, this, [this] { cmdCompVerwijderen->setEnabled(chkVerwComp->isChecked()); });
    connect(cmdCompVerwijderen, &QPushButton::clicked, this, [this] { cmdCompVerwijderen_Click(); });
    connect(cmdAnnul, &QPushButton::clicked, this, [this] { cmdAnnul_Click(); });
    connect(cmdOKCaanmaak, &QPushButton::clicked, this, [this] { cmdOKCaanmaak_Click(); });

    // Opening.
    cmbActComp->setEnabled(false);
    cmbComps->setEnabled(false);
    VulCompetitieLijst(cmbActComp);
    int keuze = cmbActComp->count() > 0 ? 0 : -1;
    if (!m_st.ActieveCompetitie.isEmpty()) keuze = cmbActComp->findText(m_st.ActieveCompetitie, Qt::MatchExactly);
    if (keuze >= 0) {
        cmbActComp->setCurrentIndex(keuze);
        cmbActComp_Click();
    } else {
        ZetSamenvatting(true);
    }
    cmdToonRoZi_Click();
    if (modHoofdvenster::Onderdrukt(m_st, QStringLiteral("ODBUTLER"))) chkButlerComp->hide();
    if (modHoofdvenster::Onderdrukt(m_st, QStringLiteral("ODAFM"))) cmdAfmTonen->hide();
}

void frmCompetitie::VulCompetitieLijst(QComboBox* lijst) {
    lijst->clear();
    const auto comps = modComp::LeesCompetities(m_st);
    if (comps.empty()) {
        m_st.meldingen().informatie(QStringLiteral("Er zijn nog geen competities voorhanden.\r\n\r\n"
                                                   "U dient dus eerst een Competitie aan te maken."));
        return;
    }
    lijst->setEnabled(true);
    // The entries are folder names: paths and deletes use them.
    for (const auto& c : comps) lijst->addItem(c.map);
}

void frmCompetitie::ZetSamenvatting(bool leeg) {
    const auto& st = m_st;
    lblDatum->setText(leeg ? QStringLiteral("...") : st.Competitiedata.waarde(0, 2));
    tlm::ZetLabelTekst(lblSchema,
                       leeg ? QStringLiteral("...") : modZittingOpzet::KeuzeNaam(st.Competitiedata.waarde(0, 5)));
    lblRonden->setText(leeg ? QStringLiteral("...") : st.Competitiedata.waarde(0, 3));
    lblZittingen->setText(leeg ? QStringLiteral("...") : st.Competitiedata.waarde(0, 4));
    lblTI->setText(leeg ? QStringLiteral("...") : compWaarde(st, 10) == 1 ? QStringLiteral("JA") : QStringLiteral("NEE"));
    lblButler->setText(leeg ? QStringLiteral("...") : compWaarde(st, 11) == 1 ? QStringLiteral("JA") : QStringLiteral("NEE"));
}

void frmCompetitie::LaatKeuzeLos() {
    // The session of a dropped choice is no longer held: another program may take it now.
    if (m_gekozen != 0) m_st.ZittingSlot.LaatLos();
    m_gekozen = 0;
    m_gekozenComp.clear();
    for (size_t i = 1; i < cmdZ1.size(); ++i)
        cmdZ1[i]->setStyleSheet(cmdZ1[i]->text().contains(QLatin1String("AF")) ? QString() : QString::fromLatin1(kCompGroen));
    cmdSpelverd->hide();
    lblStatus->setText(QStringLiteral("Nog geen zitting gekozen."));
    cmdAkkoord->setEnabled(false);
}

bool frmCompetitie::ZetPaden() {
    if (modHoofdvenster::MaakPaden(m_st, QString())) return true;
    m_st.meldingen().waarschuwing(QStringLiteral("De competitie '") + m_st.ActieveCompetitie +
                                  QStringLiteral("' heeft geen geldige mapnaam; de zitting wordt niet gekozen."));
    return false;
}

bool frmCompetitie::ZittingAangemaakt() {
    if (tlm::BestaatBestand(m_st.ZitdataBestand)) return true;
    const QString map = QFileInfo(m_st.ZitdataBestand).path();
    m_st.meldingen().waarschuwing(
        QStringLiteral("Zitting-%1 van ronde %2 van de competitie '%3' is nog niet aangemaakt: in de map '")
            .arg(m_st.ActCompZitting)
            .arg(m_st.ActCompRonde)
            .arg(m_st.ActieveCompetitie) +
        QDir::toNativeSeparators(map) +
        QStringLiteral("' staat geen bestand met zittinggegevens ('Zitdata.txt').\r\n\r\nMaak de ontbrekende zittingen "
                       "aan: klik op 'Competitiegegevens aanmaken en instellen', kies de competitie '") +
        m_st.ActieveCompetitie + QStringLiteral("' en klik op 'OK'."));
    return false;
}

void frmCompetitie::KiesVanLijst(int r, int z) {
    modCompBord::KiesZitting(m_st, cmbActComp->currentText(), r, z);
    ZetTellingVanDeCompetitie();
}

void frmCompetitie::cmbActComp_Click() {
    Frame2->setEnabled(false);
    Pb->hide();
    ZetSamenvatting(true);
    // A session chosen in another competition is no longer the choice: "Akkoord" would
    // otherwise open it under this competition's name.
    if (m_gekozen != 0 && cmbActComp->currentText() != m_gekozenComp) LaatKeuzeLos();
    const bool leeg = cmbActComp->count() == 0;
    cmdCompInst->setEnabled(true);
    Pa->setEnabled(!leeg);
    cmdToonRoZi->setEnabled(!leeg);
    m_actGelezen = false;
    if (leeg) return;
    if (!modComp::LeesCompdata(m_st, cmbActComp->currentText())) {
        // A damaged competition file (the reader has named it): no board to build from it.
        Pa->setEnabled(false);
        cmdToonRoZi->setEnabled(false);
        cmdToonIndeelknoppen->setEnabled(false);
        return;
    }
    m_actGelezen = true;
    // A competition whose files carry the read-only mark (copied from a CD) is said once, when
    // it is opened; its board shows what the files hold.
    modComp::OpenCompetitieMap(m_st, cmbActComp->currentText());
    ZetSamenvatting(false);
    // The active competition, its round and session and the scoring flags change together,
    // when a session of this competition is chosen or seated: until then the paths,
    // Mappen.ini and the lock keep naming one session.
}

void frmCompetitie::cmdToonRoZi_Click() {
    if (cmbActComp->count() == 0 || !m_actGelezen) {
        cmdToonIndeelknoppen->setEnabled(false);
        cmdToonRoZi->setEnabled(false);
        Pa->hide();
        cmdAkkoord->setEnabled(false);
        return;
    }
    cmdToonIndeelknoppen->setEnabled(true);
    cmdToonRoZi->setEnabled(true);
    cmdAkkoord->setEnabled(true);
    Pa->show();
    // Buttons only for the sessions the table holds.
    ToonZitKnoppen(std::min(compWaarde(m_st, 3), m_st.CompZittingTabel.rondes()),
                   std::min(compWaarde(m_st, 4), m_st.CompZittingTabel.zittingen()));
    ZetKiesModus(true);
    lblStatus->setText(QStringLiteral("Nog geen zitting gekozen."));
    lblOF->setText(QStringLiteral(">>  OF  >>"));
}

void frmCompetitie::cmdToonIndeelknoppen_Click() {
    cmdSpelverd->hide();
    ZetKiesModus(false);
    lblStatus->clear();
    lblOF->setText(QStringLiteral("<<  OF  <<"));
    cmdAkkoord->setEnabled(false);
    m_bezigMetVullen = false;
}

void frmCompetitie::ZetKiesModus(bool kiezen) {
    for (size_t i = 1; i < cmdZ1.size(); ++i) {
        cmdZ1[i]->setVisible(kiezen);
        cmdZ[i]->setVisible(!kiezen);
        chkAf[i]->setVisible(!kiezen);
    }
    for (size_t r = 1; r < cmdR1.size(); ++r) cmdR1[r]->setVisible(!kiezen);
    if (!kiezen || m_gekozen == 0) cmdSpelverd->hide();
}

void frmCompetitie::ToonZitKnoppen(int rondes, int zittingen) {
    for (auto* v : {&cmdR1, &cmdZ, &cmdZ1})
        for (size_t i = v->size(); i-- > 1;) delete (*v)[i];
    for (size_t i = lblRo.size(); i-- > 1;) delete lblRo[i];
    for (size_t i = chkAf.size(); i-- > 1;) delete chkAf[i];
    for (auto* q = Pb->findChild<QLabel*>(QStringLiteral("lblKop")); q; q = Pb->findChild<QLabel*>(QStringLiteral("lblKop"))) delete q;
    cmdR1.assign(1, nullptr);
    cmdZ.assign(1, nullptr);
    cmdZ1.assign(1, nullptr);
    lblRo.assign(1, nullptr);
    chkAf.assign(1, nullptr);
    // A new board clears the choice, and the session it held is let go.
    if (m_gekozen != 0) m_st.ZittingSlot.LaatLos();
    m_gekozen = 0;
    m_gekozenComp.clear();
    cmdSpelverd->hide();
    m_zittingen = zittingen;
    Pb->show();
    Pb->setFixedSize(Pa->width() - compMm(5), std::max(compMm(modCompBord::VlakHoogte(rondes, zittingen)), Pa->height() - 4));
    const auto plaats = [&](QWidget* w, double x, double y, double b) {
        w->setGeometry(compMm(x), compMm(y), compMm(b), compMm(modCompBord::kHoogte));
        w->show();
    };
    auto* kop1 = new QLabel(QStringLiteral("Kies Zitting       Spelverdeling"), Pb);
    auto* kop2 = new QLabel(QStringLiteral("Ronde/Zitting Indelen"), Pb);
    for (auto* k : {kop1, kop2}) {
        k->setObjectName(QStringLiteral("lblKop"));
        k->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    plaats(kop1, 3, 1, 60);
    plaats(kop2, 66, 1, 60);
    int n = 0;
    m_bezigMetVullen = true;
    for (int r = 1; r <= rondes; ++r) {
        const double t = modCompBord::RondeTop(r, zittingen);
        auto* rk = new QPushButton(QStringLiteral("Indelen CompRonde-") + QString::number(r), Pb);
        rk->setObjectName(QStringLiteral("cmdR1_%1").arg(r));
        rk->setStyleSheet(QStringLiteral("background-color: rgb(0, 254, 254);"));
        plaats(rk, 66, t, 37);
        connect(rk, &QPushButton::clicked, this, [this, r] { cmdR1_Click(r); });
        cmdR1.push_back(rk);
        auto* lb = new QLabel(QStringLiteral("CompRo-") + QString::number(r), Pb);
        lb->setObjectName(QStringLiteral("lblRo_%1").arg(r));
        lb->setStyleSheet(QStringLiteral("color: blue;"));
        plaats(lb, 3, t + 1, 27);
        lblRo.push_back(lb);
        for (int j = 1; j <= zittingen; ++j) {
            ++n;
            const int z = modCompBord::HaalZit(n, zittingen);
            const double y = modCompBord::ZittingTop(r, j, zittingen);
            const bool af = m_st.CompZittingTabel.waarde(r, z, 3) == QLatin1String("1");
            auto* zk = new QPushButton(Pb);
            zk->setObjectName(QStringLiteral("cmdZ_%1").arg(n));
            plaats(zk, 66, y, 30);
            auto* kk = new QPushButton(Pb);
            kk->setObjectName(QStringLiteral("cmdZ1_%1").arg(n));
            plaats(kk, 3, y, 26);  // 20 mm in the old system font; "Kies Zitting-12" needs more
            auto* ck = new QCheckBox(QStringLiteral("AF"), Pb);
            ck->setObjectName(QStringLiteral("chkAf_%1").arg(n));
            plaats(ck, modCompBord::kAfLinks, y + 0.2, 12);
            ck->setChecked(tlm::Val(m_st.CompZittingTabel.waarde(r, z, 3)) == 1);
            connect(zk, &QPushButton::clicked, this, [this, n] { cmdZ_Click(n); });
            connect(kk, &QPushButton::clicked, this, [this, n] { cmdZ1_Click(n); });
            connect(ck, &QCheckBox::clicked, this, [this, n] { chkAf_Click(n); });
            cmdZ.push_back(zk);
            cmdZ1.push_back(kk);
            chkAf.push_back(ck);
            zk->setText(af ? QStringLiteral("Zitting-%1 AF").arg(z) : QStringLiteral("Indelen Zitting-%1").arg(z));
            kk->setText(af ? QStringLiteral("Zitting-%1 AF").arg(z) : QStringLiteral("Kies Zitting-%1").arg(z));
            for (auto* k : {zk, kk}) {
                k->setEnabled(!af);
                k->setStyleSheet(af ? QString() : QString::fromLatin1(kCompGroen));
            }
        }
    }
    m_bezigMetVullen = false;
    Pa->verticalScrollBar()->setValue(compMm(-m_st.CompBordTop));
}

void frmCompetitie::cmdZ1_Click(int n) {
    const int r = modCompBord::HaalRo(n, m_zittingen), z = modCompBord::HaalZit(n, m_zittingen);
    // A session another program holds (the seating program seats it) is not chosen.
    if (const auto zm = modComp::ZittingMap(m_st, cmbActComp->currentText(), r, z);
        zm && !modHoofdvenster::NeemZitting(m_st, *zm, modAlgemeen::CompZittingNaam(cmbActComp->currentText(), r, z))) {
        LaatKeuzeLos();
        cmdAkkoord->setEnabled(true);  // still the board view: "Akkoord" asks for a choice
        lblStatus->clear();
        return;
    }
    // What a save killed while writing left in the session's folder goes; files there with the
    // read-only mark are said once, when the session is chosen (not again for a competition
    // said already).
    modComp::OpenZittingMap(m_st, cmbActComp->currentText(), r, z);
    KiesVanLijst(r, z);
    m_st.BWSimportZitting = 0;
    for (size_t i = 1; i < cmdZ1.size(); ++i)
        cmdZ1[i]->setStyleSheet(cmdZ1[i]->text().contains(QLatin1String("AF")) ? QString() : QString::fromLatin1(kCompGroen));
    cmdZ1[n]->setStyleSheet(QString::fromLatin1(kCompGeel));
    m_gekozen = n;
    m_gekozenComp = cmbActComp->currentText();
    lblStatus->setText(QStringLiteral("Gekozen: Ronde %1,  Zitting %2").arg(r).arg(z));
    // A session whose line file cannot be read (the reader named it) is not chosen.
    if (!ZetPaden() || !ZittingAangemaakt() || !modZitData::LeesZitdata(m_st)) {
        LaatKeuzeLos();
        return;
    }
    // A movement list that cannot be read is named by the reader; the index keeps what it held.
    m_st.SchemaBestand = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Schemas.txt"));
    static_cast<void>(modHaalSchemadata::LeesSchemaIndex(m_st));
    if (m_st.LijnTabel.waarde(1, 9) == QLatin1String("1")) {
        m_st.BWSimportZitting = 1;
        if (const auto zm = modComp::ZittingMap(m_st, m_st.ActieveCompetitie, r, z)) {
            m_st.SchemaBestand = tlm::PadIn(*zm, QStringLiteral("Schemas.txt"));
            static_cast<void>(modHaalSchemadata::LeesSchemaIndex(m_st));
        }
    }
    const QRect g = cmdZ1[n]->geometry();
    cmdSpelverd->move(g.right() + 1 + compMm(3), g.top() - compMm(0.3));
    cmdSpelverd->show();
    cmdSpelverd->raise();
    QString fout;
    if (!modAlgemeen::SchrijfMappenIni(m_st, &fout))
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van Mappen.ini.\r\n") + fout);
}

void frmCompetitie::cmdZ_Click(int n) {
    const int r = modCompBord::HaalRo(n, m_zittingen), z = modCompBord::HaalZit(n, m_zittingen);
    KiesVanLijst(r, z);
    // A session whose line file cannot be read (the reader named it) is not seated.
    if (!ZetPaden() || !ZittingAangemaakt() || !modZitData::LeesZitdata(m_st)) return;
    for (size_t i = 1; i < cmdZ.size(); ++i)
        cmdZ[i]->setStyleSheet(cmdZ[i]->text().contains(QLatin1String("AF")) ? QString() : QString::fromLatin1(kCompGroen));
    cmdZ[n]->setStyleSheet(QString::fromLatin1(kCompGeel));

    // Ask how the session is made: by hand, or imported whole from a terminal database.
    m_st.BWSimportZitting = m_st.LijnTabel.waarde(1, 9).trimmed() == u"1" ? 1 : 0;
    m_st.BWSkeuze = 0;
    OpenModaal(QStringLiteral("diaBWScompzitting"));
    const int keuze = m_st.BWSkeuze;
    const bool bwsZitting = m_st.BWSimportZitting == 1;
    if (keuze == 0 || (keuze == 3 && !bwsZitting)) return;
    if (keuze == 1 && bwsZitting) {
        // The imported session gives way to a plain one, seated by hand.
        if (!modComp::MaakNieuweZitting(m_st)) return;
        m_st.BWSimportZitting = 0;
        if (!modZitData::LeesZitdata(m_st)) return;
    } else if (keuze == 2) {
        m_st.BWSimportZitting = 0;
        m_st.BWSbestand.clear();
        OpenModaal(QStringLiteral("frmBWSzitting"));
        if (m_st.BWSbestand.isEmpty()) return;
        if (!modZitData::LeesZitdata(m_st)) return;
    }

    m_st.WijzigenOk = 1;
    lblRood->clear();
    if (modHoofdvenster::CtrBestBestaat(m_st)) {
        if (keuze == 1 || keuze == 3)
            m_st.meldingen().informatie(QStringLiteral("LET OP: \r\nHet contractenbestand bestaat al, u mag het AANTAL PAREN in een lijn "
                                                       "niet meer wijzigen!\r\nU mag alleen bestaande namen wijzigen.\r\n"));
        m_st.WijzigenOk = 0;
        lblRood->setText(QStringLiteral("Er zijn al contracten verwerkt"));
    }
    // A movement list that cannot be read is named by the reader; the index keeps what it held.
    m_st.SchemaBestand = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Schemas.txt"));
    static_cast<void>(modHaalSchemadata::LeesSchemaIndex(m_st));
    if (keuze == 2 && m_st.LijnTabel.waarde(1, 9).trimmed() == u"1") {
        // The imported session carries its terminal database and its own schemas; without
        // the name of that database (the reader said why) it is not seated.
        m_st.BWSimportZitting = 1;
        if (!modAlgemeen::LeesBWSpad(m_st)) return;
        if (const auto zm = modComp::ZittingMap(m_st, m_st.ActieveCompetitie, r, z)) {
            m_st.SchemaBestand = tlm::PadIn(*zm, QStringLiteral("Schemas.txt"));
            static_cast<void>(modHaalSchemadata::LeesSchemaIndex(m_st));
        }
    }
    // A session another program holds, a Mappen.ini that cannot be written or a program that
    // does not start is said there.
    static_cast<void>(modCompBord::StartSeatoraZitting(m_st));
}

void frmCompetitie::OpenModaal(const QString& naam) {
    if (m_opener) {
        m_opener->open(naam, talmoro::Wijze::Modaal);
        return;
    }
    if (naam == u"diaBWScompzitting") {
        talmoro::diaBWScompzitting venster(m_st, this);
        venster.exec();
    } else if (naam == u"frmBWSzitting") {
        talmoro::frmBWSzitting venster(m_st, false, this);
        venster.exec();
    }
}

void frmCompetitie::cmdR1_Click(int r) {
    ZetTellingVanDeCompetitie();
    // A round another program holds, a Mappen.ini that cannot be written or a program that
    // does not start is said there.
    static_cast<void>(modCompBord::StartSeatoraRonde(m_st, cmbActComp->currentText(), r));
}

void frmCompetitie::chkAf_Click(int n) {
    if (m_bezigMetVullen) return;
    // The mark belongs to the box's session; the active session (round and session of the
    // session state) stays the one chosen, so that its paths and lock keep naming one session.
    const int r = modCompBord::HaalRo(n, m_zittingen), z = modCompBord::HaalZit(n, m_zittingen);
    const bool af = chkAf[n]->isChecked();
    const QString oud = m_st.CompZittingTabel.waarde(r, z, 3);
    if (!m_st.CompZittingTabel.zet(r, z, 3, af ? QStringLiteral("1") : QStringLiteral("0"))) {
        // A button for a session the table does not hold is never built; should one be
        // clicked all the same, nothing is marked or written.
        chkAf[n]->setChecked(!af);
        m_st.meldingen().waarschuwing(QStringLiteral("Ronde %1 zitting %2 staat niet in het competitiebestand; er is niets "
                                                     "gewijzigd.").arg(r).arg(z));
        return;
    }
    if (!modComp::SchrijfCompdata(m_st, cmbActComp->currentText())) {
        // Not saved (the writer named the file): the mark and the board stay as the file has them.
        static_cast<void>(m_st.CompZittingTabel.zet(r, z, 3, oud));
        chkAf[n]->setChecked(!af);
        return;
    }
    cmdZ1[n]->setText(af ? QStringLiteral("Zitting-%1 AF").arg(z) : QStringLiteral("Kies Zitting-%1").arg(z));
    cmdZ[n]->setText(af ? QStringLiteral("Zitting-%1 AF").arg(z) : QStringLiteral("Indelen Zitting-%1").arg(z));
    for (auto* k : {cmdZ1[n], cmdZ[n]}) {
        k->setEnabled(!af);
        k->setStyleSheet(af ? QString() : QString::fromLatin1(kCompGroen));
    }
}

void frmCompetitie::cmdSpelverd_Click() { modCompBord::StartZKexporter(m_st); }

void frmCompetitie::cmdAfmTonen_Click() { modCompBord::StartAbsentfetch(m_st); }

void frmCompetitie::cmdAkkoord_Click() {
    // The choice counts only while the list, the session state and the board agree on it.
    const bool gekozen = m_gekozen != 0 && m_gekozenComp == cmbActComp->currentText() &&
                         m_st.ActieveCompetitie == m_gekozenComp &&
                         m_st.ActCompRonde == modCompBord::HaalRo(m_gekozen, m_zittingen) &&
                         m_st.ActCompZitting == modCompBord::HaalZit(m_gekozen, m_zittingen);
    if (!gekozen) {
        m_st.meldingen().waarschuwing(QStringLiteral("U moet nog een zitting kiezen!"));
        return;
    }
    // The pairs of the session chosen, in a table as wide as its own lines (not those of the
    // session read before it); a failure is said there.
    m_st.MaxParen = modZitDefaults::ParenBreedte(m_st);
    static_cast<void>(modZitDefaults::LeesSpelersParenMeld(m_st));
    if (const auto zm = modComp::ZittingMap(m_st, m_st.ActieveZitting, m_st.ActCompRonde, m_st.ActCompZitting)) {
        modCTroutines::ZoekCTspecsBestanden(m_st, *zm);
        if (!m_st.CTlijnen.isEmpty()) {
            modCTroutines::LeesCTspecs(m_st);
        } else {
            m_st.CombiTafelLijnen = QStringList{QString()};
            m_st.CTLijnVerwijzing.assign(27, 0);
        }
    }
    m_st.PercentageTelling = compWaarde(m_st, 11) == 1 ? 1 : 0;
    m_st.chkImpScores = m_st.PercentageTelling;
    m_gekozenMetAkkoord = true;
    // A PDF folder that cannot be made is said when a PDF is to be written in it.
    static_cast<void>(modAlgemeen::MaakUSSmap(m_st));
    accept();
}

void frmCompetitie::cmdAnnuleren_Click() {
    m_gekozenMetAkkoord = false;
    reject();
}

// --- Set-up panel ---

QString frmCompetitie::setupNaam() const { return cmbComps->currentText(); }

void frmCompetitie::cmdCompInst_Click() {
    for (QWidget* w : {static_cast<QWidget*>(cmdToonRoZi), static_cast<QWidget*>(cmdToonIndeelknoppen),
                       static_cast<QWidget*>(lblOF), static_cast<QWidget*>(Pa)})
        w->hide();
    Frame1->setTitle(QString());
    Frame1->setEnabled(false);
    Frame2->setEnabled(true);
    Frame2->show();
    Frame2->raise();
    // What the panel changes may take the chosen session away (fewer sessions, a deleted
    // competition): the choice is made again on the board.
    LaatKeuzeLos();
    cmbActComp->clear();
    VulCompetitieLijst(cmbComps);
    if (cmbComps->count() == 0) {
        for (QWidget* w : {static_cast<QWidget*>(cmbAantRO), static_cast<QWidget*>(cmbAantZit),
                           static_cast<QWidget*>(chkVerwComp), static_cast<QWidget*>(cmdOKCaanmaak)})
            w->setEnabled(false);
        return;
    }
    cmbComps->setCurrentIndex(0);
    cmbComps_Click();
    cmdOKCaanmaak->setEnabled(true);
    ZetSamenvatting(true);
}

void frmCompetitie::cmbComps_Click() {
    cmbSPPR->clear();
    for (int i = 2; i <= 8; ++i) cmbSPPR->addItem(QString::number(i));
    m_setupGelezen = false;
    if (cmbComps->count() == 0) return;
    const QString naam = setupNaam();
    if (!modComp::LeesCompdata(m_st, naam)) {
        // A damaged competition file can only be removed here, not changed.
        tlm::ZetLabelTekst(lblSchemasoort, QString());  // its own font, no tool tip of the text before
        lblCompDatum->clear();
        for (QWidget* w : {static_cast<QWidget*>(cmbAantRO), static_cast<QWidget*>(cmbAantZit),
                           static_cast<QWidget*>(cmbSPPR), static_cast<QWidget*>(chkCompTI),
                           static_cast<QWidget*>(chkButlerComp)})
            w->setEnabled(false);
        chkVerwComp->setEnabled(true);
        return;
    }
    m_setupGelezen = true;
    tlm::ZetLabelTekst(lblSchemasoort, modZittingOpzet::KeuzeNaam(m_st.Competitiedata.waarde(0, 5)));
    lblCompDatum->setText(m_st.Competitiedata.waarde(0, 2));
    cmbAantRO->setCurrentIndex(std::clamp(compWaarde(m_st, 3), 1, 24) - 1);
    cmbAantZit->setCurrentIndex(std::clamp(compWaarde(m_st, 4), 1, 52) - 1);
    // A file without the number of boards per round shows the default; it is written only
    // when the user chooses a number.
    ToonTelling();
    // The scoring flags are fixed once the competition's first session has been played.
    const bool gespeeld = modComp::IsGespeeld(m_st, naam);
    Label18->setText(gespeeld ? QStringLiteral("Zitting 1 is reeds gespeeld.") : QString());
    Label18->setEnabled(!gespeeld);
    chkCompTI->setEnabled(!gespeeld);
    chkButlerComp->setEnabled(!gespeeld);
    for (QWidget* w : {static_cast<QWidget*>(cmbAantRO), static_cast<QWidget*>(cmbAantZit),
                       static_cast<QWidget*>(cmbSPPR), static_cast<QWidget*>(chkVerwComp)})
        w->setEnabled(true);
}

void frmCompetitie::cmdCompNieuw_Click() {
    dlgCompOpzet dlg(m_st, m_standaardRondes, m_standaardZittingen, this);
    dlg.exec();
    if (!dlg.NieuweNaam().isEmpty()) {
        VulCompetitieLijst(cmbComps);
        const int i = cmbComps->findText(dlg.NieuweNaam());
        if (i > 0) {
            cmbComps->removeItem(i);
            cmbComps->insertItem(0, dlg.NieuweNaam());
        }
        cmdOKCaanmaak->setEnabled(true);
    }
    if (cmbComps->count() > 0) {
        cmbComps->setCurrentIndex(0);
        cmbComps_Click();
    }
}

void frmCompetitie::cmbAantRo_Click() {
    if (!m_setupGelezen) return;
    const int n = cmbAantRO->currentIndex() + 1;
    const int oud = m_st.CompZittingTabel.rondes();
    if (n == oud) return;
    if (n < oud && !compMinderToegestaan(m_st, modComp::RondesWeg(m_st, setupNaam(), n),
                                         QStringLiteral("Let op!\r\nU gaat het aantal competitieronden verminderen.\r\n"
                                                        "Als u een competitieronde verwijdert worden alle zittingen erin "
                                                        "ook volledig verwijderd!"),
                                         QStringLiteral("Het aantal competitieronden is niet veranderd."))) {
        cmbAantRO->setCurrentIndex(std::clamp(compWaarde(m_st, 3), 1, 24) - 1);
        return;
    }
    if (!modComp::ZetRondes(m_st, setupNaam(), n)) {
        // The folder or file that could not be made, removed or written was named; the panel
        // shows the competition as its file holds it.
        cmbComps_Click();
        return;
    }
    m_standaardRondes = n;
}

void frmCompetitie::cmbAantZit_Click() {
    if (!m_setupGelezen) return;
    const int n = cmbAantZit->currentIndex() + 1;
    const int oud = m_st.CompZittingTabel.zittingen();
    if (n == oud) return;
    if (n < oud && !compMinderToegestaan(m_st, modComp::ZittingenWeg(m_st, setupNaam(), n),
                                         QStringLiteral("Let op!\r\nU gaat het aantal zittingen verminderen.\r\n"
                                                        "Als een competitie-zitting verwijderd wordt dan wordt die zitting in "
                                                        "alle competitie-rondes volledig verwijderd!"),
                                         QStringLiteral("Het aantal zittingen is niet veranderd."))) {
        cmbAantZit->setCurrentIndex(std::clamp(compWaarde(m_st, 4), 1, 52) - 1);
        return;
    }
    if (!modComp::ZetZittingen(m_st, setupNaam(), n)) {
        // The folder or file that could not be made, removed or written was named; the panel
        // shows the competition as its file holds it.
        cmbComps_Click();
        return;
    }
    m_standaardZittingen = n;
}

void frmCompetitie::ZetSetupWaarde(int i, const QString& waarde) {
    if (!m_setupGelezen || !m_st.Competitiedata.geldig(0, i)) return;
    if (modComp::ZetEnBewaarCompWaarde(m_st, setupNaam(), i, waarde)) return;
    // Not saved (the writer named the file): the panel shows the value as the file has it.
    const QSignalBlocker a(cmbSPPR), b(chkCompTI), c(chkButlerComp);
    ToonTelling();
}

void frmCompetitie::ToonTelling() {
    const int j = cmbSPPR->findText(QString::number(modComp::SpellenPerRonde(m_st)));
    if (j >= 0) cmbSPPR->setCurrentIndex(j);
    chkCompTI->setChecked(compWaarde(m_st, 10) == 1);
    chkButlerComp->setChecked(compWaarde(m_st, 11) == 1);
}

void frmCompetitie::ZetTellingVanDeCompetitie() {
    m_st.CompTopIntegraal = compWaarde(m_st, 10) == 1 ? 1 : 0;
    m_st.CompButler = compWaarde(m_st, 11) == 1 ? 1 : 0;
}

void frmCompetitie::cmbSppr_Click() { ZetSetupWaarde(6, cmbSPPR->currentText()); }

void frmCompetitie::chkCompTI_Click() {
    ZetSetupWaarde(10, chkCompTI->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmCompetitie::chkButlerComp_Click() {
    ZetSetupWaarde(11, chkButlerComp->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmCompetitie::cmdCompVerwijderen_Click() {
    const QString naam = setupNaam();
    if (naam.isEmpty()) return;
    const QString kop = QStringLiteral("Weet u zeker dat u competitie '") + naam + QStringLiteral("' volledig wil verwijderen?");
    if (!modComp::VraagVerwijderen(m_st, modComp::CompetitieWeg(m_st, naam), kop, kop + QStringLiteral("\r\n"),
                                   QStringLiteral("De competitie is niet verwijderd.")))
        return;
    // A folder that cannot be removed is named by the remover.
    if (modComp::VerwijderCompetitie(m_st, naam))
        m_st.meldingen().informatie(QStringLiteral("Alle competitie-gegevens van '") + naam + QStringLiteral("' zijn verwijderd."));
    VulCompetitieLijst(cmbComps);
    if (cmbComps->count() > 0) {
        cmbComps->setCurrentIndex(0);
        cmbComps_Click();
    }
    cmdCompVerwijderen->setEnabled(false);
    chkVerwComp->setChecked(false);
}

void frmCompetitie::TerugNaarBord() {
    for (QWidget* w : {static_cast<QWidget*>(cmdToonRoZi), static_cast<QWidget*>(cmdToonIndeelknoppen),
                       static_cast<QWidget*>(lblOF), static_cast<QWidget*>(Pa)})
        w->show();
    Frame2->setEnabled(false);
    Frame2->hide();
    Frame1->setEnabled(true);
    Frame1->setTitle(QString::fromUtf8(kCompBordTitel));
    cmdAkkoord->setEnabled(true);
    VulCompetitieLijst(cmbActComp);
    if (cmbActComp->count() > 0) {
        cmbActComp->setCurrentIndex(0);
        cmbActComp_Click();
    }
}

void frmCompetitie::cmdAnnul_Click() { TerugNaarBord(); }

void frmCompetitie::cmdOKCaanmaak_Click() {
    // A folder or file that cannot be made is named by the maker; the panel stays, to try again.
    if (cmbComps->count() > 0 && m_setupGelezen &&
        !modComp::MaakCompetitieDelen(m_st, setupNaam(), cmbAantRO->currentIndex() + 1, cmbAantZit->currentIndex() + 1))
        return;
    TerugNaarBord();
}
