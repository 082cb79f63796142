#pragma once
// The settings file TLMpubl.ini (choices as list positions and the window's place) and the
// per-session picture choice PublAfb.txt.
#include <QString>
#include <QStringList>

namespace tlmpublish {

struct Staat;

// Reads TLMpubl.ini from the program's folder; a missing file changes nothing; a stored
// position that its list does not have ends the reading at that line.
void LeesPublIni(Staat& st);
[[nodiscard]] bool SchrijfPublIni(const Staat& st, QString* fout = nullptr);

// One file of the chooser with its flag.
struct AfbeeldingKeuze {
    QString naam;
    bool gekozen = false;
};

// PublAfb.txt of the session folder: the picture folder (a relative folder is taken from the
// session folder) and the offered files with their flags. False when missing.
[[nodiscard]] bool LeesPublAfb(const QString& zittingMap, QString& map, std::vector<AfbeeldingKeuze>& lijst);
[[nodiscard]] bool SchrijfPublAfb(const QString& zittingMap, const QString& map, const std::vector<AfbeeldingKeuze>& lijst,
                    QString* fout = nullptr);

// The *.jpg and then the *.bmp files of a folder (any case), each group sorted.
QStringList AfbeeldingBestanden(const QString& map);

}  // namespace tlmpublish
