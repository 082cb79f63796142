/*
 * Builds the program's windows from widgets placed at fixed pixel positions and connects them to
 * the calculating modules. Most windows keep a reference to one shared Staat, so a value changed
 * in the settings or parameter window is at once what the rest of the program sees. The parameter
 * window works on a list of machine lines: a line goes from the list to the boxes and back, and
 * reaches the file when the list is saved. The chart windows let a module work out coordinates and
 * captions, then draw them on a pixmap that a label shows. The information windows fill one
 * read-only text box.
 */
#include "Vensters.h"

#include "AppInit.h"
#include "Maakhulp.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "modGrafieken.h"
#include "modMachine.h"
#include "modTijdsverdeling.h"
#include "Schuifvlak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QScrollArea>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QDir>

namespace {

const QString kVenCrLf = QStringLiteral("\r\n");

using zorkan::Maak;
// The widgets made through these helpers belong to their parent o, which deletes them; the raw
// pointers kept in the windows own nothing. The default height is 20 here, against 18 in
// MaakLabel.
QLabel* VenLabel(QWidget* o, const char* naam, const QString& t, int x, int y, int b, int h = 20) {
    return zorkan::MaakLabel(o, naam, t, x, y, b, h);
}
// A box of the machine parameters: "_" separates the fields of a machine line, so it is
// never accepted; number boxes take only what their values can hold.
QLineEdit* VenVak(QWidget* o, const char* naam, int x, int y, int b, const char* patroon = "[^_]*") {
    auto* v = Maak<QLineEdit>(o, naam, QString(), x, y, b, 22);
    // The validator has the box as its parent, so it goes when the box goes. It matches the
    // pattern against the whole text: with "[0-9]*" the text "12a" is refused. The patterns used
    // here also accept an empty box, and that matters because QLineEdit sends editingFinished only
    // for acceptable text.
    v->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(patroon)), v));
    return v;
}
// Fills the whole window with one read-only text box and gives the window its vertical layout. The
// window must not have a layout yet, since Qt does not replace an existing one. frmUpdate later
// takes this same layout to put a button under the text.
QPlainTextEdit* VenTekstvak(QWidget* venster, const char* naam, const QString& tekst) {
    auto* t = new QPlainTextEdit(venster);
    t->setObjectName(QLatin1String(naam));
    t->setReadOnly(true);
    t->setStyleSheet(QStringLiteral("background: #ffffc0;"));
    t->setPlainText(tekst);
    auto* l = new QVBoxLayout(venster);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(t);
    return t;
}

}  // namespace

// ------------------------------------------------------------------ settings

frmInstellingen::frmInstellingen(zorkan::Staat& staat, QWidget* ouder) : QWidget(ouder), st(staat) {
    setObjectName(QStringLiteral("frmInstellingen"));
    setWindowTitle(QStringLiteral("Diverse Instellingen"));
    setFixedSize(460, 330);
    auto* f = Maak<QGroupBox>(this, "fraInstellingen", QStringLiteral("Instellingen"), 10, 8, 440, 270);
    VenLabel(f, "lblMachineNr", QStringLiteral("Machinenr:"), 12, 26, 90);
    txtMachineNr = VenVak(f, "txtMachineNr", 104, 24, 120);
    VenLabel(f, "lblCameratypeKop", QStringLiteral("Cameratype:"), 12, 56, 90);
    LblCameratype = VenLabel(f, "LblCameratype", QString(), 104, 56, 180);
    lblMachNrs = VenLabel(f, "lblMachNrs", QString(), 290, 20, 140, 110);
    lblMachNrs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* mappen = Maak<QGroupBox>(f, "fraMappen", QStringLiteral("Standaardmappen voor spelverdelingen (ter informatie)"), 10, 136, 420, 124);
    // The rows here, the members in vakken and the paths in paden are matched by index alone, so
    // the three must keep the same order. vakken holds the addresses of the members, which lets
    // the loop fill them after each box is made.
    const std::pair<const char*, const char*> rijen[] = {{"BigDeal-map:", "txtBDpad"}, {"Excel-map:", "txtExPad"}, {"Playbridge-map:", "txtPBPad"}};
    std::array<QLineEdit**, 3> vakken{&txtBDpad, &txtExPad, &txtPBPad};
    const std::array<QString, 3> paden{st.BigdealMap, st.ExcelMap, st.PlaybridgeMap};
    for (int i = 0; i < 3; ++i) {
        VenLabel(mappen, "lblMap", QLatin1String(rijen[i].first), 10, 26 + 30 * i, 100);
        auto* v = Maak<QLineEdit>(mappen, rijen[i].second, QString(), 112, 24 + 30 * i, 296, 22);
        v->setReadOnly(true);
        v->setEnabled(false);
        v->setStyleSheet(QStringLiteral("background: #ffffc0;"));
        const QFontMetrics fm(v->font());
        // KortPadIn gets the room and the measured text width in the same unit, 15 to a pixel. For
        // a box 296 wide the room is (296 - 2) * 15 = 4410. If one of the two factors changes, the
        // other has to follow, or paths are shortened at the wrong length. The font is measured on
        // the box itself, so the box must exist first.
        v->setText(AppInit::KortPadIn(paden[static_cast<size_t>(i)], (v->width() - 2) * 15,
                                      [&fm](const QString& s) { return fm.horizontalAdvance(s) * 15; }));
        *vakken[static_cast<size_t>(i)] = v;
    }
    cmdTerug = zorkan::MaakKnop(this, "cmdTerug", QStringLiteral("Oke en opnieuw starten"), 250, 290, 200, 30);
    txtMachineNr->setText(st.AktueleMachineNr);
    // Kept so that cmdTerug_Click can go back to the number that applied when the window opened,
    // even after another valid number has been stored in between.
    OorspronkelijkMachineNr = st.AktueleMachineNr;
    LblCameratype->setText(st.CameraType + QStringLiteral("  -") + st.CameraPositie + QStringLiteral("  Zoom:") +
                           QString::number(st.MachineZoom));
    QString lijst = QStringLiteral("Beschikbare \r\n  machinenummers:\r\n");
    for (const QString& m : st.MachineLijst) lijst += m + QStringLiteral(" \r\n");
    lblMachNrs->setText(lijst);
    // editingFinished comes when the user presses Enter or leaves the box, so a valid number is
    // stored at that moment and does not wait for the button.
    connect(txtMachineNr, &QLineEdit::editingFinished, this, &frmInstellingen::txtMachineNr_LostFocus);
    connect(cmdTerug, &QPushButton::clicked, this, &frmInstellingen::cmdTerug_Click);
}

// Sets MachineNrGeldig to 1 when the trimmed text equals an entry of MachineLijst, upper and lower
// case counting as the same; otherwise, also with an empty list, it stays 0. The trimmed text is
// put back in the box, so that what txtMachineNr_LostFocus stores afterwards has no spaces around
// it.
void frmInstellingen::ControleerMachineNr() {
    MachineNrGeldig = 0;
    txtMachineNr->setText(txtMachineNr->text().trimmed());
    for (const QString& m : st.MachineLijst)
        if (m.toUpper() == txtMachineNr->text().toUpper()) {
            MachineNrGeldig = 1;
            break;
        }
}

