/*
 * Turns the lines of Mappen.ini into a MappenIni and builds the lines that go back into the file.
 * LeesMappenIni finds the file, lets LeesMappenIniRegels fill the fields from the two key tables
 * below, and only then resolves relative folders, since that needs the place where the file was
 * found. MappenIniRegelsVanComputer goes the other way on lines alone and leaves the saving to its
 * caller. Computer names pass through platform::ComputerInBestandsnaam both when written and when
 * looked up, so the two must keep using the same form.
 */
#include "MappenIni.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Houder.h"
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

// The names must be in upper case and end in "=": the reader upper-cases the start of a line and
// compares it with them as they stand. The "=" keeps "ACTCOMX=" from passing for ACTCOM.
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
    {"TLMPC=", &MappenIni::TLMPC},
};

// The values a computer keeps for itself, by the key of the main program's own line.
struct ComputerSleutel {
    const char* naam;  // as the main program writes it, without its "="
    QString ComputerMappen::*veld;
};
const ComputerSleutel kComputerSleutels[] = {{"TLMmap", &ComputerMappen::TLMMAP}, {"WINMAP", &ComputerMappen::WINMAP}};

// The key of a line up to its "=", upper-cased; empty for a line without one.
QString RegelSleutel(const QString& regel) {
    const qsizetype i = regel.indexOf(u'=');
    return i < 0 ? QString() : regel.left(i).trimmed().toUpper();
}

}  // namespace

std::optional<ComputerMappen> MappenIni::VanComputer(const QString& computer) const {
    if (computer.isEmpty()) return std::nullopt;
    // The map's keys come out of RegelSleutel in upper case, so "Zaal PC=1" is looked up as
    // "ZAAL%20PC%3D1".
    const auto it = computers.constFind(platform::ComputerInBestandsnaam(computer).toUpper());
    if (it == computers.constEnd()) return std::nullopt;
    return *it;
}

bool MappenIni::VanAndereComputer(const QString& computer) const {
    // (Computer names do not differ by letter case alone.)
    return !TLMPC.isEmpty() && !computer.isEmpty() &&
           TLMPC.compare(platform::ComputerInBestandsnaam(computer), Qt::CaseInsensitive) != 0;
}

QString MappenIniComputerSleutel(const QString& sleutel, const QString& computer) {
    QString s = sleutel;
    if (s.endsWith(u'=')) s.chop(1);
    return s + u'@' + platform::ComputerInBestandsnaam(computer) + u'=';
}

QStringList MappenIniRegelsVanComputer(const QStringList& bestaand, const QStringList& eigen, const QString& computer) {
    QStringList uit = eigen;
    const QString naam = platform::ComputerInBestandsnaam(computer);
    uit << QStringLiteral("TLMpc=") + naam;
    // Without a name the key would be "TLMmap@=", which the reader skips. The empty "TLMpc=" above
    // still replaces an earlier writer's line.
    if (!naam.isEmpty()) {
        for (const ComputerSleutel& k : kComputerSleutels) {
            // Stays empty when `eigen` lacks the key; the line is written all the same and
            // displaces this computer's earlier one.
            QString waarde;
            for (const QString& r : eigen)
                if (RegelSleutel(r) == QString::fromLatin1(k.naam).toUpper()) waarde = InstellingWaarde(r);
            uit << MappenIniComputerSleutel(QString::fromLatin1(k.naam), computer) + waarde;
        }
    }
    // Collected before the old lines are added, so old lines are dropped only for a key written
    // above, not for repeating one another.
    QStringList sleutels;
    for (const QString& r : uit) sleutels << RegelSleutel(r);
    for (const QString& r : bestaand) {
        if (r.trimmed().isEmpty()) continue;
        const QString k = RegelSleutel(r);
        // A line without "=", such as "; opmerking", has an empty key and is kept.
        if (!k.isEmpty() && sleutels.contains(k)) continue;
        uit << r;
    }
    return uit;
}

