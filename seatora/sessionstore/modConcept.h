#pragma once
// Concept files: an unfinished seating saved under a numbered name, and read back.

#include <QString>

namespace seatora {

struct Staat;

namespace modAlgemeen {

QString ConceptBasisNaam(const Staat& st);
// Saves the board and the label texts as the next free number 00..99; the file name
// written, empty on failure (with its message).
[[nodiscard]] QString BewaarConcept(Staat& st);
// Reads ConceptBestandNaam; `secties` "1,2,": the board and the label texts. Both change only
// when the whole file was read; a file that cannot be read (a missing section, a line
// without its seven values, a count beyond what a board holds) changes nothing and is named
// with its line in the message. FoutVlag 0, or 1 after the message; false then.
[[nodiscard]] bool LeesConcept(Staat& st, const QString& secties);

}  // namespace modAlgemeen

namespace modBord {
// Label numbers of a read concept turned into the current labels by name.
void LabelnrsNaarRE_vanuitClient(Staat& st);
}

}  // namespace seatora
