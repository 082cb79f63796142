#pragma once
// The printed championship lists: one block per line down A4 portrait pages, or one
// ranking over all lines. The same drawing goes to the preview, the printer and PDF.
#include "Document.h"

#include <vector>

namespace primavo {
struct Staat;
}

namespace modLijsten {

inline constexpr int kPaginaLimiet = 36;

// One line's block of the per-line list: where the page flow puts it.
struct Blok {
    int lijn = 0;       // line number (A = 1)
    int rijen = 0;
    int pagina = 1;
    double y = 0.0;     // top of the block, mm
};

// The page flow of the per-line list: blocks of the lines that have rows, in line order;
// a block that does not fit above the 17 mm kept free starts a new page at 30 mm.
std::vector<Blok> PaginaStroom(const primavo::Staat& st);
int TelPaginas(const primavo::Staat& st);

// The per-line list ("Uitvoerlijsten - Lijnkampioenen").
class PerLijnDocument : public tlm::Document {
public:
    explicit PerLijnDocument(const primavo::Staat& st) : m_st(st) {}
    int aantalPaginas() override;
    tlm::Paginaformaat formaat(int) override { return tlm::Paginaformaat::A4(); }
    void tekenPagina(tlm::Tekenvlak& v, int pagina) override;
private:
    const primavo::Staat& m_st;
};

// The height of the one-sheet preview of the all-lines list of m rows.
double VoorbeeldHoogte(int m);

// The list over all lines: 49 rows a sheet; as one long sheet when `eenVel` is set.
class AlleLijnenDocument : public tlm::Document {
public:
    AlleLijnenDocument(const primavo::Staat& st, bool eenVel = false) : m_st(st), m_eenVel(eenVel) {}
    int aantalPaginas() override;
    tlm::Paginaformaat formaat(int) override;
    void tekenPagina(tlm::Tekenvlak& v, int pagina) override;
private:
    const primavo::Staat& m_st;
    bool m_eenVel;
};

}  // namespace modLijsten
