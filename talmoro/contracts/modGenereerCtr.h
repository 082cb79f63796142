#pragma once
// Random test contracts: every record of the session's contracts file gets a possible
// contract (declarer, level, denomination, doubling, result); keys, tables, pairs, boards
// and leads stay. The previous file is kept beside it as HandCtr-oud.txt.
//
//     std::mt19937 toeval(std::random_device{}());
//     if (!modGenereerCtr::GenereerTestContracten(st, sessieMap, toeval)) ...   // reported

#include <QString>
#include <QStringList>

#include <random>

namespace talmoro {
struct Staat;
}

namespace modGenereerCtr {

// One drawn contract: fields 8 to 12 (declarer, level, denomination, doubling, result).
QStringList TrekContract(std::mt19937& toeval);

// The records of a contracts file with a new contract each; empty with `fout` set when a
// record is damaged.
QStringList TrekTestContracten(const QStringList& regels, std::mt19937& toeval, QString* fout);

// Copies HandCtr.txt of `sessieMap` to HandCtr-oud.txt and rewrites it with drawn
// contracts, both atomically. Any failure: "Fout bij het genereren van de test-contracten."
// and the contracts file as it was.
[[nodiscard]] bool GenereerTestContracten(talmoro::Staat& st, const QString& sessieMap, std::mt19937& toeval);

}  // namespace modGenereerCtr
