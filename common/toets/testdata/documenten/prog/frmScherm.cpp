// A program's screen list, painted on its widget in millimetres as every screen is.
#include "Schildervlak.h"
#include <QPainter>
#include <QWidget>
class Lijstvlak : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        tlm::Schildervlak v(p, 4.0, 4.0);
    }
};
