// The operator window's camera picture with its scan band and cross hairs, the timing
// labels under it, the hidden mouse gestures and the live tuning of the flap timing.
#include "frmMain.h"

#include "AppInit.h"
#include "Camera.h"
#include "Maakhulp.h"
#include "Melding.h"
#include "MotorBord.h"
#include "Staat.h"
#include "Schuifvlak.h"

#include <QCheckBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Passes the mouse presses of one control to the window.
class HulpMuisFilter : public QObject {
public:
    HulpMuisFilter(QObject* ouder, std::function<void(QMouseEvent*)> f) : QObject(ouder), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) m_f(static_cast<QMouseEvent*>(e));
        // The base class returns false, so the control still gets the press itself.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(QMouseEvent*)> m_f;
};

bool HulpShiftCtrl(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier) && (m & Qt::ControlModifier);
}

}  // namespace

void frmMain::BouwHulp() {
    // timing labels beside "Lees kaart", shown by "Tijd-controle onder pic1 Aan/Uit"
    static const char* const kKoppen[3] = {"Camera-tijd:", "Leestijd:", "Pogingnr:"};
    std::array<QLabel*, 3> waarden{};
    // x runs along the row: a heading 66 wide from 116, its value from 182, the next heading from
    // 204, then 256, 278 and 330. The step of 22 is the value's 20 plus a gap of 2.
    int x = 116;
    for (size_t i = 0; i < 3; ++i) {
        m_tijdKoppen[i] = zorkan::MaakLabel(this, "lblTijdKop", QLatin1String(kKoppen[i]), x, 348, i == 0 ? 66 : 52);
        x += m_tijdKoppen[i]->width();
        waarden[i] = zorkan::MaakLabel(this, "lblTijdWaarde", QString(), x, 348, 20);
        x += 22;
        for (QLabel* l : {m_tijdKoppen[i], waarden[i]}) {
            QFont f = l->font();
            f.setPointSizeF(8);
            l->setFont(f);
            l->hide();
        }
    }
    lblCameratijd = waarden[0];
    lblCameratijd->setObjectName(QStringLiteral("lblCameratijd"));
    lblLeestijd = waarden[1];
    lblLeestijd->setObjectName(QStringLiteral("lblLeestijd"));
    lblPogingnr = waarden[2];
    lblPogingnr->setObjectName(QStringLiteral("lblPogingnr"));

    // display switches on the test panel
    auto* camera = new QFrame(FrameTest);
    camera->setObjectName(QStringLiteral("fraCameraHulp"));
    camera->setGeometry(8, 574, 648, 44);
    camera->setFrameShape(QFrame::StyledPanel);
    chkToonAftastGebied = zorkan::Maak<QCheckBox>(camera, "chkToonAftastGebied", QStringLiteral("Toon aftast-gebied"), 6, 12, 136, 20);
    chkToonCameraHart = zorkan::Maak<QCheckBox>(camera, "chkToonCameraHart", QStringLiteral("Toon kruisdraden"), 143, 12, 129, 20);
    chkTijdControleAan =
        zorkan::Maak<QCheckBox>(camera, "chkTijdControleAan", QStringLiteral("Tijd-controle onder pic1 Aan/Uit"), 273, 12, 216, 20);
    chkToonSpellen = zorkan::Maak<QCheckBox>(camera, "chkToonSpellen", QStringLiteral("ToonSpellen in debug"), 490, 12, 155, 20);
    chkToonSpellen->setEnabled(false);
    connect(chkToonAftastGebied, &QCheckBox::clicked, this, &frmMain::chkToonAftastGebied_Click);
    connect(chkToonCameraHart, &QCheckBox::clicked, this, &frmMain::chkToonCameraHart_Click);
    connect(chkTijdControleAan, &QCheckBox::clicked, this, &frmMain::chkTijdControleAan_Click);

    // the live tuning of the flap timing, hidden until Shift+Ctrl+click on the dealing panel
    FrameCorr = zorkan::Maak<QGroupBox>(FrameKeus6, "FrameCorr", QStringLiteral("Correcties"), 330, 430, 320, 142);
    FrameCorr->hide();
    chkTest = zorkan::Maak<QCheckBox>(FrameCorr, "chkTest", QStringLiteral("Aan"), 8, 20, 60, 20);
    connect(chkTest, &QCheckBox::clicked, this, &frmMain::chkTest_Click);
    static const char* const kBalken[3] = {"Looptijdaftrek", "Houdtijd", "Correctie"};
    struct Bereik { int laag, hoog, klein, groot; };
    static const Bereik kBereik[3] = {{100, 300, 4, 10}, {170, 370, 4, 10}, {-100, 100, 2, 5}};
    for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k);
        zorkan::MaakLabel(FrameCorr, "lblHs", QLatin1String(kBalken[k]), 8, 44 + 26 * k, 92);
        auto* b = new QScrollBar(Qt::Horizontal, FrameCorr);
        b->setObjectName(QStringLiteral("hs%1").arg(k + 1));
        b->setGeometry(100, 44 + 26 * k, 150, 18);
        b->setRange(kBereik[k].laag, kBereik[k].hoog);
        b->setSingleStep(kBereik[k].klein);
        b->setPageStep(kBereik[k].groot);
        hs[i] = b;
        txtHs[i] = zorkan::Maak<QLineEdit>(FrameCorr, "txtHs", QString(), 256, 42 + 26 * k, 56, 22);
        txtHs[i]->setObjectName(QStringLiteral("txtHs%1").arg(k + 1));
        txtHs[i]->setReadOnly(true);
        // Connected after setRange: raising the lower end to 100 moves the bar from 0 and emits
        // valueChanged, which would call hs_Change while the panel is still being built. k is
        // captured by value, as the loop variable is gone when the bar moves.
        connect(b, &QScrollBar::valueChanged, this, [this, k] { hs_Change(k); });
    }
    for (int k = 0; k < 4; ++k) {
        auto* c = zorkan::Maak<QCheckBox>(FrameCorr, "chkCorrV", QStringLiteral("CorrV%1").arg(k + 1), 8 + 76 * k, 118, 72, 20);
        c->setObjectName(QStringLiteral("CorrV%1").arg(k + 1));
        // Slot 0 belongs to CorrV1, for which hs_Change writes Correcties[1].
        chkCorrV[static_cast<size_t>(k)] = c;
    }
    // only a press on the panel itself, not one passed on by a control on it
    FrameKeus6->installEventFilter(new HulpMuisFilter(FrameKeus6, [this](QMouseEvent* e) {
        if (!FrameKeus6->childAt(e->position().toPoint())) FrameKeus6_MouseDown(e->button(), e->modifiers());
    }));
}

