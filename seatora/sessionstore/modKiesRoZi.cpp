/*
 * Builds the chooser's list in two steps. VulCompetitieRonden and VulLosseZittingen walk the
 * folders and return keys, a loose session being a bare folder name and a round holding a '#'.
 * VulcmbKeus takes such keys, tells the kinds apart by that '#', and reads each one's info file
 * for its date. DatumIso puts the date in front in a form whose text order is also its date order.
 */
#include "modKiesRoZi.h"

#include "Bestanden.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDate>
#include <QDir>
#include <algorithm>

namespace seatora::modKiesRoZi {

namespace {

QStringList Mappen(const QString& pad) {
    // QDir takes an empty path as the current directory, so an unset folder has to stop here.
    if (pad.isEmpty()) return {};
    return QDir(tlm::ZoekPad(pad)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

QString DatumIso(const QString& datum) {
    const QString t = datum.trimmed();
    // The first form that gives a valid date wins: "5-3-2024" fails the two-digit forms, matches
    // "d-M-yyyy" and becomes "2024-03-05".
    for (const char* vorm : {"yyyy-MM-dd", "dd-MM-yyyy", "d-M-yyyy", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(vorm));
        if (d.isValid()) return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return t;
}

QStringList VulCompetitieRonden(const Staat& st) {
    QStringList keuzes;
    for (const QString& comp : Mappen(st.CompetitiesMap))
        for (const QString& ronde : Mappen(tlm::PadIn(st.CompetitiesMap, comp))) keuzes << comp + u'#' + ronde;
    return keuzes;
}

QStringList VulLosseZittingen(const Staat& st) {
    QStringList keuzes;
    const QString naam = st.SpelersNaam.isEmpty() ? QStringLiteral("Spelers.txt") : st.SpelersNaam;
    for (const QString& z : Mappen(st.ZittingenMap)) {
        // The session being seated is no source of its own pairs.
        if (z.compare(st.ActueleZitting, Qt::CaseInsensitive) == 0) continue;
        const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(tlm::PadIn(st.ZittingenMap, z), naam));
        if (!inhoud) continue;
        // The first pair line after the "#" comments of the pairs file.
        const QStringList paren = tlm::PaarItems(*inhoud);
        if (!paren.isEmpty() && paren.front().contains(u'-')) keuzes << z;
    }
    return keuzes;
}

QStringList VulcmbKeus(const Staat& st, const QStringList& keuzes) {
    QStringList lijst;
    for (const QString& k : keuzes) {
        const int h = k.indexOf(u'#');
        QString info, tekst;
        if (h < 0) {
            info = tlm::PadIn(tlm::PadIn(st.ZittingenMap, k), QStringLiteral("Zitdata.txt"));
            tekst = k;
        } else {
            // For "Club#Ronde-3" h is 4, which gives comp "Club" and ronde "Ronde-3".
            const QString comp = k.left(h), ronde = k.mid(h + 1);
            info = tlm::PadIn(tlm::PadIn(tlm::PadIn(st.CompetitiesMap, comp), ronde), QStringLiteral("Rondedata.txt"));
            tekst = comp + QStringLiteral(" - ") + ronde;
            // While a competition is being seated, only its current round passes; loose sessions
            // drop out further down.
            if (st.IsCompetitie == 1 &&
                (ronde != QStringLiteral("Ronde-") + QString::number(st.ActueleRonde) || comp != st.ActueleCompetitie))
                continue;
        }
        const auto inhoud = tlm::LeesTekstBestand(info);
        if (!inhoud) continue;
        tlm::ItemLezer lezer(*inhoud);
        const auto drie = lezer.volgende(3);
        if (!drie) continue;
        if (st.IsCompetitie == 1 && h < 0) continue;
        lijst << DatumIso((*drie)[2]) + QStringLiteral("  ") + tekst;
    }
    std::sort(lijst.begin(), lijst.end());
    // Reversing also turns the names around: entries of one date run from Z to A.
    std::reverse(lijst.begin(), lijst.end());
    return lijst;
}

}  // namespace seatora::modKiesRoZi
