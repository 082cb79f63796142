#pragma once
// Whether a session has been played: the session's contracts file ("HandCtr.txt") holds a
// contract. The main program writes the file with an empty record for every table, round
// and board as soon as its contract entry opens; such a file holds no contract yet, and the
// seating of the session may still change.
//
//     if (tlm::ContractenbestandHeeftContract(tlm::PadIn(map, "HandCtr.txt"))) ...  // played

#include <QString>

#include <optional>

namespace tlm {

// A record: key, line, table, round, the two pairs and the board, then declarer, level,
// denomination, doubling, result, lead and the extra mark. True when a record has one of
// the fields after the board filled.
bool HeeftContract(const QString& inhoud);

// The same for the file at `pad` (its name looked up without regard to case); false when
// it is missing or cannot be read.
bool ContractenbestandHeeftContract(const QString& pad);

// What of a session in folder `zittingMap` cannot be made again once the folder is gone:
// its contracts (the contracts file holds a contract) and its result (a result file
// "PercZit*.txt", in any letter case).
struct Speelgegevens {
    bool contracten = false;
    bool uitslag = false;
    bool iets() const { return contracten || uitslag; }
};
Speelgegevens SpeelgegevensVan(const QString& zittingMap);
// "contracten en een uitslag", "contracten" or "een uitslag"; empty when there is nothing.
QString SpeelgegevensTekst(const Speelgegevens& s);

// The records of the file at `pad` that hold a contract, for a question that names what
// would be lost; nothing when it is missing or cannot be read.
[[nodiscard]] std::optional<int> AantalContracten(const QString& pad);
// "'HandCtr.txt': 12 contracten" (or "1 contract"); "'HandCtr.txt' (niet te lezen)" when the
// file is there but cannot be read; empty when it holds no contract or is not there.
QString ContractenRegel(const QString& pad);

}  // namespace tlm
