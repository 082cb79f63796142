#pragma once
// The machine lines of ZKR.ini as the window "Machine parameters" edits them: its own list
// of lines and default position, building a line from the boxes, showing a line, saving,
// and measuring the belt speed with one card.
#include <QString>
#include <QStringList>
#include <array>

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
};

struct Lijst {
    QStringList MachineRegels;
    int DefaultPositie = 0;
    QStringList OverigeRegels;   // the file's lines of no machine (a note, a key of another version), kept
};

// Every line beginning with "TP": "TP000..." gives the default position, the others are
// listed whole; the other lines that hold anything are kept for the saving. FoutStatus 1 with
// the not-found warning when the file is missing.
void LoadInifile_ZKR(Staat& st, Lijst& l);
// Line `n` from the boxes; `alsGetypt` keeps every box's text (Update), else "_AF1:" and
// "_LC2:".."_LC4:" are written as their numeric value (Toevoegen).
QString GenereerTPregel(int n, const Velden& v, bool alsGetypt);
// Fills the boxes from a line and sets the running program's globals the window sets.
void ToonMachineParameters(Staat& st, const QString& regel, Velden& v);
// The four travel times and the "1 cm =" text at a belt speed (blank at speed 0).
std::array<QString, 4> BerekenLooptijden(const Velden& v, double snelheid);
QString EenCmTekst(double snelheid);
// "TP000=" and the lines; then the current machine is applied again. FoutStatus 1 and
// the warning when the file cannot be written.
[[nodiscard]] bool SaveInifile_ZKR(Staat& st, const Lijst& l);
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
