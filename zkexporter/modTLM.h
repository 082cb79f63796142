#pragma once
// The exporter's side of the session deal files "SPVD-<letter>.txt": the lines of the active
// session, the choice of a line, writing the loaded series into the chosen line's file,
// reading it back, deleting it and saving it as a PBN file.
#include "Tabel2.h"

#include <QString>

namespace zkexporter {
struct Staat;

namespace modTLM {

// The chosen line's session deal file.
QString SpvdPad(const Staat& st);
// Reads the session's line table into LijnTabel and ZittingDatum. 0 ok; 2 "Geen bestand met
// zittinggegevens aanwezig."; 1 "Fout bij het inlezen van de zittinggegevens.".
[[nodiscard]] int LeesZitdata(Staat& st);
// Lists the letters of the lines with pairs (st.Lijnen); empty after a failed read.
void VulNBBlijnen(Staat& st);
// The choice of line `letter`: board count (schemas 801-810: boards per round times tables;
// a combination-table line: its boards numbered from EersteSpelnummer), the line's file read
// back, DoelGevuld and the transferable boards.
void KiesLijn(Staat& st, const QString& letter);
// True when board i of the target table holds a deal as the session strip shows it.
bool DoelSpelAanwezig(const Staat& st, int i);
// 1 when the north cells of row r are all "-".
int NoordHandLeeg(const tlm::TekstTabel& t, int r);
// The records of the transfer (the source table is not changed): source boards 1 to the
// smaller of the highest source board and the line's board count, boards without north
// left out, numbered from EersteSpelnummer in a combination-table line, English rank letters
// when ConvertEng.
QStringList SPVDregels(const Staat& st);
// Writes the chosen line's file anew (atomic). 1 with a message when it cannot be written;
// the old file then stays.
[[nodiscard]] int SchrijfSPVDbestand(Staat& st);
// Reads the chosen line's file into DoelSpelverdelingTabel (rows by board number, in a
// combination-table line by board number - EersteSpelnummer + 1). 1 without a message when
// it is missing or unreadable; the rows read until then stay.
[[nodiscard]] int LeesSPVDbestand(Staat& st);
// The same, and a file that is there but cannot be read whole said, naming it.
void LeesSPVDbestandMeld(Staat& st);
// Says, naming the file, when the line's deal file reads but lacks boards the line plays (or
// holds them out of order or twice), as the transfer to the scoring terminals would refuse it.
void MeldOnvolledigSPVD(const Staat& st);
// Removes the line's deal file; false when it is there and cannot be removed, which is said,
// naming the file and the reason (the file stays as it was).
[[nodiscard]] bool VerwijderSPVDbestand(Staat& st);
// The PBN file name of the chosen line ("Dinsdag-12_LijnA.pbn", "Winter_Ro3_Zi2_LijnB.pbn").
QString PBNbestandsnaam(const Staat& st, const QString& extensie);
// Saves the chosen line's deals as PBN in BridgeZK/BigDeal/Spelverdeling_UitZittingen.
[[nodiscard]] int BewaarPBN(Staat& st);

}  // namespace modTLM
}  // namespace zkexporter
