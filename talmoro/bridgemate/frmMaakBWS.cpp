/*
 * Builds the dialog from which a session's Bridgemates are started or continued, and sets its
 * buttons to what the disk and the control software show at that moment. The constructor lays out
 * the widgets, then fixes the session folder and name on which the later actions work. Starting
 * and continuing differ in their checks, but both set Continueren and then meet in StartBMPro,
 * which hands over to modBMPro and after a continue waits for the report window. The database
 * labels are refreshed apart from the buttons, by a timer, on activation and after a start.
 * Settings changed here go into the shared Staat first and are put back when they cannot be saved.
 */
#include "frmMaakBWS.h"
#include "MonitorVensters.h"

#include "BWSdatabase.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "frmBMhelp.h"
#include "frmTItoewijzing.h"
#include "modAlgemeen.h"
#include "modBMPro.h"
#include "modMaakBWS.h"
#include "modSpelvNaarBWS.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QThread>
#include <QVBoxLayout>

namespace talmoro {

namespace {
// The button belongs to its parent, so nobody deletes it by hand. The object name equals the
// member's name, which lets it be found with findChild.
QPushButton* MaakBWSKnop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    return k;
}
}  // namespace

// Order matters in the second half: the session folder must be known before the buttons are
// judged, and the choice of program comes after them because it can switch some off again.
frmMaakBWS::frmMaakBWS(Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("frmMaakBWS"));
    setWindowTitle(QStringLiteral("Starten Bridgemates en Contracten inlezen "));
    resize(867, 560);   // 13000 twips wide

    fraProgramma = new QGroupBox(QStringLiteral("Bridgemate-programma "), this);
    cmdKiesMap = MaakBWSKnop(fraProgramma, "cmdKiesMap", QStringLiteral("Kies 'BMPro.exe'"));
    auto* instructie = new QLabel(QStringLiteral("Kies hier het Bridgemate-programma 'BMPro.exe'. (eenmalig)\n"
                                                 "Kijk daarvoor in een van de mappen waarin het Rekenprogramma is geinstalleerd."),
                                  fraProgramma);
    lblBCSexe = new QLabel(fraProgramma);
    lblBCSexe->setObjectName(QStringLiteral("lblBCSexe"));
    auto* gp = new QGridLayout(fraProgramma);
    gp->addWidget(cmdKiesMap, 0, 0);
    gp->addWidget(instructie, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Huidige:"), fraProgramma), 1, 0);
    gp->addWidget(lblBCSexe, 1, 1);

    fraVersie = new QGroupBox(QStringLiteral("Bridgemate-versie"), this);
    auto* gv = new QHBoxLayout(fraVersie);
    // Both versions are shown ticked and disabled: the boxes only inform, and no handler is
    // connected to them.
    for (const char* v : {"Bridgemate Pro", "Bridgemate II"}) {
        auto* c = new QCheckBox(QString::fromLatin1(v), fraVersie);
        c->setChecked(true);
        c->setEnabled(false);
        gv->addWidget(c);
    }

    fraSessie = new QGroupBox(QStringLiteral("Sessie starten"), this);
    cmdBMopstarten = MaakBWSKnop(fraSessie, "cmdBMopstarten", QStringLiteral("Bridgemates opstarten"));
    chkBMherstart = new QCheckBox(
        QStringLiteral("Bridgemates opnieuw opstarten. (Alle bestaande contracten in BCS worden verwijderd!!!)"), fraSessie);
    chkBMherstart->setObjectName(QStringLiteral("chkBMherstart"));
    cmdBMcontinueren = MaakBWSKnop(fraSessie, "cmdBMcontinueren", QStringLiteral("Bridgemates continueren"));
    auto* gs = new QVBoxLayout(fraSessie);
    gs->addWidget(cmdBMopstarten);
    gs->addWidget(chkBMherstart);
    gs->addWidget(cmdBMcontinueren);

    fraInstellingen = new QGroupBox(QStringLiteral("Betreft instellingen"), this);
    cmdActivateBMinst = MaakBWSKnop(fraInstellingen, "cmdActivateBMinst",
                                    QStringLiteral("ACTIVEREN van gewijzigde Bridgemate-instellingen."));
    auto* gi = new QVBoxLayout(fraInstellingen);
    gi->addWidget(cmdActivateBMinst);
    auto* uitleg = new QLabel(
        QStringLiteral("Alle instellingen doet u in BCS, zie Help.\n\nBelangrijk:\nBij opstarten en continueren worden alle "
                       "zittingsgegevens in BCS ververst, want er kan in de TLM-vensters iets veranderd zijn.\n"
                       "Kloppen de Bridgemates niet meer, kies dan in BCS 'Zitting > Synchroniseren/herstellen > "
                       "Basisstation herstellen'.\nEr gaan daarbij geen scores verloren!"),
        fraInstellingen);
    // Wrapping makes the height of the layout depend on its width; without it the height-for-width
    // test further down would have nothing to correct.
    uitleg->setWordWrap(true);
    gi->addWidget(uitleg);

    fraSpelverd = new QGroupBox(QStringLiteral("Spelverdelingen"), this);
    cmdSpelvBCSnaarTLM = MaakBWSKnop(fraSpelverd, "cmdSpelvBCSnaarTLM",
                                     QStringLiteral("Spelverdeling uit Bridgemates overbrengen naar TLM"));
    chkSVautom = new QCheckBox(QStringLiteral("TLM-spelverdelingen standaard naar de Bridgemates."), fraSpelverd);
    chkSVautom->setObjectName(QStringLiteral("chkSVautom"));
    chkSVautom->setToolTip(QStringLiteral("De spelverdelingen zijn dan te zien op de Bridgemates tbv de WL."));
    auto* gd = new QVBoxLayout(fraSpelverd);
    gd->addWidget(cmdSpelvBCSnaarTLM);
    gd->addWidget(chkSVautom);

    fraRechts = new QGroupBox(this);
    cmdTItoewijzing = MaakBWSKnop(fraRechts, "cmdTItoewijzing",
                                  QStringLiteral("Lijnen toewijzen aan TOPINTEGRAAL-groep(en) ..."));
    cmdMonitor = MaakBWSKnop(fraRechts, "cmdMonitor", QStringLiteral("Zitting monitoren en contracten importeren"));
    cmdMonitor->setToolTip(QStringLiteral("Monitoren EN importeren van Bridgemate-contracten"));
    lblAanwezig = new QLabel(fraRechts);
    lblAanwezig->setObjectName(QStringLiteral("lblAanwezig"));
    lblAantal = new QLabel(fraRechts);
    lblAantal->setObjectName(QStringLiteral("lblAantal"));
    auto* gr = new QGridLayout(fraRechts);
    gr->addWidget(cmdTItoewijzing, 0, 0, 1, 2);
    gr->addWidget(cmdMonitor, 1, 0, 1, 2);
    gr->addWidget(new QLabel(QStringLiteral("Bridgemate scorebestand aanwezig:"), fraRechts), 2, 0);
    gr->addWidget(lblAanwezig, 2, 1);
    gr->addWidget(new QLabel(QStringLiteral("Aantal contractregels hierin is:"), fraRechts), 3, 0);
    gr->addWidget(lblAantal, 3, 1);
    gr->setRowStretch(4, 1);

    lblZitting = new QLabel(this);
    lblZitting->setObjectName(QStringLiteral("lblZitting"));
    cmdBMhelp = MaakBWSKnop(this, "cmdBMhelp", QStringLiteral("Help"));
    cmdTerug = MaakBWSKnop(this, "cmdTerug", QStringLiteral("Terug"));

    auto* links = new QVBoxLayout;
    links->addWidget(fraVersie);
    links->addWidget(fraSessie);
    links->addWidget(fraInstellingen);
    links->addWidget(fraSpelverd);
    auto* midden = new QHBoxLayout;
    midden->addLayout(links, 3);
    midden->addWidget(fraRechts, 2);
    auto* onder = new QHBoxLayout;
    onder->addWidget(lblZitting, 1);
    onder->addWidget(cmdBMhelp);
    onder->addWidget(cmdTerug);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fraProgramma);
    l->addLayout(midden, 1);
    l->addLayout(onder);
    // The wrapped explanation needs its lines at this width: as high as the layout asks.
    if (l->hasHeightForWidth()) resize(width(), std::max(height(), l->totalHeightForWidth(width())));

    // The check boxes are connected on clicked, which fires for the user's click but not for
    // setChecked. Filling in chkSVautom from the settings below therefore does not write those
    // settings again.
    connect(cmdKiesMap, &QPushButton::clicked, this, &frmMaakBWS::cmdKiesMap_Click);
    connect(cmdBMopstarten, &QPushButton::clicked, this, &frmMaakBWS::cmdBMopstarten_Click);
    connect(cmdBMcontinueren, &QPushButton::clicked, this, &frmMaakBWS::cmdBMcontinueren_Click);
    connect(chkBMherstart, &QCheckBox::clicked, this, &frmMaakBWS::chkBMherstart_Click);
    connect(chkSVautom, &QCheckBox::clicked, this, &frmMaakBWS::chkSVautom_Click);
    connect(cmdActivateBMinst, &QPushButton::clicked, this, &frmMaakBWS::cmdActivateBMinst_Click);
    connect(cmdSpelvBCSnaarTLM, &QPushButton::clicked, this, &frmMaakBWS::cmdSpelvBCSnaarTLM_Click);
    connect(cmdTItoewijzing, &QPushButton::clicked, this, &frmMaakBWS::cmdTItoewijzing_Click);
    connect(cmdMonitor, &QPushButton::clicked, this, &frmMaakBWS::cmdMonitor_Click);
    connect(cmdBMhelp, &QPushButton::clicked, this, &frmMaakBWS::cmdBMhelp_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);

    // load
    Continueren = 1;
    // Without this file in the program folder every group is disabled and the constructor stops
    // early: no session folder is set and the timer does not start. Help and Terug lie outside the
    // groups and keep working.
    if (!tlm::BestaatBestand(tlm::PadIn(st.ProgrammaMap, modMaakBWS::kTLM00))) {
        st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + modMaakBWS::kTLM00 +
                                    QStringLiteral("' ontbreekt in de hoofdmap, u kunt niet verder!"));
        // The casts give the list one element type; a braced list of mixed group box and button
        // pointers would not compile in a loop like this.
        for (QWidget* w : {static_cast<QWidget*>(fraVersie), static_cast<QWidget*>(fraSessie),
                           static_cast<QWidget*>(fraRechts), static_cast<QWidget*>(fraProgramma),
                           static_cast<QWidget*>(fraInstellingen), static_cast<QWidget*>(fraSpelverd)})
            w->setEnabled(false);
        return;
    }
    BWSzittingMap = modAlgemeen::ZittingMap(st);
    // Kept as text at opening, because the active session in Staat can change while this window
    // stays open. In competition mode it reads for example "Lente, Ronde-2 Zitting-3", otherwise
    // it is just the name of the active session.
    ZittingNaam = st.CompetitieModus == 1 ? st.ActieveCompetitie + QStringLiteral(", Ronde-") +
                                                QString::number(st.ActCompRonde) + QStringLiteral(" Zitting-") +
                                                QString::number(st.ActCompZitting)
                                          : st.ActieveZitting;
    if (st.CompetitieModus == 1) {
        lblZitting->setText(QStringLiteral("Zitting:  ") + st.ActieveCompetitie + QStringLiteral(", Ronde-") +
                            QString::number(st.ActCompRonde) + QStringLiteral(" Zitting-") +
                            QString::number(st.ActCompZitting));
        setWindowTitle(QStringLiteral("Starten Bridgemates voor zitting: ") + st.ActieveCompetitie);
    } else {
        lblZitting->setText(QStringLiteral("Actuele zitting:  ") + st.ActieveZitting);
        setWindowTitle(QStringLiteral("Starten Bridgemates voor zitting: ") + st.ActieveZitting);
    }
    // First setting of the buttons, by whether the control software already has this session's
    // database open. With a database present, the count below overrules it for start and continue.
    if (modBMPro::AlOpen(st.omgeving.vensters, modBMPro::SessieBWSpad(BWSzittingMap))) {
        cmdKiesMap->setEnabled(false);
    } else {
        cmdKiesMap->setEnabled(true);
        cmdBMopstarten->setEnabled(true);
        chkBMherstart->setEnabled(true);
        cmdBMcontinueren->setEnabled(false);
    }
    // Lines can be assigned only while no combined line letters are found for the session and its
    // folder holds no CTspecs file; either one disables the button.
    cmdTItoewijzing->setEnabled(modMaakBWS::CombiLijnLetters(st, BWSzittingMap).isEmpty() &&
                                tlm::MapInhoud(BWSzittingMap, {QStringLiteral("CTspecs*.txt")}, QDir::Files).isEmpty());
    if (modMaakBWS::TLM00aanwezig(BWSzittingMap)) {
        // The count is empty when the database cannot be read, and then neither button is
        // available. With 0 rows only starting is offered, with 24 rows only continuing, so
        // contracts already received are not wiped by a single click.
        const auto n = modMaakBWS::AantalResultaten(BWSzittingMap);
        lblAantal->setText(n ? QString::number(*n) : QStringLiteral("?"));
        cmdBMopstarten->setEnabled(n && *n == 0);
        cmdBMcontinueren->setEnabled(n && *n > 0);
        lblAanwezig->setText(QStringLiteral("JA"));
    } else {
        lblAanwezig->setText(QStringLiteral("NEE"));
    }
    // Enabling a group does not enable a child that was disabled by itself, so the start and
    // continue states chosen above survive this call.
    zetProgrammaKeuze(!st.BCSexe.isEmpty());
    if (st.SpelverdNaarBM == 1) chkSVautom->setChecked(true);
    // In milliseconds, so 10 seconds. The timer is a member and stops when the window is
    // destroyed.
    ScorebestandTimer.setInterval(10000);
    connect(&ScorebestandTimer, &QTimer::timeout, this, &frmMaakBWS::ToonScorebestand);
    ScorebestandTimer.start();
}

