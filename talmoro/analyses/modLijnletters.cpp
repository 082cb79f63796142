#include "modLijnletters.h"

#include "Tekenvlak.h"

namespace modLijnletters {

namespace {

// One letter in a field of `breedte` by `hoogte` from x = o, all sizes times k.
void llLetter(tlm::Tekenvlak& v, const Keuze& keuze, QChar letter, double o, double k, double breedte, double hoogte,
              double ondergat) {
    v.zetKleur(Qt::black);
    v.zetLettertype({keuze.font, 580 * k, true});
    const QString l(letter);
    v.tekst((breedte - v.tekstBreedte(l)) / 2 + o, hoogte - ondergat - v.tekstHoogte(), l);
    v.zetLettertype({keuze.font, 80 * k, true});
    const QString woord = QStringLiteral("Lijn");
    v.tekst((breedte - v.tekstBreedte(woord)) / 2 + o, 25 * k, woord);
    if (keuze.printTitel && !keuze.titel.isEmpty()) {
        v.zetLettertype({keuze.font, 14 * k, true});
        v.tekst(o + 16, 16 * k, keuze.titel);
    }
    if (keuze.kader) {
        v.zetLijndikte(0.8);
        v.rechthoek(o + 15 * k, 15 * k, 180 * k, 267 * k);
        v.zetLijndikte(0.2);
    }
}

}  // namespace

int AantalPaginas(const Keuze& k) {
    const int n = k.tot.unicode() - k.van.unicode() + 1;
    if (n < 1) return 0;
    return k.liggend ? (n + 1) / 2 : n;
}

void TekenPagina(tlm::Tekenvlak& v, const Keuze& k, int pagina) {
    if (!k.liggend) {
        llLetter(v, k, QChar(k.van.unicode() + pagina - 1), 0, 1, 210, 297, 18);
        return;
    }
    const double f = 210.0 / 297.0;
    const QChar eerste(k.van.unicode() + 2 * (pagina - 1));
    llLetter(v, k, eerste, 0, f, 148.5, 210, 10);
    if (eerste < k.tot) llLetter(v, k, QChar(eerste.unicode() + 1), 148.5, f, 148.5, 210, 10);
    // Cut marks on the middle of the sheet, at the top and the bottom edge.
    v.zetKleur(Qt::black);
    v.zetLijndikte(0.3);
    v.lijn(148.5, 0, 148.5, 10);
    v.lijn(148.5, 210, 148.5, 200);
    v.zetLijndikte(0.2);
}

}  // namespace modLijnletters
