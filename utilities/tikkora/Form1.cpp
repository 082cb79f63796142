/*
 * Counts rounds and pauses down in a window with big digits, a time bar and a status line, and
 * sounds tones through an external player. The clock object decides what is due; the window feeds
 * it the elapsed milliseconds and the times in the boxes, and paints what comes back. Elapsed time
 * is a stored sum plus the stretch since the last start, which is how an interruption stays out of
 * the count. Settings are read while the window is built, and unusable ones wait for Laden to
 * report them.
 */
#include "Form1.h"

#include <QAbstractButton>

#include "Melding.h"
#include "Vensterdelen.h"
#include "Schuifvlak.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tikkora {

namespace {

// There are 1440 twips to an inch, so 150 twips at 96 dpi become 10 pixels. The horizontal
// resolution also serves for heights.
int TkPx(const QWidget* w, int twips) { return static_cast<int>(std::lround(twips * w->logicalDpiX() / 1440.0)); }

}  // namespace

QString Geluid::ToonPad() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("1000herz.wav")); }

QString Geluid::Speler() {
    for (const char* naam : {"aplay", "paplay", "pw-play"}) {
        const QString pad = QStandardPaths::findExecutable(QString::fromLatin1(naam));
        if (!pad.isEmpty()) return pad;
    }
    return QString();
}

QString Geluid::Belemmering() const {
    if (!QFile::exists(ToonPad())) return QStringLiteral("de toon ") + QDir::toNativeSeparators(ToonPad()) + QStringLiteral(" ontbreekt");
    if (Speler().isEmpty()) return QStringLiteral("er is geen programma om hem af te spelen (aplay, paplay of pw-play)");
    return QString();
}

// True means that the player was started, not that the tone was heard. File and player are looked
// up again for each tone, so a later change counts without a restart.
bool Geluid::SpeelGeluid() {
    if (!Belemmering().isEmpty()) return false;
    const QString speler = Speler();
    QStringList argumenten;
    if (QFileInfo(speler).fileName() == u"aplay") argumenten << QStringLiteral("-q");
    argumenten << ToonPad();
    return QProcess::startDetached(speler, argumenten);
}

// The digits on a dark grey field, centred.
class Cijfers : public QWidget {
public:
    explicit Cijfers(QWidget* ouder) : QWidget(ouder) { setObjectName(QStringLiteral("P1")); }
    QString tekst;
    QColor kleur = Klok::kGroen;
    double punten = 40;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(64, 64, 64));
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPointSizeF(std::max(1.0, punten));
        p.setFont(f);
        p.setPen(kleur);
        p.drawText(rect(), Qt::AlignCenter, tekst);
    }
};

// The time bar, drawn from the clock's Tijdbalk in twips.
class Balk : public QWidget {
public:
    explicit Balk(QWidget* ouder) : QWidget(ouder) { setObjectName(QStringLiteral("P2")); }
    Tijdbalk balk;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const double s = logicalDpiX() / 1440.0;
        // The painting order matters: zones first, the ticks over them, and the marker last so
        // that nothing covers it.
        for (const Vak& v : balk.zones) p.fillRect(QRectF(v.x * s, 0, v.breedte * s, height()), v.kleur);
        p.setPen(QColor(200, 200, 200));
        for (int x : balk.streepjes) p.drawLine(QPointF(x * s, 0), QPointF(x * s, height()));
        if (balk.marker) {
            p.setPen(Qt::blue);
            p.setBrush(Qt::blue);
            const double rx = balk.straal * s, ry = balk.straal * balk.verhouding * s;
            p.drawEllipse(QPointF(balk.markerX * s, balk.markerY * s), rx, ry);
        }
    }
};

