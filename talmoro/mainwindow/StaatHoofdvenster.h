#pragma once
// State of the main window that the library reads and writes: the active schema, the
// hidden line lists, the start-up flags and the values of panel controls.

#include <QString>
#include <QStringList>

namespace talmoro {

struct StaatHoofdvenster {
    int ActSchemaNummer = 0;              // schema of line A, kept while a session has none
    QStringList StilzitSpelers{QString()};  // per round the players who sit out (individual)
    int LijstVullen = 0;                  // 1 while step 3 refills the session list
    int IngaveLijn = 1;                   // line shown by the contract entry window
    int PercentageTelling = 0;            // 1: the active single session is scored in Butler imps
    int CompButler = 0;                   // the same for the active competition
    QStringList GroepenLijst{QString()};  // group items of the group file, 1..n
    QStringList cmbPrL;                   // every line's letter
    QStringList cmbPr;                    // letters of the lines that are no combination table
    QString txtLijnInfo;                  // "Combitafel(s): ..." or empty
    QString SchemaSoortTekst;             // "OneLijn=0, Indiv=0", ...
    int HulpRijenAan = 0;                 // the help rows of the start panel may be shown
    int ScannerAanwezig = 0;              // the form scanner program is installed
    QString NieuweBWSZitting;             // name of the session a Bridgemate import just built
    int SnelPrint = 0;                    // 1: the batch run prints on paper
    int PercRadenModus = 0;
    QString BCSVensterTitel;              // title prefix of the terminal control software
    QString ZitTempBestand;
    int SnelSpelActief = 0;               // 1 while the quick lookup opens a window
    int SnelSpelLijn = 0;
    int SnelSpelNr = 0;
    QString BinMap;                       // folder of the suite's programs
    QString FSctrBestand;                 // contracts file the form scanner delivers
    // The federation scoring program (its folders and choice are kept with the schemas).
    QString RekenprogrammaKort;           // "NBBR" or "BRIT"
    QString RekenprogrammaNaam;           // "NBB-R" or "Bridge-It"
    int AantalOnderdrukt = 0;             // features ticked in the suppression dialog
};

}  // namespace talmoro
