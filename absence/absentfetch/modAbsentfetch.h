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
// it is a relative path; the folder of the file when it names another club folder, of a club
// copied or moved); empty when the file or the line is missing or the value empty.
QString DataMap(const QString& programmaMap);
// The folders of Mappen.ini as the start finds them: a club copied or moved is said once (the
// program then works in its own folder); a folder that is not there is said, and false: the
// program then makes nothing and ends. The read-only mark on what the program writes (its
// settings and the notices fetched) is said once. True without a Mappen.ini.
bool ControleerMappen(const QString& programmaMap, tlm::Meldingen& meldingen);
// The suite's PDF folder: the value of "TLMPDF=" (as the data folder is taken); empty when
// the file or the line is missing.
QString PdfMap(const QString& programmaMap);

}  // namespace absentfetch::modAbsentfetch
