/*
 * Turns the shared operator window into that of the serial build without changing its class. The
 * constructor renames, moves, hides and adds controls on an existing frmMain and connects them to
 * the link, the run and the shared state. NaLaden fills in what is known only after loading. From
 * then on control comes from two sides: clicks go to the link or the opener test, after which the
 * window is redrawn from the state, and the link reports port and lamp through the callbacks in
 * its panel. An event filter on the window adds the port list to the maintenance gesture.
 */
#include "NanoVenster.h"

#include "Maakhulp.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensters.h"
#include "frmLogAnalyse.h"
#include "frmMain.h"
#include "modNANO.h"
#include "modNanoVerdelen.h"
#include "Schuifvlak.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace zorkan::serieel {

NanoVenster::NanoVenster(frmMain& v, NanoLink& l, NanoRun& r) : QObject(&v), venster(v), link(l), run(r) {
    zorkan::Staat& st = venster.st;
    venster.setWindowTitle(QStringLiteral("Bridge-zorkan"));

    // No option 4 in this build: its button and texts go to a holder that is never shown.
    auto* verborgen = new QWidget(&venster);
    verborgen->setObjectName(QStringLiteral("nanoVerborgen"));
    // The explicit hide keeps the holder out of sight when the window is shown. The moved widgets
    // live on under it, so the window's pointers to them stay valid, and a show() on one of them
    // displays nothing.
    verborgen->hide();
    for (QWidget* w : {static_cast<QWidget*>(venster.Option1[3]), static_cast<QWidget*>(venster.lblOptie[3]),
                       static_cast<QWidget*>(venster.lblOptie[4])})
        if (w) w->setParent(verborgen);

    static const char* const kSets[4] = {"NBB-1501", "NBB-duplimate (1508, met barcode)", "Nederlands-1", "NBB/15011"};
    for (size_t k = 0; k < 4; ++k) {
        venster.optKrtSrt[k]->setText(QLatin1String(kSets[k]));
        venster.optKrtSrt[k]->setToolTip(QStringLiteral("Bij opstart wordt laatste keus genomen"));
    }

    // Option 3 can deal its sequence in reverse.
    QWidget* testOpties = venster.Option1[2]->parentWidget();
    venster.Option1[2]->setText(QStringLiteral("Kaartset naar de vakken 1 t/m 4."));
    // The place given here is provisional; the block below sets the final one, once the width of
    // the option is known.
    chkOmgekeerd = zorkan::Maak<QCheckBox>(testOpties, "chkOmgekeerd", QStringLiteral("Omgekeerd 4 t/m 1"), 206,
                                           venster.Option1[2]->y(), 126, 20);
    chkOmgekeerd->setFont(venster.Option1[2]->font());
    // The option's text and the box do not fit on one line of the frame: the box goes on a
    // line of its own under the option, and what stands below moves down by that line.
    {
        QRadioButton* optie = venster.Option1[2];
        optie->resize(optie->sizeHint().width(), 20);
        const int regel = 18;
        // Direct children only, because a nested widget already moves with its parent. Something
        // 20 pixels below the option goes to 38, just where the new box, from 18 to 38, ends.
        // Widgets level with the option stay where they are.
        for (QWidget* w : testOpties->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w != chkOmgekeerd && w->y() > optie->y()) w->move(w->x(), w->y() + regel);
        chkOmgekeerd->setGeometry(optie->x() + 20, optie->y() + regel, chkOmgekeerd->sizeHint().width(), 20);
    }
    // The signal toggled also fires when code sets the box, so the run follows the box however it
    // changes.
    connect(chkOmgekeerd, &QCheckBox::toggled, this, [this](bool aan) { run.Omgekeerd = aan; });

    // The machine panel speaks of the controller: sensors, reset and the opener boxes.
    venster.cmdInitMotoBee->hide();
    venster.cmdLeesMotorInput->setText(QStringLiteral("Lees sensors"));
    venster.cmdResetRelais->setText(QStringLiteral("Reset Motor+Optil"));
    venster.cmdResetRelais->resize(150, venster.cmdResetRelais->height());
    venster.cmdLeesMotorInput->move(164, venster.cmdLeesMotorInput->y());
    static const char* const kVakken[4] = {"Vak-1 N", "Vak-2 O", "Vak-3 W", "Vak-4 Z"};
    for (size_t k = 0; k < 4; ++k) {
        venster.chkRelais[k]->setText(QLatin1String(kVakken[k]));
        // Left edges at 8, 82, 156 and 230; at 72 wide, two pixels stay free between neighbours.
        venster.chkRelais[k]->setGeometry(8 + 74 * static_cast<int>(k), venster.chkRelais[k]->y(), 72, 20);
    }
    venster.chkMotorOutp[2]->setText(QStringLiteral("LEDs camera"));
    // A click on an output or opener box sends its command at once.
    for (int k = 0; k < 4; ++k) {
        // The signal clicked does not fire on setChecked, so redrawing the boxes from the state
        // sends no command back to the controller. The link counts outputs and openers from 1, the
        // arrays from 0.
        connect(venster.chkMotorOutp[static_cast<size_t>(k)], &QCheckBox::clicked, this, [this, k](bool aan) {
            link.ZetUitgangVakje(k + 1, aan);
            venster.VernieuwUitStaat();
        });
        connect(venster.chkRelais[static_cast<size_t>(k)], &QCheckBox::clicked, this, [this, k](bool aan) {
            link.ZetOpenerVakje(k + 1, aan);
            venster.VernieuwUitStaat();
        });
    }

    // The test log in place of the dealing log.
    venster.chkLogboek->setText(QStringLiteral("TestLogboek"));
    if (auto* l = venster.FrameTest->findChild<QLabel*>(QStringLiteral("lblMaxLogDagen"))) l->hide();
    venster.txtMaxLogDagen->hide();
    cmdToonLogfile = zorkan::MaakKnop(venster.chkLogboek->parentWidget(), "cmdToonLogfile", QStringLiteral("Toon Logboek"), 170, 20,
                                      150);
    connect(cmdToonLogfile, &QPushButton::clicked, this, &NanoVenster::cmdToonLogfile_Click);

    // The change log, the trouble-shooting text and the machine parameters: the shared
    // windows (each shown once), then this build's texts in them.
    connect(venster.Wijzigingen, &QAction::triggered, this, &NanoVenster::ToonWijzigingen);
    connect(venster.cmdProbleemOpl, &QPushButton::clicked, this, &NanoVenster::ToonProblemen);
    connect(venster.cmdTPinstellingen, &QPushButton::clicked, this, &NanoVenster::ToonMachineParameters);

    // The opener test of this build.
    disconnect(venster.cmdStartOptillers, &QPushButton::clicked, &venster, &frmMain::cmdStartOptillers_Click);
    connect(venster.cmdStartOptillers, &QPushButton::clicked, this, &NanoVenster::cmdStartOptillers_Click);

    // Every board stored or deleted also renews the PBN copy of the deal file.
    auto* pbn = zorkan::MaakLabel(venster.FrameKeus7, "lblPBNkopie",
                                  QStringLiteral("Er wordt tevens een 'PBN'-bestand aangemaakt in de map '...\\BridgeZK\\Bigdeal'"), 16,
                                  490, 632);
    pbn->setStyleSheet(QStringLiteral("color: #000080;"));

    // Port, lamp and chip under the machine panel's buttons; the usable ports beside the
    // run's counters.
    QWidget* sturing = venster.cmdResetRelais->parentWidget();
    lampje = zorkan::MaakLabel(sturing, "lampje", QString(), 8, 276, 14, 14);
    TekenLampje(QColor(255, 0, 0));
    Label60 = zorkan::MaakLabel(sturing, "Label60", QStringLiteral("Compoort: "), 28, 274, 110);
    cmbZKRchip = new QComboBox(sturing);
    cmbZKRchip->setObjectName(QStringLiteral("cmbZKRchip"));
    cmbZKRchip->setGeometry(164, 271, 138, 24);
    cmbZKRchip->addItems({QStringLiteral("Nano"), QStringLiteral("Nano-Esp32")});
    cmbZKRchip->setToolTip(QStringLiteral("Deze wijziging heeft pas effect als u het programma herstart!"));
    // The reference st is bound to the window's state, not to a local copy, so the lambda may use
    // it after the constructor has returned. The order of the items is the stored value: 0 for
    // Nano, 1 for Nano-Esp32.
    connect(cmbZKRchip, &QComboBox::activated, this, [&st](int i) { st.ChipIndex = i; });
    Label53 = zorkan::MaakLabel(venster.FrameTest, "Label53", QString(), 200, 370, 140);
    Label53->hide();

    // Set during construction, so that the port search, which comes later in the start-up, can
    // already reach the labels and the lamp.
    link.paneel.toonPoortTekst = [this](const QString& t) { Label53->setText(t); };
    link.paneel.toonCompoort = [this](const QString& t) { Label60->setText(t); };
    link.paneel.tekenLampje = [this](const QColor& c) { TekenLampje(c); };
    venster.installEventFilter(this);
}

