#pragma once
// The championship program's state: settings from the hand-over file, the competition's
// shape, the names, the session entries and the computed championship.
#include "Alleenlezen.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tlm {
class Meldingen;
}

namespace primavo {

// One round of the competition: its number, sessions per round (twice), and how many of
// its sessions have a results file (shown once in the round grid, then set to the count).
struct RondeRij {
    int ronde = 0;
    int zittingen = 0;
    int zittingen2 = 0;
    int metPerc = 0;
};

// One pair result read from a session results file: the control list.
struct ZittingRegel {
    QString lijn;      // line letter
    QString sleutel;   // PaarSleutel of the two players
    QString perc;      // the session percentage as read; "0" for a BUM entry that does not count
    QString rzs;       // "R01-Z03-24"
    QString bum;       // "BUM" or empty
    QString namen;     // name of key a, " - ", name of key b (file order)
    int ronde = 0;
    int zitting = 0;
    int spellen = 0;
    int sleutelA = 0;
    int sleutelB = 0;
};

// The working row of one pair in the calculation.
struct KampPaar {
    QString lijn;
    QString sleutel;
    QString aantal;                 // counted sessions, "0" below the minimum
    QString gemiddelde;             // fixed form "54,321"
    std::vector<QString> cellen;    // one ZittingCel per session column, "" when not played
    int laag = 0;                   // lower and higher member key
    int hoog = 0;
};

// One row of the championship result, in ranking order.
struct UitslagRij {
    QString lijn;
    QString rang;                   // "3" or "(3)" for a shared place
    QString paar;                   // name of the lower key, " - ", name of the higher key
    QString aantal;
    QString gemiddelde;
    std::vector<QString> cellen;    // ZittingCel, "-" for a session scored 0, "" not played
};

struct Staat {
    explicit Staat(tlm::Meldingen& m) : meldingen(m) {}
    tlm::Meldingen& meldingen;
    // The folders whose read-only mark has been said in this run (the club's, the program's own).
    tlm::AlleenLezenGemeld AlleenLezenGemeld;

    QString ProgrammaMap;           // the program's own folder (the data folder)

    // From Mappen.ini.
    QString DataMap;
    QString CompetitiesMap;
    QString PdfMap;                 // TLMPDF: where the PDF files go
    QString ActueleCompetitie;
    QString ClubNaam;

    int FoutVlag = 0;

    // Competition shape: R rounds of Z sessions; L lines (round 1).
    int R = 0;
    int Z = 0;
    std::vector<RondeRij> RondeTabel;
    int L = 0;

    std::vector<QString> SpelerNamen;   // by member key, 0..HKEY
    // Why the member file was refused (it does not read whole); empty when it was read. The
    // championship is then not made: its pairs would stand without names.
    QString LedenFout;
    QStringList BumLijst;               // "02,key a,key b,BUM"

    std::vector<ZittingRegel> ZittingRegels;
    std::vector<KampPaar> KampPaarTabel;
    std::vector<UitslagRij> UitslagTabel;

    // Request values.
    QString TeBerekenenLijnen;
    int LidFilterAan = 0;
    QString LidZoektekst;
    int LijstSoort = 0;
    int GewogenGemiddelde = 0;

    // Options of the main window ("Bui_Mededing telt ook mee.", "Gemidd% ongeacht de lijn",
    // "Zittingdetails tonen"), the minimum boxes (index 0 = the row "Alle", 1..L the lines)
    // and the list settings.
    int BuiMed = 1;
    int GemAlleLijnen = 0;
    int ZitDetails = 0;
    std::vector<QString> Minima = {QStringLiteral(" 1")};
    QString KopTekst;
    int ToonLijn = 0;
    int ToonAantZit = 0;
    QStringList IniRegels;

    int S() const;                       // session columns: R x Z
    QString LijnLetters() const;         // "AB..." for lines 1..L
    QString SpelerNaam(int sleutel) const;
};

inline QString LijnLetter(int n) { return QString(QChar(64 + n)); }

}  // namespace primavo
