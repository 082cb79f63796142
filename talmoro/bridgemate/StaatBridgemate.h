#pragma once
// State of the scoring-terminal link: the values that its dialogs hand back to the windows
// that show them, and the log import's hand-over to the contract window.

#include <QByteArray>
#include <QString>

namespace talmoro {

struct StaatBridgemate {
    // diaKiesBWS: the folder whose databases are offered, and the entry chosen (empty when
    // nothing was chosen).
    QString BWSkeuzeMap;
    QString GekozenBWSregel;

    // diaLogImport: the first record of the log transfer file (date and time, a blank, the
    // database name), and the line letters: on entry those of the file, on exit the ticked ones.
    QString LogKop;
    QString LogLijnen;
    // Name of the log transfer file in the program folder.
    QString LogCTRbestand = QStringLiteral("LogCTR.temp");
    // What this program last wrote into it (empty: none since it started). The file lies in the
    // club's folder: Talmoro on another computer may write its own there in between.
    QByteArray LogCTRGeschreven;

    // The federation database last found for the active session.
    QString NBB4BWSpad;

    // diaBWScompzitting: 0 cancelled, 1 a normal session, 2 import as a terminal-database
    // session, 3 no import.
    int BWSkeuze = 0;
};

}  // namespace talmoro
