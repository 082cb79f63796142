#pragma once
// The fetcher's start-up: where its Mappen.ini is and the data folder it names.

#include <QString>

namespace tlm {
class Meldingen;
}

namespace absentfetch::modAbsentfetch {

// Mappen.ini of the program folder, or of its parent when the folder's path holds
// "Absentfetch" in any case (a copy run from its development folder).
QString MappenIniPad(const QString& programmaMap);
// The data folder: the value of the last "TLMmap=" line (relative to the file's folder when
// it is a relative path); empty when the file or the line is missing or the value empty.
QString DataMap(const QString& programmaMap);
// The folders of Mappen.ini as the start finds them: a data folder that is not there (a file
// of another computer) is said, and false: the program then makes nothing and ends. The
// club's files with the read-only mark are said once. True without a Mappen.ini.
bool ControleerMappen(const QString& programmaMap, tlm::Meldingen& meldingen);
// The suite's PDF folder: the value of "TLMPDF=" (relative to the file's folder when it is a
// relative path); empty when the file or the line is missing.
QString PdfMap(const QString& programmaMap);

}  // namespace absentfetch::modAbsentfetch
