/*
 * Lets the user choose a ranking competition, or takes the current competition round, and seats
 * the pairs of its lines with an external console program. Form_Load reads settings and board,
 * then either blocks the window with a message or fills one row of widgets per line. Those rows,
 * the session number and the dummy lines are gathered by invoer into one input, which
 * cmdStart_Click hands to modPlintoIndelen::Indelen together with the console callback.
 * Synchronising takes the same path with SyncModus at 1. The paths, the settings and SyncModus
 * live in the shared Staat, so the steps that set them must come before the steps that read them.
 */
#include "frmPlinto.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Getallen.h"
#include "Melding.h"
#include "Schemabestand.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "diaFix.h"
#include "modFix.h"
#include "diaPliInstellingen.h"
#include "frmWatisPlinto.h"
#include "modMixParen.h"
#include "modParenfile.h"
#include "modPliData.h"
#include "modPliInstellingen.h"
#include "modRustta.h"
#include "modSchemas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace seatora {

namespace {

// These texts are more than labels: ZoekBwsSchemaNrs looks for the chosen one inside the headings
// of SchemaLijst, so a changed spelling here finds no movement there.
const QStringList kFpSeries{QStringLiteral("Multiplex_93"), QStringLiteral("Multiplex_88"), QStringLiteral("MultiTeam")};

// Rows count from 1, and character 64 comes just before 'A': row 1 gives "A" and row 10 gives "J".
QString FpLetter(int rij) { return QString(QChar(64 + rij)); }

// TLMpli.ini; one that cannot be written is named, and the settings hold for this run.
void FpBewaarInstellingen(Staat& st) {
    QString fout;
    if (!modPliInstellingen::Save_TLMpliIniFile(st, &fout))
        st.meldingen().waarschuwing(QStringLiteral("De Plinto-instellingen konden niet worden opgeslagen in ") +
                                    st.OptInstellingenPad + QStringLiteral(".\r\n") + fout);
}

// Shift and Control are tested one by one and not compared with the whole modifier set, so the
// click still counts when another modifier key is down as well.
bool FpCtrlShift(const QMouseEvent* e) {
    return e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier) && (e->modifiers() & Qt::ControlModifier);
}

}  // namespace

frmPlinto::frmPlinto(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setWindowTitle(QStringLiteral("Optimalisering van de ontmoetingen met Plinto"));
    setObjectName(QStringLiteral("frmPlinto"));
    // Indelen receives the console as a callable and does not start the process through this
    // class. The lambda passes this window as parent, so the progress dialog belongs to it.
    console = [this](const QStringList& a) { return DraaiPlintoConsole(m_st, a, this); };
    bouw();
}

