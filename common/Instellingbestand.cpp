#include "Instellingbestand.h"

namespace tlm {

std::optional<QString> SleutelWaarde(const QString& item, const QString& sleutel) {
    if (item.size() < sleutel.size()) return std::nullopt;
    if (item.left(sleutel.size()).toUpper() != sleutel.toUpper()) return std::nullopt;
    const qsizetype is = item.indexOf(u'=');
    if (is < 0) return QString();
    return item.mid(is + 1);
}

std::optional<QString> ZoekInstelling(const QStringList& regels, const QString& sleutel) {
    for (const QString& r : regels) {
        if (auto w = SleutelWaarde(r, sleutel)) return w;
    }
    return std::nullopt;
}

}  // namespace tlm
