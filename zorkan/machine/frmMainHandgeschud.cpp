// The operator window's camera picture and its panel for hand-shuffled boards (option 9):
// the deal file that collects the boards, the board to read, the machine start, deleting a
// board and the strip of boards the file holds.
#include "Camera.h"
#include "Maakhulp.h"
#include "ModNaarPVbestand.h"
#include "Staat.h"
#include "frmMain.h"
#include "frmPicSpel.h"
#include "frmToonJpgs.h"
#include "modTestpaneel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

const QString kHandCrLf = QStringLiteral("\r\n");

// The presence strip reports its mouse presses to the window.
class HandStrip : public QLabel {
public:
    HandStrip(QWidget* ouder, std::function<void(int, int, bool)> klik) : QLabel(ouder), klik_(std::move(klik)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Only Shift, Ctrl and Alt are compared, so a keypad flag from Qt does not spoil the test,
        // while Ctrl+Shift does not count as Ctrl alone.
        const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        klik_(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()), m == Qt::ControlModifier);
    }

private:
    std::function<void(int, int, bool)> klik_;
};

// Paints the strip from the state alone, one box a board, filled when the file holds that board.
// pic3_MouseDown later hands this same picture to SpelOnderKlik to find the board under a press,
// so colours and box positions have to stay in step with that lookup.
QImage handTekenStrip(const zorkan::HandgeschudStaat& h, int breedte, int hoogte) {
    QImage img(breedte, hoogte, QImage::Format_RGB32);
    img.fill(ModNaarPVbestand::kStripAchtergrond);
    QPainter p(&img);
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPixelSize(11);
    p.setFont(f);
    const int n = h.MaxHandgeschudSpellen;
    // Three pixels stay free at each side and five between boxes; the division drops the
    // remainder. At 632 wide with 36 boards this is (632 - 6 - 175) / 36 = 12, so a box starts
    // every 17 pixels and board 7 at 17 * 6 + 3 = 105.
    const int w = (breedte - 6 - (n - 1) * 5) / n;
    for (int i = 1; i <= n; ++i) {
        const int x = (w + 5) * (i - 1) + 3;
        // Board i is present when slot i holds i itself; a list too short for i counts as absent
        // instead of being read past its end.
        const bool aanwezig = i < static_cast<int>(h.AanwezigeSpellen.size()) && h.AanwezigeSpellen[static_cast<size_t>(i)] == i;
        if (aanwezig) {
            // One wider and higher than the outline's arguments, because drawRect with a one-pixel
            // pen covers w + 1 by 18 + 1 pixels; both kinds of box take the same space.
            p.fillRect(x, 17, w + 1, 19, QColor::fromRgb(ModNaarPVbestand::kStripDonkergroen));
        } else {
            p.setPen(QColor::fromRgb(ModNaarPVbestand::kStripGroen));
            p.drawRect(x, 17, w, 18);
        }
        p.setPen(Qt::black);
        p.drawText(QPoint(x - (i >= 10 ? 2 : 0), 13), QString::number(i));
    }
    // A divider after each fourth board falls in the gap: with w = 12 the first is at 68, between
    // board 4, which ends at 66, and board 5, which starts at 71.
    for (int j = 1; j <= 9; ++j) {
        const int x = (w + 5) * 4 * j;
        p.drawLine(x, 0, x, hoogte);
    }
    return img;
}

}  // namespace

