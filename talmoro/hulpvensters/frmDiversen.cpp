#include "frmDiversen.h"

#include "Vensterdelen.h"
#include "Bestanden.h"
#include "Hulpvenster.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "modDiversen.h"
#include "modHoofdvenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

namespace {

QGroupBox* DivFrame(QWidget* ouder, const char* naam, const char* titel, int x, int y, int b, int h) {
    auto* f = new QGroupBox(QString::fromUtf8(titel), ouder);
    f->setObjectName(QString::fromLatin1(naam));
    f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; } QGroupBox * { color: black; font-weight: normal; font-size: 8pt; }"));
    f->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return f;
}

QPushButton* DivKnop(QWidget* ouder, const char* naam, const char* tekst, int x, int y, int b, int h = 400,
                     const char* tip = nullptr) {
    auto* k = new QPushButton(QString::fromUtf8(tekst), ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    if (tip) k->setToolTip(QString::fromUtf8(tip));
    return k;
}

QLabel* DivLabel(QWidget* ouder, const char* naam, const char* tekst, int x, int y, int b, int h) {
    auto* l = new QLabel(QString::fromUtf8(tekst), ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    l->setWordWrap(true);
    return l;
}

}  // namespace

frmDiversen::frmDiversen(Staat& st, Vensteropener& opener, std::function<bool()> zittingLijstLeeg, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_opener(opener), m_zittingLijstLeeg(std::move(zittingLijstLeeg)) {
    setObjectName(QStringLiteral("frmDiversen"));
    setWindowTitle(QStringLiteral("Diverse Functies en Routines"));
    setFixedSize(Tw(12285), Tw(7215));
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSize(8);
    setFont(letter);
    beeindig = [] { modDiversen::BeeindigEigenProces(); };

    // Left column.
    fraViertallen = DivFrame(this, "fraViertallen", "Viertallen", 120, 120, 5600, 1500);
    Label3 = DivLabel(fraViertallen, "Label3", "", 150, 300, 5300, 500);
    cmdQuadrilo = DivKnop(fraViertallen, "cmdQuadrilo", "Quadrilo tbv NBB-4", 150, 900, 3000, 420,
                          "Hiermee kunnen o.a. de A4-invul-gidsbriefjes voor Viertallen worden geprint ");
    fraRanking = DivFrame(this, "fraRanking", "Ranking-manager", 120, 1740, 5600, 1700);
    Label1 = DivLabel(fraRanking, "Label1", "", 150, 300, 5300, 500);
    Label2 = DivLabel(fraRanking, "Label2", "", 150, 800, 5300, 300);
    cmdRanking = DivKnop(fraRanking, "cmdRanking", "Start RANKING-manager", 150, 1150, 3000, 420);
    fraNBB4 = DivFrame(this, "fraNBB4", "Akties met NBBR-4 ", 120, 3560, 5600, 2900);
    Label5 = DivLabel(fraNBB4, "Label5", "Actuele TLM-zitting is:", 150, 300, 5300, 250);
    Label4 = DivLabel(fraNBB4, "Label4", "...", 150, 560, 5300, 350);
    Label4->setStyleSheet(QStringLiteral("color: blue; font-size: 12pt; font-weight: bold"));
    cmdNBB4acties = DivKnop(fraNBB4, "cmdNBB4acties", "Alle NBB4-acties", 150, 1000, 5300);
    cmdIndelingNBB4 = DivKnop(fraNBB4, "cmdIndelingNBB4", "Deze ZITTING-INDELING opslaan tbv import in NBBR-4", 150, 1500, 5300);
    Label6 = DivLabel(fraNBB4, "Label6", "(Zonder spelverdelingen)  ", 150, 1920, 5300, 250);
    cmdSpelvNaarBWS = DivKnop(fraNBB4, "cmdSpelvNaarBWS", "Spelverdeling direct naar NBB4 (BWS-bestand)", 150, 2300, 5300, 400,
                              "De spelverdelingen van deze zitting worden naar NBB-4 (BWS-bestand) gekopieerd.");
    // Right column.
    constexpr int r = 5900, rb = 6265;
    fraAlgemeen = DivFrame(this, "fraAlgemeen", "Algemeen", r, 120, rb, 2300);
    cmdGrandelo = DivKnop(fraAlgemeen, "cmdGrandelo", "Grandelo", 150, 300, 2900);
    cmdZomerComp = DivKnop(fraAlgemeen, "cmdZomerComp", "Overzicht 'Zomercompetitie'", 150, 780, 2900);
    cmdTLMUSS = DivKnop(fraAlgemeen, "cmdTLMUSS", "Maak en onderhoud de TLM-Uitslagensite", 150, 1260, 2900);
    cmdKomtVoorIn = DivKnop(fraAlgemeen, "cmdKomtVoorIn", "Speler komt voor in?", 3200, 300, 2900, 400,
                            "In welke zitting heeft een speler gespeeld?");
    cmdOntm = DivKnop(fraAlgemeen, "cmdOntm", "Aantal ontmoetingen?", 3200, 780, 2900, 400,
                      "Opvragen van het aantal ontmoetingen tussen paren.");
    cmdLijnStilzits = DivKnop(fraAlgemeen, "cmdLijnStilzits", "Lijnen met Stilzits", 3200, 1260, 2900, 400,
                              "Toont welke lijnen in de zittingen een stilzit hadden.");
    fraAllerlei = DivFrame(this, "fraAllerlei", "Allerlei", r, 2540, rb, 3920);
    cmdToonAlleSchemas = DivKnop(fraAllerlei, "cmdToonAlleSchemas", "Toon alle voorhanden schema's", 150, 300, 2900);
    cmdSchemaUitleg = DivKnop(fraAllerlei, "cmdSchemaUitleg", "Schema-uitleg", 150, 780, 2900);
    cmdPrLijnL = DivKnop(fraAllerlei, "cmdPrLijnL", "Print grote LIJN-letters ", 150, 1260, 2900, 400,
                         "Tbv Tafelaanduiding bij inschrijvingen");
    cmdTikkora = DivKnop(fraAllerlei, "cmdTikkora", "Start  TIKKORA", 150, 1740, 2900);
    cmdCtrAnalyse = DivKnop(fraAllerlei, "cmdCtrAnalyse", "Analyse van zitting-contracten in TLM", 150, 2220, 2900);
    cmdThuisFS = DivKnop(fraAllerlei, "cmdThuisFS", "Thuis-frequentiestaten direct uit de backups van NBB2.8/3", 150,
                         2700, 2900, 600, "Daarvoor is het NBB-Rekenprogramma niet nodig!!");
    cmdMaakScripts = DivKnop(fraAllerlei, "cmdMaakScripts", "Maak Scripts voor Aan- of Afmeldsites", 3200, 300, 2900);
    cmdToonNBBgaps = DivKnop(fraAllerlei, "cmdToonNBBgaps", "Toon vrije NBB-nummers (2.8) ", 3200, 780, 2900);
    cmdStartZorkanNANO = DivKnop(fraAllerlei, "cmdStartZorkanNANO", "1. Start Zorkan-NANO", 3200, 1260, 2900);
    cmdStartZorkan = DivKnop(fraAllerlei, "cmdStartZorkan", "2. Start Zorkan oorspr.", 3200, 1740, 2900);
    cmdInfoSchermen = DivKnop(fraAllerlei, "cmdInfoSchermen", "Info alle schermen", 3200, 2700, 2900, 400,
                              "Snelle informatie over 'alle' schermen van Talmoro.");
    cmdTerug = DivKnop(this, "cmdTerug", "Terug", 12285 - 1500 - 150, 7215 - 450 - 150, 1500, 450);
    cmdTerug->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));

    for (QPushButton* k : {cmdQuadrilo, cmdRanking, cmdGrandelo, cmdTLMUSS, cmdTikkora, cmdThuisFS, cmdStartZorkanNANO,
                           cmdStartZorkan})
        connect(k, &QPushButton::clicked, this, [this, k] { StartProgramma(k); });
    const auto open = [this](QPushButton* k, const char* naam) {
        connect(k, &QPushButton::clicked, this,
                [this, naam] { m_opener.open(QString::fromLatin1(naam), Wijze::Modaal); });
    };
    open(cmdNBB4acties, "diaNBBacties");
    open(cmdIndelingNBB4, "modNBB4ZitIndeling");
    open(cmdKomtVoorIn, "frmKomtVoorIn");
    open(cmdOntm, "frmOntmIngave");
    open(cmdLijnStilzits, "frmToonLijnStilzit");
    open(cmdToonAlleSchemas, "diaBekijkSchemas");
    open(cmdSchemaUitleg, "frmSchemaUitleg");
    open(cmdPrLijnL, "frmLijnletters");
    open(cmdCtrAnalyse, "frmCtrAnalyse");
    cmdToonRusttafels = DivKnop(fraAlgemeen, "cmdToonRusttafels", "Rusttafels uit Plinto", 3200, 1740, 2900, 400,
                                "Rusttafels die Plinto bijhoudt gedurende een CompetitieRonde, NIET voor Ranking.");
    cmdToonRusttafels->hide();
    open(cmdToonRusttafels, "frmToonRusttafels");
    open(cmdMaakScripts, "diaScripts");
    connect(cmdSpelvNaarBWS, &QPushButton::clicked, this, &frmDiversen::cmdSpelvNaarBWS_Click);
    connect(cmdZomerComp, &QPushButton::clicked, this, &frmDiversen::cmdZomerComp_Click);
    connect(cmdInfoSchermen, &QPushButton::clicked, this, &frmDiversen::cmdInfoSchermen_Click);
    connect(cmdToonNBBgaps, &QPushButton::clicked, this, &frmDiversen::cmdToonNBBgaps_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* k : findChildren<QPushButton*>()) tlm::PasOpschriftAan(k);
    Laden();
}

