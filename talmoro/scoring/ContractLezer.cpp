#include "ContractLezer.h"

#include "Arbitraal.h"
#include "Bestanden.h"
#include "Samenopslag.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modBerekenCtr.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace contractlezer {

namespace {

QString Marker(int paar) { return u'-' + QString::number(paar) + u'-'; }

// Field texts repeat from record to record (lines, tables, pairs, boards, contracts): each
// distinct text is made once and shared. The shared texts are kept for the life of the
// thread (the monitor reads the same kinds of texts on every refresh) and known by their
// number in `lijst`, which holds a view of each: a view is copied and let go of without
// counting references. Number 0 is the empty field (a null text).
class Teksthuis {
public:
    // The number of a text that is not kept: the text is `los()` until the next one.
    static constexpr quint32 kLos = ~quint32{0};
    // `getal`, when given, receives the value of a plain number of one to three digits
    // without a leading zero (which is also its whole-number value); otherwise it is left.
    // `id`, when given, receives a number below kIdGrens that only this text has in the
    // thread (the empty text, a plain number, a short ASCII text), or -1.
    static constexpr int kIdGrens = 2048;
    [[gnu::always_inline]] quint32 tekst(QStringView v, int* getal = nullptr, int* id = nullptr) {
        if (id) *id = -1;
        if (v.isEmpty()) {
            if (id) *id = 0;
            return 0;
        }
        // Numbers of up to three digits (lines, tables, rounds, pairs, boards) by value.
        if (v.size() <= 3 && v.front() != u'0') {
            int waarde = 0;
            bool cijfers = true;
            for (QChar c : v) {
                if (c < u'0' || c > u'9') {
                    cijfers = false;
                    break;
                }
                waarde = waarde * 10 + (c.unicode() - u'0');
            }
            if (cijfers) {
                if (getal) *getal = waarde;
                if (id) *id = 1 + waarde;
                quint32& nummer = m_getallen[static_cast<size_t>(waarde)];
                if (nummer == 0) nummer = houd(v);
                return nummer;
            }
        }
        // Short ASCII texts (declarers, denominations, doublings, results, leads) by their
        // packed characters in a small open table.
        if (v.size() <= 4) {
            quint32 sleutel = static_cast<quint32>(v.size());
            bool ascii = true;
            for (QChar c : v) {
                if (c.unicode() >= 128) {
                    ascii = false;
                    break;
                }
                sleutel = (sleutel << 7) | c.unicode();
            }
            if (ascii && m_kortAantal < kKortePlaatsen / 2) {
                size_t i = (sleutel * 2654435761u) >> (32 - kKorteBits);
                for (;; i = (i + 1) & (kKortePlaatsen - 1)) {
                    KortVak& vak = m_kort[i];
                    if (vak.sleutel == sleutel + 1) {
                        if (id) *id = 1001 + static_cast<int>(i);
                        return vak.nummer;
                    }
                    if (vak.sleutel == 0) {
                        vak.sleutel = sleutel + 1;
                        vak.nummer = houd(v);
                        ++m_kortAantal;
                        if (id) *id = 1001 + static_cast<int>(i);
                        return vak.nummer;
                    }
                }
            }
        }
        auto it = m_teksten.constFind(v);
        if (it != m_teksten.cend()) return *it;
        if (m_teksten.size() >= 20000) {  // far more distinct texts than files hold: not kept
            m_los = v.toString();
            return kLos;
        }
        const quint32 nummer = houd(v);
        m_teksten.insert(QStringView(m_eigen.back()), nummer);  // the key views the kept text itself
        return nummer;
    }
    // A field of up to three characters known by those characters packed in one number
    // (`sleutel`, 16 bits each from the lowest on, the rest 0; see StrikteRegel): the number
    // and id as tekst() gives them, found in a small table without reading the characters
    // when seen before (texts with an id keep their number for the life of the thread).
    // (A field read this way holds no character 0: the packed characters tell its length.)
    [[gnu::always_inline]] quint32 kortVeld(quint64 sleutel, QStringView v, int& id) {
        VeldVak& vak = m_velden[VeldPlaats(sleutel)];
        if (vak.sleutel == sleutel) {
            id = vak.id;
            return vak.nummer;
        }
        const quint32 nummer = tekst(v, nullptr, &id);
        if (id >= 0)
            vak = VeldVak{sleutel, nummer, static_cast<qint16>(id >= 1 && id <= 1000 ? id - 1 : -1),
                          static_cast<quint16>(id)};
        return nummer;
    }
    // The table of short fields seen before (kortVeld), for a reader that looks a field up
    // itself: the field with sleutel s is at VeldPlaats(s) when its entry's sleutel is s,
    // with its number, the value of a plain number (-1 for other texts) and its id as
    // tekst() gives them.
    struct VeldVak {
        quint64 sleutel = ~quint64{0};  // free (no field packs to this: the fourth character is 0)
        quint32 nummer = 0;
        qint16 getal = -1;
        quint16 id = 0;
    };
    const VeldVak* velden() const { return m_velden.data(); }
    static size_t VeldPlaats(quint64 sleutel) {
        return static_cast<size_t>((sleutel * 0x9E3779B97F4A7C15ull) >> (64 - kVeldBits));
    }
    const QString& los() const { return m_los; }
    std::shared_ptr<const std::vector<QString>> lijst() const { return m_lijst; }
private:
    // Keeps a copy of v for good and gives it its number.
    quint32 houd(QStringView v) {
        m_eigen.push_back(v.toString());
        const QString& eigen = m_eigen.back();
        m_lijst->push_back(QString::fromRawData(eigen.constData(), eigen.size()));
        return static_cast<quint32>(m_lijst->size() - 1);
    }
    static constexpr int kVeldBits = 10;
    std::array<VeldVak, size_t{1} << kVeldBits> m_velden{};
    static constexpr int kKorteBits = 9;
    static_assert(1001 + (1 << kKorteBits) <= kIdGrens);
    static_assert(kIdGrens <= 2048);  // five ids side by side in 55 bits
    static constexpr size_t kKortePlaatsen = size_t{1} << kKorteBits;
    struct KortVak {
        quint32 sleutel = 0;  // packed length and characters + 1; 0 = free
        quint32 nummer = 0;
    };
    // The kept texts (their characters stay where they are) and their views by number.
    std::deque<QString> m_eigen;
    std::shared_ptr<std::vector<QString>> m_lijst = std::make_shared<std::vector<QString>>(1);
    QString m_los;
    QHash<QStringView, quint32> m_teksten;  // number by text
    std::array<quint32, 1000> m_getallen{};
    std::vector<KortVak> m_kort = std::vector<KortVak>(kKortePlaatsen);
    size_t m_kortAantal = 0;
};

// Characters begin..begin+lengte of `t` as a text that shares t's storage (one reference
// more, no copy of the characters and no allocation): the key of a record made whole. The
// storage lives as long as the last such text. A text without storage of its own (raw or
// static data) and an empty field are copied.
QString DeelVanTekst(const QString& t, qsizetype begin, qsizetype lengte) {
    // (data_ptr() of a non-const text hands out its handle without detaching it.)
    QString::DataPointer& dp = const_cast<QString&>(t).data_ptr();
    QArrayData* kop = dp.d_ptr();
    if (!kop || lengte <= 0) return QStringView(t.constData() + begin, lengte).toString();
    kop->ref();
    return QString(QString::DataPointer(dp.d_ptr(), const_cast<char16_t*>(dp.data()) + begin, lengte));
}

}  // namespace
}  // namespace contractlezer

namespace talmoro {

ContractRegel ContractRegels::operator[](size_t i) const {
    const Opslag& o = opslag[i];
    const auto& n = o.items;
    // (Made in place: each text copied once, inline.)
    return ContractRegel{o.sleutelLengte == kEigenSleutel
                             ? eigen[o.sleutelBegin]
                             : contractlezer::DeelVanTekst(tekst, o.sleutelBegin, o.sleutelLengte),
                         tekstVan(n[0]), tekstVan(n[1]), tekstVan(n[2]),  tekstVan(n[3]),
                         tekstVan(n[4]), tekstVan(n[5]), tekstVan(n[6]),  tekstVan(n[7]),
                         tekstVan(n[8]), tekstVan(n[9]), tekstVan(n[10]), tekstVan(n[11])};
}

void ContractRegels::push_back(const ContractRegel& r) {
    Opslag& o = opslag.emplace_back();
    const QString* velden[13] = {&r.Sleutel, &r.Lijn,  &r.Tafel,  &r.Ronde,      &r.NZ,        &r.OW,      &r.Spel,
                                 &r.Leider,  &r.Niveau, &r.Kleur, &r.Doublering, &r.Resultaat, &r.Uitkomst};
    o.sleutelBegin = static_cast<quint32>(eigen.size());
    o.sleutelLengte = kEigenSleutel;
    eigen.push_back(r.Sleutel);
    for (size_t v = 0; v < 12; ++v) {
        o.items[v] = kEigen | static_cast<quint32>(eigen.size());
        eigen.push_back(*velden[v + 1]);
    }
}

}  // namespace talmoro

