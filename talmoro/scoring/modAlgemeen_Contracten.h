#pragma once
// The contracts file reader of the session: HandCtr.txt into the score table ScoreTabel.

namespace talmoro {
struct Staat;
}

namespace modAlgemeen {

// Reads ContractenBestand into ScoreTabel [line][board][pair row][field 0..13] and
// SplitsTafels, scoring every played contract. LeesStatus 0, or 1 with a warning when
// the file cannot be read (the tables then keep their contents). Records of
// combination-table lines are left out; records that do not fit the table are left out
// and reported in one warning. Sets ContraZit and KwetsbaarheidCyclus.
void LeesContracten(talmoro::Staat& st);

}  // namespace modAlgemeen
