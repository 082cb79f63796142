#include "modAbsentfetch.h"

#include "MappenIni.h"

namespace absentfetch::modAbsentfetch {

QString MappenIniPad(const QString& programmaMap) { return tlm::MappenIniPad(programmaMap, QStringLiteral("ABSENTFETCH")); }

QString DataMap(const QString& programmaMap) {
    const auto m = tlm::LeesMappenIni(MappenIniPad(programmaMap));
    return m ? m->TLMMAP : QString();
}

QString PdfMap(const QString& programmaMap) {
    const auto m = tlm::LeesMappenIni(MappenIniPad(programmaMap));
    return m ? m->TLMPDF : QString();
}

}  // namespace absentfetch::modAbsentfetch