void frmInstellingen::txtMachineNr_LostFocus() {
    ControleerMachineNr();
    if (MachineNrGeldig) {
        const QString oud = st.AktueleMachineNr;
        // SchrijfGebruikersIni takes its values from st, so the new number has to be in st before
        // the call. That is why the old one is kept aside and put back when writing fails: memory
        // and file then go on naming the same machine. The number is stored as typed, not as the
        // list spells it.
        st.AktueleMachineNr = txtMachineNr->text();
        if (!AppInit::SchrijfGebruikersIni(st)) {
            // Not kept: the machine stays the one the file names.
            st.AktueleMachineNr = oud;
            st.meldingen.waarschuwing(QStringLiteral("Het machine-nummer kon niet worden bewaard in '") +
                                      QDir::toNativeSeparators(st.GebruikersIniPad) + QStringLiteral("'."));
            return;
        }
        // The camera text was made in the constructor for the number that applied then. Once a
        // number is stored the dots take its place, also when it is the same number again.
        LblCameratype->setText(QStringLiteral("...."));
    } else {
        st.meldingen.waarschuwing(kVenCrLf + QStringLiteral("Het Machine-nummer is niet juist!") + kVenCrLf + kVenCrLf +
                                  QStringLiteral("Kies 1 van de beschikbare nummers.") + kVenCrLf);
    }
}

// Handles the invalid case, because a valid number was already stored when editing ended. Suppose
// the window opened with number A, B was typed and stored, and then something unknown was typed: A
// is written back, not B. The closing message and the closing itself follow in both cases.
void frmInstellingen::cmdTerug_Click() {
    ControleerMachineNr();
    if (!MachineNrGeldig) {
        st.AktueleMachineNr = OorspronkelijkMachineNr;
        if (!AppInit::SchrijfGebruikersIni(st))
            st.meldingen.waarschuwing(QStringLiteral("Het oorspronkelijke machine-nummer kon niet worden bewaard in '") +
                                      QDir::toNativeSeparators(st.GebruikersIniPad) + QStringLiteral("'."));
    }
    st.meldingen.waarschuwing(QStringLiteral("Het programma wordt nu afgesloten om de wijzigingen door te voeren.") + kVenCrLf + kVenCrLf +
                              QStringLiteral("U moet daarna het programma opnieuw starten!") + kVenCrLf);
    close();
    // The parent window is closed too, since the new number is meant to take effect at the next
    // start of the program.
    if (parentWidget()) parentWidget()->close();
}

// ------------------------------------------------------------------ machine parameters