// Changes labels only, never the buttons, so a contract that comes in during play does not alter
// what the user can click. When the database is gone, the last count stays in its label.
void frmMaakBWS::ToonScorebestand() {
    if (!modMaakBWS::TLM00aanwezig(BWSzittingMap)) {
        lblAanwezig->setText(QStringLiteral("NEE"));
        return;
    }
    const auto n = modMaakBWS::AantalResultaten(BWSzittingMap);
    lblAanwezig->setText(QStringLiteral("JA"));
    lblAantal->setText(n ? QString::number(*n) : QStringLiteral("?"));
}

// The activation event comes both on gaining and on losing the focus; the isActiveWindow test
// keeps only the first. The base class handles the event before that.
void frmMaakBWS::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) ToonScorebestand();
}

frmMaakBWS::~frmMaakBWS() = default;

// Switches everything that needs the program. Of the settings group only the button is switched,
// so its explanation stays readable, and the program group is left alone so that a choice can
// still be made.
void frmMaakBWS::zetProgrammaKeuze(bool gekozen) {
    lblBCSexe->setText(gekozen ? st.BCSexe.trimmed() : QString());
    for (QWidget* w : {static_cast<QWidget*>(fraVersie), static_cast<QWidget*>(fraSessie),
                       static_cast<QWidget*>(fraSpelverd), static_cast<QWidget*>(cmdActivateBMinst)})
        w->setEnabled(gekozen);
    // Only switched off here: whether it may be on depends on the session folder as well, and that
    // is for the caller to judge.
    if (!gekozen) cmdTItoewijzing->setEnabled(false);
}