// Adds controls to a window that is partly built: FrameKeus7, FrameTest, lblCamFound and
// cmdStartNaarPelvoro must exist before this runs. Texts that depend on the state stay empty here
// and are filled by ToonHandgeschudPaneel and VernieuwHandgeschud.
void frmMain::BouwHandgeschud() {
    // the card just read, above the camera picture's right end
    txtGelezenKaart = zorkan::MaakLabel(this, "txtGelezenKaart", QString(), 220, 2, 110, 20);
    txtGelezenKaart->setAlignment(Qt::AlignCenter);
    txtGelezenKaart->setFrameShape(QFrame::Box);
    lblCamFound->setGeometry(10, 4, 205, 18);

    FrameKeus7->setTitle(QStringLiteral("Handgeschudde spelverdeling in bestand opslaan."));
    if (auto* oud = FrameKeus7->findChild<QLabel*>(QStringLiteral("lblWerkwijze"))) oud->hide();
    txtUitleg3 = new QPlainTextEdit(FrameKeus7);
    txtUitleg3->setObjectName(QStringLiteral("txtUitleg3"));
    txtUitleg3->setGeometry(16, 24, 632, 120);
    txtUitleg3->setReadOnly(true);
    // The frame's caption names the folder of the files, which may be long: it stands as a
    // label of two lines at the frame's top, which wraps where a frame title would be cut.
    fraBestand9 = new QGroupBox(FrameKeus7);
    fraBestand9->setObjectName(QStringLiteral("fraBestand9"));
    fraBestand9->setGeometry(16, 152, 632, 172);
    lblBestand9 = zorkan::MaakLabel(fraBestand9, "lblBestand9", QString(), 10, 6, 612, 36);
    lblBestand9->setWordWrap(true);
    lblBestand9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zorkan::MaakLabel(fraBestand9, "lblNieuw9", QStringLiteral("Een nieuw bestand aanmaken"), 10, 44, 300);
    txtMap9 = zorkan::Maak<QLineEdit>(fraBestand9, "txtMap9", QString(), 10, 66, 300, 24);
    txtMap9->setReadOnly(true);
    txtNaam9 = zorkan::Maak<QLineEdit>(fraBestand9, "txtNaam9", QString(), 316, 66, 150, 24);
    cmdMaakBestand = zorkan::MaakKnop(fraBestand9, "cmdMaakBestand", QStringLiteral("Bestand aanmaken"), 472, 65, 150);
    cmdKiesPVtxtBestand = zorkan::MaakKnop(fraBestand9, "cmdKiesPVtxtBestand", QStringLiteral("Open een bestand dat al bestaat"), 10, 102, 300);
    txtPadBestand9 = zorkan::Maak<QLineEdit>(fraBestand9, "txtPadBestand9", QString(), 10, 136, 612, 24);
    txtPadBestand9->setReadOnly(true);

    zorkan::MaakLabel(FrameKeus7, "lblSpel9", QStringLiteral("Spel:"), 16, 338, 40);
    cmbSpel = new QComboBox(FrameKeus7);
    cmbSpel->setObjectName(QStringLiteral("cmbSpel"));
    cmbSpel->setGeometry(60, 334, 70, 26);
    cmdStartNaarPelvoro->setGeometry(150, 334, 180, 26);
    cmdVerwijderSpel = zorkan::MaakKnop(FrameKeus7, "cmdVerwijderSpel", QString(), 16, 372, 420);
    Label47 = zorkan::MaakLabel(FrameKeus7, "Label47", QString(), 16, 414, 632);
    pic3 = new HandStrip(FrameKeus7, [this](int x, int y, bool ctrl) { pic3_MouseDown(x, y, ctrl); });
    pic3->setObjectName(QStringLiteral("pic3"));
    pic3->setGeometry(16, 434, 632, 40);
    Label54_9 = zorkan::MaakLabel(FrameKeus7, "Label54", QString(), 16, 484, 632);

    // the grey test on the test panel, the card-set pictures beside the card-set choice
    cmbGrijstest = zorkan::MaakKnop(FrameTest, "cmbGrijstest", QStringLiteral("Grijs test"), 8, 580, 120);
    connect(cmbGrijstest, &QPushButton::clicked, this, &frmMain::cmbGrijstest_Click);
    cmdToonKaartvorm = zorkan::MaakKnop(this, "cmdToonKaartvorm", QStringLiteral("Toon kaartsoorten"), 200, 372, 130, 22);
    connect(cmdToonKaartvorm, &QPushButton::clicked, this, &frmMain::cmdToonKaartvorm_Click);

    connect(cmdMaakBestand, &QPushButton::clicked, this, &frmMain::cmdMaakBestand_Click);
    connect(cmdKiesPVtxtBestand, &QPushButton::clicked, this, [this] { cmdKiesPVtxtBestand_Click(); });
    connect(cmdVerwijderSpel, &QPushButton::clicked, this, &frmMain::cmdVerwijderSpel_Click);
    // activated fires on a choice by the user only, so the setCurrentIndex calls in the refresh
    // methods do not come back into cmbSpel_Click.
    connect(cmbSpel, &QComboBox::activated, this, &frmMain::cmbSpel_Click);
}

