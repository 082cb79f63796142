#pragma once
// The machine test log "TestLogFile.txt" of the last dealing run as a time chart, window-free:
// reading the log, and the chart's lines and texts in chart coordinates. x is in
// milliseconds, an event at time t lying at x = 800 + (t - t0) (one x unit is z twips wide on
// the screen); y is in twips upward from the chart's bottom edge. A text has its top-left
// corner at its point.
//
//     const auto log = LogAnalyse::LeesTestlog(pad);          // nothing when unreadable
//     const auto tekening = LogAnalyse::TekenLogAnalyse(*log); // lines, texts, remarks

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace LogAnalyse {

// All lines of the log, and the timed ones: not blank after trimming and holding a comma.
struct Testlog {
    QStringList List1;
    QStringList List2;
};

[[nodiscard]] std::optional<Testlog> LeesTestlog(const QString& pad);
// The whole number before the first comma; nothing when it is not one.
std::optional<qint64> RegelTijd(const QString& regel);
// A card sort value (100 x suit + rank, suits K R H S as 1-4, ranks 2-14) as two letters:
// 304 is "H4", 314 "HA", 410 "ST", 112 "KV". A digit that names no suit or rank shows as "?".
QString KaartNaam(int waarde);
// The read-out of a click at chart x: "Wijzer: 1234msec", or "Wijzer: " left of the origin.
QString WijzerTekst(double x);

struct Lijn {
    double x1, y1, x2, y2;
    QColor kleur;
};
struct Tekst {
    double x, y;
    QString tekst;
    QColor kleur = Qt::black;
    double punten = 8.25;
    bool midden = false;   // centred on x
};

inline const QColor kLogGrijs{200, 200, 200};
inline const QColor kLogRood{255, 0, 0};
inline const QColor kLogBlauw{0, 0, 255};

struct Tekening {
    qint64 t0 = 0;
    qint64 span = 0;
    double breedte = 1500;   // x units: span + 1500
    std::vector<Lijn> lijnen;
    std::vector<Tekst> teksten;
    int schoten = 0;
    std::array<int, 4> openingen{};
    QString opmerkingen;     // the remarks box
};

// The chart's constants.
constexpr double kOorsprong = 800;
constexpr double kAs = 300;
constexpr double kBovenkant = 3900;
constexpr double kRegelHoogte = 200;   // one printed line, twips

Tekening TekenLogAnalyse(const Testlog& log);

}  // namespace LogAnalyse
