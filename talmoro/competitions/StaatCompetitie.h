#pragma once
// State of the pairs competitions: the sessions table of the active competition, the round
// overview with its copy, the saved marks, one session's result records and the promotion
// and relegation settings of the active round.

#include "Getallen.h"
#include "Tabellen.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace talmoro {

// [round 0..R][session 0..Z][field 0..F]; field 3 "1" marks a finished session.
class CompZitTabel {
public:
    void maak(int r, int z, int f) {
        m_r = std::max(r, 0); m_z = std::max(z, 0); m_f = std::max(f, 0);
        m_cellen.assign(static_cast<size_t>(m_r + 1) * (m_z + 1) * (m_f + 1), QString());
    }
    // New bounds; every cell inside both the old and the new table is kept.
    void behoudMaak(int r, int z, int f) {
        CompZitTabel n;
        n.maak(r, z, f);
        for (int a = 0; a <= std::min(m_r, n.m_r); ++a)
            for (int b = 0; b <= std::min(m_z, n.m_z); ++b)
                for (int c = 0; c <= std::min(m_f, n.m_f); ++c) n.zet(a, b, c, (*this)(a, b, c));
        *this = std::move(n);
    }
    int rondes() const { return m_r; }
    int zittingen() const { return m_z; }
    int velden() const { return m_f; }
    bool geldig(int r, int z, int f) const {
        return r >= 0 && z >= 0 && f >= 0 && r <= m_r && z <= m_z && f <= m_f && !m_cellen.empty();
    }
    // Every write goes through the index check: a cell outside the table is refused (false)
    // and no other cell is touched.
    bool zet(int r, int z, int f, const QString& tekst) {
        if (!geldig(r, z, f)) return false;
        m_cellen[idx(r, z, f)] = tekst;
        return true;
    }
    // A cell outside the table reads as empty.
    const QString& operator()(int r, int z, int f) const {
        static const QString leeg;
        return geldig(r, z, f) ? m_cellen[idx(r, z, f)] : leeg;
    }
    QString waarde(int r, int z, int f) const { return (*this)(r, z, f); }

private:
    size_t idx(int r, int z, int f) const {
        return (static_cast<size_t>(r) * (m_z + 1) + z) * (m_f + 1) + f;
    }
    int m_r = 0, m_z = 0, m_f = 0;
    std::vector<QString> m_cellen;
};

// The kind of result a session result file holds: a top-integral group's (its lines, "AB")
// or each line's own.
struct ZitUitslagSoort {
    bool topIntegraal = false;
    QString lijnen;
    // True when a competition of the other kind (`competitieTopIntegraal`) counts this file
    // otherwise than its own: over one line the two kinds are the same figures.
    bool isAndereSoort(bool competitieTopIntegraal) const {
        return topIntegraal != competitieTopIntegraal && lijnen.size() > 1;
    }
};

struct StaatCompetitie {
    CompZitTabel CompZittingTabel;
    // The round overview: one row per pair; columns 1 row number, 2 line letter, 3 pair
    // number, 4 and 5 the player keys, 6 the pair's mark, 7 its average, then per session
    // s score (8 + 3(s-1)), boards played (9 + 3(s-1)) and the session's mark (10 + 3(s-1)).
    TekstTabel CorrectieTabel;
    TekstTabel CorrectieTabelKopie;  // the unmarked values, taken when the window opens
    bool CorrectieTabelVolledig = false;  // false while the overview stopped part-way
    TekstTabel BumsTabel;
    int BumsBestaat = 0;
    int RondeParenFout = 0;
    TekstTabel PercZitTabel;
    ZitUitslagSoort PercZitSoort;  // the kind of the file PercZitTabel was read from
    // Per session 1..n of the round overview (index 0 unused) the kind its result file held
    // when the overview was built; a session without a result counts as each line's own.
    std::vector<ZitUitslagSoort> ZitUitslagSoorten;
    int EersteZitKolom = 8;
    int KolommenPerZit = 3;
    int StandaardPromotie = 0;
    int StandaardDegradatie = 0;
    QString PromDegrString;
    bool PromDegrGelezen = false;  // the round's settings file was read
    int StandaardParen = 12;
    int SchemaNummer = 0;
    QString ActieveCompetitieDatum;
    int CompBordTop = 0;  // top of the board surface in whole millimetres (0 or negative)
    // Decimal sign of the numbers in cells and files: that of the system number settings.
    QChar DecimaalTeken = tlm::SysteemDecimaalTeken();
};

}  // namespace talmoro
