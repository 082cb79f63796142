#include "Naampassing.h"

#include "Lettertypen.h"
#include "Namen.h"

#include <algorithm>
#include <cmath>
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

namespace {

// The players of a text that reads as a name: a pair "A - B" whose halves are names, or (where
// the place says it holds a name) one player.
struct Spelers {
    bool naam = false;
    Naamdelen eerste, tweede;
    QString voor;   // a code before the names ("A8 ", "Paar A5: "), drawn as it stands
};

// The players of `tekst` after the code `voor` that leads it, if any.
Spelers SpelersNa(const QString& tekst, const QString& voor, const Passing& p) {
    const auto [a, b] = SplitsPaarNaam(tekst.mid(voor.size()));
    if (!b.isEmpty()) {
        if (!IsSpelersnaam(a) || !IsSpelersnaam(b)) return {};
        return {true, NaamdelenUitTekst(a), NaamdelenUitTekst(b), voor};
    }
    if (!p.naam || !IsSpelersnaam(a)) return {};
    return {true, NaamdelenUitTekst(a), {}, voor};
}

Spelers SpelersIn(const QString& tekst, const Passing& p) {
    if (!p.spelers.empty()) return {true, p.spelers[0], p.spelers.size() > 1 ? p.spelers[1] : Naamdelen{}, {}};
    if (Spelers s = SpelersNa(tekst, QString(), p); s.naam) return s;
    // A pair's code before its names, up to three words of which the last holds a digit or
    // ends in a colon ("A8 ", "A1  ", "Paar A5: ", "Voor paar:  A4   "), with its blanks.
    Spelers beste;
    qsizetype i = 0;
    for (int woorden = 1; woorden <= 3; ++woorden) {
        while (i < tekst.size() && IsBlanco(tekst[i])) ++i;
        const qsizetype begin = i;
        while (i < tekst.size() && !IsBlanco(tekst[i])) ++i;
        if (i == begin || i >= tekst.size()) break;
        const QString woord = tekst.mid(begin, i - begin);
        qsizetype na = i;
        while (na < tekst.size() && IsBlanco(tekst[na])) ++na;
        const bool code = woord.endsWith(u':') || std::any_of(woord.begin(), woord.end(), [](QChar c) { return c.isDigit(); });
        if (!code) continue;
        if (Spelers s = SpelersNa(tekst, tekst.left(na), p); s.naam) beste = s;
    }
    return beste;
}

// The fonts grouped by size: the current font and its narrow face first, then each smaller size.
std::vector<std::vector<Lettertype>> PerGrootte(const std::vector<Lettertype>& kandidaten) {
    std::vector<std::vector<Lettertype>> groepen;
    for (const Lettertype& l : kandidaten) {
        if (groepen.empty() || std::abs(groepen.back().front().punten - l.punten) > 1e-9) groepen.emplace_back();
        groepen.back().push_back(l);
    }
    return groepen;
}

}  // namespace

