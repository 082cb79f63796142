#pragma once
// For tests: the layout check every drawn document passes, and the long names a Dutch club
// gives it. A document is drawn on the recording surface with these names, then
//
//     tlm::Opnamevlak v;
//     tlm::TekenDocument(doc, v);
//     EXPECT_EQ(tlm::toets::Opmaakfouten(v), QStringList());
//
// lists every two texts whose boxes overlap, a text over a picture, a text that crosses a
// vertical rule or a frame's side, and anything that lies past the paper's edge, each as
// "page: what | what it meets".

#include "Namen.h"
#include "Opnamevlak.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tlm::toets {

// The club, the session and the players whose names are longest in a Dutch club's register.
inline QString LangeClubnaam() {
    return QString::fromUtf16(u"Bridgeclub 't Hoekje van Café De Zwaan 's-Hertogenbosch-Zuid");
}
// 68 characters.
inline QString LangeZittingnaam() {
    return QStringLiteral("Voorjaarscompetitie ronde 3 zitting 2 dinsdagavond lijn A en lijn BC");
}
inline const std::vector<Naamdelen>& LangeSpelers() {
    static const std::vector<Naamdelen> spelers = {
        {"Johanna Wilhelmina", "van", "Barneveld-Oudshoorn-Hoogendijk"},
        {"Anne-Marie", "van den", "Heuvel-Brinkhorst"},
        {"Cornelis Johannes", "van", "Oldenbarnevelt-Schimmelpenninck"},
        {QString::fromUtf16(u"Maria-José"), "", "Oosterhout-van Schaijk"},
    };
    return spelers;
}
// Pair k (from 0) of two long players, as a pairs file gives it.
inline QString LangePaarnaam(int k = 0) {
    const auto& s = LangeSpelers();
    const int n = static_cast<int>(s.size());
    return PaarNaam(VolleNaam(s[k % n]), VolleNaam(s[(k + 1) % n]));
}

struct Kader {
    double links, boven, rechts, onder;
    double breedte() const { return rechts - links; }
    double hoogte() const { return onder - boven; }
};

inline Kader KaderVan(const Tekenopdracht& o) {
    if (o.soort == Opdrachtsoort::Tekst) return {o.links, o.y, o.rechts(), o.y + o.hoogte};
    if (o.soort == Opdrachtsoort::Lijn)
        return {std::min(o.x, o.x2), std::min(o.y, o.y2), std::max(o.x, o.x2), std::max(o.y, o.y2)};
    return {o.x, o.y, o.x + o.breedte, o.y + o.hoogte};
}

// Two texts overlap when they share more than `marge` mm across and more than a third of the
// lower one's line height: a line spacing a little under the font's own height, or two texts
// that touch, is no fault.
inline bool TekstenOverlappen(const Tekenopdracht& a, const Tekenopdracht& b, double marge = 0.3) {
    const Kader ka = KaderVan(a), kb = KaderVan(b);
    const double over = std::min(ka.rechts, kb.rechts) - std::max(ka.links, kb.links);
    const double onder = std::min(ka.onder, kb.onder) - std::max(ka.boven, kb.boven);
    return over > marge && onder > std::min(ka.hoogte(), kb.hoogte()) / 3.0;
}

inline QString Kort(const QString& t) {
    return t.size() > 40 ? t.left(39) + QChar(0x2026) : t;
}

// Every fault of layout on every page of the recording (see above). `marge` is the room in mm a
// text may touch a rule or the edge by.
inline QStringList Opmaakfouten(const Opnamevlak& v, double marge = 0.3) {
    QStringList fouten;
    for (int pagina = 1; pagina <= v.aantalPaginas(); ++pagina) {
        const Paginaformaat f = v.formaatVanPagina(pagina);
        std::vector<Tekenopdracht> teksten, beelden;
        struct Rand {
            double x, van, tot;
        };
        std::vector<Rand> randen;
        for (const auto& o : v.opPagina(pagina)) {
            const Kader k = KaderVan(o);
            if (o.soort == Opdrachtsoort::Tekst && o.tekst.trimmed().isEmpty()) continue;
            if (k.links < -marge || k.boven < -marge || k.rechts > f.breedte + marge ||
                k.onder > f.hoogte + marge)
                fouten << QStringLiteral("%1: %2 | buiten het papier").arg(pagina)
                              .arg(o.soort == Opdrachtsoort::Tekst ? Kort(o.tekst) : QStringLiteral("figuur"));
            switch (o.soort) {
            case Opdrachtsoort::Tekst: teksten.push_back(o); break;
            case Opdrachtsoort::Afbeelding: beelden.push_back(o); break;
            case Opdrachtsoort::Lijn:
                if (std::abs(o.x2 - o.x) < 1e-6 && std::abs(o.y2 - o.y) > 1e-6)
                    randen.push_back({o.x, k.boven, k.onder});
                break;
            case Opdrachtsoort::Rechthoek:
                randen.push_back({k.links, k.boven, k.onder});
                randen.push_back({k.rechts, k.boven, k.onder});
                break;
            case Opdrachtsoort::Vlak: break;
            }
        }
        for (size_t i = 0; i < teksten.size(); ++i) {
            const Tekenopdracht& t = teksten[i];
            for (size_t j = i + 1; j < teksten.size(); ++j) {
                const Tekenopdracht& u = teksten[j];
                // The same text drawn twice in one place (a shadow, a bold by hand) is one text.
                if (u.tekst == t.tekst && std::abs(u.links - t.links) < 0.5 && std::abs(u.y - t.y) < 0.5) continue;
                if (TekstenOverlappen(t, u, marge))
                    fouten << QStringLiteral("%1: %2 | %3").arg(pagina).arg(Kort(t.tekst), Kort(u.tekst));
            }
            for (const auto& b : beelden)
                if (TekstenOverlappen(t, b, marge))
                    fouten << QStringLiteral("%1: %2 | afbeelding").arg(pagina).arg(Kort(t.tekst));
            const Kader k = KaderVan(t);
            const double midden = (k.boven + k.onder) / 2;
            for (const Rand& r : randen) {
                if (midden <= r.van || midden >= r.tot) continue;
                if (k.links < r.x - marge && k.rechts > r.x + marge)
                    fouten << QStringLiteral("%1: %2 | rand op x = %3").arg(pagina).arg(Kort(t.tekst)).arg(r.x, 0, 'f', 1);
            }
        }
    }
    fouten.removeDuplicates();
    return fouten;
}

// The texts of a recording, for a message when a test fails.
inline QString Teksten(const Opnamevlak& v) { return v.tekstregels().join(QStringLiteral(" | ")); }

}  // namespace tlm::toets
