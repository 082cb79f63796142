#pragma once
// How often the pairs of one line met over chosen sessions: the chooser's list of single or
// competition sessions and its saved selection (Ontm.ini), the pairs gathered over the chosen
// sessions, their meetings found round by round in each session's movement, and the
// square table of pair against pair drawn on a page.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modOntmoetingen {

enum Soort { GeenSoort = 0, Competitiezittingen = 1, LosseZittingen = 2 };

// One session of the chooser's list.
struct Item {
    QString tekst;       // as the list shows it
    bool comp = false;
    QString naam;        // single session's folder, or the competition's folder
    int ronde = 0;
    int zitting = 0;
    int lijnen = 0;      // lines that are not combination-table lines
    QString sleutel() const { return tekst.mid(5, 40); }
};

struct Lijst {
    std::vector<Item> items;   // sorted in text order
    int hoogsteLijnen = 0;
};

// Every single session (a pairs file whose first item holds "-") with its date and line
// count, numbered from 1 in the order found; sessions that cannot be read are left out.
// A line table that cannot be read whole is told. `beurt` runs after each folder.
Lijst LeesLosseZittingen(talmoro::Staat& st, const std::function<void()>& beurt = {});
// Every existing session of every competition.
Lijst LeesCompZittingen(talmoro::Staat& st, const std::function<void()>& beurt = {});

// "Ontm.ini": the kind and the keys of the ticked items. False when it cannot be read. A key
// is read without the blanks and tabs at its ends (an item's key, cut at 40 characters, may end
// in a blank that an editor's blanks cannot be told from): kiest() compares it with an item's
// key trimmed alike.
struct Instellingen {
    int soort = GeenSoort;
    QStringList sleutels;
    // Whether the saved selection ticks the item: its key, trimmed alike, is one of them.
    bool kiest(const Item& it) const { return sleutels.contains(it.sleutel().trimmed()); }
};
[[nodiscard]] bool LeesInstellingen(const QString& pad, Instellingen& uit);
[[nodiscard]] bool BewaarInstellingen(const QString& pad, int soort, const QStringList& sleutels, QString* fout = nullptr);
// The selection saved over the file as it is now: Talmoro on another computer of the club may
// have saved its own since this window read it (`gelezen`, the selection as read or last saved
// here). A session ticked or unticked here is so in the file, the other's ticks stay; a kind
// chosen here writes this selection whole, and a file of another kind chosen there is left as it
// is when nothing was ticked or unticked here.
[[nodiscard]] bool BewaarInstellingen(const QString& pad, const Instellingen& gelezen, int soort, const QStringList& sleutels,
                                      QString* fout = nullptr);

// The computed table of one line.
struct Uitkomst {
    QString lijnLetter;
    int S = 0;                     // sessions chosen
    QStringList paren;             // 1..n in index 0..n-1: "key1 - key2"
    std::vector<std::vector<int>> tabel;   // [i][j], 1-based (row and column 0 unused)
    QStringList zittingen;         // the chosen items with the line, for the session list
    int n() const { return static_cast<int>(paren.size()); }
    int telling(int i, int j) const { return tabel[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
};

// Gathers the pairs of line `lijn` (1 = A) over `gekozen` and counts their meetings.
// LeesStatus 1 (nothing computed) when a pairs file cannot be read or no pair was found.
Uitkomst BerekenOntmoetingen(talmoro::Staat& st, const std::vector<Item>& gekozen, int lijn,
                             const std::function<void()>& beurt = {});

// --- The page.
inline constexpr int kMaxPrintParen = 40;
inline constexpr int kMaxPaginas = 36;

struct Opmaak {
    double breedte = 210, hoogte = 297;   // the page, grown beyond 40 pairs
    double cw = 4.3;                      // matrix column width
    std::vector<double> X;                // column positions 0..n+6 from the left margin
    double tabelHoogte = 0;
    int paginas = 1;                      // 2 from 96 pairs: the table does not fit on page 1
};
Opmaak BepaalOpmaak(int n);

// Draws page `pagina` (1 or 2): the page header and the table where it falls, with the
// colour marks of counts from 3 when `kleur`.
void TekenPagina(tlm::Tekenvlak& v, const talmoro::Staat& st, const Uitkomst& u, const Opmaak& o, bool kleur,
                 int pagina);

// The line of the session list under the table for a chosen item.
QString ZittingRegel(const Item& it);

}  // namespace modOntmoetingen