namespace contractlezer {
namespace {

// A record line as the program writes it: 13 texts in double quotes, separated by single
// commas, nothing else on the line. Fills o (a text that is not kept goes to `eigen`) and
// gives the position after the line end; -1 when the line has any other form (the item
// reader then takes over). `sleutelBegin` receives where the key begins.
// `getallen[1..6]` receive the values of the line, table, round, pair and board items that
// are plain numbers (-1 for the others). `soortSleutel` receives the ids (Teksthuis) of the
// declarer, level, denomination, doubling and result items side by side, or kGeenSoortSleutel
// when one of them has none.
constexpr quint64 kGeenSoortSleutel = ~quint64{0};
qsizetype StrikteRegel(const QString& t, qsizetype pos, talmoro::ContractRegels::Opslag& o,
                       std::vector<QString>& eigen, Teksthuis& huis, int (&getallen)[7], quint64& soortSleutel,
                       qsizetype& sleutelBegin) {
    using talmoro::ContractRegels;
    const qsizetype n = t.size();
    const QChar* d = t.constData();
    std::fill(std::begin(getallen), std::end(getallen), -1);
    quint64 sleutel = 0;
    bool sleutelHeel = true;
    auto zet = [&](int v, quint32 nummer) {
        if (nummer == Teksthuis::kLos) {
            eigen.push_back(huis.los());
            nummer = ContractRegels::kEigen | static_cast<quint32>(eigen.size() - 1);
        }
        o.items[static_cast<size_t>(v - 1)] = nummer;
    };
    for (int v = 0; v < 13; ++v) {
        if (pos >= n || d[pos] != u'"') return -1;
        const qsizetype begin = ++pos;
        // Short fields (all but the key, nearly always) by their first four characters at
        // once: the first character at or below '"' (each 16-bit lane minus 0x23 borrows into
        // its top bit) is a closing '"' at 0..3 for a field of that many characters.
        if (v > 0 && begin + 4 <= n) {
            quint64 x;
            std::memcpy(&x, d + begin, 8);
            const quint64 laag = (x - 0x0023002300230023ull) & ~x & 0x8000800080008000ull;
            if (laag) {
                const int lengte = __builtin_ctzll(laag) / 16;
                if (d[begin + lengte] == u'"') {
                    const quint64 masker = (quint64{1} << (16 * lengte)) - 1;
                    int id;
                    zet(v, huis.kortVeld(x & masker, QStringView(d + begin, lengte), id));
                    if (v <= 6) {
                        if (id >= 1 && id <= 1000) getallen[v] = id - 1;  // a plain number (Teksthuis)
                    } else if (v <= 11) {
                        if (id < 0) sleutelHeel = false;
                        else sleutel |= static_cast<quint64>(id) << (11 * (v - 7));
                    }
                    pos = begin + lengte + 1;
                    if (v < 12) {
                        if (pos >= n || d[pos] != u',') return -1;
                        ++pos;
                    }
                    continue;
                }
            }
        }
        // '"', CR and LF all lie at or below '"': other characters are passed with one test.
        for (;;) {
            while (pos < n && d[pos].unicode() > u'"') ++pos;
            if (pos >= n || d[pos] == u'"' || d[pos] == u'\r' || d[pos] == u'\n') break;
            ++pos;
        }
        if (pos >= n || d[pos] != u'"') return -1;
        const QStringView veld(d + begin, pos - begin);
        if (v == 0) {
            // The key is unique: it stays a part of the text (a text too long to number its
            // places keeps it apart).
            sleutelBegin = begin;
            if (pos < static_cast<qsizetype>(ContractRegels::kEigen)) {
                o.sleutelBegin = static_cast<quint32>(begin);
                o.sleutelLengte = static_cast<quint32>(pos - begin);
            } else {
                eigen.push_back(veld.toString());
                o.sleutelBegin = static_cast<quint32>(eigen.size() - 1);
                o.sleutelLengte = ContractRegels::kEigenSleutel;
            }
        } else if (v <= 6) {
            zet(v, huis.tekst(veld, &getallen[v]));
        } else if (v <= 11) {
            int id;
            zet(v, huis.tekst(veld, nullptr, &id));
            if (id < 0) sleutelHeel = false;
            else sleutel |= static_cast<quint64>(id) << (11 * (v - 7));
        } else {
            zet(v, huis.tekst(veld));
        }
        ++pos;
        if (v < 12) {
            if (pos >= n || d[pos] != u',') return -1;
            ++pos;
        }
    }
    if (pos < n && d[pos] == u'\r') ++pos;
    if (pos < n) {
        if (d[pos] != u'\n') return -1;
        ++pos;
    }
    soortSleutel = sleutelHeel ? sleutel : kGeenSoortSleutel;
    return pos;
}

// The numbers of a compact entry whose items 1..6 are all plain numbers (getallen[1..6]).
void ZetGetallen(ContractKort& k, const int (&getallen)[7]) {
    k.lijn = getallen[1];
    k.ronde = getallen[3];
    k.nz = getallen[4];
    k.ow = getallen[5];
    k.spel = getallen[6];
    k.lijnGeheel = true;
    k.getallenLeesbaar = true;
}

#if defined(__SSE2__)
// 16 characters from d as bytes: a character above 0xFF counts as 0xFF and one above 0x7FFF
// as 0 (neither is a quote, a comma or a line end; the second lies below '"', so a line with
// one is read by StrikteRegel).
[[gnu::always_inline]] inline __m128i Bytes16(const QChar* d) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 8));
    return _mm_packus_epi16(a, b);
}
// Bit i for each byte i of x that equals c.
[[gnu::always_inline]] inline quint64 Gelijk(__m128i x, char c) {
    return static_cast<quint64>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))));
}
// Bit i for each byte i of x at or below '"'.
[[gnu::always_inline]] inline quint64 Laag(__m128i x) {
    return static_cast<quint64>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8('"')), x)));
}

