#pragma once
// Combination tables of the seating program: the round lines of a line's schema in the
// form in which the combination-table window searches them, and the removal of every
// combination table of the session. The CTspecs files are written with the suite's
// own writer (tlm::SchrijfCTspecs, common/CTspecsBestand.h).

#include <QString>

namespace seatora {

struct Staat;

namespace modCTroutines {

// Fills SchemaTekstRegels (from 1) with "01-03-|11- 4:C|12- 6:D" per round of schema
// `nummer` of DataMap\Schemas.txt. A number not in the file: empty, FoutVlag 0. A read
// error: FoutVlag 1 and "Fout bij het lezen van het Schemabestand!"; what was made stays.
void LeesSchemaRondes(Staat& st, int lijn, int nummer);

// Deletes CTspecs-A.txt .. CTspecs-Z.txt and the session's own Schemas.txt, then drops the
// combination lines (column 7 "1") from LijnTabel and writes it when there were any.
// Nothing happens when the seating is made per competition round.
void VerwijderCombitafels(Staat& st);

// What the opening of a session does for the movements: ZitiniBestand and MultiUit from the
// session's Zitini.txt (0 when missing, which is not made; none for seating per round or an
// individual session), then the removal of the combination tables when the session may
// still be set up (seating per session, no contracts, its line table found, not imported
// from a terminal database).
void ZittingGeopend(Staat& st, bool zitdataGevonden);

}  // namespace modCTroutines
}  // namespace seatora
