#include "Clubmappen.h"

#include "Alleenlezen.h"
#include "Bestanden.h"
#include "MappenIni.h"
#include "Bestandskenmerk.h"
#include "Codepagina.h"
#include "Melding.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>

namespace tlm {

QString OntbrekendeMappenTekst(const QString& mappenIni, const std::vector<MappenIniMap>& mappen) {
    QStringList regels;
    bool vraagteken = false;
    for (const MappenIniMap& m : mappen) {
        if (m.pad.trimmed().isEmpty() || BestaatMap(m.pad)) continue;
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
                               const QString& titel) {
    const QString tekst = OntbrekendeMappenTekst(mappenIni, mappen);
    if (!tekst.isEmpty()) {
        meldingen.waarschuwing(tekst, titel);
        return Clubstart::MapOntbreekt;
    }
    QStringList schrijf;
    for (const MappenIniMap& m : mappen)
        if (m.schrijft && !m.pad.trimmed().isEmpty()) schrijf << m.pad;
    RuimTijdelijkeBestandenOp(schrijf);
    return MeldAlleenLezen(schrijf, QStringLiteral("de clubmap"), meldingen, titel) ? Clubstart::Goed : Clubstart::AlleenLezen;
}

std::vector<MappenIniMap> MappenIniMappen(const MappenIni& m) {
    return {{QStringLiteral("TLMmap="), m.TLMMAP, true},  {QStringLiteral("ZITmap="), m.ZITMAP, false},
            {QStringLiteral("ADMMap="), m.ADMMAP, false}, {QStringLiteral("INDmap="), m.INDMAP, false},
            {QStringLiteral("SpeMap="), m.SPEMAP, false}, {QStringLiteral("COMMAP="), m.COMMAP, false},
            {QStringLiteral("TLMPDF="), m.TLMPDF, false}, {QStringLiteral("WINMAP="), m.WINMAP, false}};
}

QByteArray MappenIniBytes(const QStringList& regels) {
    const QString tekst = VoegRegelsSamen(regels);
    if (PastInCp1252(tekst) && tekst == tekst.normalized(QString::NormalizationForm_C)) return NaarCp1252(tekst);
    return QByteArrayLiteral("\xEF\xBB\xBF") + tekst.toUtf8();
}

int RuimTijdelijkeBestandenOp(const QStringList& mappen) {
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
