#pragma once
// Saves of several files as one, which a power cut or a kill at any moment leaves whole: the
// next start of any program that opens those folders finds either every file as it was, or
// every file as the save left it.
//
// How: every new file is written in full beside the file it replaces, under a name of its own,
// and put on disk. Then a note of the save (what is being replaced by what, and what goes) is
// written and put on disk in the folders the save writes in; only then do the new files take
// their places, one after another, and the note goes. A save cut off before its note leaves the
// old files (and new ones beside them, which the next start clears); one cut off after it is
// finished by the next start (MaakOnderbrokenOpslagenAf), whichever of its folders that start
// opens. A new folder with its first files is built whole under a name of its own beside its
// place and then renamed into it, in one step.
//
// Every save names itself (Opslag): the kill table of the saves (opslagen/) has a row for
// every name and fails on a name without one, so that a save added later is put to it.

#include "Bestanden.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tlm {

// Every save of several files, and every file or folder made in steps, that the programs make.
enum class Opslag {
    Proef,                     // the shared routine's own tests
    SeatoraIndeling,           // Seatora's "Volgende stap": Zitdata.txt, Spelers.txt, the contracts' reference
    SeatoraParen,              // Seatora's pairs alone: Spelers.txt and the contracts' reference
    SeatoraCombitafels,        // Seatora's combination tables: Zitdata.txt with the CTspecs files and Schemas.txt
    RankingOpslaan,            // Ranking's store of an evening: RankDim.txt and RankZitPa.txt
    RankingOpschonen,          // Ranking's clean-up: RankDim.txt with RankZitPa.txt rewritten or removed
    RankingSessieKopie,        // Ranking's new session as a copy of another: its folder with the other's files
    TalmoroCorrecties,         // the corrections window: PercZitGecorr.txt with PercZitCorr.txt
    TalmoroNieuweZitting,      // a new session: its folder with Zitdata.txt and Spelers.txt
    TalmoroNieuweCompetitie,   // a new competition: its folder with Compdata.txt
    TalmoroCompetitieRonde,    // a new round of a competition: its folder, its sessions' folders and their files
    TalmoroCompetitieMinder,   // fewer rounds or sessions in a competition: Compdata.txt, and the folders that go
    TalmoroCompetitieGewoneZitting, // a competition's imported session made anew as a plain one: its folder replaced
    TalmoroBwsZitting,         // the BWS session import: the session's new files, and the old results going
    TalmoroBwsSpelverdelingen, // the deal files of every line from a terminal database
    TalmoroStepbridge,         // the Stepbridge import: a session's Step.txt, Zitdata.txt and PercZit.txt
    TalmoroVolgendeRonde,      // a competition's next round: Rondedata.txt and RondeSpelers.txt
    TalmoroPercentageRaden,    // the guessed percentages and the pairs they belong to
    TalmoroSiteHerstel,        // the recovery of a session from the internet scoring site: its folder rebuilt
    GrandeloBwsZitting,        // Grandelo's read of the team databases: the team sessions replaced
    RosterixRevSpelers,        // Rosterix, the names of a recovered session made members: the member file and the pairs
    RosterixKoppelen,          // Rosterix, a floating player linked to his member key in every session's pairs and results
    ZorkanHandgeschud,         // Zorkan's hand-shuffled deal file with a board added
    TalmoroBackupTerugzetten,  // the restore of a club backup: the club's data folders replaced (common/Terugzetting.h)
    LedenNaasteLetters,        // the member register read with the nearest letters, written back with them (common/Ledenbestand.h)
    TalmoroLogo,               // a logo of the library saved: its picture in LogoAfb and its record in LogoInfo.txt
    TalmoroStepbridgeSplitsen, // a line of a Stepbridge list split off: its folder with its step.txt, or that list replaced
    SeatoraPlintoZittingWeg,   // the optimiser's exports of a ranking competition's last session removed, all lines at once
    TalmoroMappenVerzamelen,   // the exchange folders of the Documents folder moved into TLM-ImportExport, one by one
    Aantal
};
// The name of a save, as the kill table and a note of a save in progress name it.
const char* OpslagNaam(Opslag opslag);

// A file that a save moves into its place: written whole before, on the same disk.
struct TeVerplaatsenBestand {
    QString van, naar;
};

// A step of a save made in steps of its own (the restore of a backup, whose folders move
// whole): the kill table stops it here as it stops the shared routine's steps, after a move
// (`schrijft` false) or before a write (`schrijft` true; a test may find the disk full there:
// false, with the reason in `fout`).
[[nodiscard]] bool OpslagStap(Opslag opslag, bool schrijft, const QString& pad, QString* fout = nullptr);

// A file that must still hold the bytes a save was made from when the save's files take their
// places.
struct OngewijzigdBestand {
    QString pad;
    QByteArray inhoud;
};

