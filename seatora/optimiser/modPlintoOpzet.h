#pragma once
// What the optimiser window prepares before a run: the board's pairs per line and the checks
// on them, the ranking competitions and their standard number of lines, the folders of a
// competition or round line, the dummy lines, each line's movement file and the warnings on
// scripts a run left behind.

#include "modScript.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace seatora {

struct Staat;

namespace modPlintoOpzet {

// The board's pairs, as the window takes them when it opens.
struct BordParen {
    // Per line of the line list (index 0 = the first entry) its rows in board order.
    std::vector<std::vector<modScript::LijnRij>> lijnRegels;
    std::vector<int> regelsPerLijn;     // per entry of the line list
    std::vector<int> ontbrekendeParen;  // per line of the line table: rows with two "(naam ontbreekt)"
};
BordParen BordNaarLijnRegels(const Staat& st);

// The first failing check on the board and line table, as the message panel shows it; empty
// when the window may be used.
QString OpeningsMelding(const Staat& st, const BordParen& b);

// Lines of the line table whose column 7 is not "1" (the combination-table lines).
int AantalGewoneLijnen(const Staat& st);

// The ranking competitions (folders of RankingMap), sorted by name.
QStringList RankingCompetities(const Staat& st);
// COMPL= and LEDENBN= of a competition's Ranking.ini. False when the file cannot be read or
// COMPL is no whole number of 16 bits; what was read up to then stays.
[[nodiscard]] bool LeesRankingIni(const Staat& st, const QString& competitie, int& aantalOptLijnen, QString& rankGroep);

// RondeMap, LijnMapNaam and ParenBestand of a ranking competition (line folder "A") or of
// line `lijnNr` of the current round; the folders are made when missing. False when the name
// makes no plain folder name or a folder cannot be made.
// False when a folder cannot be made (`fout` then says which and why).
[[nodiscard]] bool ZetRankPaden(Staat& st, const QString& competitie, QString* fout = nullptr);
[[nodiscard]] bool ZetCompPaden(Staat& st, int lijnNr, QString* fout = nullptr);
// PlintoMap\<RondeMap>\<LijnMapNaam>.
QString LijnMap(const Staat& st);

// The name of the optimiser's movement file of a schema number ("N012*.txt" in
// PlintoMap\Schema\NBB, found without regard to case; the first by name); empty when none.
QString ZoekSchemaBestand(const Staat& st, int schemaNr);

// Scripts ("*.vvv") left in a line folder, sorted by name.
QStringList VvvBestanden(const QString& lijnMap);
// The folders ("Plinto/Winter/A") are named with this system's separators.
QString VvvRankingTekst(const QString& lijnPad, const QStringList& namen);
QString VvvLijnTekst(const QString& rondePad, QChar letter, const QStringList& namen);
// The question that follows those texts: remove the scripts so that the line can be run again.
QString VvvVraag();
// Removes the scripts `namen` (as VvvBestanden gave them) from the line folder; false, with
// a sentence naming the file that stayed and why in `fout`, when one could not be removed.
[[nodiscard]] bool VerwijderVvvBestanden(const QString& lijnMap, const QStringList& namen, QString* fout = nullptr);

// Dummy lines of a ranking competition (rows 1..aantalOptLijnen, index 0 = row 1).
// `uitgeschakeld` are rows that cannot be ticked (no line on the board, or a line of
// placeholders only); `aangevinkt` the ticks.
std::vector<bool> UitgeschakeldeRijen(const Staat& st, const BordParen& b, int aantalOptLijnen);
std::vector<bool> DummyLijnen(const std::vector<bool>& aangevinkt, int zittingNr, int hoogsteZittingNr);

}  // namespace modPlintoOpzet
}  // namespace seatora
