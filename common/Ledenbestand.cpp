#include "Ledenbestand.h"

#include "Bestanden.h"
#include "Tekst.h"

namespace tlm {

std::optional<std::vector<QStringList>> LeesLedenVelden(const QString& spelersMap) {
    const auto regels = LeesRegels(PadIn(spelersMap, kLedenBestandNaam));
    if (!regels) return std::nullopt;
    std::vector<QStringList> uit;
    for (qsizetype i = 1; i < regels->size(); ++i) {
        const QString& r = regels->at(i);
        qsizetype b = 0, e = r.size();
        while (b < e && r[b] == u' ') ++b;
        while (e > b && r[e - 1] == u' ') --e;
        if (e > b) uit.push_back(r.mid(b, e - b).split(u','));
    }
    return uit;
}

}  // namespace tlm