// ToonOpslaanScherm prepares the state first, then the fixed texts and the board list are set.
// VernieuwHandgeschud comes after them because it selects a row in cmbSpel, which has to be filled
// by then.
void frmMain::ToonHandgeschudPaneel() {
    zorkan::HandgeschudStaat& h = st.Handgeschud;
    ModNaarPVbestand::ToonOpslaanScherm(h);
    txtUitleg3->setPlainText(ModNaarPVbestand::ToonWerkwijze());
    lblBestand9->setText(QStringLiteral("De spelverdelingen worden opgeslagen in onderstaand bestand in de map '") + st.ZKDMap + u'\'');
    fraBestand9->setToolTip(lblBestand9->text());
    txtMap9->setText(st.ZKDMap);
    txtMap9->setToolTip(st.ZKDMap);
    cmbSpel->clear();
    for (int i = 1; i <= h.MaxHandgeschudSpellen; ++i) cmbSpel->addItem(QString::number(i));
    cmbSpel->setCurrentIndex(0);
    if (frmPicSpelVenster) frmPicSpelVenster->close();
    VernieuwHandgeschud();
    // The focus goes to the picture, since a focused combo box or button would take the arrow keys
    // and Space that HandgeschudToets works with.
    pic1->setFocus();
}

void frmMain::VernieuwHandgeschud() {
    const zorkan::HandgeschudStaat& h = st.Handgeschud;
    txtPadBestand9->setText(h.txtPadBestand9);
    txtPadBestand9->setToolTip(h.txtPadBestand9);
    cmdVerwijderSpel->setText(QStringLiteral("Verwijder de spelverdeling van spel ") + QString::number(h.HandgeschudSpelNr) +
                              QStringLiteral(" uit het bestand."));
    // Rows count from 0 and boards from 1: board 3 is row 2. Number 0, no board, leaves the row as
    // it is.
    if (h.HandgeschudSpelNr >= 1) cmbSpel->setCurrentIndex(h.HandgeschudSpelNr - 1);
    Label47->setText(h.Label47);
    Label54_9->setText(h.Label54.isEmpty() ? QString() : QStringLiteral("Melding: ") + h.Label54);
    pic3->setPixmap(QPixmap::fromImage(handTekenStrip(h, pic3->width(), pic3->height())));
}

void frmMain::ToonCamerabeeld() {
    auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer);
    if (!camera) return;
    m_getoondeLezing = camera->Lezingen;
    pic1->setPixmap(QPixmap::fromImage(camera->h.pic1.image()));
    txtGelezenKaart->setText(camera->h.txtGelezenKaart);
    txtGelezenKaart->setStyleSheet(camera->h.txtGelezenKaartGeel ? QStringLiteral("background: #ffff00;")
                                                                 : QStringLiteral("background: #ff0000;"));
    VernieuwOptisch();
}

void frmMain::KaartsoortGekozen() {
    if (auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer)) {
        st.FoutStatus = camera->KiesKaartsoort(st.GekozenKaartSoort);
        // a choice that was undone leaves no set chosen
        if (camera->kt.KaartsoortNr == 0) st.GekozenKaartSoort = 0;
        VernieuwOptisch();
    }
}

// The reading runs first, as the three refreshes take their values from what it leaves in the
// state and the camera. FoutStatus 1 leaves the focus where it is; otherwise the picture gets it,
// so the arrow keys can pick the next board.
void frmMain::StartHandgeschud() {
    ModNaarPVbestand::LeesHandgeschudSpel(st, st.Handgeschud);
    ToonCamerabeeld();
    VernieuwUitStaat();
    VernieuwHandgeschud();
    if (st.FoutStatus != 1) pic1->setFocus();
}

// Returns true when the key was used here. That needs option 7 or 9, the panel in sight and a
// board number set; otherwise false leaves the key to the caller.
bool frmMain::HandgeschudToets(int toets) {
    zorkan::HandgeschudStaat& h = st.Handgeschud;
    if ((st.GekozenOptie != 7 && st.GekozenOptie != 9) || !FrameKeus7->isVisible() || h.HandgeschudSpelNr == 0) return false;
    if (toets == Qt::Key_Left || toets == Qt::Key_Right) {
        // The clamp stops at both ends without wrapping: Left on board 1 stays at 1, Right on 36
        // of 36 stays at 36, and the key still counts as used.
        h.HandgeschudSpelNr = std::clamp(h.HandgeschudSpelNr + (toets == Qt::Key_Left ? -1 : 1), 1, h.MaxHandgeschudSpellen);
        VernieuwHandgeschud();
        return true;
    }
    if (toets == Qt::Key_Space) {
        cmdStartNaarPelvoro_Click();
        return true;
    }
    return false;
}

