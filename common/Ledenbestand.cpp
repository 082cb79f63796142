#include "Ledenbestand.h"

#include "Bestanden.h"
#include "Tekst.h"

#include <QDir>

namespace tlm {

std::optional<std::vector<QStringList>> LeesLedenVelden(const QString& spelersMap) {
    const auto regels = LeesRegels(PadIn(spelersMap, kLedenBestandNaam));
    if (!regels) return std::nullopt;
    std::vector<QStringList> uit;
    for (qsizetype i = 1; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        if (!r.isEmpty()) uit.push_back(r.split(u','));
    }
    return uit;
}

std::optional<LedenGelezen> LeesLedenHeel(const QString& spelersMap, QString* fout) {
    const QString pad = ZoekPad(PadIn(spelersMap, kLedenBestandNaam));
    const QString naam = QDir::toNativeSeparators(pad);
    const auto weiger = [&](const QString& reden) -> std::optional<LedenGelezen> {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    QString leesfout;
    const auto regels = LeesRegels(pad, &leesfout);
    if (!regels)
        return weiger(!leesfout.isEmpty() ? leesfout
                                          : QStringLiteral("Het ledenbestand '%1' kan niet worden gelezen.").arg(naam));
    LedenGelezen uit;
    bool kopGelezen = false;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        if (r.isEmpty()) continue;
        if (!kopGelezen) {
            uit.kop = r;
            kopGelezen = true;
            continue;
        }
        const QStringList v = r.split(u',');
        const int regel = static_cast<int>(i) + 1;
        if (v.size() < kLedenVelden)
            return weiger(QStringLiteral("Het ledenbestand '%1' is niet heel: regel %2 heeft %3 van de %4 velden van een "
                                         "lid (het bestand is daar afgebroken of beschadigd).")
                              .arg(naam)
                              .arg(regel)
                              .arg(v.size())
                              .arg(kLedenVelden));
        const QString sleutel = v[1].trimmed();
        bool cijfers = !sleutel.isEmpty() && sleutel.size() <= 9;
        for (const QChar c : sleutel) cijfers = cijfers && c >= u'0' && c <= u'9';
        if (!cijfers)
            return weiger(QStringLiteral("Het ledenbestand '%1' is niet heel: regel %2 heeft '%3' als spelersleutel, "
                                         "geen getal.")
                              .arg(naam)
                              .arg(regel)
                              .arg(v[1].left(20)));
        uit.leden.push_back(v);
        uit.regels.push_back(regel);
    }
    if (!kopGelezen)
        return weiger(QStringLiteral("Het ledenbestand '%1' is leeg: het heeft geen kopregel met de hoogste sleutel.")
                          .arg(naam));
    return uit;
}

}  // namespace tlm
