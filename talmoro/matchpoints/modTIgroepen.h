#pragma once
// Top-integral groups of the lines of a session for the Bridgemates: the text
// "TIgr:01,01,02,02,00,...," (per line A..Z its group, "00" for none) and the file TIgr.txt
// that holds it as one quoted item.

#include <QString>
#include <QStringList>
#include <optional>

namespace modTIgroepen {

inline constexpr int kGroepen = 10;

// The letters of every group 1..10 (entry 0 unused), alphabetical.
QStringList BoxenUitTekst(const QString& tigroepen);

// Checks the ten boxes of a session with `lijnen` lines. On success the text to store,
// otherwise empty with the message in `melding`.
[[nodiscard]] std::optional<QString> Akkoord(const QStringList& boxen, int lijnen, QString* melding);

// A typed character: the upper-case letter of an existing line, a control key (code < 15)
// as it is, or empty when refused; `bestaatNiet` tells that a letter of no line was typed.
std::optional<QChar> FilterToets(QChar c, int lijnen, bool* bestaatNiet);

// TIgr.txt: one quoted item and CR LF. Empty optional when it cannot be read, or when it does
// not hold that one whole item (cut inside it, or more than it); `fout` then names the file
// and says why.
[[nodiscard]] std::optional<QString> Lees(const QString& pad, QString* fout = nullptr);
[[nodiscard]] bool Schrijf(const QString& pad, const QString& tigroepen, QString* fout);

}  // namespace modTIgroepen