// An empty answer means nothing was chosen; the earlier program then stays and the controls are
// simply set again. Choosing the same path again writes nothing.
void frmMaakBWS::cmdKiesMap_Click() {
    const QString gekozen = st.meldingen().kiesBestand(QStringLiteral(" BMPro.exe"), QStringLiteral("C:\\"));
    if (!gekozen.isEmpty() && gekozen != st.BCSexe) {
        // A choice that TLM.ini cannot keep is not taken: said, and the one before stays.
        const QString voor = st.BCSexe;
        // The new path must be in Staat before saving, since the save function is given Staat and
        // not the path.
        st.BCSexe = gekozen;
        if (!modAlgemeen::SchrijfInstellingenMeld(st)) st.BCSexe = voor;
    }
    if (!st.BCSexe.isEmpty()) {
        zetProgrammaKeuze(true);
        cmdTItoewijzing->setEnabled(tlm::MapInhoud(BWSzittingMap, {QStringLiteral("CTspecs*.txt")}, QDir::Files).isEmpty());
    } else {
        zetProgrammaKeuze(false);
    }
}

// Called first by the handlers that start, continue, import deals or assign lines. It compares the
// folder and name kept at opening with the session active now, so that work meant for one session
// does not land in another.
bool frmMaakBWS::EigenZitting() {
    return modAlgemeen::IsNogActieveZitting(st, BWSzittingMap, ZittingNaam,
                                            QStringLiteral("Er wordt niets gestart of geschreven."));
}