// A record line in the program's own form whose items after the key have at most three
// characters each, were all seen before (Teksthuis::velden) and are plain numbers where a
// number stands, read without going through it character by character: fills o as
// StrikteRegel does, the numbers and flags of k that the items give (all but `soort` and
// `contrazit`) and `soortSleutel` as StrikteRegel gives it, and gives the position after
// the line end. -1 for any other line (and for a line that ends less than 68 characters
// after its key), which StrikteRegel then reads.
// The key is passed 16 characters at a time up to its closing quote. From there the quotes,
// commas and other characters at or below '"' of the next 64 characters are found as bits.
// The line is in form when its first such other character (its line end) follows a quote,
// and the quotes before it are exactly the key's closing quote, the two quotes around each
// "," that separates two items, and that last quote: twelve separators, the first right
// after the key, no two sharing a quote, and none ending at the last quote.
[[gnu::always_inline]] inline qsizetype RegelInVorm(const QChar* d, qsizetype n, qsizetype pos,
                                                    const Teksthuis::VeldVak* velden,
                                                    talmoro::ContractRegels::Opslag& o, talmoro::ContractKort& kort,
                                                    quint64& soortSleutel) {
    using talmoro::ContractRegels;
    constexpr qsizetype kVenster = 64;
    if (pos >= n || d[pos] != u'"') return -1;
    qsizetype k = pos + 1;  // the key's closing quote
    for (;; k += 16) {
        if (k + 16 > n) return -1;
        const quint64 laag = Laag(Bytes16(d + k));
        if (laag) {
            k += __builtin_ctzll(laag);
            break;
        }
    }
    // (The items are read 4 characters at a time, the last one starting at most 62 in.)
    if (d[k] != u'"' || k + kVenster + 4 > n || k >= static_cast<qsizetype>(ContractRegels::kEigen)) return -1;
    const QChar* r = d + k;
    quint64 quotes = 0, kommas = 0, laag = 0;
#pragma GCC unroll 4
    for (int b = 0; b < kVenster / 16; ++b) {
        const __m128i x = Bytes16(r + 16 * b);
        quotes |= Gelijk(x, '"') << (16 * b);
        kommas |= Gelijk(x, ',') << (16 * b);
        laag |= Laag(x) << (16 * b);
    }
    const quint64 anders = laag & ~quotes;
    if (anders == 0) return -1;
    const quint64 einde = anders & (0 - anders);
    const quint64 laatste = einde >> 1;
    const quint64 q = quotes & (einde - 1);
    const quint64 scheiding = q & (kommas >> 1) & (q >> 2);  // bit s: r[s..s+2] is ","
    if ((scheiding & 1) == 0 || (scheiding & (scheiding << 2)) != 0 || (laatste & (scheiding << 2)) != 0 ||
        q != (scheiding | (scheiding << 2) | laatste))
        return -1;
    // The line end: LF, or CR LF.
    qsizetype eind = k + __builtin_ctzll(einde);
    if (d[eind] == u'\r') ++eind;
    if (d[eind] != u'\n') return -1;
    ++eind;

    // Item v (1..12) lies between the separators v and v + 1 (the last one: the last quote).
    // Its characters (four read at once) make its sleutel (Teksthuis::kortVeld).
    static constexpr quint64 kMaskers[4] = {0, 0xFFFF, 0xFFFF'FFFF, 0xFFFF'FFFF'FFFF};
    quint64 rest = scheiding & (scheiding - 1);
    qsizetype begin = 3;
    auto volgende = [&](quint64 tot) -> const Teksthuis::VeldVak* {
        const qsizetype veldEind = __builtin_ctzll(tot);
        const auto lengte = static_cast<size_t>(veldEind - begin);
        if (lengte > 3) return nullptr;
        quint64 x;
        std::memcpy(&x, r + begin, 8);
        begin = veldEind + 3;
        const quint64 sleutel = x & kMaskers[lengte];
        const Teksthuis::VeldVak* vak = velden + Teksthuis::VeldPlaats(sleutel);
        return vak->sleutel == sleutel ? vak : nullptr;
    };
    int getallen[7];
    int getalTeken = 0;  // below 0 when an item 1..6 is no plain number
#pragma GCC unroll 6
    for (int v = 1; v <= 6; ++v) {
        if (rest == 0) return -1;
        const Teksthuis::VeldVak* vak = volgende(rest);
        if (!vak) return -1;
        rest &= rest - 1;
        o.items[static_cast<size_t>(v - 1)] = vak->nummer;
        getallen[v] = vak->getal;
        getalTeken |= vak->getal;
    }
    if (getalTeken < 0) return -1;
    quint64 soort = 0;
#pragma GCC unroll 5
    for (int v = 7; v <= 11; ++v) {
        if (rest == 0) return -1;
        const Teksthuis::VeldVak* vak = volgende(rest);
        if (!vak) return -1;
        rest &= rest - 1;
        o.items[static_cast<size_t>(v - 1)] = vak->nummer;
        soort |= static_cast<quint64>(vak->id) << (11 * (v - 7));
    }
    if (rest != 0) return -1;
    const Teksthuis::VeldVak* vak = volgende(laatste);
    if (!vak) return -1;
    o.items[11] = vak->nummer;
    o.sleutelBegin = static_cast<quint32>(pos + 1);
    o.sleutelLengte = static_cast<quint32>(k - pos - 1);
    ZetGetallen(kort, getallen);
    soortSleutel = soort;
    return eind;
}
#endif

bool KortIsGeenContract(const QString& niveau);
bool KortContractLeesbaar(const QString& niveau, const QString& leider, const QString& kleur,
                          const QString& doublering, const QString& resultaat);

// Makes the compact entry of each record as it is added. Records share the texts of their
// items (Teksthuis): the contract items of a record are known by where their texts are,
// and each distinct set is looked at once.
class KortBouwer {
public:
    explicit KortBouwer(ContractBestand& b) : m_b(b) {}
    // `getallen[1..6]`: the values of items that are plain numbers, -1 where unknown.
    // `soortSleutel`: the ids of the contract items side by side (StrikteRegel), or
    // kGeenSoortSleutel.
    void voegToe(size_t r, const int (&getallen)[7], quint64 soortSleutel) {
        ContractKort k;
        if ((getallen[1] | getallen[2] | getallen[3] | getallen[4] | getallen[5] | getallen[6]) >= 0) {
            ZetGetallen(k, getallen);  // (nearly always: all six are plain numbers)
        } else {
            int w[7] = {};
            bool heel[7] = {};
            for (int i = 1; i <= 6; ++i) {
                if (getallen[i] >= 0) {
                    w[i] = getallen[i];
                    heel[i] = true;
                } else {
                    const QString& item = m_b.regels.item(r, i);
                    w[i] = Geheel(item);
                    heel[i] = IsGeheelGetal(item);
                }
            }
            k.lijn = w[1];
            k.ronde = w[3];
            k.nz = w[4];
            k.ow = w[5];
            k.spel = w[6];
            k.lijnGeheel = heel[1];
            k.getallenLeesbaar = heel[1] && heel[2] && heel[3] && heel[4] && heel[5] && heel[6];
        }
        k.contrazit = IsContrazit(m_b.regels.sleutelZicht(r));
        k.soort = soortSleutel != kGeenSoortSleutel ? soortVanIds(r, soortSleutel) : soort(r);
        m_b.kort.push_back(k);
    }
    void voegToe(size_t r) {
        const int onbekend[7] = {-1, -1, -1, -1, -1, -1, -1};
        voegToe(r, onbekend, kGeenSoortSleutel);
    }
    // Record r as RegelInVorm read it: k holds the numbers and flags of its items,
    // `sleutel` is its key.
    void voegToeInVorm(size_t r, ContractKort k, QStringView sleutel, quint64 soortSleutel) {
        k.contrazit = IsContrazit(sleutel);
        k.soort = soortVanIds(r, soortSleutel);
        m_b.kort.push_back(k);
    }
    // The first `aantal` records and their compact entries were taken over from `vorige`
    // (the last read of the file): their kinds are found, or made, as when those records
    // are added one by one. Kinds are numbered in the order the records first show them, so
    // those records show the first kinds of `vorige`, in its order: these are taken over
    // with the keys they were known by.
    void neemOver(const ContractBestand& vorige, size_t aantal) {
        std::vector<size_t> eerste;  // per kind, the first record that shows it
        bool opVolgorde = vorige.soortSleutels.size() == vorige.soorten.size();
        for (size_t i = 0; i < aantal && opVolgorde; ++i) {
            const size_t s = static_cast<size_t>(m_b.kort[i].soort);
            if (s == eerste.size()) eerste.push_back(i);
            else if (s > eerste.size() || s >= vorige.soorten.size()) opVolgorde = false;
        }
        if (opVolgorde && eerste.size() <= vorige.soorten.size()) {
            m_b.soorten.reserve(eerste.size());
            m_b.soortSleutels.reserve(eerste.size());
            GroeiIds(eerste.size());
            for (size_t j = 0; j < eerste.size(); ++j) {
                const quint64 sleutel = vorige.soortSleutels[j];
                if (sleutel != kGeenSoortSleutel) {
                    IdVak& vak = m_idVakken[idVakVan(sleutel)];
                    if (vak.soort < 0) {
                        vak = IdVak{sleutel, static_cast<int>(j)};
                        ++m_idAantal;
                    }
                } else {
                    const Sleutel tekst = SleutelVan(eerste[j]);
                    Vak& vak = m_vakken[vakVan(tekst)];
                    if (vak.soort < 0) {
                        vak = Vak{tekst, static_cast<int>(j)};
                        ++m_aantal;
                    }
                }
                m_b.soorten.push_back(vorige.soorten[j]);
                m_b.soortSleutels.push_back(sleutel);
            }
            return;
        }
        std::vector<int> nieuw(vorige.soorten.size(), -1);
        for (size_t i = 0; i < aantal; ++i) {
            int& soortNr = m_b.kort[i].soort;
            soortNr = soortVanVorige(i, vorige, soortNr, nieuw);
        }
    }
    // The kind here of record r, of kind `oud` in `vorige` (`nieuw`: the kinds found so far,
    // per kind of vorige, -1 where not yet), found or made as when r is added.
    int soortVanVorige(size_t r, const ContractBestand& vorige, int oud, std::vector<int>& nieuw) {
        const size_t o = static_cast<size_t>(oud);
        if (nieuw[o] < 0) {
            const quint64 sleutel = o < vorige.soortSleutels.size() ? vorige.soortSleutels[o] : kGeenSoortSleutel;
            nieuw[o] = sleutel != kGeenSoortSleutel ? soortVanIds(r, sleutel) : soort(r);
        }
        return nieuw[o];
    }

private:
    struct Sleutel {
        const QChar* tekst[5] = {};
        qsizetype lengte[5] = {};
        bool operator==(const Sleutel& o) const {
            return std::equal(tekst, tekst + 5, o.tekst) && std::equal(lengte, lengte + 5, o.lengte);
        }
    };
    struct Hash {
        size_t operator()(const Sleutel& s) const {
            size_t h = 1469598103934665603ull;
            for (int i = 0; i < 5; ++i) {
                h = (h ^ reinterpret_cast<size_t>(s.tekst[i])) * 1099511628211ull;
                h = (h ^ static_cast<size_t>(s.lengte[i])) * 1099511628211ull;
            }
            return h ^ (h >> 29);
        }
    };
    Sleutel SleutelVan(size_t r) const {
        Sleutel sleutel;
        const int delen[5] = {8, 9, 10, 7, 11};  // level, denomination, doubling, declarer, result
        for (int i = 0; i < 5; ++i) {
            const QString& deel = m_b.regels.item(r, delen[i]);
            sleutel.tekst[i] = deel.constData();
            sleutel.lengte[i] = deel.size();
        }
        return sleutel;
    }
    // An open table by the hash of the texts' places (a file holds few distinct sets): the
    // place of `sleutel`, or the free place it goes to (the table grows first when needed).
    size_t vakVan(const Sleutel& sleutel) {
        if (2 * (m_aantal + 1) > m_vakken.size()) Groei();
        const size_t masker = m_vakken.size() - 1;
        size_t i = Hash{}(sleutel) & masker;
        while (m_vakken[i].soort >= 0 && !(m_vakken[i].sleutel == sleutel)) i = (i + 1) & masker;
        return i;
    }
    int soort(size_t r) {
        const Sleutel sleutel = SleutelVan(r);
        Vak& vak = m_vakken[vakVan(sleutel)];
        if (vak.soort >= 0) return vak.soort;
        vak = Vak{sleutel, static_cast<int>(m_b.soorten.size())};
        ++m_aantal;
        nieuweSoort(r);
        m_b.soortSleutels.push_back(kGeenSoortSleutel);
        return vak.soort;
    }
    // The same by the ids of the items (equal ids, equal texts): one number, one multiply.
    [[gnu::always_inline]] size_t idVakVan(quint64 sleutel) {
        if (2 * (m_idAantal + 1) > m_idVakken.size()) GroeiIds();
        const size_t masker = m_idVakken.size() - 1;
        size_t i = IdHash(sleutel) & masker;
        while (m_idVakken[i].soort >= 0 && m_idVakken[i].sleutel != sleutel) i = (i + 1) & masker;
        return i;
    }
    [[gnu::always_inline]] int soortVanIds(size_t r, quint64 sleutel) {
        IdVak& vak = m_idVakken[idVakVan(sleutel)];
        if (vak.soort >= 0) return vak.soort;
        vak = IdVak{sleutel, static_cast<int>(m_b.soorten.size())};
        ++m_idAantal;
        nieuweSoortVanIds(r, sleutel);
        m_b.soortSleutels.push_back(sleutel);
        return vak.soort;
    }
    // A set known by the ids of its items: an id names the same text for the life of the
    // thread (Teksthuis), so a set met in an earlier read is what it was then.
    [[gnu::noinline]] void nieuweSoortVanIds(size_t r, quint64 sleutel) {
        thread_local std::unordered_map<quint64, ContractSoort> bekend;
        const auto it = bekend.find(sleutel);
        if (it != bekend.end()) {
            m_b.soorten.push_back(it->second);
            return;
        }
        nieuweSoort(r);
        if (bekend.size() < 100000) bekend.emplace(sleutel, m_b.soorten.back());  // far more than files hold
    }
    // (The top bits of the product: they depend on every id, the lower ones on the first few alone.)
    static size_t IdHash(quint64 s) { return static_cast<size_t>((s * 0x9E3779B97F4A7C15ull) >> 40); }
    struct IdVak {
        quint64 sleutel = 0;
        int soort = -1;  // -1: free
    };
    // (Room for at least `aantal` entries in all, the table kept at most half full.)
    void GroeiIds(size_t aantal = 0) {
        size_t nieuw = std::max<size_t>(64, 2 * m_idVakken.size());
        while (nieuw < 2 * (aantal + 1)) nieuw *= 2;
        std::vector<IdVak> oud = std::move(m_idVakken);
        m_idVakken.assign(nieuw, IdVak{});
        const size_t masker = m_idVakken.size() - 1;
        for (const IdVak& v : oud) {
            if (v.soort < 0) continue;
            size_t i = IdHash(v.sleutel) & masker;
            while (m_idVakken[i].soort >= 0) i = (i + 1) & masker;
            m_idVakken[i] = v;
        }
    }
    std::vector<IdVak> m_idVakken;
    size_t m_idAantal = 0;
    [[gnu::noinline]] void nieuweSoort(size_t i) {
        // (The five items as they stand in the kept texts: the record is not made whole.)
        const talmoro::ContractRegels& r = m_b.regels;
        const QString& niveau = r.item(i, 8);
        const QString& l = r.item(i, 7);
        ContractSoort s;
        s.leeg = niveau.isEmpty();
        s.leesbaar = KortIsGeenContract(niveau) ||
                     KortContractLeesbaar(niveau, l, r.item(i, 9), r.item(i, 10), r.item(i, 11));
        s.kant = (tlm::IsTekst(l, "N") || tlm::IsTekst(l, "Z")) ? 1
                 : (tlm::IsTekst(l, "W") || tlm::IsTekst(l, "O")) ? 2
                                                                  : 0;
        m_b.soorten.push_back(s);
    }
    struct Vak {
        Sleutel sleutel;
        int soort = -1;  // -1: free
    };
    void Groei() {
        std::vector<Vak> oud = std::move(m_vakken);
        m_vakken.assign(std::max<size_t>(64, 2 * oud.size()), Vak{});
        const size_t masker = m_vakken.size() - 1;
        for (const Vak& v : oud) {
            if (v.soort < 0) continue;
            size_t i = Hash{}(v.sleutel) & masker;
            while (m_vakken[i].soort >= 0) i = (i + 1) & masker;
            m_vakken[i] = v;
        }
    }
    ContractBestand& m_b;
    std::vector<Vak> m_vakken;
    size_t m_aantal = 0;
};

#if defined(__SSE2__)
// Reads the lines from pos on that RegelInVorm reads, one after the other, into `uit` with
// their compact entries and places, up to the first line in any other form or to `stop`
// (where the reading must stop; -1: nowhere). Gives where it stopped.
[[gnu::noinline]] qsizetype LeesInVorm(const QString& t, qsizetype pos, qsizetype stop, ContractBestand& uit,
                                       KortBouwer& kort, const Teksthuis& huis) {
    const QChar* d = t.constData();
    const qsizetype n = t.size();
    const Teksthuis::VeldVak* const velden = huis.velden();
    while (pos != stop) {
        talmoro::ContractRegels::Opslag o;
        ContractKort k;
        quint64 soortSleutel;
        const qsizetype volgende = RegelInVorm(d, n, pos, velden, o, k, soortSleutel);
        if (volgende < 0) break;
        uit.regels.opslag.push_back(o);
        kort.voegToeInVorm(uit.regels.opslag.size() - 1, k, QStringView(d + o.sleutelBegin, o.sleutelLengte),
                           soortSleutel);
        uit.plekken.push_back(ContractBestand::Plek{pos + 1, volgende});
        pos = volgende;
    }
    return pos;
}
#endif

}  // namespace

