#pragma once
// Table shapes of the session result: the per-pair result table in 4-byte floats and the
// contract record of the contracts file.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace talmoro {

// Result table [line 0..bovenLijn][pair row 0..bovenRij][column 0..22] of 4-byte floats.
// Columns: 1, 2 pair number (top-integral: row, line x 100 + pair); 3..18 rounds 1..16;
// 19 arbitral correction; 20 score; 21 total; 22 boards played.
class UitslagTabelT {
public:
    static constexpr int kBovenKolom = 22;
    void maak(int bovenLijn, int bovenRij) {
        m_l = bovenLijn < 0 ? -1 : bovenLijn;
        m_r = bovenRij < 0 ? -1 : bovenRij;
        const size_t n = static_cast<size_t>(m_l + 1) * static_cast<size_t>(m_r + 1) * (kBovenKolom + 1);
        // Made anew for every line of a result pass: the storage is kept, and only the cells
        // handed out for writing since the last make can be other than zero (0.0f is all
        // zero bits); the cells that the new size adds are zero from the resize.
        const size_t tot = std::min(m_vuilTot, m_cellen.size());
        if (m_vuilVan < tot)
            std::memset(static_cast<void*>(m_cellen.data() + m_vuilVan), 0, (tot - m_vuilVan) * sizeof(float));
        m_cellen.resize(n);
        m_vuilVan = SIZE_MAX;
        m_vuilTot = 0;
        if (m_heeftNiet) std::fill(m_niet.begin(), m_niet.end(), static_cast<unsigned char>(0));
        m_niet.resize(static_cast<size_t>(m_l + 1) * static_cast<size_t>(m_r + 1) * (kRondes + 1));
        m_heeftNiet = false;
    }
    // Rounds 1..16 that a pair did not play (it sat out, the round was not played, it had
    // left): a sheet shows them empty, not as a round of 0. Made anew with the table (every
    // round counts as played until a computation that knows marks it).
    static constexpr int kRondes = 16;
    void zetNietGespeeld(int l, int r, int ronde) {
        if (!geldig(l, r, 0) || ronde < 1 || ronde > kRondes) return;
        m_niet[nietIdx(l, r, ronde)] = 1;
        m_heeftNiet = true;
    }
    void zetGespeeld(int l, int r, int ronde) {
        if (geldig(l, r, 0) && ronde >= 1 && ronde <= kRondes) m_niet[nietIdx(l, r, ronde)] = 0;
    }
    bool nietGespeeld(int l, int r, int ronde) const {
        return geldig(l, r, 0) && ronde >= 1 && ronde <= kRondes && m_niet[nietIdx(l, r, ronde)] != 0;
    }
    int bovenLijn() const { return m_l; }
    int bovenRij() const { return m_r; }
    bool geldig(int l, int r, int k) const {
        return l >= 0 && r >= 0 && k >= 0 && l <= m_l && r <= m_r && k <= kBovenKolom;
    }
    float& operator()(int l, int r, int k) {
        const size_t i = idx(l, r, k);
        m_vuilVan = std::min(m_vuilVan, i);
        m_vuilTot = std::max(m_vuilTot, i + 1);
        return m_cellen[i];
    }
    float operator()(int l, int r, int k) const { return m_cellen[idx(l, r, k)]; }
    float waarde(int l, int r, int k) const { return geldig(l, r, k) ? (*this)(l, r, k) : 0.0f; }

private:
    size_t idx(int l, int r, int k) const {
        return (static_cast<size_t>(l) * static_cast<size_t>(m_r + 1) + static_cast<size_t>(r)) * (kBovenKolom + 1) +
               static_cast<size_t>(k);
    }
    size_t nietIdx(int l, int r, int ronde) const {
        return (static_cast<size_t>(l) * static_cast<size_t>(m_r + 1) + static_cast<size_t>(r)) * (kRondes + 1) +
               static_cast<size_t>(ronde);
    }
    int m_l = -1, m_r = -1;
    std::vector<float> m_cellen;
    std::vector<unsigned char> m_niet;  // [line][row][round]: 1 when not played
    bool m_heeftNiet = false;           // some mark was set since the last make
    // The cells handed out for writing since the last make lie in [m_vuilVan, m_vuilTot).
    size_t m_vuilVan = SIZE_MAX, m_vuilTot = 0;
};

// One record of the contracts file HandCtr.txt: 13 quoted texts in this order.
struct ContractRegel {
    QString Sleutel;     // record number, optionally "_" and an extra part ("CONTRAZIT", ...)
    QString Lijn;        // line number 1..26 ("0": no line)
    QString Tafel;
    QString Ronde;
    QString NZ;          // north-south pair (individual: seat-pair number)
    QString OW;          // east-west pair
    QString Spel;        // board number
    QString Leider;      // declarer "N", "O", "Z", "W" or empty
    QString Niveau;      // "1".."7", "PAS", "NG", "ARBS"; empty = no contract yet
    QString Kleur;       // "K", "R", "H", "S", "N"/"SA"; with "ARBS" the split "60-40"
    QString Doublering;  // "", "x", "xx"
    QString Resultaat;   // "C", "+n", "-n"
    QString Uitkomst;    // opening lead
};

