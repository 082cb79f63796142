#pragma once
// The suite's own deal file (".zkd"): one line per board, the board number in two digits and
// the 52 cards of north, east, south and west, each card one character (64 + its number
// in the order spades ace down to clubs two). The whole text may be stored coded as one line
// of binary digits, seven per character. Shared by the dealing program and the deal exporter.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace tlm {
class Meldingen;
struct SpelTabel;

// The 208-character cell text: "SA  SH  SV  SB  S10 S9  ..." four characters per card.
QString ZkdCellen();
// The card number 1..52 of a card code ("SA", "S10", "K2"), 0 for no card.
int ZkdKaartNummer(const QString& code);
// The card code of a card number 1..52 ("S10"); empty outside.
QString ZkdKaartCode(int nummer);
// The character of a card number: code 64 + number.
inline QChar ZkdTeken(int nummer) { return QChar(64 + nummer); }

// The line of a board (without CR LF): "07" and the 52 characters.
QString ZkdRegel(int bord, const QString& kaarten);

// Hand-shuffled cards read north, east, west, south (52 codes): each group of 13 sorted by
// card number, west and south put in their places. Empty when a code is missing or unknown.
QString ZkdVanGelezenKaarten(const QStringList& codes);

// The whole text coded as binary digits, seven per character, and CR LF. A character above
// 127 is left out with the message "Groter dan 127 is niet toegestaan!".
QByteArray ZkdCodeer(const QByteArray& platteTekst, Meldingen* m = nullptr);
QByteArray ZkdDecodeer(const QByteArray& cijfers);

struct ZkdInhoud {
    std::map<int, QString> borden;  // board number -> 52 characters; the last line of a board
    QStringList overgeslagen;       // lines passed over, each with its reason
    bool gecodeerd = false;
};

// Reads a ZKD text, plain or coded. Lines that are blank or of two characters or fewer carry
// nothing; a line with a board number outside 1..36 or without 52 valid cards is passed over
// and named in `overgeslagen`.
ZkdInhoud LeesZkd(const QByteArray& inhoud);
// Reads a file; false (with `fout`) when it cannot be opened, cannot be read to its end (no
// board of it then) or is empty (`leeg` tells the last apart: a file read whole that holds
// nothing).
[[nodiscard]] bool LeesZkdBestand(const QString& pad, ZkdInhoud& uit, QString* fout = nullptr, bool* leeg = nullptr);
// The plain text of a set of boards in board order, every line ended by CR LF.
QByteArray ZkdTekst(const std::map<int, QString>& borden);

// Puts the boards into the deal table (rows 0..36, columns 0..22): hands in columns 4-7,
// 9-12, 14-17, 19-22 (spades first), column 1 the number, 2 dealer and vulnerability, every
// empty column from 4 to 22 "-".
void ZkdNaarSpelTabel(const std::map<int, QString>& borden, SpelTabel& t);

}  // namespace tlm
