#include "BordTekening.h"

#include "Namen.h"

#include "BordStaat.h"
#include "Naampassing.h"
#include "Tekenvlak.h"

#include "Getallen.h"

#include <algorithm>

namespace afmelding::BordTekening {

double BordBreedte(const BordStaat& st) { return st.KolomPosities[8] + st.BordRechtsMarge; }
int GetekendeRegels(const BordStaat& st) { return std::max(st.BordTabel.N(), st.BordTabel.N() == 0 ? st.AantalRasterRegels : 0); }
double BordHoogte(const BordStaat& st) { return GetekendeRegels(st) * st.RegelHoogte; }
double BeschikbaarBreedte(const BordStaat& st) { return st.NaamKolomBreedte + st.BeschikbaarExtraBreedte; }
double BeschikbaarHoogte(const BordStaat& st) {
    return std::max<double>(1, static_cast<double>(st.lblN.size()) - 1) * st.RegelHoogte + 1;
}

QString LabelNaam(const Naamlabel& l) {
    const int m = l.tekst.indexOf(QStringLiteral("#1#"));
    return (m >= 0 ? l.tekst.left(m) : l.tekst).trimmed();
}

tlm::Lettertype SpelerLettertype(const BordStaat& st) {
    tlm::Lettertype f;
    f.naam = st.LettertypeTabel.value(st.SpelerLettertype, QStringLiteral("Arial"));
    f.punten = st.LettergrootteTabel[static_cast<size_t>(std::clamp(st.SpelerLettergrootte, 0, 2))];
    return f;
}

void TekenKolomkoppen(tlm::Tekenvlak& v, const BordStaat& st) {
    tlm::Lettertype f;
    f.naam = QStringLiteral("Arial");
    f.punten = 8;
    f.vet = true;
    v.zetLettertype(f);
    v.zetKleur(QColor(0, 0, 255));
    const bool indiv = st.IsIndividueel == 1;
    const QString hulp = st.HulpkolomTonen == 1 ? QStringLiteral("Hulpkolom") : QString();
    const QString koppen[8] = {QString(), QStringLiteral("Lijn"), hulp,
                               indiv ? QStringLiteral("Speler") : QStringLiteral("Speler1"),
                               indiv ? QString() : QStringLiteral("+"),
                               indiv ? QString() : QStringLiteral("Speler2"), hulp, QStringLiteral("Regnr")};
    // Centred over the columns; "Regnr" a little to the left.
    for (int c = 1; c <= 7; ++c) {
        const double links = st.KolomPosities[static_cast<size_t>(c)], breedte = st.KolomPosities[static_cast<size_t>(c) + 1] - links;
        const double x = st.KolomMarge + links + (breedte - v.tekstBreedte(koppen[c])) / 2 - (c == 7 ? 1.5 : 0);
        if (!koppen[c].isEmpty()) v.tekst(x, 0, koppen[c]);
    }
    v.zetKleur(Qt::black);
}

void TekenLabel(tlm::Tekenvlak& v, const BordStaat& st, const Naamlabel& l, double x, double y) {
    const double b = st.NaamKolomBreedte - 2 * st.BeschikbaarLinks, h = st.RegelHoogte - 2 * st.BordBoven;
    v.vulRechthoek(x, y, b, h, GroepKleur(st, l.groep));
    v.zetKleur(Qt::black);
    v.zetLettertype(SpelerLettertype(st));
    // The name within the label, left of its marks: smaller or cut with a mark when long.
    const bool lijnInfo = st.AfmeldadresModus == 1 && st.ToonLijnInfo == 1;
    const double rechts = b - 0.3 - (lijnInfo ? st.LijnInfoBreedte + 0.5 : 0.0) - (l.zoekStip ? h - 0.5 : 0.0);
    tlm::TekenPassend(v, x + 0.3, std::max(1.0, rechts - 0.3), v.midden(y, h), LabelNaam(l), tlm::Passing{.naam = true});
    if (lijnInfo) {
        // The line-info marker: filled in the colour of the player's line of the recent round
        // (black beyond the colour order), an empty black box when he played in none.
        const double mx = x + b - st.LijnInfoBreedte - 0.5, my = y + (h - st.LijnInfoHoogte) / 2;
        if (const int j = LijnVanLabel(st, l); j > 0) {
            const bool inVolgorde = j < static_cast<int>(st.LijnKleurTabel.size());
            const QColor kleur = inVolgorde ? st.LijnKleuren[static_cast<size_t>(
                                                  std::clamp(st.LijnKleurTabel[static_cast<size_t>(j)], 0, 6))]
                                            : QColor(Qt::black);
            v.vulRechthoek(mx, my, st.LijnInfoBreedte, st.LijnInfoHoogte, kleur.isValid() ? kleur : QColor(Qt::black));
        } else {
            v.zetKleur(Qt::black);
            v.zetLijndikte(0.1);
            v.rechthoek(mx, my, st.LijnInfoBreedte, st.LijnInfoHoogte);
        }
    }
    if (l.zoekStip) {
        // The blue mark of a found name, inside the right end of the label.
        const double d = h - 1, a = (h - d) / 2;
        v.vulRechthoek(x + b - d - a, y + a - 0.1, d, d, QColor(0, 0, 255));
    }
}

namespace {

// Column 1 text stands white on the strong blue and red bands, black on the others.
bool BtWitOpBand(const QColor& band) { return band == QColor(0, 0, 255) || band == QColor(255, 0, 0); }

// An absent pair (columns 3 to 5) or an absent player (column 3): a grey box with a dark
// cross and a white text.
void BtAfwezigVak(tlm::Tekenvlak& v, const BordStaat& st, double top, int totKolom, const QString& tekst) {
    const auto& K = st.KolomPosities;
    const double x0 = st.KolomMarge + K[3] + st.BeschikbaarLinks, y0 = top + st.BordBoven;
    const double w = K[static_cast<size_t>(totKolom)] - K[3] - 2 * st.BeschikbaarLinks;
    const double h = st.RegelHoogte - 2 * st.BordBoven;
    v.vulRechthoek(x0, y0, w, st.RegelHoogte - st.BordBoven, QColor(140, 140, 140));
    v.zetKleur(QColor(90, 90, 90));
    v.lijn(x0, y0, x0 + w, y0 + h);
    v.lijn(x0, y0 + h, x0 + w, y0);
    v.zetKleur(Qt::white);
    const double x = x0 + static_cast<double>(tlm::RondHalfEven(K[static_cast<size_t>(totKolom)] - x0 - v.tekstBreedte(tekst))) / 2;
    const double y = y0 + static_cast<double>(tlm::RondHalfEven(st.RegelHoogte - v.tekstHoogte())) / 2;
    v.tekst(x, y, tekst);
    v.zetKleur(Qt::black);
}

}  // namespace

void TekenBord(tlm::Tekenvlak& v, const BordStaat& st, int van, int tot) {
    const double H = st.RegelHoogte, B = BordBreedte(st), M = st.KolomMarge;
    const int regels = GetekendeRegels(st);
    const int rijen = st.BordTabel.N();
    if (van < 1) van = 1;
    if (tot < 1 || tot > regels) tot = regels;
    const auto zichtbaar = [&](int r) { return r >= van && r <= tot; };
    const auto x = [&](int c) { return st.KolomPosities[static_cast<size_t>(c)]; };
    const auto top = [&](int r) { return (r - 1) * H + st.BordLinks; };
    v.vulRechthoek(0, top(van), B, (tot - van + 1) * H, Qt::white);

    // Line cells in the line colours, and the yellow auxiliary places first (labels go on top).
    for (int r = van; r <= std::min(tot, rijen); ++r) {
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty() || c1[0].unicode() < 65) continue;
        const int lijn = c1[0].unicode() - 64;
        v.vulRechthoek(M, top(r), x(2) - x(1), H, LijnKleur(st, lijn));
    }
    for (const Markering& m : st.Markeringen)
        if (m.soort == MarkSoort::Geel && zichtbaar(m.regel))
            v.vulRechthoek(M + x(m.kolom), top(m.regel), st.NaamKolomBreedte, H, QColor(255, 255, 0));

