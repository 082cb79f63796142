#pragma once
// Board scoring engine: turns the scores of one board (ScoreTabel fields 5 and 6) into board
// results (fields 7 and 8): matchpoints with shared tops, matchpoints adjusted for boards
// played fewer times or with arbitral / not-played rows, split boards, Butler imps against
// a datum, and team imps.
//   BerekenSpelLijn(st, lijn, spel)  one board of one line
//   BerekenSpelTI(st, lijn, spel)    one board of the top-integral group under line index 1
//   VulImpSchaal(st)                 fills st.ImpSchaal
// Preconditions of the two entry points: ScoreTabel read, st.TopPerSpel and st.AantalPerSpel
// set for the line (modAlgemeen::BepaalTopLijn), SplitsRegels read.
//
// The computations also work on plain data: a working table SpelScoreTabel with rows
// 1..N (row 0 unused) and columns 0 North-South score, 1 East-West score, 2 North-South
// result, 3 East-West result (a result column is its score column + 2).

#include "Tabellen.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

namespace talmoro {
struct Staat;
}

namespace mod1BerekenMPs {

using talmoro::Staat;
using talmoro::TekstTabel;

// ---- Entry points on the program state --------------------------------------------------

// Scores board spel of line lijn: matchpoints, or with chkImpScores Butler imps (team imps
// with chkVTimps as well); a board with a split record is scored per group.
void BerekenSpelLijn(Staat& st, int lijn, int spel);
// The same with the system's decimal sign looked up by the caller (once for all boards).
void BerekenSpelLijn(Staat& st, int lijn, int spel, QChar decimaal);
// Scores board spel of the top-integral group (rows of the lines of TIlijnen gathered under
// line index 1); lijn is not used.
void BerekenSpelTI(Staat& st, int lijn, int spel);
// True when a board 1..spellen of line `lijn` (the group's index 1 of a top-integral result)
// holds two or more north-south scores to compare in the score table: arbitral scores and
// boards not played do not count. Before that no board can be compared, and every pair
// would stand at 0.
bool HeeftVergelijkbaarSpel(const Staat& st, int lijn, int spellen);
// Fills st.ImpSchaal [0..25] with the international IMP scale (index 1 = 0 imps).
void VulImpSchaal(Staat& st);

// ---- Plain-data engine -------------------------------------------------------------------

// An empty working table for rows 1..N.
TekstTabel MaakSpelScoreTabel(int N);

// What the matchpoints of one board need.
struct BordTop {
    int SpelTop = 0;       // top of this board: arbitral prices and fixed shares
    int TopPerSpel = 0;    // the line's top (largest number of rows on a board minus 2)
    int AantalOpSpel = 0;  // rows with a record on this board (AantalPerSpel of the board)
};

// Counts the arbitral ("A..") and not-played ("NG") rows of score column kolom (0 or 1) and
// gives every arbitral row its share of SpelTop in the result column ("#0.0").
int TelArbitraalEnNG(TekstTabel& tabel, int kolom, int SpelTop, QChar decimaal = u'.');

// Matchpoints of a whole line or group, both columns.
void BerekenMPs(TekstTabel& tabel, const BordTop& top, QChar decimaal = u'.');

// Copies into groep (same size, empty) the North-South score of every row whose number is in
// nzLijst (",3,7,") and the East-West score of every row whose number is in owLijst.
void VulSplitsGroep(const TekstTabel& spel, TekstTabel& groep, const QString& nzLijst,
                    const QString& owLijst);
// Matchpoints of one split group, scaled to `verwacht` tables (every result one decimal).
void BerekenMPsSplitsGroep(TekstTabel& groep, int SpelTop, int verwacht, QChar decimaal = u'.');
// Tables a split group is scaled to: N / 2 (halves to even), one less when the line has a
// sit-out pair (LijnTabel column 15 neither "0" nor empty).
int TafelsSplitsing(int N, const QString& stilzitPaar);
// The split record of line lijn, board spel ("A07..."), or an empty text.
QString ZoekSplitsRegel(const QStringList& SplitsRegels, int lijn, int spel);
// Scores a split board group by group: every group result that is not empty lands in the
// result columns of spel; other results stay empty.
void BerekenSplitsSpel(TekstTabel& spel, const QString& splitsRegel, int SpelTop, int verwacht,
                       QChar decimaal = u'.');

// The adjusted matchpoints of a row with raw count g, n results compared and M expected:
// (g + 1) x M / n - 1, or the fixed shares of the top for n = 1, 2 and (M >= 10) 3.
float AangepasteWaarde(int g, int n, int M, int SpelTop);
// The half-decimal rule (a value whose second decimal is 5 moves 0.1 towards half the top)
// and the text with one decimal.
QString HalveDecimaalTekst(float v, int SpelTop, QChar decimaal = u'.');
// A value with a fixed number of decimals, halves away from zero ("#0.0", "00.00").
QString FormatDecimalen(double v, int decimalen, QChar decimaal = u'.', int minCijfers = 1);

// IMP scale: upper bounds of the score difference for 0..24 imps at index 1..25.
const std::array<int, 26>& ImpSchaalGrenzen();
// Imps of a difference (sign kept); a difference above 10000 is worth 24.
int ImpsVan(int verschil);
// "0", "+k" or "-k".
QString ImpsVoorVerschil(int verschil);

struct Datum {
    int nz = 0;
    int ow = 0;
};
// Butler datum of both columns: the average of the numeric scores (neither empty, "NG"
// nor arbitral), halves to even, cut toward zero to a multiple of 10.
Datum BerekenDatum(const TekstTabel& tabel);
// Butler imps of every row against the datum; arbitral 40 / 50 / 60 give "-3" / "" / "+3".
void BerekenButlerImps(TekstTabel& tabel, Datum datum);
// Team imps of rows 1..4: the winning side's rows get "+k".
void BerekenViertallenImps(TekstTabel& tabel);

}  // namespace mod1BerekenMPs
