#include "Paarnamen.h"

#include "Getallen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Spelers.h"

#include <QLocale>

#include <algorithm>

namespace Paarnamen {

namespace {

const QString kStilzit = QStringLiteral("-- Stilzit --");
const QString kNaamOntbreekt = QStringLiteral("(naam ontbreekt)");

// The player whose key is `sleutel`: the register's fields where it has them, else the name
// it gives parted; a key it does not know is a player whose name is missing.
tlm::Naamdelen SpelerBijSleutel(const talmoro::Staat& st, int sleutel, bool ontbrekendMelden) {
    if (sleutel == 0) return {};
    if (sleutel != modAlgemeen::kOntbrekendeSpeler) {
        if (auto velden = RegisterNaamdelen(st, sleutel)) return *velden;
    }
    const QString naam = st.SpelerNamen[sleutel];
    if (naam.trimmed().isEmpty()) return ontbrekendMelden ? tlm::Naamdelen{QString(), QString(), kNaamOntbreekt} : tlm::Naamdelen{};
    return tlm::NaamdelenUitTekst(naam);
}

// One side of a pair of an imported session: a number is a player's key, anything else the
// name as it stands.
tlm::Naamdelen Zijde(const talmoro::Staat& st, const QString& zijde) {
    bool getal = false;
    const double v = QLocale::c().toDouble(zijde.trimmed(), &getal);
    if (getal) return SpelerBijSleutel(st, tlm::NaarInt32(v).value_or(-1), true);
    if (zijde.trimmed().startsWith(u'-') || zijde.trimmed().startsWith(u'(')) return {QString(), QString(), zijde.trimmed()};
    return tlm::NaamdelenUitTekst(zijde);
}

tlm::Tekstmaat Maat(const tlm::Tekenvlak& v) {
    return [&v](const QString& s) { return v.tekstBreedte(s); };
}

}  // namespace

std::optional<tlm::Naamdelen> RegisterNaamdelen(const talmoro::Staat& st, int sleutel) {
    const auto it = st.SpelerNaamdelen.constFind(sleutel);
    if (it != st.SpelerNaamdelen.cend() && !it->leeg()) return *it;
    return std::nullopt;
}

std::pair<tlm::Naamdelen, tlm::Naamdelen> Spelers(const talmoro::Staat& st, int lijn, int paar) {
    const QString cel = st.PaarTabel.waarde(lijn, paar);
    if (cel.trimmed().isEmpty()) return {};
    if (tlm::IsGeenPaar(cel)) return {{QString(), QString(), kStilzit}, {}};
    // A side that holds a name instead of a member key (a pairs file edited by hand): names
    // as they stand, never a sit-out.
    const auto isNaam = [](const QString& zijde) {
        bool getal = false;
        QLocale::c().toDouble(zijde.trimmed(), &getal);
        return !getal && !zijde.trimmed().isEmpty();
    };
    const auto [z1, z2] = tlm::SplitsPaarNaam(cel);
    if (st.BWSimportZitting == 0 && !isNaam(z1) && !isNaam(z2)) {
        // Keys: "100003 - 100004", or one key; key 0 is no player.
        const auto [een, twee] = tlm::SplitsPaarNaam(cel);
        const auto sleutel = [](const QString& t) { return tlm::NaarInt32(tlm::Val(t)).value_or(-1); };
        if (!tlm::HeeftPaarStreep(cel)) return {SpelerBijSleutel(st, sleutel(een), false), {}};
        const int k1 = sleutel(een), k2 = sleutel(twee);
        if (k1 == 0 && k2 == 0) return {{QString(), QString(), kStilzit}, {}};
        return {SpelerBijSleutel(st, k1, true), SpelerBijSleutel(st, k2, true)};
    }
    // An imported session: names or keys, split at the pair's " - " only.
    const auto [a, b] = tlm::SplitsPaarNaam(cel);
    return {Zijde(st, a), b.isEmpty() ? tlm::Naamdelen{} : Zijde(st, b)};
}

QString PaarNaam(const talmoro::Staat& st, int lijn, int paar) {
    const auto [a, b] = Spelers(st, lijn, paar);
    return tlm::PaarNaam(tlm::VolleNaam(a), tlm::VolleNaam(b));
}

QString KortePaarNaam(const talmoro::Staat& st, int lijn, int paar) {
    const auto [a, b] = Spelers(st, lijn, paar);
    return tlm::KortePaarNaam(a, b);
}

// Drawn, a cut half ends in the mark of a cut on paper.
QString KortePaarNaam(const talmoro::Staat& st, int lijn, int paar, const tlm::Tekenvlak& v, double breedte) {
    const auto [a, b] = Spelers(st, lijn, paar);
    return tlm::KortePaarNaam(a, b, breedte, Maat(v), QStringLiteral("\u2026"));
}

QString KortePaarNaam(const QString& paarNaam, const tlm::Tekenvlak& v, double breedte) {
    return tlm::KortePaarNaam(paarNaam, breedte, Maat(v), QStringLiteral("\u2026"));
}

void TekenPaarNaam(tlm::Tekenvlak& v, double links, double breedte, double y, const talmoro::Staat& st, int lijn,
                   int paar, Vorm vorm) {
    const auto [a, b] = Spelers(st, lijn, paar);
    TekenPaarNaam(v, links, breedte, y, a, b, vorm);
}

void TekenPaarNaam(tlm::Tekenvlak& v, double links, double breedte, double y, const tlm::Naamdelen& eerste,
                   const tlm::Naamdelen& tweede, Vorm vorm) {
    // The form the place shows; where it does not fit, the pair gives way in the one order of
    // names (initials, the infix short, the surname last and cut per player with the mark).
    const QString naam = vorm == Vorm::Vol    ? tlm::PaarNaam(tlm::VolleNaam(eerste), tlm::VolleNaam(tweede))
                         : vorm == Vorm::Kort ? tlm::KortePaarNaam(eerste, tweede)
                                              : tlm::PaarNaam(tlm::AfgekorteNaam(eerste), tlm::AfgekorteNaam(tweede));
    tlm::Passing p;
    p.kort = vorm != Vorm::Vol;
    if (!eerste.leeg()) p.spelers.push_back(eerste);
    if (!tweede.leeg()) p.spelers.push_back(tweede);
    // A sit-out or a missing name is a text of its own.
    if (p.spelers.size() == 1 && tlm::VolleNaam(p.spelers[0]).startsWith(u'-')) p.spelers.clear();
    tlm::TekenPassend(v, links, breedte, y, naam, p);
}

double TekenSpeler(tlm::Tekenvlak& v, double links, double breedte, double y, const tlm::Naamdelen& speler,
                   const tlm::Passing& p, const QString& achter) {
    // The whole name, else the one order of names; `achter` is never cut.
    tlm::Passing q = p;
    q.spelers = {speler};
    q.achter = achter;
    const QString naam = tlm::VolleNaam(speler);
    if (naam.startsWith(u'-') || naam.startsWith(u'(')) q.spelers.clear();
    return links + tlm::Breedte(v, tlm::TekenPassend(v, links, breedte, y, naam, q));
}

}  // namespace Paarnamen
