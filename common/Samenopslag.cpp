#include "Samenopslag.h"

#include "Alleenlezen.h"
#include "Bestandsacties.h"
#include "Bestandskenmerk.h"
#include "Houder.h"
#include "Mapverwijderen.h"
#include "Samenschrijven.h"
#include "Schijfacties.h"
#include "Wijzigingsverslag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <atomic>
#include <functional>
#include <csignal>
#include <optional>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tlm {

const char* OpslagNaam(Opslag opslag) {
    switch (opslag) {
    case Opslag::Proef: return "Proef";
    case Opslag::SeatoraIndeling: return "SeatoraIndeling";
    case Opslag::SeatoraParen: return "SeatoraParen";
    case Opslag::SeatoraCombitafels: return "SeatoraCombitafels";
    case Opslag::RankingOpslaan: return "RankingOpslaan";
    case Opslag::RankingOpschonen: return "RankingOpschonen";
    case Opslag::RankingSessieKopie: return "RankingSessieKopie";
    case Opslag::TalmoroCorrecties: return "TalmoroCorrecties";
    case Opslag::TalmoroNieuweZitting: return "TalmoroNieuweZitting";
    case Opslag::TalmoroNieuweCompetitie: return "TalmoroNieuweCompetitie";
    case Opslag::TalmoroCompetitieRonde: return "TalmoroCompetitieRonde";
    case Opslag::TalmoroCompetitieMinder: return "TalmoroCompetitieMinder";
    case Opslag::TalmoroCompetitieGewoneZitting: return "TalmoroCompetitieGewoneZitting";
    case Opslag::TalmoroBwsZitting: return "TalmoroBwsZitting";
    case Opslag::TalmoroBwsSpelverdelingen: return "TalmoroBwsSpelverdelingen";
    case Opslag::TalmoroStepbridge: return "TalmoroStepbridge";
    case Opslag::TalmoroVolgendeRonde: return "TalmoroVolgendeRonde";
    case Opslag::TalmoroPercentageRaden: return "TalmoroPercentageRaden";
    case Opslag::TalmoroSiteHerstel: return "TalmoroSiteHerstel";
    case Opslag::GrandeloBwsZitting: return "GrandeloBwsZitting";
    case Opslag::RosterixRevSpelers: return "RosterixRevSpelers";
    case Opslag::RosterixKoppelen: return "RosterixKoppelen";
    case Opslag::ZorkanHandgeschud: return "ZorkanHandgeschud";
    case Opslag::TalmoroBackupTerugzetten: return "TalmoroBackupTerugzetten";
    case Opslag::LedenNaasteLetters: return "LedenNaasteLetters";
    case Opslag::TalmoroLogo: return "TalmoroLogo";
    case Opslag::TalmoroStepbridgeSplitsen: return "TalmoroStepbridgeSplitsen";
    case Opslag::SeatoraPlintoZittingWeg: return "SeatoraPlintoZittingWeg";
    case Opslag::TalmoroMappenVerzamelen: return "TalmoroMappenVerzamelen";
    case Opslag::Aantal: break;
    }
    return "";
}

