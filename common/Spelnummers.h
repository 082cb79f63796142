#pragma once
// The boards a user types in a frequency window's board box, "3,2,5-9,12": single boards and
// ranges, in the order typed, each board once. Blanks are removed before the items are cut
// ("3 4" is 34), letters dropped ("a7" is 7), a range may run either way ("9-5") or miss an end
// ("-4" and "4-" are 1 to 4), and only its first hyphen counts ("3-5-7" is 3 to 5). What is
// typed but not used is named, so that the window can say so.
//
//     tlm::LeesSpelnummers("3,99,abc,5-7", 24).gekozen       // "-03--05--06--07-"
//     tlm::LeesSpelnummers("3,99,abc,5-7", 24).overgeslagen  // "99 (deze lijn heeft de spellen
//                                                            //  1 t/m 24)", "abc (geen spelnummer)"

#include <QString>
#include <QStringList>

namespace tlm {

struct Spelnummerkeuze {
    QString gekozen;           // "-03--02--05-": "-", the board in at least two digits, "-"
    QStringList overgeslagen;  // the items typed that gave no board, or not what they say, with why
};
Spelnummerkeuze LeesSpelnummers(const QString& tekst, int maxSpelnummer);

// The items passed over, one a line with two blanks before it; empty when there are none.
QString OvergeslagenRegels(const Spelnummerkeuze& keuze);

}  // namespace tlm
