#pragma once
// The features a club can hide: the table of tokens and captions, and the text of tokens
// (OnderdrukCodes) that the suppression dialog makes from the ticked features.

#include <QList>
#include <QString>
#include <QStringList>

namespace modOnderdrukken {

struct Functie {
    int slot;             // orders the features; slot / 10 is the group 1..6
    const char* token;    // "ODBUTLER"
    const char* tekst;    // what the user ticks
};

// The 25 features in slot order.
const QList<Functie>& Functies();
// The six group captions, group 1 first.
QStringList GroepTitels();
// Every token, in slot order.
QStringList AlleTokens();
// True when "#" + token stands in `codes`.
bool Aangevinkt(const QString& codes, const char* token);
// "#" + token for every ticked feature in slot order; `aangevinkt` has one entry per feature.
QString Codes(const QList<bool>& aangevinkt);
// The number of tokens in `codes` ("#"-separated).
int AantalTokens(const QString& codes);

}  // namespace modOnderdrukken
