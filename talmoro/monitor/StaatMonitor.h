#pragma once
// State of the live session monitor that other windows set or read: the flags with which
// the contract and Bridgemate windows open it and it has the session result computed, and
// the opener of the score card with what it highlights.

#include <QSet>
#include <QString>

namespace talmoro {

// Who opened the score card; the pairs it highlights follow from it.
enum class KaartOpener { Monitor, SnelOpzoeken, Onwaarschijnlijk };

struct StaatMonitor {
    int MonitorUitgebreid = 0;         // 1 while the contract or Bridgemate window opens the monitor
    int UitslagStil = 0;               // 1: the session result opens none of its windows
    int SpelverdelingVanMonitor = 0;   // 1: the deal picture is given a position on a combination-table line
    QString ScorekaartOpen;            // "SCOREKAART" while a score card is open
    KaartOpener ScorekaartOpener = KaartOpener::Monitor;
    QString OnwNZpaar;                 // the pairs chosen in the unlikely-contracts list
    QString OnwOWpaar;
    // The monitor's last click: line, round and table, and the cell's schema slot
    // ("05-12 C|07#03": NS pair, EW pair, board set, first board, boards per round).
    int KlikLijn = 0;
    int KlikRonde = 0;
    int KlikTafel = 0;
    QString KlikTafelInfo;
    QString LijnParenTekst;            // the participants text of one line
    // The deal-file warnings given in the session (its folder), each once.
    QString SpelverdelingGemeldZitting;
    QSet<QString> SpelverdelingGemeld;
};

}  // namespace talmoro
