#pragma once
// The folders a program takes from Mappen.ini, checked when it starts: a folder that is not
// there (a Mappen.ini from another computer, a club path with a letter the file could not
// hold) is said once, naming the folder and where the setting comes from, and the program
// makes nothing beside the real club. The temporary files a killed save left in the folders
// it writes are cleared.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

class Meldingen;

// One folder of Mappen.ini: its key as the main program writes it ("ZITmap="), its value as
// the program uses it, and whether the program writes there.
struct MappenIniMap {
    QString sleutel;
    QString pad;
    bool schrijft = true;
};

// The message for the folders of `mappen` that are not there, naming each with its key and
// the file `mappenIni`, with the way forward; empty when every folder with a value is there.
// A folder inside the club folder ("TLMmap=") that is there counts as there: the programs
// make their own folders in the club.
QString OntbrekendeMappenTekst(const QString& mappenIni, const std::vector<MappenIniMap>& mappen);

// What a program finds when it starts on the folders of its Mappen.ini.
enum class Clubstart {
    Goed,          // every folder is there, and nothing it writes in carries the read-only mark
    AlleenLezen,   // the program can show what the files hold, but save nothing (said once)
    MapOntbreekt,  // a folder is not there (said once): the program makes nothing and ends
};
// At a program's start: a folder that is not there is said once (OntbrekendeMappenTekst), and
// the program then makes no folder or file. When every folder is there, the temporary files
// a killed save left in the folders the program writes are cleared, and those folders are
// looked at for the read-only mark, said once with the way forward (MeldAlleenLezen, as
// `wat`: "de clubmap").
// With `gemeld`, the folders said count as said there (a session below them is not said
// again).
class AlleenLezenGemeld;
[[nodiscard]] Clubstart ControleerClubMappen(const QString& mappenIni, const std::vector<MappenIniMap>& mappen,
                                             Meldingen& meldingen, const QString& titel = QString(),
                                             AlleenLezenGemeld* gemeld = nullptr);

// For a program that reads Mappen.ini through the shared reader: LeesMappenIniVoor (a
// missing file said), then ControleerClubMappen on the club folder ("TLMmap=", where the
// program keeps its settings) and on the folders of `nodig` (by their keys: "SpeMap=",
// "ZITmap=", "COMMAP=", "TLMPDF=", "WINMAP=", "ADMMap=", "INDmap=") that the program reads
// or makes things in at its start. Empty when the file is missing or a folder is not there
// (said once); files with the read-only mark are said, and the file is given.
struct MappenIni;
[[nodiscard]] std::optional<MappenIni> LeesClubMappenIni(const QString& programmaMap, const QString& ontwikkelMerk,
                                                         Meldingen& meldingen, const QStringList& nodig = {},
                                                         AlleenLezenGemeld* gemeld = nullptr);

// The bytes of Mappen.ini for its lines: Windows-1252, as the suite writes its files, while
// every line fits in it; else (a club folder "Łódź", a club name with such a letter) UTF-8
// with its byte order mark, which every reader of the file decodes (tlm::VanBestandBytes), so
// that no letter of a path becomes "?" and the other programs find the folder.
QByteArray MappenIniBytes(const QStringList& regels);

// When a program opens folders it writes in (`mappen`): the temporary files a killed save left
// there are cleared (RuimTijdelijkeBestandenOp), then the read-only mark there is said once
// with the way forward (`wat`: "de clubmap", "de zitting 'Demo dinsdag'"): through `gemeld`
// when given (a folder below one said already is not said again), else MeldAlleenLezen. True
// when nothing there carries the mark (the program can save there).
[[nodiscard]] bool OpenSchrijfmappen(const QStringList& mappen, const QString& wat, Meldingen& meldingen,
                                     AlleenLezenGemeld* gemeld = nullptr, const QString& titel = QString());

// Removes from each folder (not below) the suite's temporary files that a save killed while
// writing left behind, and that no running program still writes. A save of several files that
// was cut off there is finished first (MaakOnderbrokenOpslagenAf). The number of temporary
// files removed.
int RuimTijdelijkeBestandenOp(const QStringList& mappen);

}  // namespace tlm
