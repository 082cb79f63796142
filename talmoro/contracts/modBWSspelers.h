#pragma once
// The pairs of a terminal database (table PlayerNumbers) as the session's Spelers.txt and
// SpelersNBBnr.txt: a player whose federation number belongs to a member of the default
// import group is named by member key, any other player by the name the database holds.
//
//     std::vector<modBWSspelers::ImportLid> leden;
//     modBWSspelers::DefaultTLMgroep_naarDim(st, leden);          // warns when unreadable
//     const auto p = modBWSspelers::LeesBWSspelers(*playerNumbers, s.CTlijnLetters, s.Ronde1Paren, leden,
//                                                  modBWSspelers::CombiParen(s));

#include "Codepagina.h"

#include <QString>

#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace platform {
struct AccessTabel;
}
namespace modBWSschemas {
struct BWSschemas;
}

namespace modBWSspelers {

// One member of the default import group, as the member file holds it.
struct ImportLid {
    QString sleutel, groep, voornaam, tusv, achternaam, mv, nbbGroep, nbbNr;
};

// The members of SpelersMap/TLMspelers.txt whose line holds st.StandaardImportGroep.
// A file without such lines leaves `leden` as it was. False, after the warning
// "Kan bestand 'TLMspelers.txt' niet openen", when the file cannot be read or a member line
// has fewer than 18 fields; the members read before that line stay.
bool DefaultTLMgroep_naarDim(talmoro::Staat& st, std::vector<ImportLid>& leden);

struct BWSspelers {
    bool gelezen = false;         // false: no players outside the combination tables
    QString SpelersTekst;         // Spelers.txt, a line per pair, each + CR LF
    QString SpelersNBBnrTekst;    // SpelersNBBnr.txt, a line per pair, each + CR LF
    QString rapport;              // "-- A01 name" + CR LF per player with a name and no number
    // The names written otherwise than the database holds them (a comma, a "#", a letter
    // the session's files cannot hold), noted under `bron`: to be said (ZegAanpassingen).
    tlm::Cp1252Aanpassingen aangepast;
};

// A combination table as the pairs reader needs it: its section, the line whose pair sits
// North-South and the line of the East-West pair, and their pair numbers in the first round
// the table plays.
struct CombiPaar {
    int sectie = 0;
    QChar nzLijn, owLijn;
    int nzPaar = 0, owPaar = 0;
};

// The combination tables of a movement read by modBWSschemas (CombiTafelLijnen, CTspecsTabel).
std::vector<CombiPaar> CombiParen(const modBWSschemas::BWSschemas& s);

// Pairs a table's North and South, and its East and West; a pair's number is that seat's
// pair at the table in round 1 (Ronde1Paren, six characters a table). A seat without a row
// is an empty seat, so a missing row never moves a player into another pair. Rows of
// combination-table lines (letters in ctLijnLetters), of sections outside 1..26, of tables
// below 1 and with a direction other than N, S, E, W are not read.
// A pair of its own line that has no round-1 seating there (the home-table rows of the
// players at a combination table) takes the combination table's pair number of its side,
// when one of its players bears the name of a player on that side of the combination table.
// A name is written as a pairs file holds it (NaamVoorParenBestand); `bron` names the
// database in what is noted of it.
BWSspelers LeesBWSspelers(const platform::AccessTabel& playerNumbers, const QString& ctLijnLetters,
                          const std::array<QString, 27>& ronde1Paren, const std::vector<ImportLid>& leden,
                          const std::vector<CombiPaar>& combiParen = {}, const QString& bron = QString());

// The warning about players without federation number.
QString RapportMelding(const QString& rapport);

inline const QString kGeenNamen = QStringLiteral("Geen BWS-namen voorhanden.");

}  // namespace modBWSspelers
