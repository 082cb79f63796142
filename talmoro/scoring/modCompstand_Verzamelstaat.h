#pragma once
// The session result sheet of one line.

namespace talmoro {
struct Staat;
}

namespace modCompstand {

// Computes the result sheet of line UitvLijn from the scored boards in ScoreTabel:
// UitslagTabel (per pair its rounds, total, boards played, score, arbitral correction),
// lstSort1 (one key "00000.000000--pp" per real pair), RangTabel with shared ranks, and,
// when PercZitSchrijven is 1, the rows of the session result file, which it then writes
// (PercZitToevoegen becomes 1). A line without pairs gets no sheet.
void BerekenVerzamelstaat(talmoro::Staat& st);

}  // namespace modCompstand
