#pragma once
// The frequency tables of a line, a combination-table line or the top-integral group:
// per board one row for every table that registered it (both contracts, declarer, pairs,
// lead, NS score, both board results and, in percentage scoring, both percentages), and in
// leader mode the declarer performances of every player.
//
//     FrequentieGegevens fg;
//     fg.MaxSpelnummer = 24;
//     st.RekenLijn = 1;                 // line A
//     if (BouwFrequentieTabel(st, fg, false)) TekenFrequentiestaten(...);   // fg.Tabel
//     BouwFrequentieTabel(st, fg, true);   // fg.List2: "A05a#Jan Smit#55,30%#4x", ...

#include "Tabellen.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace talmoro {
struct Staat;
}

namespace modFrequentie {

using talmoro::Staat;
using talmoro::TekstTabel;

// Fields of a row of the frequency table.
enum Veld {
    kContractNZ = 1, kContractOW = 2, kLeider = 3, kPaarNZ = 4, kPaarOW = 5, kUitkomst = 6,
    kScoreNZ = 7, kResultaatNZ = 8, kResultaatOW = 9, kPercNZ = 10, kPercOW = 11
};

struct FrequentieGegevens {
    // FrequentieTabel: per board 0..MaxSpelnummer a table [row 0..R][field 0..11].
    std::vector<TekstTabel> Tabel;
    int R = 0;                       // the highest row of every board
    int MaxSpelnummer = 0;
    QString GekozenSpelnummers;      // "-03--02--05-": the chosen boards, in typed order
    bool Combitafel = false;         // the table was built for a combination-table line
    int EersteSpel = 0, LaatsteSpel = 0;   // the boards that have rows
    // Leader performances: lstLP (sorted: id,name,percentage,board), the line letters met
    // and List2 (id#name#average%#countx) in the order of LeiderIds.
    QStringList lstLP;
    QStringList lstLPlijnen;
    QStringList List2;
    QString LeiderIds;

    QString veld(int spel, int rij, int veld) const;
};

// The text with every "," replaced by "." (the caller's text too), read as a number.
float MaakPunt(QString& tekst);

// The board box read against the highest board number: "3,2,5-9,12" gives
// "-03--02--05--06--07--08--09--12-". Empty when no valid board was given.
QString VerwerkSpelnrs(const QString& tekst, int maxSpelnummer);

// The number of rows per board for a pair dimension: half, rounded half to even.
int RijenVoorParen(int bovenPaar);

// Builds fg.Tabel from the contracts of st.RekenLijn (or the top-integral group), scoring
// every board first. With `leider` the leader lists are filled instead (not in Butler
// scoring, nor for a combination-table line). Returns false when the contracts could not
// be read (the reader told the user); `leiderGevuld` says whether the lists were made.
bool BouwFrequentieTabel(Staat& st, FrequentieGegevens& fg, bool leider, bool* leiderGevuld = nullptr);

// Rebuilds List2 from lstLP and LeiderIds.
void BerekenLeiderGemiddelden(FrequentieGegevens& fg, QChar decimaalTeken);

}  // namespace modFrequentie
