#pragma once
// Linking floating players: players who stand in a session's pairs file and percentage file
// under their imported name instead of a member key. They are found in one loose session or
// in every session of a competition and, once the user has chosen the member of the
// collecting group who is the same person, the name is replaced by the member key in both
// files.

#include "Staat.h"

#include <vector>

namespace rosterix::modKoppelNBB {

// Competitions are searched in rounds 1..16 and sessions 1..20.
constexpr int MaxRonde = 16;
constexpr int MaxZitting = 20;

// A loose session or a competition as the session box offers it.
struct Keuze {
    QString naam;  // from Zitdata.txt / Compdata.txt
    QString map;   // its folder
};
// The loose sessions of ZittingenMap (name and date from Zitdata.txt items 2 and 3) or the
// competitions of CompsMap (Compdata.txt items 1 and 2), newest date first, one date in
// reverse order of name. A folder whose file cannot be read is left out.
std::vector<Keuze> LosseZittingen(const QString& zittingenMap);
std::vector<Keuze> Competities(const QString& compsMap);

// The two sides of a pair text, split by tlm::SplitsPaarNaam (at " - ": a double surname keeps
// its "-"; a member key joined by a bare "-"). False when the text names no two sides.
bool SplitsPaar(const QString& paar, QString& kant1, QString& kant2);
// True when a side stands where a member key belongs but is no number (empty counts).
bool IsZwevend(const QString& kant);

// One floating side found.
struct Vondst {
    int ronde = 0;    // 0 for a loose session
    int zitting = 0;
    QString label;    // as the file has it: A01 in the pairs file, A1 in the percentage file
    QString id;       // the trimmed identifier
    QString Tekst() const;  // "als A01    Jan" or "In R1 - Z2 als A1    Jan"
};
// The floating sides of one file, in file order. False when the file exists but cannot be
// read (the sides found before stay).
bool ZoekInSpelers(const QString& pad, int ronde, int zitting, std::vector<Vondst>& uit);
bool ZoekInPercZit(const QString& pad, int ronde, int zitting, std::vector<Vondst>& uit);
// The files of a session folder.
QString SpelersPad(const QString& zittingMap);
QString PercZitPad(const QString& zittingMap, int zitting);  // zitting 0: PercZit.txt
QString CompZittingMap(const QString& compMap, int ronde, int zitting);

// Every floating side of a loose session (pairs file, then percentage file) or of every
// session of a competition (all pairs files, then all percentage files), sorted as texts
// without regard to case. `onleesbaar` gets the files that could not be read. A link cut off
// there is finished first; with `meldingen` (the window's search) one that cannot be finished
// (the folders read-only now) is said once, with the read-only mark.
std::vector<Vondst> ZoekLosseZitting(const QString& zittingMap, QStringList* onleesbaar = nullptr);
std::vector<Vondst> ZoekCompetitie(const QString& compMap, QStringList* onleesbaar = nullptr,
                                   tlm::Meldingen* meldingen = nullptr);

// The members of the collecting group as the member choice lists them ("key, ___nbbnr,
// first prefix surname, subgroup"), by surname, first name, prefix and key.
QStringList Ledenlijst(const Staat& st);

// Labels as each file writes them: A1 and A01 give A01 and A1.
QString SpelersLabel(const QString& label);
QString PercLabel(const QString& label);
// The pair text with the identifier replaced by the key (side 1 first); unchanged when
// neither side is the identifier.
QString VervangInPaar(const QString& paar, const QString& id, const QString& sleutel);

enum class Aanpassing { Ontbreekt, Aangepast, Mislukt };
// Rewrites the pair with this label in the pairs file (blank lines dropped) and in the
// percentage file, atomically. A missing file is no failure; a file that cannot be read or
// written is left as it was.
Aanpassing PasSpelersbestandAan(const QString& pad, const QString& label, const QString& id, const QString& sleutel);
Aanpassing PasPercentagebestandAan(const QString& pad, const QString& label, const QString& id, const QString& sleutel);

// One place where a floating side is linked: the session's folder, its number in its round
// (0: a loose session, whose result is PercZit.txt) and the side's label.
struct Plek {
    QString map;
    int zitting = 0;
    QString label;
};
// What linking did: the files it changed, those that could not be read (left as they were, the
// others linked all the same), and when the save itself failed its reason (then no file changed).
struct Koppeling {
    bool spelers = false;       // a pairs file changed
    bool percentages = false;   // a percentage file changed
    QStringList mislukt;        // the files not changed for a failure
    QString fout;               // why the save failed; empty when it did not
};
// Links the floating side `id` to the member key `sleutel` in the pairs file and the
// percentage file of every place, as the two routines above do one file, but as one save: a
// power cut leaves every session linked or none. A missing file is no failure.
Koppeling Koppel(const std::vector<Plek>& plekken, const QString& id, const QString& sleutel);

}  // namespace rosterix::modKoppelNBB
