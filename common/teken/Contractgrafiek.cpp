#include "Contractgrafiek.h"

namespace tlm {

const QString kResultaatCodes = QStringLiteral("-6-5-4-3-2-1 C+1+2+3+4+5+6");

QString ResultaatCode(int r) { return r >= 1 && r <= 13 ? kResultaatCodes.mid(2 * (r - 1), 2) : QString(); }

QColor ResultaatKleur(int r) {
    static const QColor kleuren[13] = {{255, 0, 0},   {255, 55, 0},  {255, 105, 0}, {255, 155, 0}, {255, 205, 0},
                                       {255, 255, 0}, {128, 255, 0}, {0, 255, 255}, {0, 240, 255}, {0, 225, 255},
                                       {0, 210, 255}, {0, 195, 255}, {0, 180, 255}};
    return r >= 1 && r <= 13 ? kleuren[r - 1] : QColor(Qt::white);
}

int GrafiekStap(double H) {
    if (H <= 50) return 20;
    if (H <= 90) return 15;
    if (H <= 120) return 10;
    if (H <= 190) return 5;
    return 2;
}

void TekenContractStaaf(Tekenvlak& v, double x, double y0, double k, const std::array<int, 15>& aantallen,
                        double afstand, double rechts) {
    const QColor rand(130, 130, 130);
    const double regel = v.tekstHoogte();
    const Lettertype eigen = v.lettertype();
    double z = 0, totaal = 0;
    for (int r = 1; r <= 13; ++r) {
        const int c = aantallen[static_cast<size_t>(r)];
        if (c <= 0) continue;
        totaal += c;
        const double h = c / k, half = r == 7 ? 1.65 : 1.35, boven = y0 - z - h;
        v.vulRechthoek(x - half, boven, 2 * half, h, ResultaatKleur(r));
        v.zetKleur(rand);
        v.rechthoek(x - half, boven, 2 * half, h);
        v.zetKleur(Qt::black);
        const QString telling = QString::number(c) + u'x';
        if (afstand <= 0 ? h > regel - 1 : h >= regel) {
            if (afstand <= 0) {
                // Right of the bar, or left of it where it would pass the graph's right edge.
                if (x + 1.85 + v.tekstBreedte(telling) <= rechts) v.tekst(x + 1.85, y0 - z - h / 2 - regel / 2, telling);
                else v.tekst(x - 1.85, y0 - z - h / 2 - regel / 2, telling, Uitlijning::Rechts);
            } else {
                // Between this bar and the next: the count in the font, or a smaller one down to
                // 4.5 points, that keeps it clear of the next bar; none where even that does not.
                const double ruimte = afstand - 1.85 - 1.65 - 0.4;
                Lettertype l = eigen;
                while (l.punten > 4.5 && v.tekstBreedte(l, telling) > ruimte) l.punten -= 0.5;
                if (v.tekstBreedte(l, telling) <= ruimte) {
                    v.zetLettertype(l);
                    v.tekst(x + 1.85, y0 - z - h / 2 - v.tekstHoogte() / 2, telling);
                    v.zetLettertype(eigen);
                }
            }
            // The result's code in the bar: at its top for a contract gone down, in its middle
            // for one just made, at its foot for overtricks.
            const double y = r < 7 ? boven : r == 7 ? y0 - z - h / 2 - regel / 2 : y0 - z - regel;
            v.tekst(x, y, ResultaatCode(r), Uitlijning::Midden);
        }
        z += h;
    }
    v.tekst(x, y0 - totaal / k - regel, QString::number(static_cast<int>(totaal)) + u'x', Uitlijning::Midden);
}

}  // namespace tlm
