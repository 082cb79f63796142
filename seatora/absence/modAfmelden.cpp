/*
 * Makes the file names for absence lists, writes a list for each name and composes the texts that
 * report the result. The window calls these in that order and shows a report only when every write
 * succeeded.
 */
#include "modAfmelden.h"

#include "Staat.h"
#include "modAfmeldlijst.h"
#include "modAlgemeen.h"

#include <QDir>

namespace seatora::modAfmelden {

// With the heading "Lijst_zitting-7.txt" and the range 4 to 4, the base becomes "Lijst" and the
// result "Lijst_Zitting-4". A `van` above `tot` gives an empty list.
QStringList CompetitieNamen(const QString& bronKop, int van, int tot) {
    QString basis = bronKop;
    const qsizetype p = basis.toUpper().indexOf(QLatin1String("_ZITTING"));
    if (p >= 0) basis = basis.left(p);
    QStringList namen;
    for (int i = van; i <= tot; ++i)
        namen << modAlgemeen::SchoneBestandsnaam(basis + QStringLiteral("_Zitting-") + QString::number(i));
    return namen;
}

// A failed name does not stop the others: the result holds the file names that were written, while
// `gelukt` is true only if none failed. With no names it is true as well. `gelukt` may be null.
QStringList MaakAfmeldlijsten(Staat& st, const QStringList& namen, bool* gelukt) {
    QStringList bestanden;
    bool alles = true;
    for (const QString& naam : namen) {
        if (modAfmeldlijst::SchrijfAfmeldlijst(st, naam))
            bestanden << QFileInfo(modAfmeldlijst::AfmeldlijstPad(st, naam)).fileName();
        else
            alles = false;
    }
    if (gelukt) *gelukt = alles;
    return bestanden;
}

QString MeldingCompetitie(const Staat& st, const QStringList& bestanden) {
    QString lijst;
    for (const QString& b : bestanden) lijst += b + QStringLiteral("\r\n");
    return QStringLiteral("De Afmeldlijsten zijn aangemaakt.\r\n\r\nDe volgende bestand(en) zijn opgeslagen in de map: ") +
           QDir::toNativeSeparators(st.AfmeldlijstenMap) + QStringLiteral("\t\r\n\r\n") + lijst +
           QStringLiteral("\r\nDeze kunnen als bijlagen worden verzonden.");
}

QString MeldingLos(const Staat& st, const QString& bestand) {
    return QStringLiteral("De Afmeldlijst is aangemaakt.\r\n\r\nHet volgende bestand is opgeslagen in de map: ") +
           QDir::toNativeSeparators(st.AfmeldlijstenMap) + QStringLiteral("\t\r\n\r\n") + bestand +
           QStringLiteral("\r\n\r\nDeze kan als bijlage worden verzonden.");
}

}  // namespace seatora::modAfmelden