void frmDiversen::Laden() {
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    Label1->setText(QStringLiteral(
        "De RANKING-manager is direct te gebruiken want deze staat los van de gekozen (competitie-)zitting."));
    Label2->setText(QStringLiteral("Lees in de Ranking-manager over het hoe en wat."));
    Label3->setText(QStringLiteral(
        "Hiermee kunt u tbv het Viertallen de A4-invulformulieren printen, dit zijn tevens de gidsbriefjes."));
    const auto od = [this](const char* t) { return modHoofdvenster::Onderdrukt(m_st, QString::fromLatin1(t)); };
    const bool rank = m_st.RankAan == 1;
    fraRanking->setEnabled(rank);
    Label1->setEnabled(rank);
    Label2->setEnabled(rank);
    cmdRanking->setVisible(rank);
    if (od("ODRANK")) fraRanking->hide();
    if (od("ODNBB4VT")) fraViertallen->hide();
    const bool zitting = !m_st.ActieveZitting.isEmpty();
    Label4->setText(modDiversen::ZittingTekst(m_st));
    cmdIndelingNBB4->setEnabled(zitting);
    Label6->setEnabled(zitting);
    if (zitting)
        cmdIndelingNBB4->setToolTip(QStringLiteral("Gaat naar map: ") +
                                    tlm::PadIn(m_st.DocumentenMap, QStringLiteral("NBB4-ZittingIndelingen")));
    cmdInfoSchermen->setVisible(
        tlm::BestaatBestand(tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLM-schermoverzichten.pdf"))));
    cmdTLMUSS->setVisible(m_st.TLMussAan == 1);
    cmdToonNBBgaps->setVisible(m_st.ZOD28Uit != 1);
    cmdMaakScripts->setVisible(!(od("ODAANM") && od("ODAFM")));
    if (od("ODNBB4ZD")) fraNBB4->hide();
    cmdStartZorkan->setVisible(!od("ODZORKAN"));
}

void frmDiversen::StartProgramma(QPushButton* knop) {
    const modDiversen::Starter* s = modDiversen::StarterVan(knop->objectName());
    if (!s || !modDiversen::Start(m_st, *s)) return;  // the warning was shown; the window stays
    accept();
    if (s->eindigt && beeindig) beeindig();
}

void frmDiversen::cmdSpelvNaarBWS_Click() {
    if (m_zittingLijstLeeg && m_zittingLijstLeeg()) {
        m_st.meldingen().waarschuwing(QStringLiteral("Er is nog geen zitting actief in TLM!"));
        return;
    }
    // The deals the terminal database holds are replaced: Enter keeps them.
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Hiermee wordt de NBB.4-zitting (BWS-bestand) gevuld met de "
                                                          "spelverdelingen van deze TLM-zitting."),
                                           QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    m_opener.open(QStringLiteral("modSpelvNaarBWS"), Wijze::Modaal);
}

void frmDiversen::cmdZomerComp_Click() {
    if (m_st.ActieveZitting.left(4).toUpper() == QLatin1String("BWS-")) {
        m_st.meldingen().waarschuwing(QStringLiteral("Kies eerst een zitting die NIET begint met 'BWS-'."));
        return;
    }
    m_opener.open(QStringLiteral("frmCompIndInst"), Wijze::Modaal);
}

void frmDiversen::cmdInfoSchermen_Click() {
    modHoofdvenster::OpenDocument(m_st, QStringLiteral("TLM-schermoverzichten.pdf"));
}

void frmDiversen::cmdToonNBBgaps_Click() { modDiversen::StartNBBgaps(m_st); }

void frmDiversen::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton &&
        (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
            (Qt::ShiftModifier | Qt::ControlModifier))
        cmdTLMUSS->setVisible(cmdTLMUSS->isHidden());
    QDialog::mousePressEvent(e);
}

}  // namespace talmoro
