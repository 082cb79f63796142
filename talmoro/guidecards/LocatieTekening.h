#pragma once
// The printed overview of a session's play locations: per location number 1..50 its three
// texts and the tables that play there.

#include <QString>
#include <vector>

#include "modLocaties.h"

namespace tlm {
class Tekenvlak;
}

// Draws the overview on `v` (A4 portrait, Arial), turning to a new page when the rows run
// past the bottom of the page. `titel` follows "Overzicht locaties en tafels voor: ".
void TekenLocatieOverzicht(tlm::Tekenvlak& v, const talmoro::Staat& st,
                           const std::vector<modLocaties::TafelLocatie>& rijen, const QString& titel);
