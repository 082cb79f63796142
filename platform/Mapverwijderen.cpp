/*
 * Removes folder trees that lie inside a given outer folder, either part by part in place or in
 * one step. The one-step functions first refuse what may not go, then rename the folder onto an
 * empty one made for it, and only the renamed folder is emptied. Several folders of one name are
 * first moved into one gathering folder, so that a single rename decides for all of them. A
 * failure up to that rename leads to putting back what was moved; after it the folder counts as
 * gone, whatever the removal leaves behind.
 */
#include "Mapverwijderen.h"

#include "Bestandskenmerk.h"
#include "Samenschrijven.h"
#include "Schijfacties.h"
#include "Wijzigingsverslag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Compares part by part and not as text, so "/data/Z10" is not taken to lie inside "/data/Z1". It
// does not look at the disk: both paths must be resolved beforehand.
bool LigtBinnen(const fs::path& kind, const fs::path& ouder) {
    auto k = kind.begin();
    for (auto o = ouder.begin(); o != ouder.end(); ++o, ++k) {
        if (o->empty()) continue;
        if (k == kind.end() || *k != *o) return false;
    }
    // The outer path is used up here, and a part of `kind` must be left over: "/data/Z1" in
    // "/data" leaves "Z1" and passes, "/data" in "/data" leaves nothing and fails.
    return k != kind.end() && !k->empty();
}

// Works depth first, because a folder can only be removed once it is empty. It stops at the first
// failure, and what went before that stays removed. It checks no boundary itself; the callers do
// that first.
bool Verwijder(const fs::path& p, QString* fout) {
    std::error_code ec;
    // The status of the link itself, not of its target: a link to a folder is then no directory
    // here, so its target is never entered.
    const auto st = fs::symlink_status(p, ec);
    if (ec) {
        if (fout) *fout = QString::fromStdString(p.string()) + QStringLiteral(": ") + SysteemReden(ec.value());
        return false;
    }
    if (fs::is_directory(st)) {
        for (auto it = fs::directory_iterator(p, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            if (!Verwijder(it->path(), fout)) return false;
        }
        // The loop ends both after the last entry and on a read error; only `ec` tells the two
        // apart.
        if (ec) {
            if (fout) *fout = QString::fromStdString(p.string()) + QStringLiteral(": ") + SysteemReden(ec.value());
            return false;
        }
    }
    fs::remove(p, ec);  // a link is removed as a link
    if (ec) {
        if (fout) *fout = QString::fromStdString(p.string()) + QStringLiteral(": ") + SysteemReden(ec.value());
        return false;
    }
    return true;
}

}  // namespace

// Removes in place, so a failure halfway leaves a partly emptied folder. The boundary check comes
// before the check on existence: an absent folder inside `binnen` counts as removed, one outside
// it is still refused.
bool VerwijderMapBoom(const QString& doel, const QString& binnen, QString* fout) {
    NoteerWijziging("boomweg", doel);
    const BinnenWijziging binnenWijziging;
    std::error_code ec;
    const fs::path grens = fs::weakly_canonical(fs::path(binnen.toStdString()), ec);
    if (ec || binnen.isEmpty()) {
        if (fout) *fout = QStringLiteral("ongeldige map");
        return false;
    }
    // The parent is resolved, the last part is not: a link named as target is removed itself.
    const fs::path ruw = fs::absolute(fs::path(doel.toStdString())).lexically_normal();
    fs::path ouder = fs::weakly_canonical(ruw.parent_path(), ec);
    // After normalizing, the root and a path ending in "/" have no last part. "/data/Z1/.."
    // becomes "/data/" and is refused here too.
    if (ec || ruw.filename().empty()) {
        if (fout) *fout = QStringLiteral("ongeldige map");
        return false;
    }
    const fs::path echt = ouder / ruw.filename();
    if (!LigtBinnen(echt, grens)) {
        if (fout) *fout = QStringLiteral("map ligt buiten ") + binnen;
        return false;
    }
    // Asks for the link itself, so a link whose target is gone still counts as present and is
    // removed.
    if (!fs::exists(fs::symlink_status(echt, ec))) return true;
    return Verwijder(echt, fout);
}

