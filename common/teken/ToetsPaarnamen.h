#pragma once
// For tests: the pair names a club's register gives, each player with the fields the register
// keeps apart, through which every drawing of names is tried: short names; 40, 55 and 71
// characters; infixes; hyphens in first and last names; two first names; initials.

#include "Namen.h"
#include "Opnamevlak.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <vector>

namespace tlm::toets {

struct ToetsPaar {
    Naamdelen eerste;
    Naamdelen tweede;
    QString naam() const { return PaarNaam(VolleNaam(eerste), VolleNaam(tweede)); }
};

inline const std::vector<ToetsPaar>& ToetsPaarnamen() {
    static const std::vector<ToetsPaar> paren = {
        {{"Jan", "", "Smit"}, {"Els", "", "Bos"}},                                   // 18 characters
        {{"A.B.C.", "de", "Wit"}, {"J.P.", "", "Brink"}},                           // initials
        {{"Anna Maria", "van der", "Linden"}, {"Els", "", "Bos"}},                  // two first names
        {{"Jan-Willem", "van", "Dam"}, {"Anneke", "", "Brouwer-Smit"}},             // 40
        {{QString::fromUtf16(u"Maria-José"), "", "Oosterhout-van Schaijk"},
         {"Carmen", "de la", "Fuente"}},                                            // 55
        {{"Johanna Wilhelmina", "van", "Barneveld-Oudshoorn-Hoogendijk"},
         {"Jan P.", "de", "Brink"}},                                                // 71
        {{"Olga", "", "Hendriks"}, {"", "", "Mulder"}},                            // no first name
    };
    return paren;
}

// True when `deel`, as a drawing shows a player (a mark of a cut, a "+" or a " -" after it
// taken off), is the beginning of the player's whole, short or abbreviated name, or of a form
// it takes as it gives way to its room (NaamVormen).
inline bool ToontSpeler(const QString& deel, const Naamdelen& d) {
    QString t = GewoneBlanco(deel);
    for (const QString& achter : {QStringLiteral(" -"), QStringLiteral("+"), QStringLiteral("\u2026"), QStringLiteral(".")})
        if (t.endsWith(achter)) t.chop(achter.size());
    t = GewoneBlanco(t);
    if (t.isEmpty()) return false;
    QStringList vormen{VolleNaam(d), KorteNaam(d), AfgekorteNaam(d)};
    vormen << NaamVormen(d) << NaamVormen(d, true);   // as the name gives way: initials, a short infix
    for (const QString& vorm : vormen)
        if (vorm.startsWith(t)) return true;
    return false;
}

// Both players of the pair show in a pair's name as drawn (without its code in front).
inline bool ToontPaar(const QString& tekst, const ToetsPaar& p) {
    const auto [a, b] = SplitsPaarNaam(tekst);
    if (p.eerste.leeg()) return ToontSpeler(a, p.tweede);
    if (p.tweede.leeg()) return ToontSpeler(a, p.eerste);
    return ToontSpeler(a, p.eerste) && ToontSpeler(b, p.tweede);
}

// The texts of page `pagina` that show a pair of the table (both players, ToontPaar); each
// goes to `elk` with its pair when that is given.
inline std::vector<Tekenopdracht> GetoondeParen(
    const Opnamevlak& v, int pagina = 1,
    const std::function<void(const Tekenopdracht&, const ToetsPaar&)>& elk = {}) {
    std::vector<Tekenopdracht> r;
    for (const auto& t : v.tekstenOpPagina(pagina))
        for (const auto& p : ToetsPaarnamen())
            if (ToontPaar(t.tekst, p)) {
                r.push_back(t);
                if (elk) elk(t, p);
                break;
            }
    return r;
}

// The texts of a recording that hold a name (as `isNaam` says) and run over what follows
// them on their row: the next text, or a vertical rule (a line or a frame's side) that
// crosses the row. Each fault as "page: text | what it runs over".
inline QStringList NamenOverDeKolom(const Opnamevlak& v, const std::function<bool(const QString&)>& isNaam,
                                     double marge = 0.05) {
    struct Rand {
        double x, van, tot;
    };
    QStringList fouten;
    for (int pagina = 1; pagina <= std::max(1, v.aantalPaginas()); ++pagina) {
        const auto teksten = v.tekstenOpPagina(pagina);
        std::vector<Rand> randen;
        for (const auto& o : v.opPagina(pagina)) {
            if (o.soort == Opdrachtsoort::Lijn && std::abs(o.x2 - o.x) < 1e-6 && std::abs(o.y2 - o.y) > 1e-6)
                randen.push_back({o.x, std::min(o.y, o.y2), std::max(o.y, o.y2)});
            if (o.soort == Opdrachtsoort::Rechthoek) {
                randen.push_back({o.x, o.y, o.y + o.hoogte});
                randen.push_back({o.x + o.breedte, o.y, o.y + o.hoogte});
            }
        }
        for (const auto& t : teksten) {
            if (t.tekst.trimmed().isEmpty() || !isNaam(t.tekst)) continue;
            const double midden = t.y + t.hoogte / 2;
            for (const auto& u : teksten) {
                if (&u == &t || u.tekst.trimmed().isEmpty()) continue;
                const double uMidden = u.y + u.hoogte / 2;
                if (std::abs(uMidden - midden) >= std::min(t.hoogte, u.hoogte) / 2) continue;
                if (u.links >= t.links + marge && u.links < t.rechts() - marge)
                    fouten << QStringLiteral("%1: %2 | %3").arg(pagina).arg(t.tekst, u.tekst);
            }
            for (const Rand& r : randen) {
                if (midden <= r.van || midden >= r.tot) continue;
                if (t.links < r.x - marge && t.rechts() > r.x + marge)
                    fouten << QStringLiteral("%1: %2 | rand op x = %3").arg(pagina).arg(t.tekst).arg(r.x);
            }
        }
    }
    return fouten;
}

// A text that holds the beginning of a surname of the table (its first three letters).
inline bool HeeftToetsNaam(const QString& tekst) {
    for (const auto& p : ToetsPaarnamen())
        for (const Naamdelen* d : {&p.eerste, &p.tweede})
            if (!d->achternaam.isEmpty() && tekst.contains(d->achternaam.left(3))) return true;
    return false;
}

}  // namespace tlm::toets