// Creates the widgets and connections once; what is visible, enabled or filled is decided later by
// Form_Load and the methods it calls. The row arrays are used from index 1 to kRijen, so that an
// index is both the line number and the row in the grid, with grid row 0 for the headings.
void frmPlinto::bouw() {
    auto* hoofd = new QVBoxLayout(this);

    Frame1 = new QGroupBox(this);
    auto* f1 = new QVBoxLayout(Frame1);
    Label12 = new QLabel(Frame1);
    Label13 = new QLabel(Frame1);
    Label14 = new QLabel(Frame1);
    for (QLabel* l : {Label12, Label13, Label14}) f1->addWidget(l);
    f1->addWidget(new QLabel(QStringLiteral("Bij Competitie-Rondes worden Rusttafels bijgehouden, zie 'Diversen'"), Frame1));
    chkRTvorRonden = new QCheckBox(QStringLiteral("Rusttafels van vorige ronden ook meetellen"), Frame1);
    f1->addWidget(chkRTvorRonden);
    // The signal is clicked and not toggled: the setChecked in Form_Load must show the loaded
    // value without running this slot, which changes the setting and writes the file.
    connect(chkRTvorRonden, &QCheckBox::clicked, this, [this] {
        m_st.RusttafelsVorigeRonden = chkRTvorRonden->isChecked() ? 1 : 0;
        FpBewaarInstellingen(m_st);
    });
    hoofd->addWidget(Frame1);

    Frame2 = new QGroupBox(QStringLiteral("Kies de Ranking-Competitie waar deze zitting toe behoort."), this);
    auto* f2 = new QGridLayout(Frame2);
    cmbRankComps = new QComboBox(Frame2);
    cmbRankComps->setObjectName(QStringLiteral("cmbRankComps"));
    cmbRankComps->setMinimumWidth(220);
    Label1 = new QLabel(Frame2);
    txtZitnr = new QLineEdit(Frame2);
    txtZitnr->setObjectName(QStringLiteral("txtZitnr"));
    txtZitnr->setMaximumWidth(50);
    Label7 = new QLabel(Frame2);
    cmdVerwijder = tlm::Knop(QStringLiteral("Verwijder deze volledige plinto-data ..."), QStringLiteral("cmdVerwijder"), Frame2);
    cmdVerwijder->setToolTip(QStringLiteral("Verwijder ALLE indelingsgegevens van deze Ranking-competitie"));
    cmdVerwZitPliData = tlm::Knop(QStringLiteral("Verwijder de data van  de  laatste zitting ..."),
                                  QStringLiteral("cmdVerwZitPliData"), Frame2);
    cmdVerwZitPliData->setToolTip(QStringLiteral("Verwijder de indelingsgegevens van de LAATSTE zitting"));
    f2->addWidget(cmbRankComps, 0, 0, 1, 2);
    f2->addWidget(Label1, 0, 2, 1, 2);
    f2->addWidget(new QLabel(QStringLiteral("Zittingnummer:"), Frame2), 1, 0);
    f2->addWidget(txtZitnr, 1, 1);
    f2->addWidget(Label7, 1, 2);
    f2->addWidget(cmdVerwijder, 2, 0, 1, 2);
    f2->addWidget(cmdVerwZitPliData, 2, 2, 1, 2);
    // activated comes from a choice by the user and not from setCurrentIndex. VulRankComps
    // therefore calls cmbRankComps_Click itself after it has set the index.
    connect(cmbRankComps, &QComboBox::activated, this, [this](int) { cmbRankComps_Click(); });
    // textEdited is not sent by setText, so code that fills the field must call txtZitnr_Change
    // itself, as BepaalLaatsteZitting does. While the user types, the number is only taken over;
    // it is judged when editing is finished.
    connect(txtZitnr, &QLineEdit::textEdited, this, [this] { txtZitnr_Change(); });
    connect(txtZitnr, &QLineEdit::editingFinished, this, [this] { txtZitnr_LostFocus(); });
    connect(cmdVerwijder, &QPushButton::clicked, this, &frmPlinto::cmdVerwijder_Click);
    connect(cmdVerwZitPliData, &QPushButton::clicked, this, &frmPlinto::cmdVerwZitPliData_Click);
    hoofd->addWidget(Frame2);

    Frame3 = new QGroupBox(QStringLiteral("Instellingen voor maximaal 10 lijnen"), this);
    // With the filter a Ctrl+Shift click on this frame is handled in eventFilter and stops there.
    // Otherwise the press could travel on to the dialog's mousePressEvent, where the same keys
    // toggle the settings button.
    Frame3->installEventFilter(this);
    auto* f3 = new QGridLayout(Frame3);
    f3->addWidget(new QLabel(QStringLiteral("Geef paren een vaste plaats\nbijv 'rolstoelers' "), Frame3), 0, 1, 1, 2);
    auto* teken = new QLabel(QStringLiteral("Zie dit teken:"), Frame3);
    auto* vierkant = new QLabel(Frame3);
    vierkant->setFixedSize(12, 12);
    vierkant->setStyleSheet(QStringLiteral("border: 2px solid rgb(255,0,255);"));
    auto* tekenRij = new QHBoxLayout;
    tekenRij->addWidget(teken);
    tekenRij->addWidget(vierkant);
    cmdHelp1 = tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdHelp1"), Frame3);
    cmdHelp1->setMaximumWidth(28);
    tekenRij->addWidget(cmdHelp1);
    f3->addLayout(tekenRij, 0, 3);
    f3->addWidget(new QLabel(QStringLiteral("Lijn-schema's:"), Frame3), 0, 4);
    Label17 = new QLabel(QStringLiteral("CombiTafel in de lijn?"), Frame3);
    cmdCThelp = tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdCThelp"), Frame3);
    cmdCThelp->setMaximumWidth(28);
    f3->addWidget(Label17, 0, 5);
    f3->addWidget(cmdCThelp, 0, 6);
    for (int i = 1; i <= kRijen; ++i) {
        chkLijn[i] = new QCheckBox(QStringLiteral("Lijn ") + FpLetter(i), Frame3);
        cmdF[i] = tlm::Knop(QStringLiteral("Ingeven"), QStringLiteral("cmdF%1").arg(i), Frame3);
        cmbF[i] = new QComboBox(Frame3);
        cmbF[i]->setMinimumWidth(150);
        lblDL[i] = new QLabel(QStringLiteral("DL"), Frame3);
        lblSchNr[i] = new QLabel(Frame3);
        lblSchNr[i]->setMinimumWidth(230);
        chkCT[i] = new QCheckBox(Frame3);
        f3->addWidget(chkLijn[i], i, 0);
        f3->addWidget(cmdF[i], i, 1);
        f3->addWidget(cmbF[i], i, 2);
        f3->addWidget(lblDL[i], i, 3);
        f3->addWidget(lblSchNr[i], i, 4);
        f3->addWidget(chkCT[i], i, 5);
        // The row number is captured by value, so each row's slot keeps its own number after the
        // loop has moved on.
        connect(chkLijn[i], &QCheckBox::clicked, this, [this, i] { chkLijn_Click(i); });
        connect(cmdF[i], &QPushButton::clicked, this, [this, i] { cmdF_Click(i); });
    }
    Label9 = new QLabel(QStringLiteral("DL = Dummylijn (is een lege lijn, wordt wel verwerkt) "), Frame3);
    f3->addWidget(Label9, kRijen + 1, 0, 1, 5);
    prgVoortgang = new QProgressBar(Frame3);
    prgVoortgang->setObjectName(QStringLiteral("prgVoortgang"));
    lblStatus = new QLabel(Frame3);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblTijd = new QLabel(Frame3);
    auto* statusRij = new QHBoxLayout;
    statusRij->addWidget(new QLabel(QStringLiteral("Status:"), Frame3));
    statusRij->addWidget(lblStatus, 1);
    statusRij->addWidget(lblTijd);
    f3->addLayout(statusRij, kRijen + 2, 0, 1, 7);
    f3->addWidget(prgVoortgang, kRijen + 3, 0, 1, 7);
    prgVoortgang->hide();
    connect(cmdHelp1, &QPushButton::clicked, this, [this] { m_st.meldingen().bericht(WatisPlintoVastePlaatsTekst()); });
    connect(cmdCThelp, &QPushButton::clicked, this, [this] { m_st.meldingen().informatie(WatisPlintoCombiTekst()); });
    hoofd->addWidget(Frame3);

    FrameBWS = new QGroupBox(QStringLiteral("Gebruikte schema-serie"), this);
    auto* fb = new QHBoxLayout(FrameBWS);
    fb->addWidget(new QLabel(QStringLiteral("Kies de Schema-serie die is gebruikt voor deze BWS-zitting:"), FrameBWS));
    cmbSchGr = new QComboBox(FrameBWS);
    fb->addWidget(cmbSchGr);
    cmdSync = tlm::Knop(QStringLiteral("Synchroniseer ..."), QStringLiteral("cmdSync"), FrameBWS);
    cmdSync->setToolTip(QStringLiteral("Plinto-ontmoetingen aanpassen omdat er wijzigingen waren in deze gespeelde zitting"));
    fb->addWidget(cmdSync);
    // currentIndexChanged also fires when code changes the index, and Form_Load relies on that for
    // the first search. The numbers must be found before the files, because ZoekSchemaBestanden
    // takes its numbers for a BWS session from BwsSchemaNrs.
    connect(cmbSchGr, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_st.ActueleZitting.startsWith(QStringLiteral("BWS"))) return;
        ZoekBwsSchemaNrs();
        ZoekSchemaBestanden();
    });
    connect(cmdSync, &QPushButton::clicked, this, &frmPlinto::cmdSync_Click);
    FrameBWS->hide();
    hoofd->addWidget(FrameBWS);

    Frame10 = new QGroupBox(QStringLiteral("Melding"), this);
    Frame10->setStyleSheet(QStringLiteral("QGroupBox { background: rgb(255,255,192); }"));
    auto* f10 = new QVBoxLayout(Frame10);
    Label8 = new QLabel(Frame10);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setWordWrap(true);
    f10->addWidget(Label8);
    Frame10->hide();
    hoofd->addWidget(Frame10);

    auto* knoppen = new QGridLayout;
    cmdSync0 = tlm::Knop(QStringLiteral("Synchroniseer ..."), QStringLiteral("cmdSync0"), this);
    cmdSync0->setToolTip(QStringLiteral("Plinto-ontmoetingen aanpassen omdat er wijzigingen zijn in de indeling (bij nog geen contracten aanwezig)."));
    cmdPliInstel = tlm::Knop(QStringLiteral("Instellingen"), QStringLiteral("cmdPliInstel"), this);
    cmdStart = tlm::Knop(QStringLiteral("Start het optimaliseren"), QStringLiteral("cmdStart"), this);
    cmdWatisPlinto = tlm::Knop(QStringLiteral("Wat doet plinto?"), QStringLiteral("cmdWatisPlinto"), this);
    cmdWelke = tlm::Knop(QStringLiteral("Welke schema's?"), QStringLiteral("cmdWelke"), this);
    cmdVerplaatsUP = tlm::Knop(QStringLiteral("Lijnen omhoog"), QStringLiteral("cmdVerplaatsUP"), this);
    cmdVerplaatsUP->setToolTip(QStringLiteral("Schuif de lijnen in het linker scherm omhoog"));
    cmdVerplaatsDown = tlm::Knop(QStringLiteral("Lijnen omlaag"), QStringLiteral("cmdVerplaatsDown"), this);
    cmdVerplaatsDown->setToolTip(QStringLiteral("Schuif de lijnen in het linker scherm omlaag"));
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), this);
    knoppen->addWidget(cmdStart, 0, 0);
    knoppen->addWidget(cmdSync0, 0, 1);
    knoppen->addWidget(cmdPliInstel, 0, 2);
    knoppen->addWidget(cmdWatisPlinto, 1, 0);
    knoppen->addWidget(cmdWelke, 1, 1);
    knoppen->addWidget(cmdVerplaatsUP, 2, 0);
    knoppen->addWidget(cmdVerplaatsDown, 2, 1);
    knoppen->addWidget(cmdEinde, 2, 2);
    hoofd->addLayout(knoppen);
    // The button stays out of view until a Ctrl+Shift click on the dialog shows it, see
    // mousePressEvent.
    cmdPliInstel->hide();

    connect(cmdStart, &QPushButton::clicked, this, &frmPlinto::cmdStart_Click);
    connect(cmdSync0, &QPushButton::clicked, this, &frmPlinto::cmdSync0_Click);
    connect(cmdPliInstel, &QPushButton::clicked, this, [this] {
        diaPliInstellingen d(m_st, this);
        toon(d);
    });
    connect(cmdWatisPlinto, &QPushButton::clicked, this, [this] {
        frmWatisPlinto w(m_st, this);
        toon(w);
    });
    connect(cmdWelke, &QPushButton::clicked, this, [this] {
        m_st.meldingen().informatie(QStringLiteral("Toegestane schema's:\r\n\r\nmpx NBB '93 (6R, 8-24pa)\r\nmpx NBB '93 (7R, 8-28pa)\r\n") +
                                    QStringLiteral("mpx NBB '88 (6R, 8-24pa)\r\nmpx NBB '88 (7R, 8-28pa)\r\nTeam (6R, 8-24pa)\r\nTeam (7R, 8-24!pa)"));
    });
    connect(cmdVerplaatsUP, &QPushButton::clicked, this, [this] {
        // schuifBord is optional: when it is not set the button does nothing. The argument gives
        // the direction, false for up and true for down.
        if (schuifBord) schuifBord(false);
    });
    connect(cmdVerplaatsDown, &QPushButton::clicked, this, [this] {
        if (schuifBord) schuifBord(true);
    });
    connect(cmdEinde, &QPushButton::clicked, this, &frmPlinto::cmdEinde_Click);
}

