#pragma once
// Collecting the slams: the hand-over file, the member file and its groups, the sessions that
// can be counted (loose, competition and team sessions), and the counting of one session's
// contracts into the points per player.
#include <QString>
#include <QStringList>
#include <functional>

namespace grandelo {
struct Staat;
}

namespace modTLM {

// Reads Mappen.ini (in the program folder, or its parent for a folder whose path holds
// "slem") into the folder settings; VTbasis becomes the documents folder. False, after its
// message, when the file is missing.
[[nodiscard]] bool LeesMappenIni(grandelo::Staat& st);

// Fills SpelerNaam and SpelerGroep from the member file; FoutVlag 1 with a message on failure.
void LeesSpelerHoofdbestand(grandelo::Staat& st);

// Fills Groepen: every distinct group and group-plus-federation-group text in order of first
// appearance (a text already contained in the list so far is not added again).
void LeesGroepen(grandelo::Staat& st);

// "#" + entry + "#" for each ticked entry.
QString MaakGroepString(const QStringList& aangevinkt);

// The session list of the kinds asked for, and how many lines of each kind.
struct ZittingLijst {
    QStringList regels;   // in list (text) order
    int los = 0;
    int comp = 0;
    int team = 0;
};
ZittingLijst VulZittingLijst(const grandelo::Staat& st, bool competitie, bool los, bool filterAan, bool team);

// A session list line: running number "00", three blanks, the date "yyyy-mm-dd", three
// blanks, the session text.
QString ZittingRegel(int teller, const QString& datum, const QString& tekst);
// The date of a session's Zitdata.txt written as "yyyy-mm-dd" (a date in another order is
// turned round).
QString DatumTekst(const QString& datum);
// The session text of a competition session: "C-  " r, 8 blanks, z, 10 blanks, competition.
QString CompTekst(int ronde, int zitting, const QString& competitie);
// A session part as the saved selection holds it and as it is compared: without the blanks
// and tabs at its ends (a part cut at its length may end in a blank that an editor's blanks
// cannot be told from).
QString SelectieSleutel(const QString& deel);
// The identifying part of a list line: 50 characters from character 6, as SelectieSleutel
// gives it.
QString SelectieDeel(const QString& regel);

// The folder of a chosen session from its session text (a team session, a competition
// session "C- ..." or a loose session). Empty when a name in it is not one plain name.
QString ZittingMapVan(const grandelo::Staat& st, const QString& tekst);

// Fills Zfiles and ZitKolomLabels from the ticked lines, top to bottom.
void ZfilesNaarDim(grandelo::Staat& st, const QStringList& aangevinkt);

// Starts a collection of k sessions: empty points table and index.
void BeginVerzameling(grandelo::Staat& st);

// Counts the slams of the session in `pad` into column `zittingNr` (from 1).
void TelSlems(grandelo::Staat& st, const QString& pad, int zittingNr);

// The session folder of chosen session s (from 1) and its counting, for every chosen session;
// `voortgang` (may be empty) is told s after each.
void HaalSlems(grandelo::Staat& st, const std::function<void(int, int)>& voortgang = {});

}  // namespace modTLM
