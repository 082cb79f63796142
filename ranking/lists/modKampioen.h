#pragma once
// The championships of a ranking session: the individual championship over chosen sessions
// and the pair championship per line or over all lines (from RankZitPa.txt), with the drop
// rule of the lowest scores and the explanation of one competitor; the session list and the
// count boxes of the criteria dialog.

#include "modUitvoer.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ranking {
struct RankStaat;
}

namespace ranking::modKampioen {

// The number of start-ranking columns the championships and the criteria dialog pass by: the
// number of last scores while start rankings are in use, else 0.
int StartScores(const RankStaat& st);
// True when session z (column "Zit-z") is among the chosen sessions.
bool IsGekozen(const RankStaat& st, int z);

// The line letters of RankZitPa.txt in order of first appearance into LijnenInRankZitPa
// (emptied first). A missing file: its message, false; a file that does not read whole:
// false without a message, `fout` naming the file and the line.
bool WelkeLijnenInPa(RankStaat& st, QString* fout = nullptr);

// The drop rule: how many of `aantal` scores count with minimum m when k may be dropped.
int AantalTellend(int aantal, int m, int k);

// How one competitor's average came about; `items` are its scores ("000.00000_z") ascending,
// the highest `tellend` of them counting.
QString Toelichting(const QString& kop, const QStringList& items, int m, int tellend, double gemiddelde, QChar dec);

// The first entry of the explanation list: no competitor chosen.
QString GeenKeuze();

struct Keuze {
    int minimum = 1;   // required scores (individual; the pairs take theirs from the criteria)
    int verval = 0;    // lowest scores that may be dropped (individual)
    QString controle;  // the chosen entry of the explanation list
};
struct Uitkomst {
    QStringList controle;  // the entries of the explanation list, GeenKeuze() first
    QString toelichting;   // the explanation of the chosen competitor; empty when none
};

// The individual championship (list kind 3); false with its message when nothing is listed.
bool BerekenKampioenSpelers(RankStaat& st, const Keuze& k, modUitvoer::Uitvoer& u, Uitkomst& uit);
// The pair championship (list kind 4); false with its message on a failure. An empty
// selection for the chosen line gives an empty list.
bool BerekenKampioenParen(RankStaat& st, const Keuze& k, modUitvoer::Uitvoer& u, Uitkomst& uit);

// The criteria dialog's session list: one entry per used session column after the start
// rankings, "Zit-n" padded to 9, the date right-aligned in 11 and the rest of its text.
struct Zitting {
    QString tekst;
    int zit = 0;
};
std::vector<Zitting> ZittingenLijst(const RankStaat& st, int startScores);
// The short text of an entry for "Van:" and "Tot:" (its title).
QString KortVan(const QString& tekst);
// ",n+S," for each chosen session.
QString GekozenKolommen(const std::vector<int>& zittingen, int startScores);
// The entries "van".."tot" of a count box (none when tot < van).
QStringList Getallen(int van, int tot);
// "A=m,B=m,..." for the values of the rows, and its split form with a blank entry 0.
QString PerLijnTekst(const std::vector<int>& waarden);
QStringList PerLijn(const QString& tekst);

}  // namespace ranking::modKampioen
