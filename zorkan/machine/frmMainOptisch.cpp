// The operator window's column "Optische instellingen": how the grey threshold is shown and
// the display options of the recognition, read by every reading that follows (the marks are
// drawn into the camera picture).
#include "Camera.h"
#include "Maakhulp.h"
#include "Staat.h"
#include "frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>

namespace {

// Fixes the left edge at 8 and the size at 238 by 20, so callers choose only the height. The
// column places its boxes 22 apart (164, 186, ... 274), which leaves 2 pixels between them.
QCheckBox* OptischVakje(QWidget* ouder, const char* naam, const char* tekst, int y) {
    return zorkan::Maak<QCheckBox>(ouder, naam, QString::fromUtf8(tekst), 8, y, 238, 20);
}

}  // namespace

// Builds the column in three stages: widgets, start values, connections. The signals are connected
// last, so setting start values does not run ZetWeergave on a half-built column. cmbGrijstest must
// exist already, because it is moved here and not made.
void frmMain::BouwOptisch() {
    fraOptisch = zorkan::Maak<QGroupBox>(this, "fraOptisch", QStringLiteral("Optische instellingen"), 1015, 0, 254, 625);
    optGW[0] = zorkan::Maak<QRadioButton>(fraOptisch, "optGW0", QStringLiteral("laagste+speling"), 8, 22, 220, 20);
    optGW[1] = zorkan::Maak<QRadioButton>(fraOptisch, "optGW1", QStringLiteral("laagste+halve             gemidd"), 8, 44, 220, 20);
    zorkan::MaakLabel(fraOptisch, "lblGrijswaardeLRKop", QStringLiteral("Gemeten grijsw L-R:"), 8, 72, 140);
    lblGrijswaardeLR = zorkan::MaakLabel(fraOptisch, "lblGrijswaardeLR", QString(), 150, 72, 78);
    zorkan::MaakLabel(fraOptisch, "Label18Kop", QStringLiteral("Meest voorkomend:"), 8, 92, 140);
    Label18 = zorkan::MaakLabel(fraOptisch, "Label18", QString(), 150, 92, 78);
    zorkan::MaakLabel(fraOptisch, "lblGrijsGrenswaardeKop", QStringLiteral("Toe te passen Grijs-grensw:"), 8, 112, 220);
    // This text is more than display: ZetWeergave hands it to the recognition as long as that has
    // no threshold of its own.
    lblGrijsGrenswaarde = zorkan::MaakLabel(fraOptisch, "lblGrijsGrenswaarde", QStringLiteral("90"), 24, 132, 60);
    Label24 = zorkan::MaakLabel(fraOptisch, "Label24", QString(), 100, 132, 60);
    for (QLabel* l : {lblGrijswaardeLR, Label18, lblGrijsGrenswaarde, Label24}) l->setStyleSheet(QStringLiteral("font-weight: bold;"));

    chkToonTestlijn = OptischVakje(fraOptisch, "chkToonTestlijn", "Toon testlijn", 164);
    chkToonSamples1 = OptischVakje(fraOptisch, "chkToonSamples1", "Toon Sample-punten", 186);
    chkSampleStip = OptischVakje(fraOptisch, "chkSampleStip", "Stip ipv kruisje", 208);
    chkLensvergroting = OptischVakje(fraOptisch, "chkLensvergroting", "Toon lensvergroting", 230);
    chkToonSamplesOmtrek = OptischVakje(fraOptisch, "chkToonSamplesOmtrek", "Toon samples bij Zudev", 252);
    chkKaartPan0 = OptischVakje(fraOptisch, "chkKaartPan0", "Kaart-Pan=0 ivm camera-afstelling", 274);

    auto* samples = zorkan::Maak<QGroupBox>(fraOptisch, "fraToonSamples", QStringLiteral("Toon samples:"), 8, 304, 238, 112);
    // The heights of this box and the fields below count from the top of the inner group, not from
    // fraOptisch.
    chkToonSamples = OptischVakje(samples, "chkToonSamples", "Toon Uit/Aan ", 22);
    zorkan::MaakLabel(samples, "lblSampleLetter", QStringLiteral("Letter (2-14):"), 8, 48, 100);
    txtSampleLetter = zorkan::Maak<QLineEdit>(samples, "txtSampleLetter", QStringLiteral("2"), 110, 46, 40, 22);
    Label45 = zorkan::MaakLabel(samples, "Label45", QStringLiteral("Poging:"), 8, 76, 100);
    txtPogingnr = zorkan::Maak<QLineEdit>(samples, "txtPogingnr", QStringLiteral("1"), 110, 74, 40, 22);
    Label12 = zorkan::MaakLabel(samples, "Label12", QString(), 156, 76, 56);
    cmdToonSamples = zorkan::MaakKnop(fraOptisch, "cmdToonSamples", QStringLiteral("Toon Samples"), 8, 424, 238, 28);
    // the grey test draws the profile of the picture these settings judge
    cmbGrijstest->setParent(fraOptisch);
    // Has to follow setParent, which moves a widget to 0,0 of its new parent.
    cmbGrijstest->setGeometry(8, 460, 238, 28);

    // the camera: redraw after each reading, the live preview, the waits of the frame grab
    fraCamera = zorkan::Maak<QGroupBox>(fraOptisch, "fraCamera", QStringLiteral("Camera:"), 8, 496, 238, 118);
    chkRefresh = OptischVakje(fraCamera, "chkRefresh", "Refresh beelden", 22);
    chkCapWinAan = OptischVakje(fraCamera, "chkCapWinAan", "CapWindow Visible", 44);
    chkPlek1 = zorkan::Maak<QCheckBox>(fraCamera, "chkPlek1", QStringLiteral("Plek1"), 8, 72, 64, 20);
    chkPlek2 = zorkan::Maak<QCheckBox>(fraCamera, "chkPlek2", QStringLiteral("Plek2"), 74, 72, 64, 20);
    cmbPauze = new QComboBox(fraCamera);
    cmbPauze->setObjectName(QStringLiteral("cmbPauze"));
    cmbPauze->setGeometry(140, 70, 60, 24);
    // Gives eleven entries, where index i stands for 20 * i ms: index 2 is "40". The first addItem
    // makes index 0 current and emits currentIndexChanged, one more reason to connect that signal
    // only at the end.
    for (int ms = 0; ms <= 200; ms += 20) cmbPauze->addItem(QString::number(ms));
    const QString uitleg = QStringLiteral("Delay-tijd voor plek1 of plek2 (clipboard-actie)");
    cmbPauze->setToolTip(uitleg);
    zorkan::MaakLabel(fraCamera, "lblPauzeMs", QStringLiteral("ms"), 206, 73, 26)->setToolTip(uitleg);
    chkRefresh->setChecked(true);
    BouwCapWin();

    optGW[1]->setChecked(true);
    for (QRadioButton* o : optGW) connect(o, &QRadioButton::clicked, this, [this] { optGW_Click(); });
    // Uses clicked and not toggled: setChecked does not emit clicked, so VernieuwOptisch can write
    // the boxes back without starting ZetWeergave again.
    for (QCheckBox* c : {chkToonTestlijn, chkToonSamples1, chkSampleStip, chkLensvergroting, chkToonSamplesOmtrek, chkKaartPan0, chkToonSamples})
        connect(c, &QCheckBox::clicked, this, [this] { ZetWeergave(); });
    // textChanged fires at each keystroke, so typing "12" passes "1" on first. VernieuwOptisch
    // does not write these two fields, so no loop arises.
    for (QLineEdit* e : {txtSampleLetter, txtPogingnr}) connect(e, &QLineEdit::textChanged, this, [this] { ZetWeergave(); });
    // Goes through the other button, so a disabled cmdLeesHandmatig blocks this one too. It does
    // not tick chkToonSamples.
    connect(cmdToonSamples, &QPushButton::clicked, this, [this] { cmdLeesHandmatig->click(); });
    connect(chkRefresh, &QCheckBox::clicked, this, &frmMain::chkRefresh_Click);
    connect(chkCapWinAan, &QCheckBox::clicked, this, &frmMain::chkCapWinAan_Click);
    for (QCheckBox* c : {chkPlek1, chkPlek2}) connect(c, &QCheckBox::clicked, this, [this] { ZetWeergave(); });
    connect(cmbPauze, &QComboBox::currentIndexChanged, this, [this] { ZetWeergave(); });
}

