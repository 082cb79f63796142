// The window tests run on the real widgets without a screen, on a screen of the smallest
// size the programs are made for, with Qt's texts and the window rules the programs have.
#include "Startroutine.h"
#include "Vensterkeuring.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What a user saw of a window, checked when it goes: a fault fails the running test.
class Sluitkeuring : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Hide || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return false;
        const QStringList fouten = tlm::toets::KeurVenster(w, tlm::toets::UitzonderingenBijSluiten());
        // TLM_VENSTERMATEN=<file>: every window checked is written there, with its size with its
        // frame, its least size and its faults (a table of the windows' sizes on a screen).
        if (const QString pad = qEnvironmentVariable("TLM_VENSTERMATEN"); !pad.isEmpty()) {
            QFile f(pad);
            const QRect k = w->frameGeometry();
            const QSize m = w->minimumSize();
            if (f.open(QIODevice::Append))
                f.write(QStringLiteral("%1|%2|%3|%4x%5|%6x%7|%8\n")
                            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->windowTitle())
                            .arg(k.width()).arg(k.height()).arg(m.width()).arg(m.height())
                            .arg(fouten.join(QStringLiteral(" // ")))
                            .toUtf8());
        }
        if (!fouten.isEmpty()) ADD_FAILURE() << fouten.join(u'\n').toStdString();
        return false;
    }
};

// The windows a test left open: they fail it, and go, before the next test starts.
class OpenVensters : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        QApplication::processEvents();  // windows that close themselves once their events ran
        QStringList namen;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
            namen << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
                         QStringLiteral(" '") + w->windowTitle() + u'\'';
        }
        if (!namen.isEmpty())
            ADD_FAILURE() << "De toets laat vensters open: " << namen.join(QStringLiteral(", ")).toStdString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) {
                w->hide();
                w->deleteLater();
            }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // TLM_TOETS_SCHERM=echt runs them on the display at hand instead (Xvfb with a window
    // manager), to see the window rules with a real window manager's frames.
    const QString scherm = qEnvironmentVariable("TLM_TOETS_SCHERM");
    if (scherm != u"echt")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" TLM_TOETSSCHERMMAP "/scherm-") +
                                       (scherm.isEmpty() ? QByteArray("1366x768") : scherm.toLatin1()) + ".json");
    QApplication app(argc, argv);
    tlm::InstalleerNederlands(app);
    tlm::InstalleerVensterregels(app);
    if (tlm::toets::KeurBijSluitenAan()) app.installEventFilter(new Sluitkeuring(&app));
    ::testing::InitGoogleTest(&argc, argv);
    if (tlm::toets::SluitVenstersNaElkeToetsAan())
        ::testing::UnitTest::GetInstance()->listeners().Append(new OpenVensters);
    return RUN_ALL_TESTS();
}