frmTransport::frmTransport(zorkan::Staat& staat, QWidget* ouder) : QWidget(ouder), st(staat) {
    setObjectName(QStringLiteral("frmTransport"));
    setWindowTitle(QStringLiteral("Machine parameters"));
    setFixedSize(640, 560);
    auto* f = Maak<QGroupBox>(this, "fraMaak", QStringLiteral("Maak de machine-instellingen"), 10, 6, 620, 506);
    cmbTP = new QComboBox(f);
    cmbTP->setObjectName(QStringLiteral("cmbTP"));
    cmbTP->setGeometry(10, 24, 600, 24);
    cmdTPtoevoegen = zorkan::MaakKnop(f, "cmdTPtoevoegen", QStringLiteral("Toevoegen"), 10, 54, 100);
    cmdUpdate = zorkan::MaakKnop(f, "cmdUpdate", QStringLiteral("Update"), 116, 54, 100);
    cmdVerwijderTP = zorkan::MaakKnop(f, "cmdVerwijderTP", QStringLiteral("Verwijder"), 222, 54, 100);
    cmdSetTPdefault = zorkan::MaakKnop(f, "cmdSetTPdefault", QStringLiteral("Set as default"), 328, 54, 120);
    lblTPdefault = VenLabel(f, "lblTPdefault", QString(), 328, 82, 140);
    VenLabel(f, "lblCode", QStringLiteral("Al deze data horen bij de machine met de volgende code:"), 10, 104, 360);
    txtTPoms = VenVak(f, "txtTPoms", 372, 102, 120);
    // One row of the table for the six boxes. vak is the address of the member that receives the
    // new box, patroon limits what can be typed, and an empty tip means that no tooltip is set.
    struct Rij { const char* label; const char* naam; QLineEdit** vak; const char* patroon; const char* eenheid; const char* tip; };
    const Rij rijen[] = {
        {"Werkspanning:", "txtWerkSpanning", &txtWerkSpanning, "[^_]*", "Volt", ""},
        {"Afstand Ldr3-Ldr4:", "txtMeetAfstand", &txtMeetAfstand, "[0-9]*", "mm", ""},
        {"Bandsnelheid:", "txtBandSnelheid", &txtBandSnelheid, "[0-9.]*", "mm/msec", "ca 0.25 indien leeg"},
        {"tijdAftrek:", "txtLooptijdAftrek", &txtLooptijdAftrek, "[0-9]*", "msec", "ca 150 indien leeg"},
        {"relais Houdtijd:", "txtHoudTijd", &txtHoudTijd, "[0-9]*", "msec", "ca 150 indien leeg"},
        {"motor Nalooptijd:", "txtNalooptijd", &txtNalooptijd, "[0-9]*", "msec", "ca 2000 indien leeg"}};
    // Rows are 28 apart, so the six boxes stand at 136, 164, 192, 220, 248 and 276. The same y is
    // reused further down for the camera rows, which start at 20 because they are placed inside
    // their own group box.
    int y = 136;
    for (const Rij& r : rijen) {
        VenLabel(f, "lblRij", QLatin1String(r.label), 10, y + 2, 130);
        *r.vak = VenVak(f, r.naam, 140, y, 80, r.patroon);
        if (*r.tip) (*r.vak)->setToolTip(QLatin1String(r.tip));
        VenLabel(f, "lblEenheid", QLatin1String(r.eenheid), 226, y + 2, 70);
        y += 28;
    }
    VenLabel(f, "lblAfstand", QStringLiteral("Afstand"), 360, 136, 60);
    VenLabel(f, "lblCorr", QStringLiteral("Corr"), 430, 136, 50);
    VenLabel(f, "lblLooptijd", QStringLiteral("Looptijd"), 500, 136, 70);
    for (int k = 0; k < 4; ++k) {
        VenLabel(f, "lblVak", QStringLiteral("Vak %1:").arg(k + 1), 300, 162 + 28 * k, 56);
        txtAfst[static_cast<size_t>(k)] = VenVak(f, "txtAfst", 360, 160 + 28 * k, 60);
        // VenVak gave the four boxes of this column the same object name. It is replaced by a
        // numbered one, txtAfst1 to txtAfst4, so that each can be found by name; the array index
        // runs from 0 to 3.
        txtAfst[static_cast<size_t>(k)]->setObjectName(QStringLiteral("txtAfst%1").arg(k + 1));
        txtCorr[static_cast<size_t>(k)] = VenVak(f, "txtCorr", 430, 160 + 28 * k, 60);
        txtCorr[static_cast<size_t>(k)]->setObjectName(QStringLiteral("txtCorr%1").arg(k + 1));
        txtCorr[static_cast<size_t>(k)]->setToolTip(QStringLiteral("De tijdAftrek geldt voor alle vakken, dit is de min-correctie is per vak"));
        lblLooptijd[static_cast<size_t>(k)] = VenLabel(f, "lblLooptijd", QString(), 500, 162 + 28 * k, 80);
        lblLooptijd[static_cast<size_t>(k)]->setObjectName(QStringLiteral("lblLooptijd%1").arg(k + 1));
        lblLooptijd[static_cast<size_t>(k)]->setStyleSheet(QStringLiteral("background: #ffffc0;"));
    }
    VenLabel(f, "lblMaten", QStringLiteral("Alle maten in mm, alle tijden in milli-sec"), 300, 276, 300);
    auto* band = Maak<QGroupBox>(f, "fraBand", QStringLiteral("Bepaal bandsnelheid"), 10, 300, 290, 144);
    VenLabel(band, "lblLeg", QStringLiteral("Leg 1 kaart in de kaartbak en druk op deze knop. "), 8, 18, 276, 34)->setWordWrap(true);
    cmdBepaalBandsnelheid = zorkan::MaakKnop(band, "cmdBepaalBandsnelheid", QStringLiteral("Bepaal bandsnelheid"), 8, 52, 160);
    Label21 = VenLabel(band, "Label21", QStringLiteral("Meting: ......."), 8, 82, 276);
    VenLabel(band, "lblGemiddeld", QStringLiteral("Vul hieronder de gemiddelde waarde in van enkele metingen."), 8, 102, 276, 34)->setWordWrap(true);
    Label31 = VenLabel(f, "Label31", QString(), 10, 448, 290);
    auto* cam = Maak<QGroupBox>(f, "fraCamera", QStringLiteral("Camera-instellingen"), 310, 308, 300, 190);
    const std::tuple<const char*, const char*, QLineEdit**> camRijen[] = {
        {"Camera type:", "txtCameraData", &txtCameraData}, {"Camerapositie:", "txtCameraPositie", &txtCameraPositie},
        {"MachZoom:", "txtMachZoom", &txtMachZoom}, {"Hor. Beeldverschuiving:", "txtCamHorVerschuiving", &txtCamHorVerschuiving},
        {"Vert Beeldverschuiving:", "txtCamVertVerschuiving", &txtCamVertVerschuiving}};
    y = 20;
    for (const auto& [label, naam, vak] : camRijen) {
        VenLabel(cam, "lblCam", QLatin1String(label), 8, y + 2, 150);
        *vak = VenVak(cam, naam, 160, y, 80);
        y += 26;
    }
    VenLabel(cam, "lblLofR", QStringLiteral("L of R"), 246, 48, 50);
    chkSpiegel = Maak<QCheckBox>(cam, "chkSpiegel", QStringLiteral("Hor. spiegelen"), 8, 152, 130, 20);
    chkFlip = Maak<QCheckBox>(cam, "chkFlip", QStringLiteral("Vert. spiegelen"), 150, 152, 130, 20);
    cmdOpslaanIni = zorkan::MaakKnop(f, "cmdOpslaanIni", QStringLiteral("Opslaan in 'ZKR.ini'"), 10, 470, 200, 28);
    cmdTerug = zorkan::MaakKnop(this, "cmdTerug", QStringLiteral("Terug"), 530, 522, 100);

    // activated is sent when the user picks a line, not when the code changes the index. Filling
    // the list therefore does not run ToonRegel by itself, and VulLijst calls it explicitly.
    connect(cmbTP, &QComboBox::activated, this, &frmTransport::ToonRegel);
    connect(cmdTPtoevoegen, &QPushButton::clicked, this, &frmTransport::cmdTPtoevoegen_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmTransport::cmdUpdate_Click);
    connect(cmdVerwijderTP, &QPushButton::clicked, this, &frmTransport::cmdVerwijderTP_Click);
    connect(cmdSetTPdefault, &QPushButton::clicked, this, &frmTransport::cmdSetTPdefault_Click);
    connect(cmdOpslaanIni, &QPushButton::clicked, this, &frmTransport::cmdOpslaanIni_Click);
    connect(cmdBepaalBandsnelheid, &QPushButton::clicked, this, &frmTransport::cmdBepaalBandsnelheid_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QWidget::close);
    // Connects a box to a whole number in st. The box pointer and the setter are captured by
    // value, because this lambda and its parameters are gone when the signal arrives. The value
    // goes into st as soon as the edit is finished, without waiting for Update or for saving; the
    // machine line itself changes later, through cmdUpdate_Click.
    auto naarGetal = [this](QLineEdit* v, auto zet) {
        connect(v, &QLineEdit::editingFinished, this, [this, v, zet] { zet(tlm::RondGeheel(tlm::Val(v->text()))); });
    };
    naarGetal(txtMeetAfstand, [this](int w) { st.Meetafstand = w; });
    naarGetal(txtLooptijdAftrek, [this](int w) { st.Looptijdaftrek = w; });
    naarGetal(txtHoudTijd, [this](int w) { st.Houdtijd = w; });
    naarGetal(txtNalooptijd, [this](int w) { st.NaloopTijd = w; });
    // The speed is handled apart from the whole numbers: it is kept as a float, and the four
    // travel times depend on it. They are recalculated from the boxes as they stand at that
    // moment, so distances and corrections not yet stored in the list count as well.
    connect(txtBandSnelheid, &QLineEdit::editingFinished, this, [this] {
        QString t = txtBandSnelheid->text();
        st.BandSnelheid = static_cast<float>(tlm::Val(AppInit::KommaNaarPunt(t)));
        const auto tijden = modTransport::BerekenLooptijden(LeesVelden(), st.BandSnelheid);
        for (size_t k = 0; k < 4; ++k) lblLooptijd[k]->setText(tijden[k]);
    });

    // DefaultPositie counts from 1 and 0 stands for no default, while the combo box counts from 0.
    // Position 3 thus selects index 2, and without a default the first line is shown. The value is
    // cleared before loading, so that nothing but the loading and the choice after it can set a
    // default.
    lijst.DefaultPositie = 0;
    modTransport::LoadInifile_ZKR(st, lijst);
    // With SerieleBouw the position is worked out from the current machine number, with the loaded
    // default handed over as the starting value. This has to come after loading, because it
    // searches the loaded lines, and before VulLijst, which selects the result.
    if (st.SerieleBouw) lijst.DefaultPositie = AppInit::VoorkeurMachinePositie(lijst.MachineRegels, st.AktueleMachineNr, lijst.DefaultPositie);
    VulLijst(lijst.DefaultPositie > 0 ? lijst.DefaultPositie - 1 : 0);
    ToonDefault();
}

