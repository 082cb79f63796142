#include "Terugzetting.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Houder.h"
#include "Mapverwijderen.h"
#include "Samenschrijven.h"
#include "Wijzigingsverslag.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tlm {

namespace {

const QString kNota = QStringLiteral("terugzet.txt");
const QString kVoor = QStringLiteral(".terugzet-");
const QString kWeg = QStringLiteral(".terugzet-weg-");

QString TzToon(const QString& pad) { return QDir::toNativeSeparators(pad); }

bool TzBestaat(const QString& pad) {
    struct stat st;
    return ::lstat(QFile::encodeName(pad).constData(), &st) == 0;
}

bool TzIsMap(const QString& pad) {
    struct stat st;
    return ::lstat(QFile::encodeName(pad).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool TzZet(QString* fout, const QString& tekst) {
    if (fout) *fout = tekst;
    return false;
}

// Where an item of the club lies while it is aside: one name in "oud" ("Plinto/Werk" as
// "Plinto_Werk").
QString TzOpzij(const QString& werk, const QString& item) {
    return QDir(werk).filePath(QStringLiteral("oud/") + QString(item).replace(u'/', u'_'));
}
QString TzNieuw(const QString& werk, const QString& item) { return QDir(werk).filePath(QStringLiteral("nieuw/") + item); }

struct TzNota {
    QString backup;
    QString computer;   // the computer that restores (a club folder may be shared); empty: this one
    long long proces = 0;
    QString merk;
    bool verplaatsen = false;   // the moves were agreed; else the archive was being unpacked
    Terugzetting t;
};

QByteArray TzNotaBytes(const QString& backup, const Terugzetting* t) {
    const long long proces = ::getpid();
    QByteArray b = "TLM-terugzet 1\n";
    b += "backup\t" + backup.toUtf8() + '\n';
    b += "proces\t" + QByteArray::number(proces) + '\t' + platform::Procesmerk(proces).toUtf8() + '\n';
    b += "computer\t" + platform::ComputerNaam().toUtf8() + '\n';
    if (!t) b += "uitpakken\n";
    else {
        for (const QString& i : t->oud) b += "oud\t" + i.toUtf8() + '\n';
        for (const QString& i : t->nieuw) b += "nieuw\t" + i.toUtf8() + '\n';
        for (const QString& i : t->samen) b += "samen\t" + i.toUtf8() + '\n';
        b += "verplaatsen\n";
    }
    b += "einde\n";
    return b;
}

// A relative item of a note: plain parts, no way out of the club.
bool TzItemGoed(const QString& item) {
    if (item.isEmpty() || item.startsWith(u'/')) return false;
    for (const QString& deel : item.split(u'/'))
        if (deel.isEmpty() || deel == u"." || deel == u"..") return false;
    return true;
}

std::optional<TzNota> TzLeesNota(const QString& werk) {
    const auto bytes = LeesBestand(QDir(werk).filePath(kNota));
    if (!bytes) return std::nullopt;
    const QList<QByteArray> regels = bytes->split('\n');
    if (regels.isEmpty() || regels.first() != "TLM-terugzet 1") return std::nullopt;
    TzNota n;
    bool einde = false, fase = false;
    for (qsizetype i = 1; i < regels.size() && !einde; ++i) {
        const QStringList v = QString::fromUtf8(regels.at(i)).split(u'\t');
        const QString& soort = v.first();
        if (soort == u"einde") einde = true;
        else if (soort == u"backup" && v.size() == 2) n.backup = n.t.backup = v.at(1);
        else if (soort == u"proces" && v.size() == 3) {
            n.proces = v.at(1).toLongLong();
            n.merk = v.at(2);
        } else if (soort == u"computer" && v.size() == 2) n.computer = v.at(1);
        else if (soort == u"uitpakken" && v.size() == 1) fase = true;
        else if (soort == u"verplaatsen" && v.size() == 1) fase = n.verplaatsen = true;
        else if ((soort == u"oud" || soort == u"nieuw" || soort == u"samen") && v.size() == 2 && TzItemGoed(v.at(1)))
            (soort == u"oud" ? n.t.oud : soort == u"nieuw" ? n.t.nieuw : n.t.samen) << v.at(1);
        else return std::nullopt;
    }
    if (!einde || !fase) return std::nullopt;
    return n;
}

// Puts a file's bytes on disk.
bool TzSynchroniseerBestand(const QString& pad, QString* fout) {
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return TzZet(fout, QStringLiteral("Het bestand '") + TzToon(pad) + QStringLiteral("' kan niet worden gelezen: ") +
                                       platform::SysteemReden(errno));
    int e = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) e = errno;
    ::close(fd);
    if (e != 0)
        return TzZet(fout, QStringLiteral("Het bestand '") + TzToon(pad) + QStringLiteral("' kan niet worden geschreven: ") +
                               platform::SysteemReden(e));
    return true;
}

// Moves `van` to `naar` (a file or a whole folder, one rename), the kill table's step after it.
bool TzVerplaats(const QString& van, const QString& naar, QString* fout) {
    if (!HernoemBestand(van, naar, fout)) return false;
    static_cast<void>(OpslagStap(Opslag::TalmoroBackupTerugzetten, false, naar));
    return true;
}

// The work folder, its restore done or undone, goes: first renamed in one step (a start that
// finds it so only removes it), then removed.
bool TzRuimOp(const QString& club, const QString& werk, QString* fout, bool* hernoemd = nullptr) {
    const QString naam = QFileInfo(werk).fileName();
    const QString weg = QDir(club).filePath(kWeg + naam.mid(kVoor.size()));
    if (!platform::HernoemBestandPad(werk, weg, fout)) return false;
    if (hernoemd) *hernoemd = true;
    if (!platform::SynchroniseerMap(club, fout)) return false;
    static_cast<void>(OpslagStap(Opslag::TalmoroBackupTerugzetten, false, werk));
    return platform::VerwijderMapBoom(weg, club, fout);
}

// True when a move of the restore in `werk` was made: an item of the club lies aside, or one
// of the backup left "nieuw". Without a note that reads: anything aside.
// The maker of a work folder as its name gives it (".terugzet-<hex>-<process>@<computer>");
// a name without it is an earlier version's, read as this computer's.
platform::Houder TzMaker(const QString& werk) {
    const QString naam = QFileInfo(werk).fileName().mid(kVoor.size());
    const qsizetype at = naam.lastIndexOf(u'@'), streep = naam.left(at).lastIndexOf(u'-');
    if (at < 0 || streep < 0) return platform::HouderVanBestand(werk, QString(), 0);
    return platform::HouderVanBestand(werk, platform::ComputerUitBestandsnaam(naam.mid(at + 1)), naam.mid(streep + 1, at - streep - 1).toLongLong());
}

// True when the restore whose work folder is `werk` may still run in another program (this
// computer's or the other's of a shared club): its note's holder, or before the note the
// folder's maker.
bool TzLooptElders(const QString& club, const QString& werk, const std::optional<TzNota>& nota) {
    const platform::Houder h = nota ? platform::HouderVanBestand(QDir(werk).filePath(kNota), nota->computer, nota->proces, nota->merk)
                                    : TzMaker(werk);
    const bool eigen = (h.computer.isEmpty() || h.computer == platform::ComputerNaam()) && h.proces == ::getpid();
    return !eigen && h.proces > 0 && platform::HouderKanLopen(h, club);
}

// A file or folder as itself (a move keeps it), where it lies now; none when nothing lies there.
using TzIdentiteit = std::pair<dev_t, ino_t>;
std::optional<TzIdentiteit> TzIdentiteitVan(const QString& pad) {
    struct stat st;
    if (::lstat(QFile::encodeName(pad).constData(), &st) != 0) return std::nullopt;
    return TzIdentiteit{st.st_dev, st.st_ino};
}

// The items of a restore as they were before its moves: the backup's in "nieuw", the club's
// (not aside yet) in their places.
struct TzSporen {
    std::vector<std::pair<QString, TzIdentiteit>> nieuw, oud;
};

TzSporen TzSporenVan(const QString& club, const QString& werk, const Terugzetting& t) {
    TzSporen s;
    for (const QString& item : t.nieuw)
        if (const auto i = TzIdentiteitVan(TzNieuw(werk, item))) s.nieuw.emplace_back(item, *i);
    for (const QString& item : t.oud)
        if (!TzBestaat(TzOpzij(werk, item)))
            if (const auto i = TzIdentiteitVan(QDir(club).filePath(item))) s.oud.emplace_back(item, *i);
    return s;
}

// Who had the club's items last, by the items in their places now.
Overname TzOvername(const QString& club, const TzSporen& s) {
    bool backup = !s.nieuw.empty(), eigen = !s.oud.empty(), vanBackup = false;
    for (const auto& [item, id] : s.nieuw) {
        const bool daar = TzIdentiteitVan(QDir(club).filePath(item)) == id;
        backup = backup && daar;
        vanBackup = vanBackup || daar;
    }
    for (const auto& [item, id] : s.oud) eigen = eigen && TzIdentiteitVan(QDir(club).filePath(item)) == id;
    if (backup) return Overname::Afgemaakt;
    if (eigen && !vanBackup) return Overname::Teruggedraaid;
    return Overname::Onduidelijk;
}

// True when the work folder still holds this program's own note of the unpacking and the
// unpacked items: a start elsewhere that took the restore for one cut off (an unpacking that
// took long on a slow share) may have cleared it, and a folder made anew there since holds no
// whole backup to go on with.
bool TzNogEigen(const QString& werk) {
    const auto n = TzLeesNota(werk);
    return n && !n->verplaatsen && n->proces == ::getpid() && (n->computer.isEmpty() || n->computer == platform::ComputerNaam()) &&
           TzIsMap(QDir(werk).filePath(QStringLiteral("nieuw")));
}

bool TzVerplaatst(const QString& werk, const std::optional<TzNota>& nota) {
    const QString oud = QDir(werk).filePath(QStringLiteral("oud"));
    const bool opzij = TzIsMap(oud) && !QDir(oud).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (!nota) return opzij;
    if (!nota->verplaatsen) return false;
    if (opzij) return true;
    for (const QString& item : nota->t.nieuw)
        if (!TzBestaat(TzNieuw(werk, item))) return true;
    return false;
}

}  // namespace

QString NieuweTerugzetMap(const QString& club) {
    // The name says which computer and process build it (a club folder may be shared), so
    // that a start finding it before its note leaves it while that program may still run.
    const QString maker = u'-' + QString::number(::getpid()) + u'@' + platform::ComputerInBestandsnaam(platform::ComputerNaam());
    for (;;) {
        const QString n = QDir(club).filePath(kVoor + QString::number(QRandomGenerator::global()->generate(), 16) + maker);
        if (!TzBestaat(n)) return n;
    }
}

bool BeginTerugzetting(const QString& werk, const QString& backup, QString* fout) {
    const platform::WijzigingenVanOpslag verslag(OpslagNaam(Opslag::TalmoroBackupTerugzetten));
    if (!MaakMap(werk, fout)) return false;
    QString reden;
    if (!OpslagStap(Opslag::TalmoroBackupTerugzetten, true, QDir(werk).filePath(kNota), &reden) ||
        !platform::SchrijfViaTijdelijkPad(QDir(werk).filePath(kNota), TzNotaBytes(backup, nullptr), &reden))
        return TzZet(fout, QStringLiteral("De werkmap '") + TzToon(werk) + QStringLiteral("' kan niet worden geschreven: ") + reden);
    return MaakMap(QDir(werk).filePath(QStringLiteral("nieuw")), fout);
}

bool LegTerugzettingVast(const QString& werk, const Terugzetting& t, QString* fout) {
    const platform::WijzigingenVanOpslag verslag(OpslagNaam(Opslag::TalmoroBackupTerugzetten));
    // What 7za unpacked, on disk, folder by folder.
    const QString nieuw = QDir(werk).filePath(QStringLiteral("nieuw"));
    QStringList mappen{nieuw};
    QDirIterator it(nieuw, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (it.fileInfo().isSymLink()) continue;
        if (it.fileInfo().isDir()) mappen << p;
        else if (!TzSynchroniseerBestand(p, fout)) return false;
    }
    for (const QString& m : mappen)
        if (!platform::SynchroniseerMap(m, fout)) return false;
    const QString pad = QDir(werk).filePath(kNota);
    const auto schijfFout = [&](const QString& reden) {
        return TzZet(fout, QStringLiteral("De werkmap '") + TzToon(werk) + QStringLiteral("' op de schijf van de clubmap kan niet "
                                                                                            "worden geschreven: ") + reden);
    };
    QString reden;
    if (!OpslagStap(Opslag::TalmoroBackupTerugzetten, true, pad, &reden)) return schijfFout(reden);
    if (!MaakMap(QDir(werk).filePath(QStringLiteral("oud")), &reden)) return schijfFout(reden);
    if (!TzNogEigen(werk))
        return TzZet(fout, QStringLiteral("De werkmap '") + TzToon(werk) +
                               QStringLiteral("' is intussen opgeruimd door een programma dat op de club startte (op een andere "
                                              "computer): het nam het uitpakken voor een onderbroken terugzetting."));
    if (!platform::SchrijfViaTijdelijkPad(pad, TzNotaBytes(t.backup, &t), &reden)) return schijfFout(reden);
    return true;
}

namespace {

bool TzVoltooi(const QString& club, const QString& werk, const Terugzetting& t, QString* fout, bool* opgeruimd) {
    const QDir A(club);
    // 1. The club's items aside: an item lies aside once its name is in "oud".
    for (const QString& item : t.oud) {
        const QString plaats = A.filePath(item), opzij = TzOpzij(werk, item);
        if (TzBestaat(opzij) || !TzBestaat(plaats)) continue;
        if (!TzVerplaats(plaats, opzij, fout)) return false;
    }
    // 2. The backup's items into their places: an item is in its place once "nieuw" lost it.
    for (const QString& item : t.nieuw) {
        const QString bron = TzNieuw(werk, item), plaats = A.filePath(item);
        if (!TzBestaat(bron)) continue;
        // A start meanwhile (on the other computer of a shared club) that found the folder gone
        // may have made it anew, empty: an empty folder holds nothing and gives way.
        if (TzIsMap(plaats) && QDir(plaats).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            static_cast<void>(platform::VerwijderLegeMapPad(plaats));
        if (!TzVerplaats(bron, plaats, fout)) return false;
    }
    // 3. The folders merged file by file (a merge cut off is taken up where it stopped).
    for (const QString& item : t.samen) {
        const QString bron = TzNieuw(werk, item);
        if (TzIsMap(bron) && !VoegMapIn(bron, A.filePath(item), fout)) return false;
    }
    QStringList mappen{club};
    for (const QString& item : t.nieuw + t.samen + t.oud) {
        const QString m = QFileInfo(A.filePath(item)).absolutePath();
        if (!mappen.contains(m) && TzIsMap(m)) mappen << m;
    }
    for (const QString& m : mappen)
        if (!platform::SynchroniseerMap(m, fout)) return false;
    // 4. Done: the work folder (and what was the club's) goes.
    return TzRuimOp(club, werk, fout, opgeruimd);
}

}  // namespace

bool VoltooiTerugzetting(const QString& club, const QString& werk, const Terugzetting& t, QString* fout, Overname* overname) {
    const platform::WijzigingenVanOpslag verslag(OpslagNaam(Opslag::TalmoroBackupTerugzetten));
    if (overname) *overname = Overname::Geen;
    const TzSporen sporen = overname ? TzSporenVan(club, werk, t) : TzSporen();
    bool opgeruimd = false;
    if (TzVoltooi(club, werk, t, fout, &opgeruimd)) return true;
    // The work folder gone, and not by this program's own last step: taken over.
    if (overname && !opgeruimd && !TzBestaat(werk)) *overname = TzOvername(club, sporen);
    return false;
}

bool ZetTerugzettingTerug(const QString& club, const QString& werk, const Terugzetting& t, QStringList* nietTerug) {
    const platform::WijzigingenVanOpslag verslag(OpslagNaam(Opslag::TalmoroBackupTerugzetten));
    const QDir A(club);
    QStringList niet;
    // The backup's items that came in go back into "nieuw" (a club item not aside yet is the club's own).
    for (const QString& item : t.nieuw) {
        const QString bron = TzNieuw(werk, item), plaats = A.filePath(item);
        if (TzBestaat(bron) || !TzBestaat(plaats)) continue;
        if (t.oud.contains(item) && !TzBestaat(TzOpzij(werk, item))) continue;
        QString f;
        if (!HernoemBestand(plaats, bron, &f)) niet << f;
    }
    for (auto i = t.oud.crbegin(); i != t.oud.crend(); ++i) {
        const QString opzij = TzOpzij(werk, *i);
        if (!TzBestaat(opzij)) continue;
        QString f;
        if (!HernoemBestand(opzij, A.filePath(*i), &f)) niet << f;
    }
    if (nietTerug) *nietTerug = niet;
    if (!niet.isEmpty()) return false;
    QString f;
    return TzRuimOp(club, werk, &f);
}

bool VoegMapIn(const QString& van, const QString& naar, QString* fout) {
    if (!MaakMap(naar, fout)) return false;
    const QFileInfoList items = QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& i : items) {
        const QString doel = QDir(naar).filePath(i.fileName());
        if (i.isDir() && !i.isSymLink() && TzIsMap(doel)) {
            if (!VoegMapIn(i.filePath(), doel, fout)) return false;
            continue;
        }
        if (!HernoemBestand(i.filePath(), doel, fout, TzIsMap(doel) ? BestaandDoel::Weigeren : BestaandDoel::Vervangen))
            return false;
        static_cast<void>(OpslagStap(Opslag::TalmoroBackupTerugzetten, false, doel));
    }
    return true;
}

QStringList MaakOnderbrokenTerugzettingenAf(const QString& clubmap) {
    const platform::WijzigingenVanOpslag verslag(OpslagNaam(Opslag::TalmoroBackupTerugzetten));
    QStringList gezegd;
    const QString club = ZoekPad(clubmap);
    if (club.isEmpty() || !TzIsMap(club)) return gezegd;
    const QDir A(club);
    for (const QString& naam : A.entryList({kVoor + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString werk = A.filePath(naam);
        QString fout;
        if (naam.startsWith(kWeg)) {   // a restore done, its work folder cut off while it went
            static_cast<void>(platform::VerwijderMapBoom(werk, club, &fout));
            continue;
        }
        const auto nota = TzLeesNota(werk);
        // A restore that may still run, on this computer or on the other one of a shared club:
        // left to it, and said (the program opens nothing of the club meanwhile).
        if (TzLooptElders(club, werk, nota)) {
            const platform::Houder h = nota ? platform::HouderVanBestand(werk, nota->computer, 0) : TzMaker(werk);
            gezegd << QStringLiteral("In de clubmap '") + TzToon(club) + QStringLiteral("' wordt ") +
                          (nota ? QStringLiteral("de backup '") + nota->backup + QStringLiteral("' ") : QStringLiteral("een backup ")) +
                          QStringLiteral("teruggezet op de computer '") + (h.computer.isEmpty() ? platform::ComputerNaam() : h.computer) +
                          QStringLiteral("'. Zolang dat bezig is, opent het programma de club niet; start het opnieuw als het "
                                         "terugzetten klaar is.");
            continue;
        }
        // This program's own restore (a start inside it) goes on by itself.
        if (nota && platform::HouderKanLopen(platform::HouderVanBestand(QDir(werk).filePath(kNota), nota->computer, nota->proces, nota->merk),
                                             club))
            continue;
        if (!nota) {
            // A work folder without a note that reads: when nothing of the club lies in it, the
            // restore was cut off before anything moved; else it is left, and named.
            const QString oud = QDir(werk).filePath(QStringLiteral("oud"));
            if (!TzIsMap(oud) || QDir(oud).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                if (platform::VerwijderMapBoom(werk, club, &fout))
                    gezegd << QStringLiteral("Een onderbroken terugzetting van een backup is opgeruimd; de gegevens van de club "
                                             "zijn niet veranderd.");
                else
                    gezegd << QStringLiteral("De werkmap '") + TzToon(werk) +
                                  QStringLiteral("' van een onderbroken terugzetting van een backup kan niet worden verwijderd: ") + fout;
            } else
                gezegd << QStringLiteral("De werkmap '") + TzToon(werk) +
                              QStringLiteral("' van een onderbroken terugzetting van een backup bevat nog gegevens van de club; "
                                             "zet die zelf terug waar ze ontbreken.");
            continue;
        }
        const QString backup = u'\'' + nota->backup + u'\'';
        if (!nota->verplaatsen) {
            if (platform::VerwijderMapBoom(werk, club, &fout))
                gezegd << QStringLiteral("Het terugzetten van de backup ") + backup +
                              QStringLiteral(" werd onderbroken voordat er iets veranderde: de gegevens van de club zijn gebleven "
                                             "zoals ze waren.");
            else
                gezegd << QStringLiteral("Het terugzetten van de backup ") + backup +
                              QStringLiteral(" werd onderbroken voordat er iets veranderde; de werkmap '") + TzToon(werk) +
                              QStringLiteral("' kan niet worden verwijderd: ") + fout;
            continue;
        }
        if (VoltooiTerugzetting(club, werk, nota->t, &fout))
            gezegd << QStringLiteral("Het terugzetten van de backup ") + backup +
                          QStringLiteral(" werd onderbroken en is nu afgemaakt: de club heeft de gegevens van de backup.");
        else if (QStringList niet; ZetTerugzettingTerug(club, werk, nota->t, &niet))
            // Never a club half of the backup: what moved goes back.
            gezegd << QStringLiteral("Het terugzetten van de backup ") + backup +
                          QStringLiteral(" werd onderbroken en kan niet worden afgemaakt in de clubmap '") + TzToon(club) +
                          QStringLiteral("' (") + fout + QStringLiteral("): de gegevens van de club zijn teruggezet zoals ze waren.");
        else if (!TzVerplaatst(werk, nota))
            // Nothing moved yet: the club is its own; only the work folder could not go.
            gezegd << QStringLiteral("Het terugzetten van de backup ") + backup +
                          QStringLiteral(" werd onderbroken voordat er iets veranderde; de werkmap '") + TzToon(werk) +
                          QStringLiteral("' kan niet worden verwijderd (") + fout +
                          QStringLiteral("), maar de gegevens van de club zijn gebleven zoals ze waren.");
        else
            gezegd << QStringLiteral("Het terugzetten van de backup ") + backup +
                          QStringLiteral(" werd onderbroken en kan niet worden afgemaakt in de clubmap '") + TzToon(club) +
                          QStringLiteral("': ") + fout + QStringLiteral("\r\nEen deel van de gegevens van de club staat nu in de werkmap '") +
                          TzToon(werk) +
                          QStringLiteral("'. Zolang dat zo is, opent het programma de club niet. Maak de clubmap weer schrijfbaar (zet "
                                         "de schrijfbeveiliging uit, of kopieer de clubmap met de werkmap naar een schijf waarop "
                                         "geschreven kan worden) en start opnieuw: dan wordt het terugzetten afgemaakt.");
    }
    return gezegd;
}

bool IsTerugzettingOnaf(const QString& clubmap) {
    const QString club = ZoekPad(clubmap);
    if (club.isEmpty() || !TzIsMap(club)) return false;
    const QDir A(club);
    for (const QString& naam : A.entryList({kVoor + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (naam.startsWith(kWeg)) continue;
        const QString werk = A.filePath(naam);
        const auto nota = TzLeesNota(werk);
        // One that may still run in another program: the club is in its hands until it is done.
        if (TzLooptElders(club, werk, nota)) return true;
        if (nota && platform::HouderKanLopen(platform::HouderVanBestand(QDir(werk).filePath(kNota), nota->computer, nota->proces,
                                                                        nota->merk),
                                             club))
            continue;
        if (TzVerplaatst(werk, nota)) return true;
    }
    return false;
}

bool IsTerugzetMerk(const QString& pad) {
    const QFileInfo i(pad);
    if (i.fileName().startsWith(kVoor)) return true;
    return i.fileName() == kNota && QFileInfo(i.path()).fileName().startsWith(kVoor);
}

}  // namespace tlm
