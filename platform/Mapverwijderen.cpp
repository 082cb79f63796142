#include "Mapverwijderen.h"

#include "Schijfacties.h"
#include "Wijzigingsverslag.h"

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
    NoteerWijziging("mapweg", doel);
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

}  // namespace platform
