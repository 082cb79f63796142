/*
 * Shows a ready-sorted list of players as a ruled table that scrolls vertically. The constructor
 * fixes the column edges in millimetres and makes a canvas as large as the whole table; the canvas
 * paints itself and is moved up behind a smaller window by the scroll bar. All measures, including
 * the scroll position, are in millimetres and become pixels through the factor k(). The sort kind
 * affects the heading, some column widths and the bold column, but the order of the lines is taken
 * as given.
 */
#include "diaSortlijst.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace rosterix {

// Paints the complete table on each paint event and knows nothing of scrolling, because its parent
// clips whatever lies outside the window.
class SortlijstVlak : public QWidget {
public:
    SortlijstVlak(diaSortlijst* d, QWidget* ouder) : QWidget(ouder), m_d(d) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9);
        setFont(f);
    }
    // Pixels per millimetre: at 96 dpi this is 96 / 25.4, about 3.78.
    double k() const { return logicalDpiX() / 25.4; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double k = this->k();
        const auto& x = m_d->x;
        const double breedte = x[7];
        const int n = static_cast<int>(m_d->m_lijst.size());
        const QColor grijs(160, 160, 160);
        p.fillRect(QRectF(2 * k, 2 * k, breedte * k, 4.5 * k), grijs);
        QFont vet = font();
        vet.setBold(true);
        // The font height is turned back into millimetres so it can be centred in a row of 4.5: a
        // height of 3.5 leaves 0.5 above the text.
        const double aHoogte = QFontMetricsF(font(), this).height() / k;
        const double boven = (4.5 - aHoogte) / 2;
        p.setFont(vet);
        p.setPen(Qt::white);
        const QStringList koppen = m_d->Koppen();
        for (int j = 1; j <= 6; ++j)
            p.drawText(QRectF((2 + x[j]) * k, (2 + boven) * k, (x[j + 1] - x[j]) * k, aHoogte * k),
                       Qt::AlignHCenter | Qt::AlignTop, koppen[j - 1]);
        p.setPen(grijs);
        // Bottom edge: a margin of 2, then one heading row and n player rows. Ten players give 2 +
        // 11 * 4.5 = 51.5.
        const double onder = 2 + (n + 1) * 4.5;
        for (int j = 1; j <= 7; ++j) p.drawLine(QPointF((2 + x[j]) * k, 2 * k), QPointF((2 + x[j]) * k, onder * k));
        // n + 1 rows need n + 2 lines, hence the inclusive bound.
        for (int i = 0; i <= n + 1; ++i)
            p.drawLine(QPointF(2 * k, (2 + i * 4.5) * k), QPointF((2 + breedte) * k, (2 + i * 4.5) * k));
        // The column sorted on is set in bold: the key for kind 1, the number for kind 2,
        // otherwise the group.
        const int vetVeld = m_d->m_soort == 1 ? 1 : m_d->m_soort == 2 ? 6 : 5;
        for (int i = 1; i <= n; ++i) {
            const QStringList f = m_d->m_lijst[i - 1].split(u',');
            const double y = (2 + i * 4.5 + boven) * k;
            for (int j = 1; j <= 6; ++j) {
                QFont ft = font();
                ft.setBold(j == vetVeld);
                p.setFont(ft);
                p.setPen(Qt::black);
                // Piece 0 of the line is not drawn; pieces 1 to 6 match the columns. A line with
                // too few pieces gives empty cells.
                const QString t = f.value(j);
                if (j == 6)
                    p.drawText(QRectF((2 + x[6]) * k, y, 14 * k, aHoogte * k), Qt::AlignRight | Qt::AlignTop, t);
                else
                    p.drawText(QRectF((2 + x[j] + 1) * k, y, (x[j + 1] - x[j]) * k, aHoogte * k),
                               Qt::AlignLeft | Qt::AlignTop, t);
            }
        }
    }

private:
    diaSortlijst* m_d;
};