// When toonModaal is set it takes the place of exec, so a caller can work the dialog without a
// blocking loop. cmdF_Click reads d.result() afterwards, so a replacement must leave the dialog
// with its result set.
void frmPlinto::toon(QDialog& d) {
    if (toonModaal) toonModaal(d);
    else d.exec();
}

// Prepares the window for the session in m_st. The order counts: the ini path must be set before
// the settings are loaded, the settings before the check box shows them, and the board must be
// read before OpeningsMelding can judge it.
void frmPlinto::Form_Load() {
    Meld9 = 0;
    VvvBestandenGevonden = 0;
    // What a killed run or removal left in the optimiser folder goes first (a work folder
    // renamed aside to be removed, a save cut off); a folder with the read-only mark is said.
    static_cast<void>(tlm::OpenSchrijfmappen({{m_st.PlintoMap, {}}}, QStringLiteral("de Plinto-map"), m_st.meldingen(),
                                             &m_st.AlleenLezenGemeld));
    m_st.OptInstellingenPad = modPliInstellingen::InstellingenPad(m_st);
    if (const QString fout = modPliInstellingen::Load_TLMpliIniFile(m_st); !fout.isEmpty()) m_st.meldingen().waarschuwing(fout);
    chkRTvorRonden->setChecked(m_st.RusttafelsVorigeRonden == 1);
    if (m_st.RusttafelsVorigeRonden == 1) FpBewaarInstellingen(m_st);
    bordParen = modPlintoOpzet::BordNaarLijnRegels(m_st);
    // The fixed-table pairs decide which rows may be given fixed pairs.
    if (m_st.LijnSchemaLijst.isEmpty()) {
        // The flag is put back as it was, so that this preparatory step cannot change it for later
        // code. cmbRankComps_Click, for one, stops its set-up when FoutVlag is 1 after making the
        // pairs file.
        const int fout = m_st.FoutVlag;
        modSchemas::BepaalLijnSchemas(m_st);
        m_st.FoutVlag = fout;
    }
    MeldingGetoond = 0;
    DummyLijn.fill(0);
    BwsSchemaNrs.clear();
    NieuweParenAlle.clear();

    // A non-empty text means that this session cannot be seated. The window then keeps just the
    // message and the general buttons, and neither the ranking list nor the round is set up.
    const QString melding = modPlintoOpzet::OpeningsMelding(m_st, bordParen);
    if (!melding.isEmpty()) {
        ToonMelding(melding);
        cmdSync->setEnabled(false);
        Frame1->hide();
        Frame2->hide();
        return;
    }
    if (m_st.IsCompetitie == 0) {
        VulRankComps();
        Frame1->hide();
        Frame2->show();
        for (int i = 1; i <= kRijen; ++i) chkCT[i]->hide();
        Label17->hide();
        cmdCThelp->hide();
    } else {
        Label12->setText(QStringLiteral("Competitie: ") + m_st.ActueleCompetitie);
        Label13->setText(QStringLiteral("Ronde ") + QString::number(m_st.ActueleRonde));
        Label14->setText(QStringLiteral("Actuele zitting = ") + QString::number(m_st.ActueleRondeZitting));
        Frame2->hide();
        Frame1->show();
        CompRondeOpzetten();
    }
    // One of three signs is enough: column 9 of the first line is 1, the session name starts with
    // BWS, or CtrBestandBestaat is 1. Such a session is offered synchronising and not a new
    // seating. Only the BWS name makes the series box search for numbers; with the other two signs
    // ZoekSchemaBestanden keeps using column 12 of the line table.
    const bool bws = tlm::Val(m_st.LijnTabel.waarde(1, 9)) == 1 || m_st.ActueleZitting.startsWith(QStringLiteral("BWS")) ||
                     m_st.CtrBestandBestaat == 1;
    if (!bws) {
        // VulRankComps may have blocked the window in the meantime. The test on m_geblokkeerd,
        // here and in the branch below, keeps the buttons hidden that ToonMelding has just taken
        // away.
        cmdSync0->setVisible(!m_geblokkeerd);
        cmdSync->hide();
    } else if (!m_geblokkeerd) {
        FrameBWS->show();
        // Filling an empty box makes its first entry current, here without a signal. Setting index
        // 0 straight after that would be no change and the slot would stay silent; going by way of
        // -1 makes the last call a real change, so the first series is looked up.
        cmbSchGr->blockSignals(true);
        cmbSchGr->clear();
        cmbSchGr->addItems(kFpSeries);
        cmbSchGr->blockSignals(false);
        cmbSchGr->setCurrentIndex(-1);
        cmbSchGr->setCurrentIndex(0);
        cmdSync->show();
        cmdSync->setEnabled(true);
        cmdSync->setDefault(true);
        cmdStart->hide();
        cmdPliInstel->hide();
        cmdSync0->hide();
        VergrendelLijnRegels(1);
    }
    // The flag is 1 when MeldVvvRanking or MeldVvvLijn found files that were not removed, because
    // the user declined or the removal failed. The frames and start buttons are then disabled,
    // while the button to leave the window still works.
    if (VvvBestandenGevonden == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{FrameBWS, Frame1, Frame2, Frame3, cmdStart, cmdSync0})
            w->setEnabled(false);
    }
}

// Blocks the window and gives the reason. m_geblokkeerd is what later steps look at, so that they
// do not show the hidden buttons again. With ODPLI among the suppressed keys the message frame
// stays hidden, but the block holds all the same.
void frmPlinto::ToonMelding(const QString& tekst) {
    m_geblokkeerd = true;
    Frame3->hide();
    cmdStart->hide();
    cmdSync->hide();
    cmdSync0->hide();
    FrameBWS->hide();
    Label8->setText(tekst);
    Frame10->setVisible(!m_st.OnderdrukSleutels.contains(QStringLiteral("ODPLI")));
    MeldingGetoond = 1;
}

