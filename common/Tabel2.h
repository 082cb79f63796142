#pragma once
// A table of texts (or other values) indexed from 0 with inclusive upper bounds, as the
// suite's data files and every reader count them: rows 0..bovenRij, columns 0..bovenKolom.

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace tlm {

// Two-dimensional table [0..bovenRij][0..bovenKolom].
template <class T>
class Tabel2 {
public:
    Tabel2() = default;
    Tabel2(int bovenRij, int bovenKolom) { maak(bovenRij, bovenKolom); }
    // Makes the table anew, every cell empty.
    void maak(int bovenRij, int bovenKolom) {
        m_r = bovenRij < 0 ? -1 : bovenRij;
        m_k = bovenKolom < 0 ? -1 : bovenKolom;
        m_cellen.assign(static_cast<size_t>(m_r + 1) * static_cast<size_t>(m_k + 1), T{});
    }
    // Keeps what fits, like a resize that preserves contents.
    void behoudMaak(int bovenRij, int bovenKolom) {
        Tabel2 n(bovenRij, bovenKolom);
        for (int r = 0; r <= std::min(m_r, bovenRij); ++r)
            for (int k = 0; k <= std::min(m_k, bovenKolom); ++k) n(r, k) = (*this)(r, k);
        *this = std::move(n);
    }
    int bovenRij() const { return m_r; }
    int bovenKolom() const { return m_k; }
    bool geldig(int r, int k) const { return r >= 0 && k >= 0 && r <= m_r && k <= m_k; }
    T& operator()(int r, int k) { return m_cellen[idx(r, k)]; }
    const T& operator()(int r, int k) const { return m_cellen[idx(r, k)]; }
    // The cell, or an empty value outside the bounds.
    T waarde(int r, int k) const { return geldig(r, k) ? (*this)(r, k) : T{}; }
private:
    size_t idx(int r, int k) const {
        Q_ASSERT(geldig(r, k));
        return static_cast<size_t>(r) * static_cast<size_t>(m_k + 1) + static_cast<size_t>(k);
    }
    int m_r = -1, m_k = -1;
    std::vector<T> m_cellen;
};

using TekstTabel = Tabel2<QString>;

}  // namespace tlm
