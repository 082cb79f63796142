#pragma once
// The reading loop shared by the three contracts readers (one session, one
// combination-table line, one top-integral group): the records of HandCtr.txt, the cells
// that one record writes into ScoreTabel, and the contrazit exchange.

#include "Tabellen.h"
#include "UitslagTabellen.h"

#include <QString>
#include <QByteArray>
#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
class ScoreTabelT;
}

namespace contractlezer {

// A text kept for good (in a table of this thread that never lets go of it) and a view of
// it: copies of the view share the kept characters without counting references, so the
// tables that hold thousands of copies copy and let go of them cheaply. An empty text is
// its own view (a null text stays null).
struct BlijvendeTekst {
    QString eigen;
    QString zicht;
    void zet(QString t) {
        eigen = std::move(t);
        zicht = eigen.isEmpty() ? eigen : QString::fromRawData(eigen.constData(), eigen.size());
    }
};

using talmoro::ContractRegel;
using talmoro::Staat;

using talmoro::ContractBestand;
using talmoro::ContractKort;
using talmoro::ContractSoort;

// The records of the file at `pad`; empty when it cannot be read. The records of the last
// file read are kept in the state with its bytes: an unchanged file is not parsed again
// (the live monitor reads the same file on every refresh).
std::shared_ptr<const ContractBestand> LeesContractBestand(Staat& st, const QString& pad);
// The same from text held in memory. The records of `vorige` (the last read of the same
// file) that `inhoud` holds as they are, before the first change and after the last one,
// are taken over unread.
ContractBestand ParseerContracten(const QString& inhoud, const ContractBestand* vorige = nullptr);
// The same, with the records of `vorige` moved instead of copied (vorige is left to be let go).
ContractBestand ParseerContracten(const QString& inhoud, ContractBestand&& vorige);

// The sit-out place of every line of the session (index: line number; 0: none), and whether
// a record's pairs meet it: such a record is no board played and scores for no one.
std::vector<int> StilzitPlaatsen(const Staat& st);
inline bool TegenStilzit(const std::vector<int>& stilzit, int lijn, int nz, int ow) {
    if (lijn < 1 || lijn >= static_cast<int>(stilzit.size())) return false;
    const int s = stilzit[static_cast<size_t>(lijn)];
    return s > 0 && (nz == s || ow == s);
}

// Whole-number value of a record item (lenient, halves to even).
int Geheel(const QString& item);

// True when the item is a whole number: blanks around it, an optional sign, 1..9 digits.
inline bool IsGeheelGetal(QStringView item) {
    const QChar* d = item.data();
    qsizetype b = 0, e = item.size();
    while (b < e && (d[b] == u' ' || d[b] == u'\t')) ++b;
    while (e > b && (d[e - 1] == u' ' || d[e - 1] == u'\t')) --e;
    if (b < e && (d[b] == u'+' || d[b] == u'-')) ++b;
    if (e - b < 1 || e - b > 9) return false;
    for (; b < e; ++b)
        if (static_cast<unsigned>(d[b].unicode()) - u'0' > 9u) return false;
    return true;
}

// True when a record can be scored: its line, table, round, pair and board items are whole
// numbers, and a played contract has a level 1..7, a declarer "N", "Z", "O" or "W", a
// denomination "K", "R", "H", "S", "SA" or "N", a doubling "", "x" or "xx" and a result
// ("C", "+n", "-n") that 13 tricks allow. "PAS" and "NG" records need no more; an "ARBS"
// record a split that reads (tlm::LeesArbitraleScore: "60-40", "100-0", "NZ100OW0").
bool IsLeesbaar(const ContractRegel& r);

// Why a contracts file cannot be read whole (the file ends inside a record, or a record
// has the wrong number of items); empty when it can.
QString OnvolledigReden(const ContractBestand& b);

// True when the key carries the contrazit marker (any case, anywhere in the key).
bool IsContrazit(QStringView sleutel);

// The contract text with the blank before the first " x" removed ("4H x" -> "4Hx").
QString PlakDoublering(const QString& contract);

enum class Soort {
    Lijn,         // one row per pair of a line (general reader and combination tables)
    Topintegraal  // the rows of a top-integral group under line index 1
};

// One record placed in the table: line index, board, the two rows and, for the
// top-integral layout, the line letter and the record's own pair numbers.
struct Plaats {
    int lijn = 0;
    int spel = 0;
    int nzRij = 0;
    int owRij = 0;
    QChar letter;
    int nzPaar = 0;
    int owPaar = 0;
    // Field 1 of the two rows when not null: in an individual session the two players of
    // each seat pair ("3,12"); otherwise the row's own number.
    QString nzVeld1;
    QString owVeld1;

