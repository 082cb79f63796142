#pragma once
// Turning a session result into ranking points: the sources (loose and competition sessions
// of the main program, the federation exports), the result list with its line table, the
// line-count stretch, the four methods and the storing of the points in the ranking table.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace ranking {
struct RankStaat;
}

namespace ranking::modBereken {

enum class Bron { Los = 0, Competitie = 1, Xml = 2, Zod28 = 3 };

// One entry of a session list: the folder name and the session date as yyyy-mm-dd.
struct ZittingKeuze {
    QString naam;
    QString datum;
};

// The loose sessions of the main program, newest first; `voorkeur` is the position of the
// main program's active session, 0 (the newest) when there is none, and -1 when the list is
// empty or the active session is not in it.
std::vector<ZittingKeuze> LosseZittingen(const RankStaat& st, int* voorkeur = nullptr);
QStringList Competities(const RankStaat& st);
QStringList Rondes(const RankStaat& st, const QString& comp);
std::vector<ZittingKeuze> CompZittingen(const RankStaat& st, const QString& comp, const QString& ronde);
// The number after the first "-" of a competition session folder ("Zitting-3" gives "3").
QString CompZitNr(const QString& map);

// Scoring flag of a Zitdata.txt (item 20) or Compdata.txt (item 19): 1 Butler; 0 otherwise or
// when the file cannot be read.
int IsButlerZitting(const QString& pad, Bron bron);
// Items 1 and 3 of a Zitdata.txt (name and date as stored); false when unreadable.
[[nodiscard]] bool LeesZitDatum(const QString& zitdataPad, QString* naam, QString* datum);
// A stored session date (dd-mm-yyyy or yyyy-mm-dd) as yyyy-mm-dd; empty when it is no date.
QString DatumJMD(const QString& datum);
// True when a session's pairs file holds single players (an individual session).
bool IsIndividueleZitting(const QString& spelersPad);

// The stretch of the bands for Lz lines instead of COMPL: texts with six decimals.
struct Rek {
    QString rf, bz, sz;
    bool geldig = false;
};
Rek Rekfactor(const QString& lz, int aantalComp, double sn = 10, double bn = 40, QChar dec = u',');

// The fetched result: the sorted result list and the per-line table, indexed by line letter.
struct LijnRij {
    int paren = 0;
    float hoogste = 0;
    float laagste = 100;
    float gemRank = 0;
};
struct Uitslag {
    QStringList lijst;       // UitslagRegel items, ascending
    QString lijnLetters;     // the letters in the order of first appearance
    std::array<LijnRij, 27> lijnen{};  // by letter number: A = 1
    bool butler = false;
    bool topIntegraal = false;
    int aantalLijnen() const { return static_cast<int>(lijnLetters.size()); }
    void voegToe(const QString& item);
};

// Reads a percentages file into the result list (step 1). `methode` 0..3, `aantalComp` the usual
// number of competition lines. LeesFout 1 on failure, with the message shown. `kolomTekst` is
// the column text the evening is stored under: method 4 takes each line's average ranking from
// the table without the columns that hold this evening already.
[[nodiscard]] bool MaakLijnTabel(RankStaat& st, const QString& pad, int methode, int aantalComp, Uitslag& u,
                   QString* label3 = nullptr, QString* label8 = nullptr, const QString& kolomTekst = QString());

struct Parameters {
    int methode = 2;
    float gn = 100, bn = 40, sgemP = 50, sgemB = 0;
    float tsp = 63.5f, tsb = 2;
    float bz = 40, sz = 10;
};
// Step 2: writes every pair's points into its item. Returns true when the points of the last
// computed line are above 0 (the store may follow).
bool BerekenPunten(RankStaat& st, Uitslag& u, const Parameters& p);

// The points of one pair, in single precision; `fout` set for a division the band cannot carry.
float Punten(const Parameters& p, const LijnRij& lijn, int letter, float score, int rang, bool butler,
             bool* ongeldig = nullptr);
// The 9-character points slot (" 94,28571", " 100,0000").
QString PuntenTekst(float punten, QChar dec = u',');

// The result list as shown: the 70-character title and the rows.
QString TitelRegel(bool butler);
QString ToonTekst(const RankStaat& st, const Uitslag& u);

// The columns offered for storing: "Zit-n" texts, the empty ones and (in column order among
// them) those that hold the evening of `kolomTekst` already.
QStringList KolomKeuze(const RankStaat& st, const QString& kolomTekst = QString());
// The table columns (VasteKolommen + n) that hold scores under the column text `kolomTekst`.
QList<int> KolommenMetZitting(const RankStaat& st, const QString& kolomTekst);
// The column number of a typed or chosen text; 0 when it holds no number.
long long KolomUitTekst(const QString& t);
// Why the text typed or chosen in the store dialog names no session column of the table
// (what was typed, and which columns there are); empty when it names one.
QString KolomWeigering(const RankStaat& st, const QString& t);

// Step 3: stores the points in session column n. Returns the number of rankings stored,
// -1 when nothing was stored because the column is refused. `nietVerwerkt` gets who was left
// out (a pair with a player without member key, a player for whom the table had no row).
[[nodiscard]] int OpslaanRankingpunten(RankStaat& st, const Uitslag& u, long long n, QStringList* nietVerwerkt = nullptr);
// The pairs of the result file for RankZitPa.txt; `gelezen` false (with `fout` naming the
// file and the line) when the file does not read whole. `spelers` gets the member keys of
// their players.
QStringList ZitParen(const QString& percPad, int n, bool* gelezen = nullptr, QString* fout = nullptr,
                     QSet<QString>* spelers = nullptr);
[[nodiscard]] bool OpslaanZitParen(RankStaat& st, const QString& percPad, int n);
// The column column text: date "d-mmm-yyyy", four blanks, the source part, " (Butler)".
QString KolomSpec(const QString& datumJMD, const QString& bronDeel, bool butler);
bool IsTLMkey(const QString& t);

// True when session column n holds the evening of `kolomTekst` already: a store there replaces
// the whole column (the evening corrected), for every player with a score in it.
bool VervangtKolom(const RankStaat& st, long long n, const QString& kolomTekst);
// Asks before a store into session column n that would count a session twice (its column
// text, date and name, stands over another column that holds scores), that lies among the
// start-ranking columns, that holds this evening already (naming the players of the column
// whom the result `u` gives no score) or that holds scores of another. False when the user says no.
bool MagOpslaanIn(RankStaat& st, long long n, const QString& kolomTekst, const Uitslag& u);

// The full store of step 3 (points, column text, averages, RankDim.txt, RankZitPa.txt),
// after the questions of MagOpslaanIn. A store into the column that holds this evening
// already replaces that column whole, in the table and in RankZitPa.txt, as a first store of
// this result into the emptied column would fill it. When RankDim.txt or RankZitPa.txt cannot be written,
// the table and both files are left as they were, and the user is told; where RankDim.txt
// cannot be put back either, the message says which file holds what.
struct OpslagUitkomst {
    int aantal = 0;
    bool geschreven = false;
};
[[nodiscard]] OpslagUitkomst Opslaan(RankStaat& st, const Uitslag& u, long long n, const QString& kolomTekst,
                       const QString& percPad);

}  // namespace ranking::modBereken