// One ticked line is enough to start. Ticks set by code send no clicked signal, so methods that
// change them, such as rijenOpzetten and BepaalDummyLijnen, have to call this themselves.
void frmPlinto::StartKnopBijwerken() {
    bool een = false;
    for (int i = 1; i <= kRijen; ++i) een = een || chkLijn[i]->isChecked();
    cmdStart->setEnabled(een);
}

// The schema label of each row is left in view, since synchronising still needs to show which
// movement is used. Any flag other than 1 leaves the rows alone; there is no way back to unlocked
// rows in this method.
void frmPlinto::VergrendelLijnRegels(int vlag) {
    if (vlag != 1) return;
    for (int i = 1; i <= kRijen; ++i) {
        chkLijn[i]->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdF[i], cmbF[i], lblDL[i], chkCT[i]}) w->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cmdHelp1, lblStatus, lblTijd, Label17, cmdCThelp, Label9}) w->hide();
}

void frmPlinto::chkLijn_Click(int index) {
    prgVoortgang->hide();
    const bool aan = chkLijn[index]->isChecked();
    // Fixed pairs can be entered only for a line whose mark is in LijnSchemaLijst: for row 3 the
    // text "#C" is looked for.
    cmdF[index]->setEnabled(aan && m_st.LijnSchemaLijst.contains(u'#' + FpLetter(index)));
    cmbF[index]->setEnabled(aan);
    lblSchNr[index]->setEnabled(aan);
    // Switching a line off drops its fixed pairs, and ticking it again starts with an empty list.
    // The dummy lines are worked out last, because they depend on the ticks.
    if (!aan) cmbF[index]->clear();
    StartKnopBijwerken();
    if (m_st.IsCompetitie == 0) BepaalDummyLijnen();
}

// First brings all rows to the same empty, hidden state, then shows and ticks the first
// AantalOptLijnen. With 4 lines, rows 1 to 4 are ticked and the others stay unticked, so nothing
// of an earlier choice reaches invoer. The dummy labels are hidden here and shown again by
// toonDummyLijnen.
void frmPlinto::rijenOpzetten(bool competitie) {
    for (int i = 1; i <= kRijen; ++i) {
        chkLijn[i]->setChecked(false);
        cmbF[i]->clear();
        lblSchNr[i]->clear();
        SchemaBestand[i].clear();
        for (QWidget* w : std::initializer_list<QWidget*>{chkLijn[i], cmdF[i], cmbF[i], lblSchNr[i], lblDL[i]}) w->hide();
        if (competitie) {
            chkCT[i]->setChecked(false);
            chkCT[i]->hide();
        }
    }
    for (int i = 1; i <= AantalOptLijnen && i <= kRijen; ++i) {
        for (QWidget* w : std::initializer_list<QWidget*>{chkLijn[i], cmdF[i], cmbF[i], lblSchNr[i]}) w->show();
        chkLijn[i]->setEnabled(true);
        chkLijn[i]->setChecked(true);
        cmdF[i]->setEnabled(true);
        cmbF[i]->setEnabled(true);
        lblSchNr[i]->setEnabled(true);
        if (!m_st.LijnSchemaLijst.contains(u'#' + FpLetter(i))) cmdF[i]->setEnabled(false);
    }
    StartKnopBijwerken();
}

void frmPlinto::VulRankComps() {
    MeldingGetoond = 0;
    cmbRankComps->clear();
    const QStringList comps = modPlintoOpzet::RankingCompetities(m_st);
    if (comps.isEmpty()) {
        ToonMelding(QStringLiteral("Er zijn in TLM nog geen Ranking-competities aanwezig!\r\n\r\n") +
                    QStringLiteral("Een Ranking-competitie wordt aangemaakt in 'Diversen' > 'Start Rankingmanager'.\r\n\r\n") +
                    QStringLiteral("Essentieel is dat het aantal standaard com-\r\npetitielijnen vast ligt."));
        return;
    }
    cmbRankComps->addItems(comps);
    // indexOf gives -1 when the remembered competition is not in the list; the first one is then
    // chosen.
    const int i = comps.indexOf(m_st.StandaardRankComp);
    cmbRankComps->setCurrentIndex(i < 0 ? 0 : i);
    cmbRankComps_Click();
}

// Sets up everything for the chosen competition. m_rankKlaar goes to false at the start and to
// true on the last line, so each early return leaves it false and cmdStart_Click refuses to run on
// half a set-up. A new check that can fail belongs before that last line.
void frmPlinto::cmbRankComps_Click() {
    const QString comp = cmbRankComps->currentText();
    for (int i = 1; i <= kRijen; ++i) lblDL[i]->hide();
    Label9->hide();
    m_st.StandaardRankComp = comp;
    cmdStart->setEnabled(false);
    m_rankKlaar = false;
    // A competition whose folder the optimiser keeps for itself is neither seated nor removed;
    // another may be chosen.
    const QString eigen = modPliData::EigenMapFout(comp);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdVerwijder, cmdVerwZitPliData}) w->setEnabled(eigen.isEmpty());
    if (!eigen.isEmpty()) {
        m_st.meldingen().waarschuwing(eigen);
        // Remembers that the rows were switched off for the name alone. If Frame3 was already
        // disabled for another reason the mark is not set, and choosing a competition with a
        // usable name does not enable it by mistake.
        if (Frame3->isEnabled()) m_rijenUitVoorNaam = true;
        Frame3->setEnabled(false);
        return;
    }
    if (m_rijenUitVoorNaam) Frame3->setEnabled(true);
    m_rijenUitVoorNaam = false;
    QString mapFout;
    // The paths come first: when they cannot be set, the ini is not read at all. Either failure
    // gives the same warning, with the folder's own error added when there is one.
    if (!modPlintoOpzet::ZetRankPaden(m_st, comp, &mapFout) ||
        !modPlintoOpzet::LeesRankingIni(m_st, comp, AantalOptLijnen, m_st.RankGroep)) {
        m_st.meldingen().waarschuwing(QStringLiteral("Er is een fout opgetreden bij het ophalen van de RankingCompetitie.") +
                                      (mapFout.isEmpty() ? QString() : QStringLiteral("\r\n") + mapFout));
        Frame2->setEnabled(false);
        Frame3->setEnabled(false);
        cmdStart->setEnabled(false);
        return;
    }
    // A removal of a session cut off in the competition's folders is finished first (or said,
    // as the read-only mark is: the window reads on and refuses what it cannot write then).
    static_cast<void>(modPliData::OpenLijnMap(m_st, modPlintoOpzet::LijnMap(m_st),
                                              QStringLiteral("de Plinto-data van '") + comp + u'\''));
    modParenfile::MaakParenfileRanking(m_st);
    // Without a pairs file the set-up ends here, with m_rankKlaar still false.
    if (m_st.FoutVlag == 1) return;
    Frame2->setEnabled(true);
    cmdStart->setEnabled(false);
    Label1->setText(QStringLiteral("Deze Competitie heeft standaard ") + QString::number(AantalOptLijnen) + QStringLiteral(" lijnen."));
    AantalZittingLijnen = modPlintoOpzet::AantalGewoneLijnen(m_st);
    // Three limits are checked before a row is touched: the number of standard lines must be
    // known, not smaller than the number of lines in this session, and not above kRijen. With 4
    // standard lines, a session of 3 passes and one of 5 is refused. The last limit also keeps the
    // row arrays within their bounds.
    if (AantalOptLijnen == 0) {
        ToonMelding(QStringLiteral("Bij deze RankingCompetitie is het aantal (standaard-) lijnen in de zittingen niet bekend.\r\n\r\nU moet dat eerst opgeven!"));
        return;
    }
    if (AantalZittingLijnen > AantalOptLijnen) {
        ToonMelding(QStringLiteral("Het aantal Zittinglijnen (") + QString::number(AantalZittingLijnen) +
                    QStringLiteral(") is groter dan het aantal standaard-Competitielijnen )") + QString::number(AantalOptLijnen) +
                    QStringLiteral(").\r\n\r\nDat is niet toegestaan!"));
        return;
    }
    if (AantalOptLijnen > kRijen) {
        ToonMelding(QStringLiteral("Deze Competitie heeft standaard ") + QString::number(AantalOptLijnen) +
                    QStringLiteral(" lijnen; met Plinto kunnen hoogstens 10 lijnen worden ingedeeld."));
        return;
    }
    // The order below is needed. rijenOpzetten sets the ticks and BepaalLaatsteZitting the session
    // number; BepaalDummyLijnen uses both, and ZoekSchemaBestanden skips the rows that are then
    // marked as dummy.
    DummyLijn.fill(0);
    rijenOpzetten(false);
    BepaalLaatsteZitting();
    BepaalDummyLijnen();
    ZoekSchemaBestanden();
    NieuweParenAlle = modMixParen::BepaalNieuweParenAlle(m_st.lstPID, m_st.AantalVasteParen, m_st.MaxVasteParen,
                                                        bordParen.lijnRegels);
    MeldVvvRanking();
    m_rankKlaar = true;
}