// Every check that can refuse comes before the first change, so leaving at any of them keeps the
// buttons and Continueren as they were.
void frmMaakBWS::cmdBMopstarten_Click() {
    if (!EigenZitting()) return;
    if (!modBMPro::ControleerParen(st)) return;
    if (modBMPro::AlOpen(st.omgeving.vensters, modBMPro::SessieBWSpad(BWSzittingMap))) {
        st.meldingen().informatie(QStringLiteral("U moet het programnma 'Bridgemate Control Software' eerst sluiten."));
        return;
    }
    // A new start empties the database's received contracts: as many as it holds now, named
    // in the question; "Nee" leaves the database as it is.
    if (modMaakBWS::TLM00aanwezig(BWSzittingMap)) {
        const QString bws = QDir::toNativeSeparators(modBMPro::SessieBWSpad(BWSzittingMap));
        const auto n = modMaakBWS::AantalResultaten(BWSzittingMap);
        // An unreadable count is not taken as zero: that would skip the question below and start
        // anew over contracts nobody was told about.
        if (!n) {
            st.meldingen().waarschuwing(QStringLiteral("De Bridgemate-database '") + bws +
                                        QStringLiteral("' kan niet worden gelezen; de Bridgemates worden niet opnieuw "
                                                       "opgestart, zodat er geen contracten verloren gaan."));
            return;
        }
        lblAantal->setText(QString::number(*n));
        // The question is asked only when there is something to lose. One row gives "1 ontvangen
        // contract", 12 rows give "12 ontvangen contracten", and 0 rows go straight on to the
        // start.
        if (*n > 0 &&
            !st.meldingen().vraagVerwijderen(QStringLiteral("De Bridgemate-database van zitting '") + ZittingNaam +
                                       QStringLiteral("' ('") + bws + QStringLiteral("') bevat ") +
                                       (*n == 1 ? QStringLiteral("1 ontvangen contract")
                                                : QString::number(*n) + QStringLiteral(" ontvangen contracten")) +
                                       QStringLiteral(".\nBij opnieuw opstarten worden ze verwijderd.\n\n"
                                                      "Wilt u de Bridgemates opnieuw opstarten?")))
            return;
    }
    cmdKiesMap->setEnabled(false);
    // StartBMPro reads this member instead of taking an argument, so it has to be set before the
    // call.
    Continueren = 0;
    cmdBMopstarten->setEnabled(false);
    StartBMPro();
}

