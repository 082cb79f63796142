#pragma once
// Contracts from outside into the entry grid: the results a scoring-terminal database
// received, the form scanner's file, the internet scoring program's file and the transfer
// file of the log import. Every import places a contract in the first row of its line whose
// key fields equal the record's (compared as numbers: "04" is 4); records that match no
// row, and the score records of a recovered session ("SCOR"), are counted and left out; a
// later record for a row replaces an earlier one, and rows no record reaches keep what they
// hold.
//
//     auto t = modCtrImport::LeesReceivedData(*tabel);         // the fetched contracts
//     const int geplaatst = modCtrImport::PlaatsBCtabel(st.CtrWTabel, t);
//     auto u = modCtrImport::ImporteerScannerBestand(st, st.CtrWTabel);   // u.fout, u.aantal

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace modLeesCtrTbvWijz {
class CtrWTabelT;
}
namespace platform {
struct AccessTabel;
}

namespace modCtrImport {

using talmoro::Staat;
using modLeesCtrTbvWijz::CtrWTabelT;

inline const QString kMeldingIndividueel = QStringLiteral("Bij 'Individueel schema 'niet mogelijk!");

// ---------------------------------------------------------------- terminal database

// One fetched contract: fields 1..13 in the order of a contracts record (0 unused);
// field 1 holds "CONTRAZIT" for a pair seated the wrong way round.
using BCrij = std::array<QString, 14>;

// The contracts fetched from a terminal database: what each table last entered. `rijen[0]` is
// never used; rows 1..M hold the entry that stands of each board, rows M+1..N stay empty (N:
// the rows of ReceivedData, corrections and erasures included). `gewist` holds the entries of
// the boards whose last entry is an erasure: what they placed before is taken away again.
struct BCtabelT {
    std::vector<BCrij> rijen{BCrij{}};
    std::vector<BCrij> gewist;
    int vervangen = 0;   // entries a later one of the same board took the place of
    int wissingen = 0;   // boards the table left erased
    int N() const { return static_cast<int>(rijen.size()) - 1; }
};

// Converts one ReceivedData row (values by column name) to the contract codes. False for
// an erased result, which takes no row.
bool ZetReceivedDataRij(const platform::AccessTabel& rd, size_t rij, BCrij& uit);
// What the tables last entered (tlm::LaatsteInvoer): per section, table, round and board the
// newest entry, none for a board whose newest row is an erasure.
BCtabelT LeesReceivedData(const platform::AccessTabel& rd);

// A score record of a recovered session: level "SCOR", the score in the denomination.
bool IsScoreRegel(const QString& niveau);
// The lines an import's message gets for the records it left out (empty when none).
QString ImportAanvulling(int scores, int zonderRij);

struct BWSUitkomst;
// Places the rows of `bc` in the grid (key fields 2..7 of the row's line); fields 8..13 are
// taken whole, field 14 gets the wrong-way marker. A board the table erased loses the
// contract an earlier entry of it placed; a contract typed there by hand (another one) stays.
// Returns the number placed; `telling` gets what was left out and taken away.
// A row whose North-South or East-West pair is its line's sit-out place (`stilzit`, by line
// number: 0 none) is no board played: it is counted in `telling->stilzit` and not placed.
int PlaatsBCtabel(CtrWTabelT& CtrWTabel, const BCtabelT& bc, BWSUitkomst* telling = nullptr,
                  const std::vector<int>& stilzit = {});

// The sit-out place of every line (contractlezer::StilzitPlaatsen).
std::vector<int> StilzitPlaatsen(const Staat& st);

// The path of the session's terminal database: "BWSpad.txt" of an imported session, else
// the session's own database. Empty, with `kies` true, when the user has to choose one;
// `fout` when BWSpad.txt cannot be read; `melding` then names it and the reason.
struct BWSpadKeus {
    QString pad;
    bool kies = false;
    bool fout = false;
    QString melding;
};
BWSpadKeus BepaalBWSpad(const Staat& st);

// Opens the database, reads ReceivedData into `bc` and places it. `fout` when the
// database cannot be opened or has no ReceivedData (nothing changes then); `inGebruik` too
// when that is because another program writes it now (the melding says so).
struct BWSUitkomst {
    bool fout = false;
    bool inGebruik = false;  // another program writes the database at this moment: a later try may succeed
    QString melding;   // the warning to show on failure
    int N = 0;         // rows of ReceivedData, erased ones included
    int geplaatst = 0;
    int scores = 0;    // score records left out
    int zonderRij = 0; // records that match no row of the session
    int vervangen = 0;   // entries a later one of the same board took the place of
    int wissingen = 0;   // boards the table left erased
    int weggehaald = 0;  // contracts of erased boards taken out of the grid
    int stilzit = 0;     // rows sent for a line's sit-out place, not placed
};
// The message after an import from a terminal database: the boards placed, and what was
// passed over (corrections, repeats, erasures) or taken away.
QString BWSImportTekst(const BWSUitkomst& u);
// The line after an import that names the rows sent for the sit-out places (empty when none).
QString StilzitAanvulling(int stilzit);
[[nodiscard]] BWSUitkomst ImporteerUitBWS(BCtabelT& bc, CtrWTabelT& CtrWTabel, const QString& pad,
                                          const std::vector<int>& stilzit = {});

// ---------------------------------------------------------------- contract files

// A file import reads and checks the whole file before it places anything: a file that
// cannot be read, that ends in the middle of a record or that holds a record of a line the
// session does not have places nothing, and the message names the file, the line and what
// is wrong.
struct FileUitkomst {
    bool fout = false;
    int aantal = 0;
    int scores = 0;    // score records left out
    int zonderRij = 0; // records that match no row of the session
    QString melding;   // the warning to show when `fout`
};

// The form scanner's FSctr.txt in the session folder (twelve fields a record, keys as
// written; the lead and the marker of a placed row are emptied).
[[nodiscard]] FileUitkomst ImporteerScannerBestand(Staat& st, CtrWTabelT& CtrWTabel);

// The leading number of a text written back without leading zeros ("03" -> "3", "" -> "0",
// "7a" -> "7").
QString NumeriekeTekst(const QString& t);

// Internet scoring program: the session's folder name ("Avond 12-3" -> "Avond_12_3",
// competition "Voorjaar" round 2 session 3 -> "Voorjaar_R2_Z3").
QString QVZittingNaam(const Staat& st);
// The club part of the program's file name ("...\Scorevia-Deriz.exe" -> "Deriz").
QString QVExeClub(const QString& exe);
// The club name: Clubmap.txt (or Rev_Clubnaam.txt for a rebuilt "_Rev" session) in the
// folder "Scorevia" of the program folder, else the club part of the program's name.
QString QVClubNaam(const Staat& st, const QString& zittingNaam);
// The path of contractenNBB.txt the program writes for the active session.
QString QVContractenPad(const Staat& st);
// Reads that file into the grid (twelve fields a record, no key field).
[[nodiscard]] FileUitkomst ImporteerQVBestand(Staat& st, CtrWTabelT& CtrWTabel, const QString& pad);

// Log import transfer file LogCTR.temp in the program folder.
// `fout` without `melding` when the file is not there; with it when the file does not read
// whole (the file, the line and what is wrong): `kop` and `lijnen` are then empty.
struct LogLijnenUitkomst {
    bool fout = false;
    QString melding;
    QString kop;       // the first record: date, time and database name
    QString lijnen;    // one letter per run of records of one line ("ABA")
};
QString LogBestandPad(const Staat& st);
[[nodiscard]] LogLijnenUitkomst LeesLogLijnen(const QString& pad);
// Empty when the transfer file at `pad` is still the one this program wrote, or when it wrote
// none since it started (a file left by an earlier run is read as it stands); else what to tell
// the user: Talmoro on another computer of the club, or another program, wrote or removed it
// since, and its contracts are not this window's to read.
QString LogBestandVanAnder(const Staat& st, const QString& pad);
// Places the records of the lines in `lijnen`. An erased entry ("Gewist") empties its row;
// the marker field keeps only "CONTRAZIT". `fout` when the file cannot be opened or read
// whole, or holds a record of a chosen line the session does not have (a combination table):
// nothing is placed then.
[[nodiscard]] FileUitkomst ImporteerLogBestand(Staat& st, CtrWTabelT& CtrWTabel, const QString& pad, const QString& lijnen);

}  // namespace modCtrImport
