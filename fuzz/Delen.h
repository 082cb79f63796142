#pragma once
// What each program does with a file of the club, one routine per format, on the scratch
// copy of the demo club (fuzz::Club()). Each program's part is compiled on its own (delen/),
// with that program's headers only: the programs share header names. The fuzzing targets
// call them for the crashes they find; the format test (formaten/) calls them for what each
// gives back: whether the reader refused the file (a message that names it) and how many
// records it took.

#include <QMap>
#include <QString>
#include <QStringList>

namespace fuzz {

struct Uitkomst {
    // Every message the program showed, and the reasons a reader gave its caller in words
    // (each naming its file) where the program would show them.
    QStringList meldingen;
    // The records the readers took, by what they are ("leden", "lijnen", ...).
    QMap<QString, int> aantallen;
    // What the readers took, by what it is, as a text (the names of the members, the cards of
    // the deals, ...): where a reader gives it, a form of a file must give it the same.
    QMap<QString, QString> waarden;
    Uitkomst& operator+=(const Uitkomst& b) {
        meldingen += b.meldingen;
        for (auto i = b.aantallen.cbegin(); i != b.aantallen.cend(); ++i) aantallen[i.key()] = i.value();
        for (auto i = b.waarden.cbegin(); i != b.waarden.cend(); ++i) waarden[i.key()] = i.value();
        return *this;
    }
};

}  // namespace fuzz

namespace fuzz::talmoro {
Uitkomst Zitting(const QString& zitting);   // the session chosen and the result of its lines made
Uitkomst Instellingen();           // TLM.ini as the program starts
Uitkomst Leden();                  // members and groups as the main window reads them, and the member fields
Uitkomst Groepen();                // TLMGroepen.txt as the main window reads it
Uitkomst Schemas();                // Schemas.txt: its index, every schema's rounds, then "Demo dinsdag"'s result
Uitkomst CompStand();              // round 1 of "Demo_najaar": the competition file, marks, overview, standing
Uitkomst MinZit();                 // the standing, then the round's MinZit.txt
Uitkomst PromDegr();               // the standing, then the round's PromDegr.txt
Uitkomst Rondedata();              // the standing, the round's line table and its pairs file
Uitkomst PercRa();                 // "Demo dinsdag"'s PercRa.txt through the pairs and result of the session
Uitkomst PercZitLos();             // "Demo dinsdag"'s PercZit.txt: the pairs and result, the score slips
Uitkomst RankingIni();             // Ranking.ini of "Demo ranking" as the main program reads it
Uitkomst RankFormules();           // RankFormulesKort.csv, a session's result, its SpelSplitsingen.txt
Uitkomst Spelverdelingen();        // "Demo dinsdag"'s deal files as the program and its monitor read them
Uitkomst Stepbridge();             // the online sessions of "Zomer online 1"
Uitkomst Locaties(const QString& pad);
Uitkomst LogoInfo(const QString& pad);
Uitkomst GBopm(const QString& pad, const QString& alg);
Uitkomst Logboek(const QString& pad);   // the terminal log: its openings, each one's contracts, its lines
Uitkomst TIgroepen(const QString& zittingMap);
Uitkomst OntmIni(const QString& pad);   // the meetings analysis's choice Ontm.ini
Uitkomst SvReverseIni();           // the site recovery's Scorevia/SvReverse.ini
Uitkomst Bws(const QString& pad);  // a terminal database taken into a new and into "Demo dinsdag"
// A session of the tests (talmoro/scoring/testdata/<bron>) copied into the club as
// Zittingen/<naam> when it is not there yet.
void TestZitting(const QString& bron, const QString& naam);
}  // namespace fuzz::talmoro

namespace fuzz::seatora {
Uitkomst Zitting();                // Mappen.ini, Seatini.ini, line table, members, pairs of the active session
Uitkomst Schemas();                // Schemas.txt: the list and the rounds and text of its schemas
Uitkomst Afmeldlijst(const QString& pad);   // an absence list, every section
Uitkomst Concept(const QString& pad);  // a saved seating draft
Uitkomst PlintoExport(const QString& pad);  // the optimiser's export file
Uitkomst RankDim();                // RankDim.txt of "Demo ranking" as the ranking seating reads it
Uitkomst RankingIni();             // Ranking.ini of "Demo ranking" as the ranking seating reads its keys
Uitkomst TlmpliIni();              // the optimiser's settings Plinto/TLMpli.ini
}  // namespace fuzz::seatora

namespace fuzz::ranking {
Uitkomst Sessie();                 // Mappen.ini, members, Ranks.ini, "Demo ranking": Ranking.ini, RankDim.txt
Uitkomst Uitslag(const QString& pad);  // a session's percentages file through the three steps to its points
Uitkomst FederatieXml(const QString& pad);  // a result of the federation program 4 (XML), then its points
Uitkomst Zod28(const QString& pad);    // a result text of the federation program 2.8, then its points
Uitkomst LijnSwitch();             // RankZitPa.txt of "Demo ranking"
}  // namespace fuzz::ranking

