#pragma once
// The source side of the exporter: reading a chosen deal file into the source table by its
// kind (BigDeal files, a saved Playbridge page, a spreadsheet saved as CSV), and emptying it.
#include <QString>

namespace zkexporter {
struct Staat;

namespace modBron {

// Empties the source side: table, card codes, transferable boards; BronGeladen 0.
void ResetBron(Staat& st);
// Reads `pad` for the chosen source kind (st.BronKeuze) and makes the card codes. 0 when a
// series was loaded; 1 when the read failed or was refused (the source side is empty then).
[[nodiscard]] int LeesBronBestand(Staat& st, const QString& pad);
// The dialog filter of each source kind.
QString BronFilter(int keuze);
QString BronStartMap(const Staat& st);

}  // namespace modBron
}  // namespace zkexporter
