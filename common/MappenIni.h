#pragma once
// The hand-over file Mappen.ini that the main program writes for the other programs:
// where the data folders are and which session, competition, round and lines are active.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

struct MappenIni {
    QString TLMMAP;    // the suite's data folder
    QString COMMAP;    // folder with one folder per competition
    QString ACTCOM;    // active competition; empty when none is chosen
    QString CLUBNA;    // the club's name
    QString ZITMAP;    // folder with one folder per loose session
    QString ACTZIT;    // active loose session
    QString COMPET;    // "1" when the active session belongs to a competition
    QString ACTCRO;    // active round of the active competition
    QString ACTCZI;    // active session within that round
    QString INDIVI;    // "1" for an individual session
    QString SPEMAP;    // folder of the member file
    QString WINMAP;    // the user's documents folder
    QString NBBSLMAP;  // the slam ranking's team-session folder in the documents folder
    QString DFIMPG;    // member group of players imported from the federation program
    QString TLMPDF;    // folder for PDF files
    QString WIN2PDF;   // not 0 when PDF files go through the PDF printer driver
    QString APPEXE;    // file name of the main program
    QString ADMMAP;    // folder of the programs' own settings files
    QString INDMAP;    // folder with one folder per individual session
    QString NEWPAGR;   // "1" when fixed pairs are kept in one file per group-subgroup
    QString ZOD28UIT;  // "1" when the federation program's member database is not offered
    QString ODKEYS;    // codes of the options the club has switched off
    QString RANKMAP;   // folder with one folder per ranking session
    QString PLINTOMAP; // folder of the seating optimiser

    bool competitie() const;   // COMPET is 1
    int ronde() const;         // ACTCRO as a whole number (0 when absent)
    int zitting() const;       // ACTCZI as a whole number (0 when absent)
};

// Where a program finds Mappen.ini: in its own folder, or, when that folder's path holds
// the program's development-folder marker (for example "Primset", any case), in the parent:
// the path up to and including its last separator. That rule is for the program's source
// folder only: a folder whose own name holds the marker takes the parent's file (its own when
// only it has one), any other folder keeps its own file and takes the parent's only when it
// has none ("…/Club Webkalo-site/club" with its Mappen.ini is a club like any other).
QString MappenIniPad(const QString& programmaMap, const QString& ontwikkelMerk = QString());

// Reads the lines: a line matches a key when its upper-cased start equals the key with
// its "="; the value is the rest after the first "=", without the blanks and tabs an editor
// left around it (InstellingWaarde); a later line wins.
MappenIni LeesMappenIniRegels(const QStringList& regels);

// A folder value of the file at `bestand`: a relative path (a club folder that was moved or
// copied, like the demo club) taken from the folder that holds the file; others as they stand.
QString MapVanuitBestand(const QString& bestand, const QString& map);

// Reads the file; empty when it is missing or cannot be read. A folder value that is a
// relative path (a club folder that was moved or copied, like the demo club) is taken from
// the folder that holds the file.
[[nodiscard]] std::optional<MappenIni> LeesMappenIni(const QString& pad);

// The folder values of the file, for a routine that takes each of them elsewhere.
std::vector<QString MappenIni::*> MappenIniMapvelden();

}  // namespace tlm
