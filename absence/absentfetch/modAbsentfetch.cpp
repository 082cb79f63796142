/*
 * Answers where the club's folders are and whether the program may start, each function looking
 * the club up anew through tlm::LeesClub, so nothing is kept here between calls.
 */
#include "modAbsentfetch.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "MappenIni.h"

namespace absentfetch::modAbsentfetch {

QString MappenIniPad(const QString& programmaMap) { return tlm::MappenIniPad(programmaMap, QStringLiteral("ABSENTFETCH")); }

QString DataMap(const QString& programmaMap) {
    const auto club = tlm::LeesClub(MappenIniPad(programmaMap));
    return club ? club->mappen.TLMMAP : QString();
}

// A missing club gives true here, so main goes on and reports it itself from the empty DataMap.
bool ControleerMappen(const QString& programmaMap, tlm::Meldingen& meldingen) {
    const auto club = tlm::LeesClub(MappenIniPad(programmaMap));
    if (!club) return true;  // the start says "Gestart vanuit een verkeerde map!"
    // What the program writes: its settings, and the notices fetched.
    const QString data = club->mappen.TLMMAP;
    // Only MapOntbreekt stops the start; with every other outcome the program runs on, whatever
    // was reported through meldingen.
    return tlm::ControleerClub(*club, {{QStringLiteral("TLMmap="), data}},
                               {{data, {QStringLiteral("Quellor.ini")}},
                                {tlm::PadIn(data, QStringLiteral("AfmeldData")), {QStringLiteral("*.txt")}}},
                               meldingen) != tlm::Clubstart::MapOntbreekt;
}

QString PdfMap(const QString& programmaMap) {
    const auto club = tlm::LeesClub(MappenIniPad(programmaMap));
    return club ? club->mappen.TLMPDF : QString();
}

}  // namespace absentfetch::modAbsentfetch
