// The window tests run on the real widgets without a screen, on a screen of the smallest
// size the programs are made for, with Qt's texts and the window rules the programs have.
#include "Startroutine.h"
#include "Vensterkeuring.h"

#include <QApplication>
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
        if (!fouten.isEmpty()) ADD_FAILURE() << fouten.join(u'\n').toStdString();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // TLM_TOETS_SCHERM=echt runs them on the display at hand instead (Xvfb with a window
    // manager), to see the window rules with a real window manager's frames.
    if (qEnvironmentVariable("TLM_TOETS_SCHERM") != u"echt") qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TLM_TOETSSCHERM);
    QApplication app(argc, argv);
    tlm::InstalleerNederlands(app);
    tlm::InstalleerVensterregels(app);
    if (tlm::toets::KeurBijSluitenAan()) app.installEventFilter(new Sluitkeuring(&app));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
