#pragma once
// Contract entry without the window: the empty contracts file of a new session, the lines
// a contracts file holds, the check and storing of one composed contract, the results the
// composer offers per level and the pair list of the search.
//
//     if (!modContrIngave::MaakLeegCtrBestand(st)) ...      // refused or not written: reported
//     const auto lijnen = modContrIngave::WelkeLijnenInCtrBestand(st);
//     modContrIngave::PPvakjes b{"N", "4", "Ha", "", "C", ""};
//     if (modContrIngave::BewaarContract(st, st.CtrWTabel, lijn, regel, b, false, false)) ...

#include <QString>
#include <QStringList>

#include <array>

namespace talmoro {
struct Staat;
}
namespace modLeesCtrTbvWijz {
class CtrWTabelT;
}

namespace modContrIngave {

using talmoro::Staat;

// ---------------------------------------------------------------- the empty contracts file

// The limits of the record keys: round, table, pair and board numbers stay below 100.
inline constexpr int kMaxNummer = 99;

// One table of one round as the builder found it in the round strings.
struct TafelRonde {
    int lijn = 0;
    int ronde = 0;
    int tafel = 0;
    int nz = 0;
    int ow = 0;
    int eersteSpel = 0;   // 0 for a table without board group: boards 51 and up
    // The table-round key: "AR01T02-0304#07" (line, round, table, pairs, first board).
    QString sleutel() const;
};

// The played tables of every line with pairs, ordered by line, round and table. False,
// with the reason in `fout`, when a schema could not be read, gives fewer rounds than
// the line table, or a number reaches a limit; `tafels` is then incomplete.
[[nodiscard]] bool VulTafelRondeLijst(Staat& st, std::vector<TafelRonde>& tafels, QString* fout);

// The records of the empty contracts file for these tables (the line table gives the
// boards per round), numbered 1, 2, 3 ... through the file.
QStringList LegeContractRegels(const Staat& st, const std::vector<TafelRonde>& tafels);

// Builds the tables and writes ContractenBestand atomically, unless it holds these very
// records already. Nothing is written when a schema could not be read or a limit is
// reached; every failure is reported. True when the file holds the records.
[[nodiscard]] bool MaakLeegCtrBestand(Staat& st);

// ---------------------------------------------------------------- lines of the file

// Every item of one record line of a contracts file.
QStringList ItemsVanRegel(const QString& regel);

struct LijnenInBestand {
    bool gelezen = false;      // the file exists and could be read
    bool leeg = true;          // no record at all (missing or empty file)
    QStringList cmbIngW;       // "A" up to the line of the last record
    QStringList cmbDummy;      // the same, only the lines with pairs
    QString fout;              // a damaged record, named: the file must not be replaced
};

// Finds the lines of ContractenBestand by the line number of its last record.
LijnenInBestand WelkeLijnenInCtrBestand(const Staat& st);

// ---------------------------------------------------------------- one contract

// The six boxes of the composer: declarer, level, denomination (or the arbitral split),
// doubling, result, lead. "." means nothing chosen.
using PPvakjes = std::array<QString, 6>;

inline const QString kMeldingOnvolledig =
    QStringLiteral("Alleen de de vakken 'Dbl' en 'Uitkomst' mogen leeg blijven.");

// "SA" -> "N", "Sch" -> "S", "Ha" -> "H", "Ru" -> "R", "Kl" -> "K" (any case); others unchanged.
QString KleurLetter(const QString& kleur);

// Stores the boxes in row `regel` of line `lijn` (fields 8 to 14). `leegBevestigd`: the
// user confirmed an empty contract. A played contract without declarer, level,
// denomination or result is refused with kMeldingOnvolledig and nothing changes.
// `vakjes` gets what the composer shows after storing (PAS, NG, ARBS clear the others).
bool BewaarContract(Staat& st, modLeesCtrTbvWijz::CtrWTabelT& CtrWTabel, int lijn, int regel,
                    PPvakjes& vakjes, bool contrazit, bool leegBevestigd);

// The result captions the composer offers at a level of 1 to 7: "C", the overtricks up to
// 7 - level and the undertricks up to level + 6.
QStringList ResultatenVoorNiveau(int niveau);
// All 20 result captions: "C", "+1".."+6", "-1".."-13".
QStringList AlleResultaten();

// ---------------------------------------------------------------- rows and the pair search

// Rows of a line in the grid: boards per round x pairs x rounds / 2 (halves to even), halved
// again in an individual session.
int AantalRijen(const Staat& st, int lijn);

// The search list: "NS - EW" per change of pairs, numbers below 10 after two blanks, sorted
// as text.
QStringList VulParenlijst(const modLeesCtrTbvWijz::CtrWTabelT& CtrWTabel, int lijn);
// The first row of the line with these pairs in these directions; 0 when there is none.
int ZoekPaarRij(const modLeesCtrTbvWijz::CtrWTabelT& CtrWTabel, int lijn, const QString& item);

}  // namespace modContrIngave
