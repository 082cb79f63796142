#pragma once
// The boards a user types in a frequency window's board box, "3,2,5-9,12": single boards and
// ranges, in the order typed, each board once. Items are cut at a comma or a semicolon, blanks
// around an item and around the hyphen of a range do not count ("3, 2 ,5 - 9;12"), and a range
// may run either way ("9-5"). An item is read as typed or not at all: one that is no board
// number and no range of two ("3 4", "a7", "-4", "3-5-7"), or that names no board of the line,
// gives no board and is named with why, so that the window can say so; a range that runs past
// the line gives the boards of the line and names the boards that are not ("19-25" of 21
// boards: 19 to 21, and "19-25: de spellen 22 t/m 25 horen niet bij de lijn (...)"). No
// board is ever chosen that was not typed.
//
//     tlm::LeesSpelnummers("3,99,abc,5-7", 24).gekozen       // "-03--05--06--07-"
//     tlm::LeesSpelnummers("3,99,abc,5-7", 24).overgeslagen  // "99 (deze lijn heeft de spellen
//                                                            //  1 t/m 24)", "abc (geen spelnummer)"

#include <QString>
#include <QStringList>

namespace tlm {

struct Spelnummerkeuze {
    QString gekozen;           // "-03--02--05-": "-", the board in at least two digits, "-"
    QStringList overgeslagen;  // the items typed that gave no board, as typed, with why
};
Spelnummerkeuze LeesSpelnummers(const QString& tekst, int maxSpelnummer);

// The items passed over, one a line with two blanks before it; empty when there are none.
QString OvergeslagenRegels(const Spelnummerkeuze& keuze);

}  // namespace tlm