void frmTransport::ToonDefault() {
    lblTPdefault->setText(lijst.DefaultPositie > 0 ? QStringLiteral("Default: TP") + tlm::MetNullen(lijst.DefaultPositie, 3)
                                                   : QStringLiteral("Geen default"));
}

// Gathers the boxes into one Velden exactly as typed, without checking or converting; the two
// check boxes become 1 or 0. ZetVelden is its mirror image. A field added to Velden has to go into
// both, because cmdOpslaanIni_Click compares this result with getoond to decide whether the line
// was changed.
modTransport::Velden frmTransport::LeesVelden() const {
    modTransport::Velden v;
    v.oms = txtTPoms->text();
    v.spanning = txtWerkSpanning->text();
    v.meetafstand = txtMeetAfstand->text();
    v.bandsnelheid = txtBandSnelheid->text();
    v.aftrek = txtLooptijdAftrek->text();
    v.houdtijd = txtHoudTijd->text();
    v.naloop = txtNalooptijd->text();
    for (size_t k = 0; k < 4; ++k) {
        v.afst[k] = txtAfst[k]->text();
        v.corr[k] = txtCorr[k]->text();
    }
    v.camera = txtCameraData->text();
    v.camPositie = txtCameraPositie->text();
    v.zoom = txtMachZoom->text();
    v.spiegel = chkSpiegel->isChecked() ? 1 : 0;
    v.flip = chkFlip->isChecked() ? 1 : 0;
    v.hor = txtCamHorVerschuiving->text();
    v.vert = txtCamVertVerschuiving->text();
    return v;
}

// setText does not send editingFinished, so filling the boxes does not run the handlers that write
// box values into st. Those respond to the user's edits alone.
void frmTransport::ZetVelden(const modTransport::Velden& v) {
    txtTPoms->setText(v.oms);
    txtWerkSpanning->setText(v.spanning);
    txtMeetAfstand->setText(v.meetafstand);
    txtBandSnelheid->setText(v.bandsnelheid);
    txtLooptijdAftrek->setText(v.aftrek);
    txtHoudTijd->setText(v.houdtijd);
    txtNalooptijd->setText(v.naloop);
    for (size_t k = 0; k < 4; ++k) {
        txtAfst[k]->setText(v.afst[k]);
        txtCorr[k]->setText(v.corr[k]);
    }
    txtCameraData->setText(v.camera);
    txtCameraPositie->setText(v.camPositie);
    txtMachZoom->setText(v.zoom);
    chkSpiegel->setChecked(v.spiegel != 0);
    chkFlip->setChecked(v.flip != 0);
    txtCamHorVerschuiving->setText(v.hor);
    txtCamVertVerschuiving->setText(v.vert);
}

// Rebuilds the combo box from lijst and shows the chosen line. The index is held within the list:
// with 4 lines, 7 becomes 3 and -1 becomes 0. An empty list is kept out by the test on count,
// because std::clamp needs an upper bound that is not below the lower one; the boxes then keep
// their text.
void frmTransport::VulLijst(int kies) {
    cmbTP->clear();
    cmbTP->addItems(lijst.MachineRegels);
    if (cmbTP->count() > 0) {
        cmbTP->setCurrentIndex(std::clamp(kies, 0, cmbTP->count() - 1));
        ToonRegel(cmbTP->currentIndex());
    }
}

void frmTransport::ToonRegel(int index) {
    if (index < 0 || index >= lijst.MachineRegels.size()) return;
    // v starts with the present contents of the boxes, so a field that ToonMachineParameters
    // leaves alone keeps its text instead of becoming empty.
    modTransport::Velden v = LeesVelden();
    modTransport::ToonMachineParameters(st, lijst.MachineRegels[index], v);
    ZetVelden(v);
    // Remembers what was put in the boxes. As long as LeesVelden gives the same values,
    // cmdOpslaanIni_Click regards the line as untouched. This must stay together with ZetVelden,
    // or a line that was merely looked at would be rebuilt on saving.
    getoond = v;
    // st.BandSnelheid is read after ToonMachineParameters has had st in hand, so the times and the
    // text in Label31 go with the line now shown.
    const auto tijden = modTransport::BerekenLooptijden(v, st.BandSnelheid);
    for (size_t k = 0; k < 4; ++k) lblLooptijd[k]->setText(tijden[k]);
    Label31->setText(modTransport::EenCmTekst(st.BandSnelheid));
}

void frmTransport::cmdTPtoevoegen_Click() {
    modTransport::Toevoegen(lijst, LeesVelden());
    // Selects the last line, where the new one is expected: with 5 lines after adding, index 4.
    VulLijst(static_cast<int>(lijst.MachineRegels.size()) - 1);
}

void frmTransport::cmdUpdate_Click() {
    // The index is taken before VulLijst, which clears the combo box and with it the selection.
    // Passing it on keeps the same line selected after the rebuild.
    const int p = cmbTP->currentIndex();
    modTransport::Update(lijst, p, LeesVelden());
    VulLijst(p);
}

void frmTransport::cmdVerwijderTP_Click() {
    const int p = cmbTP->currentIndex();
    // The combo box gives -1 when it is empty, and then there is nothing to remove.
    if (p < 0) return;
    modTransport::Verwijder(lijst, p);
    VulLijst(0);
}

void frmTransport::cmdSetTPdefault_Click() {
    // From the combo box's index to a position counted from 1: index 2 is stored as 3. The choice
    // stays in lijst until cmdOpslaanIni_Click hands the list to BewaarZKR.
    lijst.DefaultPositie = cmbTP->currentIndex() + 1;
    lblTPdefault->setText(QStringLiteral("Default: TP") + tlm::MetNullen(lijst.DefaultPositie, 3));
}

void frmTransport::cmdOpslaanIni_Click() {
    // The selected line is rebuilt from the boxes when they were changed since it was shown: a
    // line the user did not touch stays as the file holds it, and counts as not changed here.
    if (LeesVelden() != getoond) cmdUpdate_Click();
    // The selected line is remembered by its text without number, not by its index, because saving
    // can bring in other lines and so move it. This has to happen after the update above and
    // before BewaarZKR, which changes lijst. An index outside the list gives an empty text.
    const int p = cmbTP->currentIndex();
    const QString gekozen = p >= 0 && p < lijst.MachineRegels.size() ? modTransport::ZonderNummer(lijst.MachineRegels.at(p)) : QString();
    // A file that cannot be read or written is said there (FoutStatus 1); the list stays in the window.
    if (!modTransport::BewaarZKR(st, lijst)) return;
    // The list is now the file as saved, another computer's lines too; the selected line stays
    // selected. Then the current machine's line applies again.
    int kies = 0;
    // The first line with the same text wins, so of two equal lines the upper one is selected.
    // When none matches, kies stays 0 and the first line is shown.
    for (qsizetype i = 0; i < lijst.MachineRegels.size(); ++i)
        if (modTransport::ZonderNummer(lijst.MachineRegels.at(i)) == gekozen) {
            kies = static_cast<int>(i);
            break;
        }
    VulLijst(kies);
    ToonDefault();
    // This has to come after VulLijst, because ToonRegel has just passed st along with the
    // selected line, which may be that of another machine.
    modMachine::HaalDataVanAktueleMachineNr(st);
}

