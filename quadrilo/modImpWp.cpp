/*
 * Turns an IMP difference into a split of 20 victory points. The number of boards picks a column,
 * the difference picks the first row whose upper bound holds it, and the row gives both sides'
 * points. The list functions use the same column bounds, so the texts and the score agree.
 */
#include "modImpWp.h"

#include <cstdlib>

namespace quadrilo::modImpWp {

namespace {
// Upper bounds of the columns: column c runs from entry c - 1 plus 1 to entry c. Entry 0 only
// makes the columns count from 1.
constexpr std::array<int, 12> kWpKolomGrenzen = {0, 6, 7, 8, 10, 12, 14, 17, 21, 25, 29, 32};
// Rows 1..11 by columns 1..11.
constexpr int kWpImpGrenzen[11][11] = {
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2},
    {2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 7},
    {4, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12},
    {7, 8, 9, 9, 11, 12, 12, 14, 15, 17, 18},
    {10, 11, 12, 13, 15, 16, 17, 19, 21, 23, 24},
    {13, 14, 16, 17, 19, 21, 22, 25, 27, 29, 32},
    {17, 18, 20, 22, 24, 26, 28, 31, 34, 37, 40},
    {21, 23, 25, 27, 30, 33, 35, 39, 43, 46, 50},
    {26, 28, 30, 34, 37, 40, 43, 48, 53, 57, 61},
    {32, 35, 38, 42, 46, 50, 53, 60, 65, 71, 76},
    {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
};
}  // namespace

const std::array<int, 12>& WPKolomGrenzen() { return kWpKolomGrenzen; }

int WPImpGrens(int rij, int kolom) {
    if (rij < 1 || rij > 11 || kolom < 1 || kolom > 11) return 0;
    return kWpImpGrenzen[rij - 1][kolom - 1];
}

// Both sides add up to 20: row 1 gives 10 and 10, row 11 gives 20 and 0.
int WPPunten(int rij, int kant) {
    if (rij < 1 || rij > 11) return 0;
    return kant == 1 ? 9 + rij : 11 - rij;
}

QString ImpNaarWP(int impVerschil, int wedstrijdNr, int aantalGespeeldeSpellen) {
    const int n = wedstrijdNr == 1 ? aantalGespeeldeSpellen : 0;
    int kolom = 0;
    for (int c = 1; c <= 11; ++c) {
        if (kWpKolomGrenzen[static_cast<size_t>(c)] >= n) {
            kolom = c;
            break;
        }
    }
    // With 16 boards in match 1 and a difference of -15, column 7 applies and row 5 is the first
    // with a bound (17) of at least 15. That gives 14 and 6, and the minus sign turns it into "6 -
    // 14".
    const int d = std::abs(impVerschil);
    int rij = 0;
    for (int r = 1; r <= 11; ++r) {
        if (WPImpGrens(r, kolom) >= d) {  // no column: every bound counts as 0
            rij = r;
            break;
        }
    }
    const int a = WPPunten(rij, 1);
    const int b = WPPunten(rij, 2);
    const bool gevonden = rij > 0;
    const int eerste = gevonden ? (impVerschil >= 0 ? a : b) : 0;
    const int tweede = gevonden ? (impVerschil >= 0 ? b : a) : 0;
    return QString::number(eerste) + QStringLiteral(" - ") + QString::number(tweede);
}

QStringList WPLijst() {
    QStringList l;
    for (int c = 1; c <= 11; ++c) {
        const int van = c == 1 ? kWpKolomGrenzen[1] : kWpKolomGrenzen[static_cast<size_t>(c - 1)] + 1;
        const int tot = kWpKolomGrenzen[static_cast<size_t>(c)];
        l << (van == tot ? QString::number(tot) + QStringLiteral(" spellen")
                         : QString::number(van) + QStringLiteral(" t/m ") + QString::number(tot) + QStringLiteral(" spellen"));
    }
    return l;
}

// The index counts from 0, as WPLijst does: 16 boards give 6, "15 t/m 17 spellen". Fewer than 6
// boards give 0; a negative number or more than 32 gives -1.
int WPLijstIndex(int spellen) {
    if (spellen < 0) return -1;
    for (int c = 1; c <= 11; ++c)
        if (kWpKolomGrenzen[static_cast<size_t>(c)] >= spellen) return c - 1;
    return -1;
}

}  // namespace quadrilo::modImpWp