namespace {

// How many of the first n elements of a and b are the same.
template <typename T>
qsizetype GelijkBegin(const T* a, const T* b, qsizetype n) {
    constexpr qsizetype kBlok = 64 / sizeof(T);
    qsizetype gelijk = 0;
    while (gelijk + kBlok <= n && std::memcmp(a + gelijk, b + gelijk, kBlok * sizeof(T)) == 0) gelijk += kBlok;
    while (gelijk < n && a[gelijk] == b[gelijk]) ++gelijk;
    return gelijk;
}

// How many of the first records of `vorige` the text `inhoud` holds as they are: records
// read from a line in the program's own form that ends (with its line end) where both texts
// are still the same. `gelijkBekend`, when not negative, is how many first characters both
// texts have in common (known from their bytes).
size_t GelijkeRegels(const QString& inhoud, const ContractBestand& vorige, qsizetype gelijkBekend) {
    if (vorige.plekken.empty() || vorige.kort.size() != vorige.regels.size()) return 0;
    const QString& oud = vorige.regels.tekst;
    const qsizetype n = std::min(inhoud.size(), oud.size());
    const qsizetype gelijk = gelijkBekend >= 0 ? std::min(gelijkBekend, n)
                                               : GelijkBegin(inhoud.constData(), oud.constData(), n);
    // The first record that does not end in the same part, or not with its own line end
    // (the last line of a file can go on in the next).
    const auto voorbij = std::partition_point(vorige.plekken.begin(), vorige.plekken.end(),
                                              [&](const ContractBestand::Plek& p) { return p.eind <= gelijk; });
    size_t aantal = static_cast<size_t>(voorbij - vorige.plekken.begin());
    while (aantal > 0 && oud.at(vorige.plekken[aantal - 1].eind - 1) != u'\n') --aantal;
    return aantal;
}

// How many of the last elements of a (na of them) and b (nb) are the same.
template <typename T>
qsizetype GelijkEinde(const T* a, qsizetype na, const T* b, qsizetype nb) {
    constexpr qsizetype kBlok = 64 / sizeof(T);
    const qsizetype n = std::min(na, nb);
    qsizetype gelijk = 0;
    while (gelijk + kBlok <= n &&
           std::memcmp(a + na - gelijk - kBlok, b + nb - gelijk - kBlok, kBlok * sizeof(T)) == 0)
        gelijk += kBlok;
    while (gelijk < n && a[na - gelijk - 1] == b[nb - gelijk - 1]) ++gelijk;
    return gelijk;
}

// The records of `vorige` that the text `inhoud` ends with as they are: the lines from
// `eerste` on (with the line end before them) lie in the part both texts end with, `begin`
// characters into this text. Only a last read that was read whole, every line in the
// program's own form, has them. `gelijkEinde`: how many last characters both texts have in
// common (-1: not known yet).
struct Staart {
    size_t eerste = 0;
    size_t aantal = 0;  // 0: none
    qsizetype begin = -1;
    qsizetype verschuiving = 0;  // where a character of the part lies here, less where it lay
};
Staart GelijkeStaart(const QString& inhoud, const ContractBestand& vorige, qsizetype gelijkEinde) {
    const Staart geen;
    if (!vorige.heel() || vorige.plekken.empty() || vorige.plekken.size() != vorige.regels.size() ||
        vorige.kort.size() != vorige.regels.size())
        return geen;
    const QString& oud = vorige.regels.tekst;
    const qsizetype e = gelijkEinde >= 0 ? std::min({gelijkEinde, inhoud.size(), oud.size()})
                                         : GelijkEinde(inhoud.constData(), inhoud.size(), oud.constData(), oud.size());
    const qsizetype grens = oud.size() - e;  // where the shared part begins in the last read's text
    // The first record whose line begins after a line end in the shared part (a record's
    // line ends where the next one begins).
    const auto na = std::partition_point(vorige.plekken.begin(), vorige.plekken.end(),
                                         [&](const ContractBestand::Plek& p) { return p.eind <= grens; });
    if (na == vorige.plekken.end() || na + 1 == vorige.plekken.end()) return geen;
    const qsizetype verschuiving = inhoud.size() - oud.size();
    const size_t eerste = static_cast<size_t>(na - vorige.plekken.begin()) + 1;
    return Staart{eerste, vorige.regels.size() - eerste, na->eind + verschuiving, verschuiving};
}

// Appends records van .. tot - 1 of `bron` to `naar`: their texts of their own go along.
void KopieerRegels(talmoro::ContractRegels& naar, const talmoro::ContractRegels& bron, size_t van, size_t tot) {
    using talmoro::ContractRegels;
    const auto d = [](size_t i) { return static_cast<std::ptrdiff_t>(i); };
    const size_t eerste = naar.opslag.size();
    naar.opslag.insert(naar.opslag.end(), bron.opslag.begin() + d(van), bron.opslag.begin() + d(tot));
    if (bron.eigen.empty()) return;
    const auto basis = static_cast<quint32>(naar.eigen.size());
    naar.eigen.insert(naar.eigen.end(), bron.eigen.begin(), bron.eigen.end());
    for (size_t i = eerste; i < naar.opslag.size(); ++i) {
        ContractRegels::Opslag& o = naar.opslag[i];
        if (o.sleutelLengte == ContractRegels::kEigenSleutel) o.sleutelBegin += basis;
        for (quint32& nummer : o.items)
            if (nummer & ContractRegels::kEigen) nummer += basis;
    }
}

// Puts the entries added after v[oudTot - 1] in the places of v[van .. tot - 1], the entries
// they replace: the entries between those places and oudTot move only when the numbers differ.
template <typename T>
void Vervang(std::vector<T>& v, size_t van, size_t tot, size_t oudTot) {
    const auto d = [](size_t i) { return static_cast<std::ptrdiff_t>(i); };
    const size_t n = std::min(v.size() - oudTot, tot - van);
    std::move(v.begin() + d(oudTot), v.begin() + d(oudTot + n), v.begin() + d(van));
    std::vector<T> meer(std::make_move_iterator(v.begin() + d(oudTot + n)), std::make_move_iterator(v.end()));
    v.erase(v.begin() + d(oudTot), v.end());
    v.erase(v.begin() + d(van + n), v.begin() + d(tot));
    v.insert(v.begin() + d(van + n), std::make_move_iterator(meer.begin()), std::make_move_iterator(meer.end()));
}

// ParseerContracten; with `eigenVorige` (the same as vorige), vorige's records are no longer
// needed: those taken over are moved instead of copied. `gelijkBekend` as for GelijkeRegels,
// `gelijkEinde` as for GelijkeStaart.
ContractBestand Parseer(const QString& inhoud, const ContractBestand* vorige, ContractBestand* eigenVorige,
                        qsizetype gelijkBekend = -1, qsizetype gelijkEinde = -1) {
    static std::atomic<quint64> lezingen{0};
    ContractBestand uit;
    uit.lezing = ++lezingen;
    const size_t verwacht = static_cast<size_t>(inhoud.size() / 40 + 1);
    KortBouwer kort(uit);
    // Lines in the program's own form are split directly; from the first line in any
    // other form on, the item reader reads the rest as the runtime's input does.
    qsizetype pos = 0;
    thread_local Teksthuis huis;  // kept: its texts live on in the records and the tables
    // Records are taken over only with the numbers of the same kept texts.
    if (vorige && !vorige->regels.empty() && vorige->regels.gedeeld != huis.lijst()) vorige = eigenVorige = nullptr;
    uit.regels.tekst = inhoud;
    uit.regels.gedeeld = huis.lijst();
    // The records of the last read that the text holds as they are are taken over, their
    // keys as parts of this text (at the same places), and the reading goes on after them.
    if (vorige && gelijkBekend >= 0 && gelijkEinde >= 0) {
        uit.vergelekenMet = vorige->lezing;
        uit.gelijkBegin = gelijkBekend;
        uit.gelijkEinde = gelijkEinde;
    }
    const size_t gelijk = vorige ? GelijkeRegels(inhoud, *vorige, gelijkBekend) : 0;
    // The records of the last read that the text ends with as they are (after a change in
    // the middle of the file) are taken over when the reading comes to where they begin,
    // their keys as parts of this text; a last read no longer needed has them set apart
    // first. Only a part that begins after the records taken over from the start counts.
    Staart staart = vorige ? GelijkeStaart(inhoud, *vorige, gelijkEinde) : Staart{};
    if (staart.eerste < gelijk) staart = Staart{};
    const size_t staartAantal = staart.aantal;
    // A last read no longer needed keeps its records where they are: those read are put
    // after them and take the places of those they replace when the reading reaches the
    // shared end (or else those are taken out). Of another last read the end is copied.
    const bool opZijnPlaats = eigenVorige && staartAantal > 0;
    std::vector<ContractKort> staartKort;
    std::vector<ContractBestand::Plek> staartPlekken;
    if (opZijnPlaats) {
        uit.regels.opslag = std::move(eigenVorige->regels.opslag);
        uit.regels.eigen = std::move(eigenVorige->regels.eigen);
        uit.kort = std::move(eigenVorige->kort);
        uit.plekken = std::move(eigenVorige->plekken);
    } else if (staartAantal > 0) {
        const auto van = static_cast<std::ptrdiff_t>(staart.eerste);
        staartKort.assign(vorige->kort.begin() + van, vorige->kort.end());
        staartPlekken.assign(vorige->plekken.begin() + van, vorige->plekken.end());
    }
    if (gelijk > 0) {
        if (eigenVorige && !opZijnPlaats) {
            uit.regels.opslag = std::move(eigenVorige->regels.opslag);
            uit.regels.eigen = std::move(eigenVorige->regels.eigen);
            uit.kort = std::move(eigenVorige->kort);
            uit.plekken = std::move(eigenVorige->plekken);
            uit.regels.opslag.resize(gelijk);
            uit.kort.resize(gelijk);
            uit.plekken.resize(gelijk);
        } else if (!eigenVorige) {
            uit.regels.opslag.reserve(verwacht);
            KopieerRegels(uit.regels, vorige->regels, 0, gelijk);
            uit.kort.assign(vorige->kort.begin(), vorige->kort.begin() + static_cast<qsizetype>(gelijk));
            uit.plekken.assign(vorige->plekken.begin(), vorige->plekken.begin() + static_cast<qsizetype>(gelijk));
        }
        // (Their keys lie at the same places in this text.)
        kort.neemOver(*vorige, gelijk);
        pos = uit.plekken[gelijk - 1].eind;
        uit.vervolgVan = vorige->lezing;
        uit.overgenomen = gelijk;
    }
    // The last read's records kept in place after those taken over: gelijk .. oudTot - 1.
    const size_t oudTot = opZijnPlaats ? uit.regels.size() : gelijk;
    bool oudeErin = opZijnPlaats;
    auto laatOudeWeg = [&] {
        if (!oudeErin) return;
        oudeErin = false;
        const auto weg = [&](auto& v) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(gelijk), v.begin() + static_cast<std::ptrdiff_t>(oudTot));
        };
        weg(uit.regels.opslag);
        weg(uit.kort);
        weg(uit.plekken);
    };
    if (!opZijnPlaats) {
        uit.regels.opslag.reserve(verwacht);
        uit.kort.reserve(verwacht);
        uit.plekken.reserve(verwacht);
    }
    for (;;) {
        if (staartAantal > 0 && pos == staart.begin) {
            size_t eerste = uit.regels.size();  // the first record of the shared end
            if (opZijnPlaats) {
                const size_t gelezen = uit.regels.size() - oudTot;
                Vervang(uit.regels.opslag, gelijk, staart.eerste, oudTot);
                Vervang(uit.kort, gelijk, staart.eerste, oudTot);
                Vervang(uit.plekken, gelijk, staart.eerste, oudTot);
                eerste = gelijk + gelezen;
            } else {
                KopieerRegels(uit.regels, vorige->regels, staart.eerste, staart.eerste + staartAantal);
                uit.kort.insert(uit.kort.end(), staartKort.begin(), staartKort.end());
                uit.plekken.insert(uit.plekken.end(), staartPlekken.begin(), staartPlekken.end());
            }
            std::vector<int> nieuweSoorten(vorige->soorten.size(), -1);
            for (size_t i = eerste; i < uit.regels.size(); ++i) {
                uit.plekken[i].sleutel += staart.verschuiving;
                uit.plekken[i].eind += staart.verschuiving;
                // (The key moved with its line.)
                talmoro::ContractRegels::Opslag& o = uit.regels.opslag[i];
                if (o.sleutelLengte != talmoro::ContractRegels::kEigenSleutel)
                    o.sleutelBegin = static_cast<quint32>(uit.plekken[i].sleutel);
                int& soort = uit.kort[i].soort;
                soort = kort.soortVanVorige(i, *vorige, soort, nieuweSoorten);
            }
            return uit;
        }
        if (pos >= inhoud.size()) {
            laatOudeWeg();
            return uit;
        }
#if defined(__SSE2__)
        // Most lines are read at once (LeesInVorm); the others one by one below.
        const qsizetype verder = LeesInVorm(inhoud, pos, staartAantal > 0 ? staart.begin : -1, uit, kort, huis);
        if (verder != pos) {
            pos = verder;
            continue;
        }
#endif
        // Read straight into the record's place (taken back when the line has another form).
        talmoro::ContractRegels::Opslag& o = uit.regels.opslag.emplace_back();
        const size_t eigenVoor = uit.regels.eigen.size();
        int getallen[7];
        quint64 soortSleutel;
        qsizetype sleutelBegin = 0;
        const qsizetype volgende =
            StrikteRegel(inhoud, pos, o, uit.regels.eigen, huis, getallen, soortSleutel, sleutelBegin);
        if (volgende < 0) {
            uit.regels.opslag.pop_back();
            uit.regels.eigen.resize(eigenVoor);
            break;
        }
        kort.voegToe(uit.regels.size() - 1, getallen, soortSleutel);
        uit.plekken.push_back(ContractBestand::Plek{sleutelBegin, volgende});
        pos = volgende;
    }
    laatOudeWeg();
    // A record is one line of exactly 13 items: a line with fewer or more would shift
    // every later record, so the reading stops there and the file counts as damaged.
    const int regelVoor = static_cast<int>(QStringView(inhoud).left(pos).count(u'\n'));
    tlm::ItemLezer lezer(inhoud.mid(pos));
    while (!lezer.eindeBestand()) {
        QStringList i;
        i.reserve(13);
        int regel = 0;
        for (int v = 0; v < 13; ++v) {
            auto item = lezer.volgende();
            if (!item) {
                uit.onvolledig = 1;
                return uit;
            }
            if (v == 0) regel = regelVoor + (lezer.naKomma() ? lezer.regelNummer() : lezer.regelNummer() - 1);
            i.append(std::move(*item));
            const bool laatste = v == 12;
            if (lezer.naKomma() == laatste) {  // the line ends before item 13, or goes on after it
                if (!laatste && lezer.eindeBestand()) uit.onvolledig = 1;
                else uit.foutRegel = regel;
                return uit;
            }
        }
        uit.regels.push_back(ContractRegel{std::move(i[0]), std::move(i[1]), std::move(i[2]), std::move(i[3]),
                                           std::move(i[4]), std::move(i[5]), std::move(i[6]), std::move(i[7]),
                                           std::move(i[8]), std::move(i[9]), std::move(i[10]), std::move(i[11]),
                                           std::move(i[12])});
        kort.voegToe(uit.regels.size() - 1);
    }
    return uit;
}

}  // namespace

