/*
 * Picks one of two scoring programs by whether its Dataroot setting exists in the register, then
 * fills the result from that program's own settings.
 */
#include "Rekenprogramma.h"

#include "Register.h"

namespace tlm {

namespace {
QString Instelling(const char* app, const char* sleutel) {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + QString::fromLatin1(app) +
           QStringLiteral("\\Options\\") + QString::fromLatin1(sleutel);
}
}  // namespace

Rekenprogramma BepaalRekenprogramma(const platform::Register& reg, const std::function<int()>& kies) {
    Rekenprogramma r;
    const bool nbb = reg.bestaat(Instelling("NBB-Rekenprogramma", "Dataroot"));
    const bool brit = reg.bestaat(Instelling("Bridge-IT", "Dataroot"));
    // With both present, a missing `kies` or an answer other than 2 (0, say) gives 1.
    if (nbb && brit) r.keus = kies ? (kies() == 2 ? 2 : 1) : 1;
    else if (nbb) r.keus = 1;
    else if (brit) r.keus = 2;
    if (r.keus == 0) return r;
    const char* app = r.keus == 1 ? "NBB-Rekenprogramma" : "Bridge-It";
    // When the register yields no value the text is empty, so a caller can get keus 1 or 2 without
    // a folder.
    r.dataRoot = reg.lees(Instelling(app, "DataRoot")).value_or(QString());
    r.installatieMap = reg.lees(Instelling(app, "InstallationDirectory")).value_or(QString());
    r.kort = r.keus == 1 ? QStringLiteral("NBBR") : QStringLiteral("BRIT");
    r.naam = r.keus == 1 ? QStringLiteral("NBB-R") : QStringLiteral("Bridge-It");
    return r;
}

}  // namespace tlm
