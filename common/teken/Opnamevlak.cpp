/*
 * Stores drawing commands in the order they arrive, with one format for each page begun, and
 * answers questions about them or plays them back. Most queries walk the whole list and return
 * copies. `zoekTekst` and `zoekTekstMet` point into the list itself, so their result holds only
 * until the next command is recorded.
 */
#include "Opnamevlak.h"

#include <algorithm>
#include <utility>

namespace tlm {

Opnamevlak::Opnamevlak(const Paginaformaat& formaat) : Tekenvlak(formaat) {}

// The resize makes page `nummer` the last entry: a skipped page gets this format too, and
// beginning page 1 again drops the formats kept before.
void Opnamevlak::beginPagina(int nummer, const Paginaformaat& formaat) {
    // Pages begin in order, so page `nummer` is the next entry.
    m_formaten.resize(static_cast<size_t>(std::max(nummer - 1, 0)), formaat);
    m_formaten.push_back(formaat);
}

void Opnamevlak::teken(const Tekenopdracht& opdracht) { m_opdrachten.push_back(opdracht); }

void Opnamevlak::neemOp(Tekenopdracht&& opdracht) { m_opdrachten.push_back(std::move(opdracht)); }

Paginaformaat Opnamevlak::formaatVanPagina(int pagina) const {
    // Pages count from 1; a number outside the recording gets the surface's own format.
    if (pagina < 1 || pagina > aantalPaginas()) return paginaformaat();
    return m_formaten[static_cast<size_t>(pagina - 1)];
}

std::vector<Tekenopdracht> Opnamevlak::opPagina(int pagina) const {
    std::vector<Tekenopdracht> r;
    for (const auto& o : m_opdrachten)
        if (o.pagina == pagina) r.push_back(o);
    return r;
}

std::vector<Tekenopdracht> Opnamevlak::vanSoort(Opdrachtsoort soort, int pagina) const {
    std::vector<Tekenopdracht> r;
    for (const auto& o : m_opdrachten)
        if (o.soort == soort && (pagina == 0 || o.pagina == pagina)) r.push_back(o);
    return r;
}

QStringList Opnamevlak::tekstregels(int pagina) const {
    QStringList r;
    for (const auto& o : vanSoort(Opdrachtsoort::Tekst, pagina)) r << o.tekst;
    return r;
}

const Tekenopdracht* Opnamevlak::zoekTekst(const QString& tekst, int pagina) const {
    for (const auto& o : m_opdrachten)
        if (o.soort == Opdrachtsoort::Tekst && o.tekst == tekst && (pagina == 0 || o.pagina == pagina))
            return &o;
    return nullptr;
}

const Tekenopdracht* Opnamevlak::zoekTekstMet(const QString& deel, int pagina) const {
    for (const auto& o : m_opdrachten)
        if (o.soort == Opdrachtsoort::Tekst && o.tekst.contains(deel) &&
            (pagina == 0 || o.pagina == pagina))
            return &o;
    return nullptr;
}

std::vector<Tekenopdracht> Opnamevlak::zoekTeksten(const QString& tekst, int pagina) const {
    std::vector<Tekenopdracht> r;
    for (const auto& o : vanSoort(Opdrachtsoort::Tekst, pagina))
        if (o.tekst == tekst) r.push_back(o);
    return r;
}

std::vector<Tekenopdracht> Opnamevlak::tekstenInBand(int pagina, double van, double tot) const {
    std::vector<Tekenopdracht> r;
    for (const auto& o : vanSoort(Opdrachtsoort::Tekst, pagina))
        if (o.y >= van && o.y < tot) r.push_back(o);
    // Stable, so texts with the same left edge stay in drawing order. The band is half open: with
    // [40, 44) and [44, 48) a text at 44 falls in the second only.
    std::stable_sort(r.begin(), r.end(),
                     [](const Tekenopdracht& a, const Tekenopdracht& b) { return a.links < b.links; });
    return r;
}

// Does not begin a page on `doel`; the caller has done that.
void Opnamevlak::speelAf(Tekenvlak& doel, int pagina) const {
    for (const auto& o : m_opdrachten)
        if (o.pagina == pagina) doel.voerUit(o);
}

// Keeps a reference, so the recording must outlive this document.
OpnameDocument::OpnameDocument(const Opnamevlak& opname) : m_opname(opname) {}

}  // namespace tlm