diaSortlijst::diaSortlijst(const QStringList& lijst, int soort, bool importGroep, QWidget* ouder)
    : QDialog(ouder), m_lijst(lijst), m_soort(soort), m_import(importGroep) {
    setObjectName(QStringLiteral("diaSortlijst"));
    setWindowTitle(QStringLiteral("Gesorteerde spelerlijst"));
    // Each edge builds on the one before it, so a wider column shifts all that follow. For kind 1
    // the edges are 0, 13.5, 33.5, 45.5, 72.5, 87.5 and 103.5. They must be set before the canvas
    // is sized or painted.
    x[1] = 0;
    x[2] = soort == 1 ? 13.5 : 12;
    x[3] = x[2] + 20;
    x[4] = x[3] + 12;
    x[5] = x[4] + 27;
    x[6] = x[5] + 15 + (soort == 3 ? 2 : 0);
    x[7] = x[6] + 16 + (soort == 2 ? 2 : 0);

    lblKop = new QLabel(soort == 1   ? QStringLiteral("Spelers gesorteerd op 'TLM-key'.")
                        : soort == 2 ? QStringLiteral("Spelers gesorteerd op 'NBB-nummer'.")
                                     : QStringLiteral("Spelers gesorteerd op 'NBB-groep en Naam'."),
                        this);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    lblKop->setAlignment(Qt::AlignCenter);
    lblKop->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    auto* kijk = new QWidget(this);
    kijk->setAutoFillBackground(true);
    QPalette p = kijk->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    kijk->setPalette(p);
    auto* vl = new SortlijstVlak(this, kijk);
    vlak = vl;
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(20);
    VScroll1->setPageStep(255);
    // The bar counts millimetres, so a value of 100 at 96 dpi moves the canvas up 377 pixels.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this, vl](int v) { vl->move(0, -static_cast<int>(v * vl->k())); });
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    auto* midden = new QHBoxLayout;
    midden->addWidget(kijk, 1);
    midden->addWidget(VScroll1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblKop);
    l->addLayout(midden, 1);
    l->addWidget(cmdTerug, 0, Qt::AlignRight);
    // The extra 4 is a margin of 2 on both sides. Rounding up keeps the outer lines from being cut
    // off.
    vl->resize(static_cast<int>(std::ceil((x[7] + 4) * vl->k())), static_cast<int>(std::ceil(VlakHoogte() * vl->k())));
    resize(static_cast<int>(6930 / 15), ouder ? std::max(300, ouder->height() - 13) : 600);
    // There is no horizontal scroll bar, so the window must stay wide enough for the whole table.
    kijk->setMinimumWidth(vl->width());
}

// The painter reads entries 0 to 5 for columns 1 to 6, so number and order must match the columns.
QStringList diaSortlijst::Koppen() const {
    return {QStringLiteral("Key"), QStringLiteral("Voornaam"), QStringLiteral("Tus"), QStringLiteral("Achternaam"),
            m_import ? QStringLiteral("NBBgroep") : QStringLiteral("Subgroep"),
            m_import ? QStringLiteral("NBBnr") : QStringLiteral("-----")};
}

// The range is what does not fit, plus 5 to spare: a canvas of 300 in a window of 200 gives 105.
// When all fits, the maximum is 0 and the bar is disabled. Lowering the maximum also pulls back a
// position beyond it, which moves the canvas along.
void diaSortlijst::ZetScroll() {
    auto* vl = static_cast<SortlijstVlak*>(vlak);
    const double kijkHoogte = vl->parentWidget()->height() / vl->k();
    VScroll1->setMaximum(std::max(0, static_cast<int>(std::lround(VlakHoogte() - kijkHoogte + 5))));
    VScroll1->setEnabled(VlakHoogte() + 5 > kijkHoogte);
}

// The visible height changes with the dialog, so the scroll range is worked out again at each
// resize.
void diaSortlijst::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    ZetScroll();
}

}  // namespace rosterix
