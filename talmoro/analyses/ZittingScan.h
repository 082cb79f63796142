#pragma once
// Scans of the session store that several analyses share: the session folders of the
// single sessions and the sessions of every competition (rounds and sessions per round from
// the first twelve items of its Compdata.txt), in the order the file system gives them.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace analysescan {

// The subfolders of `map` in file-system order, without "." and ".." and without files.
QStringList SubMappen(const QString& map);

struct Competitie {
    QString naam;       // the competition's folder name
    int rondes = 0;     // item 11 of Compdata.txt
    int zittingen = 0;  // item 12: sessions per round
};

// The competitions of `compsMap` whose Compdata.txt gives its first twelve items, in folder
// order; the others are left out. `beurt` runs after each folder.
std::vector<Competitie> Competities(const QString& compsMap, const std::function<void()>& beurt = {});

// "<compsMap>\<competitie>\Ronde-r\Zitting-z" with the case of what is on disk.
QString CompZittingMap(const QString& compsMap, const QString& competitie, int ronde, int zitting);

// The first `n` items of a file (an item ends at a comma or a line end); empty when the
// file cannot be read or ends before.
[[nodiscard]] std::optional<QStringList> EersteItems(const QString& pad, int n);
// The pair entries of a pairs file (Spelers.txt), as every reader of it takes them: "#"
// starts a comment, empty entries are left out. Empty optional when it cannot be read.
[[nodiscard]] std::optional<QStringList> PaarRegels(const QString& pad);

// A session date as "yyyy-mm-dd": the line tables hold "dd-mm-yyyy" (older ones
// "yyyy-mm-dd"); any other text is given unchanged.
QString DatumJMD(const QString& datum);

}  // namespace analysescan
