/*
 * Carries out the drawing orders of a document with a QPainter, on paper or in an image.
 * TekenOpPapier and PaginaAfbeelding each set up a painter, put a Schildervlak on it and let
 * TekenDocument feed it; they differ in scale and in how thin lines are treated. The start of a
 * page goes through beginPagina to a callback, with which TekenOpPapier begins new sheets. When
 * that callback fails, m_mislukt makes the later drawing calls return at once, and TekenOpPapier
 * reads it at the end.
 */
#include "Schildervlak.h"

#include "Document.h"
#include "Lettertypen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tlm {

// The painter is held by reference and must outlive this object. Its transform is read here once,
// so a shift or scale that should apply under the page has to be set beforehand.
Schildervlak::Schildervlak(QPainter& painter, double pxPerMmX, double pxPerMmY,
                           const Paginaformaat& formaat)
    : Tekenvlak(formaat),
      m_painter(painter),
      m_basis(painter.transform()),
      m_pxPerMmX(pxPerMmX),
      m_pxPerMmY(pxPerMmY) {}

void Schildervlak::beginPagina(int nummer, const Paginaformaat& formaat) {
    if (m_mislukt) return;
    // Without a callback nothing happens between pages, and all of them would land on the same
    // surface.
    if (m_bijNieuwePagina && !m_bijNieuwePagina(nummer, formaat)) m_mislukt = true;
}

void Schildervlak::teken(const Tekenopdracht& o) {
    if (m_mislukt || !m_painter.isActive()) return;
    const double e = kEenhedenPerMm;
    m_painter.save();
    // Layout units (1/7200 inch) to device units.
    m_painter.setTransform(QTransform::fromScale(m_pxPerMmX / e, m_pxPerMmY / e) * m_basis);

    const auto pen = [&](const QColor& kleur, double dikteMm) {
        QPen p(kleur);
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        // A line of 0.1 mm at 4 pixels per mm would be 0.4 pixel and fade away. The cosmetic pen
        // ignores the transform, so its width of 1 is a whole device pixel.
        if (m_minimaalEenPixel && dikteMm * std::min(m_pxPerMmX, m_pxPerMmY) < 1.0) {
            p.setWidthF(1.0);
            p.setCosmetic(true);
        } else {
            p.setWidthF(std::max(dikteMm, 0.0) * e);
        }
        return p;
    };

    switch (o.soort) {
    case Opdrachtsoort::Tekst: {
        const QFont f = MaakQFont(o.lettertype);
        m_painter.setFont(f);
        m_painter.setPen(o.kleur);
        // drawText places the baseline at the given point while o.y is the top of the text, so the
        // ascent is added. The left edge comes from o.links and not from o.x, so alignment needs
        // no handling here.
        const double stijging = QFontMetricsF(f).ascent();
        m_painter.drawText(QPointF(o.links * e, o.y * e + stijging), o.tekst);
        break;
    }
    case Opdrachtsoort::Lijn:
        m_painter.setPen(pen(o.kleur, o.lijndikte));
        m_painter.drawLine(QPointF(o.x * e, o.y * e), QPointF(o.x2 * e, o.y2 * e));
        break;
    case Opdrachtsoort::Rechthoek:
        m_painter.setPen(pen(o.kleur, o.lijndikte));
        // Keeps the inside open, so that what was drawn before under the frame stays visible.
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(o.x * e, o.y * e, o.breedte * e, o.hoogte * e));
        break;
    case Opdrachtsoort::Vlak:
        m_painter.fillRect(QRectF(o.x * e, o.y * e, o.breedte * e, o.hoogte * e), o.kleur);
        break;
    case Opdrachtsoort::Afbeelding:
        if (!o.afbeelding.isNull())
            m_painter.drawImage(QRectF(o.x * e, o.y * e, o.breedte * e, o.hoogte * e), o.afbeelding);
        break;
    }
    m_painter.restore();
}

namespace {

QPageLayout PaginaLayout(const Paginaformaat& f) {
    // QPageLayout wants the size in portrait and the direction apart. A page of 150 x 100
    // therefore becomes a size of 100 x 150 with Landscape; passing it as it is would turn it
    // twice.
    const bool liggend = f.stand() == Stand::Liggend;
    QPageSize maat = f.isA4() ? QPageSize(QPageSize::A4)
                              : QPageSize(QSizeF(std::min(f.breedte, f.hoogte),
                                                 std::max(f.breedte, f.hoogte)),
                                          QPageSize::Millimeter);
    QPageLayout l(maat, liggend ? QPageLayout::Landscape : QPageLayout::Portrait,
                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    l.setMode(QPageLayout::FullPageMode);
    return l;
}

}  // namespace

bool TekenOpPapier(QPagedPaintDevice& apparaat, Document& doc, int van, int tot, QString* fout) {
    const int n = doc.aantalPaginas();
    van = std::max(van, 1);
    tot = std::min(tot, n);
    if (tot < van) {
        if (fout) *fout = QStringLiteral("Er zijn geen pagina's om af te drukken.");
        return false;
    }
    // Has to come before begin(), which opens the first page with the layout set at that moment.
    if (!apparaat.setPageLayout(PaginaLayout(doc.formaat(van)))) {
        if (fout) *fout = QStringLiteral("Het papierformaat kan niet worden ingesteld.");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&apparaat)) {
        if (fout) *fout = QStringLiteral("Het document kan niet worden geopend.");
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // There are 25.4 mm in an inch, so 1200 dpi gives about 47.2 device units per mm. The two
    // directions are kept apart because their resolutions can differ.
    const double pxX = apparaat.logicalDpiX() / 25.4;
    const double pxY = apparaat.logicalDpiY() / 25.4;
    Schildervlak vlak(painter, pxX, pxY, doc.formaat(van));
    vlak.zetOpPapier(true);
    // 0 means that no page has been started yet. begin() has already opened the first sheet, so
    // calling newPage() for it as well would put a blank sheet in front.
    int eerste = 0;
    vlak.zetBijNieuwePagina([&](int nummer, const Paginaformaat& f) {
        if (eerste == 0) {
            eerste = nummer;
            return true;
        }
        // The layout is set ahead of newPage(), so that the new sheet takes the format and
        // direction of its own page.
        apparaat.setPageLayout(PaginaLayout(f));
        return apparaat.newPage();
    });
    TekenDocument(doc, vlak, van, tot);
    const bool goed = !vlak.mislukt();
    // end() is called after a failure too, so the device is closed before the result is judged.
    const bool beeindigd = painter.end();
    if (!goed || !beeindigd) {
        if (fout) *fout = QStringLiteral("Er kon geen nieuwe pagina worden begonnen.");
        return false;
    }
    return true;
}

QImage PaginaAfbeelding(Document& doc, int pagina, double pxPerMm) {
    const Paginaformaat f = doc.formaat(pagina);
    // A4 at 4 pixels per mm becomes 840 x 1188. The minimum of 1 keeps a tiny scale from giving an
    // empty image, on which no painter can start.
    const int b = std::max(1, static_cast<int>(std::lround(f.breedte * pxPerMm)));
    const int h = std::max(1, static_cast<int>(std::lround(f.hoogte * pxPerMm)));
    QImage beeld(b, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the paper has to be filled in first.
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Schildervlak vlak(painter, pxPerMm, pxPerMm, f);
    vlak.zetMinimaalEenPixel(true);
    TekenDocument(doc, vlak, pagina, pagina);
    // The painter must let go of the image before it is returned.
    painter.end();
    return beeld;
}

}  // namespace tlm