void frmMain::chkRefresh_Click() {
    ZetWeergave();
}

// Runs from inside a reading, through the callback that ZetWeergave installs, when the event loop
// may get no turn to paint.
void frmMain::VernieuwBeelden() {
    ToonCamerabeeld();
    // With another kind of reader, or none, the cast gives null and the label keeps its old text.
    if (auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer)) lblCameratijd->setText(QString::number(camera->Cameratijd));
    lblLeestijd->setText(st.Leestijd);
    lblPogingnr->setText(st.Pogingnr);
    txtGelezenKaarten->setPlainText(st.GelezenKaartenLijst);
    // at once, in one go: the picture and what this reading wrote beside it
    QRegion gebied;
    // The widgets have different parents, so their corners are converted to window coordinates:
    // lblGrijswaardeLR at 150,72 in fraOptisch, itself at 1015,0, becomes 1165,72. Hidden widgets
    // are skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{pic1, txtGelezenKaart, lblCameratijd, lblLeestijd, lblPogingnr, lblGrijswaardeLR,
                                                      Label18, lblGrijsGrenswaarde, Label24, txtGelezenKaarten})
        if (w->isVisible()) gebied += QRect(w->mapTo(this, QPoint(0, 0)), w->size());
    // repaint paints before it returns, whereas update would wait for the event loop and the
    // picture could be overtaken by the next reading.
    repaint(gebied);
}