// The records of a contracts file, kept small: the key as a part of the file's text, the
// other twelve items as the numbers of texts the reading keeps (the texts of the reading
// thread, `gedeeld`, shared by every file it reads, or texts of these records alone,
// `eigen`). A record is made whole when asked for, by its index or in a loop.
class ContractRegels {
public:
    // An item number with this bit names a text in `eigen`.
    static constexpr quint32 kEigen = 0x80000000u;
    // A key length of kEigenSleutel: the key is eigen[sleutelBegin].
    static constexpr quint32 kEigenSleutel = ~quint32{0};
    struct Opslag {
        quint32 sleutelBegin = 0;   // where the key begins in `tekst`
        quint32 sleutelLengte = 0;
        std::array<quint32, 12> items{};  // Lijn .. Uitkomst; 0: no text (null)
    };
    std::vector<Opslag> opslag;
    std::vector<QString> eigen;
    std::shared_ptr<const std::vector<QString>> gedeeld;  // entry 0 is the null text
    QString tekst;  // the text the keys are parts of

    size_t size() const { return opslag.size(); }
    bool empty() const { return opslag.empty(); }
    ContractRegel operator[](size_t i) const;
    // Item `veld` (1 = Lijn .. 12 = Uitkomst) of record i, as it stands in the kept texts.
    const QString& item(size_t i, int veld) const { return tekstVan(opslag[i].items[static_cast<size_t>(veld - 1)]); }
    QStringView sleutelZicht(size_t i) const {
        const Opslag& o = opslag[i];
        if (o.sleutelLengte == kEigenSleutel) return eigen[o.sleutelBegin];
        return QStringView(tekst.constData() + o.sleutelBegin, o.sleutelLengte);
    }
    // Adds a record whose texts are its own.
    void push_back(const ContractRegel& r);

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ContractRegel;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ContractRegel;
        const_iterator(const ContractRegels* r, size_t i) : m_r(r), m_i(i) {}
        ContractRegel operator*() const { return (*m_r)[m_i]; }
        const_iterator& operator++() {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }
    private:
        const ContractRegels* m_r;
        size_t m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, opslag.size()}; }

private:
    const QString& tekstVan(quint32 nummer) const {
        static const QString kGeen;
        if (nummer & kEigen) return eigen[nummer & ~kEigen];
        return gedeeld ? (*gedeeld)[nummer] : kGeen;
    }
};

// What the reading of a record needs of its items as numbers and flags, made once when the
// file is parsed (the same record in the same file gives the same values on every read).
struct ContractKort {
    int lijn = 0, ronde = 0, nz = 0, ow = 0, spel = 0;  // the whole-number values of the items
    int soort = 0;                  // index of its contract items in ContractBestand::soorten
    bool getallenLeesbaar = false;  // line, table, round, pair and board items are whole numbers
    bool lijnGeheel = false;        // the line item is a whole number
    bool contrazit = false;         // the key carries the contrazit marker
};

// One distinct set of contract items (level, denomination, doubling, declarer, result) of
// a file, with what the reading asks of them.
struct ContractSoort {
    bool leeg = false;      // no level: no contract yet
    bool leesbaar = false;  // "PAS", "NG", "ARBS" or a contract that can be scored
    int kant = 0;           // declarer's side: 1 north-south, 2 east-west, 0 none
};

// All records of a contracts file. `onvolledig` is 1 when the file ends inside a record;
// `foutRegel` is the line number of the first record that does not hold exactly 13 items.
// Either way the records from there on are left out, and the file cannot be read whole.
// `kort` holds one entry per record when the file was parsed here (empty otherwise).
struct ContractBestand {
    ContractRegels regels;
    std::vector<ContractKort> kort;
    std::vector<ContractSoort> soorten;
    int onvolledig = 0;
    int foutRegel = 0;
    bool heel() const { return onvolledig == 0 && foutRegel == 0; }
    // What a read of a changed file takes over from this one (the records of the text both
    // begin or end with): the text read (`regels.tekst`), and for each of the first records
    // that was a line in the program's own form, where its key begins and where its line
    // ends. `soortSleutels` holds, per entry of `soorten`, the ids its items were known by
    // (~0: by their texts).
    struct Plek {
        qsizetype sleutel = 0;
        qsizetype eind = 0;
    };
    std::vector<Plek> plekken;
    std::vector<quint64> soortSleutels;
    // The number of this read (unique in the program's run), the number of the read it went on
    // from (0: none) and how many of that one's first records were taken over as they were.
    quint64 lezing = 0;
    quint64 vervolgVan = 0;
    size_t overgenomen = 0;
    // The read whose text this one's was compared with (0: none), and how many first and
    // how many last characters both texts have in common.
    quint64 vergelekenMet = 0;
    qsizetype gelijkBegin = 0;
    qsizetype gelijkEinde = 0;
};

}  // namespace talmoro
