#pragma once
// The percentage game of a single session: before play every pair guesses its percentage;
// the guesses (PercRa.txt in the session folder) are compared with the session result and
// the pairs ranked by how close they came, per line or over the whole session. Also the
// typing rules of the guess boxes and the pages: the fill-in forms and the ranking.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modPercRaden {

struct Rij {
    bool gevuld = false;        // a real pair stands in this row
    QString naam;               // the pair's names
    QString label;              // line letter and pair number ("A7")
    QString paar;               // the pair's two keys as the pairs file holds them ("1043 - 1077")
    std::optional<float> behaald;
    float geraden = 0;          // 0: no guess
    float verschil = 0;         // guessed less achieved
};

struct Gegevens {
    int aantalLijnen = 0;
    std::vector<int> rijen;                 // rows per line, index 1..aantalLijnen
    int aantalRegels = 0;
    std::vector<std::vector<Rij>> tabel;    // [line][row], both from 1
    QStringList sleutels;                   // ranking keys in text order (results only)
    QString lijnLetter(int lijn) const { return QString(QChar(64 + lijn)); }
    Rij& rij(int l, int r) { return tabel[static_cast<size_t>(l)][static_cast<size_t>(r)]; }
    const Rij& rij(int l, int r) const { return tabel[static_cast<size_t>(l)][static_cast<size_t>(r)]; }
};

// The guesses as the table holds them: [line][row].
using Gokken = std::vector<std::vector<float>>;

// The session folder's PercRa.txt.
QString PercRaPad(const talmoro::Staat& st);
// Beside it, PercRaParen.txt: for every record of PercRa.txt, in the same order, the pair that
// sat in that row when the guesses were saved: "line,row,"keys"" ("1,3,"1043 - 1077"").
QString PercRaParenPad(const QString& percRaPad);

// Reads the guesses into `g` (sized to the table, its pairs filled). A guess stays with its
// pair: when PercRaParen.txt names the pair of a record, the guess goes to the row where that
// pair (its two keys, in either order) sits now, in whatever line; a guess of a pair that no
// longer plays is counted in `vervallen` and left out. A record without its pair there goes
// by its line and row. A damaged record is passed over and counted in `overgeslagen`; false
// when the file cannot be opened.
[[nodiscard]] bool LeesPercRa(const QString& pad, Gegevens& g, int& overgeslagen, int* vervallen = nullptr);
// Writes a record for every row of every line: "line,row,guess" with a full stop, CR LF; and
// PercRaParen.txt with the pair of every record. Both or neither.
[[nodiscard]] bool SchrijfPercRa(const QString& pad, const Gegevens& g, QString* fout = nullptr);

// Builds the table from the line table, Spelers.txt and PercZit.txt (a Butler score less
// 10000), takes the guesses from `gokken` when given, else from PercRa.txt, and, for the
// results, makes the ranking keys (per line, or over all lines with `totaal`).
struct Uitkomst {
    bool percRaGelezen = false;
    int overgeslagen = 0;
    int vervallen = 0;        // guesses of pairs that no longer play in the session
    // Empty when the session result was read whole; otherwise why no guess can be compared
    // with it (no result yet, or a result file that does not read whole, named). The
    // ranking is then not shown.
    QString uitslagFout;
    bool topIntegraal = false;  // the result compared with is a top-integral group's
};
Gegevens HaalParenEnUitslag(talmoro::Staat& st, bool uitslag, bool totaal, const Gokken* gokken = nullptr,
                            Uitkomst* uitkomst = nullptr);
Gokken GokkenVan(const Gegevens& g);

// " 00.0000": a leading blank and the absolute difference to four decimals.
QString VerschilTekst(float verschil);
// The key of a row: per line "LL___ dd.dddd___RR", over all lines " dd.dddd___LL___RR".
QString Sleutel(int lijn, int rij, float verschil, bool totaal);

// --- Typing a guess: the character that goes into the box (a full stop becomes a comma),
// or nothing when it is dropped (a leading zero, a control key). Any other character goes in
// as typed: a text that is not one number is kept, marked and refused at the save. `tekst` is
// the box's text, `positie` the caret.
std::optional<QChar> Toets(const QString& tekst, int positie, QChar c);
// The value of a box on leaving it: 0 when empty, nothing when it is not one number (digits
// with at most one decimal sign).
std::optional<float> LeesGok(const QString& tekst);
// A guess as a box shows it: "55,5"; empty for 0.
QString GokTekst(float v);

// --- The pages.
struct Opmaak {
    bool uitslag = false;       // results (else the fill-in list)
    bool totaal = false;        // one ranking over all lines
    bool vierDecimalen = false;
    QString titelSessie;        // the session name as shown
    QString club;
    bool topInt = false;        // " (TopInt)" in the title
    QChar decimaal = u',';
};
// The height of the screen page: one row between two lines, the head, band and reserve.
double SchermHoogte(const Gegevens& g, const Opmaak& o);
// The x positions of the columns 1..8 from the left margin.
std::vector<double> Kolommen(bool uitslag);
// Draws the document. On paper every line begins a page (the one overview runs on), and a
// page holds at most 50 rows. `invulRij` is called on the screen for every fill-in row with
// its line, row and the top of its text.
void TekenOverzicht(tlm::Tekenvlak& v, const Gegevens& g, const Opmaak& o,
                    const std::function<void(int lijn, int rij, double y)>& invulRij = {});

}  // namespace modPercRaden