namespace {

QByteArray SoNaam(const QString& pad) { return QFile::encodeName(pad); }

bool SoBestaat(const QString& pad) {
    struct stat st;
    return ::lstat(SoNaam(pad).constData(), &st) == 0;
}

bool SoIsGewoonBestand(const QString& pad) {
    struct stat st;
    return ::lstat(SoNaam(pad).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SoIsEchteMap(const QString& pad) {
    struct stat st;
    return ::lstat(SoNaam(pad).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString SoToon(const QString& pad) { return QDir::toNativeSeparators(pad); }

QString SoKanNietTekst(const QString& pad, const QString& reden) {
    // A reason that is itself a sentence about this file (its new version could not take its
    // place) gives its reason alone: the file is named once, as the scorer knows it.
    const QString onderwerp = QStringLiteral("Het bestand '") + SoToon(pad) + u'\'';
    QString waarom = reden;
    if (const qsizetype dubbele = reden.indexOf(QStringLiteral(": "), onderwerp.size()); reden.startsWith(onderwerp) && dubbele > 0)
        waarom = reden.mid(dubbele + 2);
    return onderwerp + QStringLiteral(" kan niet worden geschreven: ") + waarom;
}

// The note of a save that cannot be written in `map` (the disk full, the folder read-only).
QString SoNotaKanNietTekst(const QString& map, const QString& reden) {
    const QStorageInfo schijf(map);
    const QString wortel = schijf.isValid() ? schijf.rootPath() : QString();
    return QStringLiteral("De notitie van de opslag kan niet worden geschreven in de map '") + SoToon(map) +
           (wortel.isEmpty() ? QString() : QStringLiteral("' op de schijf '") + SoToon(wortel)) + QStringLiteral("': ") + reden;
}

bool SoZet(QString* fout, const QString& tekst) {
    if (fout) *fout = tekst;
    return false;
}

// ---------------------------------------------------------------- the tests' hook
//
// The kill table stops a save at its n-th step as a power cut would: TLM_OPSLAG_STAP=n, with
// TLM_OPSLAG_WIJZE "dood" (the process is killed, in the middle of the bytes when the step
// writes) or "vol" (the step's write finds the disk full halfway). With "houd" the save waits
// there (before the step's write, after any other step) while a test does what it wants with
// the folders: it makes the file TLM_OPSLAG_HOUD + ".bereikt" and goes on once the test made
// TLM_OPSLAG_HOUD + ".verder". TLM_OPSLAG_VERSLAG names a file that gets a line for every step
// ("n<TAB>save<TAB>kind<TAB>file"). Without these the steps cost one look at the environment each.

enum class SoStapsoort { Map, Schrijf, Nota, Vervang, Weg, NotaWeg };
enum class SoProef { Door, Dood, Vol };

// The save held at its step until the test lets it go.
void SoHoud() {
    const QString houd = QFile::decodeName(qgetenv("TLM_OPSLAG_HOUD"));
    if (houd.isEmpty()) return;
    {
        QFile bereikt(houd + QStringLiteral(".bereikt"));
        if (!bereikt.open(QIODevice::WriteOnly)) return;
    }
    const QByteArray verder = QFile::encodeName(houd + QStringLiteral(".verder"));
    struct stat st;
    while (::lstat(verder.constData(), &st) != 0) ::usleep(2000);
}

const char* SoSoortNaam(SoStapsoort s) {
    switch (s) {
    case SoStapsoort::Map: return "map";
    case SoStapsoort::Schrijf: return "schrijf";
    case SoStapsoort::Nota: return "nota";
    case SoStapsoort::Vervang: return "vervang";
    case SoStapsoort::Weg: return "weg";
    case SoStapsoort::NotaWeg: return "notaweg";
    }
    return "";
}

SoProef SoStap(Opslag opslag, SoStapsoort soort, const QString& pad) {
    const QByteArray verslag = qgetenv("TLM_OPSLAG_VERSLAG");
    const QByteArray stap = qgetenv("TLM_OPSLAG_STAP");
    if (verslag.isEmpty() && stap.isEmpty()) return SoProef::Door;
    // The steps of this process, counted over its saves (only while a test asks for them).
    static std::atomic<int> teller{0};
    const int n = ++teller;
    if (!verslag.isEmpty()) {
        QFile f(QFile::decodeName(verslag));
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(QByteArray::number(n) + '\t' + OpslagNaam(opslag) + '\t' + SoSoortNaam(soort) + '\t' +
                    QFileInfo(pad).fileName().toUtf8() + '\n');
    }
    if (stap.toInt() != n) return SoProef::Door;
    const QByteArray wijze = qgetenv("TLM_OPSLAG_WIJZE");
    if (wijze == "houd") {
        SoHoud();
        return SoProef::Door;
    }
    return wijze == "vol" ? SoProef::Vol : SoProef::Dood;
}

[[noreturn]] void SoSterf() {
    ::raise(SIGKILL);
    ::_exit(137);
}

// After a step that writes nothing: a kill asked for here comes now.
void SoNaStap(Opslag opslag, SoStapsoort soort, const QString& pad) {
    if (SoStap(opslag, soort, pad) == SoProef::Dood) SoSterf();
}

// A write step as the test asks it: killed or the disk full halfway through the bytes. True
// when the write is to go on as usual; false with `fout` when the disk is "full".
bool SoSchrijfStap(Opslag opslag, SoStapsoort soort, const QString& pad, const std::function<QString(const QByteArray&)>& helft,
                 const QByteArray& inhoud, QString* fout) {
    const SoProef p = SoStap(opslag, soort, pad);
    if (p == SoProef::Door) return true;
    const QString deel = helft(inhoud.left(inhoud.size() / 2));
    if (p == SoProef::Dood) SoSterf();
    // The disk full: the write's own file goes, as it goes when a real write fails.
    static_cast<void>(platform::VerwijderBestandPad(deel));
    if (fout) *fout = platform::SysteemReden(ENOSPC);
    return false;
}

}  // namespace

bool OpslagStap(Opslag opslag, bool schrijft, const QString& pad, QString* fout) {
    if (!schrijft) {
        SoNaStap(opslag, SoStapsoort::Vervang, pad);
        return true;
    }
    const SoProef p = SoStap(opslag, SoStapsoort::Nota, pad);
    if (p == SoProef::Dood) SoSterf();
    if (p == SoProef::Vol) {
        if (fout) *fout = platform::SysteemReden(ENOSPC);
        return false;
    }
    return true;
}

namespace {

// ---------------------------------------------------------------- the note of a save

// A note of a save in progress: its lines, every path relative to the note's own folder.
//   TLM-opslag 1
//   opslag <TAB> name
//   proces <TAB> number <TAB> mark
//   computer <TAB> name              (the computer the process runs on; an earlier version's note has none)
//   vervang <TAB> from <TAB> to      (a file written whole, or moved, takes the place of `to`)
//   weg <TAB> file                   (a file that goes)
//   map <TAB> from <TAB> to          (a folder built whole beside its place takes the place of `to`)
//   mapweg <TAB> aside <TAB> folder  (a folder that goes: renamed to `aside`, then removed)
//   nota <TAB> file                  (every copy of the note, this one too)
//   einde
// A note with folders in it starts "TLM-opslag 2", so that an earlier version, which knows
// files alone, finds a note it cannot read (and says so) rather than half a save.
struct SoNotaStap {
    bool weg = false;
    QString van, naar;   // absolute; for a folder that goes, `van` is its name aside
    bool map = false;    // a folder, not a file
};
struct SoNotaInhoud {
    QString opslag;
    long long proces = 0;
    QString merk;
    QString computer;
    std::vector<SoNotaStap> stappen;
    QStringList notas;   // absolute
};

QString SoRelatief(const QDir& map, const QString& pad) { return map.relativeFilePath(pad); }

QByteArray SoNotaBytes(const SoNotaInhoud& n, const QString& map) {
    const QDir d(map);
    bool mappen = false;
    for (const SoNotaStap& s : n.stappen) mappen = mappen || s.map;
    QByteArray b = mappen ? "TLM-opslag 2\n" : "TLM-opslag 1\n";
    b += "opslag\t" + n.opslag.toUtf8() + '\n';
    b += "proces\t" + QByteArray::number(n.proces) + '\t' + n.merk.toUtf8() + '\n';
    if (!n.computer.isEmpty()) b += "computer\t" + n.computer.toUtf8() + '\n';
    for (const SoNotaStap& s : n.stappen) {
        if (s.map) b += QByteArray(s.weg ? "mapweg\t" : "map\t") + SoRelatief(d, s.van).toUtf8() + '\t' + SoRelatief(d, s.naar).toUtf8() + '\n';
        else if (s.weg) b += "weg\t" + SoRelatief(d, s.naar).toUtf8() + '\n';
        else b += "vervang\t" + SoRelatief(d, s.van).toUtf8() + '\t' + SoRelatief(d, s.naar).toUtf8() + '\n';
    }
    for (const QString& p : n.notas) b += "nota\t" + SoRelatief(d, p).toUtf8() + '\n';
    b += "einde\n";
    return b;
}

std::optional<SoNotaInhoud> SoLeesNota(const QString& pad) {
    // Read as it stands (the shared reader would look for notes beside it again).
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::optional<QByteArray> bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    const QString map = QFileInfo(pad).absolutePath();
    const QDir d(map);
    const auto absoluut = [&d](const QString& rel) { return QDir::cleanPath(d.absoluteFilePath(rel)); };
    const QList<QByteArray> regels = bytes->split('\n');
    if (regels.size() < 4 || (regels.first() != "TLM-opslag 1" && regels.first() != "TLM-opslag 2")) return std::nullopt;
    SoNotaInhoud n;
    bool einde = false;
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QStringList v = QString::fromUtf8(regels.at(i)).split(u'\t');
        const QString soort = v.first();
        if (soort == u"einde") {
            einde = true;
            break;
        }
        if (soort == u"opslag" && v.size() == 2) n.opslag = v.at(1);
        else if (soort == u"proces" && v.size() == 3) {
            n.proces = v.at(1).toLongLong();
            n.merk = v.at(2);
        } else if (soort == u"computer" && v.size() == 2 && !v.at(1).isEmpty())
            n.computer = v.at(1);
        else if (soort == u"vervang" && v.size() == 3 && !v.at(1).isEmpty() && !v.at(2).isEmpty())
            n.stappen.push_back({false, absoluut(v.at(1)), absoluut(v.at(2))});
        else if (soort == u"weg" && v.size() == 2 && !v.at(1).isEmpty())
            n.stappen.push_back({true, QString(), absoluut(v.at(1))});
        else if ((soort == u"map" || soort == u"mapweg") && v.size() == 3 && !v.at(1).isEmpty() && !v.at(2).isEmpty())
            n.stappen.push_back({soort == u"mapweg", absoluut(v.at(1)), absoluut(v.at(2)), true});
        else if (soort == u"nota" && v.size() == 2 && !v.at(1).isEmpty())
            n.notas << absoluut(v.at(1));
        else return std::nullopt;
    }
    if (!einde || n.proces <= 0) return std::nullopt;
    return n;
}

// Makes the folder of `pad` when it is not there.
bool SoMaakMapVan(const QString& pad, QString* fout) {
    const QString map = QFileInfo(pad).absolutePath();
    return SoIsEchteMap(map) || platform::MaakMapPad(map, fout);
}

// What the next start does with the note of a save cut off.
enum class SoAfloop { Afgemaakt, NietBegonnen, Opgeruimd, Mislukt };

// Removes the folder aside `opzij` of a folder that goes, with everything in it.
bool SoVerwijderOpzij(const QString& opzij, QString* reden) {
    return !SoBestaat(opzij) || platform::VerwijderMapBoom(opzij, QFileInfo(opzij).absolutePath(), reden);
}

// Finishes the save of a note: the files not in their places yet take them, the files that go
// go, a folder built beside its place takes it, a folder that goes is renamed aside (when it
// is not yet) and removed, and every copy of the note goes. A note of which a copy is missing
// was cut off before the save began (its copies are all written before the first file takes
// its place) or after it ended (they go only after the last): when a file or folder to take a
// place is still there, the save never began and what it built goes with the notes; else only
// the notes are left to go. Mislukt when a step fails, with the reason in `reden`: the note
// then stays for a later start.
SoAfloop SoVoltooi(const SoNotaInhoud& n, const QString& eigen, QString* reden) {
    const auto notasWeg = [&] {
        for (const QString& p : n.notas)
            if (QDir::cleanPath(p) != QDir::cleanPath(eigen) && !platform::VerwijderBestandPad(p, reden)) return false;
        return platform::VerwijderBestandPad(eigen, reden);
    };
    bool heel = true;
    for (const QString& p : n.notas) heel = heel && SoBestaat(p);
    if (!heel) {
        bool begonnen = false;
        for (const SoNotaStap& s : n.stappen) begonnen = begonnen || (!s.weg && SoBestaat(s.van));
        for (const SoNotaStap& s : n.stappen) {
            if (begonnen && !s.weg && !s.map && platform::IsKlaarNaam(QFileInfo(s.van).fileName()))
                static_cast<void>(platform::VerwijderBestandPad(s.van));   // a moved file stays where it was
            if (begonnen && !s.weg && s.map && SoIsEchteMap(s.van))
                static_cast<void>(platform::VerwijderMapBoom(s.van, QFileInfo(s.van).absolutePath()));
            // Ended, but a folder aside that could not be removed then: it goes now.
            if (!begonnen && s.weg && s.map) static_cast<void>(SoVerwijderOpzij(s.van, nullptr));
        }
        if (!notasWeg()) return SoAfloop::Mislukt;
        return begonnen ? SoAfloop::NietBegonnen : SoAfloop::Opgeruimd;
    }
    // What is still to be done for a step.
    const auto teDoen = [](const SoNotaStap& s) {
        if (s.map && s.weg) return SoBestaat(s.naar) || SoBestaat(s.van);
        return s.weg ? SoBestaat(s.naar) : SoBestaat(s.van);
    };
    // A folder that carries the read-only mark now (a stick write-protected since, a copy on a
    // CD): nothing is done there, as Windows would refuse it; the note stays. So for a note that
    // could not go when the rest is done.
    for (const QString& p : n.notas)
        if (const QString r = AlleenLezenReden(p); !r.isEmpty()) {
            if (reden) *reden = r;
            return SoAfloop::Mislukt;
        }
    for (const SoNotaStap& s : n.stappen)
        if (teDoen(s))
            if (const QString r = AlleenLezenReden(s.naar); !r.isEmpty()) {
                if (reden) *reden = r;
                return SoAfloop::Mislukt;
            }
    // A folder that goes whose place a folder of the same save takes (a session made anew):
    // once that folder is in its place (built beside it no longer), the one there is the new one.
    const auto nieuwOpZijnPlaats = [&n](const SoNotaStap& weg) {
        for (const SoNotaStap& s : n.stappen)
            if (s.map && !s.weg && QDir::cleanPath(s.naar) == QDir::cleanPath(weg.naar) && !SoBestaat(s.van)) return true;
        return false;
    };
    QStringList mappen;
    for (const SoNotaStap& s : n.stappen) {
        const QString map = QFileInfo(s.naar).absolutePath();
        if (!mappen.contains(map)) mappen << map;
        if (s.map && s.weg) {
            // Renamed aside already (what lies aside is removed below), or gone, or its place
            // taken by the new folder: else it goes aside now.
            if (SoBestaat(s.van) || !SoBestaat(s.naar) || nieuwOpZijnPlaats(s)) continue;
            if (!SoIsEchteMap(s.naar)) {
                if (reden) *reden = QStringLiteral("'") + SoToon(s.naar) + QStringLiteral("' is geen map");
                return SoAfloop::Mislukt;
            }
            if (!platform::HernoemBestandPad(s.naar, s.van, reden, BestaandDoel::Weigeren)) return SoAfloop::Mislukt;
            continue;
        }
        if (s.weg) {
            if (SoBestaat(s.naar) && !platform::VerwijderBestandPad(s.naar, reden)) return SoAfloop::Mislukt;
            continue;
        }
        if (!SoBestaat(s.van)) continue;   // in its place before the cut
        if (s.map) {
            // A folder that came in its place meanwhile stays as it is.
            if (!platform::HernoemBestandPad(s.van, s.naar, reden, BestaandDoel::Weigeren)) return SoAfloop::Mislukt;
            continue;
        }
        if (!SoMaakMapVan(s.naar, reden) || !platform::HernoemBestandPad(s.van, s.naar, reden, BestaandDoel::Vervangen))
            return SoAfloop::Mislukt;
    }
    for (const QString& m : mappen)
        if (!platform::SynchroniseerMap(m, reden)) return SoAfloop::Mislukt;
    for (const SoNotaStap& s : n.stappen)
        if (s.map && s.weg && !SoVerwijderOpzij(s.van, reden)) return SoAfloop::Mislukt;
    return notasWeg() ? SoAfloop::Afgemaakt : SoAfloop::Mislukt;
}

// A name of the template `sjabloon` (ending in XXXXXX) that is not taken.
QString SoVrijeNaam(const QByteArray& sjabloon) {
    for (;;) {
        QByteArray s = sjabloon;
        static const char kTekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (qsizetype i = s.size() - 6; i < s.size(); ++i) s[i] = kTekens[QRandomGenerator::global()->bounded(62)];
        const QString pad = QFile::decodeName(s);
        if (!SoBestaat(pad)) return pad;
    }
}

// A name for a note in `map` that is not taken.
QString SoNieuweNotaNaam(const QString& map) { return SoVrijeNaam(platform::NotaSjabloon(map)); }

// The path a write goes to: a link is written through to what it points to.
QString SoDoorLink(const QString& pad) {
    const QFileInfo info(pad);
    return info.isSymLink() ? info.symLinkTarget() : pad;
}

// ---------------------------------------------------------------- a new folder, whole

// Builds the folder `map` (not there yet) whole beside its place, under a name of its own,
// with the files of `s` (all in it), on disk: `bouw` gets that name.
bool SoBouwNieuweMap(Opslag opslag, const Samenopslag& s, const QString& map, QString* bouwUit, QString* fout) {
    const QFileInfo info(map);
    const QString ouder = info.absolutePath();
    if (const QString reden = AlleenLezenRedenNieuweMap(map); !reden.isEmpty())
        return SoZet(fout, QStringLiteral("De map '") + SoToon(map) + QStringLiteral("' kan niet worden gemaakt: ") + reden);
    // Every file lies in the new folder.
    const QString voor = QDir::cleanPath(info.absoluteFilePath()) + u'/';
    const auto binnen = [&voor](const QString& pad) -> std::optional<QString> {
        const QString p = QDir::cleanPath(QFileInfo(QString(pad).replace(u'\\', u'/')).absoluteFilePath());
        if (!p.startsWith(voor) || p.size() == voor.size()) return std::nullopt;
        return p.mid(voor.size());
    };
    for (const TeSchrijvenBestand& b : s.schrijven)
        if (!binnen(b.pad)) return SoZet(fout, SoKanNietTekst(b.pad, QStringLiteral("het ligt niet in de nieuwe map '") + SoToon(map) + u'\''));
    for (const TeVerplaatsenBestand& b : s.verplaatsen)
        if (!binnen(b.naar)) return SoZet(fout, SoKanNietTekst(b.naar, QStringLiteral("het ligt niet in de nieuwe map '") + SoToon(map) + u'\''));
    if (!SoIsEchteMap(ouder) && !platform::MaakMapPad(ouder, fout)) return false;
    QByteArray sjabloon = platform::TijdelijkSjabloon(ouder, info.fileName());
    QString reden;
    if (!platform::MaakNieuweMap(sjabloon, &reden))
        return SoZet(fout, QStringLiteral("De map '") + SoToon(map) + QStringLiteral("' kan niet worden gemaakt: ") + reden);
    const QString bouw = QFile::decodeName(sjabloon);
    SoNaStap(opslag, SoStapsoort::Map, map);
    const auto mislukt = [&](const QString& tekst) {
        static_cast<void>(platform::VerwijderMapBoom(bouw, ouder));
        return SoZet(fout, tekst);
    };
    QStringList mappen{bouw};
    for (const TeSchrijvenBestand& b : s.schrijven) {
        const QString doel = bouw + u'/' + *binnen(b.pad);
        if (!SoMaakMapVan(doel, &reden)) return mislukt(SoKanNietTekst(b.pad, reden));
        const QString m = QFileInfo(doel).absolutePath();
        if (!mappen.contains(m)) mappen << m;
        const auto helft = [&doel](const QByteArray& deel) {
            const QFileInfo info(doel);
            QByteArray t = platform::TijdelijkSjabloon(info.absolutePath(), info.fileName());
            static_cast<void>(platform::SchrijfNieuwBestand(t, deel, QString()));
            return QFile::decodeName(t);
        };
        if (!SoSchrijfStap(opslag, SoStapsoort::Schrijf, b.pad, helft, b.inhoud, &reden) ||
            !platform::SchrijfViaTijdelijkPad(doel, b.inhoud, &reden))
            return mislukt(SoKanNietTekst(b.pad, reden));
    }
    for (const TeVerplaatsenBestand& b : s.verplaatsen) {
        const QString doel = bouw + u'/' + *binnen(b.naar);
        if (!SoMaakMapVan(doel, &reden) || !platform::HernoemBestandPad(b.van, doel, &reden, BestaandDoel::Vervangen))
            return mislukt(reden);
        const QString m = QFileInfo(doel).absolutePath();
        if (!mappen.contains(m)) mappen << m;
        SoNaStap(opslag, SoStapsoort::Vervang, b.naar);
    }
    for (const QString& m : mappen)
        if (!platform::SynchroniseerMap(m, &reden))
            return mislukt(QStringLiteral("De map '") + SoToon(map) + QStringLiteral("' kan niet worden gemaakt: ") + reden);
    *bouwUit = bouw;
    return true;
}

bool SoMaakNieuweMap(Opslag opslag, const Samenopslag& s, const QString& map, QString* fout) {
    QString bouw, reden;
    if (!SoBouwNieuweMap(opslag, s, map, &bouw, fout)) return false;
    const QString ouder = QFileInfo(map).absolutePath();
    // Its place taken in one step; a folder that came there meanwhile stays as it is.
    if (!platform::HernoemBestandPad(bouw, map, &reden, BestaandDoel::Weigeren) || !platform::SynchroniseerMap(ouder)) {
        static_cast<void>(platform::VerwijderMapBoom(bouw, ouder));
        return SoZet(fout, reden.isEmpty() ? QStringLiteral("De map '") + SoToon(map) + QStringLiteral("' kan niet worden gemaakt.")
                                           : reden);
    }
    SoNaStap(opslag, SoStapsoort::Vervang, map);
    return true;
}

// True when `pad` lies in the folder `map` (below it).
bool SoLigtIn(const QString& pad, const QString& map) {
    const QString p = QDir::cleanPath(QFileInfo(QString(pad).replace(u'\\', u'/')).absoluteFilePath());
    return p.startsWith(QDir::cleanPath(QFileInfo(map).absoluteFilePath()) + u'/');
}

// A name aside for the folder `map` that goes, in its own folder, that is not taken.
QString SoOpzijNaam(const QString& map) {
    const QFileInfo info(map);
    return SoVrijeNaam(platform::TijdelijkSjabloon(info.absolutePath(), info.fileName() + QLatin1String(platform::kWegMerk)));
}

}  // namespace

// ---------------------------------------------------------------- the save

bool SlaSamenOp(Opslag opslag, const Samenopslag& s, QString* fout) {
    const platform::WijzigingenVanOpslag verslag(OpslagNaam(opslag));
    for (const TeSchrijvenBestand& b : s.schrijven)
        if (!b.weigering.isEmpty()) return SoZet(fout, b.weigering);
    // A new folder: with its files alone, built whole and renamed into its place in one step;
    // with files outside it too, or folders that go, built whole and its rename a step of the note.
    Samenopslag buiten;
    const Samenopslag* rest = &s;
    QString nieuw, bouw;
    // A folder that goes may give its place to the new one: the new one is built beside it and
    // takes its place once it is aside.
    bool inPlaatsVan = false;
    if (!s.nieuweMap.isEmpty() && BestaatIets(s.nieuweMap))
        for (const QString& m : s.mappenWeg)
            inPlaatsVan = inPlaatsVan || QDir::cleanPath(QFileInfo(ZoekPad(m)).absoluteFilePath()) ==
                                             QDir::cleanPath(QFileInfo(ZoekPad(s.nieuweMap)).absoluteFilePath());
    if (!s.nieuweMap.isEmpty() && (!BestaatIets(s.nieuweMap) || inPlaatsVan)) {
        nieuw = ZoekPad(s.nieuweMap);
        Samenopslag binnen;
        for (const TeSchrijvenBestand& b : s.schrijven) (SoLigtIn(b.pad, nieuw) ? binnen : buiten).schrijven.push_back(b);
        for (const TeVerplaatsenBestand& b : s.verplaatsen) (SoLigtIn(b.naar, nieuw) ? binnen : buiten).verplaatsen.push_back(b);
        buiten.verwijderen = s.verwijderen;
        buiten.mappenWeg = s.mappenWeg;
        buiten.ongewijzigd = s.ongewijzigd;
        if (buiten.schrijven.empty() && buiten.verplaatsen.empty() && buiten.verwijderen.isEmpty() && buiten.mappenWeg.isEmpty())
            return SoMaakNieuweMap(opslag, s, nieuw, fout);
        // What Windows would not let be written outside it stops the save before anything is built.
        for (const TeSchrijvenBestand& b : buiten.schrijven)
            if (const QString reden = AlleenLezenReden(ZoekPad(b.pad)); !reden.isEmpty()) return SoZet(fout, SoKanNietTekst(b.pad, reden));
        if (!SoBouwNieuweMap(opslag, binnen, nieuw, &bouw, fout)) return false;
        rest = &buiten;
    }
    // What was built for a save that does not happen goes.
    const auto zonderBouw = [&bouw] {
        if (!bouw.isEmpty()) static_cast<void>(platform::VerwijderMapBoom(bouw, QFileInfo(bouw).absolutePath()));
    };
    const Samenopslag& r = *rest;

    // What each step does, with the file's place as it is on disk.
    struct Actie {
        enum Soort { Schrijf, Verplaats, Weg, Map, MapWeg } soort;
        QString doel;              // the file's (or folder's) place
        const QByteArray* inhoud = nullptr;
        QString van;               // the file that takes its place (written now, or moved); the folder built; a folder's name aside
        bool bestond = false;
        std::optional<QByteArray> oud;  // what it held, to put back when a later step fails
        std::optional<QByteArray> nieuw;  // a file moved in: what it holds
    };
    std::vector<Actie> acties;
    for (const TeSchrijvenBestand& b : r.schrijven) acties.push_back({Actie::Schrijf, SoDoorLink(ZoekPad(b.pad)), &b.inhoud, {}});
    for (const TeVerplaatsenBestand& b : r.verplaatsen)
        acties.push_back({Actie::Verplaats, SoDoorLink(ZoekPad(b.naar)), nullptr, ZoekPad(b.van)});
    for (const QString& p : r.verwijderen) acties.push_back({Actie::Weg, ZoekPad(p), nullptr, {}});
    for (const QString& m : r.mappenWeg) {
        // A folder that is not there counts as gone.
        const QString p = ZoekPad(m);
        if (!SoBestaat(p)) continue;
        if (!SoIsEchteMap(p)) {
            zonderBouw();
            return SoZet(fout, QStringLiteral("De map '") + SoToon(p) + QStringLiteral("' kan niet worden verwijderd: het is geen map."));
        }
        acties.push_back({Actie::MapWeg, QDir::cleanPath(QFileInfo(p).absoluteFilePath()), nullptr, {}});
    }
    // After the folders that go: one of them may be in its place.
    if (!bouw.isEmpty()) acties.push_back({Actie::Map, QDir::cleanPath(QFileInfo(nieuw).absoluteFilePath()), nullptr, bouw});
    if (acties.empty()) return true;
    // A file that Windows would not let be written or removed: nothing is.
    for (Actie& a : acties) {
        if (a.soort == Actie::Map) continue;   // checked as it was built
        if (const QString reden = AlleenLezenReden(a.doel); !reden.isEmpty()) {
            zonderBouw();
            if (a.soort == Actie::MapWeg)
                return SoZet(fout, QStringLiteral("De map '") + SoToon(a.doel) + QStringLiteral("' kan niet worden verwijderd: ") + reden);
            return SoZet(fout, SoKanNietTekst(a.doel, reden));
        }
        if (a.soort == Actie::MapWeg) {
            a.van = SoOpzijNaam(a.doel);
            continue;
        }
        if (a.soort == Actie::Verplaats) {
            if (!SoIsGewoonBestand(a.van)) {
                zonderBouw();
                return SoZet(fout, SoKanNietTekst(a.doel, platform::SysteemReden(ENOENT)));
            }
            if (const QString reden = AlleenLezenReden(a.van); !reden.isEmpty()) {
                zonderBouw();
                return SoZet(fout, SoKanNietTekst(a.van, reden));
            }
            a.nieuw = LeesBestand(a.van);
        }
        if (SoIsEchteMap(a.doel)) {
            zonderBouw();
            return SoZet(fout, SoKanNietTekst(a.doel, platform::SysteemReden(EISDIR)));
        }
        a.bestond = SoBestaat(a.doel);
        if (a.bestond) a.oud = LeesBestand(a.doel);
    }
    // The folders the save writes in; one below the folder `nieuweMap` names is made when it is
    // missing (a session's deal folder), any other must be there: a session removed meanwhile is
    // not made anew by a save into it.
    const QString onder = s.nieuweMap.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(ZoekPad(s.nieuweMap)).absoluteFilePath()) + u'/';
    QStringList mappen, gemaakt;
    QString reden;
    // A save that does not happen leaves no folder it made (the deepest first).
    const auto zonderGemaakt = [&gemaakt, &zonderBouw](bool) {
        zonderBouw();
        for (auto it = gemaakt.crbegin(); it != gemaakt.crend(); ++it) static_cast<void>(platform::VerwijderLegeMapPad(*it));
    };
    for (const Actie& a : acties) {
        const QString map = QFileInfo(a.doel).absolutePath();
        if (mappen.contains(map)) continue;
        if (a.soort != Actie::Weg && a.soort != Actie::MapWeg && !SoIsEchteMap(map)) {
            if (onder.isEmpty() || !(QDir::cleanPath(map) + u'/').startsWith(onder)) {
                zonderGemaakt(false);
                return SoZet(fout, SoKanNietTekst(a.doel, platform::SysteemReden(ENOENT)));
            }
            // Each folder on the way that is not there yet, from the top down.
            QStringList nieuw;
            for (QString m = QDir::cleanPath(map); !SoIsEchteMap(m) && (m + u'/').startsWith(onder); m = QFileInfo(m).absolutePath())
                nieuw.prepend(m);
            if (!platform::MaakMapPad(map, &reden)) {
                zonderGemaakt(false);
                return SoZet(fout, SoKanNietTekst(a.doel, reden));
            }
            gemaakt += nieuw;
        }
        if (SoIsEchteMap(map)) mappen << map;
    }

    // 1. Every new file whole beside its place, on disk.
    const auto ruimOp = [&acties] {
        for (const Actie& a : acties)
            if (a.soort == Actie::Schrijf && !a.van.isEmpty()) static_cast<void>(platform::VerwijderBestandPad(a.van));
    };
    for (Actie& a : acties) {
        if (a.soort != Actie::Schrijf) continue;
        const QFileInfo info(a.doel);
        QByteArray sjabloon = platform::KlaarSjabloon(info.absolutePath(), info.fileName());
        const auto helft = [&sjabloon, &a](const QByteArray& deel) {
            QByteArray kopie = sjabloon;
            static_cast<void>(platform::SchrijfNieuwBestand(kopie, deel, a.doel));
            return QFile::decodeName(kopie);
        };
        if (!SoSchrijfStap(opslag, SoStapsoort::Schrijf, a.doel, helft, *a.inhoud, &reden) ||
            !platform::SchrijfNieuwBestand(sjabloon, *a.inhoud, a.doel, &reden)) {
            ruimOp();
            zonderGemaakt(false);
            return SoZet(fout, SoKanNietTekst(a.doel, reden));
        }
        a.van = QFile::decodeName(sjabloon);
    }
    // A file moved in was written before: its folder's entry is on disk too.
    QStringList bronmappen;
    for (const Actie& a : acties)
        if (a.soort == Actie::Verplaats && !bronmappen.contains(QFileInfo(a.van).absolutePath()))
            bronmappen << QFileInfo(a.van).absolutePath();
    for (const QString& m : bronmappen)
        if (!platform::SynchroniseerMap(m, &reden)) {
            ruimOp();
            zonderGemaakt(false);
            return SoZet(fout, QStringLiteral("De map '") + SoToon(m) + QStringLiteral("' kan niet op de schijf worden gezet: ") + reden);
        }

    // 2. The note, in every folder, on disk (one file alone needs none: its rename is one step).
    const bool metNota = acties.size() > 1;
    SoNotaInhoud nota;
    nota.opslag = QString::fromLatin1(OpslagNaam(opslag));
    nota.proces = ::getpid();
    nota.merk = platform::Procesmerk(nota.proces);
    nota.computer = platform::ComputerNaam();
    for (const Actie& a : acties)
        nota.stappen.push_back({a.soort == Actie::Weg || a.soort == Actie::MapWeg, a.van, a.doel,
                                a.soort == Actie::Map || a.soort == Actie::MapWeg});
    // The note lies in every folder the save writes in that lies in no other of them: a start
    // that opens a session finds the save of its deal folder too (a folder directly below one
    // opened is looked in), and a folder deeper down (a result's PDFs that go) is one no start
    // opens by itself.
    QStringList notaMappen;
    for (const QString& m : mappen) {
        bool onder = false;
        for (const QString& ander : mappen) onder = onder || (ander != m && (QDir::cleanPath(m) + u'/').startsWith(QDir::cleanPath(ander) + u'/'));
        if (!onder) notaMappen << m;
    }
    if (metNota) {
        for (const QString& m : notaMappen) nota.notas << SoNieuweNotaNaam(m);
        QStringList geschreven;
        const auto notasWeg = [&geschreven] {
            for (const QString& p : geschreven) static_cast<void>(platform::VerwijderBestandPad(p));
        };
        for (qsizetype i = 0; i < notaMappen.size(); ++i) {
            const QString& pad = nota.notas.at(i);
            const QByteArray bytes = SoNotaBytes(nota, notaMappen.at(i));
            // The note is written whole beside its place, under a name the next start clears
            // when the write is cut off, and then takes its name.
            const QFileInfo info(pad);
            QByteArray sjabloon = platform::KlaarSjabloon(info.absolutePath(), QStringLiteral("opslag"));
            const auto helft = [&sjabloon](const QByteArray& deel) {
                QByteArray t = sjabloon;
                static_cast<void>(platform::SchrijfNieuwBestand(t, deel, QString()));
                return QFile::decodeName(t);
            };
            if (!SoSchrijfStap(opslag, SoStapsoort::Nota, pad, helft, bytes, &reden) ||
                !platform::SchrijfNieuwBestand(sjabloon, bytes, QString(), &reden) ||
                !platform::HernoemBestandPad(QFile::decodeName(sjabloon), pad, &reden, BestaandDoel::Weigeren) ||
                !platform::SynchroniseerMap(notaMappen.at(i), &reden)) {
                static_cast<void>(platform::VerwijderBestandPad(QFile::decodeName(sjabloon)));
                notasWeg();
                static_cast<void>(platform::VerwijderBestandPad(pad));
                ruimOp();
                zonderGemaakt(false);
                // The note is what failed, not a file of the save: its folder and disk are named.
                return SoZet(fout, SoNotaKanNietTekst(notaMappen.at(i), reden));
            }
            geschreven << pad;
        }
    }

    // A file the save was made from that another program saved meanwhile: its save stands.
    for (const OngewijzigdBestand& o : s.ongewijzigd) {
        const QString p = ZoekPad(o.pad);
        const auto nu = SoBestaat(p) ? LeesBestand(p) : std::optional<QByteArray>();
        if (nu && *nu == o.inhoud) continue;
        for (const QString& n : nota.notas) static_cast<void>(platform::VerwijderBestandPad(n));
        ruimOp();
        zonderGemaakt(false);
        return SoZet(fout, QStringLiteral("Het bestand '") + SoToon(p) +
                               QStringLiteral("' is intussen door een ander programma gewijzigd; het is niet overschreven."));
    }

    // 3. Every file in its place, one after another; a new folder in its place, a folder that
    //    goes aside (removed once every step is done).
    const auto stap = [&reden](const Actie& b) {
        switch (b.soort) {
        case Actie::Weg: return platform::VerwijderBestandPad(b.doel, &reden);
        case Actie::Map: return platform::HernoemBestandPad(b.van, b.doel, &reden, BestaandDoel::Weigeren);
        case Actie::MapWeg: return platform::HernoemBestandPad(b.doel, b.van, &reden, BestaandDoel::Weigeren);
        default: return platform::HernoemBestandPad(b.van, b.doel, &reden, BestaandDoel::Vervangen);
        }
    };
    const auto isMap = [](const Actie& b) { return b.soort == Actie::Map || b.soort == Actie::MapWeg; };
    const auto kanNiet = [&](const Actie& b) {
        if (b.soort == Actie::MapWeg)
            return QStringLiteral("De map '") + SoToon(b.doel) + QStringLiteral("' kan niet worden verwijderd: ") + reden;
        if (b.soort == Actie::Map) return QStringLiteral("De map '") + SoToon(b.doel) + QStringLiteral("' kan niet worden gemaakt: ") + reden;
        return SoKanNietTekst(b.doel, reden);
    };
    // The folders aside go, and the note with them; a folder aside that cannot be removed now
    // (a file in it held open) has gone from its place: the note stays for the next start,
    // which removes it.
    const auto opzijWeg = [&acties, &nota, opslag] {
        bool alles = true;
        for (const Actie& b : acties)
            if (b.soort == Actie::MapWeg && SoBestaat(b.van)) {
                alles = SoVerwijderOpzij(b.van, nullptr) && alles;
                SoNaStap(opslag, SoStapsoort::Weg, b.doel);
            }
        if (!alles) return;
        for (const QString& p : nota.notas) {
            static_cast<void>(platform::VerwijderBestandPad(p));
            SoNaStap(opslag, SoStapsoort::NotaWeg, p);
        }
    };
    for (size_t i = 0; i < acties.size(); ++i) {
        const Actie& a = acties[i];
        if (stap(a)) {
            SoNaStap(opslag, a.soort == Actie::Weg ? SoStapsoort::Weg : SoStapsoort::Vervang, a.doel);
            continue;
        }
        // Another start (on another computer, that took this save's holder for gone) may have
        // finished this save from its note, or be finishing it: what the places hold says. A
        // place that holds its new bytes stays so; the steps still to do are done here.
        const auto opZijnPlaats = [](const Actie& b) {
            if (b.soort == Actie::Weg) return !SoBestaat(b.doel);
            if (b.soort == Actie::MapWeg) return !SoBestaat(b.doel) || SoBestaat(b.van);
            if (b.soort == Actie::Map) return !SoBestaat(b.van) && SoIsEchteMap(b.doel);
            const QByteArray* nieuw = b.soort == Actie::Schrijf ? b.inhoud : (b.nieuw ? &*b.nieuw : nullptr);
            if (!nieuw || SoBestaat(b.van) || !SoIsGewoonBestand(b.doel)) return false;
            const auto nu = LeesBestand(b.doel);
            return nu && *nu == *nieuw;
        };
        std::vector<bool> verzet(acties.size(), false);   // the places this save changed
        for (size_t j = 0; j < i; ++j) verzet[j] = true;
        bool door = true;
        const Actie* stuk = &a;   // the step that could not be done
        for (size_t j = i; j < acties.size() && door; ++j) {
            const Actie& b = acties[j];
            if (opZijnPlaats(b)) continue;
            if (j == i && (b.soort == Actie::Weg || isMap(b))) door = false;   // it failed just now
            else if (b.soort == Actie::Weg || b.soort == Actie::MapWeg) door = stap(b);
            else door = SoBestaat(b.van) && stap(b);
            verzet[j] = door;
            if (!door) stuk = &b;
        }
        if (door) {
            for (const QString& m : mappen) static_cast<void>(platform::SynchroniseerMap(m));
            // Every file holds what this save wrote: it succeeded, whoever put the last ones in place.
            opzijWeg();
            return true;
        }
        // The files put in place (by this save or another start) get their old bytes back (or
        // go, when they were not there); a folder placed goes back beside its place, a folder
        // aside back in its place.
        QString tekst = kanNiet(*stuk);
        bool terug = true;
        // The last first: a new folder leaves the place of a folder aside before that comes back.
        for (size_t j = acties.size(); j-- > 0;) {
            const Actie& b = acties[j];
            if (!verzet[j] && !opZijnPlaats(b)) continue;
            bool gezet = false;
            if (b.soort == Actie::Map) gezet = platform::HernoemBestandPad(b.doel, b.van, nullptr, BestaandDoel::Weigeren);
            else if (b.soort == Actie::MapWeg) gezet = SoIsEchteMap(b.van) && platform::HernoemBestandPad(b.van, b.doel, nullptr, BestaandDoel::Weigeren);
            else gezet = !b.bestond ? platform::VerwijderBestandPad(b.doel) : b.oud && platform::SchrijfViaTijdelijkPad(b.doel, *b.oud);
            if (!gezet) {
                terug = false;
                tekst += (isMap(b) ? QStringLiteral("\r\nDe map '") : QStringLiteral("\r\nHet bestand '")) + SoToon(b.doel) +
                         QStringLiteral("' kon niet worden teruggezet.");
            }
        }
        if (a.soort == Actie::Schrijf) static_cast<void>(platform::VerwijderBestandPad(a.van));
        for (size_t j = i + 1; j < acties.size(); ++j)
            if (acties[j].soort == Actie::Schrijf) static_cast<void>(platform::VerwijderBestandPad(acties[j].van));
        if (terug || !metNota)
            for (const QString& p : nota.notas) static_cast<void>(platform::VerwijderBestandPad(p));
        for (const QString& m : mappen) static_cast<void>(platform::SynchroniseerMap(m));
        // A note that stays names the folder built: the next start finishes with it.
        if (!terug && metNota) bouw.clear();
        zonderGemaakt(false);
        return SoZet(fout, tekst);
    }
    for (const QString& m : mappen) static_cast<void>(platform::SynchroniseerMap(m));

    // 4. The folders aside go, then the note: the save is done.
    opzijWeg();
    return true;
}

bool SchrijfAllesAtomair(Opslag opslag, const std::vector<TeSchrijvenBestand>& bestanden, QString* fout, const QString& nieuweMap) {
    Samenopslag s;
    s.schrijven = bestanden;
    s.nieuweMap = nieuweMap;
    return SlaSamenOp(opslag, s, fout);
}

// ---------------------------------------------------------------- the next start

namespace {

// True when the holder of the mark at `pad` in `map` (its computer and process from its name,
// the time of the file itself) may still run.
bool SoKanLopen(const QString& pad, const QString& map, const QString& computer, long long proces, const QString& merk = QString()) {
    return platform::HouderKanLopen(platform::HouderVanBestand(pad, computer, proces, merk), map);
}

bool SoAndereComputer(const QString& computer) { return !computer.isEmpty() && computer != platform::ComputerNaam(); }

// What a start says once of another computer's save that it finished or undid.
void SoZeg(QStringList* berichten, const QString& tekst) {
    if (berichten && !berichten->contains(tekst)) *berichten << tekst;
}

// What a start says of a save with folders in it that it finished (`af`) or undid: the files
// and folders of the save, relative to the note's folder. Empty for a save of files alone.
QString SoMappenZin(const SoNotaInhoud& n, const QString& map, bool af) {
    QStringList bestanden, nieuw, weg, vervangen;
    const QDir d(map);
    for (const SoNotaStap& s : n.stappen) {
        // A folder below the note's folder by its path from there, any other by its whole path.
        const QString rel = d.relativeFilePath(s.naar);
        const QString naam = u'\'' + SoToon(rel.startsWith(QStringLiteral("..")) ? s.naar : rel) + u'\'';
        if (!s.map) bestanden << QFileInfo(s.naar).fileName();
        else (s.weg ? weg : nieuw) << naam;
    }
    if (nieuw.isEmpty() && weg.isEmpty()) return QString();
    // A folder that went and was made anew in its place: replaced.
    for (const QString& m : std::as_const(nieuw))
        if (weg.contains(m)) vervangen << m;
    for (const QString& m : std::as_const(vervangen)) {
        nieuw.removeAll(m);
        weg.removeAll(m);
    }
    const QString begin = QStringLiteral("Een opslag in de map '") + SoToon(map) + QStringLiteral("' werd onderbroken");
    if (!af)
        return begin + QStringLiteral(" voordat er iets was veranderd en is ongedaan gemaakt: de bestanden en mappen daar zijn "
                                      "gebleven zoals ze waren.");
    QStringList delen;
    if (!bestanden.isEmpty()) delen << bestanden.join(QStringLiteral(", "));
    if (!nieuw.isEmpty()) delen << (nieuw.size() == 1 ? QStringLiteral("de map ") : QStringLiteral("de mappen ")) + nieuw.join(QStringLiteral(", ")) + QStringLiteral(" gemaakt");
    if (!weg.isEmpty()) delen << (weg.size() == 1 ? QStringLiteral("de map ") : QStringLiteral("de mappen ")) + weg.join(QStringLiteral(", ")) + QStringLiteral(" verwijderd");
    if (!vervangen.isEmpty())
        delen << (vervangen.size() == 1 ? QStringLiteral("de map ") : QStringLiteral("de mappen ")) + vervangen.join(QStringLiteral(", ")) +
                     QStringLiteral(" vervangen door een nieuwe");
    return begin + QStringLiteral(" en is nu afgemaakt: ") + delen.join(QStringLiteral("; ")) + u'.';
}

QString SoNietBegonnenTekst(const QString& computer, const QString& map) {
    return QStringLiteral("De computer '") + computer + QStringLiteral("' was in '") + SoToon(map) +
           QStringLiteral("' aan het opslaan en is daarmee gestopt voordat er iets was vervangen. De bestanden daar zijn gebleven "
                          "zoals ze waren.");
}

}  // namespace

QStringList MaakOnderbrokenOpslagenAf(const QStringList& mappen, std::vector<OnafgemaakteOpslag>* onaf, QStringList* berichten) {
    // What a start does to finish saves belongs to those saves.
    const platform::WijzigingenVanOpslag verslag("afmaken");
    // Each folder and the folders directly in it (a session's deal folder): a save of files
    // there alone is finished when the session is opened.
    QStringList alle, gegeven;
    for (const QString& m : mappen) {
        const QString map = ZoekPad(m);
        if (map.isEmpty() || !SoIsEchteMap(map) || gegeven.contains(map)) continue;
        gegeven << map;
        if (!alle.contains(map)) alle << map;
        for (const QString& naam : QDir(map).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden)) {
            long long proces = 0;
            const QString sub = QDir(map).filePath(naam);
            if (!platform::IsTijdelijkeNaam(naam, &proces) && !alle.contains(sub)) alle << sub;
        }
    }
    // 1. The notes of saves cut off, in every folder: finished, before anything is cleared (a
    //    file a save moves in may lie in a folder being cleared). Those that stay (a program
    //    that still runs, a step that failed, a note that does not read) keep what they name.
    QStringList af, genoemd, onleesbaar;
    for (const QString& map : alle) {
        const QDir d(map);
        for (const QString& naam : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            long long proces = 0;
            QString computer;
            if (!platform::IsNotaNaam(naam, &proces, &computer)) continue;
            const QString pad = d.filePath(naam);
            if (!SoBestaat(pad)) continue;   // a copy, gone with its save finished from another folder
            const auto nota = SoLeesNota(pad);
            if (!nota) {
                onleesbaar << map;
                if (onaf) onaf->push_back({QString(), map, pad, QStringList(), QStringLiteral("de notitie van de opslag kan niet worden gelezen")});
                continue;
            }
            // The save of a program that may still run, here or on the computer that wrote the
            // note, is left to it.
            const bool eigenNaam = nota->proces == proces && nota->computer == computer;
            const bool levend = !eigenNaam || SoKanLopen(pad, map, computer, proces, nota->merk);
            QString reden;
            const SoAfloop afloop = levend ? SoAfloop::Mislukt : SoVoltooi(*nota, pad, &reden);
            // One save is named once, whichever of its folders' copies of the note came first.
            bool genoemdAl = false;
            for (const OnafgemaakteOpslag& o : onaf ? *onaf : std::vector<OnafgemaakteOpslag>{})
                for (const QString& kopie : nota->notas) genoemdAl = genoemdAl || QDir::cleanPath(kopie) == QDir::cleanPath(o.nota);
            if (afloop == SoAfloop::Mislukt && !levend && onaf && !genoemdAl) {
                QStringList bestanden, kopieen;
                for (const SoNotaStap& st : nota->stappen) {
                    const QString rel = QDir(map).relativeFilePath(st.naar);
                    bestanden << (!st.map ? QFileInfo(st.naar).fileName() : SoToon(rel.startsWith(QStringLiteral("..")) ? st.naar : rel));
                }
                for (const QString& kopie : nota->notas) kopieen << QDir::cleanPath(kopie);
                onaf->push_back({nota->opslag, map, pad, bestanden, reden, kopieen});
            }
            if (SoAndereComputer(computer) && afloop == SoAfloop::Afgemaakt) {
                QStringList namen;
                for (const SoNotaStap& st : nota->stappen) namen << QFileInfo(st.naar).fileName();
                SoZeg(berichten, QStringLiteral("De computer '") + computer + QStringLiteral("' was in '") + SoToon(map) +
                                     QStringLiteral("' aan het opslaan en is daarmee gestopt voordat het klaar was. Die opslag is nu "
                                                    "afgemaakt: ") +
                                     namen.join(QStringLiteral(", ")) + u'.');
            } else if (SoAndereComputer(computer) && afloop == SoAfloop::NietBegonnen) {
                SoZeg(berichten, SoNietBegonnenTekst(computer, map));
            } else if (!SoAndereComputer(computer) && (afloop == SoAfloop::Afgemaakt || afloop == SoAfloop::NietBegonnen)) {
                // A save that places or removes folders (a session, a competition's sessions) is
                // said whichever computer made it: the folders the scorer sees come or go.
                if (const QString zin = SoMappenZin(*nota, map, afloop == SoAfloop::Afgemaakt); !zin.isEmpty()) SoZeg(berichten, zin);
            }
            if (afloop == SoAfloop::Mislukt) {
                for (const SoNotaStap& st : nota->stappen) {
                    genoemd << QDir::cleanPath(st.van);
                    genoemd << QDir::cleanPath(QFileInfo(st.van).absolutePath()) + u'/';
                    if (st.map) genoemd << QDir::cleanPath(st.van) + u'/';
                }
                continue;
            }
            if (afloop == SoAfloop::Afgemaakt) af << nota->opslag;
        }
    }
    // 2. What saves cut off left beside the files: the new files of a save cut off before its
    //    note (and a note cut off in its write), and a folder being built. What a note that
    //    stays names, and the folder of a note that does not read, stay.
    for (const QString& map : alle) {
        if (onleesbaar.contains(map)) continue;
        const QDir d(map);
        for (const QString& naam : d.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            long long proces = 0;
            QString computer;
            const QString pad = QDir::cleanPath(QFileInfo(d.filePath(naam)).absoluteFilePath());
            if (platform::IsKlaarNaam(naam, &proces, &computer)) {
                if (!genoemd.contains(pad) && SoIsGewoonBestand(pad) && !SoKanLopen(pad, map, computer, proces) &&
                    platform::VerwijderBestandPad(pad) && SoAndereComputer(computer))
                    SoZeg(berichten, SoNietBegonnenTekst(computer, map));
                continue;
            }
            // A removal of folders gathered cut off before its one step: they go back.
            if (platform::IsSamenNaam(naam)) {
                if (gegeven.contains(map) && platform::IsTijdelijkeNaam(naam, &proces, &computer) && SoIsEchteMap(pad) &&
                    !SoKanLopen(pad, map, computer, proces))
                    static_cast<void>(platform::ZetSamenTerug(pad, map));
                continue;
            }
            // A folder being built goes only from a folder opened itself: the notes that may
            // name files in it lie there or directly below, all read above.
            if (gegeven.contains(map) && platform::IsTijdelijkeNaam(naam, &proces, &computer) && SoIsEchteMap(pad) &&
                !genoemd.contains(pad + u'/') && !SoKanLopen(pad, map, computer, proces) &&
                platform::VerwijderMapBoom(pad, map) && SoAndereComputer(computer)) {
                QString doel = naam.mid(1).section(QStringLiteral(".~tlm"), 0, 0);
                if (platform::IsWegNaam(naam, &doel))
                    SoZeg(berichten, QStringLiteral("De computer '") + computer + QStringLiteral("' was de map '") +
                                         SoToon(d.filePath(doel)) +
                                         QStringLiteral("' aan het verwijderen en is daarmee gestopt. Die verwijdering is nu "
                                                        "afgemaakt."));
                else
                    SoZeg(berichten, QStringLiteral("De computer '") + computer + QStringLiteral("' was de map '") +
                                         SoToon(d.filePath(doel)) +
                                         QStringLiteral("' aan het maken en is daarmee gestopt. Wat er van die map klaar was, is "
                                                        "weggehaald; de map is niet gemaakt."));
            }
        }
    }
    return af;
}

QStringList RuimAfgebrokenMappenOp(const QStringList& ouders, QStringList* berichten) {
    static_cast<void>(MaakOnderbrokenOpslagenAf(ouders, nullptr, berichten));
    QStringList weg;
    for (const QString& o : ouders) {
        const QString ouder = ZoekPad(o);
        if (ouder.isEmpty() || !SoIsEchteMap(ouder)) continue;
        const QDir d(ouder);
        for (const QString& naam : d.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            const QString map = d.filePath(naam);
            if (!SoIsEchteMap(map)) continue;
            const QStringList inhoud = QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            if (inhoud.isEmpty()) continue;   // an empty folder may be the club's own
            bool alleenTijdelijk = true;
            for (const QString& n : inhoud) {
                long long proces = 0;
                QString computer;
                const QString pad = QDir(map).filePath(n);
                const bool tijdelijk = platform::IsTijdelijkeNaam(n, &proces, &computer) || platform::IsKlaarNaam(n, &proces, &computer);
                if (!tijdelijk || !SoIsGewoonBestand(pad) || SoKanLopen(pad, map, computer, proces)) {
                    alleenTijdelijk = false;
                    break;
                }
            }
            if (!alleenTijdelijk) continue;
            if (platform::VerwijderMapBoom(map, ouder)) weg << map;
        }
    }
    return weg;
}

}  // namespace tlm

