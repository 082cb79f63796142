#include "Tekenvlak.h"

#include "Lettertypen.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>
#include <optional>

namespace tlm {

// The metrics of the surface's current font, kept while the font stays the same.
class Tekstmaten {
public:
    const QFontMetricsF& voor(const Lettertype& l) {
        if (!m_metriek || !(m_voor == l)) {
            m_metriek.emplace(MaakQFont(l));
            m_voor = l;
        }
        return *m_metriek;
    }

private:
    Lettertype m_voor;
    std::optional<QFontMetricsF> m_metriek;
};

Paginaformaat Paginaformaat::A4(Stand stand, Marges marges) {
    Paginaformaat f;
    if (stand == Stand::Liggend) {
        f.breedte = 297.0;
        f.hoogte = 210.0;
    }
    f.marges = marges;
    return f;
}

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
    return QChar(0x2660);
}

bool IsRood(Kaartkleur k) { return k == Kaartkleur::Harten || k == Kaartkleur::Ruiten; }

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

void Tekenvlak::zetPaginaformaat(const Paginaformaat& formaat) {
    m_volgendFormaat = formaat;
    if (!m_begonnen) m_formaat = formaat;
}

void Tekenvlak::zorgVoorPagina() {
    if (m_begonnen) return;
    m_begonnen = true;
    beginPagina(m_pagina, m_formaat);
}

void Tekenvlak::nieuwePagina() {
    zorgVoorPagina();
    ++m_pagina;
    m_begonnen = false;
    m_formaat = m_volgendFormaat;
}

void Tekenvlak::zetLettertype(const Lettertype& l) { m_lettertype = l; }

void Tekenvlak::zetVet(bool vet) { m_lettertype.vet = vet; }

void Tekenvlak::zetPunten(double punten) { m_lettertype.punten = punten; }

double Tekenvlak::tekstBreedte(const QString& s) const {
    return m_maten->voor(m_lettertype).horizontalAdvance(s) / kEenhedenPerMm;
}

double Tekenvlak::tekstHoogte() const {
    const QFontMetricsF& m = m_maten->voor(m_lettertype);
    return (m.ascent() + m.descent()) / kEenhedenPerMm;
}

Tekenopdracht Tekenvlak::tekstopdracht(double x, double y, const QString& s, Uitlijning u) const {
    Tekenopdracht o;
    o.soort = Opdrachtsoort::Tekst;
    o.x = x;
    o.y = y;
    o.tekst = s;
    o.lettertype = m_lettertype;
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
    const Tekenopdracht o = tekstopdracht(x, y, s, u);
    voerUit(o);
    return o.rechts();
}

double Tekenvlak::tekstInKolom(double links, double breedte, double y, const QString& s,
                               Uitlijning u) {
    switch (u) {
    case Uitlijning::Links: return tekst(links, y, s, u);
    case Uitlijning::Midden: return tekst(links + breedte / 2.0, y, s, u);
    case Uitlijning::Rechts: return tekst(links + breedte, y, s, u);
    }
    return links;
}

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
    voerUit(o);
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
    voerUit(o);
}

void Tekenvlak::vulRechthoek(double x, double y, double breedte, double hoogte,
                             const QColor& kleur) {
    Tekenopdracht o = Vakopdracht(Opdrachtsoort::Vlak, x, y, breedte, hoogte);
    o.kleur = kleur;
    voerUit(o);
}

void Tekenvlak::afbeelding(double x, double y, double breedte, double hoogte,
                           const QImage& beeld) {
    Tekenopdracht o = Vakopdracht(Opdrachtsoort::Afbeelding, x, y, breedte, hoogte);
    o.afbeelding = beeld;
    voerUit(o);
}

void Tekenvlak::voerUit(const Tekenopdracht& opdracht) {
    zorgVoorPagina();
    Tekenopdracht o = opdracht;
    o.pagina = m_pagina;
    teken(o);
}

}  // namespace tlm
