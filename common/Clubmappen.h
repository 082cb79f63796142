#pragma once
// The folders a program takes from Mappen.ini, from the club folder it was started for, checked
// when it starts: a club copied or moved (the file names another club folder) is said once,
// naming both, and the program works in its own club, nothing of the other; a folder that is
// not there is said once, naming the folder and where the setting comes from, and the program
// makes nothing beside the real club; the read-only mark is looked for on what the program
// itself writes. The temporary files a killed save left in the folders it writes are cleared.

#include "Alleenlezen.h"
#include "MappenIni.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tlm {

struct OnafgemaakteOpslag;

class Meldingen;

// One folder of Mappen.ini: its key as the main program writes it ("ZITmap="), and its value
// as the program uses it.
struct MappenIniMap {
    QString sleutel;
    QString pad;
};

// The message for the folders of `mappen` that are not there, naming each with its key and
// the file `mappenIni`, with the way forward; empty when every folder with a value is there.
// A folder inside the club folder ("TLMmap=") that is there counts as there: the programs
// make their own folders in the club.
QString OntbrekendeMappenTekst(const QString& mappenIni, const std::vector<MappenIniMap>& mappen);

// The club a program was started for, as its Mappen.ini hands it over.
struct Club {
    QString map;        // the folder that holds Mappen.ini: the club the program was started for
    QString mappenIni;  // Mappen.ini as found there
    MappenIni mappen;   // its values; each folder of the club as it lies in `map`
    // The club folder the file names as this computer's ("TLMmap=", or this computer's own
    // "TLMmap@<computer>=" when another computer wrote the file last), when that is another
    // folder than `map`: a club copied or moved (onto a stick, from another computer), whether
    // the old copy is still there or not. Empty when the file names `map`, or no folder, or
    // when only another computer wrote here (its path to the club is not a copy).
    QString genoemd;
    // The club folder the file's folder values were written for ("TLMmap="), when they are
    // taken into `map`: `genoemd`, or the path by which another computer reaches this club.
    QString bron;

    // A folder value of the file, of a key the program reads itself, as the program uses it:
    // a relative one taken from `map`, one inside the club the values were written for at its
    // place in `map`.
    QString Map(const QString& waarde) const;
};

// Reads the Mappen.ini at `mappenIni`: every folder of the club it names is taken at its place
// in the folder that holds the file, so that a copied or moved club reads and writes nothing
// of the copy it came from. Empty when the file is missing or cannot be read (the caller says
// so, as its start does).
// A file the main program of another computer wrote last (it names its writer) is this
// computer's all the same: the club is the folder the program was started for, and the
// Documents folder this computer's own ("WINMAP@<computer>="; without one, the other computer's
// when it lies in the club, else this user's Documents folder as the system names it). A club
// is copied or moved only when this computer's own path to it names another folder. A file
// that names no writer (of an older version) is read as it stands.
[[nodiscard]] std::optional<Club> LeesClub(const QString& mappenIni);

// The message of a copied or moved club, naming both folders: the program works in the one it
// was started for, and reads or writes nothing in the other. With `ontbrekend` (the message of
// OntbrekendeMappenTekst for folders outside the club that are not on this computer) the
// program stops instead, as for a missing folder.
QString VerplaatsteClubTekst(const Club& club, const QString& ontbrekend = QString());

// What a program finds when it starts on the folders of its Mappen.ini.
enum class Clubstart {
    Goed,          // every folder is there, and nothing it writes carries the read-only mark
    AlleenLezen,   // the program can show what the files hold, but not save all of it (said once)
    MapOntbreekt,  // a folder is not there, or a restore of a backup cut off holds part of the club (said
                   // once): the program makes nothing and ends
};
// At a program's start: a folder of `mappen` (the folders it reads or makes things in) that is
// not there is said once (OntbrekendeMappenTekst), and the program then makes no folder or
// file. When every folder is there, the folders and files it writes (`schrijft`) are opened
// (OpenSchrijfmappen, as `wat`: "de clubmap"): what a killed save left there goes, and the
// read-only mark on them, and only on them, is said once with the way forward.
// With `gemeld`, the folders said count as said there (a session below them is not said
// again).
[[nodiscard]] Clubstart ControleerClubMappen(const QString& mappenIni, const std::vector<MappenIniMap>& mappen,
                                             const std::vector<Schrijfmap>& schrijft, Meldingen& meldingen,
                                             const QString& titel = QString(), AlleenLezenGemeld* gemeld = nullptr);
