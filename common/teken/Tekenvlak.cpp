/*
 * Turns drawing calls in millimetres into self-contained operations and hands them to the back
 * end. A drawing method copies the current font, colour or pen width it needs into a
 * Tekenopdracht, so later state changes don't touch what was drawn before. Every operation passes
 * through voerUit, which begins the page if needed, stamps the page number and calls neemOp. Text
 * is measured through a cache owned by the surface, and alignment is resolved here, so a back end
 * receives the final left edge.
 */
#include "Tekenvlak.h"

#include "Lettertypen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace tlm {

// The metrics of the fonts a surface used, and the widths of the texts measured in them:
// a grid draws the same short texts ("12", "Tafel 3") thousands of times in a few fonts,
// and shaping a text is the costly part of drawing it.
class Tekstmaten {
public:
    // The reference lasts until a new font makes the cache empty itself, so use it at once and
    // don't store it.
    const QFontMetricsF& voor(const Lettertype& l) { return font(l).metriek; }

    // The width is in the units of the font metrics, not in mm; tekstBreedte does the conversion.
    double breedte(const Lettertype& l, const QString& s) {
        Font& f = font(l);
        const auto it = f.breedtes.constFind(s);
        if (it != f.breedtes.cend()) return *it;
        // A full table is emptied whole instead of entry by entry. That costs some measuring again
        // but never changes a result.
        if (f.breedtes.size() >= kMaxBreedtes) f.breedtes.clear();
        const double b = f.metriek.horizontalAdvance(s);
        f.breedtes.insert(s, b);
        return b;
    }

private:
    static constexpr qsizetype kMaxBreedtes = 20000;
    // A sheet's own fonts and, for the names that have to be fitted, their narrow faces and
    // smaller sizes (Naampassing.h): room for all of them, so none is measured anew.
    static constexpr size_t kMaxFonts = 64;
    struct Font {
        Lettertype lettertype;
        QFontMetricsF metriek;
        QHash<QString, double> breedtes;
    };

    Font& font(const Lettertype& l) {
        // Successive texts mostly share a font, so the last one found is tried first. The size
        // test covers the empty cache, where m_laatste is 0 but there is no entry 0.
        if (m_laatste < m_fonts.size() && m_fonts[m_laatste]->lettertype == l) return *m_fonts[m_laatste];
        for (size_t i = 0; i < m_fonts.size(); ++i)
            if (m_fonts[i]->lettertype == l) {
                m_laatste = i;
                return *m_fonts[i];
            }
        // The 65th different font empties the cache and becomes entry 0. References to earlier
        // Font objects end here.
        if (m_fonts.size() >= kMaxFonts) m_fonts.clear();
        m_fonts.push_back(std::make_unique<Font>(Font{l, QFontMetricsF(MaakQFont(l)), {}}));
        m_laatste = m_fonts.size() - 1;
        return *m_fonts.back();
    }

    // Held by pointer so that a Font stays at its address when the vector grows.
    std::vector<std::unique_ptr<Font>> m_fonts;
    size_t m_laatste = 0;
};

// Portrait needs no branch, because a new Paginaformaat already measures 210 x 297.
Paginaformaat Paginaformaat::A4(Stand stand, Marges marges) {
    Paginaformaat f;
    if (stand == Stand::Liggend) {
        f.breedte = 297.0;
        f.hoogte = 210.0;
    }
    f.marges = marges;
    return f;
}

// Accepts either orientation with a tolerance of 0.01 mm; the margins play no part.
bool Paginaformaat::isA4() const {
    const auto gelijk = [](double a, double b) { return std::abs(a - b) < 0.01; };
    return (gelijk(breedte, 210.0) && gelijk(hoogte, 297.0)) ||
           (gelijk(breedte, 297.0) && gelijk(hoogte, 210.0));
}

QChar KaartkleurTeken(Kaartkleur k) {
    switch (k) {
    case Kaartkleur::Schoppen: return QChar(0x2660);
    case Kaartkleur::Harten: return QChar(0x2665);
    case Kaartkleur::Ruiten: return QChar(0x2666);
    case Kaartkleur::Klaveren: return QChar(0x2663);
    }
    // Reached only by a value outside the enumeration.
    return QChar(0x2660);
}

bool IsRood(Kaartkleur k) { return k == Kaartkleur::Harten || k == Kaartkleur::Ruiten; }

