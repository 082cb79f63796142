#include "Naampassing.h"

#include "Lettertypen.h"
#include "Namen.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tlm {

namespace {

// The fonts to try, in order: the current one, its narrow face, then smaller sizes of the
// narrow face (or of the font itself) in half points down to the floor.
std::vector<Lettertype> Kandidaten(const Lettertype& l, const Passing& p) {
    std::vector<Lettertype> k{l};
    Lettertype basis = l;
    if (p.smal && LettertypeFamilie(l.naam) == QLatin1String("Liberation Sans")) {
        basis.naam = QStringLiteral("Arial Narrow");
        k.push_back(basis);
    }
    for (int stap = 1;; ++stap) {
        const double pt = l.punten - 0.5 * stap;
        if (pt < p.minPunten - 1e-9) break;
        Lettertype kleiner = basis;
        kleiner.punten = pt;
        k.push_back(kleiner);
    }
    return k;
}

// Where a text may go over to a second line: a pair's name only at its " - ", so each
// player has a line; another text at each blank and after each hyphen inside a word.
std::vector<std::pair<QString, QString>> Breuken(const QString& t) {
    std::vector<std::pair<QString, QString>> r;
    const auto [a, b] = SplitsPaarNaam(t);
    if (!b.isEmpty()) {
        r.emplace_back(a + QStringLiteral(" -"), b);
        return r;
    }
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
        if (IsBlanco(t[i])) {
            const QString links = GewoneBlanco(t.left(i)), rechts = GewoneBlanco(t.mid(i + 1));
            if (!links.isEmpty() && !rechts.isEmpty()) r.emplace_back(links, rechts);
        } else if (t[i] == u'-' && !IsBlanco(t[i - 1]) && !IsBlanco(t[i + 1])) {
            r.emplace_back(t.left(i + 1), t.mid(i + 1));
        }
    }
    return r;
}

}  // namespace

PassendeTekst PasTekst(const Tekenvlak& v, const QString& tekst, double breedte, const Passing& p) {
    return PasTekst(v, v.lettertype(), tekst, breedte, p);
}

PassendeTekst PasTekst(const Tekenvlak& v, const Lettertype& huidig, const QString& tekst, double breedte,
                       const Passing& p) {
    PassendeTekst uit;
    uit.lettertype = huidig;
    uit.regelHoogte = v.tekstHoogte(huidig);
    if (tekst.isEmpty()) return uit;

    const auto breed = [&v](const Lettertype& l, const QString& s) { return v.tekstBreedte(l, s); };
    const bool tweeRegels = p.regels >= 2;
    const auto breuken = tweeRegels ? Breuken(tekst) : std::vector<std::pair<QString, QString>>();
    const auto kandidaten = Kandidaten(huidig, p);

    const auto neem = [&](const Lettertype& l, QStringList regels, bool ingekort) {
        uit.lettertype = l;
        uit.regels = std::move(regels);
        uit.regelHoogte = v.tekstHoogte(l);
        uit.kleiner = !(l == huidig);
        uit.ingekort = ingekort;
        return uit;
    };
    const auto tweePassen = [&](const Lettertype& l) {
        return p.hoogte <= 0.0 || 2.0 * v.tekstHoogte(l) <= p.hoogte + 1e-9;
    };

    for (const Lettertype& l : kandidaten) {
        if (breed(l, tekst) <= breedte) return neem(l, {tekst}, false);
        if (!tweeRegels || !tweePassen(l)) continue;
        // Two lines: the most even split that fits.
        const std::pair<QString, QString>* beste = nullptr;
        double besteBreedte = 0.0;
        for (const auto& br : breuken) {
            const double b1 = breed(l, br.first), b2 = breed(l, br.second);
            if (b1 > breedte || b2 > breedte) continue;
            const double b = std::max(b1, b2);
            if (!beste || b < besteBreedte) {
                beste = &br;
                besteBreedte = b;
            }
        }
        if (beste) return neem(l, {beste->first, beste->second}, false);
    }

    // Nothing fits whole: the smallest font, cut with the mark.
    const Lettertype l = kandidaten.back();
    const Tekstmaat maat = [&](const QString& s) { return breed(l, s); };
    const auto [a, b] = SplitsPaarNaam(tekst);
    if (tweeRegels && tweePassen(l)) {
        if (!b.isEmpty()) {
            const QString streep = QStringLiteral(" -");
            const QString eerste = KnipNaam(a, breedte - breed(l, streep), maat, p.teken) + streep;
            return neem(l, {eerste, KnipNaam(b, breedte, maat, p.teken)}, true);
        }
        // The longest first line that fits at a break, else as many characters as fit.
        QString eerste, rest;
        for (const auto& br : breuken)
            if (breed(l, br.first) <= breedte && br.first.size() > eerste.size()) {
                eerste = br.first;
                rest = br.second;
            }
        if (eerste.isEmpty()) {
            qsizetype n = 1;
            while (n < tekst.size() && breed(l, tekst.left(n + 1)) <= breedte) ++n;
            eerste = tekst.left(n);
            rest = GewoneBlanco(tekst.mid(n));
        }
        if (rest.isEmpty()) return neem(l, {eerste}, true);
        return neem(l, {eerste, KnipNaam(rest, breedte, maat, p.teken)}, true);
    }
    if (!b.isEmpty()) return neem(l, {KnipPaarHelften(a, b, breedte, maat, p.teken)}, true);
    return neem(l, {KnipNaam(GewoneBlanco(tekst), breedte, maat, p.teken)}, true);
}