bool MappenIni::competitie() const { return Val(COMPET) == 1; }
int MappenIni::ronde() const { return tlm::RondGeheel(Val(ACTCRO)); }
int MappenIni::zitting() const { return tlm::RondGeheel(Val(ACTCZI)); }

QString MappenIniPad(const QString& programmaMap, const QString& ontwikkelMerk) {
    QString map = programmaMap;
    while (map.size() > 1 && (map.endsWith(u'/') || map.endsWith(u'\\'))) map.chop(1);
    const QString eigen = map + QStringLiteral("/Mappen.ini");
    if (ontwikkelMerk.isEmpty() || !map.contains(ontwikkelMerk, Qt::CaseInsensitive)) return eigen;
    // Takes the last separator of either kind: "C:\Primset-bron\bin" gives
    // "C:\Primset-bron\Mappen.ini".
    const qsizetype laatste = std::max(map.lastIndexOf(u'\\'), map.lastIndexOf(u'/'));
    const QString ouder = map.left(laatste + 1) + QStringLiteral("Mappen.ini");
    // The rule is for the program's own source folder (or a folder in it) only: a club folder
    // that merely lies below a folder whose name holds the marker ("Club Webkalo-site/club")
    // keeps its own file.
    const bool eigenBestaat = BestaatBestand(ZoekPad(eigen)), ouderBestaat = BestaatBestand(ZoekPad(ouder));
    const bool laatsteDeel = map.mid(laatste + 1).contains(ontwikkelMerk, Qt::CaseInsensitive);
    // When neither file exists the parent's path is returned, here and in the line below.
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
        // A computer's own folder: "<key>@<computer>=".
        const QString sleutel = RegelSleutel(regel);
        // Searched in the key only, so an "@" in a value does not count. The test below passes
        // over keys with nothing before or after it, such as "@pc=" and "TLMmap@=".
        const qsizetype bij = sleutel.indexOf(u'@');
        if (bij <= 0 || bij + 1 >= sleutel.size()) continue;
        for (const ComputerSleutel& k : kComputerSleutels)
            if (sleutel.left(bij) == QString::fromLatin1(k.naam).toUpper())
                m.computers[sleutel.mid(bij + 1)].*(k.veld) = InstellingWaarde(regel);
    }
    return m;
}

std::optional<MappenIni> LeesMappenIni(const QString& pad) {
    // The file may be found under another letter case, such as MAPPEN.INI; relative folders are
    // resolved from the path found.
    const QString gevonden = ZoekPad(pad);
    const auto regels = LeesRegels(gevonden);
    if (!regels) return std::nullopt;
    MappenIni m = LeesMappenIniRegels(*regels);
    for (QString MappenIni::*veld : MappenIniMapvelden()) m.*veld = MapVanuitBestand(gevonden, m.*veld);
    for (ComputerMappen& c : m.computers)
        for (const ComputerSleutel& k : kComputerSleutels) c.*(k.veld) = MapVanuitBestand(gevonden, c.*(k.veld));
    return m;
}

// A field left out here keeps a relative value as written, as NBBSLMAP does, which names a folder
// inside the documents folder.
std::vector<QString MappenIni::*> MappenIniMapvelden() {
    return {&MappenIni::TLMMAP, &MappenIni::COMMAP, &MappenIni::ZITMAP, &MappenIni::SPEMAP, &MappenIni::WINMAP,
            &MappenIni::TLMPDF, &MappenIni::ADMMAP, &MappenIni::INDMAP, &MappenIni::RANKMAP, &MappenIni::PLINTOMAP};
}

QString MapVanuitBestand(const QString& bestand, const QString& map) {
    // Outside Windows, Qt takes "C:\Docs" for a relative path; the tests for ":" and a leading "\"
    // keep such values whole. An empty value must stay empty, or it would become the file's own
    // folder.
    if (map.isEmpty() || !QDir::isRelativePath(map) || map.contains(u':') || map.startsWith(u'\\')) return map;
    // With the file in /club, "Comps" becomes "/club/Comps" and "." becomes "/club".
    return QDir::cleanPath(QFileInfo(bestand).absoluteDir().filePath(map));
}

}  // namespace tlm
