#pragma once
// The machine lines of ZKR.ini as the window "Machine parameters" edits them: its own list
// of lines and default position, building a line from the boxes, showing a line, saving,
// and measuring the belt speed with one card.
#include "Instellingbestand.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zorkan {
struct Staat;
}

namespace modTransport {
using zorkan::Staat;

// The texts of the window's boxes.
struct Velden {
    QString oms, spanning, meetafstand, bandsnelheid, aftrek, houdtijd, naloop;
    std::array<QString, 4> afst, corr;
    QString camera, camPositie, zoom;
    int spiegel = 0, flip = 0;
    QString hor, vert;
    bool operator==(const Velden&) const = default;
};

// The window's own list of machine lines. A machine line has no key of its own (its number is
// its place, and changes with it), so the list keeps what it read: the machine lines as the
// file held them, and for each entry where it came from (its index in GelezenRegels; -1 for a
// line added here). A save then knows what this window added, changed and deleted.
struct Lijst {
    QStringList MachineRegels;
    int DefaultPositie = 0;
    QStringList GelezenRegels;
    QList<int> Herkomst;
    std::optional<int> GelezenDefault;   // "TP000=" as read; none when the file had no such line
};

// Every line beginning with "TP": "TP000..." gives the default position, the others are
// listed whole. FoutStatus 1 with the not-found warning when the file is missing (the list is
// then empty, and read as nothing).
void LoadInifile_ZKR(Staat& st, Lijst& l);
// Line `n` from the boxes; `alsGetypt` keeps every box's text (Update), else "_AF1:" and
// "_LC2:".."_LC4:" are written as their numeric value (Toevoegen).
QString GenereerTPregel(int n, const Velden& v, bool alsGetypt);
// Fills the boxes from a line and sets the running program's globals the window sets.
void ToonMachineParameters(Staat& st, const QString& regel, Velden& v);
// The four travel times and the "1 cm =" text at a belt speed (blank at speed 0).
std::array<QString, 4> BerekenLooptijden(const Velden& v, double snelheid);
QString EenCmTekst(double snelheid);

// What this window changed since it read the file (`l`), put onto the file's lines as they are
// now (`bestand`, without the blanks at their ends): a machine line another program or computer
// added, changed or deleted meanwhile stays so, and every other line of the file stays where it
// is. A line is known by its text without its number (ZonderNummer): a line renumbered is the
// same line. A line changed here is written in its place; a line deleted here goes; a line added
// here comes after the file's last machine line. A file that changes has every machine line
// numbered to its place, so that no two lines share a number. The default position
// ("TP000=") is taken as a setting (VoegEigenWijzigingenIn). A line changed here that the other
// changed otherwise or deleted, and a line deleted here that the other changed, are in
// `andersGezet`, named by their machine code: here wins, and the other's line is said.
struct Samengevoegd {
    QStringList regels;
    std::vector<tlm::AndersGezet> andersGezet;
};
Samengevoegd VoegWijzigingenIn(const QStringList& bestand, const Lijst& l);
// Reads the file again and writes onto it what changed here (VoegWijzigingenIn); a file that
// then holds this already is not written. The list then holds the file as saved (the other's
// changes too), and the current machine is applied again. A file that is there but cannot be
// read is not written over. FoutStatus 1 and the warning when the file cannot be read or
// written (the list then stays as it was); the lines both changed are said.
[[nodiscard]] bool SaveInifile_ZKR(Staat& st, Lijst& l);
// The save of SaveInifile_ZKR without the current machine applied again (for a window that
// shows the saved list first: showing a line sets the machine's values too).
[[nodiscard]] bool BewaarZKR(Staat& st, Lijst& l);
// A machine line without its number ("TP" and the digits after it): the same line whatever
// place a save numbered it to.
QString ZonderNummer(const QString& regel);
// Appends the line built from the boxes (GenereerTPregel, numbered as the list's last).
void Toevoegen(Lijst& l, const Velden& v);
// Deletes entry `index` (0-based); the others keep their text.
void Verwijder(Lijst& l, int index);
// Replaces entry `index` by the line rebuilt from the boxes, renumbered to its place.
void Update(Lijst& l, int index, const Velden& v);

// The belt-speed measurement: the result text of "Meting:", "1 cm =" and whether a speed
// was found (the box is not changed).
struct Meting {
    QString label21, label31;
    bool gelukt = false;
    double snelheid = 0;
};
Meting MeetBandsnelheid(Staat& st);

}  // namespace modTransport
