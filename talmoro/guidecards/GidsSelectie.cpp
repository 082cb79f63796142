/*
 * Shows a grid with one row per line and one numbered cell per pair, and keeps the choice of cards
 * in GBSelectie of the shared state. The cells are painted into the image m_beeld, which
 * paintEvent copies to the screen, while tick boxes and a name label lie over it as child widgets.
 * A tick box sets a whole row through LijnGeklikt, and a mouse press sets one cell through
 * MuisNeer. Both write the state and repaint the cell together, so picture and selection stay in
 * step.
 */
#include "GidsSelectie.h"

#include "Getallen.h"
#include "Staat.h"
#include "modZitDefaults.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kSelKader(175, 175, 175);

QRectF SelMm(double x, double y, double b, double h) {
    const double k = GidsSelectie::kPxPerMm;
    return QRectF(x * k, y * k, b * k, h * k);
}

}  // namespace

// Each entry of rijen is the number of a line in LijnTabel; the position in the list, counted from
// 1, is the row number the methods take. cellen sets the width for the longest row. Cells are not
// painted here but when a row or cell is first set.
GidsSelectie::GidsSelectie(talmoro::Staat& st, std::vector<int> rijen, int cellen, bool legeLijnenUit, QWidget* ouder)
    : QWidget(ouder), m_st(st), m_rijen(std::move(rijen)), m_legeLijnenUit(legeLijnenUit) {
    setObjectName(QStringLiteral("P7"));
    setMouseTracking(true);
    const double breedte = RasterLinks + cellen * VakBreedte + 5;
    // The parameter rijen has been moved from, so the size must come from m_rijen.
    const double hoogte = RasterBoven + static_cast<double>(m_rijen.size()) * RijAfstand + 2;
    m_beeld = QImage(static_cast<int>(breedte * kPxPerMm), static_cast<int>(hoogte * kPxPerMm), QImage::Format_RGB32);
    m_beeld.fill(QColor(255, 255, 192));
    // Widget and image have the same size, so a mouse position in the widget is also the pixel
    // position in the image.
    setFixedSize(m_beeld.size());
    {
        QPainter p(&m_beeld);
        for (size_t r = 0; r < m_rijen.size(); ++r) {
            const double top = RasterBoven + static_cast<double>(r) * RijAfstand;
            p.fillRect(SelMm(1.5, top, RasterLinks - 1.5, VakHoogte), QColor(255, 255, 0));
            p.setPen(kSelKader);
            p.drawRect(SelMm(1.5, top, RasterLinks - 1.5, VakHoogte));
        }
    }
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    for (size_t r = 0; r < m_rijen.size(); ++r) {
        auto* c = new QCheckBox(QStringLiteral("Lijn ") + m_st.LijnTabel.waarde(m_rijen[r], 2).trimmed(), this);
        c->setObjectName(QStringLiteral("chkLijn_%1").arg(r + 1));
        c->setFont(f);
        c->setStyleSheet(QStringLiteral("background: rgb(255, 255, 0);"));
        const double top = RasterBoven + static_cast<double>(r) * RijAfstand;
        c->setGeometry(SelMm(2.8, top + 0.3, 15.5, VakHoogte - 0.6).toRect());
        QObject::connect(c, &QCheckBox::toggled, this, [this, r] { LijnGeklikt(static_cast<int>(r) + 1); });
        chkLijn.push_back(c);
    }
    m_aan.assign(m_rijen.size(), false);
    lblNamen = new QLabel(this);
    lblNamen->setObjectName(QStringLiteral("lblNamen"));
    lblNamen->setStyleSheet(QStringLiteral("background: rgb(192, 255, 192);"));
    lblNamen->hide();
}

int GidsSelectie::Cellen(int rij) const {
    return tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(m_rijen[static_cast<size_t>(rij - 1)], 3)));
}

// Smoothing is off for shapes and digits because MuisNeer reads a pixel back and compares it with
// exact colours; blended edges would match none of them.
void GidsSelectie::TekenVak(int rij, int nr, bool groen) {
    const double top = RasterBoven + (rij - 1) * RijAfstand;
    const QRectF vak = SelMm(RasterLinks + (nr - 1) * VakBreedte, top, VakBreedte, VakHoogte);
    QPainter p(&m_beeld);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(vak, groen ? QColor(0, 255, 0) : QColor(Qt::white));
    p.setPen(kSelKader);
    p.drawRect(vak.adjusted(0, 0, -1, -1));
    QFont f(QStringLiteral("Arial"));
    // A point is 0.3528 mm, so 8 points make about 2.8 mm, turned into pixels by the scale of the
    // grid.
    f.setPixelSize(static_cast<int>(8 * 0.3528 * kPxPerMm));
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(vak, Qt::AlignHCenter | Qt::AlignTop, QString::number(nr));
    update();
}