namespace tlm {

QString OnafgemaakteOpslagTekst(const OnafgemaakteOpslag& o) {
    const QString map = SoToon(o.map);
    if (o.opslag.isEmpty())
        return QStringLiteral("In de map '") + map + QStringLiteral("' staat een notitie van een onderbroken opslag die niet kan "
                                                                   "worden gelezen ('") +
               QFileInfo(o.nota).fileName() + QStringLiteral("'); de bestanden ernaast blijven staan zoals ze zijn.");
    return QStringLiteral("De opslag '") + o.opslag + QStringLiteral("' (") + o.bestanden.join(QStringLiteral(", ")) +
           QStringLiteral(") in de map '") + map + QStringLiteral("' werd onderbroken en kan niet worden afgemaakt: ") + o.reden +
           QStringLiteral(".\r\nDe programma's lezen de bestanden zoals die opslag ze achterliet; maak de map schrijfbaar en "
                          "start opnieuw om de opslag af te maken.");
}

namespace {

// The folders that may hold a note of a save naming a file of `map`: it and the two above it (a
// session's deal folder is saved with the session, its note beside the session's files; a save
// of a session's folder removes files below it too, its PDFs). Those with a note, one look at
// their names each: the common case has none.
QStringList SoMappenMetNota(const QString& map) {
    const auto heeftNota = [](const QString& m) {
        bool nota = false;
        if (DIR* d = ::opendir(SoNaam(m).constData())) {
            while (const dirent* e = ::readdir(d))
                if (e->d_name[0] == '.' && platform::IsNotaNaam(QFile::decodeName(e->d_name))) {
                    nota = true;
                    break;
                }
            ::closedir(d);
        }
        return nota;
    };
    QStringList metNota;
    if (heeftNota(map)) metNota << map;
    const QString ouder = QFileInfo(map).absolutePath();
    if (ouder != map && heeftNota(ouder)) metNota << ouder;
    const QString grootouder = QFileInfo(ouder).absolutePath();
    if (grootouder != ouder && heeftNota(grootouder)) metNota << grootouder;
    return metNota;
}

// The steps of the saves cut off in `metNota` that stay unfinished after the saves there were
// finished (a folder read-only now), each save whole (every copy of its note there, so its new
// files are whole beside their places). A save that still runs finishes itself: its files are
// read as they lie. Empty while a start is finishing saves (that reads the notes as they stand).
std::vector<SoNotaStap> SoBlijvendeStappen(const QStringList& metNota) {
    static thread_local bool bezig = false;
    if (bezig || metNota.isEmpty()) return {};
    bezig = true;
    static_cast<void>(MaakOnderbrokenOpslagenAf(metNota));
    bezig = false;
    std::vector<SoNotaStap> stappen;
    for (const QString& m : metNota) {
        const QDir d(m);
        for (const QString& naam : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!platform::IsNotaNaam(naam)) continue;
            const auto n = SoLeesNota(d.filePath(naam));
            if (!n || SoKanLopen(d.filePath(naam), m, n->computer, n->proces, n->merk)) continue;
            bool heel = true;
            for (const QString& p : n->notas) heel = heel && SoBestaat(p);
            if (!heel) continue;
            stappen.insert(stappen.end(), n->stappen.begin(), n->stappen.end());
        }
    }
    return stappen;
}

}  // namespace

