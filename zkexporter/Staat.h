#pragma once
// The program state of the deal exporter, shared by all its windows: the folders and settings
// handed over by the main program, the loaded source series and the chosen session line.
#include "Alleenlezen.h"
#include "Tabel2.h"
#include "modBigDeal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tlm {
class Meldingen;
}

namespace zkexporter {

struct Staat {
    explicit Staat(tlm::Meldingen& m) : meldingen(m) {}
    tlm::Meldingen& meldingen;

    // Start and folders
    int StartModus = 0;             // 2 "TLM2", 1 "TLM1", 0 anything else
    QString StartMap;               // the folder of the command line (or the data folder)
    QString HoofdMap;               // the main program's folder ("TLMMAP=")
    QString BigdealMap, PlaybridgeMap, ExcelMap, ProgrammaMap;
    QString ZKDiniPad;
    QString BigdealProgramma;       // the deal generator (its working folder is BigdealMap/BDprog)
    QString PlaybridgeHost = QStringLiteral("www.playbridge.com");

    // Mappen.ini
    QString ZittingenMap, ActieveZitting, CompsMap, ActieveCompetitie, ZitdataNaam = QStringLiteral("Zitdata.txt"), ClubNaam;
    int CompetitieModus = 0, ActCompRonde = 0, ActCompZitting = 0;
    QString PdfMap, ZitPdfMap = QStringLiteral("PDFs"), PdfLogNaam = QStringLiteral("LogPdf.txt");
    int Win2PDFaan = 0, MaakPDF = 0, PDFauto = 0, PrintenIpvPDF = 0;
    bool MappenGelezen = false;
    // A folder of Mappen.ini is not there (said): the program makes nothing and ends.
    bool MappenOntbreken = false;
    // The folders whose read-only mark has been said in this run (the club's, the session's).
    tlm::AlleenLezenGemeld AlleenLezenGemeld;
    QString SpelverdMap;            // the active session's deal folder
    QString SessieMap;              // the active session's folder
    QString ZittingNaam;            // the session's display name

    // ZKD.ini
    bool AlleenBD = false;          // "Alleen Bigdeal"
    bool ConvertEng = false;        // "AKQJT ipv AHVB10"
    QStringList ZKDiniGelezen;      // ZKD.ini's own lines as read or last written (none: not read)

    int FoutStatus = 0;

    // The source series
    tlm::SpelTabel Bron;            // SpelverdelingTabel with SpelBereik
    QStringList ZKDcodeTabel = {QString()};  // index 0 .. highest board holding a deal
    int BronGeladen = 0;
    QString BronBestand, BronFormaat;
    int BronKeuze = 0;              // 0 BigDeal files, 1 Playbridge page, 2 spreadsheet CSV
    bool Dup1 = false;
    QList<int> OverTeBrengen;       // the transferable boards
    QString PrintBron = QStringLiteral("BRON");
    int GekozenBronSpel = 0, GekozenDoelSpel = 0;

    // The chosen session line
    QStringList Lijnen;             // letters of the lines with pairs
    tlm::TekstTabel LijnTabel;
    QString ZittingDatum;
    QString DoelLijn;
    int AantalLijnSpellen = 0, SpelnummerVerschoven = 0, EersteSpelnummer = 1, DoelGevuld = 0, AantalDoelSpellen = 0;
    bool Combitafel = false;
    tlm::TekstTabel DoelSpelverdelingTabel;

    QString PDFsoort = QStringLiteral("0");
    std::function<void()> geefBeurt;  // lets the window system handle its events

    int HoogsteBronSpel() const { return static_cast<int>(ZKDcodeTabel.size()) - 1; }
};

}  // namespace zkexporter
