#pragma once
// Makers of the named controls of the dealing program's windows, placed in pixels.
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace zorkan {

template <class T>
T* Maak(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* w = new T(tekst, ouder);
    w->setObjectName(QLatin1String(naam));
    w->setGeometry(x, y, b, h);
    return w;
}

inline QPushButton* MaakKnop(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h = 26) {
    auto* k = Maak<QPushButton>(ouder, naam, tekst, x, y, b, h);
    k->setAutoDefault(false);
    return k;
}

inline QLabel* MaakLabel(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h = 18) {
    return Maak<QLabel>(ouder, naam, tekst, x, y, b, h);
}

}  // namespace zorkan