void frmMain::VernieuwHulp() {
    chkToonSpellen->setEnabled(st.Spellen.hoog > 0);
}

void frmMain::NaRunHulp() {
    // the board picture goes to the debug trace only
    if (chkToonSpellen->isChecked() && st.VolgensSpel) {
        LaatsteSpelOverzicht = AppInit::MaakSpelOverzicht(st);
        qDebug().noquote() << LaatsteSpelOverzicht;
    }
    // back() may not be called on an empty list, so a run without grabs leaves the earlier time on
    // show.
    if (!st.GrabTijden.empty()) lblCameratijd->setText(QString::number(st.GrabTijden.back()));
    lblLeestijd->setText(st.Leestijd);
    lblPogingnr->setText(st.Pogingnr);
}

// ------------------------------------------------------------------ camera picture

void frmMain::cmdLeesHandmatig_Click() { LeesHandmatig(true); }

// Reads one card and shows the outcome in one of two ways: a camera gives its own marked picture,
// while a reader of another kind, or none, gives a grey plate with text. advies decides whether a
// card that was not read brings up a warning.
void frmMain::LeesHandmatig(bool advies) {
    QString tekst;
    if (!st.lezer || !st.lezer->aangesloten()) {
        tekst = QStringLiteral("Camera niet aangesloten");
    } else {
        const qint64 begin = st.klok->tik();
        tekst = st.lezer->lees();
        // grab and correction
        auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer);
        // The camera reports its own time; for another reader the clock difference around lees()
        // is taken.
        lblCameratijd->setText(QString::number(camera ? camera->Cameratijd : st.klok->tik() - begin));
        lblLeestijd->setText(st.Leestijd);
        lblPogingnr->setText(st.Pogingnr);
        if (camera) {
            // the corrected camera picture with the recognition's marks
            ToonCamerabeeld();
            // A card lay there but was not read: what to try.
            if (advies) {
                const QString melding = zorkan::modHerkenning::NietGelezenAdvies(camera->h);
                if (!melding.isEmpty()) st.meldingen.waarschuwing(melding);
            }
            // Without this return the grey plate below would replace the camera picture.
            return;
        }
    }
    QPixmap beeld(pic1->size());
    beeld.fill(QColor(128, 128, 128));
    QPainter p(&beeld);
    p.setPen(Qt::white);
    QFont f = pic1->font();
    // Texts of up to three characters are drawn at 28 points; "Camera niet aangesloten", with 23
    // characters, keeps the label's own size.
    f.setPointSize(tekst.size() <= 3 ? 28 : f.pointSize());
    p.setFont(f);
    p.drawText(beeld.rect(), Qt::AlignCenter, tekst);
    // The painter has to end before the pixmap is handed on, as a pixmap should not be copied
    // while it is being painted on.
    p.end();
    pic1->setPixmap(beeld);
}

