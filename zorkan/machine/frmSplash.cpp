/*
 * Shows a start-up picture and keeps the operator window disabled until two conditions are met:
 * the single-shot timer has run out and the start-up has reported ready. ReadyToWork and
 * SplashTimer_Timer each set their own flag and then test the other's, so whichever comes last
 * calls SluitSplash. That makes the order of the two irrelevant. ShowSplash has to run first,
 * because it starts the timer; without it the minimum time never passes by itself.
 */
#include "frmSplash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

// The operator window is kept as a plain pointer, not as the Qt parent, so it has to stay alive
// until SluitSplash has used it.
frmSplash::frmSplash(QWidget* hoofd) : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_hoofd(hoofd) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Zorkan"));
    setFixedSize(505, 308);  // 7575 x 4620 twips
    SplashTimer = new QTimer(this);
    SplashTimer->setInterval(1000);
    SplashTimer->setSingleShot(true);
    connect(SplashTimer, &QTimer::timeout, this, &frmSplash::SplashTimer_Timer);
}

void frmSplash::ShowSplash() {
    if (m_hoofd) m_hoofd->setEnabled(false);
    // Replaces the 1000 ms from the constructor, so 300 ms is the minimum that counts.
    SplashTimer->setInterval(300);
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    show();
    SplashTimer->start();
}

void frmSplash::ReadyToWork() {
    KlaarVoorWerk = true;
    if (MinimumVerstreken) SluitSplash();
}

void frmSplash::SplashTimer_Timer() {
    MinimumVerstreken = true;
    SplashTimer->stop();
    if (KlaarVoorWerk) SluitSplash();
}

void frmSplash::SluitSplash() {
    // A second call must not enable and show the operator window again.
    if (gesloten) return;
    gesloten = true;
    if (m_hoofd) {
        m_hoofd->setEnabled(true);
        m_hoofd->show();
    }
    close();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 128));
    const QRect wit = rect().adjusted(8, 8, -8, -8);
    p.fillRect(wit, Qt::white);
    // the picture: a fanned hand of four cards, one of each suit
    static const char* const kKleurTekens[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    const QPointF draai(110, 190);
    for (int i = 0; i < 4; ++i) {
        p.save();
        // Moving the origin before turning makes the cards share one pivot. The angles are -27,
        // -9, 9 and 27 degrees, and save and restore keep one card's turn from adding to the next.
        p.translate(draai);
        p.rotate(-27 + 18 * i);
        const QRectF kaart(-34, -130, 68, 100);
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(QColor(255, 255, 250));
        p.drawRoundedRect(kaart, 6, 6);
        p.setPen((i == 1 || i == 2) ? QColor(200, 0, 0) : Qt::black);
        QFont f(QStringLiteral("Arial"), 26);
        p.setFont(f);
        p.drawText(kaart, Qt::AlignCenter, QString::fromUtf8(kKleurTekens[i]));
        p.restore();
    }
    p.setPen(QColor(0, 0, 128));
    QFont naam(QStringLiteral("Arial"), 24, QFont::Bold);
    p.setFont(naam);
    p.drawText(QRect(220, 70, 270, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zorkan"));
    QFont sub(QStringLiteral("Arial"));
    sub.setPointSizeF(9.75);
    sub.setBold(true);
    p.setFont(sub);
    p.drawText(QRect(222, 120, 270, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("o.a. voor bridge-spellen"));
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("Arial"), 9));
    p.drawText(QRect(16, wit.bottom() - 28, wit.width() - 16, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Wacht op cameraverbinding ......."));
}
