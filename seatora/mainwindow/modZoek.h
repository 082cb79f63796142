#pragma once
// Finding players by the first letters of their surname.

#include "modBord.h"

#include <QString>

namespace seatora {

struct Staat;

namespace modZoek {

// True for the keys the search box takes: letters, the blank and control keys.
bool ToegestaneToets(QChar c);
// Marks every label whose surname begins with the text; the found labels of the list
// stand one under the other in the frame at its top. The number found; with none the
// not-found message is shown and the search ended.
int ZoekNamen(Staat& st, const QString& tekst);
using afmelding::modBord::ZoekenHerstellen;
// "Gevonden 3 namen", "Gevonden 1 naam".
QString GevondenTekst(int aantal);
// Top of the selection frame in the list, and of found label n (from 0) in it.
double SelectieBoven();
double GevondenBoven(const Staat& st, int n);

}  // namespace modZoek
}  // namespace seatora