ContractBestand ParseerContracten(const QString& inhoud, const ContractBestand* vorige) {
    return Parseer(inhoud, vorige, nullptr);
}

ContractBestand ParseerContracten(const QString& inhoud, ContractBestand&& vorige) {
    return Parseer(inhoud, &vorige, &vorige);
}

namespace {

// True when no byte lies in 0x80..0x9F. Eight bytes at a time (64 with SSE2): a block
// without a high bit (plain ASCII, nearly every block of the file) is passed at once.
bool ZonderCp1252Tekens(const QByteArray& bytes) {
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        const auto blok = [&](int b) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 16 * b)); };
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(blok(0), blok(1)), _mm_or_si128(blok(2), blok(3)))) == 0)
            continue;
        for (int k = 0; k < 64; ++k) {
            const auto b = static_cast<unsigned char>(d[i + k]);
            if (b >= 0x80 && b < 0xA0) return false;
        }
    }
#endif
    for (; i + 8 <= n; i += 8) {
        quint64 blok;
        std::memcpy(&blok, d + i, 8);
        if ((blok & 0x8080808080808080ull) == 0) continue;
        for (int k = 0; k < 8; ++k) {
            const auto b = static_cast<unsigned char>(d[i + k]);
            if (b >= 0x80 && b < 0xA0) return false;
        }
    }
    for (; i < n; ++i) {
        const auto b = static_cast<unsigned char>(d[i]);
        if (b >= 0x80 && b < 0xA0) return false;
    }
    return true;
}

