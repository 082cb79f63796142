/*
 * Turns the machine's log file into chart data without painting anything. LeesTestlog splits the
 * file into List1, the lines as they stand, and List2, the candidates for a time. TekenLogAnalyse
 * takes both, lets RegelTijd drop the candidates without a number, and places the rest relative to
 * the first time found. The result is one Tekening, filled section by section from the time scale
 * up to the remarks. WijzerTekst goes the other way, from a chart x back to milliseconds.
 */
#include "LogAnalyse.h"

#include "Bestanden.h"

#include <QFileInfo>

namespace LogAnalyse {

std::optional<Testlog> LeesTestlog(const QString& pad, QString* fout) {
    // A missing file is tested apart so that it gets its own message; when reading fails, the
    // reason is left to LeesBestand. fout may be null, and then only the empty result tells of the
    // failure.
    if (!QFileInfo::exists(pad)) {
        if (fout) *fout = QStringLiteral("Het bestand ") + pad + QStringLiteral(" is niet te vinden.");
        return std::nullopt;
    }
    const auto bytes = tlm::LeesBestand(pad, fout);
    if (!bytes) return std::nullopt;
    Testlog log;
    const QString inhoud = QString::fromLatin1(*bytes);
    QStringList regels = inhoud.split(u'\n');
    // A file that ends in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b"
    // and "". Only that last piece goes; blank lines inside the log stay in List1.
    if (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
    for (QString r : regels) {
        if (r.endsWith(u'\r')) r.chop(1);
        log.List1 << r;
        if (!r.trimmed().isEmpty() && r.contains(u',')) log.List2 << r;
    }
    return log;
}

std::optional<qint64> RegelTijd(const QString& regel) {
    const int komma = regel.indexOf(u',');
    if (komma < 0) return std::nullopt;
    bool ok = false;
    // "1000,  Zorkan: 3" gives 1000. In "Shot-Shot tijd: 3, 4" the part before the comma is no
    // number, so ok is false and the line gets no place on the chart, although List2 holds it.
    const qint64 t = regel.left(komma).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(t) : std::nullopt;
}

QString KaartNaam(int waarde) {
    const QString s = QString::number(waarde);
    if (s.size() < 3) return QStringLiteral("??");
    static const QString kleuren = QStringLiteral("KRHS");
    const int kleur = s.at(0).digitValue();
    // The range test keeps the index within the four letters, also for a minus sign, whose
    // digitValue is -1. Suit and rank fail separately: 502 becomes "?2" and 115 becomes "K?".
    const QChar k = kleur >= 1 && kleur <= 4 ? kleuren.at(kleur - 1) : u'?';
    const int rang = s.mid(1, 2).toInt();
    static const QString hoog = QStringLiteral("TBVHA");
    QChar r = u'?';
    if (rang >= 2 && rang <= 9) r = QChar(u'0' + rang);
    else if (rang >= 10 && rang <= 14) r = hoog.at(rang - 10);
    return QString(k) + r;
}

QString WijzerTekst(double x) {
    // The cast drops the fraction, so x = 800.9 gives 0 and shows no number, just like a click on
    // the origin itself.
    const auto ms = static_cast<qint64>(x - kOorsprong);
    return ms > 0 ? QStringLiteral("Wijzer: ") + QString::number(ms) + QStringLiteral("msec") : QStringLiteral("Wijzer: ");
}

namespace {

// The card after "Na Shot-Leescamera: ": two characters, "1" as second becoming "T".
std::optional<QString> laShotLabel(const QString& regel) {
    static const QString merk = QStringLiteral("Na Shot-Leescamera: ");
    const int p = regel.indexOf(merk);
    QString twee = regel.mid(p + merk.size(), 2);
    while (twee.size() < 2) twee += u' ';
    // Two spaces after the mark mean that no card was read, and the caller then draws "##". The
    // padding above makes sure that there is a second character to look at, even when the line
    // ends early.
    if (twee.trimmed().isEmpty()) return std::nullopt;
    if (twee.at(1) == u'1') twee[1] = u'T';
    return twee;
}

}  // namespace

Tekening TekenLogAnalyse(const Testlog& log) {
    Tekening t;
    // The first and the last time of the lines that carry one.
    std::vector<std::pair<qint64, QString>> getimed;
    for (const QString& r : log.List2)
        if (const auto tijd = RegelTijd(r)) getimed.emplace_back(*tijd, r);
    if (!getimed.empty()) {
        t.t0 = getimed.front().first;
        // The lines keep the order of the log and are not sorted, so the span runs from the first
        // timed line to the last: 1000 to 4500 gives 3500. A last time before the first would be
        // negative and is held at 0.
        t.span = std::max<qint64>(0, getimed.back().first - t.t0);
    }
    t.breedte = static_cast<double>(t.span) + 1500;
    const double eind = kOorsprong + static_cast<double>(t.span);
    const auto lijn = [&](double x1, double y1, double x2, double y2, QColor k = Qt::black) {
        t.lijnen.push_back({x1, y1, x2, y2, k});
    };
    const auto tekst = [&](double x, double y, const QString& s, QColor k = Qt::black, double p = 8.25, bool m = false) {
        t.teksten.push_back({x, y, s, k, p, m});
    };

    // The time scale.
    lijn(kOorsprong, kAs, eind, kAs);
    // The three loops include ms = 0, so a log without times still gets its zero mark. The ticks
    // rise 200 at whole seconds, 150 at half seconds and 100 at tenths.
    for (qint64 ms = 0; ms <= t.span; ms += 1000) {
        const double x = kOorsprong + static_cast<double>(ms);
        lijn(x, kAs, x, kBovenkant, kLogGrijs);
        lijn(x, kAs, x, kAs + 200);
        tekst(x, 295, QString::number(ms), Qt::black, 8.25, true);
        if (ms == 0) tekst(950, 298, QStringLiteral("(msec)"));
    }
    for (qint64 ms = 0; ms <= t.span; ms += 100) {
        const double x = kOorsprong + static_cast<double>(ms);
        lijn(x, kAs, x, kAs + 100);
    }
    for (qint64 ms = 0; ms <= t.span; ms += 500) {
        const double x = kOorsprong + static_cast<double>(ms);
        lijn(x, kAs, x, kBovenkant, kLogGrijs);
        lijn(x, kAs, x, kAs + 150);
    }
    tekst(100, 460, QStringLiteral("Tijdschaal"));

    // The camera shots and the cards read at them.
    lijn(kOorsprong, 900, eind, 900, kLogGrijs);
    for (const auto& [tijd, r] : getimed) {
        const double x = kOorsprong + static_cast<double>(tijd - t.t0);
        if (r.contains(QLatin1String("Camerashot"))) {
            lijn(x, 900, x, 1100, kLogRood);
            ++t.schoten;
        }
        if (r.contains(QLatin1String("Na Shot-Leescamera"))) {
            lijn(x, 900, x, 1100);
            if (const auto kaart = laShotLabel(r)) tekst(x - 60, 1290, *kaart, Qt::black, 8);
            else tekst(x - 60, 1360, QStringLiteral("##"), kLogRood, 12);
        }
    }
    tekst(100, 1300, QStringLiteral("Shots"));
    tekst(100, 1300 - kRegelHoogte, QString::number(t.schoten) + u'x');

    // One row per compartment: the openings with their cards, the closings.
    static const char* const rijNamen[] = {"Vak-1 (N)", "Vak-2 (O)", "Vak-3 (W)", "Vak-4 (Z)"};
    for (int k = 1; k <= 4; ++k) {
        // The base lines lie at 1500, 2100, 2700 and 3300. The highest text of the top row then
        // starts at 3700, still below kBovenkant.
        const double b = kAs + 600.0 * (k + 1);
        lijn(kOorsprong, b, eind, b, kLogGrijs);
        const QString open = QStringLiteral("VAK-%1 open").arg(k);
        const QString sluit = QStringLiteral("VAK-%1 sluit").arg(k);
        int j = 0;
        for (const auto& [tijd, r] : getimed) {
            const double x = kOorsprong + static_cast<double>(tijd - t.t0);
            if (r.contains(open)) {
                lijn(x, b, x, b + 200, kLogBlauw);
                lijn(x, b + 200, x + 270, b + 200, kLogBlauw);
                const int p = r.indexOf(QLatin1String("kaart "));
                const int waarde = p < 0 ? 0 : r.mid(p + 6, 3).trimmed().toInt();
                tekst(x + 30, b + 400, KaartNaam(waarde));
                ++j;
            }
            if (r.contains(sluit)) lijn(x, b, x, b + 200, kLogRood);
        }
        t.openingen[k - 1] = j;
        tekst(100, b + 400, QString::fromLatin1(rijNamen[k - 1]));
        // A full hand is thirteen cards; a different number of openings, too few or too many,
        // stands out in red.
        tekst(100, b + 400 - kRegelHoogte, QString::number(j) + QStringLiteral("x open"), j == 13 ? QColor(Qt::black) : kLogRood);
    }

    // The first empty tray and the first motor stop.
    for (const auto& [tijd, r] : getimed) {
        if (!r.contains(QLatin1String("Kaartbak leeg"))) continue;
        const double e = kOorsprong + static_cast<double>(tijd - t.t0);
        lijn(kOorsprong, 730, e, 730, kLogRood);
        tekst(e + 40, 870, QStringLiteral("Bak leeg"));
        lijn(e, 780, e, 680, kLogRood);
        break;
    }
    for (const auto& [tijd, r] : getimed) {
        if (!r.contains(QLatin1String("Motor stopt"))) continue;
        const double e = kOorsprong + static_cast<double>(tijd - t.t0);
        lijn(kOorsprong, 600, e, 600, kLogRood);
        tekst(e - 700, 810, QStringLiteral("Motor stopt"));
        lijn(e, 650, e, 550, kLogRood);
        break;
    }

    // The remarks at the end of the run.
    bool opmerkingen = false;
    // This walks List1 because remarks need not hold a comma and would be absent from List2. After
    // the heading each line is taken over with an indent, blank ones included.
    for (const QString& r : log.List1) {
        if (!opmerkingen && r.startsWith(QLatin1String("Opmerkingen"))) {
            opmerkingen = true;
            t.opmerkingen = r + QStringLiteral("\r\n");
        } else if (opmerkingen) {
            t.opmerkingen += QStringLiteral("      ") + r + QStringLiteral("\r\n");
        }
    }
    return t;
}

}  // namespace LogAnalyse