// Both radio buttons come here, so the choice is read from optGW[1] and not from the sender.
void frmMain::optGW_Click() {
    Label24->setEnabled(optGW[1]->isChecked());
    ZetWeergave();
}

// Copies the whole column to the camera reader, whichever option changed, so it can be repeated
// freely. Without a camera reader it does nothing; a reader set later gets the options and the
// callback only at the next call.
void frmMain::ZetWeergave() {
    auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer);
    if (!camera) return;
    zorkan::Herkenning& h = camera->h;
    h.optGW1 = optGW[1]->isChecked();
    h.ToonTestlijn = chkToonTestlijn->isChecked();
    h.ToonSamples1 = chkToonSamples1->isChecked();
    h.SampleStip = chkSampleStip->isChecked();
    h.ToonLensvergroting = chkLensvergroting->isChecked();
    h.ToonSamplesOmtrek = chkToonSamplesOmtrek->isChecked();
    h.ToonSamples = chkToonSamples->isChecked();
    // The two fields, like the pause further down, are passed as raw text, without a check of
    // range or content here.
    h.SampleLetter = txtSampleLetter->text();
    h.SamplePoging = txtPogingnr->text();
    camera->KaartPan0 = chkKaartPan0->isChecked();
    camera->Plek1 = chkPlek1->isChecked();
    camera->Plek2 = chkPlek2->isChecked();
    camera->PauzeTekst = cmbPauze->currentText();
    camera->RefreshBeelden = chkRefresh->isChecked();
    // the reader may outlive the window, or the window the reader
    camera->vernieuwBeelden = [venster = QPointer<frmMain>(this)] {
        // QPointer becomes null when the window is destroyed, so a late reading skips the call; a
        // captured plain pointer would dangle.
        if (venster) venster->VernieuwBeelden();
    };
    // before the first reading the threshold label holds its start value, which the grey
    // test reads
    if (h.lblGrijsGrenswaarde.isEmpty()) h.lblGrijsGrenswaarde = lblGrijsGrenswaarde->text();
    // Must come after the copying: run first, it would set the boxes back to the reader's old
    // values and undo the click.
    VernieuwOptisch();
}

// The way back, from the reader to the column. Only the three mark boxes are written back; the
// other boxes change by the operator's hand alone in this function's view.
void frmMain::VernieuwOptisch() {
    auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer);
    if (!camera) return;
    const zorkan::Herkenning& h = camera->h;
    lblGrijswaardeLR->setText(h.lblGrijswaardeLR);
    Label18->setText(h.Label18);
    // An empty threshold means no value yet. Writing it would wipe the start value that
    // ZetWeergave still needs.
    if (!h.lblGrijsGrenswaarde.isEmpty()) lblGrijsGrenswaarde->setText(h.lblGrijsGrenswaarde);
    Label24->setText(h.Label24);
    // the grey test unticks the marks of its own accord
    chkToonTestlijn->setChecked(h.ToonTestlijn);
    chkToonSamples1->setChecked(h.ToonSamples1);
    chkLensvergroting->setChecked(h.ToonLensvergroting);
    // With 5 attempts the label reads "1-5"; with 0 it is emptied.
    const int pogingen = camera->kt.SymbPositie.I;
    Label12->setText(pogingen > 0 ? QStringLiteral("1-") + QString::number(pogingen) : QString());
    if (!camera->kt.Label45.isEmpty()) Label45->setText(camera->kt.Label45);
}

// A run starts without the marks of the lens magnification.
void frmMain::ZonderLensvergroting() {
    // setChecked does not reach the reader by itself, so ZetWeergave has to follow. The order
    // matters too: called first, it would pass on the old tick.
    chkLensvergroting->setChecked(false);
    ZetWeergave();
}
