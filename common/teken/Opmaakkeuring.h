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
// "page: what | what it meets"; and every drawn name of the long players (Naamfouten) that
// is not whole and not visibly cut with "…", or that is cut or drawn below the readable floor
// while its row has room for more.
//
// To look at the real thing: with TLM_TOETS_PDF naming a folder, every recording the check
// sees is written there as a PDF (1.pdf, 2.pdf, ... in the order checked), for pdftoppm.

#include "Namen.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tlm::toets {

// The club, the session and the players whose names are longest in a Dutch club's register.
inline QString LangeClubnaam() {
    return QString::fromUtf16(u"Bridgeclub 't Hoekje van Café De Zwaan 's-Hertogenbosch-Zuid");
}
// 70 characters.
inline QString LangeZittingnaam() {
    return QStringLiteral("Donderdagmiddag Voorjaarscompetitie 2027 ronde 3 zitting 2 lijn A en B");
}
// The first two make a pair of 101 characters; an infix with an apostrophe, one before the
// surname ("d'") and one of its own ("'t"); first names of three words, of initials, none
// written out.
inline const std::vector<Naamdelen>& LangeSpelers() {
    static const std::vector<Naamdelen> spelers = {
        {"Hendrikus Antonius Maria", "van 't", "Veld-Groot Wassink"},
        {"Geertruida", "van der", "Meulen-Schuttevaer-Zwanenburg"},
        {"Cornelia", "van den", "Bosch-Hoogeveen-Schimmelpenninck"},
        {"P.", "", "Janssen"},
        {QString::fromUtf16(u"Françoise"), "d'", QString::fromUtf16(u"Ancona-Lefébure")},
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

// What the check of drawn names takes as given.
struct Naamkeuring {
    // The players whose names the drawing was given; the long players when empty.
    std::vector<Naamdelen> spelers;
    // The place shows infix and surname ("van den Heuvel-Brinkhorst", "vd Heuvel-Brinkhorst"),
    // or the first names with "vd" and "v" ("Anne-Marie vd Heuvel-Brinkhorst"), as the form its
    // list documents, so that form is whole too.
    bool korteVorm = false;
    // The smallest readable size in points (a preview at a zoom passes the floor times it).
    double vloer = 6.0;
    // Free millimetres beside a cut or too small name that count as room for more.
    double ruimte = 5.0;
    // A name drawn smaller than its row's own size counts as cut for the room beside it. Off
    // only for a document whose columns are not yet given the room their row has.
    bool rijMaat = true;
};

// The players as a list shows them in columns of their own: the surname in one, the first
// names with the infix in the next (or the infix in a column of its own too); each column's
// text is a name of its own to the check.
inline std::vector<Naamdelen> NaamVelden(const std::vector<Naamdelen>& spelers, bool losTussenvoegsel = false) {
    std::vector<Naamdelen> uit;
    const auto voeg = [&uit](const QString& t) {
        if (!GewoneBlanco(t).isEmpty()) uit.push_back({QString(), QString(), t});
    };
    for (const Naamdelen& d : spelers) {
        voeg(d.achternaam);
        if (losTussenvoegsel) {
            voeg(d.voornaam);
            voeg(d.tussenvoegsel);
        } else {
            voeg(VoegNaamSamen({d.voornaam, d.tussenvoegsel}));
        }
    }
    return uit;
}

namespace naamkeuring {

inline const QString& Beletsel() {
    static const QString teken(QChar(0x2026));
    return teken;
}

// How far `tekst` from `van` on and `vorm` agree, character by character.
inline qsizetype GelijkBegin(const QString& tekst, qsizetype van, const QString& vorm) {
    qsizetype n = 0;
    while (van + n < tekst.size() && n < vorm.size() && tekst[van + n] == vorm[n]) ++n;
    return n;
}

struct Treffer {
    qsizetype begin = 0, lengte = 0;
    bool heel = false, gemerkt = false;
    size_t speler = 0;
    // Where the surname begins in the form it agrees with, and whether that form has given way
    // (initials, a short infix) or still writes the first names out.
    qsizetype achternaamBegin = 0;
    bool verkort = false, voluit = false;
    bool kaal = false;   // a form without the first names the register gives
};

// The places in `tekst` where a player's name (in a form the place may show) begins: at each
// word's start, the longest agreement with a form; a whole form, or a part of eight or more
// characters, or a part followed by the mark of a cut.
inline std::vector<Treffer> Treffers(const QString& tekst, const std::vector<Naamdelen>& spelers, bool kort,
                                      const QStringList& paginaTeksten) {
    std::vector<Treffer> uit;
    for (qsizetype s = 0; s < tekst.size(); ++s) {
        if (s > 0 && (tekst[s - 1].isLetter() || tekst[s - 1] == u'\'')) continue;
        Treffer beste;
        for (size_t i = 0; i < spelers.size(); ++i) {
            // The forms the place shows as the whole name, then those of the one order in which a
            // name gives way (initials, the infix short).
            QStringList vormen{VolleNaam(spelers[i])};
            if (kort)
                vormen << KorteNaam(spelers[i]) << AfgekorteNaam(spelers[i])
                       << VoegNaamSamen({spelers[i].voornaam, AfgekorteNaam(spelers[i])});
            const qsizetype eigen = vormen.size();
            vormen << NaamVormen(spelers[i]);
            const qsizetype volledig = vormen.size();
            // Without first names: the place's own form in a short list; elsewhere the form a
            // name takes only where nothing with its initials fits.
            vormen << NaamVormen(spelers[i], true) << GewoneBlanco(spelers[i].achternaam);
            const QString achter = GewoneBlanco(spelers[i].achternaam);
            const QString voor = GewoneBlanco(spelers[i].voornaam);
            for (qsizetype vi = 0; vi < vormen.size(); ++vi) {
                const QString& vorm = vormen[vi];
                if (vorm.isEmpty()) continue;
                const qsizetype n = GelijkBegin(tekst, s, vorm);
                if (n == 0) continue;
                Treffer t{s, n, n == vorm.size(), false, i};
                t.achternaamBegin = vorm.endsWith(achter) ? vorm.size() - achter.size() : 0;
                t.verkort = vi >= eigen && !vormen.mid(0, eigen).contains(vorm);
                t.kaal = !kort && vi >= volledig && !vormen.mid(0, volledig).contains(vorm) &&
                         !GewoneBlanco(spelers[i].voornaam).isEmpty();
                t.voluit = !voor.isEmpty() && Voorletters(voor) != voor && vorm.contains(voor);
                // Another word that begins as the name does ("Oldenbarneveltstraat").
                if (s + n < tekst.size() && tekst[s + n].isLetterOrNumber()) {
                    if (t.heel || !tekst.mid(s + n).startsWith(Beletsel())) continue;
                }
                if (!t.heel) {
                    const QString na = tekst.mid(s + n);
                    t.gemerkt = na.startsWith(Beletsel());
                    // A name broken over two lines: the rest begins another text.
                    if (!t.gemerkt && na.trimmed().isEmpty()) {
                        const QString rest = GewoneBlanco(vorm.mid(n));
                        for (const QString& ander : paginaTeksten)
                            if (!rest.isEmpty() && GewoneBlanco(ander).startsWith(rest)) t.heel = true;
                    }
                    if (!t.heel && !t.gemerkt && n < 8) continue;
                    // One or two letters before a mark ("lijn A…") are no initials of a name.
                    if (!t.heel && n < 3) continue;
                }
                // Of two alike, the one that is whole or marked, then a form with the first
                // names (or of a place that shows none) before one without them.
                const bool beter = t.lengte > beste.lengte ||
                                   (t.lengte == beste.lengte && (t.heel || t.gemerkt) && !(beste.heel || beste.gemerkt)) ||
                                   (t.lengte == beste.lengte && (t.heel || t.gemerkt) == (beste.heel || beste.gemerkt) &&
                                    beste.kaal && !t.kaal);
                if (beste.lengte == 0 || beter) beste = t;
            }
        }
        if (beste.lengte == 0) continue;
        uit.push_back(beste);
        s = beste.begin + beste.lengte - 1;
    }
    return uit;
}

// The free millimetres beside a text on its row, on the side it grows to: up to the nearest
// text, rule, frame side or picture of the row, else to the edge of what the page holds.
inline double RuimteNaast(const Tekenopdracht& t, const std::vector<Tekenopdracht>& pagina) {
    double links = std::numeric_limits<double>::infinity(), rechts = -links;
    for (const auto& o : pagina) {
        if (o.soort == Opdrachtsoort::Tekst && o.tekst.trimmed().isEmpty()) continue;
        const Kader k = KaderVan(o);
        links = std::min(links, k.links);
        rechts = std::max(rechts, k.rechts);
    }
    const double boven = t.y, onder = t.y + t.hoogte, midden = (boven + onder) / 2;
    // A rule that runs under the text (or just over it) and past both its ends marks the width
    // of the table or form it belongs to: a form beside it on the sheet is no room of its own.
    for (const auto& o : pagina) {
        const bool lijn = o.soort == Opdrachtsoort::Lijn && std::abs(o.y2 - o.y) < 1e-6;
        if (!lijn && o.soort != Opdrachtsoort::Rechthoek) continue;
        const Kader k = KaderVan(o);
        for (const double y : {k.boven, k.onder}) {
            if (y < boven - 4.0 || y > onder + 8.0) continue;
            if (k.links > t.links + 0.05 || k.rechts < t.rechts() - 0.05) continue;
            links = std::max(links, k.links);
            rechts = std::min(rechts, k.rechts);
        }
    }
    // A text right-aligned just above or below that ends right of this one marks the right
    // edge of their column (a card's "Leentafel: A2" over its opponents).
    for (const auto& o : pagina) {
        if (o.soort != Opdrachtsoort::Tekst || o.uitlijning != Uitlijning::Rechts || o.tekst.trimmed().isEmpty()) continue;
        if (o.y + o.hoogte > boven - 0.05 && o.y < onder + 0.05) continue;   // on this row
        if (o.y + o.hoogte < boven - 8.0 || o.y > onder + 8.0) continue;
        if (o.rechts() >= t.rechts() - 0.05 && o.links < t.rechts()) rechts = std::min(rechts, o.rechts());
    }
    double vrijLinks = t.links - links, vrijRechts = rechts - t.rechts();
    const auto tegen = [&](double van, double tot) {
        if (tot <= t.links + 0.05) vrijLinks = std::min(vrijLinks, t.links - tot);
        if (van >= t.rechts() - 0.05) vrijRechts = std::min(vrijRechts, van - t.rechts());
    };
    for (const auto& o : pagina) {
        if (&o == &t) continue;
        const Kader k = KaderVan(o);
        switch (o.soort) {
        case Opdrachtsoort::Tekst:
            if (o.tekst.trimmed().isEmpty()) break;
            if (std::min(onder, k.onder) - std::max(boven, k.boven) > std::min(t.hoogte, k.hoogte()) / 3.0)
                tegen(k.links, k.rechts);
            break;
        case Opdrachtsoort::Afbeelding:
            if (std::min(onder, k.onder) - std::max(boven, k.boven) > 0.0) tegen(k.links, k.rechts);
            break;
        case Opdrachtsoort::Lijn:
            if (std::abs(o.x2 - o.x) < 1e-6 && k.boven < midden && k.onder > midden) tegen(o.x, o.x);
            break;
        case Opdrachtsoort::Rechthoek:
            if (k.boven < midden && k.onder > midden) {
                tegen(k.links, k.links);
                tegen(k.rechts, k.rechts);
            }
            break;
        case Opdrachtsoort::Vlak:
            // A filled box the text stands in (a label, a band) is its cell.
            if (k.boven < midden && k.onder > midden && k.links <= t.links + 0.05 && k.rechts >= t.rechts() - 0.05) {
                tegen(k.links, k.links);
                tegen(k.rechts, k.rechts);
            }
            break;
        }
    }
    vrijLinks = std::max(0.0, vrijLinks);
    vrijRechts = std::max(0.0, vrijRechts);
    switch (t.uitlijning) {
    case Uitlijning::Links: return vrijRechts;
    case Uitlijning::Rechts: return vrijLinks;
    case Uitlijning::Midden: return 2 * std::min(vrijLinks, vrijRechts);
    }
    return 0.0;
}

}  // namespace naamkeuring

// Every drawn name of the players `k` names that is not shown as it should be, each as
// "page: text | what is wrong":
// - a name is drawn whole, or cut with "…" behind what it shows ("| zonder …" when cut without
//   it, "| zonder voornaam" when infix and surname stand alone where the whole name belongs);
// - a name that is cut, drawn below the readable floor or smaller than its row's own size, has no more than `k.ruimte` mm free beside it on its row
//   ("| ingekort met ruimte", "| te klein met ruimte");
// - a name gives way in the one order: its first names to initials before its surname is cut,
//   and nothing cut before the surname begins ("| ingekort voor de achternaam").
inline QStringList Naamfouten(const Opnamevlak& v, const Naamkeuring& k = {}) {
    const std::vector<Naamdelen>& spelers = k.spelers.empty() ? LangeSpelers() : k.spelers;
    QStringList fouten;
    // A name broken over two lines may go on on the next page: every text of the recording.
    QStringList paginaTeksten;
    for (const auto& o : v.vanSoort(Opdrachtsoort::Tekst)) paginaTeksten << o.tekst;
    for (int pagina = 1; pagina <= v.aantalPaginas(); ++pagina) {
        const std::vector<Tekenopdracht> alles = v.opPagina(pagina);
        for (const auto& t : alles) {
            if (t.soort != Opdrachtsoort::Tekst || t.tekst.trimmed().isEmpty()) continue;
            const auto treffers = naamkeuring::Treffers(t.tekst, spelers, k.korteVorm, paginaTeksten);
            const auto fout = [&](const QString& wat) {
                fouten << QStringLiteral("%1: %2 | %3").arg(pagina).arg(t.tekst, wat);
            };
            bool ingekort = false;
            for (const auto& tr : treffers) {
                if (tr.gemerkt) {
                    ingekort = true;
                    // The surname goes last: first names to initials before it is cut, and
                    // nothing cut before it begins.
                    if (tr.lengte <= tr.achternaamBegin || tr.voluit)
                        fout(QStringLiteral("ingekort voor de achternaam"));
                } else if (!tr.heel) {
                    fout(QStringLiteral("zonder \u2026"));
                }
            }
            // The second line of a name broken over two: the rest of a form whose beginning ends
            // another text.
            qsizetype vervolg = 0;
            for (const Naamdelen& d : spelers) {
                const QString vorm = VolleNaam(d);
                for (qsizetype n = 1; n < vorm.size(); ++n) {
                    if (vorm[n] != u' ' && vorm[n - 1] != u'-') continue;
                    const QString kop = vorm.left(n).trimmed(), rest = vorm.mid(n).trimmed();
                    if (!GewoneBlanco(t.tekst).startsWith(rest)) continue;
                    for (const QString& ander : paginaTeksten)
                        if (GewoneBlanco(ander).endsWith(kop)) vervolg = std::max(vervolg, rest.size());
                }
            }
            // A form without first names, not the rest of a name broken over two lines.
            const bool kaal = std::any_of(treffers.begin(), treffers.end(),
                                          [&](const auto& tr) { return tr.kaal && tr.heel && tr.begin >= vervolg; });
            // Infix and surname without the first name the register gives.
            if (!k.korteVorm)
                for (size_t i = 0; i < spelers.size(); ++i) {
                    const Naamdelen& d = spelers[i];
                    if (GewoneBlanco(d.voornaam).isEmpty() || GewoneBlanco(d.achternaam).size() < 5) continue;
                    const QString begin = GewoneBlanco(d.achternaam).left(8);
                    for (qsizetype p = t.tekst.indexOf(begin); p >= 0; p = t.tekst.indexOf(begin, p + 1)) {
                        const bool gedekt = p < vervolg || std::any_of(treffers.begin(), treffers.end(), [&](const auto& tr) {
                            return p >= tr.begin && p < tr.begin + tr.lengte;
                        });
                        if (!gedekt) {
                            fout(QStringLiteral("zonder voornaam"));
                            break;
                        }
                    }
                }
            if (treffers.empty()) continue;
            // Below the floor, or smaller than its row's own size.
            const bool klein = t.lettertype.punten < k.vloer - 1e-6 ||
                               (k.rijMaat && t.rijPunten > 0.0 && t.lettertype.punten < t.rijPunten - 1e-6);
            const double vrij = naamkeuring::RuimteNaast(t, alles);
            // Infix and surname alone only where even the initials found no room: at the
            // floor, the place full.
            if (kaal && (t.lettertype.punten > k.vloer + 1e-6 || vrij > k.ruimte)) fout(QStringLiteral("zonder voornaam"));
            if (!ingekort && !klein) continue;
            if (vrij > k.ruimte)
                fout(QStringLiteral("%1 met ruimte (%2 mm, %3 pt)")
                         .arg(ingekort ? QStringLiteral("ingekort") : QStringLiteral("te klein"))
                         .arg(vrij, 0, 'f', 1)
                         .arg(t.lettertype.punten, 0, 'f', 1));
        }
    }
    fouten.removeDuplicates();
    return fouten;
}

// Every fault of layout on every page of the recording (see above). `marge` is the room in mm a
// text may touch a rule or the edge by.
// Writes the recording as the next PDF of the folder TLM_TOETS_PDF names, when it names one.
inline void BewaarVoorInzage(const Opnamevlak& v) {
    const QString map = qEnvironmentVariable("TLM_TOETS_PDF");
    if (map.isEmpty() || v.aantalPaginas() == 0) return;
    static int volgnummer = 0;
    OpnameDocument doc(v);
    static_cast<void>(SchrijfPdf(QDir(map).filePath(QString::number(++volgnummer) + QStringLiteral(".pdf")), doc,
                                 {.maakMap = true}));
}

inline QStringList Opmaakfouten(const Opnamevlak& v, const Naamkeuring& namen, double marge = 0.3) {
    BewaarVoorInzage(v);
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
    fouten << Naamfouten(v, namen);
    fouten.removeDuplicates();
    return fouten;
}
inline QStringList Opmaakfouten(const Opnamevlak& v, double marge = 0.3) { return Opmaakfouten(v, {}, marge); }

// The texts of a recording, for a message when a test fails.
inline QString Teksten(const Opnamevlak& v) { return v.tekstregels().join(QStringLiteral(" | ")); }

}  // namespace tlm::toets
