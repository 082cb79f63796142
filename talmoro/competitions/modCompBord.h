#pragma once
// The round and session board of the competition window: running index arithmetic and
// the geometry in millimetres; and the program starts from the board (the seating
// program for a session or a whole round, the deal exporter, the absence fetcher) with
// the Mappen.ini values they find.

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modCompBord {

using talmoro::Staat;

// Running board index n (1..R*Z) to round and session, Z sessions per round.
int HaalRo(int n, int z);
int HaalZit(int n, int z);

inline constexpr double kBovenMarge = 7, kKiesLinks = 3, kIndeelLinks = 66, kHoogte = 5;
inline constexpr double kRondeKnopBreedte = 37, kZitKnopBreedte = 30, kKiesKnopBreedte = 20;
inline constexpr double kRondeLabelBreedte = 27, kAfLinks = 106, kRijAfstand = 5.5;

double BlokHoogte(int zittingen);                 // 5.5 Z + 12.5
double VlakHoogte(int rondes, int zittingen);     // R (5.5 Z + 12.5) + 10
double RondeTop(int ronde, int zittingen);        // top of round r's block and its seat button
double ZittingTop(int ronde, int j, int zittingen);  // top of the j-th session row of round r

// State for choosing session z of round r of the competition (also before seating it).
void KiesZitting(Staat& st, const QString& competitie, int ronde, int zitting);
// Seats one session: Mappen.ini with the session, then the seating program, to which the
// session is handed over; it is held here again once that program has ended. False with a
// warning when another program holds the session (nothing is written then), when
// Mappen.ini cannot be written or when the program cannot be started.
[[nodiscard]] bool StartSeatoraZitting(Staat& st);
// Seats a whole round: "ActCZi=0", "SpInde=1", then the seating program; refused as above
// while another program holds the round.
[[nodiscard]] bool StartSeatoraRonde(Staat& st, const QString& competitie, int ronde);
// The deal exporter of the chosen session ("/TLM2", "/" + data folder), not waited for.
bool StartZKexporter(Staat& st);
// The absence fetcher, waited for.
bool StartAbsentfetch(Staat& st);

}  // namespace modCompBord
