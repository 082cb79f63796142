#pragma once
// The IMP-to-victory-point table ("WP-tabel 2013") and its lookup. Victory points always add
// up to 20; how many IMPs buy one more point depends on the number of boards of the match.
#include <QString>
#include <QStringList>

#include <array>

namespace quadrilo::modImpWp {

// Highest board count of each column 1..11 (index 0 unused).
const std::array<int, 12>& WPKolomGrenzen();
// Highest absolute IMP difference of row r (1..11) in column c (1..11).
int WPImpGrens(int rij, int kolom);
// Victory points of row r (1..11): side 1 (leading or tied), side 2.
int WPPunten(int rij, int kant);

// "a - b": side one's victory points first, for the IMP difference seen from side one.
// The board count is `aantalGespeeldeSpellen` for match 1 and 0 (column 1) for any other
// match. Over 32 boards, or a difference above 999, gives "0 - 0" (a difference of 0 still
// gives "10 - 10").
QString ImpNaarWP(int impVerschil, int wedstrijdNr, int aantalGespeeldeSpellen);

// The board-count list of the A4 windows: "6 spellen", "7 spellen", "8 spellen",
// "9 t/m 10 spellen" ... "30 t/m 32 spellen".
QStringList WPLijst();
// The item of that list that serves `spellen` boards (-1 when none does).
int WPLijstIndex(int spellen);

}  // namespace quadrilo::modImpWp
