/*
 * Lists the sessions found in a folder of databases as lines of text and turns a chosen line back
 * into a file path. Each line starts with a sortable stamp and ends with "#" and the file name, so
 * the text alone carries both the order and the way back to the file. The date and time helpers
 * accept several notations and fall back to fixed values, so one odd row does not stop the list.
 * The other functions derive session names, file names and start folders.
 */
#include "modBWSkeuze.h"
#include "Verzamelmap.h"

#include "Bestanden.h"
#include "BwsBestand.h"
#include "Getallen.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace modBWSkeuze {

namespace {

// Reads only the part before the first space, so "2023-03-05 00:00:00" gives 5 March 2023.
// Year-first is tried before day-first, where "5-3-2023" means 5 March. Text that fits neither
// pattern, or an impossible date such as 2023-02-30, gives an invalid QDate that callers must test
// for.
QDate BWSkeuzeLeesDatum(const QString& datum) {
    const QString d = datum.trimmed().section(u' ', 0, 0);
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(T.*)?$"));
    static const QRegularExpression nl(QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})[-/](\\d{4})$"));
    if (const auto m = iso.match(d); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).left(2).toInt());
    if (const auto m = nl.match(d); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return QDate();
}

// Drops everything up to the first space, so "1899-12-30 19:30:00" gives "19:30:00", and "13:00"
// becomes "13:00:00". Unreadable text gives "00:00:00", so the result is eight characters wide in
// every case; the sort in LijstBWSbestanden leans on that width.
QString BWSkeuzeTijd(const QString& tijd) {
    const QString t = tijd.contains(u' ') ? tijd.section(u' ', 1).trimmed() : tijd.trimmed();
    QTime q = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (!q.isValid()) q = QTime::fromString(t, QStringLiteral("H:mm"));
    return q.isValid() ? q.toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("00:00:00");
}

}  // namespace

// Looks at the first "(" and the first ")" only, and splits what lies between at its first dash.
// In "x ( 3 - 2 ) y" that leaves 3 and 2 after trimming; ")3-2(" fails because the brackets are in
// the wrong order.
bool JuisteCompZitting(const QString& tekst, int ronde, int zitting) {
    const qsizetype open = tekst.indexOf(u'('), dicht = tekst.indexOf(u')');
    if (open < 0 || dicht < 0 || open > dicht) return false;
    const QString deel = tekst.mid(open + 1, dicht - open - 1);
    const qsizetype streep = deel.indexOf(u'-');
    if (streep < 0) return false;
    return tlm::Val(deel.left(streep).trimmed()) == ronde && tlm::Val(deel.mid(streep + 1).trimmed()) == zitting;
}

QString BWSzitNaam(const QString& naam) {
    // Trimming comes first, so spaces and tabs at the ends vanish, while a tab inside the name
    // becomes "_".
    QString n = naam.trimmed();
    for (QChar& c : n)
        if (c.unicode() < 32 || c == u'/' || QStringLiteral("\\:*?\"<>|").contains(c)) c = u'_';
    return n;
}

QString BWSDatum(const QString& datum) {
    const QDate d = BWSkeuzeLeesDatum(datum);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : datum;
}

