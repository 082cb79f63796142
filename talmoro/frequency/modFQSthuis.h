#pragma once
// Deal diagrams of the main program: the compass box in the middle of a diagram and the
// card letters of a holding (Dutch "AHVB10" or English "AKQJT").
//
//     modFQSthuis::TekenWindroos(v, 95.0, 60.0, 1.0);                 // 10 x 10 mm square
//     v.tekst(x, y, modFQSthuis::VertaalKaartTekens("AH10", true));   // "AKT"

#include "Diagramtekens.h"
#include "Kaartnotatie.h"
#include "Tabellen.h"
#include "Thuisbridge.h"

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

namespace talmoro { struct Staat; }

namespace modFQSthuis {

// The compass square and the English card letters are the suite's common routines.
using tlm::kWindroosPenMm;
using tlm::kWindroosZijde;
using tlm::NaarEngelseKaarten;
using tlm::TekenWindroos;
using tlm::WindroosPen;

// A holding in the card letters chosen in the frequency-table window: English when
// `engels` ("AKQJT"), else Dutch ("AHVB10").
QString VertaalKaartTekens(const QString& tekst, bool engels);

// --- Home bridge: the points ladder of a board (the suite's common routines) ---
using tlm::KiesPuntenSchema;
using tlm::PuntenSchema;
using tlm::SorteerUitslagen;
using tlm::ThuisUitslag;
using tlm::VerdeelPunten;

// The distinct results of board `spel` of line RekenLijn in ScoreTabel, highest NS score
// first (passed-out tables merged into one "PAS" entry; not played, arbitral and, as
// chosen, doubled or redoubled contracts left out).
std::vector<ThuisUitslag> VerzamelUitslagen(const talmoro::Staat& st, int spel, bool dblUitsluiten,
                                            bool redblUitsluiten);

}  // namespace modFQSthuis