void frmPlinto::BepaalLaatsteZitting() {
    // A session counts only when every line has its export; one that is not, is offered to
    // be run again.
    Keten = modPliData::BepaalKetenStand(modPlintoOpzet::LijnMap(m_st), u'R', AantalOptLijnen);
    HoogsteZittingNr = Keten.klaar;
    Label7->setText(modPliData::LaatsteTekst(Keten));
    // An unfinished session goes before the last finished one: with 4 finished and 5 unfinished
    // the field shows 5, with none unfinished it shows 4.
    txtZitnr->setText(QString::number(Keten.onvolledig > 0 ? Keten.onvolledig : HoogsteZittingNr));
    txtZitnr_Change();
}

// Turns the text into ZittingNr without a message. Text that is no number, such as "abc" or an
// empty field, becomes 0, and so does a number for which NaarInt16 gives no value; 0 is below the
// range that can be started. The dummy lines depend on the number and are worked out again, except
// for a session that has column 9 at 1 or a CtrBestandBestaat of 1.
void frmPlinto::txtZitnr_Change() {
    bool ok = false;
    const double v = txtZitnr->text().trimmed().toDouble(&ok);
    const auto n = ok ? tlm::NaarInt16(static_cast<double>(tlm::RondHalfEven(v))) : std::nullopt;
    ZittingNr = n.value_or(0);
    if (tlm::Val(m_st.LijnTabel.waarde(1, 9)) != 1 && m_st.CtrBestandBestaat != 1) BepaalDummyLijnen();
}

// Reads the field once more, so the check never runs on an older number. The unfinished session is
// tested first and the general range after it, so at most one warning appears. On a refusal the
// focus goes back to the field and the result is false.
bool frmPlinto::txtZitnr_LostFocus() {
    txtZitnr_Change();
    QString fout = modPliData::OnvolledigeZittingFout(Keten, ZittingNr);
    if (fout.isEmpty()) fout = modPlintoIndelen::ZittingNrFout(ZittingNr, HoogsteZittingNr);
    if (!fout.isEmpty()) {
        m_st.meldingen().waarschuwing(fout);
        txtZitnr->setFocus();
        return false;
    }
    return true;
}

void frmPlinto::BepaalDummyLijnen() {
    // The limits protect the arrays, which have rows up to kRijen, while AantalOptLijnen can be
    // larger until cmbRankComps_Click has refused it. In a competition round there are no dummy
    // lines to work out.
    if (m_st.IsCompetitie != 0 || AantalOptLijnen < 1 || AantalOptLijnen > kRijen) return;
    const std::vector<bool> uit = modPlintoOpzet::UitgeschakeldeRijen(m_st, bordParen, AantalOptLijnen);
    std::vector<bool> aangevinkt;
    for (int i = 1; i <= AantalOptLijnen; ++i) {
        // The vectors count from 0 and the rows from 1, so uit[0] belongs to line A. A row that is
        // switched off loses its tick before aangevinkt is filled; DummyLijnen therefore sees it
        // as not ticked.
        if (uit[static_cast<size_t>(i - 1)]) {
            chkLijn[i]->setEnabled(false);
            chkLijn[i]->setChecked(false);
            cmdF[i]->hide();
            cmbF[i]->clear();
            cmbF[i]->hide();
            lblSchNr[i]->clear();
            lblSchNr[i]->hide();
        }
        aangevinkt.push_back(chkLijn[i]->isChecked());
    }
    const std::vector<bool> dummy = modPlintoOpzet::DummyLijnen(aangevinkt, ZittingNr, HoogsteZittingNr);
    DummyLijn.fill(0);
    for (int i = 1; i <= AantalOptLijnen; ++i) DummyLijn[i] = dummy[static_cast<size_t>(i - 1)] ? 1 : 0;
    toonDummyLijnen();
    StartKnopBijwerken();
}

void frmPlinto::toonDummyLijnen() {
    bool een = false;
    for (int i = 1; i <= kRijen; ++i) {
        lblDL[i]->setVisible(i <= AantalOptLijnen && DummyLijn[i] == 1);
        // isVisibleTo asks whether the label would be visible once its frame is. isVisible would
        // be false for each label as long as the window itself is not on screen, and the
        // explanation would then stay hidden.
        een = een || lblDL[i]->isVisibleTo(Frame3);
    }
    Label9->setVisible(een);
}

void frmPlinto::CompRondeOpzetten() {
    cmdStart->setEnabled(false);
    AantalZittingLijnen = modPlintoOpzet::AantalGewoneLijnen(m_st);
    // AantalZittingLijnen keeps the real number of lines and AantalOptLijnen is cut to the rows on
    // the window. The loops over AantalZittingLijnen therefore test kRijen as well.
    AantalOptLijnen = std::min(AantalZittingLijnen, kRijen);
    DummyLijn.fill(0);
    rijenOpzetten(true);
    for (int i = 1; i <= kRijen; ++i) lblDL[i]->hide();
    Label9->hide();
    ZoekSchemaBestanden();
    int metCombi = 0;
    std::array<int, kRijen + 1> combi{};
    // i runs over the table and n over the lines without a 1 in column 7. If table row 2 is
    // skipped, row 3 is stored in combi[2]. Lines beyond kRijen are not stored but do count in
    // metCombi.
    for (int i = 1, n = 0; i <= m_st.LijnTabel.rijen(); ++i) {
        if (m_st.LijnTabel.waarde(i, 7).trimmed() == u"1") continue;
        ++n;
        const int c = tlm::RondGeheel(tlm::Val(m_st.LijnTabel.waarde(i, 15)));
        if (n <= kRijen) combi[n] = c;
        if (c > 0) ++metCombi;
    }
    // The choice appears only when at least two lines have a value above 0 in column 15; with a
    // single one the boxes, the label and the help button stay hidden.
    Label17->setVisible(metCombi > 1);
    cmdCThelp->setVisible(metCombi > 1);
    for (int i = 1; i <= AantalOptLijnen; ++i) chkCT[i]->setVisible(metCombi > 1 && combi[i] >= 1);
    // ZetCompPaden puts the folder of one line in the state, and MaakParenfileRonde gets nothing
    // but that state. The two calls must stay together for each line; when the folder fails the
    // line is skipped, so no pairs file is made with the paths of another line.
    for (int i = 1; i <= AantalZittingLijnen && i <= kRijen; ++i) {
        QString mapFout;
        if (!modPlintoOpzet::ZetCompPaden(m_st, i, &mapFout)) {
            m_st.meldingen().waarschuwing(QStringLiteral("De map van lijn ") + FpLetter(i) + QStringLiteral(" in '") +
                                          QDir::toNativeSeparators(m_st.PlintoMap) +
                                          QStringLiteral("' kan niet worden gemaakt; voor die lijn is geen parenbestand gemaakt.") +
                                          (mapFout.isEmpty() ? QString() : QStringLiteral("\r\n") + mapFout));
            continue;
        }
        modParenfile::MaakParenfileRonde(m_st);
    }
    // Runs from line A upwards, because MeldVvvLijn clears the shared flag at A and later lines
    // can only set it.
    for (int i = 1; i <= AantalZittingLijnen && i <= kRijen; ++i) MeldVvvLijn(QChar(64 + i));
}

