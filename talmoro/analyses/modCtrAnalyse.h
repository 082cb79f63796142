#pragma once
// How often each contract occurred in a session and with which result: the records of the
// contracts file kept by line and declarer direction, their counts per contract (1K to 7SA)
// and result (six down to six over) and per kind, the list of sessions to choose from, and
// the page with its stacked bar chart and three legend fields.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modCtrAnalyse {

// Result code k (1..13), "-6" .. "+6", without the blank of " C" (the chart's codes).
QString UitslagCode(int k);
// The denominations 1..5: "K", "R", "H", "S", "SA".
QString Denominatie(int d);

struct Keuze {
    QString lijn = QStringLiteral("Alle");   // "Alle" or a line letter
    bool N = true, O = true, Z = true, W = true;
    bool eenLijn() const { return lijn.toUpper() != u"ALLE"; }
};

// The kept records of `map`\HandCtr.txt (13 fields each). Status 9 when the session has no
// contracts file, else 0. A denomination "N" (typed for no trump) is read as "SA". A file
// that cannot be read whole (a record cut or of the wrong length) gives no records, status 1;
// a record whose line, table, round, pairs or board is no number is left out. `melding`
// then says what and names the file.
std::vector<QStringList> LeesHandCtr(const QString& map, const Keuze& keuze, int& status,
                                     QString* melding = nullptr);

struct Telling {
    // [denomination 1..5][level 1..7][column 1..14]; column 14 is the contract's total.
    std::array<std::array<std::array<int, 15>, 8>, 6> contract{};
    int hoogste = 0;
    // 1 grand slams, 2 small slams, 3 games, 4 part scores, 5 passed out, 6 not played.
    std::array<int, 7> soort{};
    int n = 0;   // records counted
    int kol(int d, int l, int k) const { return contract[static_cast<size_t>(d)][static_cast<size_t>(l)][static_cast<size_t>(k)]; }
};
Telling TelContracten(const std::vector<QStringList>& regels);

// --- The session list: the visible part, 80 blanks and the line count.
struct Zitting {
    QString tekst;
    bool comp = false;
    QDate datum;  // the session's date from its Zitdata.txt (null when it holds none)
    // What the list shows: the visible part and the date, without the padding.
    QString lijstTekst() const;
};
// The sessions by date, the newest first; sessions without a date last, in their order.
void SorteerOpDatum(std::vector<Zitting>& zittingen);
// A session date as the suite writes it ("dd-mm-yyyy", also "d-m-yyyy", "yyyy-mm-dd").
QDate LeesZittingDatum(const QString& tekst);
// Single sessions first, then the competition sessions; `beurt` after each folder.
std::vector<Zitting> HaalZittingen(const talmoro::Staat& st, bool comps, bool losse,
                                   const std::function<void()>& beurt = {});
// The number of lines of an item: the value of its last two characters.
int LijnAantal(const QString& itemTekst);
// The visible part: without the last three characters, trimmed.
QString Zichtbaar(const QString& itemTekst);
// The session folder of an item, with a closing separator.
QString ZittingMap(const talmoro::Staat& st, const Zitting& z);

// --- The page: the bars and scale of the shared contract chart.
struct Pagina {
    QString clubNaam;
    QString zitting;      // the chosen item's visible part
    QString lijn;         // the line choice
    bool eenLijn = false;
    double breedte = 210, H = 100;   // the target's width and the chart height
};
void TekenAnalyse(tlm::Tekenvlak& v, const Telling& t, const Pagina& p);

}  // namespace modCtrAnalyse
