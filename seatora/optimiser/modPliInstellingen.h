#pragma once
// The optimiser settings of the seating program, TLMpli.ini in the optimiser folder: seven
// lines "SAMP=", "BATCHAAN=", "PLILAAN=", "PLILMOD=", "PLIOPT=", "DEFPRC=", "RTOVERN=", each
// followed by its value, CR LF.

#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modPliInstellingen {

// OptInstellingenPad from PlintoMap.
QString InstellingenPad(const Staat& st);

// Reads OptInstellingenPad. Items (a value ends at its first comma) are matched against the
// keys without regard to case; a key given twice takes its last value, a missing key
// leaves its setting alone. A missing file or a number that does not fit 16 bits ends the
// reading: the five numbers take their defaults (200 samples, the others 0); the ranking
// competition and the rest-table switch keep what they held. No message for a missing file;
// the text returned names a number that does not fit. A number of samples outside
// kMinSamples..kMaxSamples (the console refuses a negative one, and 0 tries nothing) becomes
// 200; the text returned then says so. Else the text is empty.
inline constexpr int kMinSamples = 1;
inline constexpr int kMaxSamples = 10000;
[[nodiscard]] QString Load_TLMpliIniFile(Staat& st);

// The seven lines as written.
QStringList TLMpliRegels(const Staat& st);
// Writes them to OptInstellingenPad atomically. False with `fout` when that fails.
[[nodiscard]] bool Save_TLMpliIniFile(Staat& st, QString* fout = nullptr);

}  // namespace modPliInstellingen
}  // namespace seatora