void frmPlinto::ZoekBwsSchemaNrs() {
    // One number per ordinary line: the movement of the chosen series with the line's pairs
    // and rounds; "0" when the series has none or more than one, and those lines are named.
    BwsSchemaNrs.clear();
    const QString serie = cmbSchGr->currentText();
    QStringList problemen;
    for (int i = 1; i <= m_st.LijnTabel.rijen(); ++i) {
        if (tlm::Val(m_st.LijnTabel.waarde(i, 7)) != 0) continue;
        // The key joins pairs and rounds: 12 in column 3 and 10 in column 14 give "P12R10". A
        // heading must contain both this key and the series name, and its number is read from its
        // first eight characters.
        const QString sleutel = u'P' + tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(m_st.LijnTabel.waarde(i, 3))), 2) + u'R' +
                                tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(m_st.LijnTabel.waarde(i, 14))), 2);
        QStringList gevonden;
        for (const QString& kop : m_st.SchemaLijst)
            if (!kop.isEmpty() && kop.contains(serie) && kop.contains(sleutel))
                gevonden << QString::number(tlm::GeheelDeel(tlm::Val(kop.left(8))));
        // Also a line without a single clear match gets an entry. The list is read by position in
        // ZoekSchemaBestanden, so leaving one out would give the next lines the wrong number.
        BwsSchemaNrs << (gevonden.size() == 1 ? gevonden.first() : QStringLiteral("0"));
        const QString lijn = QStringLiteral("Lijn ") + QChar(64 + i) + QStringLiteral(" (") + sleutel + QStringLiteral("): ");
        if (gevonden.isEmpty()) problemen << lijn + QStringLiteral("geen schema gevonden.");
        else if (gevonden.size() > 1) problemen << lijn + QStringLiteral("meerdere schema's gevonden (") + gevonden.join(QStringLiteral(", ")) + u')';
    }
    if (!problemen.isEmpty())
        m_st.meldingen().waarschuwing(QStringLiteral("In de schema-serie ") + serie + QStringLiteral(":\r\n") +
                                      problemen.join(QStringLiteral("\r\n")));
}

// Keeps the file name and the label in step. The text "Niet gevonden!" is for display;
// SchemaBestand stays empty then, and that is what invoer passes on.
void frmPlinto::zetSchemaLabel(int rij, const QString& naam) {
    SchemaBestand[rij] = naam;
    lblSchNr[rij]->setText(naam.isEmpty() ? QStringLiteral("Niet gevonden!") : naam);
    lblSchNr[rij]->setStyleSheet(naam.isEmpty() ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void frmPlinto::ZoekSchemaBestanden() {
    const bool bws = m_st.ActueleZitting.startsWith(QStringLiteral("BWS"));
    // In a BWS session with a ranking competition this is first called before the series box is
    // filled, when Form_Load has just emptied the numbers. It returns then, and the slot of the
    // box calls it again with numbers present.
    if (bws && BwsSchemaNrs.isEmpty()) return;
    for (int i = 1, n = 0; i <= m_st.LijnTabel.rijen() && i <= kRijen; ++i) {
        if (tlm::Val(m_st.LijnTabel.waarde(i, 7)) != 0) continue;
        ++n;
        if (DummyLijn[i] != 0) continue;
        // n is raised before the dummy test, so a dummy line still uses up its place in
        // BwsSchemaNrs. When table row 2 is not an ordinary line, row 3 has n at 2 and reads entry
        // 1. A missing entry gives an empty text, thus 0, and the label says that nothing was
        // found.
        const int nummer = bws ? BwsSchemaNrs.value(n - 1).toInt() : tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(i, 12)));
        zetSchemaLabel(i, nummer > 0 ? modPlintoOpzet::ZoekSchemaBestand(m_st, nummer) : QString());
    }
}

QString frmPlinto::lijnPadTekst() const { return QStringLiteral("Plinto/") + m_st.RondeMap + u'/' + m_st.LijnMapNaam; }

// Returns true only when the files are gone. A refusal by the user gives false without a further
// message, a failed removal gives false after its warning; the callers treat both as files still
// present.
bool frmPlinto::RuimVvvOp(const QString& lijnMap, const QStringList& namen, const QString& tekst) {
    auto& m = m_st.meldingen();
    if (!m.vraagVerwijderen(tekst + modPlintoOpzet::VvvVraag(), {}, tlm::MeldingSoort::Waarschuwing,
                            tlm::VerliesKnoppen::OKAnnuleren))
        return false;
    QString fout;
    if (modPlintoOpzet::VerwijderVvvBestanden(lijnMap, namen, &fout)) return true;
    m.waarschuwing(fout);
    return false;
}

void frmPlinto::MeldVvvRanking() {
    VvvBestandenGevonden = 0;
    const QString map = modPlintoOpzet::LijnMap(m_st);
    const QStringList namen = modPlintoOpzet::VvvBestanden(map);
    if (namen.isEmpty()) return;
    if (!RuimVvvOp(map, namen, modPlintoOpzet::VvvRankingTekst(lijnPadTekst(), namen))) VvvBestandenGevonden = 1;
}

void frmPlinto::MeldVvvLijn(QChar letter) {
    // The flag covers all lines of the round, so it is cleared at the first letter and not for
    // each line. A file left in line A thus still counts after line B turned out to be empty.
    if (letter == u'A') VvvBestandenGevonden = 0;
    const QString ronde = modRustta::RondeMapNaam(m_st, m_st.ActueleRonde);
    const QString map = tlm::PadIn(m_st.PlintoMap, ronde + u'/' + letter);
    const QStringList namen = modPlintoOpzet::VvvBestanden(map);
    if (namen.isEmpty()) return;
    if (!RuimVvvOp(map, namen, modPlintoOpzet::VvvLijnTekst(QStringLiteral("Plinto/") + ronde, letter, namen)))
        VvvBestandenGevonden = 1;
}

