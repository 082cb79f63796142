#include "Clubmappen.h"

#include "Alleenlezen.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Codepagina.h"
#include "MappenIni.h"
#include "Melding.h"
#include "Samenopslag.h"
#include "Tekst.h"
#include "Terugzetting.h"
#include "Houder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

namespace {

// A path with either separator, cleaned, for comparing.
QString Schoon(const QString& pad) { return QDir::cleanPath(QString(pad).replace(u'\\', u'/')); }

// True when both name the same folder: as spelled (after the lookup of the letter case), or,
// when both are there, as the system resolves them (a link to the club).
bool ZelfdeMap(const QString& a, const QString& b) {
    const QString x = Schoon(ZoekPad(a)), y = Schoon(ZoekPad(b));
    if (x == y) return true;
    const QFileInfo fx(x), fy(y);
    return fx.isDir() && fy.isDir() && fx.canonicalFilePath() == fy.canonicalFilePath();
}

// True when `pad` is the folder `map` or lies in it. The letter case is not compared (a club
// from Windows), either separator counts.
bool LigtIn(const QString& pad, const QString& map) {
    if (pad.trimmed().isEmpty() || map.trimmed().isEmpty()) return false;
    const QString p = Schoon(pad), m = Schoon(map);
    return p.compare(m, Qt::CaseInsensitive) == 0 || p.startsWith(m.endsWith(u'/') ? m : m + u'/', Qt::CaseInsensitive);
}

// `pad` when it lies in the folder `van` (or is it), at the same place in `naar`; else as it
// stands.
QString Herwortel(const QString& pad, const QString& van, const QString& naar) {
    if (!LigtIn(pad, van)) return pad;
    const QString p = Schoon(pad), v = Schoon(van);
    if (p.compare(v, Qt::CaseInsensitive) == 0) return naar;
    return ZoekPad(QDir::cleanPath(naar + u'/' + p.mid(v.endsWith(u'/') ? v.size() : v.size() + 1)));
}

}  // namespace

QString Club::Map(const QString& waarde) const {
    const QString m = MapVanuitBestand(mappenIni, waarde);
    return bron.isEmpty() ? m : Herwortel(m, bron, map);
}

std::optional<Club> LeesClub(const QString& mappenIni) {
    const QString ini = ZoekPad(mappenIni);
    auto m = LeesMappenIni(ini);
    if (!m) return std::nullopt;
    Club club;
    club.mappenIni = ini;
    club.map = QDir::cleanPath(QFileInfo(ini).absolutePath());
    club.mappen = *m;
    const QString computer = platform::ComputerNaam();
    if (!m->VanAndereComputer(computer)) {
        // Written here (or by a version that names no computer): as it stands.
        if (!m->TLMMAP.trimmed().isEmpty() && !ZelfdeMap(m->TLMMAP, club.map)) {
            club.genoemd = club.bron = m->TLMMAP;
            for (QString MappenIni::*veld : MappenIniMapvelden())
                club.mappen.*veld = Herwortel(club.mappen.*veld, club.bron, club.map);
        }
        return club;
    }
    // Written by the main program of another computer: its folders in the club are taken at
    // their place in this one, whatever path that computer reaches the club by.
    if (!m->TLMMAP.trimmed().isEmpty()) {
        club.bron = m->TLMMAP;
        for (QString MappenIni::*veld : MappenIniMapvelden())
            if (veld != &MappenIni::WINMAP) club.mappen.*veld = Herwortel(club.mappen.*veld, club.bron, club.map);
    }
    if (const auto eigen = m->VanComputer(computer)) {
        // This computer's own: its path to the club (another folder: copied or moved here) and
        // its Documents folder.
        const QString eigenClub = eigen->TLMMAP.trimmed().isEmpty() ? club.map : eigen->TLMMAP;
        if (!ZelfdeMap(eigenClub, club.map)) club.genoemd = eigenClub;
        club.mappen.WINMAP = Herwortel(eigen->WINMAP, eigenClub, club.map);
    } else if (LigtIn(m->WINMAP, m->TLMMAP)) {
        // A computer that has not written here yet: the Documents folder in the club is the club's.
        club.mappen.WINMAP = Herwortel(m->WINMAP, m->TLMMAP, club.map);
    } else if (const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
               !docs.isEmpty() && QFileInfo(docs).isDir()) {
        // Else this user's own, as the main program here takes it when it has no other.
        club.mappen.WINMAP = QDir::cleanPath(docs);
    }
    return club;
}