// The Latin-1 bytes as a text. The text is made in the storage of an earlier one that
// nothing else holds any more (only the kept reference below), when it has room: a file
// read again after every change (the live monitor) then takes no fresh memory for its text
// each time. A text still held anywhere (the records of a read, which view it by position,
// or the table kept from it) is never written over.
QString TekstVanLatin1(const QByteArray& bytes) {
    thread_local QString bewaard[2];
    const qsizetype n = bytes.size();
    QString* vrij = nullptr;
    for (QString& t : bewaard) {
        if (!t.isDetached()) continue;
        // (Not one far larger than needed: that would keep much memory for little text.)
        if (n > 0 && t.capacity() >= n && t.capacity() / 2 <= n) {
            t.resize(n);  // no new storage: the text is not shared and has the room
            const auto* van = reinterpret_cast<const unsigned char*>(bytes.constData());
            char16_t* naar = reinterpret_cast<char16_t*>(t.data());
            qsizetype i = 0;
#if defined(__SSE2__)
            // Sixteen bytes at a time, each widened to its character.
            const __m128i nul = _mm_setzero_si128();
            for (; i + 16 <= n; i += 16) {
                const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(van + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(naar + i), _mm_unpacklo_epi8(blok, nul));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(naar + i + 8), _mm_unpackhi_epi8(blok, nul));
            }
#endif
            for (; i < n; ++i) naar[i] = van[i];
            return t;
        }
        vrij = &t;
    }
    QString tekst = QString::fromLatin1(bytes);
    // Kept for a later read in a place that holds no text still in use, else in turn.
    thread_local int beurt = 0;
    if (!vrij) vrij = &bewaard[beurt++ % 2];
    *vrij = tekst;
    return tekst;
}

}  // namespace

std::shared_ptr<const ContractBestand> LeesContractBestand(Staat& st, const QString& pad) {
    // Read as the shared reader reads it: a save cut off in its folder finished first.
    const QString leespad = tlm::OpslagLeespad(tlm::ZoekPad(pad));
    if (leespad.isEmpty()) return nullptr;   // removed by a save cut off that stays
    QFile f(leespad);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return nullptr;
    const bool zelfdeBestand = st.ContractenGelezen && st.ContractenGelezenPad == pad;
    if (zelfdeBestand && st.ContractenGelezenInhoud == bytes) return st.ContractenGelezen;
    // A file another editor saved with its byte-order mark (UTF-8, or UTF-16 as "Unicode") is
    // decoded as every reader does; its characters are no longer one byte each.
    const auto heeftMerk = [](const QByteArray& b) {
        return b.startsWith("\xEF\xBB\xBF") || b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF");
    };
    const bool metMerk = heeftMerk(bytes);
    // The last read, when nothing else holds it, gives its records up to this one (only where
    // both are one byte a character).
    std::shared_ptr<const ContractBestand> vorige =
        zelfdeBestand && !metMerk && !heeftMerk(st.ContractenGelezenInhoud) ? std::move(st.ContractenGelezen) : nullptr;
    st.ContractenGelezen.reset();
    // Bytes outside 0x80..0x9F are the same in Windows-1252 and Latin-1.
    const bool latin1 = !metMerk && ZonderCp1252Tekens(bytes);
    const QString tekst = metMerk ? tlm::VanBestandBytes(bytes) : latin1 ? TekstVanLatin1(bytes) : tlm::VanCp1252(bytes);
    // A file that was added to or changed (the monitor reads it after every result) is read
    // from where it differs from the last read (and up to where it is the same again): each
    // byte is one character, and two bytes are the same character only when they are the
    // same, so the texts begin and end with as many common characters as the bytes do.
    const QByteArray& oud = st.ContractenGelezenInhoud;
    const qsizetype gelijk =
        vorige ? GelijkBegin(bytes.constData(), oud.constData(), std::min(bytes.size(), oud.size())) : -1;
    const qsizetype gelijkEinde =
        vorige ? GelijkEinde(bytes.constData(), bytes.size(), oud.constData(), oud.size()) : -1;
    // (Made as a changeable object, so the next read can take its records over.)
    ContractBestand* eigen = vorige.use_count() == 1 ? const_cast<ContractBestand*>(vorige.get()) : nullptr;
    std::shared_ptr<const ContractBestand> gelezen =
        std::make_shared<ContractBestand>(Parseer(tekst, vorige.get(), eigen, gelijk, gelijkEinde));
    vorige.reset();
    st.ContractenGelezenPad = pad;
    st.ContractenGelezenInhoud = std::move(bytes);
    st.ContractenGelezen = gelezen;
    return gelezen;
}

Teksten::Teksten(const Staat& st) : m_cyclus(st.KwetsbaarheidCyclus) {
    for (int b = 1; b <= 16; ++b) {
        m_kwetsbaar[b][0] = modBerekenCtr::IsKwetsbaar(b, QStringLiteral("NZ"), m_cyclus);
        m_kwetsbaar[b][1] = modBerekenCtr::IsKwetsbaar(b, QStringLiteral("OW"), m_cyclus);
    }
}

std::vector<BlijvendeTekst>& Teksten::GedeeldeGetallen(int soort) {
    // (A table that grows moves its entries: the characters of a kept text stay where they are.)
    thread_local std::vector<BlijvendeTekst> tabellen[3];
    return tabellen[soort];
}

std::unordered_map<Teksten::Sleutel, BlijvendeTekst, Teksten::SleutelHash>& Teksten::GedeeldeLeiderUitkomsten() {
    thread_local std::unordered_map<Sleutel, BlijvendeTekst, SleutelHash> teksten;
    return teksten;
}

const QString& Teksten::getalNieuw(int v) {
    std::vector<BlijvendeTekst>& tabel = v < 0 ? m_neg : m_pos;
    const size_t i = static_cast<size_t>(v < 0 ? -static_cast<long long>(v) : v);
    if (i > 100000) {  // far outside any score: not kept
        m_los = QString::number(v);
        return m_los;
    }
    if (i >= tabel.size()) tabel.resize(i + 1);
    if (tabel[i].zicht.isNull()) tabel[i].zet(QString::number(v));
    return tabel[i].zicht;
}

const QString& Teksten::markerNieuw(int paar) {
    if (paar < 0 || paar > 100000) {
        m_los = Marker(paar);
        return m_los;
    }
    const size_t i = static_cast<size_t>(paar);
    if (i >= m_markers.size()) m_markers.resize(i + 1);
    if (m_markers[i].zicht.isNull()) m_markers[i].zet(Marker(paar));
    return m_markers[i].zicht;
}

size_t Teksten::VeldenHash::operator()(const VeldenSleutel& s) const {
    size_t h = static_cast<size_t>(s.kwetsbaar) * 31 + (s.ti ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        h = (h ^ reinterpret_cast<size_t>(s.tekst[i])) * 1099511628211ull;
        h = (h ^ static_cast<size_t>(s.lengte[i])) * 1099511628211ull;
    }
    return h ^ (h >> 29);
}

const Teksten::Contract& Teksten::contract(const ContractRegel& r, int spel, bool ti) {
    // The items of the records read share their texts: the same texts and vulnerability
    // give the same contract, found without reading the texts.
    VeldenSleutel velden;
    const QString* delen[5] = {&r.Niveau, &r.Kleur, &r.Doublering, &r.Leider, &r.Resultaat};
    for (int i = 0; i < 5; ++i) {
        velden.tekst[i] = delen[i]->constData();
        velden.lengte[i] = delen[i]->size();
    }
    const QString& l = r.Leider;
    const bool nz = tlm::IsTekst(l, "N") || tlm::IsTekst(l, "Z");
    const bool ow = !nz && (tlm::IsTekst(l, "W") || tlm::IsTekst(l, "O"));
    velden.kwetsbaar = kwetsbaar(spel, nz ? QStringLiteral("NZ") : (ow ? QStringLiteral("OW") : QString()));
    velden.ti = ti;
    auto gevonden = m_perVelden.find(velden);
    if (gevonden != m_perVelden.end()) return *gevonden->second;
    const Contract& c = contractVanTekst(r, spel, ti);
    // Only contracts kept in the table are remembered (a long one is made anew each time).
    if (&c != &m_losContract) m_perVelden.emplace(velden, &c);
    return c;
}

std::unordered_map<Teksten::Sleutel, Teksten::Contract, Teksten::SleutelHash>& Teksten::GedeeldeContracten() {
    thread_local std::unordered_map<Sleutel, Contract, SleutelHash> contracten;
    return contracten;
}

