#pragma once
// What the two timing displays draw, window-free: the opener chart of the last run (bands
// of the camera reading and the four compartments against time) and the time-distribution
// listings and per-card lateness of the flaps.
#include <QString>
#include <QStringList>
#include <vector>

namespace zorkan {
struct Staat;
}

namespace modGrafieken {
using zorkan::Staat;

struct OpenerBalk {
    int spoor = 0;      // 5 camera, 4..1 compartments 1..4
    int x = 0, breedte = 0, hoogte = 0;  // from the axis upwards
};
struct OpenerMerk {
    int x = 0;
    int soort = 0;      // 1 whole second (black), 2 half second (mid grey), 3 other 100 ms (light grey)
};
struct OpenerGrafiek {
    bool leeg = true;   // no span: "Er zijn geen tijden geregistreerd"
    qint64 tijdspanne = 0;
    int a = 0, b = 0, c = 0;
    double q = 0;       // ms per pixel
    std::vector<OpenerBalk> balken;
    std::vector<OpenerMerk> merken;
    std::vector<std::pair<int, QString>> seconden;  // x of the centre, "1,0s"
    QStringList bandnamen;  // "vak 1 (n)" .. "vak 4 (n)", "KaartLeestijd"
    QString kop;
};
// The chart on a surface of `breedte` x `hoogte` pixels from the opener events of the run.
// Spans of any length are drawn (the counters are 64-bit).
OpenerGrafiek BerekenOpenerGrafiek(const Staat& st, int breedte, int hoogte, QChar decimaalTeken);

// Time trace listings: all entries (the two "Begin" lines of the flap routines left out
// unless `nozw`) and the entries that hold one of `woorden` (upper case).
QString ToonAlleRegels(const Staat& st, bool nozw);
QString ToonSelectieRegels(const Staat& st, const QStringList& woorden);
// The planned opening delay of compartment k after LDR3 (ms).
double GeplandeOpening(const Staat& st, int vak);
// The radius of the lateness circle of a flap that opened `laat` ms after its planned
// moment: none (0) up to 10 ms.
double LaatheidStraal(double laat);

}  // namespace modGrafieken
