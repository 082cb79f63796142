#include "MappenIni.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>

namespace tlm {

namespace {

struct Sleutel {
    const char* naam;
    QString MappenIni::*veld;
};

const Sleutel kSleutels[] = {
    {"TLMMAP=", &MappenIni::TLMMAP},   {"COMMAP=", &MappenIni::COMMAP},
    {"ACTCOM=", &MappenIni::ACTCOM},   {"CLUBNA=", &MappenIni::CLUBNA},
    {"ZITMAP=", &MappenIni::ZITMAP},   {"ACTZIT=", &MappenIni::ACTZIT},
    {"COMPET=", &MappenIni::COMPET},   {"ACTCRO=", &MappenIni::ACTCRO},
    {"ACTCZI=", &MappenIni::ACTCZI},   {"INDIVI=", &MappenIni::INDIVI},
    {"SPEMAP=", &MappenIni::SPEMAP},   {"WINMAP=", &MappenIni::WINMAP},
    {"NBBSLMAP=", &MappenIni::NBBSLMAP}, {"DFIMPG=", &MappenIni::DFIMPG},
    {"TLMPDF=", &MappenIni::TLMPDF},   {"WIN2PDF=", &MappenIni::WIN2PDF},
    {"APPEXE=", &MappenIni::APPEXE},   {"ADMMAP=", &MappenIni::ADMMAP},
    {"INDMAP=", &MappenIni::INDMAP},   {"NEWPAGR=", &MappenIni::NEWPAGR},
    {"ZOD28UIT=", &MappenIni::ZOD28UIT}, {"ODKEYS=", &MappenIni::ODKEYS},
    {"RANKMAP=", &MappenIni::RANKMAP}, {"PLINTOMAP=", &MappenIni::PLINTOMAP},
};

}  // namespace

bool MappenIni::competitie() const { return Val(COMPET) == 1; }
int MappenIni::ronde() const { return tlm::RondGeheel(Val(ACTCRO)); }
int MappenIni::zitting() const { return tlm::RondGeheel(Val(ACTCZI)); }

QString MappenIniPad(const QString& programmaMap, const QString& ontwikkelMerk) {
    QString map = programmaMap;
    while (map.size() > 1 && (map.endsWith(u'/') || map.endsWith(u'\\'))) map.chop(1);
    const QString eigen = map + QStringLiteral("/Mappen.ini");
    if (ontwikkelMerk.isEmpty() || !map.contains(ontwikkelMerk, Qt::CaseInsensitive)) return eigen;
    const qsizetype laatste = std::max(map.lastIndexOf(u'\\'), map.lastIndexOf(u'/'));
    const QString ouder = map.left(laatste + 1) + QStringLiteral("Mappen.ini");
    // The rule is for the program's own source folder (or a folder in it) only: a club folder
    // that merely lies below a folder whose name holds the marker ("Club Webkalo-site/club")
    // keeps its own file.
    const bool eigenBestaat = BestaatBestand(ZoekPad(eigen)), ouderBestaat = BestaatBestand(ZoekPad(ouder));
    const bool laatsteDeel = map.mid(laatste + 1).contains(ontwikkelMerk, Qt::CaseInsensitive);
    if (laatsteDeel) return ouderBestaat || !eigenBestaat ? ouder : eigen;
    return eigenBestaat ? eigen : ouder;
}

MappenIni LeesMappenIniRegels(const QStringList& regels) {
    MappenIni m;
    for (const QString& regel : regels) {
        for (const Sleutel& s : kSleutels) {
            const QLatin1StringView naam(s.naam);
            if (regel.size() < naam.size()) continue;
            if (regel.left(naam.size()).toUpper() != naam) continue;
            m.*(s.veld) = InstellingWaarde(regel);
        }
    }
    return m;
}

std::optional<MappenIni> LeesMappenIni(const QString& pad) {
    const QString gevonden = ZoekPad(pad);
    const auto regels = LeesRegels(gevonden);
    if (!regels) return std::nullopt;
    MappenIni m = LeesMappenIniRegels(*regels);
    for (QString MappenIni::*veld : MappenIniMapvelden()) m.*veld = MapVanuitBestand(gevonden, m.*veld);
    return m;
}

std::vector<QString MappenIni::*> MappenIniMapvelden() {
    return {&MappenIni::TLMMAP, &MappenIni::COMMAP, &MappenIni::ZITMAP, &MappenIni::SPEMAP, &MappenIni::WINMAP,
            &MappenIni::TLMPDF, &MappenIni::ADMMAP, &MappenIni::INDMAP, &MappenIni::RANKMAP, &MappenIni::PLINTOMAP};
}

QString MapVanuitBestand(const QString& bestand, const QString& map) {
    if (map.isEmpty() || !QDir::isRelativePath(map) || map.contains(u':') || map.startsWith(u'\\')) return map;
    return QDir::cleanPath(QFileInfo(bestand).absoluteDir().filePath(map));
}

}  // namespace tlm
