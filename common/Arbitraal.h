#pragma once
// An adjusted score ("ARBS" in the contracts file): the share of each side in percent of the
// board's top, as the contracts file, the terminals' remarks and the log hold it. One reader
// for every program that reads it and for every writer that checks what it writes.
//
//     tlm::LeesArbitraleScore(u"100-0");        // {100, 0}
//     tlm::LeesArbitraleScore(u"NZ60OW40");     // {60, 40}
//     tlm::LeesArbitraleScore(u"60 % - 40 %");  // {60, 40}
//     tlm::ArbitraleSplits(u"100%-0%", tlm::ArbitraleVorm::Lang);   // "NZ100OW0"

#include <QString>
#include <QStringView>

#include <optional>

namespace tlm {

struct ArbitraleScore {
    int nz = 0;  // North-South's share, 0..100
    int ow = 0;  // East-West's share, 0..100
    bool operator==(const ArbitraleScore&) const = default;
};

// The shares of a split: the numbers on both sides of "-" ("60-40", "100-0", "0-100", the
// terminal's "60%-40%", with blanks "60 % - 40 %"), or after "NZ" and "OW" ("NZ60OW40",
// "NZ100OW0", any case); each a whole number 0..100. A split of eight characters with two
// digits at its third and fourth and at its seventh and eighth place, and none at its other
// places, reads those ("xx60-x40").
// Nothing for a text that holds no split ("?", "60", "ab-cd", "NZ150OW0").
std::optional<ArbitraleScore> LeesArbitraleScore(QStringView split);

// The forms the suite writes: "60-40" (the entry dialog, the terminal import), "NZ60OW40"
// (the log import, the recovery) and the terminals' remark "60%-40%".
enum class ArbitraleVorm { Kort, Lang, Opmerking };
QString ArbitraleSplitsTekst(ArbitraleScore score, ArbitraleVorm vorm);

// The split a writer stores for the adjusted score read from `bron` (any form above), in the
// form given, only when what it writes reads back as the same shares; nothing otherwise.
std::optional<QString> ArbitraleSplits(QStringView bron, ArbitraleVorm vorm);

}  // namespace tlm
