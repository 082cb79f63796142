/*
 * Draws documents page by page, whether they know their pages beforehand or turn them while
 * drawing. For the second kind the drawing function runs once on a counting surface that collects
 * the page formats, and again for each page asked for, through a filter that lets only that page
 * through. It must therefore draw the same every time, or the count no longer fits the pages.
 */
#include "Document.h"

#include <algorithm>

namespace tlm {

namespace {

// Counts the pages a flowing document begins, with their formats.
class Paginateller : public Tekenvlak {
public:
    explicit Paginateller(const Paginaformaat& f) : Tekenvlak(f) {}
    std::vector<Paginaformaat> formaten;

protected:
    void beginPagina(int, const Paginaformaat& f) override { formaten.push_back(f); }
    void teken(const Tekenopdracht&) override {}
};

// Passes on to `doel` only what is drawn on page `pagina`.
class Paginafilter : public Tekenvlak {
public:
    Paginafilter(const Paginaformaat& f, Tekenvlak& doel, int pagina)
        : Tekenvlak(f), m_doel(doel), m_pagina(pagina) {}

protected:
    // The target does not turn pages along with the filtered drawing; whoever draws on it does
    // that.
    void beginPagina(int, const Paginaformaat&) override {}
    void teken(const Tekenopdracht& o) override {
        if (o.pagina == m_pagina) m_doel.voerUit(o);
    }

private:
    Tekenvlak& m_doel;
    int m_pagina;
};

}  // namespace

FunctieDocument::FunctieDocument(int aantalPaginas, const Paginaformaat& formaat, Tekenaar tekenaar)
    : m_aantal(aantalPaginas), m_formaat(formaat), m_tekenaar(std::move(tekenaar)) {}

Paginaformaat FunctieDocument::formaat(int pagina) {
    return m_formaatVan ? m_formaatVan(pagina) : m_formaat;
}

void FunctieDocument::tekenPagina(Tekenvlak& vlak, int pagina) {
    if (m_tekenaar) m_tekenaar(vlak, pagina);
}

StroomDocument::StroomDocument(const Paginaformaat& eerste, Tekenaar tekenaar)
    : m_eerste(eerste), m_tekenaar(std::move(tekenaar)) {}

const std::vector<Paginaformaat>& StroomDocument::formaten() {
    // Counted at the first request and kept until `vernieuw` drops it.
    if (!m_formaten) {
        Paginateller teller(m_eerste);
        if (m_tekenaar) m_tekenaar(teller);
        // A document that draws nothing still has its one (blank) page.
        if (teller.formaten.empty()) teller.zorgVoorPagina();
        m_formaten = std::move(teller.formaten);
    }
    return *m_formaten;
}

int StroomDocument::aantalPaginas() { return static_cast<int>(formaten().size()); }

Paginaformaat StroomDocument::formaat(int pagina) {
    const auto& f = formaten();
    // Pages count from 1, the list from 0; a number outside the document gets the first page's
    // format.
    if (pagina < 1 || pagina > static_cast<int>(f.size())) return m_eerste;
    return f[static_cast<size_t>(pagina - 1)];
}

void StroomDocument::tekenPagina(Tekenvlak& vlak, int pagina) {
    Paginafilter filter(m_eerste, vlak, pagina);
    if (m_tekenaar) m_tekenaar(filter);
}

int TekenDocument(Document& doc, Tekenvlak& vlak, int van, int tot) {
    const int n = doc.aantalPaginas();
    van = std::max(van, 1);
    tot = std::min(tot, n);
    int getekend = 0;
    for (int k = van; k <= tot; ++k) {
        // Turning only between two pages leaves no blank page at the end.
        if (getekend > 0) vlak.nieuwePagina();
        vlak.zetPaginaformaat(doc.formaat(k));
        doc.tekenPagina(vlak, k);
        // Begins the page even when nothing was drawn on it, so a blank page keeps its place.
        vlak.zorgVoorPagina();
        ++getekend;
    }
    return getekend;
}

int TekenDocument(Document& doc, Tekenvlak& vlak) {
    return TekenDocument(doc, vlak, 1, doc.aantalPaginas());
}

std::vector<Paginabereik> VerdeelInReeksen(int van, int tot, int maxPerKeer) {
    std::vector<Paginabereik> r;
    if (tot < van) return r;
    if (maxPerKeer <= 0) {
        r.push_back({van, tot});
        return r;
    }
    // Pages 1 to 10 with at most 4 at a time give 1-4, 5-8 and 9-10.
    for (int begin = van; begin <= tot; begin += maxPerKeer)
        r.push_back({begin, std::min(tot, begin + maxPerKeer - 1)});
    return r;
}

}  // namespace tlm
