#include "Spelnummers.h"

#include "Getallen.h"

#include <algorithm>

namespace tlm {

namespace {

// The leading digits of a part as a number (0 for none); a huge number stays huge but bounded.
long long Getal(const QString& deel) {
    long long n = 0;
    for (const QChar c : deel) {
        if (!c.isDigit()) break;
        n = std::min<long long>(n * 10 + c.digitValue(), 1000000000LL);
    }
    return n;
}

}  // namespace

Spelnummerkeuze LeesSpelnummers(const QString& tekst, int maxSpelnummer) {
    Spelnummerkeuze k;
    const QString bereik = QStringLiteral(" (deze lijn heeft de spellen 1 t/m %1)").arg(maxSpelnummer);
    const auto voegToe = [&](long long n) {
        if (n < 1 || n > maxSpelnummer) return false;
        const QString item = u'-' + MetNullen(n, 2) + u'-';
        if (!k.gekozen.contains(item)) k.gekozen += item;
        return true;
    };
    QString zonderBlanco = tekst;
    zonderBlanco.remove(u' ');
    for (const QString& getypt : zonderBlanco.split(u',')) {
        const QString item = getypt.trimmed();
        if (item.isEmpty()) continue;
        QString schoon;
        for (const QChar c : item)
            if ((c >= u'0' && c <= u'9') || c == u'-') schoon += c;
        if (schoon.isEmpty() || schoon == u"-") {
            k.overgeslagen << item + QStringLiteral(" (geen spelnummer)");
            continue;
        }
        const qsizetype streep = schoon.indexOf(u'-');
        if (streep < 0) {
            const long long n = Getal(schoon);
            if (!voegToe(n)) k.overgeslagen << item + bereik;
            else if (schoon != item) k.overgeslagen << item + QStringLiteral(" (gelezen als %1)").arg(n);
            continue;
        }
        long long van = Getal(schoon.left(streep)), tot = Getal(schoon.mid(streep + 1));
        if (tot < van) std::swap(van, tot);
        bool iets = false;
        // Only the boards that exist are walked: a range far beyond the last board costs nothing.
        for (long long n = std::max(1LL, van); n <= std::min<long long>(tot, maxSpelnummer); ++n) iets = voegToe(n) || iets;
        const QString gelezen = QString::number(std::max(1LL, van)) + u'-' + QString::number(tot);
        if (!iets && std::max(1LL, van) > maxSpelnummer) k.overgeslagen << item + bereik;
        else if (!iets) k.overgeslagen << item + QStringLiteral(" (geen spelnummer)");
        else if (schoon != item || schoon.indexOf(u'-', streep + 1) >= 0 || streep == 0 || streep == schoon.size() - 1)
            k.overgeslagen << item + QStringLiteral(" (gelezen als %1)").arg(gelezen);
    }
    return k;
}

QString OvergeslagenRegels(const Spelnummerkeuze& keuze) {
    QString t;
    for (const QString& o : keuze.overgeslagen) t += (t.isEmpty() ? QString() : QStringLiteral("\r\n")) + QStringLiteral("  ") + o;
    return t;
}

}  // namespace tlm
