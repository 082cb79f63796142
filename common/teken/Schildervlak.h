#pragma once
// The QPainter back end: draws on whatever a QPainter draws on (a picture for the preview,
// the printer, a PDF writer). Documents do not use this class themselves; they draw on
// the Tekenvlak they are given. The paged devices are driven with TekenOpPapier():
//
//     QPdfWriter w(&buffer);                              // or a QPrinter
//     QString fout;
//     if (!tlm::TekenOpPapier(w, doc, 1, doc.aantalPaginas(), &fout)) ...
//
// and a picture of one page, for a screen or a test, comes from PaginaAfbeelding():
//
//     QImage beeld = tlm::PaginaAfbeelding(doc, 2, 4.0);  // 4 pixels per mm

#include "Tekenvlak.h"

#include <QTransform>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace tlm {

class Document;

class Schildervlak : public Tekenvlak {
public:
    // `painter` is active; the page's top-left corner is at the painter's current origin and
    // a millimetre is `pxPerMmX` by `pxPerMmY` device units.
    Schildervlak(QPainter& painter, double pxPerMmX, double pxPerMmY,
                 const Paginaformaat& formaat = Paginaformaat::A4());
    // Called when page `nummer` begins; a paged device turns its page there for nummer > 1.
    // Returns false when the device refuses the page (the drawing then stops).
    void zetBijNieuwePagina(std::function<bool(int nummer, const Paginaformaat&)> f) {
        m_bijNieuwePagina = std::move(f);
    }
    // Lines at least one device pixel wide (for screens).
    void zetMinimaalEenPixel(bool aan) { m_minimaalEenPixel = aan; }
    bool mislukt() const { return m_mislukt; }

protected:
    void beginPagina(int nummer, const Paginaformaat& formaat) override;
    void teken(const Tekenopdracht& opdracht) override;

private:
    QPainter& m_painter;
    QTransform m_basis;
    double m_pxPerMmX;
    double m_pxPerMmY;
    bool m_minimaalEenPixel = false;
    bool m_mislukt = false;
    std::function<bool(int, const Paginaformaat&)> m_bijNieuwePagina;
};

// Draws pages van..tot of `doc` on a paged device (PDF writer or printer) on which no
// painter is active. Every page gets its document format (size, orientation) and the
// device addresses the whole sheet. False with a Dutch reason in `fout` on failure.
bool TekenOpPapier(QPagedPaintDevice& apparaat, Document& doc, int van, int tot,
                   QString* fout = nullptr);

// Page `pagina` of `doc` as a picture on white, `pxPerMm` pixels per millimetre.
QImage PaginaAfbeelding(Document& doc, int pagina, double pxPerMm);

}  // namespace tlm