// Shows a measurement without storing it: neither txtBandSnelheid nor st.BandSnelheid is set here,
// since the user is asked to enter the average of several measurements. The travel times are
// calculated with the measured speed as a preview. When the measurement fails only Label21
// changes, and the earlier speed text and times stay.
void frmTransport::cmdBepaalBandsnelheid_Click() {
    const modTransport::Meting m = modTransport::MeetBandsnelheid(st);
    Label21->setText(m.label21);
    if (m.gelukt) {
        Label31->setText(m.label31);
        const auto tijden = modTransport::BerekenLooptijden(LeesVelden(), m.snelheid);
        for (size_t k = 0; k < 4; ++k) lblLooptijd[k]->setText(tijden[k]);
    }
}

// ------------------------------------------------------------------ time distribution

namespace {
// The chart's height: its grid runs to 490, the card scale's 55 to 478.
constexpr int kTvHoogte = 492;
}  // namespace

frmToonTV::frmToonTV(zorkan::Staat& staat, QWidget* ouder) : QWidget(ouder), st(staat) {
    setObjectName(QStringLiteral("frmToonTV"));
    setWindowTitle(QStringLiteral("Toon TijdsVerdeling"));
    setMinimumSize(667, 333);  // 10000 x 5000 twips
    txtTV = new QPlainTextEdit(this);
    txtTV->setObjectName(QStringLiteral("txtTV"));
    txtTV->setReadOnly(true);
    txtTV->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTV->setStyleSheet(QStringLiteral("background: #ffffc0;"));
    // The chart keeps its height (the card scale down to 55 at its foot): in a lower window it
    // scrolls.
    tvVlak = new QScrollArea(this);
    tvVlak->setObjectName(QStringLiteral("tvVlak"));
    tvVlak->setFrameShape(QFrame::NoFrame);
    tvVlak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget makes the scroll area its owner. The size is given
    // here already: the scroll area leaves the size of its widget alone, and the first chart is
    // calculated from this width of 333 before the window is shown.
    picTV = VenLabel(nullptr, "picTV", QString(), 0, 0, 333, kTvHoogte);
    picTV->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picTV->setStyleSheet(QStringLiteral("background: #ffffc0;"));
    tvVlak->setWidget(picTV);
    // The axis captions are labels lying on picTV, not part of the pixmap. They get their text and
    // place in TekenOpPicTV; here they are just created at 0,0.
    for (size_t k = 0; k < lblH.size(); ++k) {
        lblH[k] = VenLabel(picTV, "lblH", QString(), 0, 0, 12, 14);
        lblH[k]->setStyleSheet(QStringLiteral("color: #ff00ff; font-size: 8pt;"));
    }
    for (size_t i = 0; i < LblV.size(); ++i) {
        LblV[i] = VenLabel(picTV, "LblV", QString(), 0, 0, 18, 12);
        LblV[i]->setStyleSheet(QStringLiteral("font-size: 7pt;"));
    }
    fraSelectie = Maak<QGroupBox>(this, "fraSelectie", QStringLiteral("Toon de selectie(s)"), 7, 0, 700, 106);
    auto* sel = fraSelectie;
    chkAlles = Maak<QCheckBox>(sel, "chkAlles", QStringLiteral("Alles"), 8, 22, 70, 20);
    chkAlles->setChecked(true);
    static const char* const kWoorden[7] = {"Voor Shot", "Lees Begin", "Lees Einde", "Na Shot (Ldr2)", "Start (Ldr3)", "Openers Open",
                                            "Openers  Sluit"};
    for (int i = 0; i < 7; ++i) {
        // Four check boxes to a row, 118 apart, with the rows 24 apart. Number 5 comes in column 1
        // of row 1, at x = 80 + 118 = 198 and y = 22 + 24 = 46. The index also links a box to its
        // search word in cmdToon_Click, so both arrays must keep the same order.
        woorden[static_cast<size_t>(i)] = Maak<QCheckBox>(sel, "chkWoord", QLatin1String(kWoorden[i]), 80 + 118 * (i % 4), 22 + 24 * (i / 4), 116, 20);
        connect(woorden[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this] { chkAlles->setChecked(false); });
    }
    // A click on chkAlles clears the seven words, and a click on a word clears chkAlles.
    // setChecked does not send clicked, so the two handlers cannot set each other off.
    connect(chkAlles, &QCheckBox::clicked, this, [this] {
        for (QCheckBox* c : woorden) c->setChecked(false);
    });
    chkNOZWtonen = Maak<QCheckBox>(sel, "chkNOZWtonen", QStringLiteral("NOZW-B+E-regels tonen"), 8, 74, 174, 20);
    VenLabel(sel, "lblVrij", QStringLiteral("Vrije zoektekst 2x"), 183, 75, 108);
    txtWoord1 = Maak<QLineEdit>(sel, "txtWoord1", QString(), 292, 72, 66, 22);
    txtWoord2 = Maak<QLineEdit>(sel, "txtWoord2", QString(), 360, 72, 66, 22);
    VenLabel(sel, "lblKrtnr", QStringLiteral("vanaf krtnr:"), 436, 47, 72);
    txtKrtnr = Maak<QLineEdit>(sel, "txtKrtnr", QStringLiteral("1"), 510, 45, 40, 22);
    auto* details = zorkan::MaakKnop(sel, "cmdToonDetails", QStringLiteral("Toon graf details"), 434, 72, 120);
    auto* toon = zorkan::MaakKnop(sel, "cmdToon", QStringLiteral("Toon selectie(s)"), 560, 18, 130);
    auto* graf = zorkan::MaakKnop(sel, "cmdGrafControle", QStringLiteral("Grafische controle"), 560, 46, 130);
    auto* terug = zorkan::MaakKnop(sel, "cmdTerug", QStringLiteral("Terug"), 560, 74, 130);
    connect(toon, &QPushButton::clicked, this, &frmToonTV::cmdToon_Click);
    connect(graf, &QPushButton::clicked, this, &frmToonTV::TekenGrafiekPerKaart);
    connect(details, &QPushButton::clicked, this, &frmToonTV::cmdToonDetails_Click);
    connect(terug, &QPushButton::clicked, this, [this] {
        close();
        if (parentWidget()) {
            parentWidget()->show();
            parentWidget()->raise();
        }
    });
    resize(720, 633);  // 10800 x 9500 twips
    // Fills m_grafiek before the window is shown, so the first resizeEvent already has a chart to
    // draw.
    TekenGrafiekPerKaart();
}

frmToonTV::~frmToonTV() = default;

