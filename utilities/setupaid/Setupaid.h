#pragma once
// Readies a computer for the suite. On Windows the program copied three control files into
// the system folder and registered them, and copied the "Arial Narrow" fonts into the fonts
// folder. On Linux the control files have no counterpart: the programs need none. The fonts
// the programs print with come from Debian's font packages; this program confirms that each
// is there, or names the package that brings it.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace setupaid {

// The Windows control files, in the order of the list, and what they are on Linux.
QStringList Besturingen();
QString BesturingStatus();

// A font the documents name, the family that stands for it here and its Debian package.
struct Lettertype {
    QString naam;       // as the documents name it ("Arial Narrow")
    QString familie;    // the family drawn ("Liberation Sans Narrow")
    QString pakket;     // the Debian package of its files
    QStringList bestanden;
};
// The fonts the programs print with, with their files (the files the programs load).
std::vector<Lettertype> Lettertypen();

struct Omgeving {
    // Whether a font file is there (a test gives its own).
    std::function<bool(const QString&)> bestaat;
};
Omgeving DezeComputer();

struct Lettertypestatus {
    QString tekst;      // "Aanwezig" or "Ontbreekt: installeer het pakket ..."
    bool aanwezig = false;
};
// Per font of Lettertypen(), in that order: present when all its files are there.
std::vector<Lettertypestatus> ControleerLettertypen(const Omgeving& o);

// What the run found, in a sentence or two that tell the truth: done, or which fonts are
// missing and how to get them; and that the Windows components are not needed here.
QString Samenvatting(const std::vector<Lettertypestatus>& status);

}  // namespace setupaid
