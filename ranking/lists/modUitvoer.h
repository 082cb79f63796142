#pragma once
// The output lists of the ranking: the ranking per player (its rows, places and last scores),
// its pages on the drawing surface, the CSV export and the PDF name.

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tlm {
class Tekenvlak;
}

namespace ranking {
struct RankStaat;
}

namespace ranking::modUitvoer {

constexpr int RegelsPerBlad = 50;

struct Uitvoer {
    int soort = 1;
    std::vector<std::array<QString, 12>> tabel;  // rows 1..n (index 0 unused), columns 1..11
    QStringList sortering;                       // the sort entries, ascending (lstSort1)
    int aantalRegels() const { return tabel.empty() ? 0 : static_cast<int>(tabel.size()) - 1; }
    int aantalBladen() const { return (aantalRegels() - 1) / RegelsPerBlad + 1; }
};

// Places "1".."n" in list order, equal score keys sharing "(p)" of the first of their run.
QStringList MaakEqos(const QStringList& scoreSleutels);

// True for a row the lists pass by: a name holding PARTNER, or a seven-character name holding
// RANK whose last two characters read as 0..99 (the placeholder rows of the table).
bool IsPlaatshouder(const QString& naam);
// An average as the lists show it: five decimals, the club's number of decimals (1..5), the
// general form for 0, and as stored for any other number or a text that is no number.
QString GemiddTekst(const QString& cel, bool vijf, int rankDecimalen, QChar dec);

// The +/- text of one row: its average against the earlier scores before the newest one.
QString PlusMin(const RankStaat& st, int rij);

struct SpelerOpties {
    QString groep;        // the chosen member group
    bool plusMin = true;  // "Plus/min kolom tonen"
};
// The ranking per player; false (with its message) when nothing can be listed.
bool BerekenRankingSpelers(RankStaat& st, const SpelerOpties& o, Uitvoer& u);

// The ranking per pair of the fixed pairs ("key1-key2#..."); false with its message.
bool BerekenRankingParen(RankStaat& st, const QString& vastePaarkeys, const QString& groep, Uitvoer& u);
// The member pairs that played in the stored sessions (RankZitPa.txt) as "key1-key2#...";
// empty when the file is not there yet. Empty optional, with `fout` naming the file and the
// line, when it does not read whole.
[[nodiscard]] std::optional<QString> AlleParen(const QString& rankZitPaPad, QString* fout = nullptr);

// The fictitious lines of the ranking per pair: the last row of line k (k = 1 .. a-1) and
// the fill colour of every row (index 1..n).
struct Kleuren {
    std::vector<int> grenzen;      // index 1..a-1
    std::vector<QColor> regels;    // index 1..n; invalid where no rule gives one
};
Kleuren KleurRegels(int aantalLijnen, int n, bool kleur);
QColor LijnKleur(int lijn, int tint);

struct Maten {
    double linkerMarge = 20, bovenMarge = 13, kopHoogte = 24, kolomKopHoogte = 9.5, regelHoogte = 4.7;
    std::vector<double> kolPos;  // index 1.. (index 0 unused)
    QStringList kolKop;          // index 1.. (index 0 unused)
    double tabelBreedte() const { return kolPos.back(); }
};
Maten InitMaten(int soort, bool plusMin, int aantalLaatsteScores);

struct TekenOpties {
    bool kleur = true;
    bool vijfDecimalen = false;
    bool plusMin = true;
    QString laatsteZitDag;
    int aantalLijnen = 4;  // fictitious lines of the ranking per pair
    int minimum = 1, verval = 0;  // the individual championship's required and dropped scores
};
// The criteria line of a championship's heading; empty for minimum 1 with nothing dropped.
// The pair championship takes the values of the chosen line's criteria row.
QString CriteriaRegel(const RankStaat& st, int soort, int minimum, int verval);
// The value of a per-line criteria entry "A=3".
int WaardeUit(const QString& perLijn);
// Draws page `blad` (from 1) of the list.
void TekenPagina(tlm::Tekenvlak& v, const RankStaat& st, const Uitvoer& u, int blad, const TekenOpties& o);
// The date of the last stored session: the first 11 characters of the last long column text.
QString LaatsteZitDag(const RankStaat& st);

// The CSV lines "nr_key_points_name" of the ranking per player.
QStringList CsvRegels(const Uitvoer& u);
// Writes RankpuntenIndiv.csv in <Documents>/NBB4-Diversen; false with its message on failure.
[[nodiscard]] bool SchrijfCsv(RankStaat& st, const Uitvoer& u);

// "Rank1.pdf" .. for the list kind.
QString PdfNaam(int soort, int gekozenLijn = 1);

}  // namespace ranking::modUitvoer
