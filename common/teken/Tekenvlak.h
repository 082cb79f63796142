#pragma once
// The drawing surface in millimetres. Every sheet, card, slip and list is drawn on a
// Tekenvlak; the same drawing code then goes to the preview window, the printer, a PDF file
// or, in tests, the recording surface (Opnamevlak.h).
//
// Coordinates are millimetres from the top-left corner of the paper, y downwards. A text is
// placed by the top of its line (like the old printer's CurrentY) and by its left edge, its
// centre or its right edge (Uitlijning). Fonts are given by their Windows names ("Arial",
// "Arial Narrow", "Times New Roman", "Courier New", "Symbol"); Lettertypen.h maps them.
//
// Drawing one page of a document:
//
//     void TekenKop(tlm::Tekenvlak& v) {
//         v.zetLettertype({"Arial", 14, true});
//         v.tekst(105, 20, "Uitslag", tlm::Uitlijning::Midden);       // centred on x = 105
//         v.zetLettertype({"Arial", 10});
//         v.tekst(190, 30, "57,12%", tlm::Uitlijning::Rechts);        // ends at x = 190
//         const double b = v.tekstBreedte("Paar");                    // mm, to place by hand
//         v.tekst(20 + (15 - b) / 2, v.midden(40, 5.5), "Paar");      // centred in a 15 x 5.5 cell
//         v.vulRechthoek(20, 40, 170, 5.5, QColor(200, 200, 200));
//         v.zetLijndikte(0.2);
//         v.lijn(20, 45.5, 190, 45.5);
//         v.rechthoek(20, 40, 170, 100);
//         v.tekst(20, 60, "4");
//         v.kaartkleur(23, 60, tlm::Kaartkleur::Harten);            // red heart, "Symbol" font
//     }
//
// A multi-page document is a Document (Document.h): the back ends ask it for page k.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace tlm {

enum class Stand { Staand, Liggend };

struct Marges {
    double links = 0.0;
    double boven = 0.0;
    double rechts = 0.0;
    double onder = 0.0;
    bool operator==(const Marges&) const = default;
};

// The size of one page in millimetres, and the margins the document keeps to.
// The back ends always address the whole sheet: the margins are for the layout only.
struct Paginaformaat {
    double breedte = 210.0;
    double hoogte = 297.0;
    Marges marges;

    static Paginaformaat A4(Stand stand = Stand::Staand, Marges marges = {});
    Stand stand() const { return breedte > hoogte ? Stand::Liggend : Stand::Staand; }
    bool isA4() const;
    double bruikbareBreedte() const { return breedte - marges.links - marges.rechts; }
    double bruikbareHoogte() const { return hoogte - marges.boven - marges.onder; }
    bool operator==(const Paginaformaat&) const = default;
};

struct Lettertype {
    QString naam = QStringLiteral("Arial");
    double punten = 10.0;
    bool vet = false;
    bool cursief = false;
    bool onderstreept = false;
    bool operator==(const Lettertype&) const = default;
};

enum class Uitlijning { Links, Midden, Rechts };

enum class Kaartkleur { Schoppen, Harten, Ruiten, Klaveren };

// The sign of a suit (U+2660 and so on), drawn in the "Symbol" font.
QChar KaartkleurTeken(Kaartkleur k);
// Hearts and diamonds are red.
bool IsRood(Kaartkleur k);
// The old Symbol font codes 167 (clubs), 168 (diamonds), 169 (hearts), 170 (spades).
bool KaartkleurUitSymboolcode(int code, Kaartkleur* k);

enum class Opdrachtsoort { Tekst, Lijn, Rechthoek, Vlak, Afbeelding };

// One drawing operation with everything resolved: what the back ends carry out and the
// recording surface keeps.
struct Tekenopdracht {
    Opdrachtsoort soort = Opdrachtsoort::Tekst;
    int pagina = 1;
    // Tekst: the x the caller gave (left edge, centre or right edge per `uitlijning`) and the
    // top of the line. Lijn: start point. Rechthoek, Vlak, Afbeelding: top-left corner.
    double x = 0.0;
    double y = 0.0;
    // Lijn: end point.
    double x2 = 0.0;
    double y2 = 0.0;
    // Rechthoek, Vlak, Afbeelding: size. Tekst: measured width and line height.
    double breedte = 0.0;
    double hoogte = 0.0;
    // Tekst: left edge after alignment; the text ends at links + breedte.
    double links = 0.0;
    QString tekst;
    Lettertype lettertype;
    // Tekst: the size of its row's own font when it was drawn smaller to fit (0: none smaller).
    double rijPunten = 0.0;
    Uitlijning uitlijning = Uitlijning::Links;
    QColor kleur = Qt::black;   // text, line, outline or fill colour
    double lijndikte = 0.0;     // Lijn, Rechthoek: pen width in mm
    QImage afbeelding;

