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

bool LigtBinnen(const fs::path& kind, const fs::path& ouder) {
    auto k = kind.begin();
    for (auto o = ouder.begin(); o != ouder.end(); ++o, ++k) {
        if (o->empty()) continue;
        if (k == kind.end() || *k != *o) return false;
    }
    return k != kind.end() && !k->empty();
}

bool Verwijder(const fs::path& p, QString* fout) {
    std::error_code ec;
    const auto st = fs::symlink_status(p, ec);
    if (ec) {
        if (fout) *fout = QString::fromStdString(p.string()) + QStringLiteral(": ") + SysteemReden(ec.value());
        return false;
    }
    if (fs::is_directory(st)) {
        for (auto it = fs::directory_iterator(p, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            if (!Verwijder(it->path(), fout)) return false;
        }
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
    if (ec || ruw.filename().empty()) {
        if (fout) *fout = QStringLiteral("ongeldige map");
        return false;
    }
    const fs::path echt = ouder / ruw.filename();
    if (!LigtBinnen(echt, grens)) {
        if (fout) *fout = QStringLiteral("map ligt buiten ") + binnen;
        return false;
    }
    if (!fs::exists(fs::symlink_status(echt, ec))) return true;
    return Verwijder(echt, fout);
}

bool IsWegNaam(const QString& naam, QString* doel) {
    if (!IsTijdelijkeNaam(naam)) return false;
    const QString voor = naam.mid(1).section(QStringLiteral(".~tlm"), 0, 0);
    if (!voor.endsWith(QLatin1String(kWegMerk)) || voor.size() == qsizetype(sizeof(kWegMerk) - 1)) return false;
    if (doel) *doel = voor.chopped(qsizetype(sizeof(kWegMerk) - 1));
    return true;
}

bool VerwijderMapInEenStap(const QString& doel, const QString& binnen, QString* fout) {
    const QFileInfo info(doel);
    if (!info.exists() && !info.isSymLink()) return true;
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
    const QString map = QString::fromStdString(ouder.string());
    const QString naam = QString::fromStdString(ruw.filename().string());
    if (IsAlleenLezen(map) || IsAlleenLezen(doel)) {
        if (fout) *fout = QStringLiteral("De map '") + QDir::toNativeSeparators(IsAlleenLezen(map) ? map : doel) +
                          QStringLiteral("' is alleen-lezen.");
        return false;
    }
    // An empty folder of the name aside, which the rename replaces: the name is then this
    // process's alone.
    QByteArray opzij = TijdelijkSjabloon(map, naam + QLatin1String(kWegMerk));
    if (!MaakNieuweMap(opzij, fout)) return false;
    NoteerWijziging("hernoem", doel, QFile::decodeName(opzij));
    const BinnenWijziging binnenWijziging;
    if (::rename(QFile::encodeName(QString::fromStdString((ouder / ruw.filename()).string())).constData(), opzij.constData()) != 0) {
        const int e = errno;
        ::rmdir(opzij.constData());
        if (fout) *fout = QStringLiteral("De map '") + QDir::toNativeSeparators(doel) + QStringLiteral("' kan niet worden verwijderd: ") + SysteemReden(e);
        return false;
    }
    QString synchroon;
    static_cast<void>(SynchroniseerMap(map, &synchroon));
    // Gone from its place: what cannot be removed now is the next start's.
    static_cast<void>(Verwijder(fs::path(opzij.toStdString()), nullptr));
    return true;
}

}  // namespace platform
