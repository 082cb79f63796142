#pragma once
// What a user can click, for the window tests: a control is reached when it is visible and
// it is the widget on top at its centre; a click there goes to whatever lies on top.

#include "Vensterkeuring.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace talmoro::toets {

// The widget a user's pointer meets at the centre of `w`.
inline QWidget* OpZijnPlaats(const QWidget* w) {
    return QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
}

// True when `w` is shown and nothing lies over its centre (once its window's page is scrolled
// to it, where the window scrolls on a small screen).
inline bool Klikbaar(const QWidget* w) {
    tlm::toets::BrengInBeeld(const_cast<QWidget*>(w));
    return w->isVisible() && w->isEnabled() && OpZijnPlaats(w) == w;
}

// A left click at the centre of `w`, given to the widget on top there (as the pointer would).
inline void KlikOpPlaats(const QWidget* w) {
    tlm::toets::BrengInBeeld(const_cast<QWidget*>(w));
    const QPoint scherm = w->mapToGlobal(w->rect().center());
    QWidget* doel = QApplication::widgetAt(scherm);
    if (!doel) return;
    const QPointF plek = doel->mapFromGlobal(scherm);
    QMouseEvent druk(QEvent::MouseButtonPress, plek, QPointF(scherm), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &druk);
    QMouseEvent los(QEvent::MouseButtonRelease, plek, QPointF(scherm), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &los);
}

}  // namespace talmoro::toets