void frmToonTV::resizeEvent(QResizeEvent* e) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    QWidget::resizeEvent(e);
    // the chart 5000 twips wide at the right, the list to its left, the frame at the bottom
    // (15 twips to a pixel)
    const int w = vlak->width(), h = vlak->height();
    // With a surface of 720 by 633 and the frame 106 high, the frame starts at 633 - 106 - 40 =
    // 487, and 487 - 7 - 8 = 472 remains for the chart. That is less than 492, so a scroll bar is
    // needed. From a height of 653 the chart fits exactly and balk becomes 0.
    const int frameTop = h - fraSelectie->height() - 40;
    fraSelectie->setGeometry(7, frameTop, w - 20, fraSelectie->height());
    const int onder = frameTop - 7;
    // The chart as high as its picture needs, the room for its scroll bar where the window is lower.
    const int zicht = onder - 8;
    const int balk = zicht < kTvHoogte ? tvVlak->verticalScrollBar()->sizeHint().width() : 0;
    // The scroll bar's width is added on the left side: the right edge stays at w - 20, while the
    // list becomes narrower by the same amount. The gap between list and chart therefore stays 13
    // pixels, with or without the bar.
    tvVlak->setGeometry(w - 353 - balk, 8, 333 + balk, zicht);
    // The picture is at least 492 high, also in a lower window, where the scroll area shows part
    // of it. Its width stays 333, so the coordinates in m_grafiek remain usable and a new size
    // needs redrawing, not recalculating.
    picTV->resize(333, std::max(zicht, kTvHoogte));
    txtTV->setGeometry(7, 8, w - 373 - balk, zicht);
    if (m_grafiek) TekenOpPicTV();
}

// Calculates the chart from st and keeps it, so that resizeEvent can draw it again without a new
// calculation. m_metInhoud has to be set before TekenOpPicTV, which tests it: cmdToon_Click may
// have switched it off. The accompanying text replaces whatever list stood in txtTV.
void frmToonTV::TekenGrafiekPerKaart() {
    m_grafiek = std::make_unique<modTijdsverdeling::GrafiekPerKaart>(modTijdsverdeling::TekenGrafiekPerKaart(st, picTV->width()));
    m_metInhoud = true;
    TekenOpPicTV();
    txtTV->setPlainText(m_grafiek->tekst);
}

// Draws m_grafiek on a new pixmap the size of picTV. m_grafiek must be filled:
// TekenGrafiekPerKaart does so just before the call, and the other two callers test it. Headings
// and axis captions are put in place regardless; grid, bars and circles follow m_metInhoud.
void frmToonTV::TekenOpPicTV() {
    const auto& g = *m_grafiek;
    QPixmap pm(picTV->size());
    pm.fill(QColor(255, 255, 192));
    QPainter p(&pm);
    QFont klein = p.font();
    klein.setPointSizeF(7);
    p.setFont(klein);
    p.setPen(Qt::black);
    for (const auto& k : g.koppen) p.drawText(QRectF(k.x, k.y, 300, 14), Qt::AlignLeft | Qt::AlignTop, k.tekst);
    for (size_t k = 0; k < lblH.size(); ++k) {
        lblH[k]->setText(g.lblH[k].tekst);
        lblH[k]->move(static_cast<int>(g.lblH[k].x), static_cast<int>(g.lblH[k].y));
    }
    for (size_t i = 0; i < LblV.size(); ++i) {
        LblV[i]->setText(g.LblV[i].tekst);
        LblV[i]->move(static_cast<int>(g.LblV[i].x), static_cast<int>(g.LblV[i].y));
    }
    if (m_metInhoud) {
        auto teken = [&p](const modTijdsverdeling::Streep& s) {
            // kleur is read in Qt's order, with red in the highest of the three colour bytes:
            // 0xFF0000 is red and 0x0000FF blue. fromRgb ignores the alpha byte, so a colour
            // without one is still drawn opaque.
            p.setPen(QColor::fromRgb(static_cast<QRgb>(s.kleur)));
            p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
        };
        // The order decides what stays visible: the bars go over the grid, and the circles over
        // both.
        for (const auto& s : g.raster) teken(s);
        for (const auto& s : g.balken) teken(s);
        p.setPen(Qt::black);
        for (const auto& c : g.cirkels) p.drawEllipse(QPointF(c.x, c.y), c.straal, c.straal);
    }
    // The painter must have finished before the label takes the pixmap.
    p.end();
    picTV->setPixmap(pm);
}

void frmToonTV::cmdToonDetails_Click() {
    const int kaart = modTijdsverdeling::KaartnummerUitTekst(txtKrtnr->text());
    // KaartnummerUitTekst returns 0 when the text gives no usable card number; in that case no
    // details window is opened and GekozenKaartnr keeps its earlier value.
    if (kaart == 0) {
        st.meldingen.waarschuwing(QStringLiteral("U moet eerst het een juist kaartnummer opgeven van waaraf alles getoond wordt."));
        return;
    }
    GekozenKaartnr = kaart;
    auto* v = findChild<frmToonTVdetails*>(QString(), Qt::FindDirectChildrenOnly);
    if (!v) {
        v = new frmToonTVdetails(st, GekozenKaartnr, this);
        // Closing destroys the window, so the search among the children finds nothing the next
        // time and a new one is made. The parent also destroys it if this window goes first.
        v->setAttribute(Qt::WA_DeleteOnClose);
    }
    v->show();
    v->raise();
    v->activateWindow();
}

// Puts the chosen log lines in txtTV and reduces the chart to its headings and captions, because
// the drawn bars no longer go with the list. TekenGrafiekPerKaart brings them back. While chkAlles
// is ticked, the words are not looked at; chkNOZWtonen counts in that case alone.
void frmToonTV::cmdToon_Click() {
    if (m_grafiek) {
        m_metInhoud = false;
        TekenOpPicTV();
    }
    if (chkAlles->isChecked()) {
        txtTV->setPlainText(modGrafieken::ToonAlleRegels(st, chkNOZWtonen->isChecked()));
        return;
    }
    // These are the texts to search for, in the order of the check boxes in the constructor: box
    // 4, "Start (Ldr3)", gives "LDR3". They are passed on exactly as written, including the three
    // spaces in "NA   SHOT".
    static const char* const kWoorden[7] = {"VOOR SHOT", "LEESCAMERA: BEGIN", "LEESCAMERA: EINDE", "NA   SHOT", "LDR3", "OPEN", "SLUIT"};
    QStringList w;
    for (int i = 0; i < 7; ++i)
        if (woorden[static_cast<size_t>(i)]->isChecked()) w << QLatin1String(kWoorden[i]);
    // The free words are trimmed and put in capitals, like the fixed words. A box with nothing but
    // spaces adds no word.
    for (QLineEdit* v : {txtWoord1, txtWoord2})
        if (!v->text().trimmed().isEmpty()) w << v->text().trimmed().toUpper();
    txtTV->setPlainText(modGrafieken::ToonSelectieRegels(st, w));
}