void GidsSelectie::TekenLijnRij(int rij, bool selecteer) {
    if (rij < 1 || rij > static_cast<int>(m_rijen.size())) return;
    const int l = m_rijen[static_cast<size_t>(rij - 1)];
    // Column 15 holds the number of a pair that stays unselected when the row is ticked: with 12
    // cells and a 5 there, 1 to 4 and 6 to 12 turn green. A 0 matches no cell, as they count from
    // 1.
    const int afwezig = tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(l, 15)));
    for (int p = 1; p <= Cellen(rij); ++p) {
        const bool aan = selecteer && p != afwezig;
        if (l <= m_st.GBSelectie.bovenRij() && p <= m_st.GBSelectie.bovenKolom()) m_st.GBSelectie(l, p) = aan ? 1 : 0;
        TekenVak(rij, p, aan);
    }
}

void GidsSelectie::DeselecteerLegeLijnen() {
    for (size_t r = 0; r < m_rijen.size(); ++r)
        if (Cellen(static_cast<int>(r) + 1) == 0 && chkLijn[r]->isChecked()) chkLijn[r]->setChecked(false);
}

void GidsSelectie::LijnGeklikt(int rij) {
    const bool aan = chkLijn[static_cast<size_t>(rij - 1)]->isChecked();
    if (m_aan[static_cast<size_t>(rij - 1)] == aan) return;  // no change: the single cells stay
    // Must be set before the rest: unticking an empty line below calls this method again at once,
    // and that inner call would see no change and return if the new state were not yet stored.
    m_aan[static_cast<size_t>(rij - 1)] = aan;
    TekenLijnRij(rij, aan);
    if (aan && m_legeLijnenUit) DeselecteerLegeLijnen();
    lblNamen->hide();
}

void GidsSelectie::KiesAlles(bool aan) {
    // setChecked signals only a real change, so a row that already has the wanted tick keeps its
    // separately chosen cells.
    for (QCheckBox* c : chkLijn) c->setChecked(aan);
    if (aan && m_legeLijnenUit) DeselecteerLegeLijnen();
    lblNamen->hide();
}

void GidsSelectie::ToonNaam(int rij, int kolom, bool bijKlik) {
    const int l = m_rijen[static_cast<size_t>(rij - 1)];
    const QString naam = modZitDefaults::PaarNaam(m_st, l, kolom);
    const QString letter = m_st.LijnTabel.waarde(l, 2).trimmed();
    const QString tekst = bijKlik && m_legeLijnenUit
                              ? QString(QChar(64 + l)) + QString::number(kolom) + QStringLiteral("  ") + naam
                              : QStringLiteral(" ") + letter + QString::number(kolom) + QStringLiteral("  ") + naam +
                                    QStringLiteral(" ");
    lblNamen->setText(tekst);
    lblNamen->adjustSize();
    const int rechts = bijKlik || !m_legeLijnenUit ? width() : width() - static_cast<int>(2 * kPxPerMm);
    // The text is fitted first, because its width decides where the label starts; it is aligned at
    // the right and grows to the left.
    lblNamen->move(rechts - lblNamen->width(), 0);
    lblNamen->show();
    lblNamen->raise();
}

void GidsSelectie::MuisNeer(double x, double y) {
    for (size_t r = 0; r < m_rijen.size(); ++r) {
        const double top = RasterBoven + static_cast<double>(r) * RijAfstand;
        if (!(top < y && y < top + VakHoogte)) continue;
        const int rij = static_cast<int>(r) + 1;
        if (!(RasterLinks < x && x < RasterLinks + Cellen(rij) * VakBreedte)) return;
        // The position is in millimetres from the left edge: two and a half cells past RasterLinks
        // gives 2 + 1 = cell 3.
        const int c = static_cast<int>((x - RasterLinks) / VakBreedte) + 1;
        const QColor kleur = m_beeld.pixelColor(static_cast<int>(x * kPxPerMm), static_cast<int>(y * kPxPerMm));
        const bool selecteer = kleur == QColor(Qt::white) || kleur == QColor(Qt::black);
        const int l = m_rijen[r];
        if (l <= m_st.GBSelectie.bovenRij() && c <= m_st.GBSelectie.bovenKolom()) m_st.GBSelectie(l, c) = selecteer ? 1 : 0;
        TekenVak(rij, c, selecteer);
        ToonNaam(rij, c, true);
        return;
    }
}

void GidsSelectie::MuisBeweegt(double x, double y) {
    lblNamen->setText(QStringLiteral(" "));
    // floor is needed above the grid: half a row too high gives -1 + 1 = 0 and is rejected, where
    // a plain cast would cut -0.5 to 0 and name row 1.
    const int rij = static_cast<int>(std::floor((y - RasterBoven) / RijAfstand)) + 1;
    if (rij < 1 || rij > static_cast<int>(m_rijen.size())) return;
    if (!(RasterLinks < x && x < RasterLinks + Cellen(rij) * VakBreedte)) return;
    ToonNaam(rij, static_cast<int>((x - RasterLinks) / VakBreedte) + 1, false);
}

void GidsSelectie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_beeld);
}

void GidsSelectie::mousePressEvent(QMouseEvent* e) { MuisNeer(e->position().x() / kPxPerMm, e->position().y() / kPxPerMm); }

void GidsSelectie::mouseMoveEvent(QMouseEvent* e) { MuisBeweegt(e->position().x() / kPxPerMm, e->position().y() / kPxPerMm); }