// Asks nothing about received contracts, because it passes the continue mode on; it only requires
// that the control software does not have this database open yet.
void frmMaakBWS::cmdBMcontinueren_Click() {
    if (!EigenZitting()) return;
    if (modBMPro::AlOpen(st.omgeving.vensters, modBMPro::SessieBWSpad(BWSzittingMap))) {
        st.meldingen().informatie(QStringLiteral("Het programnma 'Bridgemate Control Software' is al geopend."));
        return;
    }
    cmdKiesMap->setEnabled(false);
    Continueren = 1;
    StartBMPro();
}

// The wait cursor is taken off before WachtOpVerslag, which has a cancel button and messages of
// its own. The labels are refreshed even after a failed start, provided the database exists.
void frmMaakBWS::StartBMPro() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The deals are handed over as a callback: modBMPro decides if and when they are written,
    // while this window supplies the session folder.
    const bool gestart = modBMPro::StartBMPro(st, BWSzittingMap, Continueren == 1,
                                              [this] { modSpelvNaarBWS::SpelvTLMnaarBCS(st, BWSzittingMap); });
    QApplication::restoreOverrideCursor();
    if (gestart && Continueren == 1) WachtOpVerslag();
    if (modMaakBWS::TLM00aanwezig(BWSzittingMap)) ToonScorebestand();
}

