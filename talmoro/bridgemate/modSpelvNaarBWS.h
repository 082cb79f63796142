#pragma once
// Deals between the session's deal files ("Spelverd/SPVD-<letter>.txt") and the table
// HandRecord of a scoring-terminal database: the session's own one, the federation
// program's one of the same session, and back from the session's own one.
//
// Every deal file is read whole before anything is deleted (the boards its line plays by the
// session's Zitdata.txt, each once, every one a deal of 52 cards); the delete and the writing
// run in one transaction, so a failure leaves HandRecord as it was and names the line.

#include "Spelverdeling.h"
#include "modCtrNaarBWS.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talmoro {
struct Staat;

namespace modSpelvNaarBWS {

// Reading the deal files and the letters of their holdings are the suite's shared ones.
using tlm::LeesSPVDbestand;
using tlm::SpelverdLetters;
using tlm::ToEng;

// LeesFout: a deal file is not whole (nothing was touched); Fout: the writing failed.
enum class Uitkomst { Klaar, GeenBestanden, NietOpen, LeesFout, Fout };
struct Resultaat {
    Uitkomst uitkomst = Uitkomst::Klaar;
    QString fout;   // the line and the reason
};
// Replaces HandRecord of `bwsPad` by the boards of the deal files of the session in
// `zittingMap` (its folder Spelverd, checked against its Zitdata.txt).
Resultaat SpelverdNaarBWS(const QString& zittingMap, const QString& bwsPad);

// The session's deal folder.
QString SpelverdMap(const QString& zittingMap);

// Start window: the deal files into the session's own database. Silent when there are none;
// a failure gets a message naming the line.
void SpelvTLMnaarBCS(Staat& st, const QString& zittingMap);
// The deal files into the federation program's database of the active session.
void SpelvNaarNBB4(Staat& st, const modCtrNaarBWS::KiesBestand& kies);
// HandRecord of the session's database back into deal files (at most 50 boards a line);
// true when it ran through.
[[nodiscard]] bool LeesHandRecord(Staat& st, const QString& zittingMap);

}  // namespace modSpelvNaarBWS
}  // namespace talmoro
