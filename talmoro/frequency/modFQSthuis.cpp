#include "modFQSthuis.h"

#include "Tekenvlak.h"
#include "modAlgemeen_Spellen.h"

#include <algorithm>
#include <cmath>

namespace modFQSthuis {

int WindroosPen(double schaal) {
    const double w = std::nearbyint(0.7 * schaal);   // the default rounding is half to even
    return std::max(1, static_cast<int>(w));
}

void TekenWindroos(tlm::Tekenvlak& doel, double x, double y, double schaal) {
    const tlm::Lettertype oudeLetter = doel.lettertype();
    const double oudeDikte = doel.lijndikte();

    const double s = kWindroosZijde * schaal;
    tlm::Lettertype letter = oudeLetter;
    letter.naam = QStringLiteral("Arial");
    letter.punten = 8.0 * schaal;
    doel.zetLettertype(letter);
    doel.zetLijndikte(WindroosPen(schaal) * kWindroosPenMm);

    doel.vulRechthoek(x, y, s, s, QColor(224, 224, 224));
    doel.rechthoek(x, y, s, s);

    const double h = doel.tekstHoogte();
    const auto breedte = [&doel](const char* l) { return doel.tekstBreedte(QLatin1String(l)); };
    doel.tekst(x + (s - breedte("N")) / 2.0 + 0.3, y + 0.2, QStringLiteral("N"));
    doel.tekst(x + (s - breedte("Z")) / 2.0 + 0.3, y + s - h, QStringLiteral("Z"));
    doel.tekst(x + 0.7, y + (s - h) / 2.0 + 0.1, QStringLiteral("W"));
    doel.tekst(x + s - breedte("O") - 0.3, y + (s - h) / 2.0, QStringLiteral("O"));

    doel.zetLettertype(oudeLetter);
    doel.zetLijndikte(oudeDikte);
}

QString NaarEngelseKaarten(const QString& tekst) {
    QString t = tekst;
    const qsizetype tien = t.indexOf(QLatin1String("10"));   // a holding has one ten at most
    if (tien >= 0) t.replace(tien, 2, QStringLiteral("T"));
    t.replace(u'H', u'K');
    t.replace(u'V', u'Q');
    t.replace(u'B', u'J');
    return t;
}

QString VertaalKaartTekens(const QString& tekst, bool engels) {
    return engels ? NaarEngelseKaarten(tekst) : modAlgemeen::VertaalKaartLetters(tekst);
}

}  // namespace modFQSthuis