Form1::Form1(const QString& pad, Geluid& geluid, tlm::Meldingen& meldingen, std::function<QTime()> nu, QWidget* ouder)
    : QWidget(ouder), m_pad(pad), m_geluid(geluid), m_meldingen(meldingen), m_nu(std::move(nu)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tikkora"));
    P2 = m_balk = new Balk(this);
    P1 = m_cijfers = new Cijfers(this);
    Label2 = new QLabel(QStringLiteral("............."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("QLabel#Label2 { color: yellow; background: rgb(64,64,64); font: bold 14pt; }"));
    Frame1 = new QGroupBox(QStringLiteral("Instellingen (max. 99 minuten)"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Makes one caption with its input box. The event filter limits typing to digits; setMaxLength
    // also holds for text that arrives another way, such as by pasting with the mouse.
    const auto tijdvak = [this](const char* naam, const QString& label, const QString& tip, QLabel** lbl) {
        auto* l = new QLabel(label, Frame1);
        auto* t = new QLineEdit(Frame1);
        t->setObjectName(QString::fromLatin1(naam));
        t->setToolTip(tip);
        t->setMaxLength(2);
        t->installEventFilter(this);
        if (lbl) *lbl = l;
        return std::pair{l, t};
    };
    auto [l4, rt] = tijdvak("txtRondetijd", QStringLiteral("Rondetijd:"),
                            QStringLiteral("Wijzigen? cursor erachter en BACKSPACE"), &Label4);
    auto [l5, at] = tijdvak("txtAlarmtijd", QStringLiteral("Alarmtijd:"), QStringLiteral("Tijd in hele minuten"), nullptr);
    auto [l6, pt] = tijdvak("txtPauzetijd", QStringLiteral("Pauzetijd:"), QStringLiteral("Tijd in hele minuten"), nullptr);
    Label4->setObjectName(QStringLiteral("Label4"));
    l5->setObjectName(QStringLiteral("Label5"));
    l6->setObjectName(QStringLiteral("Label6"));
    txtRondetijd = rt;
    txtAlarmtijd = at;
    txtPauzetijd = pt;
    chkGeluidaan = new QCheckBox(QStringLiteral("Geluid aan"), Frame1);
    chkGeluidaan->setObjectName(QStringLiteral("chkGeluidaan"));
    cmdOpslaan = tlm::Knop(QStringLiteral("Instellingen bewaren"), QStringLiteral("cmdOpslaan"), Frame1);
    cmbReset = tlm::Knop(QStringLiteral("Reset"), QStringLiteral("cmbReset"), Frame1);
    cmbStart = tlm::Knop(QStringLiteral("Start"), QStringLiteral("cmbStart"), Frame1);
    cmbPauze = tlm::Knop(QStringLiteral("Onderbreken"), QStringLiteral("cmbPauze"), Frame1);
    lblTijd = new QLabel(Frame1);
    lblTijd->setObjectName(QStringLiteral("lblTijd"));
    lblTijd->setAlignment(Qt::AlignCenter);
    lblTijd->setStyleSheet(QStringLiteral("QLabel#lblTijd { background: rgb(224,224,224); }"));
    // Places inside the frame, in twips.
    const auto zet = [this](QWidget* w, int x, int y, int b, int h) {
        w->setGeometry(TkPx(this, x), TkPx(this, y), TkPx(this, b), TkPx(this, h));
    };
    // The settings in a row along the top of the frame, each caption as wide as it needs;
    // the clock buttons below them.
    int x = TkPx(this, 150);
    // Each call places a widget at x and moves x past it, so the order of calls is the order on
    // screen. At 96 dpi a box of 450 twips with a space of 250 moves x by 30 + 17 pixels.
    const auto naast = [&](QWidget* w, int twips, int y, int h, int ruimte, bool opschrift) {
        const int b = std::max(TkPx(this, twips), opschrift ? w->sizeHint().width() : 0);
        w->setGeometry(x, TkPx(this, y), b, TkPx(this, h));
        x += b + TkPx(this, ruimte);
    };
    for (auto [l, t] : {std::pair{Label4, rt}, std::pair{l5, at}, std::pair{l6, pt}}) {
        naast(l, 850, 280, 300, 0, true);
        naast(t, 450, 250, 330, 250, false);
    }
    naast(chkGeluidaan, 1300, 250, 330, 100, true);
    naast(cmdOpslaan, 2200, 230, 370, 0, true);
    for (QWidget* w : {static_cast<QWidget*>(cmbPauze), static_cast<QWidget*>(cmbStart), static_cast<QWidget*>(cmbReset)})
        w->setStyleSheet(QStringLiteral("font: bold 12pt;"));

    // A few times a second: the digits change within a quarter of a second of every second
    // the clock counts.
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    m_monotoon.start();
    // QElapsedTimer does not follow the time of day, so setting the computer's clock does not
    // shift a running round.
    m_ms = [this] { return m_monotoon.elapsed(); };
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
    connect(cmbStart, &QPushButton::clicked, this, &Form1::cmbStart_Click);
    connect(cmbPauze, &QPushButton::clicked, this, &Form1::cmbPauze_Click);
    connect(cmbReset, &QPushButton::clicked, this, &Form1::cmbReset_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &Form1::cmdOpslaan_Click);
    connect(chkGeluidaan, &QCheckBox::clicked, this, &Form1::chkGeluidaan_Click);
    // The space bar interrupts the clock anywhere in the window, also on a button or the check
    // box that a click gave the focus (which would otherwise take it as its own click).
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) b->installEventFilter(this);

    // Start-up: 12000 x 8300 twips at the top of the screen, no smaller than 11500 x 6500.
    cmbPauze->setEnabled(false);
    setMinimumSize(TkPx(this, 11500), TkPx(this, 6500));
    // The window is still hidden here, so Qt holds the resize event back until it is shown; the
    // layout in resizeEvent runs then.
    resize(TkPx(this, 12000), TkPx(this, 8300));
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + std::max(0, (g.width() - width()) / 2), g.y());
    }
    // The boxes must be filled first, as the lines below read them. The clock gets the same time
    // because resizeEvent rebuilds the digits from the clock.
    LeesTikset();
    m_klok.zetGetoond(Minuten(txtRondetijd->text()), 0);
    ToonTeller(txtRondetijd->text() + QStringLiteral(":00"), Klok::kGroen);
    Timer2_Timer();
    Timer2->start();
}