    // Texts of the cells that hold no label.
    const tlm::Lettertype f = SpelerLettertype(st);
    const bool indiv = st.IsIndividueel == 1;
    for (int r = van; r <= std::min(tot, rijen); ++r) {
        const double y = top(r);
        const bool afwezig = st.BordTabel(r, 3) == u"0" && (indiv || st.BordTabel(r, 5) == u"0");
        for (int c = 1; c <= 7; ++c) {
            QString cel = st.BordTabel(r, c);
            if (cel.isEmpty() || cel.startsWith(QStringLiteral("lbl"))) continue;
            if (afwezig && (c == 3 || (!indiv && c == 5))) continue;  // under the absent box
            tlm::Lettertype lt = f;
            QColor kleur = Qt::black;
            bool doorgestreept = false;
            if (c == 1 && cel[0].unicode() >= 65) {
                lt.vet = true;
                if (BtWitOpBand(LijnKleur(st, cel[0].unicode() - 64))) kleur = Qt::white;
            }
            if (c == 2 || c == 3 || c == 5 || c == 6) {
                // ":" and "-" mark a side text: bold in the warning colour, "-" struck through.
                if (cel.startsWith(u':')) {
                    cel.remove(0, 1);
                    lt.vet = true;
                    kleur = st.WaarschuwingsKleur;
                }
                if (cel.startsWith(u'-')) {
                    cel.remove(0, 1);
                    lt.vet = true;
                    kleur = st.WaarschuwingsKleur;
                    doorgestreept = true;
                }
                if (cel.contains(st.NaamOntbreekt)) {
                    kleur = QColor(100, 100, 100);
                    cel = QStringLiteral("      ") + cel;
                }
            }
            v.zetLettertype(lt);
            v.zetKleur(kleur);
            const double ty = v.midden(y, H);
            if (c == 1 || c == 4 || c == 7) {
                v.tekst(M + x(c) + (x(c + 1) - x(c) - v.tekstBreedte(cel)) / 2, ty, cel);
            } else {
                // A side text is a name too (typed, or the trace of a player moved away): it
                // fits its cell, smaller or cut with a mark, never over the next column.
                const double links = M + x(c) + 0.5;
                const tlm::PassendeTekst p = tlm::TekenPassend(v, links, std::max(1.0, x(c + 1) - x(c) - 1.0), ty, cel, tlm::Passing{.naam = true});
                if (doorgestreept && !p.regels.isEmpty()) {
                    const double rechts = links + tlm::Breedte(v, p);
                    const double midden = ty + v.tekstHoogte() / 2;   // the line the text is centred on
                    v.zetLijndikte(0.15);
                    v.lijn(links, midden, rechts, midden);
                }
            }
        }
        if (afwezig)
            BtAfwezigVak(v, st, y, indiv ? 4 : 6, indiv ? QStringLiteral("Afwezige speler") : QStringLiteral("Afwezig paar"));
    }
    v.zetKleur(Qt::black);

