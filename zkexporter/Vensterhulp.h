#pragma once
// The maker of the exporter's named controls: placed in their parent at fixed pixels, as the
// windows were designed, with an optional caption.
#include <QString>
#include <QWidget>

namespace zkexporter {

template <class T>
T* Maak(QWidget* ouder, const char* naam, int x, int y, int b, int h, const QString& tekst = QString()) {
    auto* w = new T(ouder);
    w->setObjectName(QLatin1String(naam));
    w->setGeometry(x, y, b, h);
    if constexpr (requires { w->setText(tekst); })
        if (!tekst.isEmpty()) w->setText(tekst);
    return w;
}

}  // namespace zkexporter