// Call this after the settings are loaded and the port is searched; the constructor runs too early
// for these values. Setting the index in code does not fire activated, so the chip choice is not
// written back.
void NanoVenster::NaLaden() {
    zorkan::Staat& st = venster.st;
    cmbZKRchip->setCurrentIndex(st.ChipIndex);
    venster.lblVersie->setText(QStringLiteral("Programmaversie: ") + st.ProgrammaVersie);
    venster.VernieuwUitStaat();
}

void NanoVenster::cmdToonLogfile_Click() {
    frmLogAnalyse analyse(venster.st.ProgrammaMap, venster.st.meldingen, &venster);
    // A caller that sets voorModaal gets the dialog in place of exec(), which would block until
    // someone closes it. The dialog lives on the stack, so it must not be kept after the call.
    if (venster.voorModaal) venster.voorModaal(analyse);
    else analyse.exec();
}

QString NanoVenster::Wijzigingen() {
    // Newest version first: a new entry goes directly under the dashes. Below that heading each
    // line is empty or starts with "Versie 103" or " - ", which the test checks.
    return QStringLiteral("Wijzigingen in Zorkan.\r\n") + QString(70, u'-') +
           QStringLiteral(
               "\r\n"
               "Versie 103g\r\n - 'Clipboard-error' opgelost, checkboxen verwijderd uit voorscherm.\r\n\r\n"
               "Versie 103f. \r\n - Bigdeal-bestanden genereren is versimpeld\r\n"
               "Versie 103e. \r\n - Software volledig ondergebracht in 'Talmoro'(TLM).\r\n - Enkele kleine aanpassingen.\r\n"
               "Versie 103db. \r\n - Testwaarden geplaatst.\r\n"
               "Versie 103d. \r\n - Bigdeal werkt voortaan zonder DosBox.\r\n - Correctie gedaan ivm onderscheiding van RV en R8.\r\n"
               "Versie 103c \r\n - Door de steeds wijzigende indeling van PBN-bestanden is nu een universele leesroutine voorhanden.\r\n"
               "Versie 103b\r\n - Herhaald opstarten verholpen bij (bovenin) afsluiten van programma bij gebruik van "
               "'Bord als schakeleaar'.\r\n\r\n"
               "Versie 103a\r\n - Printen van spelverdelingen verbeterd ivm PDF-uitvoer.\r\n"
               "Versie 103 basisversie. (1 aug 2011)\r\n\r\n\r\n");
}