    // Grid: the vertical lines as long as the rows, in whole millimetres.
    v.zetKleur(QColor(160, 160, 160));
    v.zetLijndikte(0.1);
    for (int r = van - 1; r <= tot; ++r) v.lijn(M + x(1), r * H + st.BordLinks, M + x(1) + x(8), r * H + st.BordLinks);
    const double lengte = static_cast<double>(tlm::RondHalfEven(regels * H));
    const double vanY = st.BordLinks + (van - 1) * H;
    const double totY = tot == regels ? st.BordLinks + lengte : std::min(st.BordLinks + tot * H, st.BordLinks + lengte);
    if (totY > vanY)
        for (int c = 1; c <= 8; ++c) v.lijn(M + x(c), vanY, M + x(c), totY);
    // The empty grid carries a "+" in every row.
    if (rijen == 0) {
        v.zetLettertype(f);
        v.zetKleur(Qt::black);
        const double b = v.tekstBreedte(QStringLiteral("+"));
        for (int r = van; r <= tot; ++r) v.tekst(M + x(4) + (x(5) - x(4) - b) / 2, v.midden(top(r), H), QStringLiteral("+"));
    }

    // Pairs that sit at one table all session: a magenta square just before the first player.
    if (st.ToonVastTafelPaar == 1 && st.AfmeldadresModus == 0 && !st.LijnSchemaLijst.isEmpty())
        for (int r = van; r <= std::min(tot, rijen); ++r) {
            const QString c1 = st.BordTabel(r, 1);
            if (!c1.isEmpty() && st.LijnSchemaLijst.contains(u'#' + c1 + u'#'))
                v.vulRechthoek(M + x(3) - 3, top(r) + 1, H - 2, H - 2, QColor(255, 0, 255));
        }

    // Fixed pairs: a grey box with a white "P" over the row's "+".
    for (int r : st.VastePaarRegels) {
        if (!zichtbaar(r)) continue;
        const double y = top(r);
        v.vulRechthoek(x(4) + M + 0.3, y + 0.5, 2.6, H - 1, QColor(100, 100, 100));
        tlm::Lettertype vet = f;
        vet.vet = true;
        v.zetLettertype(vet);
        v.zetKleur(Qt::white);
        v.tekst(x(4) + M + 0.8, v.midden(y, H), QStringLiteral("P"));
    }