PassendeTekst PasTekst(const Tekenvlak& v, const Lettertype& huidig, const QString& tekst, double breedte,
                       const Passing& p) {
    // A room given as the width a text measures (VerdeelBreedte) takes that text, whatever
    // the last bit of the sums that made it.
    breedte += 1e-9;
    PassendeTekst uit;
    uit.lettertype = huidig;
    uit.regelHoogte = v.tekstHoogte(huidig);
    if (tekst.isEmpty()) return uit;

    const auto breed = [&v](const Lettertype& l, const QString& s) { return v.tekstBreedte(l, s); };
    const bool tweeRegels = p.regels >= 2;
    const auto kandidaten = Kandidaten(huidig, p);
    const Spelers spelers = SpelersIn(tekst, p);
    // A name gives way in the one order of names: initials, the infix short, the surname last.
    const QString& achter = p.achter;
    const QString& voor = spelers.voor;
    QStringList vormen{tekst + achter};
    if (spelers.naam) {
        const QStringList namen = spelers.tweede.leeg() ? NaamVormen(spelers.eerste, p.kort)
                                                          : PaarNaamVormen(spelers.eerste, spelers.tweede, p.kort);
        for (const QString& n : namen)
            if (!vormen.contains(voor + n + achter)) vormen << voor + n + achter;
    }

    const auto neem = [&](const Lettertype& l, QStringList regels, bool ingekort, bool verkort) {
        uit.lettertype = l;
        uit.regels = std::move(regels);
        uit.regelHoogte = v.tekstHoogte(l);
        uit.kleiner = !(l == huidig);
        uit.ingekort = ingekort;
        uit.verkort = verkort || ingekort;
        return uit;
    };
    const auto tweePassen = [&](const Lettertype& l) {
        return p.hoogte <= 0.0 || 2.0 * v.tekstHoogte(l) <= p.hoogte + 1e-9;
    };

    // The whole text on one line, then on two, at each size; a name only down to a point
    // below its row's size, then at each size from the row's own down the next shorter form
    // of it before a smaller size.
    const double grens = spelers.naam ? huidig.punten - 1.0 : -1.0;
    const auto groepen = PerGrootte(kandidaten);
    for (int ronde = 0; ronde < 2; ++ronde) {
        for (const auto& groep : groepen) {
            if (ronde == 0 && groep.front().punten < grens - 1e-9) break;
            for (qsizetype i = ronde; i < (ronde == 0 ? 1 : vormen.size()); ++i) {
                const QString& vorm = vormen[i];
                for (const Lettertype& l : groep)
                    if (breed(l, vorm) <= breedte) {
                        // A name that did not fit at the half point above takes the largest
                        // size between that fits (to a hundredth of a point), so that it fills
                        // its room.
                        if ((spelers.naam || p.naam) && l.punten < huidig.punten - 1e-9) {
                            Lettertype beste = l, proef = l;
                            double laag = l.punten, hoog = std::min(l.punten + 0.5, huidig.punten);
                            for (int stap = 0; stap < 6; ++stap) {
                                proef.punten = std::round((laag + hoog) * 50.0) / 100.0;
                                if (proef.punten <= laag + 1e-9 || proef.punten >= hoog - 1e-9) break;
                                if (breed(proef, vorm) <= breedte) {
                                    beste = proef;
                                    laag = proef.punten;
                                } else {
                                    hoog = proef.punten;
                                }
                            }
                            return neem(beste, {vorm}, false, i > 0);
                        }
                        return neem(l, {vorm}, false, i > 0);
                    }
                if (!tweeRegels) continue;
                const auto breuken = Breuken(vorm);
                for (const Lettertype& l : groep) {
                    if (!tweePassen(l)) continue;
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
                    if (beste) return neem(l, {beste->first, beste->second}, false, i > 0);
                }
            }
        }
    }

    // Nothing fits whole: the smallest font, cut with the mark.
    const Lettertype l = kandidaten.back();
    const Tekstmaat maat = [&](const QString& s) { return breed(l, s); };
    const double ruimte = breedte - (achter.isEmpty() ? 0.0 : breed(l, achter));
    if (spelers.naam) {
        const double na = voor.isEmpty() ? 0.0 : breed(l, voor);
        if (spelers.tweede.leeg())
            return neem(l, {voor + PasNaam(spelers.eerste, ruimte - na, maat, p.teken, p.kort) + achter}, true, true);
        if (tweeRegels && tweePassen(l)) {
            const QString streep = QStringLiteral(" -");
            return neem(l, {voor + PasNaam(spelers.eerste, breedte - na - breed(l, streep), maat, p.teken, p.kort) + streep,
                            PasNaam(spelers.tweede, ruimte, maat, p.teken, p.kort) + achter},
                        true, true);
        }
        return neem(l, {voor + PasPaarNaam(spelers.eerste, spelers.tweede, ruimte - na, maat, p.teken, p.kort) + achter},
                    true, true);
    }
    if (!achter.isEmpty()) return neem(l, {KnipNaam(GewoneBlanco(tekst), ruimte, maat, p.teken) + achter}, true, true);
    const auto [a, b] = SplitsPaarNaam(tekst);
    if (tweeRegels && tweePassen(l)) {
        if (!b.isEmpty()) {
            const QString streep = QStringLiteral(" -");
            const QString eerste = KnipNaam(a, breedte - breed(l, streep), maat, p.teken) + streep;
            return neem(l, {eerste, KnipNaam(b, breedte, maat, p.teken)}, true, true);
        }
        const auto breuken = Breuken(tekst);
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
        if (rest.isEmpty()) return neem(l, {eerste}, true, true);
        return neem(l, {eerste, KnipNaam(rest, breedte, maat, p.teken)}, true, true);
    }
    if (!b.isEmpty()) return neem(l, {KnipPaarHelften(a, b, breedte, maat, p.teken)}, true, true);
    return neem(l, {KnipNaam(GewoneBlanco(tekst), breedte, maat, p.teken)}, true, true);
}

