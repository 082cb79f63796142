#pragma once
// Players of a session rebuilt from the internet-scoring site: the names in its pair file
// become members of the holding group Gr08-, and the pair file gets their keys.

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
};
// Reads a rebuilt pair file; empty when it cannot be read.
ZittingSpelers LeesZittingSpelers(const QString& pad);

// Removes every member of a group.
void VerwijderGroepSpelers(Staat& st, const QString& groep);

// Adds the players as new members of Gr08- (absent and sit-out players get key 0) and
// returns the new pair lines; empty when the keys ran out.
std::optional<QString> RevNamenToevoegen(Staat& st, const std::vector<RevSpeler>& spelers);

// The last rebuilt session's pair file is copied back from the internet-scoring folder.
void HerstelLaatsteRevSpelers(const Staat& st);

}  // namespace rosterix::modRev
