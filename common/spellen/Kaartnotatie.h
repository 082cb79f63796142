#pragma once
// Deal texts of outside generators in the suite's Dutch notation: ranks K, Q, J, T become
// H, V, B, 10; seats E and S become O and Z; vulnerability words by one table per source.
// Shared by the dealing program and the deal exporter.
#include <QString>

#include <array>

namespace tlm {

// The 52 cards, spades ace down to clubs two, two characters each ("ST" is the spade ten).
inline constexpr const char* kKaartIndex52 =
    "SASHSVSBSTS9S8S7S6S5S4S3S2HAHHHVHBHTH9H8H7H6H5H4H3H2"
    "RARHRVRBRTR9R8R7R6R5R4R3R2KAKHKVKBKTK9K8K7K6K5K4K3K2";

// K -> H, Q -> V, J -> B (one for one) and T -> "10", position by position over the
// starting length plus four (a deal holds four tens); the caller's text is changed too.
QString VertaalKaartenNL(QString& tekst);
// One suit holding in Dutch rank letters: the first "T" becomes "10", then every K, Q, J
// becomes H, V, B ("AKQT2" gives "AHV102").
QString VertaalKaartLetters(const QString& tekst);
// Upper-cased and trimmed; E gives O, S gives Z; anything else as upper-cased.
QString VertaalWindrichtingNL(const QString& tekst);
// Vulnerability words: "Niem", "Allen", "N-Z", "O-W"; an unknown word upper-cased and trimmed.
QString VertaalKwetsbaarPBN(const QString& woord);
QString VertaalKwetsbaarCSV(const QString& woord);
QString VertaalKwetsbaarPlaybridge(const QString& woord);
// The CSV translation of the deal exporter: an unknown word keeps its own case (trimmed).
QString VertaalKwetsbaarCSVEigenCase(const QString& woord);

// Dealer and vulnerability of a board in the sixteen-board cycle ("N / Niem" for 1, 17,
// 33 ...); board 0 gives the empty entry, a negative board nothing.
QString GeverKwetsbaarVanSpel(int spel);
// The same cycle in English for PBN files: "N / None" for 1, 17, 33 ...; empty below board 1.
QString GeverKwetsbaarEN(int spel);
// The dealer and vulnerability table: entries 1 to 16 of one board cycle, entry 0 empty.
void VulGeverTabel(std::array<QString, 17>& tabel);

// A holding in English rank letters: the first "10" becomes "T", every H, V and B becomes
// K, Q and J (exact case); a holding in English letters comes back unchanged.
QString NaarEngelseKaarten(const QString& tekst);

// Whether four hands of four holdings each (spades, hearts, diamonds, clubs, in Dutch rank
// letters, "-" for a void) make one deal: 52 different cards, 13 to each hand. Empty when they
// do; otherwise the reason in Dutch, naming the hand (`zetels`: the four seat names).
QString SpelverdelingFout(const QStringList& houdingen, const QStringList& zetels);

}  // namespace tlm