// For an unknown code the result is false and *k keeps its value. k may be null when only the
// validity matters.
bool KaartkleurUitSymboolcode(int code, Kaartkleur* k) {
    Kaartkleur gevonden;
    switch (code) {
    case 167: gevonden = Kaartkleur::Klaveren; break;
    case 168: gevonden = Kaartkleur::Ruiten; break;
    case 169: gevonden = Kaartkleur::Harten; break;
    case 170: gevonden = Kaartkleur::Schoppen; break;
    default: return false;
    }
    if (k) *k = gevonden;
    return true;
}

Tekenvlak::Tekenvlak(const Paginaformaat& formaat)
    : m_formaat(formaat), m_volgendFormaat(formaat), m_maten(std::make_unique<Tekstmaten>()) {}

Tekenvlak::~Tekenvlak() = default;

// With page 1 already drawn on, a new format waits in m_volgendFormaat until nieuwePagina takes it
// over; before that first drawing it applies at once.
void Tekenvlak::zetPaginaformaat(const Paginaformaat& formaat) {
    m_volgendFormaat = formaat;
    if (!m_begonnen) m_formaat = formaat;
}

void Tekenvlak::zorgVoorPagina() {
    if (m_begonnen) return;
    // Set before the call, so that drawing from within beginPagina can't begin the same page
    // again.
    m_begonnen = true;
    beginPagina(m_pagina, m_formaat);
}

void Tekenvlak::nieuwePagina() {
    // A page left without any drawing must still be begun, or the back end would miss it and the
    // numbering would show a gap.
    zorgVoorPagina();
    ++m_pagina;
    m_begonnen = false;
    m_formaat = m_volgendFormaat;
}

void Tekenvlak::zetLettertype(const Lettertype& l) { m_lettertype = l; }

void Tekenvlak::zetVet(bool vet) { m_lettertype.vet = vet; }

void Tekenvlak::zetPunten(double punten) { m_lettertype.punten = punten; }

double Tekenvlak::tekstBreedte(const QString& s) const { return tekstBreedte(m_lettertype, s); }

double Tekenvlak::tekstHoogte() const { return tekstHoogte(m_lettertype); }

double Tekenvlak::tekstBreedte(const Lettertype& l, const QString& s) const {
    return m_maten->breedte(l, s) / kEenhedenPerMm;
}

double Tekenvlak::tekstHoogte(const Lettertype& l) const {
    const QFontMetricsF& m = m_maten->voor(l);
    // Ascent plus descent, without the extra leading between lines.
    return (m.ascent() + m.descent()) / kEenhedenPerMm;
}

// Nothing is drawn yet. For x = 100 and a text 20 mm wide, the left edge becomes 100, 90 or 80 for
// Links, Midden and Rechts.
Tekenopdracht Tekenvlak::tekstopdracht(double x, double y, const QString& s, Uitlijning u) const {
    Tekenopdracht o;
    o.soort = Opdrachtsoort::Tekst;
    o.x = x;
    o.y = y;
    o.tekst = s;
    o.lettertype = m_lettertype;
    o.rijPunten = m_rijPunten;
    o.uitlijning = u;
    o.kleur = m_kleur;
    o.breedte = tekstBreedte(s);
    o.hoogte = tekstHoogte();
    switch (u) {
    case Uitlijning::Links: o.links = x; break;
    case Uitlijning::Midden: o.links = x - o.breedte / 2.0; break;
    case Uitlijning::Rechts: o.links = x - o.breedte; break;
    }
    return o;
}

double Tekenvlak::tekst(double x, double y, const QString& s, Uitlijning u) {
    Tekenopdracht o = tekstopdracht(x, y, s, u);
    // Read before the operation is moved away.
    const double rechts = o.rechts();
    voerUit(std::move(o));
    return rechts;
}

// Only picks the anchor for tekst: a column from 35 that is 12 wide gives 41 for Midden and 47 for
// Rechts. A text wider than the column is not clipped and sticks out.
double Tekenvlak::tekstInKolom(double links, double breedte, double y, const QString& s,
                               Uitlijning u) {
    switch (u) {
    case Uitlijning::Links: return tekst(links, y, s, u);
    case Uitlijning::Midden: return tekst(links + breedte / 2.0, y, s, u);
    case Uitlijning::Rechts: return tekst(links + breedte, y, s, u);
    }
    return links;
}