void frmMain::chkToonAftastGebied_Click() {
    // Reads again on ticking and unticking alike. The new picture carries no band from before, so
    // unticking needs nothing more, and ticking does not draw over an older band.
    cmdLeesHandmatig_Click();
    if (!chkToonAftastGebied->isChecked()) return;
    QPixmap beeld = pic1->pixmap();
    const int w = beeld.width();
    // The band's middle lies SymbF below half the height, and the band reaches SymbG1 above and
    // below it. With height 240, SymbF 10 and SymbG1 30 the middle is 130 and the band runs from
    // 100 to 160, in a left part from x 1 to 40 and a right part from 50 to w - 2.
    const double cy = beeld.height() / 2.0 + st.SymbF, g1 = st.SymbG1;
    QPainter p(&beeld);
    p.setPen(QColor(255, 255, 0));
    p.drawRect(QRectF(QPointF(1, cy - g1), QPointF(40, cy + g1)));
    p.drawRect(QRectF(QPointF(50, cy - g1), QPointF(w - 2, cy + g1)));
    p.end();
    pic1->setPixmap(beeld);
}

void frmMain::chkToonCameraHart_Click() {
    if (!chkToonCameraHart->isChecked()) return;
    QPixmap beeld = pic1->pixmap();
    // With no picture yet a grey plate takes its place, since a painter cannot begin on a null
    // pixmap.
    if (beeld.isNull()) {
        beeld = QPixmap(pic1->size());
        beeld.fill(QColor(128, 128, 128));
    }
    QPainter p(&beeld);
    p.setPen(QColor(255, 0, 0));
    const int w = beeld.width(), h = beeld.height();
    // The lines become part of the picture on show; the next picture put in pic1 comes without
    // them.
    p.drawLine(w / 2, 0, w / 2, h);
    p.drawLine(0, h / 2, w, h / 2);
    p.end();
    pic1->setPixmap(beeld);
}

void frmMain::chkTijdControleAan_Click() {
    const bool aan = chkTijdControleAan->isChecked();
    for (size_t i = 0; i < 3; ++i) m_tijdKoppen[i]->setVisible(aan);
    for (QLabel* l : {lblCameratijd, lblLeestijd, lblPogingnr}) l->setVisible(aan);
    lblVersie->setVisible(!aan);
}

// ------------------------------------------------------------------ hidden gestures

void frmMain::mousePressEvent(QMouseEvent* e) {
    // only a press on the window itself, not one passed on by a control
    if (!tlm::ControlOp(this, e->position().toPoint())) Form_MouseDown(e->buttons() | e->button(), e->modifiers());
    QWidget::mousePressEvent(e);
}

void frmMain::Form_MouseDown(Qt::MouseButtons knoppen, Qt::KeyboardModifiers toetsen) {
    if (knoppen == Qt::NoButton || !HulpShiftCtrl(toetsen)) return;
    // maintenance: the test panel
    Option1_Click(7);
    // The choice has to be confirmed before it is set back to 0; the other way round, the
    // confirmation would act on 0 instead of 7.
    cmdMenuAkkoord_Click();
    Option1_Click(0);
}

void frmMain::FrameKeus6_MouseDown(Qt::MouseButtons knoppen, Qt::KeyboardModifiers toetsen) {
    if (!(knoppen & Qt::LeftButton) || !HulpShiftCtrl(toetsen)) return;
    // The gesture works as a switch; raise puts the frame above the other controls of the panel
    // when it appears.
    FrameCorr->setVisible(!FrameCorr->isVisible());
    if (FrameCorr->isVisible()) FrameCorr->raise();
}

// ------------------------------------------------------------------ live tuning

void frmMain::chkTest_Click() {
    if (chkTest->isChecked()) {
        // a value outside a bar's range is shown as it is and kept until the bar is moved
        const double waarden[3] = {std::round(st.Looptijdaftrek), static_cast<double>(st.Houdtijd), 0};
        for (size_t k = 0; k < 3; ++k) {
            // chkTest is already ticked, so without the blocker setValue would reach hs_Change and
            // write the bar's clamped value to the state: a Houdtijd of 400 would turn into 370.
            const QSignalBlocker stil(hs[k]);
            hs[k]->setValue(static_cast<int>(waarden[k]));
            txtHs[k]->setText(QString::number(static_cast<long long>(waarden[k])));
        }
    } else {
        // Unticking clears the fields and the CorrV boxes; the values tuned so far stay in st.
        for (QLineEdit* t : txtHs) t->clear();
        for (QCheckBox* c : chkCorrV) c->setChecked(false);
    }
}

void frmMain::hs_Change(int k) {
    if (!chkTest->isChecked()) return;
    const size_t i = static_cast<size_t>(k);
    const int w = hs[i]->value();
    txtHs[i]->setText(QString::number(w));
    // Bars 0 and 1 write one value each. Bar 2 writes to the corrections whose box is ticked, and
    // to none if no box is: at -20 with only CorrV2 ticked, v is 1 and Correcties[2] becomes -20
    // while the others stay.
    if (k == 0) st.Looptijdaftrek = w;
    else if (k == 1) st.Houdtijd = w;
    else
        for (size_t v = 0; v < 4; ++v)
            if (chkCorrV[v]->isChecked()) st.Correcties[v + 1] = w;
}