PassendeTekst TekenPassend(Tekenvlak& v, double links, double breedte, double y, const QString& tekst,
                           const Passing& p, Uitlijning u) {
    const PassendeTekst plan = PasTekst(v, tekst, breedte, p);
    if (plan.regels.isEmpty()) return plan;
    const Lettertype was = v.lettertype();
    const double hoogteWas = v.tekstHoogte();
    v.zetLettertype(plan.lettertype);
    double top = plan.regels.size() == 1 ? y + (hoogteWas - plan.regelHoogte) / 2.0 : y;
    for (const QString& regel : plan.regels) {
        v.tekstInKolom(links, breedte, top, regel, u);
        top += plan.regelHoogte;
    }
    v.zetLettertype(was);
    return plan;
}

std::vector<double> VerdeelBreedte(const Tekenvlak& v, const std::vector<Banddeel>& delen, double beschikbaar) {
    const size_t n = delen.size();
    std::vector<double> nodig(n, 0.0), ruimte(n, 0.0);
    std::vector<bool> open(n, false);
    double som = 0;
    for (size_t i = 0; i < n; ++i) {
        if (delen[i].tekst.isEmpty()) continue;
        nodig[i] = v.tekstBreedte(delen[i].lettertype, delen[i].tekst);
        som += nodig[i];
        open[i] = true;
    }
    beschikbaar = std::max(0.0, beschikbaar);
    if (som <= beschikbaar + 1e-9) return nodig;
    // Shares `rest` among the texts marked `open`: who needs less than an equal share keeps
    // what it needs, the others share what is left.
    const auto verdeel = [&](std::vector<bool> deelt, double rest) {
        size_t aantal = static_cast<size_t>(std::count(deelt.begin(), deelt.end(), true));
        for (bool veranderd = true; veranderd && aantal > 0;) {
            veranderd = false;
            const double deel = rest / static_cast<double>(aantal);
            for (size_t i = 0; i < n; ++i) {
                if (!deelt[i] || nodig[i] > deel) continue;
                ruimte[i] = nodig[i];
                rest -= nodig[i];
                deelt[i] = false;
                --aantal;
                veranderd = true;
            }
        }
        for (size_t i = 0; i < n; ++i)
            if (deelt[i]) ruimte[i] = rest / static_cast<double>(aantal);
    };
    verdeel(open, beschikbaar);
    // What a text fitted whole leaves goes to the texts that are cut.
    for (int ronde = 0; ronde < 4; ++ronde) {
        std::vector<bool> geknipt(n, false);
        double vrij = 0, geknipteRuimte = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!open[i]) continue;
            const PassendeTekst plan = PasTekst(v, delen[i].lettertype, delen[i].tekst, ruimte[i], delen[i].passing);
            if (plan.ingekort) {
                geknipt[i] = true;
                geknipteRuimte += ruimte[i];
            } else {
                const double gebruikt = std::min(ruimte[i], Breedte(v, plan));
                vrij += ruimte[i] - gebruikt;
                ruimte[i] = gebruikt;
            }
        }
        if (vrij < 0.05 || std::none_of(geknipt.begin(), geknipt.end(), [](bool b) { return b; })) break;
        verdeel(geknipt, geknipteRuimte + vrij);
    }
    return ruimte;
}

double Breedte(const Tekenvlak& v, const PassendeTekst& plan) {
    double breedste = 0.0;
    for (const QString& regel : plan.regels) breedste = std::max(breedste, v.tekstBreedte(plan.lettertype, regel));
    return breedste;
}

}  // namespace tlm