void frmMain::cmbSpel_Click(int index) {
    st.Handgeschud.HandgeschudSpelNr = cmbSpel->itemText(index).toInt();
    VernieuwHandgeschud();
    pic1->setFocus();
}

void frmMain::cmdVerwijderSpel_Click() {
    if (txtPadBestand9->text().isEmpty()) {
        st.meldingen.bericht(QStringLiteral("Er is nog geen bestand met spelverdelingen gekozen."));
        return;
    }
    if (!st.meldingen.vraagVerwijderen(kHandCrLf + QStringLiteral("U gaat de spelverdeling van spel ") +
                                           QString::number(st.Handgeschud.HandgeschudSpelNr) +
                                           QStringLiteral(" verwijderen uit het bestand!") + kHandCrLf + kHandCrLf +
                                           QStringLiteral("Weet u dat zeker?") + kHandCrLf,
                                       QString(), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    ModNaarPVbestand::VerwijderSpel(st, st.Handgeschud);
    VernieuwHandgeschud();
}

void frmMain::cmdMaakBestand_Click() {
    // The name is read before the field is cleared, which happens on success and failure alike.
    // After success the focus moves to the button that opens a file, because the path field is
    // refreshed by that step and not here; after a failure it returns to the name.
    const bool gemaakt = ModNaarPVbestand::MaakNieuwBestand(st, st.Handgeschud, txtNaam9->text());
    txtNaam9->clear();
    if (gemaakt) cmdKiesPVtxtBestand->setFocus();
    else txtNaam9->setFocus();
}

// A given path skips the dialog; an empty one opens it in the deal folder. A cancelled dialog
// gives an empty path, which still goes through KiesBestand and the refresh.
void frmMain::cmdKiesPVtxtBestand_Click(const QString& pad) {
    // The program's own deal files first; every file one choice away.
    const QString gekozen =
        pad.isEmpty() ? st.meldingen.kiesBestandMetFilter(QStringLiteral("Kies een bestand met handgeschudde spelverdelingen"),
                                                          st.ZKDMap,
                                                          QStringLiteral("ZKD-spelverdelingen (*.zkd *.ZKD);;Alle bestanden (*)"))
                      : pad;
    ModNaarPVbestand::KiesBestand(st, st.Handgeschud, gekozen);
    VernieuwHandgeschud();
    pic1->setFocus();
}

void frmMain::pic3_MouseDown(int x, int y, bool alleenCtrl) {
    // A press anywhere on the strip closes the deal on show, so two deals do not stand open
    // together; only then is it checked whether the press asks for a new one.
    if (frmPicSpelVenster) frmPicSpelVenster->close();
    if (!alleenCtrl || y <= 3 || y >= 34) return;
    const QImage strip = pic3->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const int spel = ModNaarPVbestand::SpelOnderKlik(strip, x);
    if (spel <= 0) return;
    auto* v = new frmPicSpel(st, spel, this);
    frmPicSpelVenster = v;
    v->show();
}

void frmMain::txtMaxLogDagen_LostFocus() {
    // No value means the text was refused: the field goes back to the last accepted text and st
    // stays unchanged. An accepted text is replaced by the number made of it, so "-7.6" shows as
    // 8.
    const auto n = zorkan::modTestpaneel::MaxLogDagenUitTekst(txtMaxLogDagen->text());
    if (!n) {
        st.meldingen.waarschuwing(QStringLiteral("Het aantal dagen mag niet groter zijn dan 32767."));
        txtMaxLogDagen->setText(st.MaxLogDagenTekst);
        return;
    }
    st.MaxLogDagen = *n;
    st.MaxLogDagenTekst = QString::number(*n);
    txtMaxLogDagen->setText(st.MaxLogDagenTekst);
}

void frmMain::cmbGrijstest_Click() {
    auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer);
    if (!camera) return;
    zorkan::modTestpaneel::GrijsTest(camera->h);
    ToonCamerabeeld();
}

void frmMain::cmdToonKaartvorm_Click() {
    if (frmToonJpgsVenster) {
        frmToonJpgsVenster->raise();
        return;
    }
    auto* v = new frmToonJpgs(st.ProgrammaMap, st.meldingen, this);
    frmToonJpgsVenster = v;
    v->show();
}
