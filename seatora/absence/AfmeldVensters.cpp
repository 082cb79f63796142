#include "AfmeldVensters.h"

#include "Staat.h"
#include "frmAfmHalen.h"
#include "frmAfmelden.h"
#include "modHoofdvenster.h"

#include <QMouseEvent>

namespace seatora {

QWidget* OpenInternetAfmeldingen(Staat& st, QWidget* hoofd, platform::HttpHaler& http, afmelding::AfmeldBord& bord,
                                 tlm::Printerkeuze* printerkeuze) {
    afmelding::OverzichtOmgeving o{&st.meldingen(), &bord, printerkeuze, st.LedenSleutels, st.ClubNaam, &st.InternetAfmVerwerkt};
    auto* f = new afmelding::frmAfmHalen(st.DataMap, http, o, hoofd);
    f->setAttribute(Qt::WA_DeleteOnClose);
    if (hoofd) {
        // Right edge on the main window's right edge, centred in its height.
        const QRect h = hoofd->geometry();
        f->move(h.right() - f->width(), h.top() + (h.height() - f->height()) / 2);
    }
    f->show();
    return f;
}

QWidget* OpenMaakAfmeldlijsten(Staat& st, QWidget* hoofd, const QString& bronKop) {
    if (!modHoofdvenster::MaakAfmeldlijstenMag(st)) return nullptr;
    auto* f = new frmAfmelden(st, bronKop, hoofd);
    f->show();
    return f;
}

namespace {

class AvSchakelaar : public QObject {
public:
    AvSchakelaar(QWidget* frame, QWidget* knop) : QObject(frame), m_knop(knop) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton && (me->modifiers() & Qt::ControlModifier) && (me->modifiers() & Qt::ShiftModifier))
                m_knop->setVisible(m_knop->isHidden());
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_knop;
};

}  // namespace

void SchakelMetCtrlShift(QWidget* frame, QWidget* knop) { frame->installEventFilter(new AvSchakelaar(frame, knop)); }

}  // namespace seatora
