/*
 * Reads folders and small text files of the session store for the analyses: Competities walks the
 * folders from SubMappen and takes rounds and sessions from each Compdata.txt through EersteItems,
 * while the other functions build a session path, read pairs or turn a date around.
 */
#include "ZittingScan.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Spelersbestand.h"
#include "Tekst.h"

#include <QDir>
#include <QRegularExpression>

namespace analysescan {

QStringList SubMappen(const QString& map) {
    // To QDir an empty path means the current folder, so it is answered here.
    if (map.isEmpty()) return {};
    return tlm::MapInhoud(map, {}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

std::optional<QStringList> EersteItems(const QString& pad, int n) {
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return std::nullopt;
    tlm::ItemLezer lz(*inhoud);
    return lz.volgende(n);
}

std::optional<QStringList> PaarRegels(const QString& pad) {
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return std::nullopt;
    return tlm::PaarItems(*inhoud);
}

std::vector<Competitie> Competities(const QString& compsMap, const std::function<void()>& beurt) {
    std::vector<Competitie> r;
    for (const QString& naam : SubMappen(compsMap)) {
        const auto items = EersteItems(tlm::PadIn(tlm::PadIn(compsMap, naam), QStringLiteral("Compdata.txt")), 12);
        // The list counts from 0, so items 11 and 12 stand at 10 and 11; EersteItems has made sure
        // that they exist.
        if (items) r.push_back({naam, tlm::GeheelDeel(tlm::Val((*items)[10])), tlm::GeheelDeel(tlm::Val((*items)[11]))});
        if (beurt) beurt();
    }
    return r;
}

QString CompZittingMap(const QString& compsMap, const QString& competitie, int ronde, int zitting) {
    return tlm::PadIn(compsMap, competitie + QStringLiteral("/Ronde-") + QString::number(ronde) +
                                    QStringLiteral("/Zitting-") + QString::number(zitting));
}

QString DatumJMD(const QString& datum) {
    static const QRegularExpression dmj(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4})$"));
    const auto m = dmj.match(datum.trimmed());
    // Hands back the text itself, blanks included; the trimming serves the match alone.
    if (!m.hasMatch()) return datum;
    return m.captured(3) + u'-' + m.captured(2) + u'-' + m.captured(1);
}

}  // namespace analysescan
