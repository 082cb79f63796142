#pragma once
// The line-switching overview: per pair in which line it played each stored session,
// from RankZitPa.txt, as a chart on A4 pages.

#include <QString>
#include <QStringList>

#include <vector>

namespace tlm {
class Tekenvlak;
}

namespace ranking {
struct RankStaat;
}

namespace ranking::modLijnSwitch {

struct Rij {
    QString paar;      // "key1 - key2"
    QString namen;     // the two display names joined by " - "
    QChar lijn;        // the line it is listed under
    int aantal = 0;    // its sessions in that line
};

struct Overzicht {
    bool gelezen = false;          // false: RankZitPa.txt missing or unreadable
    QString fout;                  // why it did not read whole (naming the file and the line)
    QStringList entries;           // "pair,ZITxnn" in file order
    std::vector<Rij> rijen;        // in chart order
    int hoogste = 0, laagste = 1000;
    int kolommen() const { return hoogste - laagste + 1; }
};

// Reads the records (only the fixed pairs when `vastePaarkeys` is given) and orders the rows.
Overzicht Lees(const RankStaat& st, const QString& pad, const QString* vastePaarkeys);

struct Opmaak {
    bool liggend = false;
    double vakBreedte = 5;
    int rijenPerBlad() const { return liggend ? 35 : 50; }
};
int AantalBladen(const Overzicht& o, const Opmaak& m);
void TekenBlad(tlm::Tekenvlak& v, const RankStaat& st, const Overzicht& o, const Opmaak& m, int blad);

}  // namespace ranking::modLijnSwitch
