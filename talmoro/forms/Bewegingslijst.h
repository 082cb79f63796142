#pragma once
// The movement lists of the printed session forms: one short fixed-position text per pair,
// player or table and round, taken from the line's movement schema and sorted, so that the
// rounds of one seat stand together in round order.
//
//     QStringList slips = Bewegingslijst::Bouw(st, {"A"}, Bewegingslijst::Soort::SlipParen);
//     // "A05R0208:0508T03#09": pair 5 of line A, round 2, against 8, North-South, table 3, board 9
//     QStringList forms = Bewegingslijst::Bouw(st, st.cmbPrL, Bewegingslijst::Soort::TafelParen);
//     // "AR02T03-0508#09": the contract form of round 2, table 3
//
// Every builder reads the schema rounds of each line (LeesSchemaRondes); a line whose schema
// yields fewer rounds than its line-table column 14 adds no entries for the missing rounds.

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace Bewegingslijst {

enum class Soort {
    SlipParen,    // pair score slips: two seat entries a table; group "@" gives board "00"
    SlipIndiv,    // individual score slips: four player entries a table
    FormParen,    // personal score forms of pairs
    FormIndiv,    // personal score forms of players (only empty chunks skipped), rest entries after
    TafelParen,   // contract forms: one table entry a table
    TafelIndiv,
};

// The number of tables in a round's table text of `breedte` characters a table: the length
// divided by the width, rounded with halves to even (13, 12, 20, 28 characters of width 8
// give 2, 2, 2, 4).
int AantalTafels(const QString& tafeltekst, int breedte);

// The sorted entries of the lines whose letters begin the texts of `lijnen`.
QStringList Bouw(talmoro::Staat& st, const QStringList& lijnen, Soort soort);

// The rest entries of an individual schema with resting players (IndivVariant 1 or 2):
// "A", the player, "R", the round, "00:00_0000_00T01#01"; none for variant 0.
QStringList RustRegels(const talmoro::Staat& st);

}  // namespace Bewegingslijst