PassendeTekst TekenPassend(Tekenvlak& v, double links, double breedte, double y, const QString& tekst,
                           const Passing& p, Uitlijning u) {
    const PassendeTekst plan = PasTekst(v, tekst, breedte, p);
    if (plan.regels.isEmpty()) return plan;
    const Lettertype was = v.lettertype();
    const double hoogteWas = v.tekstHoogte();
    v.zetLettertype(plan.lettertype);
    // A name drawn smaller than its row's own size is drawn so on the record: on its widest
    // line, whose room beside it is the room the name had.
    const double rijWas = v.rijPunten();
    const bool kleiner = plan.lettertype.punten < was.punten - 1e-9;
    qsizetype breedste = 0;
    for (qsizetype i = 1; i < plan.regels.size(); ++i)
        if (v.tekstBreedte(plan.regels[i]) > v.tekstBreedte(plan.regels[breedste])) breedste = i;
    double top = plan.regels.size() == 1 ? y + (hoogteWas - plan.regelHoogte) / 2.0 : y;
    for (qsizetype i = 0; i < plan.regels.size(); ++i) {
        v.zetRijPunten(kleiner && i == breedste ? was.punten : rijWas);
        v.tekstInKolom(links, breedte, top, plan.regels[i], u);
        top += plan.regelHoogte;
    }
    v.zetLettertype(was);
    v.zetRijPunten(rijWas);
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
    // What a text fitted whole leaves goes to the texts that are cut, else to those drawn smaller.
    for (int ronde = 0; ronde < 4; ++ronde) {
        std::vector<PassendeTekst> plannen(n);
        bool iemandGeknipt = false;
        for (size_t i = 0; i < n; ++i) {
            if (!open[i]) continue;
            plannen[i] = PasTekst(v, delen[i].lettertype, delen[i].tekst, ruimte[i], delen[i].passing);
            iemandGeknipt = iemandGeknipt || plannen[i].ingekort;
        }
        // The texts cut take what the others leave; with none cut, those drawn smaller than
        // their own size take what the texts whole at their own size leave.
        std::vector<bool> krijgt(n, false);
        double vrij = 0, eigenRuimte = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!open[i]) continue;
            const PassendeTekst& plan = plannen[i];
            krijgt[i] = iemandGeknipt ? plan.ingekort : plan.lettertype.punten < delen[i].lettertype.punten - 1e-9;
            if (krijgt[i]) {
                eigenRuimte += ruimte[i];
            } else {
                const double gebruikt = std::min(ruimte[i], Breedte(v, plan));
                vrij += ruimte[i] - gebruikt;
                ruimte[i] = gebruikt;
            }
        }
        if (vrij < 0.05 || std::none_of(krijgt.begin(), krijgt.end(), [](bool b) { return b; })) break;
        verdeel(krijgt, eigenRuimte + vrij);
    }
    return ruimte;
}

double Breedte(const Tekenvlak& v, const PassendeTekst& plan) {
    double breedste = 0.0;
    for (const QString& regel : plan.regels) breedste = std::max(breedste, v.tekstBreedte(plan.lettertype, regel));
    return breedste;
}

}  // namespace tlm
