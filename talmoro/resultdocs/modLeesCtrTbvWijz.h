#pragma once
// The contracts of the session for the entry grid of the contract entry window: every
// record of HandCtr.txt in a table per line, in file order.
//
//     modLeesCtrTbvWijz::CtrWTabelT grid;
//     modLeesCtrTbvWijz::LeesContractenVoorIngave(st, venster.cmbIngW, grid);
//     if (st.LeesStatus != 0) ...            // grid.Volledig tells whether it can be written back
//     ...
//     modLeesCtrTbvWijz::SchrijfContractenUitIngave(st, grid);   // refuses a partial grid
//
// A save writes onto the file as it is then: when another program wrote it since it was read
// here (a Talmoro on another computer that opened the session anyway, another window), its
// records stay, and only the records changed here are written over them (WerkIngaveBij).
//
// The grid is sized from the file as well as from the line table, so every record with a
// valid line number finds a row, also when a line has more records than its schema gives
// or its records come in two runs. A record that cannot be placed (no valid line number,
// fewer than 13 items) is named in a message, and the grid is marked incomplete: the entry
// window must not rewrite HandCtr.txt from it.

#include "Tabellen.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modLeesCtrTbvWijz {

using talmoro::Staat;

// Field numbers of a grid row.
inline constexpr int kVeldSleutel = 1;   // record key up to its first "_"
inline constexpr int kVeldLijn = 2;
inline constexpr int kVeldTafel = 3;
inline constexpr int kVeldRonde = 4;
inline constexpr int kVeldNZ = 5;
inline constexpr int kVeldOW = 6;
inline constexpr int kVeldSpel = 7;
inline constexpr int kVeldLeider = 8;
inline constexpr int kVeldNiveau = 9;
inline constexpr int kVeldKleur = 10;
inline constexpr int kVeldDoublering = 11;
inline constexpr int kVeldResultaat = 12;
inline constexpr int kVeldUitkomst = 13;
inline constexpr int kVeldExtra = 14;    // key part after its first "_"
inline constexpr int kBovenVeld = 14;
inline constexpr int kHoogsteLijn = 26;  // lines A..Z

// The grid [line 0..Lmax][record 0..Rmax][field 0..14]; index 0 of each stays empty.
class CtrWTabelT {
public:
    void maak(int bovenLijn, int bovenRecord);
    int bovenLijn() const { return m_l; }
    int bovenRecord() const { return m_r; }
    bool geldig(int l, int r, int v) const {
        return l >= 0 && r >= 0 && v >= 0 && l <= m_l && r <= m_r && v <= kBovenVeld;
    }
    QString& operator()(int l, int r, int v) { return m_cellen[idx(l, r, v)]; }
    const QString& operator()(int l, int r, int v) const { return m_cellen[idx(l, r, v)]; }
    QString waarde(int l, int r, int v) const { return geldig(l, r, v) ? (*this)(l, r, v) : QString(); }
    // Records stored for line l (rows 1..n filled).
    int aantalRecords(int l) const;

    // False after a read that left records out: the grid is then not the whole file.
    bool Volledig = true;
    // What could not be placed, one Dutch text per record.
    QStringList NietGeplaatst;

private:
    size_t idx(int l, int r, int v) const {
        return (static_cast<size_t>(l) * static_cast<size_t>(m_r + 1) + static_cast<size_t>(r)) *
                   (kBovenVeld + 1) + static_cast<size_t>(v);
    }
    int m_l = -1, m_r = -1;
    std::vector<QString> m_cellen;
};

// The contracts file as the grid was read from it or last written to it: its path and its bytes.
struct CtrWBasisT {
    QString pad;
    QByteArray inhoud;
};

// Records line L can have by its schema: pairs / 2 x boards per round x rounds, rounded.
int RecordsVolgensSchema(const Staat& st, int lijn);

// Reads ContractenBestand into the grid. cmbIngW: the contract window's line list (entries
// begin with the line letter). LeesStatus 0 when every record was placed, 1 when the file
// could not be read or a record could not be placed (then also a message). CtrWBasis keeps
// the file as it was read.
void LeesContractenVoorIngave(Staat& st, const QStringList& cmbIngW, CtrWTabelT& CtrWTabel);

// A row as a scorer reads it: "lijn A, ronde 2, tafel 3, spel 5" (the line's letter from
// LijnTabel).
QString RijTekst(const Staat& st, const CtrWTabelT& t, int lijn, int rij);
// A contract as a scorer reads it: "3SAx -1 (N)"; "(leeg)" without a level and a declarer.
QString ContractTekst(const QString& leider, const QString& niveau, const QString& kleur, const QString& doublering,
                      const QString& resultaat);

// The records of `nu` (the file as it is now), with what was changed in `eigen` since `basis`
// (the file as the grid was read from it or written to it) on them: a record is known by its
// line, table, round, pairs and board (and, for a board a line holds twice, by which of them it
// is); of a record changed here, its key and its contract are taken, the rest stays as `nu`
// has it. The records changed here that `nu` changed too, to something else (this one's
// stands), and those `nu` no longer holds, each "lijn A, ronde 2, tafel 3, spel 5: ...".
struct CtrWSamenvoeging {
    CtrWTabelT tabel;
    QStringList beideGewijzigd;  // "...: daar 4H C (N), hier 3SA -1 (Z)"
    QStringList nietGeplaatst;   // "...: 3SA -1 (Z)"
};
CtrWSamenvoeging VoegIngaveSamen(const Staat& st, const CtrWTabelT& basis, const CtrWTabelT& eigen, const CtrWTabelT& nu);
// Brings the grid up to ContractenBestand as it is now: when another program wrote it since
// the grid was read from it or written to it (CtrWBasis), the grid gets the file's records with
// what was changed here on them (VoegIngaveSamen; what both changed, and what could not be
// placed, is said). False, with the reason (in `fout`, else said), when the file cannot be read
// whole now: the grid then stays as it is.
[[nodiscard]] bool WerkIngaveBij(Staat& st, CtrWTabelT& CtrWTabel, QString* fout = nullptr);

// The records of the grid as lines of HandCtr.txt, line by line in record order.
QStringList ContractRegelsUitIngave(const CtrWTabelT& CtrWTabel);
// Rewrites ContractenBestand from the grid (atomically), brought up to the file first
// (WerkIngaveBij): the grid then holds what was written. Refuses, with false, when the grid
// was not read completely or the file cannot be read whole now. A failure is said, naming the
// file; given `fout`, the text is put there instead, for the caller to say; the grid then
// stays as it was. With `alleenAlsAnders` a file that holds these records already is left
// alone.
[[nodiscard]] bool SchrijfContractenUitIngave(Staat& st, CtrWTabelT& CtrWTabel, QString* fout = nullptr,
                                              bool alleenAlsAnders = false);

}  // namespace modLeesCtrTbvWijz