// ------------------------------------------------------------------ detail staircase

frmToonTVdetails::frmToonTVdetails(zorkan::Staat& staat, int kaart, QWidget* ouder) : QWidget(ouder), st(staat) {
    setObjectName(QStringLiteral("frmToonTVdetails"));
    // Qt::Dialog makes this a window of its own although it has a parent; without a window flag it
    // would be drawn inside that parent.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Toon grafisch de detailregels"));
    setFixedSize(720, 300);
    lblKop = VenLabel(this, "lblKop", QStringLiteral("Tijden in milliseconden, elk streepje is een handeling."), 8, 4, 700);
    picTVa = VenLabel(this, "picTVa", QString(), 8, 24, 704, 268);
    picTVa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (size_t i = 0; i < lblS.size(); ++i) {
        lblS[i] = VenLabel(picTVa, "lblS", QString(), 0, 0, 30, 14);
        lblS[i]->setAlignment(Qt::AlignCenter);
        lblS[i]->setStyleSheet(QStringLiteral("font-size: 7pt;"));
    }
    // rect().center() is half the window's own size, here 359 by 149. Subtracting it from the
    // centre of the screen gives the top left corner at which the window stands in the middle.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    ToonTVperKrt(kaart);
}

// Draws the scale and the staircase for one card on a fresh pixmap and places the captions over
// it. Nothing from an earlier drawing remains, because the pixmap is new and the labels are hidden
// first.
void frmToonTVdetails::ToonTVperKrt(int kaart) {
    const auto u = modTijdsverdeling::ToonTVperKrt(st, kaart, picTVa->width());
    QPixmap pm(picTVa->size());
    pm.fill(QColor(255, 255, 192));
    QPainter p(&pm);
    for (const auto* lijst : {&u.schaal, &u.trap})
        for (const auto& s : *lijst) {
            p.setPen(QColor::fromRgb(static_cast<QRgb>(s.kleur)));
            p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
        }
    p.end();
    picTVa->setPixmap(pm);
    for (QLabel* l : lblS) l->hide();
    // The loop stops at the shorter of the two lists: there can be fewer captions than labels, and
    // captions beyond the number of labels are left out. Labels without a caption stay hidden.
    for (size_t i = 0; i < u.lblS.size() && i < lblS.size(); ++i) {
        // the caption centred on its mark
        lblS[i]->setText(u.lblS[i].tekst);
        lblS[i]->move(static_cast<int>(u.lblS[i].x) - 3, static_cast<int>(u.lblS[i].y) - 2);
        lblS[i]->show();
    }
    // Two lines of the staircase count as one mark, so 14 lines give 7.
    strepen = static_cast<int>(u.trap.size()) / 2;
}

// ------------------------------------------------------------------ opener chart

frmToonOpeners::frmToonOpeners(zorkan::Staat& staat, QWidget* ouder) : QWidget(ouder), st(staat) {
    setObjectName(QStringLiteral("frmToonOpeners"));
    setWindowTitle(QStringLiteral("Gedrag van de vakopeners"));
    // The width follows the parent but is at least 700: a parent of 1014 gives 1000, one of 600
    // gives 700 instead of 586. Without a parent it is 1000.
    const int breedte = ouder ? std::max(700, ouder->width() - 14) : 1000;
    setFixedSize(breedte, 400);
    Pic4 = VenLabel(this, "Pic4", QString(), 8, 8, breedte - 20, 400 - 50);
    auto* terug = zorkan::MaakKnop(this, "cmdTerug", QStringLiteral("Terug"), breedte - 110, 400 - 36, 100);
    connect(terug, &QPushButton::clicked, this, &QWidget::close);
    const auto g = modGrafieken::BerekenOpenerGrafiek(st, Pic4->width(), Pic4->height(), tlm::SysteemDecimaalTeken());
    QPixmap pm(Pic4->size());
    pm.fill(QColor(255, 255, 192));
    // Without recorded times there are no axes to draw, so an empty background is shown and the
    // constructor ends here. The button was connected before this point and still closes the
    // window.
    if (g.leeg) {
        Pic4->setPixmap(pm);
        st.meldingen.waarschuwing(QStringLiteral("Er zijn geen tijden geregistreerd"));
        return;
    }
    QPainter p(&pm);
    const int a = g.a, b = g.b;
    p.setPen(QColor(200, 200, 200));
    // Here a is the y of the base line and b the height of one band. Since y runs downward,
    // subtracting goes up: with a = 300 and b = 50 the lines come at 250, 200, 150, 100 and 50.
    // The chart starts at x = 20.
    for (int k = 1; k <= 5; ++k) p.drawLine(20, a - k * b, 20 + g.c, a - k * b);
    // The tick under the base line depends on soort: 9 pixels in black for 1, 6 in grey for 2, and
    // none for other values. The pen chosen for it also draws the vertical line up through the
    // five bands, so the pen has to be set in each branch.
    for (const auto& m : g.merken) {
        if (m.soort == 1) {
            p.setPen(Qt::black);
            p.drawLine(m.x, a, m.x, a + 9);
        } else if (m.soort == 2) {
            p.setPen(QColor(125, 125, 125));
            p.drawLine(m.x, a, m.x, a + 6);
        } else {
            p.setPen(QColor(200, 200, 200));
        }
        p.drawLine(m.x, a, m.x, a - 5 * b);
    }
    // spoor is used directly as an index and must lie within 0 to 5. The real colours start at 1;
    // entry 0 is an invalid QColor that fills the place so the numbering can start there.
    static const QColor kSpoor[6] = {QColor(), Qt::blue, Qt::magenta, Qt::cyan, Qt::red, Qt::green};
    // A rectangle is given by its top edge, so the bar starts at a - hoogte and reaches down to
    // the base line. The axes are drawn after the bars, which keeps them visible.
    for (const auto& balk : g.balken) p.fillRect(balk.x, a - balk.hoogte, balk.breedte, balk.hoogte, kSpoor[balk.spoor]);
    p.setPen(Qt::black);
    p.drawLine(20, a, 20 + g.c, a);
    p.drawLine(20, a, 20, a - 5 * b);
    QFont vet = p.font();
    vet.setBold(true);
    p.setFont(vet);
    const int boven[5] = {a - 4 * b, a - 3 * b, a - 2 * b, a - b, a - 5 * b};
    for (int k = 0; k < 5; ++k) p.drawText(21, boven[k] + 4 + p.fontMetrics().ascent(), g.bandnamen.value(k));
    // Half the text width is taken off to centre the caption on its x, with 2 pixels added to the
    // right.
    for (const auto& [x, tekst] : g.seconden) p.drawText(x - p.fontMetrics().horizontalAdvance(tekst) / 2 + 2, a + 24, tekst);
    p.drawText(21, 16, g.kop);
    p.end();
    Pic4->setPixmap(pm);
}

// ------------------------------------------------------------------ information windows