QString BWSDatumKort(const QString& datum) {
    static const char* maanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
    const QDate d = BWSkeuzeLeesDatum(datum);
    // This check must precede the month lookup: an invalid QDate has month 0, which would index
    // before the start of the array.
    if (!d.isValid()) return datum;
    return QStringLiteral("%1%2%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(QLatin1String(maanden[d.month() - 1])).arg(d.year());
}

QString BepaalBwsOrgNaam(const QString& naam) {
    const qsizetype open = naam.lastIndexOf(u'(');
    if (open < 0) return naam;
    // Everything after the last ")" is dropped, the old extension included, and ".bws" is added
    // again. Without a closing bracket the rest of the name is kept: "a (b" gives "b.bws".
    QString na = naam.mid(open + 1);
    const qsizetype dicht = na.lastIndexOf(u')');
    if (dicht >= 0) na = na.left(dicht);
    return na + QStringLiteral(".bws");
}

bool SlaBestandOver(const QString& bestandsnaam, bool vtKeuze, bool competitie) {
    if (bestandsnaam.toUpper() == QLatin1String("TEMP.BWS")) return true;
    // An empty name yields a null character, which matches none of the letters, so it is not
    // skipped.
    const QChar eerste = bestandsnaam.isEmpty() ? QChar() : bestandsnaam.at(0).toUpper();
    if (eerste == u'I') return true;
    if (eerste == u'V' && !vtKeuze) return true;
    return eerste == u'Z' && competitie;
}

BWSlijst LijstBWSbestanden(const QString& map, bool vtKeuze, bool competitie) {
    BWSlijst uit;
    const QStringList namen = QDir(map).entryList({QStringLiteral("*.bws"), QStringLiteral("*.BWS"), QStringLiteral("*.Bws")},
                                                  QDir::Files, QDir::Name);
    QStringList gezien;
    for (const QString& naam : namen) {
        // A name is handled once, even if more than one of the patterns were to return it.
        if (gezien.contains(naam) || SlaBestandOver(naam, vtKeuze, competitie)) continue;
        gezien << naam;
        QString fout;
        auto db = platform::OpenBwsBestand(QDir(map).filePath(naam), &fout);
        // A file that does not open is treated as one without a Session table, so both cases meet
        // in the check below.
        const auto sessie = db ? db->leesTabel(QStringLiteral("Session")) : std::nullopt;
        if (!sessie) {
            uit.onleesbaar << (sessie.beschadigd() ? sessie.reden() : naam);
            continue;
        }
        for (size_t r = 0; r < sessie->rijen.size(); ++r) {
            const QString datum = sessie->waarde(r, QStringLiteral("Date"));
            const QDate d = BWSkeuzeLeesDatum(datum);
            // Date and time have fixed widths, so comparing the text compares the moments:
            // "2024030519:30:00" sorts above "2024030513:00:00". A row without a readable date
            // gets zeros and ends up below the dated ones.
            const QString stempel = (d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000")) +
                                    BWSkeuzeTijd(sessie->waarde(r, QStringLiteral("Time")));
            uit.regels << stempel + QStringLiteral("  ") + BWSDatumKort(datum) + QStringLiteral("  ") +
                              sessie->waarde(r, QStringLiteral("Name")) + QStringLiteral("  #") + naam;
        }
    }
    std::sort(uit.regels.begin(), uit.regels.end(), std::greater<QString>());
    return uit;
}

QString PadVanKeuze(const QString& map, const QString& keuze, const QStringList& aangeboden) {
    if (!aangeboden.contains(keuze)) return QString();
    // The last "#" is taken because the session name, which stands earlier in the line, may
    // contain one too.
    const QString naam = keuze.mid(keuze.lastIndexOf(u'#') + 1).trimmed();
    if (naam.isEmpty() || naam.contains(u'/') || naam.contains(u'\\')) return QString();
    return QDir(map).filePath(naam);
}

QString BWSkeuzeMap(int knop, bool bridgeIt, const QString& documentenMap) {
    const QString lokaal = tlm::LokaleAppdataMap();
    const QString profiel = tlm::ProfielMap();
    const auto onder = [](const QString& basis, const char* rest) {
        // An unknown base folder stays an empty string; joining it anyway would give a path from
        // the root of the disk.
        return basis.isEmpty() ? QString() : QDir::cleanPath(basis + u'/' + QLatin1String(rest));
    };
    switch (knop) {
        case 3: return onder(lokaal, bridgeIt ? "Bridge-It/BwsData" : "NBB-Rekenprogramma/BwsData");
        case 4: return onder(lokaal, bridgeIt ? "Bridge-It-5/BwsData" : "NBB-Rekenprogramma-4/BwsData");
        case 2: return onder(profiel, "Desktop/Bwsdata");
        // The federation programs' own folders stay in the Documents folder itself when the
        // exchange folders are gathered.
        default: return onder(tlm::DocumentenZelf(documentenMap), bridgeIt ? "Bridge-It/BWSdata" : "NBB-Rekenprogramma/BWSdata");
    }
}

}  // namespace modBWSkeuze
