#pragma once
// The hand-over file Mappen.ini that the main program writes for the other programs:
// where the data folders are and which session, competition, round and lines are active.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

// What one computer keeps for itself in Mappen.ini: its own path to the club folder and to its
// Documents folder. Two computers that share a club reach it by their own paths (a local disk on
// one, a network drive on the other) and each has its own Documents folder; each main program
// writes its own beside the other's ("TLMmap@pc-zaal=", "WINMAP@pc-zaal=").
struct ComputerMappen {
    QString TLMMAP;
    QString WINMAP;
};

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
    // The computer whose main program wrote the values above ("TLMpc="); empty in a file of an
    // older version, whose folders are those of the computer that wrote it last.
    QString TLMPC;
    // Each computer's own folders, by its name as the keys hold it (MappenIniComputerSleutel),
    // upper-cased.
    QMap<QString, ComputerMappen> computers;

    bool competitie() const;   // COMPET is 1
    int ronde() const;         // ACTCRO as a whole number (0 when absent)
    int zitting() const;       // ACTCZI as a whole number (0 when absent)
    // The folders the computer `computer` keeps for itself; none when it has not written here.
    std::optional<ComputerMappen> VanComputer(const QString& computer) const;
    // True when the values above were written by another computer than `computer` (the file
    // names its writer, and that is another).
    bool VanAndereComputer(const QString& computer) const;
};

// The key of a computer's own value: "TLMmap=" and "pc-zaal" give "TLMmap@pc-zaal=" (the name
// as it stands in a file name, platform::ComputerInBestandsnaam). A reader of an older version
// takes it for a key it does not know.
QString MappenIniComputerSleutel(const QString& sleutel, const QString& computer);

// The lines of Mappen.ini as the main program on the computer `computer` writes them over the
// file's lines `bestaand`: its own lines `eigen` in their order, then the computer that wrote
// them ("TLMpc=") and this computer's own folders (from the TLMmap and WINMAP lines of `eigen`),
// then every other line of the file as it stood: another computer's folders, keys of another
// program or version. A line of `bestaand` with a key of these goes, as do lines of blanks.
QStringList MappenIniRegelsVanComputer(const QStringList& bestaand, const QStringList& eigen, const QString& computer);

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
