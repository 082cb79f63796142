#pragma once
// The page model: a document is something that draws page k of n on a Tekenvlak. The
// preview shows one page at a time, the printer and the PDF writer draw a range of pages.
//
// A document that knows its pages up front:
//
//     tlm::FunctieDocument doc(aantalPaginas, tlm::Paginaformaat::A4(tlm::Stand::Liggend),
//         [&](tlm::Tekenvlak& v, int pagina) { TekenSlips(v, pagina); });
//
// A document that is drawn from start to end, turning pages as it goes (like the old print
// loops: "when the page is full, NewPage"); its pages are counted by drawing it once:
//
//     tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v) {
//         for (int i = 0; i < kaarten; ++i) {
//             if (i > 0 && i % 12 == 0) v.nieuwePagina();
//             TekenKaart(v, i);
//         }
//     });
//     doc.aantalPaginas();   // 2 for 24 cards
//
// Then: tlm::SchrijfPdf(pad, doc) (PdfBestand.h), tlm::Print(doc, ...) (Printen.h),
// tlm::Voorbeeldvenster(doc, ...) (Voorbeeldvenster.h), or in tests an Opnamevlak with
// tlm::TekenDocument(doc, opname).

#include "Tekenvlak.h"

#include <functional>
#include <optional>
#include <vector>

namespace tlm {

struct Paginabereik {
    int van = 1;
    int tot = 1;
    int aantal() const { return tot >= van ? tot - van + 1 : 0; }
    bool operator==(const Paginabereik&) const = default;
};

class Document {
public:
    virtual ~Document() = default;
    virtual int aantalPaginas() = 0;
    virtual Paginaformaat formaat(int pagina) = 0;
    // Draws page `pagina` (from 1) on `vlak`, whose current page has formaat(pagina) already.
    // A page of a Document does not call vlak.nieuwePagina().
    virtual void tekenPagina(Tekenvlak& vlak, int pagina) = 0;
};

class FunctieDocument : public Document {
public:
    using Tekenaar = std::function<void(Tekenvlak&, int pagina)>;
    FunctieDocument(int aantalPaginas, const Paginaformaat& formaat, Tekenaar tekenaar);
    // A format per page, for documents that mix portrait and landscape.
    void zetFormaatPerPagina(std::function<Paginaformaat(int pagina)> f) { m_formaatVan = std::move(f); }
    void zetAantalPaginas(int n) { m_aantal = n; }

    int aantalPaginas() override { return m_aantal; }
    Paginaformaat formaat(int pagina) override;
    void tekenPagina(Tekenvlak& vlak, int pagina) override;

private:
    int m_aantal;
    Paginaformaat m_formaat;
    Tekenaar m_tekenaar;
    std::function<Paginaformaat(int)> m_formaatVan;
};

class StroomDocument : public Document {
public:
    using Tekenaar = std::function<void(Tekenvlak&)>;
    StroomDocument(const Paginaformaat& eerste, Tekenaar tekenaar);
    // Forget the counted pages (the data behind the drawing changed).
    void vernieuw() { m_formaten.reset(); }

    int aantalPaginas() override;
    Paginaformaat formaat(int pagina) override;
    // Draws the whole document and passes on what falls on page `pagina`.
    void tekenPagina(Tekenvlak& vlak, int pagina) override;

private:
    const std::vector<Paginaformaat>& formaten();

    Paginaformaat m_eerste;
    Tekenaar m_tekenaar;
    std::optional<std::vector<Paginaformaat>> m_formaten;
};

// Draws pages van..tot (clamped to the document) on `vlak`, one page each, with the
// page formats of the document. Returns the number of pages drawn.
int TekenDocument(Document& doc, Tekenvlak& vlak, int van, int tot);
// All pages.
int TekenDocument(Document& doc, Tekenvlak& vlak);

// "At most N pages at a time": pages van..tot in runs of at most `maxPerKeer` pages
// (0 or less: one run). Empty when the range is empty.
std::vector<Paginabereik> VerdeelInReeksen(int van, int tot, int maxPerKeer);

}  // namespace tlm