const Teksten::Contract& Teksten::contract(const ContractRegel& r, int spel, bool ti, int soort, int kant) {
    int kw = 0;
    if (spel < 1) kw = kwetsbaar(spel, kant == 1 ? QStringLiteral("NZ") : (kant == 2 ? QStringLiteral("OW") : QString()));
    else if (kant != 0) kw = m_kwetsbaar[(spel - 1) % 16 + 1][kant - 1];
    if (soort < 0 || (kw != 0 && kw != 1)) return contract(r, spel, ti);
    const size_t i = (static_cast<size_t>(soort) * 2 + static_cast<size_t>(kw)) * 2 + (ti ? 1 : 0);
    if (i >= m_perSoort.size()) m_perSoort.resize(std::max(i + 1, 2 * m_perSoort.size()), nullptr);
    if (m_perSoort[i]) return *m_perSoort[i];
    const Contract& c = contractVanTekst(r, spel, ti);
    if (&c != &m_losContract) m_perSoort[i] = &c;
    return c;
}

const Teksten::Contract& Teksten::contractVanTekst(const ContractRegel& r, int spel, bool ti) {
    // The key: every item that the texts and the score depend on, and the vulnerability.
    QString kant;
    if (tlm::IsTekst(r.Leider, "N") || tlm::IsTekst(r.Leider, "Z")) kant = QStringLiteral("NZ");
    else if (tlm::IsTekst(r.Leider, "W") || tlm::IsTekst(r.Leider, "O")) kant = QStringLiteral("OW");
    const int kwetsbaar = this->kwetsbaar(spel, kant);
    Sleutel sleutel;
    bool past = true;
    auto voegToe = [&](QStringView deel) {
        if (sleutel.lengte + deel.size() + 1 > static_cast<qsizetype>(sleutel.tekens.size())) {
            past = false;
            return;
        }
        for (QChar c : deel) sleutel.tekens[static_cast<size_t>(sleutel.lengte++)] = c.unicode();
        sleutel.tekens[static_cast<size_t>(sleutel.lengte++)] = u'\x1f';
    };
    for (const QString* deel : {&r.Niveau, &r.Kleur, &r.Doublering, &r.Leider, &r.Resultaat}) voegToe(*deel);
    voegToe(kwetsbaar ? u"1" : u"0");
    voegToe(ti ? u"1" : u"0");
    if (past) {
        auto it = m_contracten.find(sleutel);
        if (it != m_contracten.end()) return it->second;
    }

    Contract c;
    c.kant = kant;
    const QString kleur = tlm::IsTekst(r.Kleur, "N") ? QStringLiteral("SA") : r.Kleur;
    c.contract = r.Niveau + kleur + u' ' + r.Doublering;
    const int doublet = tlm::IsTekst(r.Doublering, "x") ? 1 : (tlm::IsTekst(r.Doublering, "xx") ? 2 : 0);
    if (!tlm::IsTekst(r.Resultaat, "C") && Geheel(r.Resultaat) < 0)
        c.score = modBerekenCtr::DownScore(r.Resultaat, doublet, kwetsbaar);
    else
        c.score = modBerekenCtr::ContractScore(Geheel(r.Niveau), kleur, doublet, r.Resultaat, kwetsbaar);
    c.samenvatting =
        r.Leider.toLower() + PlakDoublering(c.contract) + (ti ? QString() : QStringLiteral(" ")) + r.Resultaat;
    c.leider = r.Leider.toUpper();
    // Unusually long items, or far more distinct contracts than a session holds: not kept.
    if (!past || m_contracten.size() >= 100000) {
        m_losContract = std::move(c);
        return m_losContract;
    }
    Contract& kept = m_contracten.emplace(sleutel, std::move(c)).first->second;
    BlijvendeTekst contract, samenvatting;
    contract.zet(kept.contract);
    samenvatting.zet(kept.samenvatting);
    kept.eigenContract = std::move(contract.eigen);
    kept.eigenSamenvatting = std::move(samenvatting.eigen);
    kept.contract = std::move(contract.zicht);
    kept.samenvatting = std::move(samenvatting.zicht);
    return kept;
}

const QString& Teksten::leiderUitkomst(const QString& leider, const QString& uitkomst) {
    // The items of the records read share their texts: the same two texts, by where they
    // are, give the same field, found in a small cache before the table by characters.
    // (A declarer of a contract not kept may be made anew at the same place: by characters.)
    if (&leider == &m_losContract.leider) return leiderUitkomstVanTekens(leider, uitkomst);
    const size_t h = ((reinterpret_cast<size_t>(leider.constData()) >> 4) * 31 +
                      (reinterpret_cast<size_t>(uitkomst.constData()) >> 4)) %
                     m_luCache.size();
    LeiderUitkomstVak& vak = m_luCache[h];
    if (vak.tekst && vak.leider == leider.constData() && vak.leiderLengte == leider.size() &&
        vak.uitkomst == uitkomst.constData() && vak.uitkomstLengte == uitkomst.size())
        return *vak.tekst;
    const QString& tekst = leiderUitkomstVanTekens(leider, uitkomst);
    if (&tekst != &m_los)
        vak = LeiderUitkomstVak{leider.constData(), leider.size(), uitkomst.constData(), uitkomst.size(), &tekst};
    return tekst;
}

const QString& Teksten::leiderUitkomstVanTekens(const QString& leider, const QString& uitkomst) {
    Sleutel sleutel;
    if (leider.size() + uitkomst.size() + 1 > static_cast<qsizetype>(sleutel.tekens.size())) {
        m_los = leider + u'#' + uitkomst;  // unusually long items: not kept
        return m_los;
    }
    for (QChar c : leider) sleutel.tekens[static_cast<size_t>(sleutel.lengte++)] = c.unicode();
    sleutel.tekens[static_cast<size_t>(sleutel.lengte++)] = u'#';
    for (QChar c : uitkomst) sleutel.tekens[static_cast<size_t>(sleutel.lengte++)] = c.unicode();
    if (m_leiderUitkomsten.size() >= 100000 && !m_leiderUitkomsten.count(sleutel)) {  // far more than any file holds
        m_los = leider + u'#' + uitkomst;
        return m_los;
    }
    auto [it, nieuw] = m_leiderUitkomsten.try_emplace(sleutel);
    if (nieuw) it->second.zet(leider + u'#' + uitkomst);
    return it->second.zicht;
}

int Teksten::kwetsbaar(int spel, const QString& kant) const {
    if (spel < 1) return modBerekenCtr::IsKwetsbaar(spel, kant, m_cyclus);
    const int b = (spel - 1) % 16 + 1;
    if (tlm::IsTekst(kant, "NZ")) return m_kwetsbaar[b][0];
    if (tlm::IsTekst(kant, "OW")) return m_kwetsbaar[b][1];
    return 0;
}

std::vector<int> StilzitPlaatsen(const Staat& st) {
    std::vector<int> uit(static_cast<size_t>(std::max(st.LijnTabel.bovenRij(), 0) + 1), 0);
    for (int l = 1; l < static_cast<int>(uit.size()); ++l)
        uit[static_cast<size_t>(l)] = std::max(0, Geheel(st.LijnTabel.waarde(l, 15)));
    return uit;
}

int Geheel(const QString& item) {
    // Plain whole numbers, nearly every item of the file, directly.
    const qsizetype n = item.size();
    if (n > 0 && n <= 9) {
        const bool teken = item.front() == u'-' || item.front() == u'+';
        int v = 0;
        qsizetype i = teken ? 1 : 0;
        bool cijfers = i < n;
        for (; i < n && cijfers; ++i) {
            const char16_t c = item.at(i).unicode();
            if (c < u'0' || c > u'9') cijfers = false;
            else v = v * 10 + (c - u'0');
        }
        if (cijfers) return item.front() == u'-' ? -v : v;
    }
    const double v = tlm::Val(item);
    if (v > 2147483647.0 || v < -2147483648.0) return -1;  // far outside every table
    return tlm::RondGeheel(v);
}

namespace {

bool GetallenLeesbaar(const ContractRegel& r) {
    for (const QString* getal : {&r.Lijn, &r.Tafel, &r.Ronde, &r.NZ, &r.OW, &r.Spel})
        if (!IsGeheelGetal(*getal)) return false;
    return true;
}

// The items of a played contract: level, declarer, denomination, doubling and result; of an
// adjusted score its split (in the denomination item).
bool ContractLeesbaar(const QString& niveauItem, const QString& l, const QString& k, const QString& d,
                      const QString& resultaat) {
    if (tlm::IsTekst(niveauItem, "ARBS")) return tlm::LeesArbitraleScore(k).has_value();
    if (!IsGeheelGetal(niveauItem)) return false;
    const int niveau = Geheel(niveauItem);
    if (niveau < 1 || niveau > 7) return false;
    if (!(tlm::IsTekst(l, "N") || tlm::IsTekst(l, "Z") || tlm::IsTekst(l, "O") || tlm::IsTekst(l, "W"))) return false;
    if (!(tlm::IsTekst(k, "K") || tlm::IsTekst(k, "R") || tlm::IsTekst(k, "H") || tlm::IsTekst(k, "S") ||
          tlm::IsTekst(k, "SA") || tlm::IsTekst(k, "N")))
        return false;
    if (!(d.isEmpty() || tlm::IsTekst(d, "x") || tlm::IsTekst(d, "xx"))) return false;
    if (tlm::IsTekst(resultaat, "C")) return true;
    if (!IsGeheelGetal(resultaat)) return false;
    const int slagen = niveau + 6 + Geheel(resultaat);
    return slagen >= 0 && slagen <= 13;
}
bool ContractLeesbaar(const ContractRegel& r) {
    return ContractLeesbaar(r.Niveau, r.Leider, r.Kleur, r.Doublering, r.Resultaat);
}

// "PAS" and "NG" need no more items ("ARBS" its split, ContractLeesbaar).
bool KortIsGeenContract(const QString& niveau) { return tlm::IsTekst(niveau, "PAS") || tlm::IsTekst(niveau, "NG"); }
bool KortContractLeesbaar(const QString& niveau, const QString& leider, const QString& kleur,
                          const QString& doublering, const QString& resultaat) {
    return ContractLeesbaar(niveau, leider, kleur, doublering, resultaat);
}

}  // namespace