// Copies the window into a plain structure, so the run works from values and not from widgets. All
// kRijen rows go along, hidden ones too, and row 1 ends up at index 0 of rijen. Of the fixed pairs
// only the text is passed, not the key stored beside it, which is why cmdStart_Click refreshes
// those texts first.
modPlintoIndelen::Invoer frmPlinto::invoer() const {
    modPlintoIndelen::Invoer in;
    in.competitie = m_st.IsCompetitie == 1;
    in.zittingNr = ZittingNr;
    in.hoogsteZittingNr = HoogsteZittingNr;
    in.aantalOptLijnen = AantalOptLijnen;
    in.aantalZittingLijnen = AantalZittingLijnen;
    in.rtVorigeRonden = chkRTvorRonden->isChecked();
    in.lijnRegels = bordParen.lijnRegels;
    in.nieuweParenAlle = NieuweParenAlle;
    for (int i = 1; i <= kRijen; ++i) {
        modPlintoIndelen::RijKeuze r;
        r.aangevinkt = chkLijn[i]->isChecked();
        r.dummy = DummyLijn[i] == 1;
        r.schemaBestand = SchemaBestand[i];
        for (int k = 0; k < cmbF[i]->count(); ++k) r.fixItems << cmbF[i]->itemText(k);
        r.combiTafel = chkCT[i]->isChecked();
        in.rijen.push_back(r);
    }
    return in;
}