namespace fuzz::rosterix {
Uitkomst Leden();                  // Mappen.ini, SpAdm.ini, TLMspelers.txt and TLMGroepen.txt as the register starts
Uitkomst Paren(const QString& pad);    // a fixed-pairs file of the Parenmap
Uitkomst RevSpelers(const QString& pad);    // a rebuilt session's pairs file
Uitkomst LedenCsv(const QString& pad); // a member CSV export of the federation program
Uitkomst LedenXml(const QString& pad); // a member XML export of the federation program
}  // namespace fuzz::rosterix

namespace fuzz::zkexporter {
// A deal file read as the exporter's source (`keuze` 0 BigDeal files by extension, 1 a saved
// Playbridge page, 2 a spreadsheet saved as CSV), with its card codes.
Uitkomst Bron(const QString& pad, int keuze);
Uitkomst Zitting();                // Mappen.ini and ZKD.ini, the active session's line table, each line chosen with its deal file
}  // namespace fuzz::zkexporter

namespace fuzz::zorkan {
// A deal file loaded for dealing (`bron` 0 BigDeal files by extension, 1 a saved Playbridge
// page), its deal strings made.
Uitkomst Spellenbestand(const QString& pad, int bron);
Uitkomst Instellingen(const QString& map);    // ZKU.ini and ZKR.ini of the program folder `map`
}  // namespace fuzz::zorkan

// The other programs as each starts on the club: the hand-over file Mappen.ini, its own
// settings file, then the files it reads on the active session or competition.
namespace fuzz::tlmpublish {
Uitkomst Start();                  // Mappen.ini, its settings, names, line table, pairs and result of the session
Uitkomst PublAfb(const QString& zittingMap);  // the picture list PublAfb.txt of a session
}
namespace fuzz::primavo {
Uitkomst Start();                  // Mappen.ini, its settings, the competition, its marks and session results
}
namespace fuzz::grandelo {
Uitkomst Start();                  // Mappen.ini, Slems.ini, members and groups, the slams of "Demo dinsdag"
Uitkomst Bws(const QString& pad);  // a team session's terminal database imported for its slams
}
namespace fuzz::quadrilo {
Uitkomst Start();                  // Mappen.ini and VTalgdata.ini
Uitkomst GidsCsv(const QString& pad);  // the federation program's guide-card CSV export
Uitkomst UitslagXml(const QString& pad);  // the federation program's pair result XML
Uitkomst Bws(const QString& pad);      // a team session's terminal database: its results for the score slips
}
namespace fuzz::absence {
Uitkomst Start();                  // the absence editor's Seatini.ini, the notices' Quellor.ini
Uitkomst Afmeldlijst(const QString& pad);    // "Afmeldlijst OPHALEN" of the absence-list editor on a list
Uitkomst Webkalo(const QString& map);  // the site script maker's AfmScript.ini, IniKop.ini and moment file
Uitkomst WebkaloLeden(const QString& spelerMap);  // the member file as the site script maker lists and writes its members
Uitkomst WebkaloPartners(const QString& pad);     // a fixed-pairs file as the site script reads its partners
}

namespace fuzz::vestrel {
Uitkomst Zitting(const QString& pad);  // a session database of an unpacked 2.8 backup: lines, deals, results, members
}

// Readers the suite keeps in common/ and in the small tools.
namespace fuzz::gemeen {
Uitkomst Afmeldlijst(const QByteArray& inhoud, const QString& pad);  // an absence list's text, as the seating program and the absence address read it
Uitkomst Meldingen(const QString& pad);          // the notices file fetched from the club's site
Uitkomst Rusttafel(const QString& rondeMap);     // Rustta-A.txt of the optimiser's round folder
Uitkomst Tikset(const QString& pad);             // the round clock's settings
Uitkomst BigDealIni(const QString& map);         // the deal generator's bigdeal.ini in its program folder
Uitkomst Kruisor(const QString& pad);            // a movement file of the meeting matrix
Uitkomst Testlog(const QString& pad);            // the serial controller's test log
Uitkomst Zkd(const QString& pad);                // the dealing program's own deal file
Uitkomst Spvd(const QString& pad);               // a session deal file SPVD-x.txt and its folder
}  // namespace fuzz::gemeen

namespace fuzz {
// Every program that reads the hand-over file and the active session, as each starts.
inline Uitkomst StartProgrammas() {
    Uitkomst u;
    u += seatora::Zitting();
    u += ranking::Sessie();
    u += rosterix::Leden();
    u += tlmpublish::Start();
    u += primavo::Start();
    u += grandelo::Start();
    u += quadrilo::Start();
    u += zkexporter::Zitting();
    return u;
}
}  // namespace fuzz
