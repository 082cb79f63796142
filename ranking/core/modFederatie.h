#pragma once
// Session results of the federation's scoring program: the XML export of version 4 and the
// result text of version 2.8. Both are turned into an intermediate percentages file (extension
// "tmp") in the club's rankings folder, in the layout of the main program's result file; the
// chosen file is only read (it may lie on a stick or a CD where nothing can be written).

#include <QString>

namespace ranking {
struct RankStaat;
}

namespace ranking::modFederatie {

// The chosen file's name up to its last "." followed by "tmp", in the rankings folder.
QString TussenPad(const RankStaat& st, const QString& bestand);

struct XmlKop {
    bool gelezen = false;
    QString naam, datum;
    int butler = -1;  // 0 matchpoints, 1 Butler imps, -1 unknown
    QString label;    // name, four blanks, date as d-mmm-yyyy
};
XmlKop LeesXmlKop(const QString& bestand);

// A federation number in the form in which numbers are compared: as a number, so blanks
// around it and leading zeros do not count ("02100005" is "2100005"); a number that is zero
// gives empty, as an empty one: no number, the number of a guest, who gets key 0 (no member).
// A text that is not only digits is compared as it stands, without the blanks around it.
QString NBBnrVorm(const QString& nr);

// Writes the intermediate file of an XML result (a player without a number, empty or zero, as
// key 0). LeesFout 1 (with its message) on failure; LeesFout 2 when a player's federation
// number matches no member: one message names every such player (pair, number and the name
// where the file has one) and nothing is written.
[[nodiscard]] bool LeesXmlUitslag(RankStaat& st, const QString& bestand);

// Score method from an NBB-2.8 file name: false for percentages ("..._0.txt").
bool Zod28IsButler(const QString& bestandsnaam);
// Name and date for the heading from an NBB-2.8 file name.
void Zod28NaamDatum(const QString& bestandsnaam, QString* naam, QString* datum);
// Writes the intermediate file of an NBB-2.8 result. LeesFout 2 for a federation number
// that matches no member, 1 on failure (a record that is not whole named by its line).
[[nodiscard]] bool LeesZOD28Uitslag(RankStaat& st, const QString& bestand);
// The two member keys of "nr1 - nr2", key 0 for a player without a number (empty or zero);
// messages and LeesFout 2 for numbers that match no member.
QString NBBnrsNaarKeys(RankStaat& st, const QString& spelers, const QString& namen);

}  // namespace ranking::modFederatie
