#pragma once
// State of the movement schemas, the board tops and labels, and the session's deal files.

#include "Tabellen.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace talmoro {

struct StaatSchemas {
    // --- Movement schemas (Schemas.txt) ---
    // Header line of every schema of the file in use, indexed by schema number
    // 0..MaxSchemaNr; empty where the file has no such schema.
    QStringList SchemaIndex;
    int MaxSchemaNr = 0;
    // Round strings of one line's schema, 1..rounds (element 0 empty):
    // "01-03-| 1- 8:C| 2- 7:D".
    QStringList SchemaRondes{QString()};
    // Header and number of the schema found last by the lookup per line.
    QString SchemaKopTekst;
    int GevondenSchemaNr = 0;

    // --- Board tops ---
    // Matchpoint top of one board of the line processed last.
    int TopPerSpel = 0;
    // Pair rows with a result per board, 0..board bound of ScoreTabel (element 0 is 0).
    std::vector<int> AantalPerSpel;
    // Dealer and vulnerability labels of one 16-board cycle at 1..16; entry 0 empty.
    std::array<QString, 17> GeverKwetsbaarTabel{};

    // The combination-table specifications (CTspecsTabel) live with the scoring state.

    // --- Deal files and the Bridgemate database of the session ---
    QString BWSbestand;         // path of the session's Bridgemate database
    QString SpelverdMap;        // session folder + "\Spelverd"
    QString SpelverdLijnen;     // per line its letter when it has a deal file, else "-"
    QString lblSPVDserie = QStringLiteral("Spelverd: --");  // caption of the main window's label
    TekstTabel SpelverdelingTabel;  // [board 0..36][field 0..22]
    int LaatsteSpelnummer = 0;
};

}  // namespace talmoro
