#include "Clubmappen.h"

#include "Alleenlezen.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Codepagina.h"
#include "MappenIni.h"
#include "Melding.h"
#include "Samenopslag.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>

namespace tlm {

QString OntbrekendeMappenTekst(const QString& mappenIni, const std::vector<MappenIniMap>& mappen) {
    // A folder inside the club folder that is there may be missing yet (a program makes its
    // own folders in the club): only what lies elsewhere, or the club folder itself, counts.
    QString club;
    for (const MappenIniMap& m : mappen)
        if (m.sleutel.compare(QLatin1StringView("TLMmap="), Qt::CaseInsensitive) == 0 && BestaatMap(m.pad))
            club = QDir::cleanPath(ZoekPad(m.pad));
    const auto inClub = [&club](const QString& pad) {
        if (club.isEmpty()) return false;
        const QString p = QDir::cleanPath(ZoekPad(QString(pad).replace(u'\\', u'/')));
        return p.startsWith(club + u'/');
    };
    QStringList regels;
    bool vraagteken = false;
    for (const MappenIniMap& m : mappen) {
        if (m.pad.trimmed().isEmpty() || BestaatMap(m.pad) || inClub(m.pad)) continue;
        const QString regel = QStringLiteral("'") + QDir::toNativeSeparators(m.pad) + QStringLiteral("' (") + m.sleutel + u')';
        if (!regels.contains(regel)) regels << regel;
        vraagteken = vraagteken || m.pad.contains(u'?');
    }
    if (regels.isEmpty()) return QString();
    QString tekst = (regels.size() == 1 ? QStringLiteral("Deze map bestaat niet op deze computer: ")
                                        : QStringLiteral("Deze mappen bestaan niet op deze computer: ")) +
                    regels.join(QStringLiteral(", ")) + QStringLiteral(".\r\nDe instelling komt uit het bestand '") +
                    QDir::toNativeSeparators(mappenIni) + QStringLiteral("', dat Talmoro schrijft");
    tekst += vraagteken ? QStringLiteral("; een '?' in een naam staat voor een letter die daarin niet werd bewaard.")
                        : QStringLiteral(" (een bestand van een andere computer of een verplaatste clubmap?).");
    tekst += QStringLiteral("\r\nStart Talmoro in deze clubmap: het schrijft Mappen.ini opnieuw met de mappen van deze "
                            "computer. Start dit programma daarna vanuit Talmoro. Er is niets gemaakt of gewijzigd.");
    return tekst;
}

Clubstart ControleerClubMappen(const QString& mappenIni, const std::vector<MappenIniMap>& mappen, Meldingen& meldingen,
                               const QString& titel, AlleenLezenGemeld* gemeld) {
    const QString tekst = OntbrekendeMappenTekst(mappenIni, mappen);
    if (!tekst.isEmpty()) {
        meldingen.waarschuwing(tekst, titel);
        return Clubstart::MapOntbreekt;
    }
    QStringList schrijf;
    for (const MappenIniMap& m : mappen)
        if (m.schrijft && !m.pad.trimmed().isEmpty()) schrijf << m.pad;
    return OpenSchrijfmappen(schrijf, QStringLiteral("de clubmap"), meldingen, gemeld, titel) ? Clubstart::Goed
                                                                                               : Clubstart::AlleenLezen;
}

bool OpenSchrijfmappen(const QStringList& mappen, const QString& wat, Meldingen& meldingen, AlleenLezenGemeld* gemeld,
                       const QString& titel) {
    RuimTijdelijkeBestandenOp(mappen);
    return gemeld ? gemeld->meld(mappen, wat, meldingen, titel) : MeldAlleenLezen(mappen, wat, meldingen, titel);
}

std::optional<MappenIni> LeesClubMappenIni(const QString& programmaMap, const QString& ontwikkelMerk, Meldingen& meldingen,
                                           const QStringList& nodig, AlleenLezenGemeld* gemeld) {
    auto m = LeesMappenIniVoor(programmaMap, ontwikkelMerk, meldingen);
    if (!m) return std::nullopt;
    struct Veld {
        const char* sleutel;
        QString MappenIni::*waarde;
    };
    static const Veld kVelden[] = {{"SpeMap=", &MappenIni::SPEMAP}, {"ZITmap=", &MappenIni::ZITMAP},
                                   {"COMMAP=", &MappenIni::COMMAP}, {"TLMPDF=", &MappenIni::TLMPDF},
                                   {"WINMAP=", &MappenIni::WINMAP}, {"ADMMap=", &MappenIni::ADMMAP},
                                   {"INDmap=", &MappenIni::INDMAP}};
    std::vector<MappenIniMap> mappen{{QStringLiteral("TLMmap="), m->TLMMAP}};
    for (const QString& n : nodig)
        for (const Veld& v : kVelden)
            if (n.compare(QLatin1StringView(v.sleutel), Qt::CaseInsensitive) == 0)
                mappen.push_back({QLatin1StringView(v.sleutel), (*m).*(v.waarde), false});
    if (ControleerClubMappen(MappenIniPad(programmaMap, ontwikkelMerk), mappen, meldingen, QString(), gemeld) ==
        Clubstart::MapOntbreekt)
        return std::nullopt;
    return m;
}

QByteArray MappenIniBytes(const QStringList& regels) {
    const QString tekst = VoegRegelsSamen(regels);
    if (const auto cp1252 = CodeerCp1252(tekst).bytes(); cp1252 && tekst == tekst.normalized(QString::NormalizationForm_C))
        return *cp1252;
    return QByteArrayLiteral("\xEF\xBB\xBF") + tekst.toUtf8();
}

int RuimTijdelijkeBestandenOp(const QStringList& mappen) {
    static_cast<void>(MaakOnderbrokenOpslagenAf(mappen));
    int weg = 0;
    QStringList gedaan;
    for (const QString& m : mappen) {
        const QString map = ZoekPad(m);
        if (map.isEmpty() || gedaan.contains(map)) continue;
        gedaan << map;
        weg += platform::RuimTijdelijkeBestandenOpPad(map);
    }
    return weg;
}

}  // namespace tlm