namespace {

// A folder the save removes whose place a folder of the same save takes (a folder replaced).
bool SoMapGeplaatst(const std::vector<SoNotaStap>& stappen, const QString& plaats) {
    for (const SoNotaStap& st : stappen)
        if (st.map && !st.weg && QDir::cleanPath(st.naar) == plaats) return true;
    return false;
}

}  // namespace

QString OpslagLeespad(const QString& pad) {
    const QFileInfo info(pad);
    const std::vector<SoNotaStap> stappen = SoBlijvendeStappen(SoMappenMetNota(info.absolutePath()));
    const QString doel = QDir::cleanPath(info.absoluteFilePath());
    // What the save places, of its kind: a file, or a folder it built whole.
    const auto geplaatst = [](const SoNotaStap& st) { return st.map ? SoIsEchteMap(st.van) : SoIsGewoonBestand(st.van); };
    // A file or folder in a folder the save places, while that folder is still beside its place:
    // the one in it (none there: gone in the state the save describes).
    for (const SoNotaStap& st : stappen)
        if (st.map && !st.weg && doel.startsWith(QDir::cleanPath(st.naar) + u'/') && SoIsEchteMap(st.van)) {
            const QString daar = QDir::cleanPath(st.van) + doel.mid(QDir::cleanPath(st.naar).size());
            return SoIsGewoonBestand(daar) || SoIsEchteMap(daar) ? daar : QString();
        }
    for (const SoNotaStap& st : stappen) {
        const QString plaats = QDir::cleanPath(st.naar);
        if (st.map && doel.startsWith(plaats + u'/')) {
            // A file in a folder the save removes is gone with it, unless a folder of the save
            // took that place (placed already); one in a folder placed already is read where it is.
            if (st.weg && !SoMapGeplaatst(stappen, plaats)) return QString();
            continue;
        }
        if (plaats != doel) continue;
        // A file or folder the save removes is gone in the state it describes, unless a folder of
        // the save takes that place (a folder replaced: the step that places it answers).
        if (st.weg) {
            if (st.map && SoMapGeplaatst(stappen, plaats)) continue;
            return QString();
        }
        if (geplaatst(st)) return st.van;
    }
    // A file or folder it places, asked for in other letters (names as Windows spells them): not
    // on disk yet, so its spelling could not be looked up.
    if (!stappen.empty() && !SoBestaat(doel))
        for (const SoNotaStap& st : stappen)
            if (!st.weg && QDir::cleanPath(st.naar).compare(doel, Qt::CaseInsensitive) == 0 && geplaatst(st)) return st.van;
    return pad;
}

