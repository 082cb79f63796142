#pragma once
// A page of the Playbridge deal generator saved as text: its boards into the deal table.
// Shared by the dealing programs and the deal exporter.
#include <QString>

namespace tlm {
class Meldingen;
struct SpelTabel;

namespace modPlaybridge {
// The status word: 0 read, 1 refused or broken (after a message).
[[nodiscard]] int LeesPlaybridge(const QString& pad, SpelTabel& t, Meldingen& m);
// The address of the generator's form on the host of the setting.
QString GeneratorAdres(const QString& host);
// The working instructions of the window, for the folder the page is saved in.
QString Werkwijze(const QString& playbridgeMap);
}  // namespace modPlaybridge

}  // namespace tlm
