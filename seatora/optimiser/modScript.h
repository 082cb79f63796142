#pragma once
// The optimiser script of one line and session ("<export>.vvv"): which line and pairs file,
// which session of the chain, which movement, who is present, absent, fixed or mixed, where
// the empty position is, what to optimise and where to export; and, in synchronise mode,
// the seating actually played appended to it.

#include <QString>
#include <QStringList>
#include <vector>

namespace seatora::modScript {

// One row of the line's pair table: line letter (empty: row not used), pair number and
// the two member keys (empty for an empty position).
struct LijnRij {
    QString letter;
    int paar = 0;
    QString k1, k2;
};

// What the run knows when it writes a line's script.
struct ScriptInvoer {
    QString rondeMap, lijnMapNaam, exportNaam, vorigeExportNaam, schemaPad;
    int sessieNr = 0;
    bool eersteScript = false, dummyLijn = false, syncModus = false, competitie = false, combiTafel = false;
    int samples = 200;
    int optimaliseerWijze = 0;  // 0 "OPTIMAL c;", 1 "OPTIMAL o;", else none
    QStringList nieuweParen;   // "k1-k2_126": pairs of which no player is registered
    QStringList mixParen;      // "k1-k2#MIX x y": players of two registered pairs
    QStringList partnerParen;  // "0007#k1-k2": one player registered
    QStringList fixItems;      // the fixed-pair list: label, "  >>  ", position, blanks, number
};

// Presence of the line: the registered pairs present and absent (" 0003 0017"), counts,
// and the row of the line's (last) empty position.
struct Presets {
    QString aanwezig, afwezig;
    int aantalAanwezig = 0, aantalAfwezig = 0;
    int heeftLegePaar = 0, legePaarNr = 0;
};

// `rijen` are the line's rows 1..n (index 0 is row 1). `pid`: the slot lines of the pairs
// file, of which the first `aantalVaste` are registered pairs.
Presets MaakPresetReeks(const QStringList& pid, int aantalVaste, const std::vector<LijnRij>& rijen,
                        const ScriptInvoer& in);
Presets PresetDummyLijn(const QStringList& pid);

// The script's lines, in order.
QStringList ScriptRegels(const ScriptInvoer& in, const Presets& p);
// "FIX <pair> <position>;" of one item of the fixed-pair list.
QString FixRegel(const QString& item);
// The seating actually played, appended in synchronise mode.
QStringList SyncIndelingRegels(const QStringList& pid, int aantalVaste, const std::vector<LijnRij>& rijen,
                               const ScriptInvoer& in);

}  // namespace seatora::modScript