bool IsLeesbaar(const ContractRegel& r) {
    return GetallenLeesbaar(r) && (KortIsGeenContract(r.Niveau) || ContractLeesbaar(r));
}

bool IsContrazit(QStringView sleutel) {
    return sleutel.size() >= 9 && sleutel.contains(QLatin1String("CONTRAZIT"), Qt::CaseInsensitive);
}

QString PlakDoublering(const QString& contract) {
    const qsizetype p = contract.indexOf(QLatin1String(" x"));
    if (p < 0) return contract;
    return contract.left(p) + contract.mid(p + 1);
}

bool SchrijfRegel(Staat& st, Teksten& tk, const ContractRegel& r, const Plaats& p, Soort soort, bool contrazit,
                  const talmoro::ContractKort* kort, const talmoro::ContractSoort* contractSoort) {
    talmoro::ScoreTabelT& t = st.ScoreTabel;
    if (!PastInTabel(t, p)) return false;
    const int l = p.lijn, b = p.spel, n = p.nzRij, m = p.owRij;
    // The two rows, found once, written by field number.
    const auto nRij = t.rij(l, b, n);
    const auto mRij = t.rij(l, b, m);
    auto zet = [n, nRij, mRij](int rij, int veld, const QString& v) { (rij == n ? nRij : mRij)[veld] = QString(v); };
    // A marker naming pair 0 is not written.
    auto zetMarker = [&](int rij, int veld, int paar) {
        if (paar != 0) zet(rij, veld, tk.marker(paar));
    };
    const bool ti = soort == Soort::Topintegraal;
    const QString& niveau = r.Niveau;

    if (tlm::IsTekst(niveau, "PAS")) {
        zet(n, 4, QStringLiteral("Pas"));
        zetMarker(n, 2, m);
        zet(n, 5, QStringLiteral("0"));
        zet(n, 12, QStringLiteral("PAS"));
        zet(m, 4, QStringLiteral("Pas"));
        zetMarker(m, 3, n);
        zet(m, 6, QStringLiteral("0"));
        zet(m, 12, QStringLiteral("PAS"));
    } else if (tlm::IsTekst(niveau, "NG")) {
        zet(n, 5, QStringLiteral("NG"));
        zetMarker(n, 2, m);
        zet(n, 4, QString());
        zet(n, 12, QStringLiteral("NG"));
        zet(m, 6, QStringLiteral("NG"));
        zetMarker(m, 3, n);
        zet(m, 4, QString());
        zet(m, 12, QStringLiteral("NG"));
    } else if (tlm::IsTekst(niveau, "ARBS")) {
        // The split ("60-40", "100-0", "NZ100OW0"): "A" and the share of each side. A record
        // whose split does not read is refused before it comes here (IsLeesbaar).
        QString nzTekst, owTekst;
        if (const auto score = tlm::LeesArbitraleScore(r.Kleur)) {
            nzTekst = u'A' + QString::number(score->nz);
            owTekst = u'A' + QString::number(score->ow);
        }
        zet(n, 5, nzTekst);
        zet(n, 12, nzTekst);
        zetMarker(n, 2, m);
        zet(n, 4, QString());
        zet(m, 6, owTekst);
        zet(m, 12, owTekst);
        zetMarker(m, 3, n);
        zet(m, 4, QString());
    } else {
        const Teksten::Contract& c = kort && contractSoort ? tk.contract(r, b, ti, kort->soort, contractSoort->kant)
                                                           : tk.contract(r, b, ti);
        const QString& kant = c.kant;
        const QString& contract = c.contract;
        const QString& samenvatting = c.samenvatting;
        const int score = c.score;
        if (tlm::IsTekst(kant, "NZ")) {
            zet(n, 2, contract);
            zet(n, 12, samenvatting);
            zet(n, 5, tk.getal(score));
            zet(n, 4, r.Resultaat);
            zetMarker(m, 3, n);
            zet(m, 6, tk.getal(-score));
            zet(m, 12, samenvatting);
            if (!ti) zet(n, 11, tk.leiderUitkomst(c.leider, r.Uitkomst));
            zet(n, 13, r.Uitkomst);
        } else {
            // East-West declared, or a declarer item that names no side: then no
            // vulnerability and no declaring pair for the marker.
            zet(m, 3, contract);
            zet(m, 12, samenvatting);
            zet(m, 6, tk.getal(score));
            zet(m, 4, r.Resultaat);
            if (tlm::IsTekst(kant, "OW")) zetMarker(n, 2, m);
            zet(n, 5, tk.getal(-score));
            zet(n, 12, samenvatting);
            if (!ti) zet(m, 11, tk.leiderUitkomst(c.leider, r.Uitkomst));
            zet(n, 13, r.Uitkomst);
        }
    }

    if (ti && st.AlleenRekenLijn == 1) {
        zet(n, 11, tlm::MetNullen(n, 2) + p.letter + tlm::MetNullen(p.nzPaar, 2) + u'-' + tlm::MetNullen(m, 2) +
                       p.letter + tlm::MetNullen(p.owPaar, 2));
    }
    zet(n, 1, p.nzVeld1.isNull() ? tk.getal(n) : p.nzVeld1);
    zet(m, 1, p.owVeld1.isNull() ? tk.getal(m) : p.owVeld1);
    if (contrazit) {
        zet(m, 9, QStringLiteral("CZ") + tk.getal(n));
        zet(n, 9, QStringLiteral("CZ") + tk.getal(m));
    }
    return true;
}

void ContrazitRuil(talmoro::ScoreTabelT& t, int lijnVan, int lijnTot) {
    for (int l = std::max(lijnVan, 0); l <= std::min(lijnTot, t.bovenLijn()); ++l) {
        for (int b = 1; b <= t.bovenSpel(); ++b) {
            for (int r = 1; r <= t.bovenPaar(); ++r) {
                if (t(l, b, r, 1).isEmpty() || !t(l, b, r, 9).startsWith(QLatin1String("CZ"))) continue;
                const int o = Geheel(t(l, b, r, 9).mid(2));
                if (o < 0 || o > t.bovenPaar()) continue;  // names no row of the table
                for (int v = 2; v <= 12; ++v) std::swap(t(l, b, r, v), t(l, b, o, v));
                t(l, b, r, 9) = QStringLiteral("C");
                t(l, b, o, 9) = QStringLiteral("C");
                auto herstel = [&](int rij, int ander) {
                    for (int v = 2; v <= 3; ++v) {
                        QString& f = t(l, b, rij, v);
                        if (f.startsWith(u'-') && std::abs(Geheel(f)) == rij) f = Marker(ander);
                    }
                };
                herstel(r, o);
                herstel(o, r);
            }
        }
    }
}

namespace {

QString RegelNaam(const ContractRegel& r) {
    return QStringLiteral("sleutel ") + r.Sleutel + QStringLiteral(", lijn ") + r.Lijn + QStringLiteral(", ronde ") +
           r.Ronde + QStringLiteral(", paren ") + r.NZ + QStringLiteral(" - ") + r.OW + QStringLiteral(", spel ") +
           r.Spel;
}

}  // namespace

void Weigering::noteer(const ContractRegel& r) {
    if (m_aantal == 0) m_eerste = RegelNaam(r);
    ++m_aantal;
}

void Weigering::onleesbaar(const ContractRegel& r) {
    if (m_onleesbaar == 0) m_eersteOnleesbaar = RegelNaam(r);
    ++m_onleesbaar;
}

void Weigering::dubbel(const ContractRegel& r, const ContractRegel& eerder) {
    if (m_dubbel == 0)
        m_eersteDubbel = RegelNaam(r) + QStringLiteral("; eerder: sleutel ") + eerder.Sleutel + QStringLiteral(", paren ") +
                         eerder.NZ + QStringLiteral(" - ") + eerder.OW;
    ++m_dubbel;
}

void Weigering::meld(Staat& st) const {
    if (aantal() == 0) return;
    st.meldingen().waarschuwing(tekst());
}

QString Weigering::tekst() const {
    if (aantal() == 0) return QString();
    QString t = QStringLiteral("Niet alle contracten konden worden verwerkt:");
    if (m_aantal > 0)
        t += QStringLiteral("\r\n") + QString::number(m_aantal) +
             QStringLiteral(" contract(en) passen niet bij de lijnen, paren of spellen van deze zitting (eerste: ") +
             m_eerste + QStringLiteral(").");
    if (m_onleesbaar > 0)
        t += QStringLiteral("\r\n") + QString::number(m_onleesbaar) +
             QStringLiteral(" contract(en) hebben een ongeldig getal, niveau, resultaat, leider, kleur of doublering "
                            "(eerste: ") +
             m_eersteOnleesbaar + QStringLiteral(").");
    if (m_dubbel > 0)
        t += QStringLiteral("\r\n") + QString::number(m_dubbel) +
             QStringLiteral(" contract(en) staan dubbel voor een paar en een spel; het laatste telt (eerste: ") +
             m_eersteDubbel + QStringLiteral(").");
    return t;
}

QString OnvolledigReden(const ContractBestand& b) {
    if (b.foutRegel > 0)
        return QStringLiteral("Regel ") + QString::number(b.foutRegel) +
               QStringLiteral(" van het contractenbestand heeft niet de 13 velden van een contract.");
    if (b.onvolledig) return QStringLiteral("Het contractenbestand eindigt midden in een contract.");
    return QString();
}

}  // namespace contractlezer