    double rechts() const { return links + breedte; }
};

class Tekstmaten;

class Tekenvlak {
public:
    explicit Tekenvlak(const Paginaformaat& formaat = Paginaformaat::A4());
    virtual ~Tekenvlak();
    Tekenvlak(const Tekenvlak&) = delete;
    Tekenvlak& operator=(const Tekenvlak&) = delete;

    // --- Pages. Page 1 is current at the start. A page begins when something is drawn on
    // it or when nieuwePagina() leaves it, so a trailing nieuwePagina() makes no blank page.
    int pagina() const { return m_pagina; }
    const Paginaformaat& paginaformaat() const { return m_formaat; }
    // The format of the current page while nothing is drawn on it yet, else of the next pages.
    void zetPaginaformaat(const Paginaformaat& formaat);
    void nieuwePagina();
    // Begins the current page (blank) when nothing began it yet.
    void zorgVoorPagina();
    bool paginaBegonnen() const { return m_begonnen; }

    // --- State, kept until changed (like the old printer's Font and ForeColor).
    void zetLettertype(const Lettertype& l);
    const Lettertype& lettertype() const { return m_lettertype; }
    void zetVet(bool vet);
    void zetPunten(double punten);
    // The size of the row's own font while a text is drawn smaller to fit (0: none), kept
    // with each text drawn meanwhile (Naampassing.h does this).
    void zetRijPunten(double punten) { m_rijPunten = punten; }
    double rijPunten() const { return m_rijPunten; }
    void zetKleur(const QColor& kleur) { m_kleur = kleur; }
    QColor kleur() const { return m_kleur; }
    void zetLijndikte(double mm) { m_lijndikte = mm; }   // default 0.2 mm
    double lijndikte() const { return m_lijndikte; }

    // --- Where the drawing goes: paper (printer, PDF) or the screen and the recording
    // surface. A few drawings differ slightly on paper (a sign a size larger, thicker rules).
    bool opPapier() const { return m_opPapier; }
    void zetOpPapier(bool aan) { m_opPapier = aan; }

    // --- Measuring, in mm, identical on every back end and every machine.
    double tekstBreedte(const QString& s) const;
    double tekstHoogte() const;    // line height of the current font
    // The same in another font, without changing the current one.
    double tekstBreedte(const Lettertype& l, const QString& s) const;
    double tekstHoogte(const Lettertype& l) const;
    // The top of a text that is centred vertically in a band.
    double midden(double bovenkant, double bandhoogte) const {
        return bovenkant + (bandhoogte - tekstHoogte()) / 2.0;
    }

    // --- Drawing. tekst() and kaartkleur() return the right edge of what they drew.
    double tekst(double x, double y, const QString& s, Uitlijning u = Uitlijning::Links);
    // Centred in, or right-aligned to, the column from `links` that is `breedte` wide.
    double tekstInKolom(double links, double breedte, double y, const QString& s,
                        Uitlijning u = Uitlijning::Midden);
    // The suit sign in the "Symbol" font at the current size; red for hearts and diamonds.
    double kaartkleur(double x, double y, Kaartkleur k, Uitlijning u = Uitlijning::Links);
    void lijn(double x1, double y1, double x2, double y2);
    void rechthoek(double x, double y, double breedte, double hoogte);
    void vulRechthoek(double x, double y, double breedte, double hoogte, const QColor& kleur);
    void afbeelding(double x, double y, double breedte, double hoogte, const QImage& beeld);

    // Carries out an operation made on another surface, on the current page of this one.
    void voerUit(const Tekenopdracht& opdracht);
    void voerUit(Tekenopdracht&& opdracht);

protected:
    // Page `nummer` begins with this format; no drawing on it yet.
    virtual void beginPagina(int nummer, const Paginaformaat& formaat) = 0;
    virtual void teken(const Tekenopdracht& opdracht) = 0;
    // The operation handed over; a surface that keeps it takes it without a copy.
    virtual void neemOp(Tekenopdracht&& opdracht) { teken(opdracht); }

private:
    Tekenopdracht tekstopdracht(double x, double y, const QString& s, Uitlijning u) const;

    Paginaformaat m_formaat;
    Paginaformaat m_volgendFormaat;
    int m_pagina = 1;
    bool m_begonnen = false;
    Lettertype m_lettertype;
    QColor m_kleur = Qt::black;
    double m_lijndikte = 0.2;
    double m_rijPunten = 0.0;
    bool m_opPapier = false;
    std::unique_ptr<Tekstmaten> m_maten;
};

// One line of text broken at its blanks into lines no wider than `breedte` mm in the
// surface's current font; a word wider than that on its own is broken inside the word.
// A line that fits comes back unchanged.
QStringList BreekRegel(const Tekenvlak& v, const QString& regel, double breedte);

}  // namespace tlm
