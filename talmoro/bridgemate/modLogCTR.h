#pragma once
// The contracts read from the log, filtered as the log import window shows them, and the
// transfer file "LogCTR.temp" through which they reach the contract window.

#include "modLogboek.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talmoro::modLogCTR {

using modLogboek::LogContractRegel;

// 0 = no filter; else the record's value must equal it.
struct LogFilter {
    int lijn = 0, tafel = 0, ronde = 0, nz = 0, ow = 0, spel = 0;
};

// The rows that pass, at their own row numbers (the others empty), and the counts.
struct Getoond {
    std::vector<std::optional<LogContractRegel>> rijen;
    long getoond = 0;
    long gewist = 0;   // remark "Gewist"
    long nietGespeeld = 0;   // level "NG"
};
Getoond FilterRegels(const std::vector<LogContractRegel>& regels, const LogFilter& f);

// The numeric value of a text's leading digits, 0 without them.
int LogGetal(const QString& s);

// The filter list of a field: "--" and the distinct values as two digits, sorted.
QStringList FilterLijst(const std::vector<LogContractRegel>& regels, int veld);

// The window's list: a heading line and one line per shown record, or the "none" text.
QString ToonTekst(const Getoond& g, const QString& naam, const QString& prefix);

// The records of the transfer file: the session entry, then the shown rows grouped by line
// in the order of `letters` (the ticked line letters), in log order within a line.
QStringList LogCTRregels(const QString& kop, const Getoond& g, const QString& letters, long* aantal = nullptr);

// Writes the transfer file whole (atomically). False with `fout` filled when it failed.
[[nodiscard]] bool SchrijfLogCTR(const QString& pad, const QStringList& regels, QString* fout = nullptr);

}  // namespace talmoro::modLogCTR

namespace tlm { class Tekenvlak; }

namespace talmoro::modLogCTR {

// Draws which boards of which tables and rounds have a contract: per line a block of rounds
// by tables, each board a slot of its table cell, green when present, white when its
// last entry erased it. Returns the drawing's width and height in mm.
struct Maten { double breedte = 0, hoogte = 0; };
Maten TekenAanwezigheid(tlm::Tekenvlak& v, const Getoond& g, int spellenPerRonde);

}  // namespace talmoro::modLogCTR