Form1::~Form1() = default;

void Form1::Laden() {
    const QString bericht = OnbruikbaarBericht(m_pad, m_onbruikbaar);
    if (!bericht.isEmpty()) m_meldingen.waarschuwing(bericht);
}

void Form1::LeesTikset() {
    const Tikset t = tikkora::LeesTikset(m_pad, &m_onbruikbaar);
    // Kept as the baseline for saving: cmdOpslaan_Click passes it on, so that changes made here
    // can be told from changes made elsewhere.
    m_gelezen = TiksetGelezen(t, m_onbruikbaar);
    txtRondetijd->setText(t.ronde);
    txtAlarmtijd->setText(t.alarm);
    txtPauzetijd->setText(t.pauze);
    chkGeluidaan->setChecked(t.geluid == 1);
}

void Form1::cmdOpslaan_Click() {
    Tikset t;
    t.ronde = txtRondetijd->text();
    t.alarm = txtAlarmtijd->text();
    t.pauze = txtPauzetijd->text();
    t.geluid = chkGeluidaan->isChecked() ? 1 : 0;
    // The clock on another computer of the club may have saved its own change meanwhile: only
    // what changed here goes onto the file, and a setting both changed is said.
    QString fout;
    std::vector<tlm::AndersGezet> anders;
    // On failure m_gelezen stays as it was, so a next attempt still compares with the last state
    // read or saved.
    if (!SchrijfTikset(m_pad, t, &fout, m_gelezen, &anders)) {
        m_meldingen.waarschuwing(QStringLiteral("De instellingen konden niet worden bewaard in ") +
                                 QDir::toNativeSeparators(m_pad) + QStringLiteral(".\r\n\r\n") + fout);
        return;
    }
    m_gelezen = TiksetRegels(t);
    if (!anders.empty()) m_meldingen.informatie(tlm::AndersGezetTekst(m_pad, anders));
}

void Form1::ToonTeller(const QString& tekst, const QColor& kleur) {
    m_cijfers->tekst = tekst;
    m_cijfers->kleur = kleur;
    m_cijfers->update();
}