QString NanoVenster::ProbleemTekst() {
    // The motor-board build's sections without the last one, on sending in the dealing log:
    // this build keeps none.
    const QString tekst = frmProblemen::VulProbleemTekst(0);
    // The match begins at the blank line before the heading, so what is left still ends with the
    // line break of the last remedy. If the heading is not found, the whole text is returned.
    const qsizetype log = tekst.indexOf(QStringLiteral("\r\n\tOpsturen van een LOGBESTAND."));
    return log < 0 ? tekst : tekst.left(log);
}

void NanoVenster::ToonWijzigingen() {
    // The text is put in at each call, so a window that was already open gets it again too. The
    // two methods below work the same way.
    ToonVenster<frmUpdate>(&venster, venster.st)->txtUpdateTekst->setPlainText(Wijzigingen());
}

void NanoVenster::ToonProblemen() {
    ToonVenster<frmProblemen>(&venster, venster.st)->txt1->setPlainText(ProbleemTekst());
}

void NanoVenster::ToonMachineParameters() {
    ToonVenster<frmTransport>(&venster, venster.st)->txtWerkSpanning->setToolTip(
        QStringLiteral("Dient alleen als geheugensteun voor motorsnelheid."));
}

void NanoVenster::cmdStartOptillers_Click() {
    // One to six digits keep toInt() within range, with 999999 ms as the highest value. Empty,
    // "4x" and "-5" are refused before anything is sent; 0 is accepted, and spaces around the
    // number are trimmed.
    static const QRegularExpression heel(QStringLiteral("^\\d{1,6}$"));
    const QString h = venster.txtHtijd->text().trimmed(), p = venster.txtTtijd->text().trimmed();
    if (!heel.match(h).hasMatch() || !heel.match(p).hasMatch()) {
        venster.st.meldingen.waarschuwing(QStringLiteral("Vul bij 'Houdtijd' en 'Interval' een heel aantal milliseconden in."));
        return;
    }
    venster.Label23->setText(QStringLiteral("000"));
    std::array<bool, 4> vakken{};
    for (size_t k = 0; k < 4; ++k) vakken[k] = venster.chkvak[k]->isChecked();
    QPushButton* start = venster.cmdStartOptillers;
    // The test changes vakken, which is why the boxes are set from it afterwards: with the second
    // and fourth ticked, only the second is still ticked at the end. The callback colours the
    // button as the opener opens and rests, and the returned text, such as "CyclTijd: 91" for 40
    // and 50, replaces the "000".
    const QString tekst = modNanoVerdelen::TestOpenerCyclus(venster.st, run, vakken, h.toInt(), p.toInt(), [start](bool open) {
        start->setStyleSheet(open ? QStringLiteral("background: rgb(255, 0, 0);") : QStringLiteral("background: rgb(0, 0, 0);"));
    });
    for (size_t k = 0; k < 4; ++k) venster.chkvak[k]->setChecked(vakken[k]);
    // An empty style sheet gives the button its standard face back, whatever colour the last cycle
    // left.
    start->setStyleSheet(QString());
    venster.Label23->setText(tekst);
    venster.VernieuwUitStaat();
}

void NanoVenster::TekenLampje(const QColor& kleur) {
    // A radius of 7 on the label of 14 by 14 makes it round. The colour is also kept as a
    // property, so it can be read back without taking the style sheet apart.
    lampje->setStyleSheet(QStringLiteral("background: %1; border-radius: 7px; border: 1px solid #404040;").arg(kleur.name()));
    lampje->setProperty("kleur", kleur);
}

bool NanoVenster::eventFilter(QObject* o, QEvent* e) {
    // The maintenance gesture (Shift+Ctrl, left button on the free area) also lists the
    // usable ports.
    if (o == &venster && e->type() == QEvent::MouseButtonPress) {
        // The cast is valid only because the event type has been checked just before.
        auto* m = static_cast<QMouseEvent*>(e);
        const auto mods = m->modifiers();
        if (m->button() == Qt::LeftButton && (mods & Qt::ShiftModifier) && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) &&
            !tlm::ControlOp(&venster, m->position().toPoint()))
            Label53->show();
    }
    // The press is not consumed, so the window still handles the gesture itself. The filter runs
    // before that; if the test panel is hidden at that moment, Label53 appears together with it.
    return QObject::eventFilter(o, e);
}

}  // namespace zorkan::serieel
