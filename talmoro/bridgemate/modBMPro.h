#pragma once
// The control software of the scoring terminals ("BMPro.exe"): its command line on the
// session's database, its windows recognised by their titles, and the start itself.

#include <QString>
#include <QStringList>

#include <functional>

namespace platform { class VensterZoeker; }

namespace talmoro {
struct Staat;

namespace modBMPro {

inline const QString kBCSvenstertitel = QStringLiteral("Bridgemate\u00AE Control Software - ");

// The database of the session, as the control software is told to open it.
QString SessieBWSpad(const QString& zittingMap);

// The arguments after the program: "/f:[<db>]", "/s" (new start only), "/r", "/h:[1,...,n]", "/t2".
QStringList Argumenten(const QString& bwsPad, bool nieuweStart, int lijnenMetParen);

// The number of lines whose pair count is above 0.
int LijnenMetParen(const Staat& st);

// True when a control-software window shows this database.
bool AlOpen(const platform::VensterZoeker& v, const QString& bwsPad);
// True when the control software's report window is there.
bool VerslagZichtbaar(const platform::VensterZoeker& v);

// A side of a pair the terminals can seat: a member key of six digits, or a guest typed in
// by name (a text with a letter). The missing player's 230, a 0 and a short key are not.
bool TerminalSpeler(const QString& kant);
// The pair cells whose two sides are not both such players; empty and "0 - 0" cells are
// fine. Each item names the line and the pair: "Lijn A, paar 3: 230 - 100002".
QStringList OnbekendeParen(const Staat& st);
// The check before a new start: false after the message listing the unknown pairs.
bool ControleerParen(Staat& st);

// Prepares the database and starts the control software. `spelverdeling` writes the deals
// into the database when the deals setting is on (its outcome does not stop the start).
// False when nothing was started (its message shown).
[[nodiscard]] bool StartBMPro(Staat& st, const QString& zittingMap, bool continueren, const std::function<void()>& spelverdeling);

}  // namespace modBMPro
}  // namespace talmoro