void Form1::TekenTijdbalk() {
    // The bar is worked out in twips, so the pixel width is turned back: 800 pixels at 96 dpi are
    // 12000. P1 can be measured for P2, as resizeEvent gives both the same width.
    const int W = static_cast<int>(std::lround(P1->width() * 1440.0 / logicalDpiX()));
    m_balk->balk = tikkora::TekenTijdbalk(Minuten(txtRondetijd->text()), Minuten(txtPauzetijd->text()),
                                      Minuten(txtAlarmtijd->text()), W, m_klok);
    m_balk->update();
}

void Form1::cmbStart_Click() {
    const int R = Minuten(txtRondetijd->text()), P = Minuten(txtPauzetijd->text());
    // A refusal must leave everything as it was, so the clock is asked before any button, box or
    // timer changes.
    if (!m_klok.start(R, P)) {
        m_meldingen.waarschuwing(Klok::WaaromNiet(R, P));
        return;
    }
    Loopt = 1;
    m_opgebouwd = 0;
    m_sinds = m_ms();
    // A tone that cannot sound does not hold up the clock. The reason goes into the tooltip, and
    // an earlier reason is wiped once it no longer holds.
    if (chkGeluidaan->isChecked()) {
        const QString waarom = m_geluid.Belemmering();
        chkGeluidaan->setToolTip(waarom.isEmpty() ? QString() : QStringLiteral("Geen geluid: ") + waarom + u'.');
    }
    cmbPauze->setEnabled(true);
    cmbPauze->setText(QStringLiteral("Onderbreken"));
    cmbPauze->setFocus();
    Timer1->start();
    // Only the round time is locked while the clock runs. The alarm and pause times stay open and
    // are read anew at each tick.
    txtRondetijd->setEnabled(false);
    Label4->setEnabled(false);
    cmbStart->setEnabled(false);
    TekenTijdbalk();
}

// The active timer doubles as the sign that time is running. After 8.9 s, an interruption and 1 s
// more, the sum is 8900 + 1000 = 9900, however long the interruption lasted.
qint64 Form1::Verstreken() const { return m_opgebouwd + (Timer1->isActive() ? m_ms() - m_sinds : 0); }

void Form1::Timer1_Timer() {
    const std::optional<Beeld> nieuw = m_klok.bij(Verstreken(), Minuten(txtRondetijd->text()),
                                                  Minuten(txtAlarmtijd->text()), Minuten(txtPauzetijd->text()));
    // Without a value there is nothing new to show, as when a tick falls within the same second;
    // no label changes and no tone is repeated.
    if (!nieuw) return;
    const Beeld& b = *nieuw;
    Label2->setText(b.status);
    ToonTeller(b.tekst, b.kleur);
    TekenTijdbalk();
    if (chkGeluidaan->isChecked())
        for (std::size_t i = 0; i < b.tonen.size(); ++i) m_geluid.SpeelGeluid();
}

void Form1::cmbPauze_Click() {
    // The space bar comes here even while the button is disabled, so Loopt and not the button
    // decides.
    if (Loopt != 1) return;
    if (Timer1->isActive()) {
        // The time that ran stays counted; the standing still is not.
        m_opgebouwd = Verstreken();
        // Must follow the sum above: once the timer is stopped Verstreken leaves out the current
        // stretch, and that time would be lost.
        Timer1->stop();
        cmbPauze->setText(QStringLiteral("Doorstarten"));
        BewaardeStatus = Label2->text();
        Label2->setText(m_klok.fase() + QStringLiteral(": klok is onderbroken"));
    } else {
        // A fresh starting point: the standstill falls between two stretches and is not counted.
        m_sinds = m_ms();
        Timer1->start();
        cmbPauze->setText(QStringLiteral("Onderbreken"));
        Label2->setText(BewaardeStatus);
    }
}

void Form1::cmbReset_Click() {
    Timer1->stop();
    const int R = Minuten(txtRondetijd->text());
    m_klok.zetGetoond(R, 0);
    ToonTeller(QString::number(R) + QStringLiteral(":00"), Klok::kGroen);
    Label2->clear();
    cmbStart->setEnabled(true);
    txtRondetijd->setEnabled(true);
    Label4->setEnabled(true);
    Loopt = 0;
    cmbPauze->setEnabled(false);
    m_klok.reset();
    // The bar takes its state from the clock, so it is drawn after the reset. With both times 0 it
    // is left as it was.
    if (R != 0 || Minuten(txtPauzetijd->text()) != 0) TekenTijdbalk();
}