namespace {
// True when `naam` is a temporary name for a folder "X" with the mark `merk`; `doel` gets X.
bool WegMerkNaam(const QString& naam, const char* merk, qsizetype lengte, QString* doel) {
    if (!IsTijdelijkeNaam(naam)) return false;
    // ".Z1.~weg.~tlm..." loses its dot and all from ".~tlm" on, which leaves "Z1.~weg"; chopping
    // the 5 characters of the mark gives "Z1".
    const QString voor = naam.mid(1).section(QStringLiteral(".~tlm"), 0, 0);
    // A name with nothing before the mark names no folder and is refused; `doel` then stays as it
    // was.
    if (!voor.endsWith(QLatin1String(merk)) || voor.size() == lengte) return false;
    if (doel) *doel = voor.chopped(lengte);
    return true;
}

// Renames `van` to `naar`, noted as one change of the save in steps "VerwijderMappen".
bool Hernoem(const QString& van, const QString& naar) {
    NoteerWijziging("hernoem", van, naar);
    const BinnenWijziging binnenWijziging;
    // The system's rename replaces an empty folder at the target, which ZetOpzijEnVerwijder relies
    // on. A failure has its reason in errno, which both callers that report it read as their next
    // step.
    return ::rename(QFile::encodeName(van).constData(), QFile::encodeName(naar).constData()) == 0;
}

// The one step that removes `van` from its place in `map`: it is renamed onto an empty folder of
// its name aside (the name is then this process's alone), that is put on disk, and the folder
// aside is removed; what cannot be removed then is the next start's. A failed rename gives its
// reason in `e` (0 when the folder aside could not be made; `fout` then says why).
bool ZetOpzijEnVerwijder(const QString& van, const QString& map, const QString& naam, QString* fout, int* e) {
    *e = 0;
    QByteArray opzij = TijdelijkSjabloon(map, naam + QLatin1String(kWegMerk));
    if (!MaakNieuweMap(opzij, fout)) return false;
    // The target is the empty folder just made, so the name is held throughout. On failure errno
    // is kept before rmdir, which could overwrite it.
    if (!Hernoem(van, QFile::decodeName(opzij))) {
        *e = errno;
        ::rmdir(opzij.constData());
        return false;
    }
    QString synchroon;
    // This comes before the emptying: otherwise a power cut could bring the folder back in its old
    // place with part of its contents gone.
    static_cast<void>(SynchroniseerMap(map, &synchroon));
    // The folder has already left its place, so a failure here is not reported and does not change
    // the result.
    static_cast<void>(Verwijder(fs::path(opzij.toStdString()), nullptr));
    return true;
}
}  // namespace

bool IsWegNaam(const QString& naam, QString* doel) {
    // sizeof counts the closing null character, hence the minus one: 5 for ".~weg".
    return WegMerkNaam(naam, kWegMerk, qsizetype(sizeof(kWegMerk) - 1), doel);
}

bool IsSamenNaam(const QString& naam, QString* doel) {
    return WegMerkNaam(naam, kSamenMerk, qsizetype(sizeof(kSamenMerk) - 1), doel);
}

// Reverses the gathering: the entry "R1" in ".Z1.~samen.~tlm..." goes back to "R1/Z1" under
// `binnen`. X comes from the name of the gathering folder and R from the entry, so neither may be
// changed in between.
bool ZetSamenTerug(const QString& samen, const QString& binnen) {
    QString doel;
    if (!IsSamenNaam(QFileInfo(samen).fileName(), &doel)) return false;
    const WijzigingenVanOpslag verslag("VerwijderMappen");
    bool ok = true;
    for (const QString& r : QDir(samen).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString plaats = QDir(binnen).filePath(r);
        const QString terug = QDir(plaats).filePath(doel);
        // `ok` stands last, so after one failure the other folders are still tried. A folder that
        // meanwhile exists in the old place is not replaced.
        ok = QFileInfo(plaats).isDir() && !QFileInfo::exists(terug) && Hernoem(QDir(samen).filePath(r), terug) && ok;
    }
    QString synchroon;
    static_cast<void>(SynchroniseerMap(binnen, &synchroon));
    if (!ok) return false;
    NoteerWijziging("mapweg", samen);
    const BinnenWijziging binnenWijziging;
    // rmdir only takes an empty folder, so anything still lying in it is kept and the result is
    // false.
    return ::rmdir(QFile::encodeName(samen).constData()) == 0;
}