// What a save of several files does, as one.
struct Samenopslag {
    std::vector<TeSchrijvenBestand> schrijven;   // files written with these bytes
    std::vector<TeVerplaatsenBestand> verplaatsen;  // files moved into place
    QStringList verwijderen;                        // files that go (those that are not there count as gone)
    // A folder not there yet that the save makes, holding the files it writes or moves that lie
    // in it: it is built whole beside its place and renamed into it. With files outside it too
    // (or folders that go), that rename is a step of the save's note with the other files: the
    // next start puts the folder in its place with them, or (cut off before the note) removes
    // what was built. Empty, or a folder that is there: the files are saved as above, folders
    // below it made as needed. A folder that is there and goes (in `mappenWeg`) may give its
    // place to the new one (a session made anew): the new one is built beside it and takes its
    // place once the one there is aside, as steps of the same note.
    QString nieuweMap;
    // Folders that go with everything in them, as steps of the same save: when the files take
    // their places each is renamed aside in its own folder (as platform::VerwijderMapInEenStap
    // renames it, the note naming the name aside), and once every step is done it is removed.
    // A kill or power cut leaves them all in their places (before the note) or the next start
    // finishes the whole save. One that is not there counts as gone.
    QStringList mappenWeg;
    // Files the save was made from as they were read: one that holds other bytes just before
    // the files take their places (another program saved it meanwhile) stops the save there,
    // and every file is as it was (SlaSamenOp fails, `fout` naming that file).
    std::vector<OngewijzigdBestand> ongewijzigd;
};

// Saves `opslag` as one: either every file holds its new bytes (has moved, has gone), or each
// is as it was. A file or folder that Windows would not let be written (the read-only mark),
// and a text for a Windows-1252 file with a letter it cannot hold (TeSchrijvenBestand::weigering),
// stop the save before anything is written. False with `fout` (the file and the reason) on
// failure; every file is then as it was. A start elsewhere that took the save for one cut off
// and finished it from its note (or is finishing it) is found by what the places hold: the
// save then finishes what is left and succeeds (every file holds its new bytes); a file it was
// to put in place that another start removed fails the save as above.
[[nodiscard]] bool SlaSamenOp(Opslag opslag, const Samenopslag& opslagen, QString* fout = nullptr);
// The same for files written only.
[[nodiscard]] bool SchrijfAllesAtomair(Opslag opslag, const std::vector<TeSchrijvenBestand>& bestanden,
                                       QString* fout = nullptr, const QString& nieuweMap = QString());

// At a start, for the folders a program opens and the folders directly in them (a session's
// deal folder): every save that a power cut or a kill cut off after its note is finished (its
// files take their places, the note goes), the new files of a save cut off before its note go,
// and so does a folder a cut-off save was building. Saves of a program that may still run are
// left to it (platform::HouderKanLopen): this computer's while its process runs, another
// computer's while its marks are young or its program holds the club. The names of the saves
// finished (OpslagNaam); `berichten` gets, once each, what was finished or undone of another
// computer's saves, naming the computer, and of any save that places or removes folders (the
// sessions the scorer sees come or go), naming its files and folders.
// A note that `onaf` (when given) gets: a save cut off that cannot be finished (a folder that
// is read-only now), or a note that does not read; the readers of its folder read the files as
// the note leaves them (OpslagLeespad).
struct OnafgemaakteOpslag {
    QString opslag;         // OpslagNaam; empty for a note that does not read
    QString map;            // the folder of the note
    QString nota;           // the note's file
    QStringList bestanden;  // the names of the files it saves
    QString reden;          // why it cannot be finished
    QStringList kopieen;    // every copy of the note (one in each folder of the save)
};
QStringList MaakOnderbrokenOpslagenAf(const QStringList& mappen, std::vector<OnafgemaakteOpslag>* onaf = nullptr,
                                      QStringList* berichten = nullptr);
// The sentence for a save that cannot be finished, as the programs say it once at their start.
QString OnafgemaakteOpslagTekst(const OnafgemaakteOpslag& o);

// The path a reader of `pad` reads: first the saves cut off in its folder (or the two above it)
// are finished (MaakOnderbrokenOpslagenAf); when a save cut off stays unfinished (the folder is
// read-only now), the file that takes the place of `pad` (written whole and on disk before the
// note), or the folder built whole beside the place of `pad` (and what is in it), so that every
// reader sees the save whole; empty for a file or folder that save removes (gone in the state it
// describes: a reader finds none). Else `pad`. The shared reader (LeesBestand) and the existence
// checks (BestaatBestand, BestaatMap, BestaatIets) read through it.
QString OpslagLeespad(const QString& pad);

// What the folder `map` holds as the saves cut off there leave it, when one stays unfinished
// (as OpslagLeespad for each of its files): the names of the files it removes (a reader finds
// none), and the names it places with the file that takes each place. Both empty in the
// common case, a save finished or none cut off. The saves cut off there are first finished.
struct OpslagMapstand {
    QStringList weg;
    std::vector<std::pair<QString, QString>> geplaatst;   // the name, and the file that takes its place
    bool mapWeg = false;   // the folder lies in a folder the save removes: it holds nothing
    QString leesVan;       // the folder lies in a folder the save places: its contents are those of this one, built whole
    bool leeg() const { return weg.isEmpty() && geplaatst.empty() && !mapWeg && leesVan.isEmpty(); }
};
OpslagMapstand OpslagStandVanMap(const QString& map);

// For the folders that hold sessions or competitions, one folder each (`ouders`: Zittingen,
// Comps): a folder in them that a killed save of an earlier version left holding nothing but
// its temporary files (a new session cut off before its first file) goes, so that its name is
// free again. A folder that holds anything else stays. The folders removed. The saves cut off
// in them are finished first (MaakOnderbrokenOpslagenAf): `berichten` gets what that says.
QStringList RuimAfgebrokenMappenOp(const QStringList& ouders, QStringList* berichten = nullptr);

}  // namespace tlm
