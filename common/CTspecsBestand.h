#pragma once
// The combination-table file "CTspecs-<letter>.txt" of a session: a first
// line with the upper bounds of the table (lines, rows, fields: "26,20,15"), then for every
// row 1..20 the fields 1..15 of one combination line joined by "," (no quotes; empty fields
// stay empty). The main program and the seating program write it with this routine.

#include "Tabel2.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tlm {

inline constexpr int kCTBovenLijn = 26;
inline constexpr int kCTBovenRij = 20;
inline constexpr int kCTBovenVeld = 15;

// The table [line 0..26] of [row 0..20][field 0..15], every value empty.
std::vector<TekstTabel> MaakCTspecsTabel();
// The lines of line `lijn`'s file; a line outside the table writes empty rows.
QStringList CTspecsRegels(const std::vector<TekstTabel>& tabel, int lijn);
// Writes them to `pad` atomically (CR LF, Windows-1252); false with `fout` on failure,
// the old file then kept.
[[nodiscard]] bool SchrijfCTspecs(const std::vector<TekstTabel>& tabel, int lijn, const QString& pad, QString* fout = nullptr);

}  // namespace tlm
