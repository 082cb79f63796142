/*
 * Reads a file in two layers, stopping at the first line that fails. LeesRecords splits the text
 * into items and checks only their number; LeesRankZitPa takes its records and checks the form of
 * both items. Records collect in a local vector that is returned only after the last line has
 * passed, so a refusal hands over none of them.
 */
#include "Recordbestand.h"

#include "Bestanden.h"
#include "Tekst.h"

#include <QDir>
#include <QRegularExpression>

namespace ranking {

QString RecordFout(const QString& pad, int regel, const QString& wat) {
    return QStringLiteral("Het bestand '%1' kan niet worden gelezen: regel %2 %3.")
        .arg(QDir::toNativeSeparators(pad))
        .arg(regel)
        .arg(wat);
}

std::optional<std::vector<Record>> LeesRecords(const QString& pad, int aantal, QString* fout) {
    const QString echt = tlm::ZoekPad(pad);
    QString reden;
    const auto inhoud = tlm::LeesTekstBestand(echt, &reden);
    if (!inhoud) {
        if (fout)
            *fout = reden.isEmpty() ? QStringLiteral("Het bestand '%1' kan niet worden gelezen.").arg(QDir::toNativeSeparators(echt))
                                    : reden;
        return std::nullopt;
    }
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    std::vector<Record> uit;
    uit.reserve(static_cast<size_t>(regels.size()));
    for (int i = 0; i < regels.size(); ++i) {
        if (regels[i].trimmed().isEmpty()) continue;
        const QStringList velden = tlm::LeesItems(regels[i]);
        if (velden.size() != aantal) {
            if (fout)
                *fout = RecordFout(echt, i + 1,
                                   QStringLiteral("houdt %1 van de %2 velden van een regel").arg(velden.size()).arg(aantal));
            return std::nullopt;
        }
        uit.push_back({i + 1, velden});
    }
    return uit;
}

std::optional<std::vector<ZitPaar>> LeesRankZitPa(const QString& pad, QString* fout) {
    const auto records = LeesRecords(pad, 2, fout);
    if (!records) return std::nullopt;
    static const QRegularExpression paarVorm(QStringLiteral("^\\d{6} - \\d{6}$"));
    // The letter or hyphen must sit at position 3 and the digits from 4 on, where ZitPaar::lijn
    // and zitting pick them up.
    static const QRegularExpression codeVorm(QStringLiteral("^ZIT[A-Za-z-]\\d{2,3}$"));
    const QString echt = tlm::ZoekPad(pad);
    std::vector<ZitPaar> uit;
    uit.reserve(records->size());
    for (const Record& r : *records) {
        const QString& paar = r.velden[0];
        const QString& code = r.velden[1];
        // An empty pair passes, so callers must expect records without keys.
        if (!paar.isEmpty() && !paarVorm.match(paar).hasMatch()) {
            if (fout)
                *fout = RecordFout(echt, r.regel,
                                   QStringLiteral("noemt '%1' waar een paar van twee spelerkeys staat (zoals 100001 - 100002)")
                                       .arg(paar.left(40)));
            return std::nullopt;
        }
        // The form alone lets ZITA00 through; its digits give 0, which is refused here, while
        // ZITA07 gives 7.
        if (!codeVorm.match(code).hasMatch() || code.mid(4).toInt() < 1) {
            if (fout)
                *fout = RecordFout(echt, r.regel,
                                   QStringLiteral("noemt '%1' waar de lijn en de zitting staan (zoals ZITA07)").arg(code.left(40)));
            return std::nullopt;
        }
        uit.push_back({r.regel, paar, code});
    }
    return uit;
}

}  // namespace ranking