OpslagMapstand OpslagStandVanMap(const QString& map) {
    OpslagMapstand r;
    const QString m = QDir::cleanPath(QFileInfo(map).absoluteFilePath());
    // The first step for a place that applies holds, as for OpslagLeespad.
    QStringList gezien;
    const std::vector<SoNotaStap> stappen = SoBlijvendeStappen(SoMappenMetNota(m));
    for (const SoNotaStap& st : stappen) {
        const QString plaats = QDir::cleanPath(st.naar);
        if (st.map && (m == plaats || m.startsWith(plaats + u'/'))) {
            if (!st.weg && SoIsEchteMap(st.van)) r.leesVan = QDir::cleanPath(st.van) + m.mid(plaats.size());
            else if (st.weg && !SoMapGeplaatst(stappen, plaats)) r.mapWeg = true;
            continue;
        }
        const QFileInfo naar(plaats);
        if (naar.absolutePath() != m || gezien.contains(naar.fileName())) continue;
        // A folder replaced: the step that places the new one answers for the name.
        if (st.map && st.weg && SoMapGeplaatst(stappen, plaats)) continue;
        if (st.weg) r.weg << naar.fileName();
        else if (SoBestaat(st.van)) r.geplaatst.push_back({naar.fileName(), st.van});
        else continue;
        gezien << naar.fileName();
    }
    return r;
}

}  // namespace tlm