QString VerplaatsteClubTekst(const Club& club, const QString& ontbrekend) {
    const bool oudErNog = QFileInfo(ZoekPad(club.genoemd)).isDir();
    QString tekst = QStringLiteral("Deze clubmap is gekopieerd of verplaatst: het bestand '") +
                    QDir::toNativeSeparators(club.mappenIni) + QStringLiteral("' noemt als clubmap '") +
                    QDir::toNativeSeparators(club.genoemd) +
                    (oudErNog ? QStringLiteral("', een andere map (de oude kopie)")
                              : QStringLiteral("', die er op deze computer niet is"));
    if (club.genoemd.contains(u'?'))
        tekst += QStringLiteral("; een '?' in een naam staat voor een letter die daarin niet werd bewaard");
    tekst += u'.';
    if (!ontbrekend.isEmpty()) return tekst + QStringLiteral("\r\n") + ontbrekend;
    return tekst + QStringLiteral("\r\nDit programma werkt in de map waarvoor het is gestart, '") +
           QDir::toNativeSeparators(club.map) + QStringLiteral("', en leest of schrijft niets in '") +
           QDir::toNativeSeparators(club.genoemd) +
           QStringLiteral("'.\r\nStart Talmoro in deze clubmap: het schrijft Mappen.ini opnieuw met deze map, en dan "
                          "komt deze melding niet meer.");
}

namespace {
// After the folders were opened: a restore of a backup that stays cut off (said by the opening)
// leaves the club's items partly aside, and the program opens nothing of it.
Clubstart ClubstartNa(const std::vector<Schrijfmap>& schrijft, bool schrijfbaar) {
    for (const Schrijfmap& m : schrijft)
        if (IsTerugzettingOnaf(m.map)) return Clubstart::MapOntbreekt;
    return schrijfbaar ? Clubstart::Goed : Clubstart::AlleenLezen;
}
}  // namespace

Clubstart ControleerClubMappen(const QString& mappenIni, const std::vector<MappenIniMap>& mappen,
                               const std::vector<Schrijfmap>& schrijft, Meldingen& meldingen, const QString& titel,
                               AlleenLezenGemeld* gemeld) {
    const QString tekst = OntbrekendeMappenTekst(mappenIni, mappen);
    if (!tekst.isEmpty()) {
        meldingen.waarschuwing(tekst, titel);
        return Clubstart::MapOntbreekt;
    }
    return ClubstartNa(schrijft, OpenSchrijfmappen(schrijft, QStringLiteral("de clubmap"), meldingen, gemeld, titel));
}

Clubstart ControleerClub(const Club& club, const std::vector<MappenIniMap>& mappen, const std::vector<Schrijfmap>& schrijft,
                         Meldingen& meldingen, const QString& titel, AlleenLezenGemeld* gemeld) {
    if (!club.genoemd.isEmpty()) {
        // Only a folder outside the club can be missing now: the club's own were taken into
        // the folder the program was started for.
        std::vector<MappenIniMap> metClub{{QStringLiteral("TLMmap="), club.map}};
        metClub.insert(metClub.end(), mappen.begin(), mappen.end());
        const QString ontbrekend = OntbrekendeMappenTekst(club.mappenIni, metClub);
        meldingen.waarschuwing(VerplaatsteClubTekst(club, ontbrekend), titel);
        if (!ontbrekend.isEmpty()) return Clubstart::MapOntbreekt;
        return ClubstartNa(schrijft, OpenSchrijfmappen(schrijft, QStringLiteral("de clubmap"), meldingen, gemeld, titel));
    }
    return ControleerClubMappen(club.mappenIni, mappen, schrijft, meldingen, titel, gemeld);
}

bool OpenSchrijfmappen(const std::vector<Schrijfmap>& mappen, const QString& wat, Meldingen& meldingen,
                       AlleenLezenGemeld* gemeld, const QString& titel) {
    QStringList mapnamen;
    for (const Schrijfmap& m : mappen) mapnamen << m.map;
    // A restore of a backup cut off in the club folder first: the club is either the backup
    // or as it was before anything reads it, and the start says which.
    for (const QString& m : mapnamen)
        for (const QString& zin : MaakOnderbrokenTerugzettingenAf(m)) meldingen.waarschuwing(zin, titel);
    // A save cut off that cannot be finished (a folder read-only now) is said, once; so is
    // what another computer left unfinished and this start finished or undid.
    std::vector<OnafgemaakteOpslag> onaf;
    QStringList berichten;
    RuimTijdelijkeBestandenOp(mapnamen, &onaf, &berichten);
    for (const OnafgemaakteOpslag& o : onaf) {
        // A save is said once, whichever folder of it was opened first.
        QStringList sleutels = o.kopieen;
        sleutels << QDir::cleanPath(o.nota);
        sleutels.removeDuplicates();
        bool eerste = true;
        for (const QString& sleutel : sleutels) eerste = (!gemeld || gemeld->eersteKeer(sleutel)) && eerste;
        if (eerste) meldingen.waarschuwing(OnafgemaakteOpslagTekst(o), titel);
    }
    if (!berichten.isEmpty()) meldingen.informatie(berichten.join(QStringLiteral("\r\n\r\n")), titel);
    return gemeld ? gemeld->meld(mappen, wat, meldingen, titel) : MeldAlleenLezen(mappen, wat, meldingen, titel);
}