// The same on a club as LeesClub gives it: a copied or moved club is said first, once, in one
// message with the folders that are not there (VerplaatsteClubTekst); the program then works
// in the folder it was started for, or, when a folder outside the club is not there, stops.
[[nodiscard]] Clubstart ControleerClub(const Club& club, const std::vector<MappenIniMap>& mappen,
                                       const std::vector<Schrijfmap>& schrijft, Meldingen& meldingen,
                                       const QString& titel = QString(), AlleenLezenGemeld* gemeld = nullptr);

// For a program that takes its folders from the MappenIni: LeesClub on the Mappen.ini of
// its folder (MappenIniPad; a missing file is said, "Start dit programma vanuit Talmoro."),
// then ControleerClub on the club folder ("TLMmap="), the folders of `nodig` (by their keys:
// "SpeMap=", "ZITmap=", "COMMAP=", "TLMPDF=", "WINMAP=", "ADMMap=", "INDmap=") that it reads
// or makes things in at its start, and what `schrijft` gives for the folders read (the
// folders and files it writes). Empty when the file is missing or a folder is not there
// (said once); a copied club and files with the read-only mark are said, and the file is
// given.
using Schrijfmappen = std::function<std::vector<Schrijfmap>(const MappenIni&)>;
[[nodiscard]] std::optional<MappenIni> LeesClubMappenIni(const QString& programmaMap, const QString& ontwikkelMerk,
                                                         Meldingen& meldingen, const QStringList& nodig,
                                                         const Schrijfmappen& schrijft, AlleenLezenGemeld* gemeld = nullptr);

// A folder or file as a settings file of the club keeps it: relative to `basis` (the club
// folder, a session's folder) when it lies there or below, with "/" between its parts, so
// that a club copied or moved points into itself and not into the copy it came from; "."
// for `basis` itself; any other path as it stands. Every reader of such a setting takes a
// relative one from `basis` again.
QString PadVanafClub(const QString& basis, const QString& pad);

// The bytes of Mappen.ini for its lines: Windows-1252, as the suite writes its files, while
// every line fits in it; else (a club folder "Łódź", a club name with such a letter) UTF-8
// with its byte order mark, which every reader of the file decodes (tlm::VanBestandBytes), so
// that no letter of a path becomes "?" and the other programs find the folder.
QByteArray MappenIniBytes(const QStringList& regels);

// When a program opens folders it writes in (`mappen`): a restore of a backup cut off there is
// finished or undone and said in a sentence (MaakOnderbrokenTerugzettingenAf), the temporary
// files a killed save left there are cleared (RuimTijdelijkeBestandenOp; what another computer
// left unfinished and this start finished or undid is said once, naming that computer), then the read-only mark on those folders and
// on the files it writes there (and on no other file) is said once
// with the way forward (`wat`: "de clubmap", "de zitting 'Demo dinsdag'"): through `gemeld`
// when given (a folder below one said already is not said again), else MeldAlleenLezen. True
// when nothing there carries the mark (the program can save there).
[[nodiscard]] bool OpenSchrijfmappen(const std::vector<Schrijfmap>& mappen, const QString& wat, Meldingen& meldingen,
                                     AlleenLezenGemeld* gemeld = nullptr, const QString& titel = QString());

// Removes from each folder (not below) the suite's temporary files that a save killed while
// writing left behind, and that no running program still writes. A save of several files that
// was cut off there is finished first (MaakOnderbrokenOpslagenAf; one that cannot be finished
// is told in `onaf` when given). The number of temporary files removed; `berichten` gets what
// was finished or undone of another computer's saves and writes, naming the computer
// (OpenSchrijfmappen says it).
int RuimTijdelijkeBestandenOp(const QStringList& mappen, std::vector<OnafgemaakteOpslag>* onaf = nullptr,
                              QStringList* berichten = nullptr);

}  // namespace tlm
