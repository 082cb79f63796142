#pragma once
// What the hand-shuffled panel keeps: the deal file that receives the boards, the board
// about to be read and the boards the file holds.
#include <QString>
#include <vector>

namespace zorkan {

struct HandgeschudStaat {
    QString HandgeschudBestand;      // full path of the deal file; empty until made or chosen
    int HandgeschudSpelNr = 0;       // board about to be read, 1..36
    int MaxHandgeschudSpellen = 36;
    std::vector<int> AanwezigeSpellen = std::vector<int>(37, 0);  // entry b is b when present
    QString txtPadBestand9;          // the chosen file as the panel shows it
    QString Label47, Label54;
};

}  // namespace zorkan