// The first loop only checks, so a refusal leaves every folder untouched. Absent folders are
// skipped. A folder may not be named twice: its second rename would find it gone, and all would be
// put back.
bool VerwijderMappenInEenStap(const QStringList& doelen, const QString& binnen, QString* fout) {
    QStringList daar;
    QString naam;
    for (const QString& d : doelen) {
        const QFileInfo info(d);
        if (!info.exists() && !info.isSymLink()) continue;
        const QString r = QFileInfo(info.absolutePath()).fileName();
        // With `binnen` "/data", "/data/R1/Z1" passes because the parent of its parent is "/data";
        // "/data/Z1" is refused, being one level too high. The first folder found sets the name
        // that the others must have.
        if (!info.isDir() || info.isSymLink() || (!naam.isEmpty() && info.fileName() != naam) ||
            QDir::cleanPath(QFileInfo(info.absolutePath()).absolutePath()) != QDir::cleanPath(QFileInfo(binnen).absoluteFilePath()) ||
            IsAlleenLezen(info.absolutePath()) || IsAlleenLezen(d)) {
            if (fout) *fout = QStringLiteral("De map '") + QDir::toNativeSeparators(d) + QStringLiteral("' kan niet worden verwijderd.");
            return false;
        }
        naam = info.fileName();
        daar << QDir::cleanPath(info.absoluteFilePath());
    }
    if (daar.isEmpty()) return true;
    // One folder needs no gathering. Its temporary folder is made in its own parent, so the
    // read-only check on `binnen` below does not apply to it.
    if (daar.size() == 1) return VerwijderMapInEenStap(daar.front(), binnen, fout);
    if (IsAlleenLezen(binnen)) {
        if (fout) *fout = QStringLiteral("De map '") + QDir::toNativeSeparators(binnen) + QStringLiteral("' is alleen-lezen.");
        return false;
    }
    const WijzigingenVanOpslag verslag("VerwijderMappen");
    QByteArray samen = TijdelijkSjabloon(binnen, naam + QLatin1String(kSamenMerk));
    if (!MaakNieuweMap(samen, fout)) return false;
    const QString samenPad = QFile::decodeName(samen);
    NoteerWijziging("map", samenPad);
    for (const QString& d : daar) {
        // All folders bear the same name and would collide, so each takes the name of its parent:
        // "/data/R2/Z1" becomes "R2" in the gathering folder. ZetSamenTerug depends on this.
        if (Hernoem(d, QDir(samenPad).filePath(QFileInfo(QFileInfo(d).absolutePath()).fileName()))) continue;
        // Kept before ZetSamenTerug, whose own calls can change errno.
        const int e = errno;
        static_cast<void>(ZetSamenTerug(samenPad, binnen));
        if (fout) *fout = QStringLiteral("De map '") + QDir::toNativeSeparators(d) + QStringLiteral("' kan niet worden verwijderd: ") + SysteemReden(e);
        return false;
    }
    QString synchroon;
    for (const QString& d : daar) static_cast<void>(SynchroniseerMap(QFileInfo(d).absolutePath(), &synchroon));
    // All gathered: the one step that removes them is the gathering folder renamed aside.
    int e = 0;
    if (ZetOpzijEnVerwijder(samenPad, binnen, naam, fout, &e)) return true;
    static_cast<void>(ZetSamenTerug(samenPad, binnen));
    // With `e` 0 the folder aside could not be made, and `fout` already says why.
    if (e && fout) *fout = QStringLiteral("De mappen '") + naam + QStringLiteral("' kunnen niet worden verwijderd: ") + SysteemReden(e);
    return false;
}

bool VerwijderMapInEenStap(const QString& doel, const QString& binnen, QString* fout) {
    const QFileInfo info(doel);
    if (!info.exists() && !info.isSymLink()) return true;
    // A file or a link goes in a single removal anyway, so it need not be renamed aside first.
    if (!info.isDir() || info.isSymLink()) return VerwijderMapBoom(doel, binnen, fout);
    // Refused as VerwijderMapBoom refuses (outside `binnen`, the read-only mark) before anything moves.
    std::error_code ec;
    const fs::path grens = fs::weakly_canonical(fs::path(binnen.toStdString()), ec);
    const fs::path ruw = fs::absolute(fs::path(doel.toStdString())).lexically_normal();
    const fs::path ouder = fs::weakly_canonical(ruw.parent_path(), ec);
    if (binnen.isEmpty() || ruw.filename().empty() || !LigtBinnen(ouder / ruw.filename(), grens)) {
        if (fout) *fout = binnen.isEmpty() || ruw.filename().empty() ? QStringLiteral("ongeldige map") : QStringLiteral("map ligt buiten ") + binnen;
        return false;
    }
    // The temporary folder is made beside the target, in the resolved parent, so that the rename
    // stays within one folder.
    const QString map = QString::fromStdString(ouder.string());
    const QString naam = QString::fromStdString(ruw.filename().string());
    if (IsAlleenLezen(map) || IsAlleenLezen(doel)) {
        if (fout) *fout = QStringLiteral("De map '") + QDir::toNativeSeparators(IsAlleenLezen(map) ? map : doel) +
                          QStringLiteral("' is alleen-lezen.");
        return false;
    }
    int e = 0;
    if (ZetOpzijEnVerwijder(QString::fromStdString((ouder / ruw.filename()).string()), map, naam, fout, &e)) return true;
    if (e && fout) *fout = QStringLiteral("De map '") + QDir::toNativeSeparators(doel) + QStringLiteral("' kan niet worden verwijderd: ") + SysteemReden(e);
    return false;
}

}  // namespace platform