    // Labels on their slots.
    for (size_t n = 1; n < st.lblN.size(); ++n) {
        const Naamlabel& l = st.lblN[n];
        if (l.opBord && zichtbaar(RegelOp(st, l.boven))) TekenLabel(v, st, l, l.links, l.boven);
    }

    // The marks of the check: the red block at the right end of a player place, the orange
    // "?" square just outside the pair's places.
    for (const Markering& m : st.Markeringen) {
        if (!zichtbaar(m.regel)) continue;
        const double y = top(m.regel);
        if (m.soort == MarkSoort::Rood) {
            v.vulRechthoek(M + x(m.kolom) + st.NaamKolomBreedte - 8 - 1, y + 0.5, 8, H - 1, QColor(255, 0, 0));
        } else if (m.soort == MarkSoort::Vraag && (m.kolom == 2 || m.kolom == 6)) {
            const double zijde = H - 1;
            tlm::Lettertype vet = f;
            vet.vet = true;
            v.zetLettertype(vet);
            v.zetKleur(Qt::black);
            if (m.kolom == 2) {
                v.vulRechthoek(M + x(3) - H - 3, y + 0.5, zijde, zijde, QColor(255, 127, 0));
                v.tekst(M + x(3) - 1.5 * H - 0.4, y + 2.2 - H / 2, QStringLiteral("?"));
            } else {
                v.vulRechthoek(M + x(6) + 1, y + 0.5, zijde, zijde, QColor(255, 127, 0));
                v.tekst(M + x(6) + 1.6, y + 0.3, QStringLiteral("?"));
            }
        }
    }
}

QString BeginLetter(const BordStaat& st, int n) {
    // The surname's first letter as the Dutch order files it: Çelik under C with Cas, ébert
    // under E, Ødegaard under O.
    const auto letter = [&st](int k) {
        const QString& e = st.lstHulp.value(k - 1);
        const qsizetype a = e.indexOf(QStringLiteral("#a$"));
        return a < 0 ? QString() : tlm::SorteerVorm(e.mid(a + 3, 1)).left(1).toUpper();
    };
    if (n < 1 || n > st.lstHulp.size()) return QString();
    const QString eigen = letter(n);
    return n > 1 && letter(n - 1) == eigen ? QString() : eigen;
}

int LijnVanLabel(const BordStaat& st, const Naamlabel& l) {
    const long long id = HaalIdUitTekst(l.tekst);
    if (id <= 0) return 0;
    const QString teken = u'-' + QString::number(id) + u'-';
    for (int j = 1; j < st.RondeSpelersPerLijn.size(); ++j)
        if (st.RondeSpelersPerLijn.at(j).contains(teken)) return j;
    return 0;
}

void TekenBeschikbaar(tlm::Tekenvlak& v, const BordStaat& st) {
    v.vulRechthoek(0, 0, BeschikbaarBreedte(st), BeschikbaarHoogte(st), QColor(240, 240, 240));
    if (st.AfmeldadresModus == 1) {
        // The member groups' strips right of the labels: each from its first player's row
        // down, painted over by the next group's.
        int c = 0, p = 0;
        for (int i = 0; i <= st.LedenGroepenTabel.rijen(); ++i) {
            c += tlm::GeheelDeel(tlm::Val(st.LedenGroepenTabel.waarde(i, 2)));
            const double y = p * st.RegelHoogte;
            v.vulRechthoek(st.NaamKolomBreedte + 0.3, y, st.BeschikbaarExtraBreedte,
                           std::max(0.0, BeschikbaarHoogte(st) - y), GroepKleur(st, i));
            p = c;
        }
        // The initials over the strips.
        v.zetKleur(Qt::black);
        v.zetLettertype(SpelerLettertype(st));
        for (int n = 1; n <= st.lstHulp.size(); ++n)
            if (const QString b = BeginLetter(st, n); !b.isEmpty())
                v.tekst(st.NaamKolomBreedte + 0.6, (n - 1) * st.RegelHoogte + st.BordLinks + st.BordBoven, b);
    }
    if (st.ZoekenAan) {
        v.zetKleur(QColor(255, 0, 0));
        v.zetLijndikte(1.2);
        v.rechthoek(0.3, 5, BeschikbaarBreedte(st) - 0.6, st.SelectieHoogte);
    }
    for (size_t n = 1; n < st.lblN.size(); ++n) {
        const Naamlabel& l = st.lblN[n];
        if (!l.opBord && l.zichtbaar) TekenLabel(v, st, l, l.links, l.boven);
    }
}

}  // namespace afmelding::BordTekening
