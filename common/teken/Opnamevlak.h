#pragma once
// The recording surface: keeps every text with its font, size, bold, position and
// alignment, every line, rectangle and fill, and the page breaks, so that tests check a
// layout without looking at pixels.
//
//     tlm::Opnamevlak v;
//     tlm::TekenDocument(doc, v);                        // or draw on it directly
//     EXPECT_EQ(v.aantalPaginas(), 2);
//     const tlm::Tekenopdracht* t = v.zoekTekst("57,12%");
//     ASSERT_NE(t, nullptr);
//     EXPECT_NEAR(t->rechts(), 174.0, 0.01);             // right-aligned at 174 mm
//     EXPECT_TRUE(t->lettertype.vet);
//     EXPECT_EQ(v.tekstenOpPagina(2).size(), 31u);
//
// A recording can be played back on another surface, and OpnameDocument turns it into a
// Document for the preview or the PDF writer.

#include "Document.h"
#include "Tekenvlak.h"

#include <QStringList>

#include <vector>

namespace tlm {

class Opnamevlak : public Tekenvlak {
public:
    explicit Opnamevlak(const Paginaformaat& formaat = Paginaformaat::A4());

    const std::vector<Tekenopdracht>& opdrachten() const { return m_opdrachten; }
    // Pages begun so far (a page with nothing on it counts once it was left or begun).
    int aantalPaginas() const { return static_cast<int>(m_formaten.size()); }
    Paginaformaat formaatVanPagina(int pagina) const;

    std::vector<Tekenopdracht> opPagina(int pagina) const;
    // Of one kind; pagina 0 means every page.
    std::vector<Tekenopdracht> vanSoort(Opdrachtsoort soort, int pagina = 0) const;
    std::vector<Tekenopdracht> tekstenOpPagina(int pagina) const {
        return vanSoort(Opdrachtsoort::Tekst, pagina);
    }
    // The texts of a page in drawing order.
    QStringList tekstregels(int pagina = 0) const;
    // The first text equal to `tekst` (pagina 0: any page); nullptr when there is none.
    const Tekenopdracht* zoekTekst(const QString& tekst, int pagina = 0) const;
    // The first text that contains `deel`.
    const Tekenopdracht* zoekTekstMet(const QString& deel, int pagina = 0) const;
    std::vector<Tekenopdracht> zoekTeksten(const QString& tekst, int pagina = 0) const;
    // Texts whose top lies in [van, tot) on the page, left to right: one row of a table.
    std::vector<Tekenopdracht> tekstenInBand(int pagina, double van, double tot) const;

    // Draws page `pagina` of the recording on `doel` (its current page).
    void speelAf(Tekenvlak& doel, int pagina) const;

protected:
    void beginPagina(int nummer, const Paginaformaat& formaat) override;
    void teken(const Tekenopdracht& opdracht) override;
    void neemOp(Tekenopdracht&& opdracht) override;

private:
    std::vector<Tekenopdracht> m_opdrachten;
    std::vector<Paginaformaat> m_formaten;
};

// A recording as a document: page k is page k of the recording.
class OpnameDocument : public Document {
public:
    explicit OpnameDocument(const Opnamevlak& opname);
    int aantalPaginas() override { return m_opname.aantalPaginas(); }
    Paginaformaat formaat(int pagina) override { return m_opname.formaatVanPagina(pagina); }
    void tekenPagina(Tekenvlak& vlak, int pagina) override { m_opname.speelAf(vlak, pagina); }

private:
    const Opnamevlak& m_opname;
};

}  // namespace tlm
