#pragma once
// Combination-table specifications: the session files "CTspecs-<L>.txt" and the in-memory
// table st.CTspecsTabel [line 0..26][row 0..20][field 0..15] with its indexes
// st.CombiTafelLijnen (per line the two letters of the lines sharing it) and
// st.CTLijnVerwijzing (per shared line the number of its combination-table line).
//   SchrijfCTspecs(st, lijn, pad)      writes one line's CTspecs file
//   ZoekCTspecsBestanden(st, map)      lists the files of a session folder into st.CTlijnen
//   LeesCTspecs(st)                    loads the files of every letter in st.CTlijnen
//   CTspecsWaarde(st, lijn, rij, veld) one value, "" outside the table

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modCTroutines {

using talmoro::Staat;

inline constexpr int kBovenLijn = 26;  // tlm::kCTBovenLijn
inline constexpr int kBovenRij = 20;   // tlm::kCTBovenRij
inline constexpr int kBovenVeld = 15;  // tlm::kCTBovenVeld
// Highest board number of a combination table (a line plays at most 99 boards).
inline constexpr int kBovenSpel = 99;

// Makes st.CTspecsTabel anew, 0..26 x 0..20 x 0..15, every value empty.
void MaakCTspecsTabel(Staat& st);
// The value of [lijn][rij][veld]; an empty text outside the table.
QString CTspecsWaarde(const Staat& st, int lijn, int rij, int veld);

// Writes the CTspecs file of combination-table line lijn to pad with the suite's writer
// (tlm::SchrijfCTspecs). LeesStatus 0; false with `fout` when the file cannot be written
// (the old file stays).
[[nodiscard]] bool SchrijfCTspecs(Staat& st, int lijn, const QString& pad, QString* fout = nullptr);

// Resets CombiTafelLijnen (element 0 only), CTLijnVerwijzing (0..26 zero) and CTlijnen;
// when the folder holds files "CTspecs-*.txt" (any letter case) it makes CombiTafelLijnen
// 0..26 and appends to CTlijnen the character after the first "-" of each name.
void ZoekCTspecsBestanden(Staat& st, const QString& map);

// The path of "CTspecs-<letter>.txt" in the active session's folder; empty when the
// session name is not one plain folder name.
QString CTspecsPad(const Staat& st, QChar letter);

// Loads the file of every letter of CTlijnen into CTspecsTabel and fills CombiTafelLijnen
// and CTLijnVerwijzing from row 1. LeesStatus 0 when all were read; on the first file that
// fails LeesStatus 1, the warning "Geen CTspecs-bestand aanwezig." and the loading stops.
void LeesCTspecs(Staat& st);

}  // namespace modCTroutines
