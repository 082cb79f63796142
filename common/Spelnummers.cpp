#include "Spelnummers.h"

#include "Getallen.h"

#include <QRegularExpression>

#include <algorithm>

namespace tlm {

namespace {

// The digits of a board number as a number; a huge number stays huge but bounded.
long long Getal(const QString& cijfers) {
    long long n = 0;
    for (const QChar c : cijfers) n = std::min<long long>(n * 10 + c.digitValue(), 1000000000LL);
    return n;
}

}  // namespace

Spelnummerkeuze LeesSpelnummers(const QString& tekst, int maxSpelnummer) {
    Spelnummerkeuze k;
    const QString bereik = QStringLiteral(" (deze lijn heeft de spellen 1 t/m %1)").arg(maxSpelnummer);
    const auto voegToe = [&](long long n) {
        const QString item = u'-' + MetNullen(n, 2) + u'-';
        if (!k.gekozen.contains(item)) k.gekozen += item;
    };
    // A board, or two boards with a hyphen (or the dash a word processor makes of it) between
    // them; blanks only around the hyphen.
    static const QRegularExpression vorm(QStringLiteral("^([0-9]+)(?:\\s*[-\u2013]\\s*([0-9]+))?$"));
    static const QRegularExpression scheiding(QStringLiteral("[,;]"));
    for (const QString& getypt : tekst.split(scheiding)) {
        const QString item = getypt.trimmed();
        if (item.isEmpty()) continue;
        const QRegularExpressionMatch m = vorm.match(item);
        if (!m.hasMatch()) {
            k.overgeslagen << item + QStringLiteral(" (geen spelnummer)");
            continue;
        }
        long long van = Getal(m.captured(1));
        long long tot = m.hasCaptured(2) ? Getal(m.captured(2)) : van;
        QString totTekst = m.hasCaptured(2) ? m.captured(2) : m.captured(1);
        if (tot < van) {
            std::swap(van, tot);
            totTekst = m.captured(1);
        }
        // The boards of the line the item names; a range past the last board gives those up
        // to it (each of them typed), and only they are walked. The boards of the range that
        // are not in the line are said.
        const long long eerste = std::max(1LL, van), laatste = std::min<long long>(tot, maxSpelnummer);
        if (eerste > laatste) {
            k.overgeslagen << item + bereik;
            continue;
        }
        for (long long n = eerste; n <= laatste; ++n) voegToe(n);
        const auto deel = [](const QString& a, const QString& b) {
            return a == b ? QStringLiteral("spel ") + a : QStringLiteral("de spellen ") + a + QStringLiteral(" t/m ") + b;
        };
        QStringList buiten;
        if (van < eerste) buiten << deel(QString::number(van), QString::number(eerste - 1));
        // (A number past the bound Getal keeps is named as typed.)
        if (tot > laatste) buiten << deel(QString::number(laatste + 1), tot < 1000000000LL ? QString::number(tot) : totTekst);
        if (!buiten.isEmpty())
            k.overgeslagen << item + QStringLiteral(": ") + buiten.join(QStringLiteral(" en ")) +
                                  (buiten.size() == 1 && buiten.front().startsWith(QLatin1String("spel "))
                                       ? QStringLiteral(" hoort niet bij de lijn")
                                       : QStringLiteral(" horen niet bij de lijn")) +
                                  bereik;
    }
    return k;
}

QString OvergeslagenRegels(const Spelnummerkeuze& keuze) {
    QString t;
    for (const QString& o : keuze.overgeslagen) t += (t.isEmpty() ? QString() : QStringLiteral("\r\n")) + QStringLiteral("  ") + o;
    return t;
}

}  // namespace tlm
