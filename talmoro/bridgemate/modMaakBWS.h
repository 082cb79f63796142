#pragma once
// The session's scoring-terminal database TLM00.bws: copied from the template in the program
// folder, and filled with the session's sections, tables, rounds, pairs and player names so
// that the control software can drive the terminals.
//
//     if (!modMaakBWS::KopieerSjabloon(st, map)) ...;
//     modMaakBWS::VulBWStabellen(st, map, /*continueren=*/false);   // messages of its own
//
// Each fill runs in one transaction: a failure leaves the database as it was.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace talmoro {
struct Staat;

namespace modMaakBWS {

inline const QString kTLM00 = QStringLiteral("TLM00.bws");

// A player's name shortened to at most 18 characters for the terminals.
QString Verkort(const QString& naam);

// One entry per table per round per line with pairs, sorted: "AR01T03-0512#05" (line,
// round, table, NS pair, EW pair, first board; "00" where the table has no such pair).
QStringList VulRondeTafelLijst(Staat& st);

// The letters of the combination-table lines: those with an entry in CombiTafelLijnen,
// when the session folder holds a "CTspecs*.txt" file; else empty.
QString CombiLijnLetters(const Staat& st, const QString& zittingMap);

// TIgr.txt of the session folder: its text ("" without file) and the group per line 1..26.
struct TIgroepen {
    QString tekst;
    std::array<int, 27> groep{};
};
TIgroepen LeesTIgroepen(const QString& zittingMap);

// The value of Tables.Group per section 1..26 (0 for lines without pairs): the line's
// top-integral group, else its section number unless a group uses that number, else the
// lowest number that nothing uses.
std::array<int, 27> TafelGroepen(const Staat& st, const QString& combiLetters, const TIgroepen& ti);

bool TLM00aanwezig(const QString& zittingMap);
// The results the tables entered that stand in ReceivedData (what each table last entered:
// corrections, repeats and erased boards do not count); empty when the database cannot be
// opened or read whole.
[[nodiscard]] std::optional<long> AantalResultaten(const QString& zittingMap);
// The same of the terminal database `pad`.
[[nodiscard]] std::optional<long> AantalResultatenIn(const QString& pad);
// Copies the template from the program folder when the session has no database yet. False
// when the template cannot be read whole or the copy cannot be written (`fout`: the reason;
// nothing is written of a template that does not read whole).
[[nodiscard]] bool KopieerSjabloon(const Staat& st, const QString& zittingMap, QString* fout = nullptr);

// The whole fill: a new start empties ReceivedData and writes Session too; a continue keeps
// both. True when it succeeded; else its message was shown and nothing changed.
[[nodiscard]] bool VulBWStabellen(Staat& st, const QString& zittingMap, bool continueren);
// Only Tables again (after a top-integral group assignment).
[[nodiscard]] bool VulTables(Staat& st, const QString& zittingMap);

}  // namespace modMaakBWS
}  // namespace talmoro