void frmPlinto::cmdStart_Click() {
    // A ranking competition whose set-up failed has told why; nothing runs on what another
    // choice left behind (its folders, lines and pairs file).
    if (m_st.IsCompetitie == 0 && !m_rankKlaar) {
        if (const QString eigen = modPliData::EigenMapFout(cmbRankComps->currentText()); !eigen.isEmpty())
            m_st.meldingen().waarschuwing(eigen);
        m_st.SyncModus = 0;
        return;
    }
    // Takes over what is in the field now, also when the user started without leaving it. It has
    // to come before invoer, which copies ZittingNr.
    if (m_st.IsCompetitie == 0) txtZitnr_Change();
    // A run before this one in the window may have seated lines anew: this run starts from
    // the board as it is now.
    BordOpnieuwLezen();
    const modPlintoIndelen::Invoer in = invoer();
    if (!modPlintoIndelen::MagStarten(m_st, in)) {
        // The field gets the focus only when the number is the cause: with 4 as the highest
        // session, 1 to 5 are accepted, while 0 and 6 bring the user back to the field.
        if (m_st.IsCompetitie == 0 && (in.zittingNr <= 0 || in.zittingNr > in.hoogsteZittingNr + 1)) txtZitnr->setFocus();
        if (m_st.SyncModus == 0) lblStatus->clear();
        return;
    }
    // The range ends at 1 or higher, because Qt shows a bar from 0 to 0 as a busy indicator
    // without a position.
    prgVoortgang->setRange(0, std::max(AantalOptLijnen, 1));
    prgVoortgang->setValue(0);
    prgVoortgang->show();
    lblStatus->setText(QStringLiteral("Start indeling met Plinto"));
    modPlintoIndelen::Voortgang v;
    // The run is called from the window's own thread, so the new status would not be painted until
    // control returns to the event loop; processEvents lets it appear now.
    v.status = [this](const QString& t) {
        lblStatus->setText(t);
        QApplication::processEvents();
    };
    v.lijnKlaar = [this](int lijn, const QString& tijd) {
        prgVoortgang->setValue(lijn);
        lblTijd->setText(tijd);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    laatsteEinde = modPlintoIndelen::Indelen(m_st, in, console, v);
    QApplication::restoreOverrideCursor();
    // A finished run closes the window through cmdEinde_Click, which also resets SyncModus and
    // saves the settings. Any other end keeps the window open; after a refusal the start button is
    // disabled as well.
    if (laatsteEinde == modPlintoIndelen::Einde::Klaar) {
        cmdEinde_Click();
        return;
    }
    if (laatsteEinde == modPlintoIndelen::Einde::Geweigerd) {
        prgVoortgang->hide();
        cmdStart->setEnabled(false);
    }
    // What this run left of the chain: the session that is not done is offered again.
    if (m_st.IsCompetitie == 0) BepaalLaatsteZitting();
    m_st.SyncModus = 0;
    BordOpnieuwLezen();  // the fixed pairs as the lines now stand
}

void frmPlinto::cmdSync0_Click() {
    m_st.SyncModus = 0;
    if (!m_st.meldingen().vraagOKAnnuleren(
            QStringLiteral("Plinto onthoudt de indeling van elke geoptimaliseerde zitting.\r\n") +
            QStringLiteral("Als naderhand een zittingindeling wordt gewijzigd (bijv door absentie van spelers o.d.) dan moet die plinto-data worden aangepast, dat noemen we Synchroniseren.\r\n\r\n") +
            QStringLiteral("Wilt u doorgaan?")))
        return;
    cmdSync_Click();
}

void frmPlinto::cmdSync_Click() {
    // SyncModus is cleared first and set to 1 only when the checks have passed, so a refused
    // request does not leave the state in synchronising mode. cmdStart_Click then does the work in
    // the same way as for a new seating.
    m_st.SyncModus = 0;
    if (m_st.IsCompetitie == 0) {
        txtZitnr_Change();
        // A session of which some lines have their export may be synchronised too.
        if (!modPliData::MagSynchroniseren(m_st, ZittingNr, std::max(HoogsteZittingNr, Keten.hoogste))) return;
    }
    m_st.SyncModus = 1;
    cmdStart_Click();
}

void frmPlinto::cmdVerwijder_Click() {
    const QString comp = cmbRankComps->currentText();
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat de plinto-indelingsgegevens van: \r\n'") + comp +
                                               QStringLiteral("'\r\nverwijderd mogen worden?"),
                                           {}, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // A refusal, or what could not be removed, is said there.
    static_cast<void>(modPliData::VerwijderRankingData(m_st, comp));
    // Builds the list again whether or not the removal worked, so the window shows what is there
    // now. The same competition is chosen if it is still listed, since cmbRankComps_Click stored
    // its name in StandaardRankComp.
    VulRankComps();
}

void frmPlinto::cmdVerwZitPliData_Click() {
    // The last session of which exports exist, also when it is not done for every line.
    const int laatste = std::max(HoogsteZittingNr, Keten.hoogste);
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat de plinto-data van zitting ") +
                                               QString::number(laatste) + QStringLiteral(" verwijderd mag worden?"),
                                           {}, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // A failure is said there; every export is then as it was.
    static_cast<void>(modPliData::VerwijderZittingExports(m_st, modPlintoOpzet::LijnMap(m_st), u'R', laatste));
    BepaalLaatsteZitting();
}

// Each fixed pair is kept as two things in the combo box, the text to show and the key as item
// data. Both lists go to the dialog and come back in the same order. The box is emptied only after
// the dialog was accepted, so cancelling keeps the old pairs.
void frmPlinto::cmdF_Click(int index) {
    diaFix d(m_st, index, NieuweParenAlle, this);
    QStringList huidig, sleutels;
    for (int k = 0; k < cmbF[index]->count(); ++k) {
        huidig << cmbF[index]->itemText(k);
        sleutels << cmbF[index]->itemData(k).toString();
    }
    d.ZetLijst(huidig, sleutels);
    toon(d);
    if (d.result() != QDialog::Accepted) return;
    cmbF[index]->clear();
    const QStringList lijst = d.Lijst(), paren = d.Sleutels();
    // value gives an empty key when the second list is shorter. A pair without a key keeps its
    // text when BordOpnieuwLezen renews the others.
    for (qsizetype k = 0; k < lijst.size(); ++k) cmbF[index]->addItem(lijst[k], paren.value(k));
}

// Called before and after a run. bordParen is renewed first, because the numbers of new pairs are
// worked out from its lines. The keys stay as they are and only the visible texts are rebuilt from
// them; when the source of a line cannot be read, its texts are left alone.
void frmPlinto::BordOpnieuwLezen() {
    bordParen = modPlintoOpzet::BordNaarLijnRegels(m_st);
    if (m_st.IsCompetitie == 0)
        NieuweParenAlle = modMixParen::BepaalNieuweParenAlle(m_st.lstPID, m_st.AantalVasteParen, m_st.MaxVasteParen,
                                                            bordParen.lijnRegels);
    // The fixed pairs: their labels and a new pair's number follow the line's order.
    for (int i = 1; i <= kRijen; ++i) {
        if (cmbF[i]->count() == 0) continue;
        const modFix::FixBron bron = modFix::FixBronVan(m_st, i, NieuweParenAlle);
        if (!bron.gelezen) continue;
        for (int k = 0; k < cmbF[i]->count(); ++k) {
            const QString sleutels = cmbF[i]->itemData(k).toString();
            if (!sleutels.isEmpty()) cmbF[i]->setItemText(k, modFix::FixPaarRegelNu(bron, cmbF[i]->itemText(k), sleutels));
        }
    }
}

// Leaves through accept and writes the settings on the way. Closing by the window frame goes
// through closeEvent, which resets SyncModus but does not save.
void frmPlinto::cmdEinde_Click() {
    m_st.SyncModus = 0;
    FpBewaarInstellingen(m_st);
    accept();
}

void frmPlinto::closeEvent(QCloseEvent* e) {
    m_st.SyncModus = 0;
    QDialog::closeEvent(e);
}

void frmPlinto::mousePressEvent(QMouseEvent* e) {
    // The same click shows and hides the button. While the window is blocked by a message the
    // button cannot be brought up.
    if (FpCtrlShift(e)) cmdPliInstel->setVisible(!cmdPliInstel->isVisible() && !m_geblokkeerd);
    QDialog::mousePressEvent(e);
}

bool frmPlinto::eventFilter(QObject* o, QEvent* e) {
    // The type is tested before the cast, since only a mouse event may be read as a QMouseEvent.
    // Returning true ends the handling here; other events take the normal route.
    if (o == Frame3 && e->type() == QEvent::MouseButtonPress && FpCtrlShift(static_cast<QMouseEvent*>(e))) {
        Meld9 = Meld9 == 1 ? 0 : 1;
        Frame3->setTitle(QStringLiteral("Instellingen voor maximaal 10 lijnen    Meld9=") + QString::number(Meld9));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Runs the console program and waits for it while the window keeps responding. A local event loop
// handles output, cancelling and the end of the process; the function returns only when the
// process is no longer running. The result holds the outcome, the exit code or -1, and the
// collected output, or the error text when the program did not start.
modPlintoIndelen::ConsoleRun DraaiPlintoConsole(Staat& st, const QStringList& argumenten, QWidget* ouder) {
    QDialog d(ouder);
    d.setWindowTitle(QStringLiteral("Plinto"));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(QStringLiteral("Plinto is bezig met ") + argumenten.value(1), &d));
    auto* balk = new QProgressBar(&d);
    // A range from 0 to 0 makes a moving bar, as the length of the run is not known. It is set to
    // 1 of 1 when the process is done and the output stays in view.
    balk->setRange(0, 0);
    lay->addWidget(balk);
    auto* uitvoer = new QPlainTextEdit(&d);
    uitvoer->setReadOnly(true);
    uitvoer->setMinimumSize(560, 260);
    uitvoer->setVisible(st.ToonOptimaliseerActies == 1);
    lay->addWidget(uitvoer);
    auto* annuleren = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("cmdAnnuleren"), &d);
    lay->addWidget(annuleren);

    QProcess p;
    p.setWorkingDirectory(tlm::ZoekPad(st.PlintoMap));
    // Error output comes in the same stream as normal output, so one reader collects both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The console waits for a key on a fatal error; it gets none.
    p.setStandardInputFile(QProcess::nullDevice());
    QEventLoop lus;
    bool geannuleerd = false;
    QString gelezen;
    QObject::connect(&p, &QProcess::readyRead, &d, [&] {
        const QString stuk = QString::fromLocal8Bit(p.readAll());
        gelezen += stuk;
        // appendPlainText starts a new paragraph itself, so the ends of the piece are trimmed for
        // display. gelezen keeps the text untrimmed for the caller.
        uitvoer->appendPlainText(stuk.trimmed());
    });
    QObject::connect(&p, &QProcess::finished, &lus, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &lus, [&](QProcess::ProcessError f) {
        // A process that fails to start sends no finished signal, so this error must end the loop
        // itself. After a crash finished does follow, and the other errors are no reason to stop
        // waiting.
        if (f == QProcess::FailedToStart) lus.quit();
    });
    const auto stop = [&] {
        // After the end of the process a click or a closed dialog must not count as cancelling.
        // While it runs, kill leads to the finished signal, which ends the loop.
        if (p.state() == QProcess::NotRunning) return;
        geannuleerd = true;
        p.kill();
    };
    QObject::connect(annuleren, &QPushButton::clicked, &d, stop);
    QObject::connect(&d, &QDialog::rejected, &d, stop);
    p.start(QDir(st.BinMap).filePath(QStringLiteral("plintoconsole")), argumenten);
    d.show();
    // start can report its failure at once, before the loop runs, and a quit sent then has no
    // effect. Entering the loop after such a failure would wait without end, so it is skipped.
    if (p.state() != QProcess::NotRunning || p.error() != QProcess::FailedToStart) lus.exec();
    if (p.state() != QProcess::NotRunning) p.waitForFinished(-1);
    const bool gestart = p.error() != QProcess::FailedToStart;
    if (gestart) {
        // Reads what arrived after the last readyRead, so the end of the output is not lost.
        const QString rest = QString::fromLocal8Bit(p.readAll());
        gelezen += rest;
        if (!rest.trimmed().isEmpty()) uitvoer->appendPlainText(rest.trimmed());
    }
    if (gestart && st.ToonOptimaliseerActies == 1 && !geannuleerd) {
        // The output stays in view until it is closed.
        annuleren->setText(QStringLiteral("Sluiten"));
        // The button now closes the dialog, so its link to stop is removed first. The link from
        // rejected to stop remains, and does nothing once the process has ended.
        QObject::disconnect(annuleren, nullptr, &d, nullptr);
        QObject::connect(annuleren, &QPushButton::clicked, &d, &QDialog::accept);
        balk->setRange(0, 1);
        balk->setValue(1);
        d.exec();
    }
    using modPlintoIndelen::ConsoleUitkomst;
    // Cancelling is tested first, because a killed process would otherwise be reported as failed.
    // Without cancelling, exit code 0 gives Klaar, exit code 3 gives Mislukt with 3, and a crash
    // gives Mislukt with -1, as its exit code has no meaning.
    if (geannuleerd) return {ConsoleUitkomst::Geannuleerd, -1, gelezen};
    if (!gestart) return {ConsoleUitkomst::NietGestart, -1, p.errorString()};
    const bool goed = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return {goed ? ConsoleUitkomst::Klaar : ConsoleUitkomst::Mislukt, p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            gelezen};
}

}  // namespace seatora