void Form1::chkGeluidaan_Click() {
    if (m_klok.fase() == QLatin1String("rondetijd")) cmbPauze->setFocus();
}

void Form1::Timer2_Timer() {
    const QTime t = m_nu();
    lblTijd->setText(TijdTekst(t.hour(), t.minute()));
}

void Form1::resizeEvent(QResizeEvent* e) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    QWidget::resizeEvent(e);
    const int marge = TkPx(this, 70);
    const int frameH = TkPx(this, 1650), statusH = TkPx(this, 615), balkH = TkPx(this, 600);
    const int breedte = vlak->width() - TkPx(this, 140);
    // The order of these calls must stay: the status line is placed from the frame, and the digits
    // fill what is left between bar and status line. At 96 dpi a surface 553 pixels high puts the
    // frame at 438 and the status line at 397, leaving 357 for the digits.
    Frame1->setGeometry(marge, vlak->height() - frameH - marge, breedte, frameH);
    // Reset, Start and Onderbreken, each (frame width - 600) / 3 wide and 150 apart.
    const int knopB = (breedte - TkPx(this, 600)) / 3;
    // Three buttons and four spaces of 150 twips fill the width: at 96 dpi a frame of 791 pixels
    // gets buttons of 250 at 10, 270 and 530.
    int x = TkPx(this, 150);
    for (QPushButton* k : {cmbReset, cmbStart, cmbPauze}) {
        k->setGeometry(x, TkPx(this, 700), knopB, TkPx(this, 850));
        x += knopB + TkPx(this, 150);
    }
    lblTijd->setGeometry(breedte - TkPx(this, 1950), TkPx(this, 180), TkPx(this, 1800), TkPx(this, 480));
    Label2->setGeometry(marge, Frame1->y() - statusH, breedte, statusH);
    P2->setGeometry(marge, 0, breedte, balkH);
    P1->setGeometry(marge, balkH, breedte, Label2->y() - balkH);
    // A field 11800 twips wide gets 210 points, and the size follows the width alone: half the
    // width gives 105.
    m_cijfers->punten = P1->width() * 1440.0 / logicalDpiX() / 11800.0 * 210.0;
    // Taken from the clock, so resizing during a round keeps the time. Seconds are padded to two
    // places, 5 to 05.
    ToonTeller(QString::number(m_klok.toonMin()) + u':' + QStringLiteral("%1").arg(m_klok.toonSec(), 2, 10, QChar(u'0')),
               m_klok.fase() == QLatin1String("pauzetijd") ? Klok::kRood : Klok::kGroen);
    TekenTijdbalk();
}

void Form1::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space) {
        // Reached when the window itself has the focus; in the boxes and on the buttons
        // eventFilter takes the space bar first.
        cmbPauze_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The time boxes: digits only while the value is at most 9, so a time stays at 99 minutes
// or less (shorten a full value with Backspace first); Enter passes only in the round box.
bool Form1::eventFilter(QObject* o, QEvent* e) {
    // A button clicks when the space bar is released, so the release is swallowed too. Repeats
    // from a held key are swallowed without switching the clock again.
    if (qobject_cast<QAbstractButton*>(o) && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) cmbPauze_Click();
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* box = qobject_cast<QLineEdit*>(o);
    auto* k = static_cast<QKeyEvent*>(e);
    if (!box) return false;
    if (k->key() == Qt::Key_Space) {
        cmbPauze_Click();
        return true;
    }
    if (k->key() == Qt::Key_Backspace) return false;
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) return box != txtRondetijd;
    const QString t = k->text();
    const bool cijfer = t.size() == 1 && t.at(0).isDigit();
    // Judged by the value before the key: with 3 in the box a 5 makes 35, with 30 in it the 5 is
    // refused, even when the 30 is selected.
    if (cijfer && Minuten(box->text()) <= 9) return false;
    // Keys without a character (cursor keys, Delete) move and edit in the box.
    if (t.isEmpty()) return false;
    return true;
}

}  // namespace tikkora
