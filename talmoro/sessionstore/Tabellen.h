#pragma once
// The table shapes of the session store: texts indexed from 0 with inclusive upper bounds,
// as the data files and every reader count them.

#include <QMap>
#include <algorithm>
#include <QString>
#include <atomic>
#include <cstring>
#include <vector>

#include "Tabel2.h"

namespace talmoro {

// The two-dimensional table lives in common/ (Tabel2.h): every program reads its tables
// with it.
using tlm::Tabel2;
using TekstTabel = tlm::TekstTabel;

// True when the cells a[0..n) and b[0..n) hold the same text handles byte for byte (the
// same shared text, or both null): then they hold the same texts, without a look at the
// characters. (Equal texts in different storage compare unequal here.)
inline bool ZelfdeHandvatten(const QString* a, const QString* b, size_t n = 1) {
    if (n == 0) return true;  // no cells (an empty table gives no storage to compare)
    return std::memcmp(static_cast<const void*>(a), static_cast<const void*>(b), n * sizeof(QString)) == 0;
}

// doel[0..n) becomes bron[0..n): only the cells that do not hold bron's text handle already
// are assigned (mostly none: then the cells are only compared).
inline void NeemTekstenOver(QString* doel, const QString* bron, size_t n) {
    if (ZelfdeHandvatten(doel, bron, n)) return;
    for (size_t i = 0; i < n; ++i) {
        if (ZelfdeHandvatten(doel + i, bron + i)) continue;
        // (A copy exchanged with the cell: no call out for each cell, as an assignment makes.)
        QString kopie(bron[i]);
        doel[i].swap(kopie);
    }
}

// The fields of one row of the score table, by field number: the row's cells lie a field's
// length apart (see ScoreTabelT).
template <class Cel>
class ScoreRij {
public:
    ScoreRij(Cel* eerste, size_t stap) : m_eerste(eerste), m_stap(stap) {}
    Cel& operator[](int veld) const { return m_eerste[static_cast<size_t>(veld) * m_stap]; }
private:
    Cel* m_eerste;
    size_t m_stap;
};

// The score table [line][board][pair row][field 0..13].
// The cells are kept field by field: all rows' field 0, then all rows' field 1, and so on.
// The passes over the table (the scoring, the totals, taking back a kept table) each read a
// few fields of every row, which then lie side by side.
// The table notes any access that can change it (a cell reached for writing, made anew,
// assigned), except the two result fields reached through `uitslagVelden`: so the contracts
// reader, taking back a kept table, knows whether more than those can differ.
class ScoreTabelT {
public:
    static constexpr int kBovenVeld = 13;
    static constexpr int kVelden = kBovenVeld + 1;
    ScoreTabelT() = default;
    ScoreTabelT(const ScoreTabelT& o) : m_l(o.m_l), m_s(o.m_s), m_p(o.m_p), m_rijen(o.m_rijen), m_cellen(o.m_cellen) {}
    ScoreTabelT(ScoreTabelT&& o) noexcept
        : m_l(o.m_l), m_s(o.m_s), m_p(o.m_p), m_rijen(o.m_rijen), m_cellen(std::move(o.m_cellen)) {
        o.wijzig();
    }
    ScoreTabelT& operator=(const ScoreTabelT& o) {
        m_l = o.m_l; m_s = o.m_s; m_p = o.m_p; m_rijen = o.m_rijen;
        m_cellen = o.m_cellen;
        wijzig();
        return *this;
    }
    ScoreTabelT& operator=(ScoreTabelT&& o) noexcept {
        m_l = o.m_l; m_s = o.m_s; m_p = o.m_p; m_rijen = o.m_rijen;
        m_cellen = std::move(o.m_cellen);
        wijzig();
        o.wijzig();
        return *this;
    }
    void maak(int bovenLijn, int bovenSpel, int bovenPaar) {
        if (maakZonderLegen(bovenLijn, bovenSpel, bovenPaar)) {
            wijzig();
            for (QString& c : m_cellen) c.clear();  // touches only the cells that hold a text
        }
    }
    // The new shape, with the storage kept (emptying the cells costs less than a fresh
    // allocation of this size) unless far too large. True when the cells were kept as they
    // were: then the caller empties every row it does not fill (`leegRijen`). False: all
    // cells are empty.
    // The same shape again keeps the cells as they stand: that is no change.
    bool maakZonderLegen(int bovenLijn, int bovenSpel, int bovenPaar) {
        const bool zelfdeVorm = m_l == bovenLijn && m_s == bovenSpel && m_p == bovenPaar;
        m_l = bovenLijn; m_s = bovenSpel; m_p = bovenPaar;
        m_rijen = static_cast<size_t>(m_l + 1) * (m_s + 1) * (m_p + 1);
        const size_t n = m_rijen * kVelden;
        if (zelfdeVorm && m_cellen.size() == n && m_cellen.capacity() / 2 <= n) return true;
        wijzig();
        if (m_cellen.capacity() / 2 > n) {
            m_cellen = std::vector<QString>(n);
        } else if (m_cellen.size() == n) {
            return true;
        } else {
            m_cellen.clear();
            m_cellen.resize(n);
        }
        return false;
    }
    // Rows [line][board][pair] numbered from 0 in storage order.
    size_t aantalRijen() const { return m_rijen; }
    size_t rijNummer(int l, int s, int p) const {
        return (static_cast<size_t>(l) * (m_s + 1) + s) * (m_p + 1) + p;
    }
    // Empties rows van .. van + aantal - 1 (numbered as by rijNummer).
    void leegRijen(size_t van, size_t aantal) {
        wijzig();
        for (int v = 0; v < kVelden; ++v) {
            QString* c = m_cellen.data() + static_cast<size_t>(v) * m_rijen + van;
            for (size_t i = 0; i < aantal; ++i)
                if (!c[i].isNull()) c[i] = QString();
        }
    }
    int bovenLijn() const { return m_l; }
    int bovenSpel() const { return m_s; }
    int bovenPaar() const { return m_p; }
    bool geldig(int l, int s, int p, int v = 0) const {
        return l >= 0 && s >= 0 && p >= 0 && v >= 0 && l <= m_l && s <= m_s && p <= m_p && v <= kBovenVeld;
    }
    QString& operator()(int l, int s, int p, int v) {
        wijzig();
        return m_cellen[idx(l, s, p, v)];
    }
    const QString& operator()(int l, int s, int p, int v) const { return m_cellen[idx(l, s, p, v)]; }
    // The fields of a row, [0..13].
    ScoreRij<QString> rij(int l, int s, int p) {
        wijzig();
        return ScoreRij<QString>(&m_cellen[idx(l, s, p, 0)], m_rijen);
    }
    ScoreRij<const QString> rij(int l, int s, int p) const {
        return ScoreRij<const QString>(&m_cellen[idx(l, s, p, 0)], m_rijen);
    }
    // Fields 7 and 8 of a row (the board result of each side), [0] and [1]: written by the
    // scoring without counting as a change (see `gewijzigd`).
    ScoreRij<QString> uitslagVelden(int l, int s, int p) {
        return ScoreRij<QString>(&m_cellen[idx(l, s, p, 7)], m_rijen);
    }
    // Field v of every row in storage order (aantalRijen() cells), then field v + 1 and on.
    const QString* veld(int v) const { return m_cellen.data() + static_cast<size_t>(v) * m_rijen; }
    // The result fields 7 and 8 of every row, as `veld` (2 * aantalRijen() cells): not
    // counted as a change.
    QString* uitslagVeld() { return m_cellen.data() + 7 * m_rijen; }
    // Empties the result fields 7 and 8 of every row (not counted as a change).
    void leegUitslagVelden() {
        QString* c = uitslagVeld();
        for (size_t i = 0; i < 2 * m_rijen; ++i)
            if (!c[i].isNull()) c[i] = QString();
    }
    // Field v of every row, as `veld`, reached for writing.
    QString* veld(int v) {
        wijzig();
        return m_cellen.data() + static_cast<size_t>(v) * m_rijen;
    }
    // True when a cell other than the result fields may have changed since `zetOngewijzigd`.
    bool gewijzigd() const { return m_gewijzigd; }
    void zetOngewijzigd() { m_gewijzigd = false; }
    // A number that no other state of any table has had: the same number from the same
    // table later means that no cell other than the result fields can have changed in
    // between (changes are noted as for `gewijzigd`; a table made or assigned anew has
    // another number).
    quint64 stempel() const {
        if (m_stempel == 0) {
            static std::atomic<quint64> teller{0};
            m_stempel = ++teller;
        }
        return m_stempel;
    }
    QString waarde(int l, int s, int p, int v) const { return geldig(l, s, p, v) ? (*this)(l, s, p, v) : QString(); }
private:
    size_t idx(int l, int s, int p, int v) const {
        Q_ASSERT(geldig(l, s, p, v));
        return static_cast<size_t>(v) * m_rijen + rijNummer(l, s, p);
    }
    int m_l = -1, m_s = -1, m_p = -1;
    size_t m_rijen = 0;
    std::vector<QString> m_cellen;
    bool m_gewijzigd = true;
    mutable quint64 m_stempel = 0;  // 0: none given since the last change
    void wijzig() {
        m_gewijzigd = true;
        m_stempel = 0;
    }
};

// Texts by player key (0..199999 in the member file); keys not present give "".
class SpelerTekstMap {
public:
    QString operator[](int sleutel) const { return m_map.value(sleutel); }
    void zet(int sleutel, const QString& t) { m_map.insert(sleutel, t); }
    void wis() { m_map.clear(); }
    bool bevat(int sleutel) const { return m_map.contains(sleutel); }
    int aantal() const { return static_cast<int>(m_map.size()); }
    const QMap<int, QString>& alle() const { return m_map; }
private:
    QMap<int, QString> m_map;
};

}  // namespace talmoro