// Polls for the report window while keeping the dialog alive. A report that is already visible
// skips the loop altogether. Cancelling ends it silently, the time-out gives a message, and both
// return false.
bool frmMaakBWS::WachtOpVerslag() {
    // Minimum and maximum both 0 give a bar that shows activity without a percentage, as the
    // length of the wait is unknown.
    QProgressDialog wacht(QStringLiteral("Wachten op het 'Verslag'-venster van de Bridgemate Control Software ..."),
                          QStringLiteral("Annuleren"), 0, 0, this);
    wacht.setObjectName(QStringLiteral("dlgWachtVerslag"));
    wacht.setWindowModality(Qt::WindowModal);
    // A report that appears within half a second does not make the progress dialog flash up.
    wacht.setMinimumDuration(500);
    QElapsedTimer klok;
    klok.start();
    while (!modBMPro::VerslagZichtbaar(st.omgeving.vensters)) {
        // Without this call the cancel click would not arrive and the window would freeze. The
        // short sleep at the end of each pass keeps the loop from occupying a processor core.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (wacht.wasCanceled()) return false;
        // With the default of 120000 the wait ends after two minutes. The limit is a public
        // member, so a caller can shorten it.
        if (klok.elapsed() > VerslagWachttijdMs) {
            wacht.close();
            st.meldingen().informatie(QStringLiteral("Het 'Verslag'-venster van de Bridgemate Control Software is niet "
                                                     "verschenen; controleer BCS."));
            return false;
        }
        QThread::msleep(20);
    }
    wacht.close();
    st.meldingen().informatie(QStringLiteral("Sluit het 'Verslag'-venster en ga verder."));
    return true;
}

void frmMaakBWS::cmdSpelvBCSnaarTLM_Click() {
    if (!EigenZitting()) return;
    // Only success is reported here; on a false result this handler adds no message.
    if (modSpelvNaarBWS::LeesHandRecord(st, BWSzittingMap))
        st.meldingen().informatie(QStringLiteral("De spelverdeling uit 'BCS' is geimporteerd in 'TLM'!"));
}

void frmMaakBWS::chkBMherstart_Click() {
    // Ticking makes a new start possible when the constructor had disabled it because contracts
    // were present. The question about removing them still follows on the start itself.
    if (chkBMherstart->isChecked()) {
        cmdBMopstarten->setEnabled(true);
        cmdBMcontinueren->setEnabled(false);
    } else {
        cmdBMopstarten->setEnabled(false);
    }
}

void frmMaakBWS::chkSVautom_Click() {
    const int voor = st.SpelverdNaarBM;
    st.SpelverdNaarBM = chkSVautom->isChecked() ? 1 : 0;
    // Leaves when nothing changed, without writing, or when saving succeeded. Only a failed save
    // reaches the lines below.
    if (st.SpelverdNaarBM == voor || modAlgemeen::SchrijfInstellingenMeld(st)) return;
    // Not kept in TLM.ini (said): the box and the setting stay as they were.
    st.SpelverdNaarBM = voor;
    // Holds back the signals of the box while it is set back, so that this correction is not seen
    // as a new choice.
    const QSignalBlocker blok(chkSVautom);
    chkSVautom->setChecked(voor == 1);
}

void frmMaakBWS::cmdActivateBMinst_Click() {
    bool gelukt = false;
    {
        // The inner block makes the query end before its connection, and both before a message or
        // the long wait below, so neither is held during those.
        BWSVerbinding v(modBMPro::SessieBWSpad(BWSzittingMap));
        if (v.open()) {
            QSqlQuery q(v.db());
            // There is no WHERE, so all rows of Tables are marked. A database that does not open
            // and an update that fails both leave gelukt false and share one message; an update
            // that touches no rows counts as success.
            gelukt = q.exec(QStringLiteral("UPDATE \"Tables\" SET \"UpdateFromRound\" = 997"));
        }
    }
    if (!gelukt) {
        st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + modMaakBWS::kTLM00 + QStringLiteral("' in zitting '") +
                                    st.ActieveZitting + QStringLiteral("' bestaat niet.\r\nWellicht staat BCS nog open "
                                                                       "voor een andere zitting, sluit BCS."));
        return;
    }
    WachtOpVerslag();
}

void frmMaakBWS::cmdTItoewijzing_Click() {
    if (!EigenZitting()) return;
    frmTItoewijzing d(st, this, BWSzittingMap);
    // Anything but accepting the dialog leaves the tables and Continueren untouched.
    if (d.exec() != QDialog::Accepted) return;
    Continueren = 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A fill that fails shows its message and changes nothing.
    static_cast<void>(modMaakBWS::VulTables(st, BWSzittingMap));
    QApplication::restoreOverrideCursor();
}

void frmMaakBWS::cmdMonitor_Click() { ToonMonitorUitgebreid(st, this, nullptr); }

void frmMaakBWS::cmdBMhelp_Click() {
    // The help window lives on the stack, so a function set in toonModaal must be finished with it
    // before returning. Without one, exec blocks here until the window is closed.
    frmBMhelp hulp(nullptr, this);
    if (toonModaal) toonModaal(hulp);
    else hulp.exec();
}

}  // namespace talmoro
