#pragma once
// Small makers of the named controls every window builds: the object name is the
// control's name in the window, by which the code and the tests find it.

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <algorithm>

namespace tlm {

// A button that never becomes the default by focus; an optional background colour.
inline QPushButton* Knop(const QString& tekst, const QString& naam, QWidget* ouder,
                         const QString& kleur = QString()) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    k->setAutoDefault(false);
    if (!kleur.isEmpty()) k->setStyleSheet(QStringLiteral("QPushButton#%1 { background: %2; }").arg(naam, kleur));
    return k;
}

inline QRadioButton* Optie(const QString& tekst, const QString& naam, QWidget* ouder) {
    auto* o = new QRadioButton(tekst, ouder);
    o->setObjectName(naam);
    return o;
}

// The width a window needs for its whole title in the frame's title bar: the title in the bold
// face window frames mostly use, and the frame's icon and three buttons beside it (on Windows
// some 170 px at a 9-point face: twelve lines' height keeps room for them).
inline int TitelbalkBreedte(const QWidget* venster) {
    QFont f = venster->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(venster->windowTitle()) + 12 * fm.height();
}
// Makes the window at least that wide, so that its title is not cut. Call it after the title
// is set.
inline void TitelPastInDeBalk(QWidget* venster) {
    venster->setMinimumWidth(std::max(venster->minimumWidth(), TitelbalkBreedte(venster)));
}

// The width a button's caption needs on one line in font `f` (its shortcut "&" not drawn).
inline int NodigeKnopbreedte(const QAbstractButton* k, const QFont& f) {
    QString t = k->text();
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return QFontMetrics(f).horizontalAdvance(t) + 8 + (k->icon().isNull() ? 0 : k->iconSize().width() + 4);
}

// A caption wider than its button, as the old forms wrapped it: a button two lines high
// shows it in two lines; a lower one gets a smaller font, down to 6 points. The button's
// text stays what it is. Call it once the button has its place, size and style.
inline void PasOpschriftAan(QPushButton* k) {
    k->ensurePolished();
    const auto past = [k](const QFont& f) { return NodigeKnopbreedte(k, f) <= k->width(); };
    if (k->text().isEmpty() || past(k->font())) return;
    if (k->height() >= 2 * QFontMetrics(k->font()).lineSpacing() + 4) {
        auto* l = new QLabel(k->text(), k);
        l->setObjectName(k->objectName() + QStringLiteral("_tekst"));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setGeometry(k->rect().adjusted(2, 1, -2, -1));
        // The button's own font: a button with a style sheet passes none on to its children.
        // A word wider than the face takes a smaller font, down to 6 points, as a low button does.
        QFont f = k->font();
        double punten = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
        const auto woordenPassen = [&](const QFont& lf) {
            for (const QString& w : k->text().split(u' ', Qt::SkipEmptyParts))
                if (QFontMetrics(lf).horizontalAdvance(w) > l->width()) return false;
            return true;
        };
        while (!woordenPassen(f) && punten > 6.0) {
            punten -= 0.5;
            f.setPointSizeF(punten);
        }
        l->setFont(f);
        // The button's text is drawn by the label; a sheet of bare declarations gets its selector.
        const QString eigen = k->styleSheet().trimmed();
        const QString blad = eigen.isEmpty() || eigen.contains(u'{') ? eigen : QStringLiteral("QPushButton { ") + eigen + QStringLiteral(" }");
        k->setStyleSheet(blad + QStringLiteral(" QPushButton { color: transparent; }"));
        return;
    }
    // A style sheet of the window may set the font: the button's own sheet wins.
    QFont f = k->font();
    double punten = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
    while (!past(f) && punten > 6.0) {
        punten -= 0.5;
        f.setPointSizeF(punten);
    }
    k->setStyleSheet(k->styleSheet() + QStringLiteral(" QPushButton { font-size: %1pt; }").arg(punten));
}

// A text wider than its label (a long schema name) shows whole in a smaller font, down to 6
// points: on one line, or for a word-wrapping label with its longest word on a line and every
// line within the label's height. A text that fits takes the label's own font again; the
// text itself stays what it is, and a text in a smaller font is in the tool tip as well.
// Call it after each new text, once the label has its place, size and style.
inline void PasLabelAan(QLabel* l) {
    l->ensurePolished();
    static const char* const kEigen = "tlmEigenLetter";
    if (!l->property(kEigen).isValid()) l->setProperty(kEigen, l->font());
    const QFont eigen = l->property(kEigen).value<QFont>();
    const QRect ruimte = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const auto past = [&](const QFont& f) {
        const QFontMetrics m(f);
        if (!l->wordWrap()) return m.horizontalAdvance(l->text()) <= ruimte.width();
        const QRect r = m.boundingRect(QRect(0, 0, ruimte.width(), 100000), Qt::TextWordWrap, l->text());
        return r.width() <= ruimte.width() && r.height() <= ruimte.height();
    };
    QFont f = eigen;
    double punten = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
    while (!l->text().isEmpty() && !past(f) && punten > 6.0) {
        punten -= 0.5;
        f.setPointSizeF(punten);
    }
    l->setFont(f);
    l->setToolTip(f == eigen ? QString() : l->text());
}
// A new text for a label of a name of any length: set, and fitted as above.
inline void ZetLabelTekst(QLabel* l, const QString& tekst) {
    l->setText(tekst);
    PasLabelAan(l);
}

}  // namespace tlm
