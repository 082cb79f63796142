#pragma once
// The set-up of the active session, one row per line: pairs, sit-out pair, boards
// per round, boards, board groups, deal file, scoring, schema, rounds, tables and the
// combination table. Read-only.
//
//     const auto specs = modZitSpecs::MaakZitSpecs(st);
//     modZitSpecs::TekenZitSpecs(specs, vlak);       // on the millimetre surface

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modZitSpecs {

inline constexpr double kRijHoogte = 5.0;
inline const QString kRoodTip = QStringLiteral(
    "Spelgroep-aantal ROOD betekent: het benodigde aantal spellen in die lijn is groter dan normaal!");

struct ZitSpecs {
    QString titel;
    std::vector<QStringList> rijen;   // [0] the headings, [i] line i: 13 texts
    std::vector<bool> rood;           // per row: its board groups in red
    std::array<double, 14> kolommen{};  // left edges of columns 1..13 at 0..12, right edge at 13
    bool ietsRood() const;
    double breedte() const { return kolommen[13]; }
};

ZitSpecs MaakZitSpecs(const talmoro::Staat& st);
void TekenZitSpecs(const ZitSpecs& specs, tlm::Tekenvlak& vlak);

}  // namespace modZitSpecs
