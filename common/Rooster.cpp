/*
 * Draws a table on a widget inside a scroll area, with its measures in millimetres turned into
 * pixels at paint time. The outer class holds no table data: it writes the inner widget's fields,
 * then has it resize or repaint. The fields must be set before the resize, which computes the size
 * from them. A mouse press and a call from outside both set the same marked row, and new content
 * clears it.
 */
#include "Rooster.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>

namespace tlm {

namespace {
// Drawing and hit testing share these: row r runs from 5 + 4r to 9 + 4r mm.
constexpr double kRoosterKop = 5.0;
constexpr double kRoosterRij = 4.0;
}  // namespace

class RoosterVlak : public QWidget {
public:
    explicit RoosterVlak(QScrollArea* ouder) : QWidget(ouder), m_area(ouder) { setAutoFillBackground(true); }
    // Pixels per mm, taken from the vertical resolution and used for widths as well.
    double mm() const { return logicalDpiY() / 25.4; }
    QStringList koppen;
    std::vector<double> breedtes;
    std::vector<std::vector<RoosterCel>> rijen;
    bool leeg = true;
    // Row index from 0; a negative value means no mark.
    int accent = -1;

    // At 96 dpi, columns of 20 and 30 mm with 10 rows give 190 by 174 pixels. Empty ruling fills
    // the viewport instead.
    void pasGrootteAan() {
        double b = 0;
        for (double x : breedtes) b += x;
        const int w = leeg ? m_area->viewport()->width() : static_cast<int>(b * mm()) + 2;
        const int h = leeg ? m_area->viewport()->height()
                           : static_cast<int>((kRoosterKop + 0.6 + kRoosterRij * static_cast<double>(rijen.size())) * mm()) + 2;
        resize(std::max(w, 1), std::max(h, 1));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double m = mm();
        // Scrolled down 40 pixels, y() is -40 and the strip is drawn at 40.
        const int boven = -y();   // the header strip stays at the top of the viewport
        double totaal = 0;
        for (double x : breedtes) totaal += x;
        if (leeg) {
            p.setPen(QColor(200, 200, 200));
            const int n = static_cast<int>(std::lround(height() / m / kRoosterRij));
            for (int i = 1; i <= n; ++i) {
                const double yy = (kRoosterKop + kRoosterRij * (i - 1)) * m;
                p.drawLine(QPointF(0, yy), QPointF(width(), yy));
            }
            return;
        }
        const int n = static_cast<int>(rijen.size());
        p.setPen(QColor(210, 210, 210));
        double x = 0;
        // One line more than there are columns, to close the right edge.
        for (size_t c = 0; c <= breedtes.size(); ++c) {
            p.drawLine(QPointF(x * m, kRoosterKop * m), QPointF(x * m, (kRoosterKop + kRoosterRij * n + 0.1) * m));
            if (c < breedtes.size()) x += breedtes[c];
        }
        for (int i = 1; i <= n + 1; ++i) {
            const double yy = (kRoosterKop + kRoosterRij * (i - 1)) * m;
            p.drawLine(QPointF(0, yy), QPointF(totaal * m, yy));
        }
        QFont f = font();
        for (int r = 0; r < n; ++r) {
            double cx = 0;
            // A row with too few cells leaves its last columns blank; surplus cells are not drawn.
            for (size_t c = 0; c < breedtes.size() && c < rijen[r].size(); ++c) {
                const RoosterCel& cel = rijen[r][c];
                f.setBold(cel.vet);
                p.setFont(f);
                p.setPen(cel.kleur);
                // 1 mm stays free on both sides: a 20 mm column has 18 mm for text.
                const QRectF vak((cx + 1) * m, (kRoosterKop + kRoosterRij * r) * m, (breedtes[c] - 2) * m, kRoosterRij * m);
                p.drawText(vak, static_cast<int>(cel.uitlijning | Qt::AlignVCenter), cel.tekst);
                cx += breedtes[c];
            }
        }
        if (accent >= 0) {
            p.setPen(QPen(Qt::red, 2));
            for (int k : {accent, accent + 1}) {
                const double yy = (kRoosterKop + kRoosterRij * k) * m;
                p.drawLine(QPointF(0, yy), QPointF(totaal * m, yy));
            }
        }
        // Header strip: one button face per column.
        f.setBold(false);
        p.setFont(f);
        double hx = 0;
        // Drawn last, so that it covers the rows scrolled under it.
        for (int c = 0; c < koppen.size() && c < static_cast<int>(breedtes.size()); ++c) {
            QStyleOptionButton knop;
            knop.rect = QRect(static_cast<int>(hx * m), boven, static_cast<int>(breedtes[c] * m),
                              static_cast<int>(kRoosterKop * m));
            knop.text = koppen[c];
            knop.state = QStyle::State_Enabled | QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButton, &knop, &p, this);
            hx += breedtes[c];
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (leeg) return;
        // floor, not a plain cast: 3 mm gives -0.5, which must become -1 (no mark) and not row 0.
        // 14 mm gives row 2.
        accent = static_cast<int>(std::floor((e->position().y() / mm() - kRoosterKop) / kRoosterRij));
        update();
    }

private:
    // Kept because setWidget makes the viewport this widget's parent.
    QScrollArea* m_area;
};

Rooster::Rooster(QWidget* ouder) : QScrollArea(ouder), m_vlak(new RoosterVlak(this)) {
    setWidget(m_vlak);
    // The inner widget sets its own size in pasGrootteAan; the scroll area must not stretch it.
    setWidgetResizable(false);
    // Scrolling shifts pixels already drawn, so without a full repaint the header strip would move
    // along with the rows.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_vlak, [this] { m_vlak->update(); });
}

void Rooster::zetAchtergrond(const QColor& kleur) {
    QPalette pal = m_vlak->palette();
    pal.setColor(QPalette::Window, kleur);
    m_vlak->setPalette(pal);
}

void Rooster::toon(const QStringList& koppen, const std::vector<double>& breedtes,
                   const std::vector<std::vector<RoosterCel>>& rijen) {
    m_vlak->koppen = koppen;
    m_vlak->breedtes = breedtes;
    m_vlak->rijen = rijen;
    m_vlak->leeg = false;
    m_vlak->accent = -1;
    m_vlak->pasGrootteAan();
}

void Rooster::toonLeeg() {
    m_vlak->koppen.clear();
    m_vlak->breedtes.clear();
    m_vlak->rijen.clear();
    m_vlak->leeg = true;
    m_vlak->accent = -1;
    m_vlak->pasGrootteAan();
}

// Measured in the font the cells use. A column needs 2 mm more than this for its margins.
double Rooster::tekstBreedte(const QString& s, bool vet) const {
    QFont f = m_vlak->font();
    f.setBold(vet);
    return QFontMetricsF(f, m_vlak).horizontalAdvance(s) / m_vlak->mm();
}

void Rooster::accentueerRegel(double yMm) {
    m_vlak->accent = static_cast<int>(std::floor((yMm - kRoosterKop) / kRoosterRij));
    m_vlak->update();
}

void Rooster::verbergAccent() {
    m_vlak->accent = -1;
    m_vlak->update();
}

bool Rooster::accentZichtbaar() const { return m_vlak->accent >= 0; }
int Rooster::aantalRijen() const { return static_cast<int>(m_vlak->rijen.size()); }
QStringList Rooster::koppen() const { return m_vlak->koppen; }
// A reference to the live data: the next toon or toonLeeg changes what it shows.
const std::vector<double>& Rooster::breedtes() const { return m_vlak->breedtes; }
const std::vector<std::vector<RoosterCel>>& Rooster::rijen() const { return m_vlak->rijen; }

}  // namespace tlm
