#pragma once
// State of the session store kept by the routines of this module: the dates of the
// competition round, the player features and the remark texts of the guide cards.

#include "Tabellen.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

namespace talmoro {

// Player features by player key (0..199999 in the member file), columns 1..5:
// key, group (four characters), gender, federation subgroup, federation member number.
// Keys not present give empty texts; column 0 is not used.
class SpelerKenmerkenMap {
public:
    static constexpr int kBovenKolom = 5;
    using Rij = std::array<QString, kBovenKolom + 1>;

    // The text of [sleutel][kolom], "" for an absent key or a column outside 0..5.
    QString operator()(int sleutel, int kolom) const {
        if (kolom < 0 || kolom > kBovenKolom) return QString();
        const auto it = m_map.constFind(sleutel);
        return it == m_map.cend() ? QString() : (*it)[static_cast<size_t>(kolom)];
    }
    void zetRij(int sleutel, const Rij& rij) { m_map.insert(sleutel, rij); }
    void wis() { m_map.clear(); }
    bool bevat(int sleutel) const { return m_map.contains(sleutel); }
    int aantal() const { return static_cast<int>(m_map.size()); }
    const QMap<int, Rij>& alle() const { return m_map; }

private:
    QMap<int, Rij> m_map;
};

struct StaatZitting {
    // Dates of the sessions of the active competition round, 1..n (element 0 empty).
    QStringList ZittingDatums{QString()};
    // 1 only while the new-session dialog writes the first Zitdata.txt of a session.
    int NieuweZittingOpzet = 0;
    // Text of the new-session dialog's name box; written as the session name while
    // NieuweZittingOpzet is 1.
    QString txtZitnaam;
    // Combination-table entry per line, index = line number (element 0 empty);
    // a line whose entry is not empty is a combination-table line.
    QStringList CombiTafelLijnen{QString()};

    // Player features from the member file (see SpelerKenmerkenMap).
    SpelerKenmerkenMap SpelerKenmerken;

    // Guide-card remarks: one text per line 0..26 (0 not used), and the standard texts
    // 1..n (element 0 empty, never written).
    QStringList GBopmLijnTeksten = QStringList(27);
    QStringList GBopmTeksten{QString()};
    // The standard texts' lines ("VT=...") as GBopmAlg.txt held them when last read or written
    // here: a save puts only what changed here onto the file (Talmoro may run on two computers).
    QStringList GBopmAlgGelezen;
};

}  // namespace talmoro
