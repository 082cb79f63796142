#include "Terminalinvoer.h"

#include "AccessBestand.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace tlm {

bool IsWissing(const QString& opmerking) {
    return opmerking.trimmed().compare(QLatin1String("RESULT ERASED"), Qt::CaseInsensitive) == 0;
}

namespace {

// The number of the digits d[van, van + n); -1 when one of them is no digit.
int Cijfers(const QString& d, qsizetype van, qsizetype n) {
    int v = 0;
    for (qsizetype i = van; i < van + n; ++i) {
        const char16_t c = d[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The forms a terminal database writes, read by hand: a table of a few thousand rows is read
// at every refresh of the monitor, and a parse by format string costs many times more.
std::optional<QDate> SnelleDag(const QString& d) {
    if (d.size() == 10 && d[4] == u'-' && d[7] == u'-') {
        const int j = Cijfers(d, 0, 4), m = Cijfers(d, 5, 2), g = Cijfers(d, 8, 2);
        if (j >= 0 && m >= 0 && g >= 0) return QDate(j, m, g);
    }
    if ((d.size() == 8 || d.size() == 10) && d[2] == u'/' && d[5] == u'/') {
        const int m = Cijfers(d, 0, 2), g = Cijfers(d, 3, 2), j = Cijfers(d, 6, d.size() - 6);
        if (m >= 0 && g >= 0 && j >= 0) return QDate(d.size() == 8 ? (j < 50 ? 2000 + j : 1900 + j) : j, m, g);
    }
    return std::nullopt;
}

// The day of a DateLog ("05/03/23 00:00:00" as Access writes it, or "2026-11-26").
qint64 Dag(const QString& tekst) {
    const QString d = tekst.trimmed().section(u' ', 0, 0);
    if (d.isEmpty()) return 0;
    if (const auto snel = SnelleDag(d); snel && snel->isValid()) return snel->toJulianDay();
    QDate dag = QDate::fromString(d, Qt::ISODate);
    if (!dag.isValid()) {
        dag = QDate::fromString(d, QStringLiteral("MM/dd/yy"));
        if (dag.isValid() && dag.year() < 1950) dag = dag.addYears(100);
    }
    if (!dag.isValid()) dag = QDate::fromString(d, QStringLiteral("MM/dd/yyyy"));
    return dag.isValid() ? dag.toJulianDay() : 0;
}

// The time of a TimeLog ("12/30/99 20:14:05" as Access writes it, or "20:10:00").
int Tijd(const QString& tekst) {
    const QString t = tekst.trimmed().section(u' ', -1);
    if (t.isEmpty()) return -1;
    if (t.size() == 8 && t[2] == u':' && t[5] == u':') {
        const int h = Cijfers(t, 0, 2), m = Cijfers(t, 3, 2), sec = Cijfers(t, 6, 2);
        if (h >= 0 && m >= 0 && sec >= 0 && QTime::isValid(h, m, sec)) return QTime(h, m, sec).msecsSinceStartOfDay();
    }
    QTime uur = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!uur.isValid()) uur = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (!uur.isValid()) uur = QTime::fromString(t, QStringLiteral("HH:mm"));
    return uur.isValid() ? uur.msecsSinceStartOfDay() : -1;
}

long long Getal(const QString& t) {
    bool ok = false;
    const long long n = t.trimmed().toLongLong(&ok);
    if (ok) return n;
    const double d = t.trimmed().toDouble(&ok);
    return ok ? static_cast<long long>(d) : -1;
}

}  // namespace

StaandeInvoer LaatsteInvoer(const platform::AccessTabel& rd) {
    const int cS = rd.kolom(QStringLiteral("Section")), cT = rd.kolom(QStringLiteral("Table")),
              cR = rd.kolom(QStringLiteral("Round")), cB = rd.kolom(QStringLiteral("Board")),
              cD = rd.kolom(QStringLiteral("DateLog")), cU = rd.kolom(QStringLiteral("TimeLog")),
              cI = rd.kolom(QStringLiteral("ID")), cM = rd.kolom(QStringLiteral("Remarks"));
    const auto veld = [&rd](std::size_t r, int k) { return k < 0 ? QString() : rd.rijen[r].value(k); };
    using Sleutel = std::tuple<QString, long long, long long, long long>;
    using Moment = std::tuple<qint64, int, long long, std::size_t>;
    struct Nieuwste {
        Moment moment;
        std::size_t rij;
        bool gewist = false;  // that newest row is an erasure
    };
    std::map<Sleutel, Nieuwste> nieuwste;
    std::vector<std::map<Sleutel, Nieuwste>::iterator> plekVan;  // each row's board
    plekVan.reserve(rd.rijen.size());
    StaandeInvoer uit;
    for (std::size_t r = 0; r < rd.rijen.size(); ++r) {
        const Sleutel k{veld(r, cS).trimmed().toUpper(), Getal(veld(r, cT)), Getal(veld(r, cR)), Getal(veld(r, cB))};
        const Moment m{Dag(veld(r, cD)), Tijd(veld(r, cU)), Getal(veld(r, cI)), r};
        auto [plek, nieuw] = nieuwste.try_emplace(k, Nieuwste{m, r});
        plekVan.push_back(plek);
        if (nieuw) continue;
        ++uit.vervangen;
        if (plek->second.moment < m) plek->second = {m, r};
    }
    for (auto& [k, w] : nieuwste) {
        if (!IsWissing(veld(w.rij, cM))) {
            uit.rijen.push_back(w.rij);
            continue;
        }
        w.gewist = true;
        ++uit.wissingen;
        uit.gewist.push_back(w.rij);
    }
    // The entries of a board whose newest row is an erasure, in table order.
    for (std::size_t r = 0; r < rd.rijen.size(); ++r)
        if (plekVan[r]->second.gewist && !IsWissing(veld(r, cM))) uit.weggenomen.push_back(r);
    std::sort(uit.rijen.begin(), uit.rijen.end());
    std::sort(uit.gewist.begin(), uit.gewist.end());
    return uit;
}

}  // namespace tlm