std::optional<MappenIni> LeesClubMappenIni(const QString& programmaMap, const QString& ontwikkelMerk, Meldingen& meldingen,
                                           const QStringList& nodig, const Schrijfmappen& schrijft,
                                           AlleenLezenGemeld* gemeld) {
    const QString pad = MappenIniPad(programmaMap, ontwikkelMerk);
    const auto club = LeesClub(pad);
    if (!club) {
        meldingen.waarschuwing(QStringLiteral("Het bestand '") + pad +
                               QStringLiteral("' ontbreekt of kan niet worden gelezen.\r\nStart dit programma vanuit Talmoro."));
        return std::nullopt;
    }
    const MappenIni& m = club->mappen;
    struct Veld {
        const char* sleutel;
        QString MappenIni::*waarde;
    };
    static const Veld kVelden[] = {{"SpeMap=", &MappenIni::SPEMAP}, {"ZITmap=", &MappenIni::ZITMAP},
                                   {"COMMAP=", &MappenIni::COMMAP}, {"TLMPDF=", &MappenIni::TLMPDF},
                                   {"WINMAP=", &MappenIni::WINMAP}, {"ADMMap=", &MappenIni::ADMMAP},
                                   {"INDmap=", &MappenIni::INDMAP}};
    std::vector<MappenIniMap> mappen{{QStringLiteral("TLMmap="), m.TLMMAP}};
    for (const QString& n : nodig)
        for (const Veld& v : kVelden)
            if (n.compare(QLatin1StringView(v.sleutel), Qt::CaseInsensitive) == 0)
                mappen.push_back({QLatin1StringView(v.sleutel), m.*(v.waarde)});
    if (ControleerClub(*club, mappen, schrijft ? schrijft(m) : std::vector<Schrijfmap>{}, meldingen, QString(), gemeld) ==
        Clubstart::MapOntbreekt)
        return std::nullopt;
    return m;
}

QString PadVanafClub(const QString& basis, const QString& pad) {
    if (basis.trimmed().isEmpty() || pad.trimmed().isEmpty() || !QDir::isAbsolutePath(pad)) return pad;
    const QString b = Schoon(ZoekPad(basis)), p = Schoon(ZoekPad(pad));
    if (p.compare(b, Qt::CaseInsensitive) == 0) return QStringLiteral(".");
    const QString binnen = b.endsWith(u'/') ? b : b + u'/';
    return p.startsWith(binnen, Qt::CaseInsensitive) ? p.mid(binnen.size()) : pad;
}

QByteArray MappenIniBytes(const QStringList& regels) {
    const QString tekst = VoegRegelsSamen(regels);
    if (const auto cp1252 = CodeerCp1252(tekst).bytes(); cp1252 && tekst == tekst.normalized(QString::NormalizationForm_C))
        return *cp1252;
    return QByteArrayLiteral("\xEF\xBB\xBF") + tekst.toUtf8();
}

int RuimTijdelijkeBestandenOp(const QStringList& mappen, std::vector<OnafgemaakteOpslag>* onaf, QStringList* berichten) {
    static_cast<void>(MaakOnderbrokenOpslagenAf(mappen, onaf, berichten));
    int weg = 0;
    QStringList gedaan;
    for (const QString& m : mappen) {
        const QString map = ZoekPad(m);
        if (map.isEmpty() || gedaan.contains(map)) continue;
        gedaan << map;
        QStringList computers;
        weg += platform::RuimTijdelijkeBestandenOpPad(map, &computers);
        for (const QString& c : computers) {
            const QString tekst = QStringLiteral("De computer '") + c + QStringLiteral("' was in '") + QDir::toNativeSeparators(map) +
                                  QStringLiteral("' een bestand aan het schrijven en is daarmee gestopt voordat het klaar was. "
                                                 "Het bestand is gebleven zoals het was.");
            if (berichten && !berichten->contains(tekst)) *berichten << tekst;
        }
    }
    return weg;
}

}  // namespace tlm
