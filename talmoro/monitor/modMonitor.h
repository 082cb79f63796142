#pragma once
// The data of the live session monitor: its contract table (from the session's contracts
// file, or the rows a scoring-terminal database received, read by the contract window's
// import), the lookup of one board at one table in one round, the colours of the grid,
// the rounds of a line's schema, the boards of a line whose deal is known, the deal of one
// board, and the small text routines of the window.
//
//     modMonitor::MonitorData d;
//     modMonitor::LeesHctrNaarDimBC(st, d);                 // d.BCtabel, d.AantalContracten
//     const auto c = d.LeesBC(1, 3, 2, 7);                  // c.soort 0..3, c.contrazit

#include "modCtrImport.h"
#include "modLeesCtrTbvWijz.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modMonitor {

using talmoro::Staat;
// Rows 1..n of 13 texts in the order of a contracts record; shared with the contract window.
using BCtabelT = modCtrImport::BCtabelT;

// What the lookup finds for one board: 0 no row, 1 a result, 2 "NG", 3 "ARBS".
struct BCuitkomst {
    int soort = 0;
    int contrazit = 0;
    bool operator==(const BCuitkomst&) const = default;
};

// The contract table with its index by line, round, table and board. A row whose level
// is empty counts nowhere; of two rows for one board the first counts.
class MonitorData {
public:
    BCtabelT BCtabel;
    int AantalContracten = 0;
    int MonitorStatus = 0;

    // Replaces the table and rebuilds the index.
    void zetTabel(BCtabelT t);
    void wis() { zetTabel(BCtabelT{}); }
    bool heeftRijen() const { return BCtabel.N() > 0; }
    BCuitkomst LeesBC(int lijn, int ronde, int tafel, int spel) const;

private:
    QHash<quint64, int> m_index;
};

// Reads the session's contracts file (ContractenBestand) into d.BCtabel. MonitorStatus 1
// and no rows when it is missing or empty; rows before a damaged record stay (status 1).
// AantalContracten counts the rows with a level or state.
void LeesHctrNaarDimBC(Staat& st, MonitorData& d);

// --- Colours ---
struct MonitorKleuren {
    std::array<QColor, 11> Rand{};
    std::vector<QColor> Vlak;   // 0..40; a set above 16 has none (black)
    // The fill of board set s (1 = A); black for a set without a colour.
    QColor serie(int s) const;
};
MonitorKleuren VulKleurenDims();

// --- Schema rounds ---
// The schema file the monitor reads for line `lijn`: the session's own copy for a session
// imported from a Bridgemate database or a combination-table line, else the master file.
QString MonitorSchemaBestand(const Staat& st, int lijn);
// The rounds of schema `schemaNr` for line `lijn` ("01-03-| 8- 3:C| ..."), rounds 1..r at
// 0..r-1. A number the file lacks gives no rounds without a message; a read failure warns
// and sets `status` 1.
QStringList LeesLijnSchemaRondes(Staat& st, int lijn, int schemaNr, int* status = nullptr);

// --- Deals ---
using SpelverdelingVelden = std::array<QString, 23>;   // fields 1..22 of one board
// The deal file of line `lijn` (Spelverd/SPVD-<letter>.txt of the active session).
QString SpelverdelingPad(const Staat& st, int lijn);
// The deal file of one line read record by record: the boards whose record reads whole (22
// fields, closed quotes, a board number, no other record of that board), and the records
// that do not, each named
// with the file and its line. A damaged or repeated record empties only its own board.
struct LijnSpelverdeling {
    bool bestaat = false;
    std::map<int, QStringList> spellen;  // board -> its 22 fields
    std::set<int> beschadigd;            // boards with a damaged or repeated record
    bool onbekendSpel = false;           // a damaged record whose board number does not read
    bool heelBestandFout = false;        // the file could not be opened
    QStringList fouten;                  // "'<file>', regel <n>: <reason>"
};
LijnSpelverdeling LeesLijnSpelverdeling(const QString& pad);
// The boards of the line with a deal (north hand not empty); `bekend[b]` for board b,
// sized to the file's highest board. Damaged records warn "Fout bij het lezen van
// spelverdeling '...'." with the file and line and mark only their own boards as missing;
// a missing file is silent.
struct SpelverdelingMarken {
    std::vector<char> bekend;
    bool aanwezig = false;
    bool isBekend(int spel) const {
        return spel >= 0 && spel < static_cast<int>(bekend.size()) && bekend[static_cast<size_t>(spel)];
    }
};
SpelverdelingMarken HaalLijnSpelvNrs(Staat& st, int lijn);
// The record of board `spel` of line `lijn` with its 22 fields; all fields empty when the
// file is missing, lacks the board or the board's own record cannot be read. `fout` then
// gets the reason, naming the file and the line (not when only other boards are damaged).
SpelverdelingVelden LeesSpelverdeling(const Staat& st, int lijn, int spel, QString* fout = nullptr);
// The warning for a deal file that cannot be read, with the reader's reason; the same
// warning is given once a session.
void MeldSpelverdelingFout(Staat& st, const QString& reden);

// --- Contracts a refresh replaced ---
// The contracts of the entry grid by line and row: fields 2..13 of every row with a board.
using CtrMomentopname = std::map<std::pair<int, int>, QStringList>;
CtrMomentopname NeemMomentopname(const modLeesCtrTbvWijz::CtrWTabelT& tabel);
// The rows an import changed that held a contract of their own before it: what the grid held
// (`voor`) differs from what the import left (`na`). With the grid as the previous import
// left it (`vorige`), a row that still held that value changed at the source (the players
// corrected it at the table) and is not named. One text per row: "lijn A, ronde 2, tafel 3,
// spel 5: 3SA= (N) werd 4S+1 (Z)".
QStringList VervangenContracten(const Staat& st, const CtrMomentopname& voor, const CtrMomentopname& na,
                                const CtrMomentopname* vorige);

// --- Texts ---
// The pairs that play in line `lijn`: its pairs in PaarTabel that seat a pair (a sit-out
// "0 - 0" or "STILZIT" is none); without the line's pairs read, its places (column 3) less
// the absent pair's (column 15).
int SpelendeParen(const Staat& st, int lijn);
// " Lijn A\t  7p\t  8" for line `lijn` of LijnTabel: the pairs that play, and the absent pair.
QString ParenRij(const Staat& st, int lijn);
// The surnames of a pair with their infixes, split at its " - ": "Jan de Vries - Piet Bos"
// gives "de Vries - Bos", "Carmen de la Fuente - Maria-José Oosterhout-van Schaijk" gives
// "de la Fuente - Oosterhout-van Schaijk". A text that is no pair stays as it is.
QString MaakPaar_Achternamen(const QString& naam);
// Drops characters at the end until the name is narrower than `breedte` - `marge` mm on
// the surface in its current font.
QString NaamInkorten(const QString& naam, double breedte, const tlm::Tekenvlak& v, double marge);
// The repeat interval of a choice "10 sec" .. "60 sec" in ms ("30 sec" runs every 29.5 s).
int CyclusInterval(const QString& keuze);
// The participants text of a line from the session's Spelers.txt; false when the file
// cannot be read (the text then holds only its heading).
[[nodiscard]] bool MaakLijnParenTekst(const Staat& st, int lijn, QString& tekst);

// The dealer and vulnerability of a board: "N / Niem" and its vulnerability upper-cased.
struct GeverKwetsbaar {
    QString tekst;
    bool nz = false;
    bool ow = false;
};
GeverKwetsbaar GeverVan(Staat& st, int spel);

}  // namespace modMonitor