// Borrows the surface's font and colour and puts both back. Size and bold carry over to the sign,
// and spades and clubs keep the current colour, whatever it is.
double Tekenvlak::kaartkleur(double x, double y, Kaartkleur k, Uitlijning u) {
    const Lettertype was = m_lettertype;
    const QColor kleurWas = m_kleur;
    m_lettertype.naam = QStringLiteral("Symbol");
    if (IsRood(k)) m_kleur = QColor(255, 0, 0);
    const double rechts = tekst(x, y, QString(KaartkleurTeken(k)), u);
    m_lettertype = was;
    m_kleur = kleurWas;
    return rechts;
}

void Tekenvlak::lijn(double x1, double y1, double x2, double y2) {
    Tekenopdracht o;
    o.soort = Opdrachtsoort::Lijn;
    o.x = x1;
    o.y = y1;
    o.x2 = x2;
    o.y2 = y2;
    o.kleur = m_kleur;
    o.lijndikte = m_lijndikte;
    voerUit(std::move(o));
}

namespace {

// An operation that covers the box (x, y, breedte, hoogte).
Tekenopdracht Vakopdracht(Opdrachtsoort soort, double x, double y, double breedte, double hoogte) {
    Tekenopdracht o;
    o.soort = soort;
    o.x = x;
    o.y = y;
    o.breedte = breedte;
    o.hoogte = hoogte;
    return o;
}

}  // namespace

void Tekenvlak::rechthoek(double x, double y, double breedte, double hoogte) {
    Tekenopdracht o = Vakopdracht(Opdrachtsoort::Rechthoek, x, y, breedte, hoogte);
    o.kleur = m_kleur;
    o.lijndikte = m_lijndikte;
    voerUit(std::move(o));
}

// Uses the colour passed in and leaves the surface's own colour alone.
void Tekenvlak::vulRechthoek(double x, double y, double breedte, double hoogte,
                             const QColor& kleur) {
    Tekenopdracht o = Vakopdracht(Opdrachtsoort::Vlak, x, y, breedte, hoogte);
    o.kleur = kleur;
    voerUit(std::move(o));
}

void Tekenvlak::afbeelding(double x, double y, double breedte, double hoogte,
                           const QImage& beeld) {
    Tekenopdracht o = Vakopdracht(Opdrachtsoort::Afbeelding, x, y, breedte, hoogte);
    o.afbeelding = beeld;
    voerUit(std::move(o));
}

void Tekenvlak::voerUit(const Tekenopdracht& opdracht) { voerUit(Tekenopdracht(opdracht)); }

// The page number is overwritten, so an operation recorded on page 1 elsewhere lands on this
// surface's current page. Its position and measured sizes are kept as they are.
void Tekenvlak::voerUit(Tekenopdracht&& opdracht) {
    zorgVoorPagina();
    opdracht.pagina = m_pagina;
    neemOp(std::move(opdracht));
}

// Fills lines greedily: a word joins the current line as long as the result fits, else it starts
// the next one.
QStringList BreekRegel(const Tekenvlak& v, const QString& regel, double breedte) {
    // A line that fits stays as it is, its blanks and all.
    if (v.tekstBreedte(regel) <= breedte) return {regel};
    QStringList regels;
    QString huidig;
    // Runs of blanks shrink to a single one once a line is broken. The word is a copy, because the
    // loop below shortens it.
    for (QString woord : regel.split(u' ', Qt::SkipEmptyParts)) {
        const QString poging = huidig.isEmpty() ? woord : huidig + u' ' + woord;
        if (v.tekstBreedte(poging) <= breedte) {
            huidig = poging;
            continue;
        }
        if (!huidig.isEmpty()) regels << huidig;
        // A word too wide for a line of its own goes over as many lines as it needs.
        while (woord.size() > 1 && v.tekstBreedte(woord) > breedte) {
            // At least one character is taken per turn, so the loop ends even when the width is
            // less than one character.
            qsizetype n = 1;
            while (n + 1 < woord.size() && v.tekstBreedte(woord.left(n + 1)) <= breedte) ++n;
            regels << woord.left(n);
            woord = woord.mid(n);
        }
        // The rest of a broken word opens the next line, and following words may still join it.
        huidig = woord;
    }
    // A line of nothing but blanks that is too wide yields no words; this returns one empty line
    // for it instead of none.
    if (!huidig.isEmpty() || regels.isEmpty()) regels << huidig;
    return regels;
}

}  // namespace tlm