    // A record of line `lijn` whose pairs have their own rows.
    static Plaats OpLijn(int lijn, int spel, int nz, int ow, QChar letter) {
        return Plaats{lijn, spel, nz, ow, letter, nz, ow};
    }
};

// Texts that many records share (numbers, markers, vulnerability), made once per read.
// The records given to contract() must stay as they are while the Teksten lives (the
// records of one read): contracts are remembered by the texts of their items.
class Teksten {
public:
    explicit Teksten(const Staat& st);
    // "420", "-50" (a score made before is found here at once; the first time by getalNieuw)
    [[gnu::always_inline]] const QString& getal(int v) {
        const std::vector<BlijvendeTekst>& tabel = v < 0 ? m_neg : m_pos;
        const size_t i = v < 0 ? static_cast<size_t>(-static_cast<long long>(v)) : static_cast<size_t>(v);
        if (i < tabel.size() && !tabel[i].zicht.isNull()) return tabel[i].zicht;
        return getalNieuw(v);
    }
    // "-3-" (a marker made before is found here at once; the first time by markerNieuw)
    [[gnu::always_inline]] const QString& marker(int paar) {
        const size_t i = static_cast<size_t>(paar);
        if (paar >= 0 && i < m_markers.size() && !m_markers[i].zicht.isNull()) return m_markers[i].zicht;
        return markerNieuw(paar);
    }
    int kwetsbaar(int spel, const QString& kant) const;
    // A played contract: its side, contract text, summary (field 12), score and declarer.
    struct Contract {
        QString kant;
        QString contract;
        QString samenvatting;
        QString leider;
        int score = 0;
        // A contract kept for good: contract and samenvatting become views of these.
        QString eigenContract, eigenSamenvatting;
    };
    const Contract& contract(const ContractRegel& r, int spel, bool ti);
    // The same for a record of a parsed file, known by its set of contract items
    // (ContractKort::soort) and its declarer's side (ContractSoort::kant).
    const Contract& contract(const ContractRegel& r, int spel, bool ti, int soort, int kant);
    // Field 11: the declarer, "#" and the lead ("N#H5").
    const QString& leiderUitkomst(const QString& leider, const QString& uitkomst);
private:
    const QString& getalNieuw(int v);
    const QString& markerNieuw(int paar);
    const Contract& contractVanTekst(const ContractRegel& r, int spel, bool ti);
    const QString& leiderUitkomstVanTekens(const QString& leider, const QString& uitkomst);
    // Field 11 by the places of its two texts (the texts live as long as the records read
    // and the contracts made; a place taken by another text has another length or misses).
    struct LeiderUitkomstVak {
        const QChar* leider = nullptr;
        qsizetype leiderLengte = 0;
        const QChar* uitkomst = nullptr;
        qsizetype uitkomstLengte = 0;
        const QString* tekst = nullptr;
    };
    std::array<LeiderUitkomstVak, 61> m_luCache{};
    // Key of a record's contract items by their shared texts (where and how long) and the
    // vulnerability.
    struct VeldenSleutel {
        const QChar* tekst[5] = {};
        qsizetype lengte[5] = {};
        int kwetsbaar = 0;
        bool ti = false;
        bool operator==(const VeldenSleutel& o) const {
            return kwetsbaar == o.kwetsbaar && ti == o.ti && std::equal(tekst, tekst + 5, o.tekst) &&
                   std::equal(lengte, lengte + 5, o.lengte);
        }
    };
    struct VeldenHash {
        size_t operator()(const VeldenSleutel& s) const;
    };
    std::unordered_map<VeldenSleutel, const Contract*, VeldenHash> m_perVelden;
    // Key of a contract: its items and the vulnerability, in a fixed buffer (no allocation).
    struct Sleutel {
        std::array<char16_t, 32> tekens{};
        int lengte = 0;
        bool operator==(const Sleutel& o) const {
            return lengte == o.lengte && std::equal(tekens.begin(), tekens.begin() + lengte, o.tekens.begin());
        }
    };
    struct SleutelHash {
        size_t operator()(const Sleutel& s) const {
            size_t h = 1469598103934665603ull;
            for (int i = 0; i < s.lengte; ++i) h = (h ^ s.tekens[static_cast<size_t>(i)]) * 1099511628211ull;
            return h;
        }
    };
    // The contracts made so far in this thread: a contract depends on its key alone, so
    // they are kept from read to read (the live monitor reads on every refresh).
    static std::unordered_map<Sleutel, Contract, SleutelHash>& GedeeldeContracten();
    std::unordered_map<Sleutel, Contract, SleutelHash>& m_contracten = GedeeldeContracten();
    // By set of contract items, vulnerability and layout: (soort * 2 + kwetsbaar) * 2 + ti.
    std::vector<const Contract*> m_perSoort;
    Contract m_losContract;
    // Field 11 texts and the markers are kept per thread, as views of kept texts.
    static std::unordered_map<Sleutel, BlijvendeTekst, SleutelHash>& GedeeldeLeiderUitkomsten();
    std::unordered_map<Sleutel, BlijvendeTekst, SleutelHash>& m_leiderUitkomsten = GedeeldeLeiderUitkomsten();
    // The texts of scores are kept per thread too: the same score read again is the same
    // shared text, so the scoring sees an unchanged board as unchanged.
    static std::vector<BlijvendeTekst>& GedeeldeGetallen(int soort);  // 0 positive, 1 negative, 2 markers
    std::vector<BlijvendeTekst>& m_pos = GedeeldeGetallen(0);
    std::vector<BlijvendeTekst>& m_neg = GedeeldeGetallen(1);
    std::vector<BlijvendeTekst>& m_markers = GedeeldeGetallen(2);
    int m_kwetsbaar[17][2] = {};
    QString m_cyclus;
    QString m_los;
};

// True when the line, board and both rows of `p` lie inside the table (lines from 1).
inline bool PastInTabel(const talmoro::ScoreTabelT& t, const Plaats& p) {
    return p.lijn >= 1 && p.lijn <= t.bovenLijn() && p.spel >= 0 && p.spel <= t.bovenSpel() && p.nzRij >= 0 &&
           p.nzRij <= t.bovenPaar() && p.owRij >= 0 && p.owRij <= t.bovenPaar();
}

// Writes the cells of one record into ScoreTabel: the two rows of p alone. False, writing
// nothing, when p does not fit the table (PastInTabel).
// With `kort` (the record's compact entry and its set of contract items) the contract is
// found by that set.
bool SchrijfRegel(Staat& st, Teksten& tk, const ContractRegel& r, const Plaats& p, Soort soort, bool contrazit,
                  const talmoro::ContractKort* kort = nullptr, const talmoro::ContractSoort* contractSoort = nullptr);

// Contrazit exchange over lines lijnVan..lijnTot of the table: rows whose field 9 begins
// with "CZ" exchange fields 2..12 with the row named there, once per pair of rows.
void ContrazitRuil(talmoro::ScoreTabelT& t, int lijnVan, int lijnTot);

// Keeps the records that did not fit the table, could not be read or stand twice for a pair
// and board, and tells the user once about them.
class Weigering {
public:
    void noteer(const ContractRegel& r);       // outside the lines, pairs or boards
    void onleesbaar(const ContractRegel& r);   // fails IsLeesbaar
    // A second record for a pair on a board (`eerder` is the record it meets): a pair plays
    // a board once, and the later record stands in the table.
    void dubbel(const ContractRegel& r, const ContractRegel& eerder);
    int aantal() const { return m_aantal + m_onleesbaar + m_dubbel; }
    // Shows one warning when anything was refused.
    void meld(Staat& st) const;
    // The text of that warning; empty when nothing was refused.
    QString tekst() const;
private:
    int m_aantal = 0;
    int m_onleesbaar = 0;
    int m_dubbel = 0;
    QString m_eerste;
    QString m_eersteOnleesbaar;
    QString m_eersteDubbel;
};

}  // namespace contractlezer
