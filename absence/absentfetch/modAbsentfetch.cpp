#include "modAbsentfetch.h"

#include "Clubmappen.h"
#include "MappenIni.h"

namespace absentfetch::modAbsentfetch {

QString MappenIniPad(const QString& programmaMap) { return tlm::MappenIniPad(programmaMap, QStringLiteral("ABSENTFETCH")); }

QString DataMap(const QString& programmaMap) {
    const auto m = tlm::LeesMappenIni(MappenIniPad(programmaMap));
    return m ? m->TLMMAP : QString();
}

bool ControleerMappen(const QString& programmaMap, tlm::Meldingen& meldingen) {
    const QString pad = MappenIniPad(programmaMap);
    const auto m = tlm::LeesMappenIni(pad);
    if (!m) return true;  // the start says "Gestart vanuit een verkeerde map!"
    return tlm::ControleerClubMappen(pad, {{QStringLiteral("TLMmap="), m->TLMMAP}},
                                     meldingen) != tlm::Clubstart::MapOntbreekt;
}

QString PdfMap(const QString& programmaMap) {
    const auto m = tlm::LeesMappenIni(MappenIniPad(programmaMap));
    return m ? m->TLMPDF : QString();
}

}  // namespace absentfetch::modAbsentfetch
