#pragma once
// State of the guide cards shared with the windows that print locations and logos: the play
// locations of the active session, what a guide-card run hands to the personal score forms,
// and the names of the logo library's folders.

#include "Tabellen.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace talmoro {

struct StaatGidsbriefjes {
    // --- Play locations (the session's GBlocaties\Locaties.txt) ---
    int AantalLocaties = 50;
    // Texts 1..3 of location 1..50; row 0 and column 0 stay empty (location 0 = none).
    TekstTabel LocatieTekst{50, 3};
    // Per table of the session "A0203," (line letter, table, location in two digits).
    QString TafelLocaties;
    QString LocatieMap;  // the session's location folder
    QString LocatieBestandNaam = QStringLiteral("Locaties.txt");
    QString LocatieMapNaam = QStringLiteral("GBlocaties");
    // Records of the file that could not be read (record number 1..51 -> the line as it
    // stood): written back unchanged until the user fills that location (or the tables) anew.
    QMap<int, QString> LocatieOnleesbaar;

    // --- Print runs ---
    // A word of the printer's name (TLM.ini "GBPRMERK="; empty by default): a printer whose
    // name holds it gets each sheet of guide cards as a print job of its own.
    QString GBPrinterMerk;

    // --- Hand-over to the personal score forms ---
    // [line][pair or player]: 1 = that card and that score form are printed.
    Tabel2<int> GBSelectie;
    // 1 while a silent card run fills the two lists below for the score forms.
    int ScoreformulierModus = 0;
    // "A05R0307": line letter, pair (player), "R", round, borrowed table ("00" none).
    QStringList GBLeentafels;
    // "A050300" + kind ("01" sit-out, "02" combination table) + label + "#" (+ boards),
    // per sit-out and combination-table row of a pair card.
    QStringList GBRondeBijzonderheden;

    // Set when the session's GBopm.txt could not be read whole: its line texts are then not
    // written back, so that nothing of the file is lost.
    bool GBopmGedeeltelijk = false;

    // --- Logo library (in the program folder) ---
    QString LogoModus;  // "GIDS", "INVUL" or empty
    QString LogoMapNaam = QStringLiteral("Logos");
    QString LogoAfbMapNaam = QStringLiteral("LogoAfb");
    QString LogoInfoMapNaam = QStringLiteral("LogoInfoMap");
    QString LogoInfoBestandNaam = QStringLiteral("LogoInfo.txt");
};

}  // namespace talmoro