QString frmProblemen::VulProbleemTekst(int maxLogDagen) {
    QStringList r;
    // A heading is an empty line followed by a tab and the title, so the whole text also begins
    // with an empty line.
    auto kop = [&r](const char* t) { r << QString() << u'\t' + QLatin1String(t); };
    kop("Slippende kaart in de kaartbak");
    r << "  -- Druk licht op de stapel kaarten."
      << "  -- Vooral nieuwe kaarten kunnen erg glad zijn, na eenmalig gebruik is dat al beter."
      << "  -- Maak het loopvlak van de rubber wielen in de kaartbak schoon met brandspiritus."
      << "  -- De kaarten plakken aan elkaar. Remedie: schoonmaken.";
    kop("Een kaart valt in de (linker) opvangbak.");
    r << "     Oorzaken kunnen zijn:" << "  -- Er is een verkeerde kaartsoort ingesteld in het linker schermdeel."
      << "  -- Het camerabeeld van de kaart is te licht. "
      << "     Remedie druk meerdere keren op de knop 'Lees kaart' totdat de achtergrond grijs is in plaats van wit."
      << "  -- De kaart is niet te ontcijferen, bijv een Joker o.d."
      << "  -- De kaart is beschadigd of heeft een vervuild kaartsymbool."
      << "  -- De betreffende kaart zit al in een van de handen en komt dus blijkbaar 2 keer voor."
      << "  -- Het machinenummer (ZKR---) is niet juist ingesteld. (wijzigen bij 'Gebruikers-instellingen')"
      << "  -- De snelheid van het apparaat klopt niet. Gebruik alleen de meegeleverde trafo."
      << "  -- De kaartsoort 'Nederlands-1' komt in veel variaties voor. (lettergrootte en positie)"
      << "     Dit kan ertoe leiden dat bepaalde speelkaart-sets onbetrouwbaar te lezen zijn."
      << "     Informeer of voorhanden kaartsets bruikbaar zullen zijn."
      << "  -- Het komt een enkele keer voor dat een kaart, zonder aanwijsbare oorzaak, niet gelezen wordt."
      << "     Leg deze kaart(en) dan terug in de kaartaanvoerbak en druk nogmaal op 'Start het verdelen'."
      << "     De kaart zal alsnog naar de juiste hand gaan.";
    kop("Schokkende kaartverplaatsing in de machine.");
    r << "  -- Oorzaak kan zijn: een te stugge of te kromme kaart." << "     Remedie: de hele kaartset recht buigen."
      << "     Sommige kaarten zijn echter te stug en kunnen niet betrouwbaar worden gebruikt.";
    kop("Opsturen van een LOGBESTAND.");
    r << "Tijdens het verdelen wordt een logbestand aangemaakt waarin de machine-instellingen en de akties "
         "voor de betreffende set kaarten worden vastgelegd."
      << "Om een beter inzicht te krijgen in een optredend probleem kunt u dit logbestand opsturen tezamen "
         "met het bijbehorende spellenbestand."
      << "Voorbeeld: Bij spellenbestand '2009ABC.pbn' hoort het logbestand 'ZK-2009ABC.log'."
      << "Dit logbestand bevindt zich in de map 'Logbestanden', dit is een submap van de map 'Zorkan'"
      << QStringLiteral("Logbestanden worden na ") + QString::number(maxLogDagen) + QStringLiteral(" dagen automatisch verwijderd!");
    return r.join(kVenCrLf) + kVenCrLf;
}

frmProblemen::frmProblemen(zorkan::Staat& st, QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("frmProblemen"));
    setWindowTitle(QStringLiteral("Probleemoplossingen"));
    // Half the parent's size with 150 added to the height: a parent of 1000 by 700 gives 500 by
    // 500.
    resize(ouder ? ouder->width() / 2 : 600, ouder ? ouder->height() / 2 + 150 : 500);
    // The number of days in the text comes from st when the window is made, so a later change of
    // MaxLogDagen shows in a window made after it.
    txt1 = VenTekstvak(this, "txt1", VulProbleemTekst(st.MaxLogDagen));
}

QString frmAbout::Tekst() {
    return QStringLiteral(
        "Zorkan stuurt de kaartverdeelmachine van de club: de machine leest elke kaart en laat haar in het vak van de juiste "
        "hand vallen, volgens een spellenbestand van BigDeal of een handgeschud spel.\r\n\r\n"
        "Gebruik: dit programma mag vrij worden gebruikt door bridgeclubs bij het verdelen van spellen voor eigen gebruik; "
        "het wordt geleverd zoals het is, zonder enige garantie.\r\n\r\n"
        "Opmerkingen en suggesties zijn welkom bij de wedstrijdleiding van uw club.\r\n");
}

frmAbout::frmAbout(zorkan::Staat&, QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Zorkan"));
    resize(415, 295);
    Text1 = VenTekstvak(this, "Text1", QStringLiteral("Zorkan voor Bridgespellen\r\n'Zorkan.exe'\r\n2009\r\n\r\n") + Tekst());
}

QString frmUpdate::Wijzigingen() {
    return QStringLiteral(
        "Versie 103h\r\n - Kaartsoort NBB-15011 (nieuw) toegevoegd.\r\n\r\n"
        "Versie 103g\r\n - Clipboard-error wellicht opgelost.\r\n"
        "Versie 103f. \r\n - Bigdeal-bestanden genereren is versimpeld\r\n"
        "Versie 103e. \r\n - Software volledig ondergebracht in 'Talmoro'(TLM).\r\n - Enkele kleine aanpassingen.\r\n"
        "Versie 103db. \r\n - Testwaarden geplaatst.\r\n"
        "Versie 103d. \r\n - Bigdeal werkt voortaan zonder DosBox.\r\n - Correctie gedaan ivm onderscheiding van RV en R8.\r\n"
        "Versie 103c \r\n - Door de steeds wijzigende indeling van PBN-bestanden is nu een universele leesroutine voorhanden.\r\n"
        "Versie 103b\r\n - Herhaald opstarten verholpen bij (bovenin) afsluiten van programma bij gebruik van 'Bord als schakeleaar'.\r\n\r\n"
        "Versie 103a\r\n - Printen van spelverdelingen verbeterd ivm PDF-uitvoer.\r\n"
        "Versie 103 basisversie. (1 aug 2011)\r\n\r\n\r\n");
}

frmUpdate::frmUpdate(zorkan::Staat&, QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Wijzigingen in Zorkan"));
    resize(615, 233);
    txtUpdateTekst = VenTekstvak(this, "txtUpdateTekst", Wijzigingen());
    txtUpdateTekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setDefault(true);
    // layout() is the QVBoxLayout that VenTekstvak made for this window, and the cast relies on
    // that. VenTekstvak must therefore be called first and must go on using this kind of layout.
    // The button comes under the text, at the right.
    static_cast<QVBoxLayout*>(layout())->addWidget(cmdTerug, 0, Qt::AlignRight);
    connect(cmdTerug, &QPushButton::clicked, this, &QWidget::close);
}
