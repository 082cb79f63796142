#pragma once
// The movement list Schemas.txt, read the same way by every program of the suite.
//
// A block is a header line (characters 1-8 the schema number with leading zeros, 9 "P",
// 10-11 pairs, 12 "R", 13-14 rounds, 15 "T", 16-17 tables, 18 "G", 19-20 board groups,
// 21-22 "##", from 23 the name with "_" for blanks), a description line, a heading line and
// one line per round: "Ronde 3|11- 4:C|12- 6:D" (per table "|", NS pair in two characters,
// "-", EW pair in two characters, ":", board-group letter). The file is read item by item
// (an item ends at a comma or a line end, blanks around it dropped, empty lines skipped).
// The first item after the round lines that does not begin with "Ronde" ends the block; so
// does the end of the file.

#include <QString>
#include <QStringList>

namespace tlm {

// True for a header line: characters 21-22 are "##".
bool IsSchemaKop(const QString& item);

// The fields of a header line; numbers that are not there read as 0.
struct SchemaKopVelden {
    int nummer = 0, paren = 0, rondes = 0, tafels = 0, groepen = 0;
    QString naam;  // from character 23
};
SchemaKopVelden LeesSchemaKop(const QString& kop);

// The header of every schema at its number (0..highest, empty where no schema is); a later
// header with the same number replaces an earlier one.
struct SchemaLijstGelezen {
    bool ok = false;
    QStringList lijst;
    QString foutKop;  // a header whose number does not fit a 16-bit number (lijst then empty)
    // A file cut short: a line that begins as a header does ("00000017P") but is none, or a
    // header after which the file ends within its description and heading. The line (1-based)
    // and why; lijst then empty.
    int foutRegel = 0;
    QString reden;
};
SchemaLijstGelezen LeesSchemaLijst(const QString& inhoud);

// One block read from the file: `gevonden` false when the file holds no such number (the
// lines then stay empty and `ok` true); `ok` false when the file ends within the block's
// first two lines, or a round line has no "|" where its tables must stand.
struct SchemaBlok {
    bool gevonden = false;
    bool ok = true;
    QStringList regels;
};
// The round lines of schema `nummer` as the combination tables search them: line number
// (two digits), "-", round number (two digits), "-", the round line from its first "|"
// ("01-03-|11- 4:C|12- 6:D"); a blank is appended when the line ends in ":".
SchemaBlok SchemaRondes(const QString& inhoud, int lijn, int nummer);
// The schema for display: the description, ten blanks and the heading line, then the round
// lines as they stand.
SchemaBlok SchemaTekst(const QString& inhoud, int nummer);

}  // namespace tlm
