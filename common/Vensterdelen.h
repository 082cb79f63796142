#pragma once
// Small makers of the named controls every window builds: the object name is the
// control's name in the window, by which the code and the tests find it.

#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace tlm {

// A button that never becomes the default by focus; an optional background colour.
inline QPushButton* Knop(const QString& tekst, const QString& naam, QWidget* ouder,
                         const QString& kleur = QString()) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    k->setAutoDefault(false);
    if (!kleur.isEmpty()) k->setStyleSheet(QStringLiteral("QPushButton#%1 { background: %2; }").arg(naam, kleur));
    return k;
}

inline QRadioButton* Optie(const QString& tekst, const QString& naam, QWidget* ouder) {
    auto* o = new QRadioButton(tekst, ouder);
    o->setObjectName(naam);
    return o;
}

}  // namespace tlm
