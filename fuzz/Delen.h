#pragma once
// What each program does with a file of the club, one routine per format, on the scratch
// copy of the demo club (fuzz::Club()). Each program's part is compiled on its own (delen/),
// with that program's headers only: the programs share header names.

#include <QString>

namespace fuzz::seatora {
void Zitting();                    // Mappen.ini, Seatini.ini, line table, members, pairs of the active session
void Schemas();                    // Schemas.txt: the list and the rounds and text of its schemas
void Afmeldlijst(const QString& pad);   // an absence list, every section
void Concept(const QString& pad);  // a saved seating draft
void PlintoExport(const QString& pad);  // the optimiser's export file
void RankDim();                    // RankDim.txt of "Demo ranking" as the ranking seating reads it
}  // namespace fuzz::seatora

namespace fuzz::ranking {
void Sessie();                     // Mappen.ini, members, Ranks.ini, "Demo ranking": Ranking.ini, RankDim.txt
void Uitslag(const QString& pad);  // a session's percentages file through the three steps to its points
void FederatieXml(const QString& pad);  // a result of the federation program 4 (XML), then its points
void Zod28(const QString& pad);    // a result text of the federation program 2.8, then its points
void LijnSwitch();                 // RankZitPa.txt of "Demo ranking"
}  // namespace fuzz::ranking

namespace fuzz::rosterix {
void Leden();                      // Mappen.ini, SpAdm.ini, TLMspelers.txt and TLMGroepen.txt as the register starts
void Paren(const QString& pad);    // a fixed-pairs file of the Parenmap
void RevSpelers(const QString& pad);    // a rebuilt session's pairs file
void LedenCsv(const QString& pad); // a member CSV export of the federation program
void LedenXml(const QString& pad); // a member XML export of the federation program
}  // namespace fuzz::rosterix

namespace fuzz::zkexporter {
// A deal file read as the exporter's source (`keuze` 0 BigDeal files by extension, 1 a saved
// Playbridge page, 2 a spreadsheet saved as CSV), with its card codes.
void Bron(const QString& pad, int keuze);
void Zitting();                    // Mappen.ini and ZKD.ini, the active session's line table, each line chosen with its deal file
}  // namespace fuzz::zkexporter

namespace fuzz::zorkan {
// A deal file loaded for dealing (`bron` 0 BigDeal files by extension, 1 a saved Playbridge
// page), its deal strings made.
void Spellenbestand(const QString& pad, int bron);
void Instellingen(const QString& map);    // ZKU.ini and ZKR.ini of the program folder `map`
}  // namespace fuzz::zorkan

// The other programs as each starts on the club: the hand-over file Mappen.ini, its own
// settings file, then the files it reads on the active session or competition.
namespace fuzz::tlmpublish {
void Start();                      // Mappen.ini, its settings, names, line table, pairs and result of the session
void PublAfb(const QString& zittingMap);  // the picture list PublAfb.txt of a session
}
namespace fuzz::primavo {
void Start();                      // Mappen.ini, its settings, the competition, its marks and session results
}
namespace fuzz::grandelo {
void Start();                      // Mappen.ini, Slems.ini, members and groups, the slams of "Demo dinsdag"
void Bws(const QString& pad);      // a team session's terminal database imported for its slams
}
namespace fuzz::quadrilo {
void Start();                      // Mappen.ini and VTalgdata.ini
void GidsCsv(const QString& pad);  // the federation program's guide-card CSV export
void UitslagXml(const QString& pad);  // the federation program's pair result XML
void Bws(const QString& pad);      // a team session's terminal database: its results for the score slips
}
namespace fuzz::absence {
void Start();                      // the absence editor's Seatini.ini, the notices' Quellor.ini
void Webkalo(const QString& map);  // the site script maker's AfmScript.ini, IniKop.ini and moment file
void WebkaloLeden(const QString& spelerMap);  // the member file as the site script maker lists and writes its members
void WebkaloPartners(const QString& pad);     // a fixed-pairs file as the site script reads its partners
}

namespace fuzz::vestrel {
void Zitting(const QString& pad);  // a session database of an unpacked 2.8 backup: lines, deals, results, members
}

// Readers the suite keeps in common/ and in the small tools.
namespace fuzz::gemeen {
void Afmeldlijst(const QByteArray& inhoud);  // an absence list's text, as the seating program and the absence address read it
void Meldingen(const QByteArray& inhoud);    // the notices file fetched from the club's site
void Rusttafel(const QString& rondeMap);     // Rustta-A.txt of the optimiser's round folder
void Tikset(const QString& pad);             // the round clock's settings
void Kruisor(const QString& pad);            // a movement file of the meeting matrix
void Testlog(const QString& pad);            // the serial controller's test log
void Zkd(const QString& pad);                // the dealing program's own deal file
void Spvd(const QString& pad);               // a session deal file SPVD-x.txt and its folder
}  // namespace fuzz::gemeen

namespace fuzz {
// Every program that reads the hand-over file and the active session, as each starts.
inline void StartProgrammas() {
    seatora::Zitting();
    ranking::Sessie();
    rosterix::Leden();
    tlmpublish::Start();
    primavo::Start();
    grandelo::Start();
    quadrilo::Start();
    zkexporter::Zitting();
}
}  // namespace fuzz
