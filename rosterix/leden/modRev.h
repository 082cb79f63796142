#pragma once
// Players of a session rebuilt from the internet-scoring site: the names in its pair file
// become members of the holding group Gr08-, and the pair file gets their keys.

#include "Codepagina.h"
#include "Staat.h"

#include <optional>

namespace rosterix::modRev {

inline const QString DoelGroep = QStringLiteral("Gr08-");

struct RevSpeler {
    QString voornaam, tussen, achternaam, paarCode;
};

// Names in the sessions folder that end in "_Rev".
QStringList RevZittingen(const Staat& st);
QString ZittingSpelersPad(const Staat& st, const QString& zitting);

struct ZittingSpelers {
    bool heeftKeys = false;          // the file already holds member keys
    std::vector<RevSpeler> spelers;  // two per pair line
    // The line that cannot be read ("regel 2: ..."); the list is then empty, since adding a
    // part of the session would rewrite its pair file without the pairs after that line.
    QString fout;
    // The pairs whose names hold a letter the member file cannot (it holds Windows-1252): read
    // with the nearest letters, noted to be said (ZegAanpassingen).
    tlm::Cp1252Aanpassingen aangepast;
};
// Reads a rebuilt pair file; empty when it cannot be read. A line is a pair code, a blank and
// two names separated by " - " (a hyphen inside a name is part of it), or no pair ("STILZIT",
// "0 - 0"); an empty name is an absent player.
ZittingSpelers LeesZittingSpelers(const QString& pad);

// For each player, the key of a member of Gr08- with the same first name, particle and
// surname (each member matched once), else 0.
std::vector<long> BestaandeLeden(const Staat& st, const std::vector<RevSpeler>& spelers);

// Removes every member of a group.
void VerwijderGroepSpelers(Staat& st, const QString& groep);

// Adds the players as new members of Gr08- (absent and sit-out players and a player without
// a name get key 0) and returns the new pair lines; empty when the keys ran out. A player
// whose entry in `hergebruik` is above 0 keeps that member's key and adds nobody.
std::optional<QString> RevNamenToevoegen(Staat& st, const std::vector<RevSpeler>& spelers,
                                         const std::vector<long>& hergebruik = {});

// Stores what RevNamenToevoegen added: the member file (not when nobody was added) and the
// session's pair file as one save, so that no pair file names keys the member file lacks and no
// member is added whose session still holds the names. On a failure (told) neither file
// changes, and the table and the highest key go back to `voor`/`voorKey` (LedenNiet).
enum class RevOpslag { Opgeslagen, LedenNiet, ZittingNiet };
RevOpslag SlaRevSpelersOp(Staat& st, const QString& zittingPad, const QString& paren, std::vector<Rij> voor,
                          long voorKey);

// The names file of the last session rebuilt from the site (in the internet-scoring folder)
// and the pair file of its "_Rev" session it can be put back over; empty when there is none.
struct RevHerstel {
    QString bron, doel, zitting;
};
std::optional<RevHerstel> LaatsteRevHerstel(const Staat& st);
// Copies the names back over the session's pair file; false (with `fout`) on a failure.
[[nodiscard]] bool HerstelRevSpelers(const RevHerstel& h, QString* fout);

}  // namespace rosterix::modRev
