#pragma once
// For tests of the printed texts (help, explanations, overviews, schemas): a text with a
// Dutch club's longest names in lines wider than a page, a tab-separated line and a word
// wider than a page.

#include "Opmaakkeuring.h"

#include <QString>

namespace talmoro::toets {

inline QString LangeTekst() {
    using namespace tlm::toets;
    const QString lang = QStringLiteral("Uitslag ") + LangeZittingnaam() + QStringLiteral(" van ") + LangeClubnaam() +
                         QStringLiteral(": 1. ") + LangePaarnaam(0) + QStringLiteral(" 62,50%, 2. ") + LangePaarnaam(1) +
                         QStringLiteral(" 58,75%");
    const QString woord = QString(LangeClubnaam()).remove(u' ') + QString(LangeZittingnaam()).remove(u' ');
    return lang + QStringLiteral("\n\tPaar A2:\t") + LangePaarnaam(2) + u'\t' + LangePaarnaam(3) +
           QStringLiteral("\nC:\\Bridgeclubs\\") + woord + QStringLiteral("\n\n") + lang;
}

}  // namespace talmoro::toets
