/*
 * Draws, per line, which contracts have been entered. ToonOntbrekendeContracten sizes the surface
 * and draws the empty frames; the Overzichtmaten it returns goes to ZoekOntbrekendeContracten,
 * which turns grid records into text rows that TekenContractCel places and colours. The frames
 * must come first, because the cells are painted over them at the block height measured there.
 * Both steps read LijnTabel, so its counts must not change in between.
 */
#include "modOntbrCtr.h"

#include "Getallen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modLeesCtrTbvWijz.h"

#include <algorithm>
#include <cmath>

namespace modOntbrCtr {

namespace {

// Text that gives no finite number, or one beyond a million either way, counts as 0. That keeps
// the rounding within int, and TekenContractCel refuses a 0 for table, round or board.
int Geheel(const QString& t) {
    const double v = tlm::Val(t);
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return 0;
    return tlm::RondGeheel(v);
}

int LijnKolom(const Staat& st, int lijn, int kolom) { return Geheel(st.LijnTabel.waarde(lijn, kolom)); }

const QColor kDonkerGrijs(80, 80, 80);
const QColor kLichtGrijs(190, 190, 190);

}  // namespace

int ScrollBereik(double vlak, double zichtbaar) {
    return vlak > zichtbaar ? tlm::RondGeheel(vlak - zichtbaar) : 0;
}

Overzichtmaten ToonOntbrekendeContracten(const Staat& st, const QStringList& lijnen,
                                         tlm::Tekenvlak& vlak) {
    int tafels = 0;
    int rondes = 0;
    std::vector<int> nummers;
    for (const QString& e : lijnen) {
        if (e.isEmpty()) continue;
        const int l = e.at(0).toUpper().unicode() - 64;
        nummers.push_back(l);
        // The largest counts among the listed lines give all blocks one size, so block k starts at
        // a plain multiple of H.
        tafels = std::max(tafels, LijnKolom(st, l, 13));
        rondes = std::max(rondes, LijnKolom(st, l, 14));
    }
    Overzichtmaten m;
    // Seven rounds give 7 * 1.8 + 10 = 22.6 mm per block; the extra 10 mm holds the headings drawn
    // above y0.
    m.H = rondes * kRondeHoogte + 10.0;
    m.breedte = tafels * kTafelBreedte + 4.0;
    m.hoogte = m.H * static_cast<double>(nummers.size()) + 3.0;
    vlak.zetPaginaformaat({m.breedte, m.hoogte, {}});
    vlak.zorgVoorPagina();

    for (size_t k = 0; k < nummers.size(); ++k) {
        const int l = nummers[k];
        const double y0 = kBoven + static_cast<double>(k) * m.H;
        vlak.zetKleur(Qt::black);
        vlak.zetLettertype({QStringLiteral("Arial"), 8, true});
        vlak.tekst(4, y0 - 7.5, QStringLiteral("Lijn ") + QChar(char16_t(64 + l)));
        vlak.zetVet(false);
        const int lt = LijnKolom(st, l, 13);
        const int lr = LijnKolom(st, l, 14);
        for (int t = 1; t <= lt; ++t)
            vlak.tekst(kTafelBreedte * (t - 1) + 4, y0 - 4, QStringLiteral("T") + QString::number(t));
        vlak.zetKleur(kDonkerGrijs);
        for (int r = 1; r <= lr; ++r)
            for (int t = 1; t <= lt; ++t)
                vlak.rechthoek(kTafelBreedte * (t - 1) + kLinks, y0 + (r - 1) * kRondeHoogte,
                               kTafelBreedte, kRondeHoogte);
    }
    vlak.zetKleur(Qt::black);
    return m;
}

void ZoekOntbrekendeContracten(const Staat& st, const modLeesCtrTbvWijz::CtrWTabelT& CtrWTabel,
                               const Overzichtmaten& maten, tlm::Tekenvlak& vlak) {
    using namespace modLeesCtrTbvWijz;
    if (CtrWTabel.bovenLijn() < 1) return;
    int k = 0;
    for (int l = 1; l <= CtrWTabel.bovenLijn(); ++l) {
        // k must count as the frame did: when A has no pairs, B is block 1 and C is block 2.
        if (LijnKolom(st, l, 3) == 0) continue;
        ++k;
        for (int j = 1; j <= CtrWTabel.bovenRecord(); ++j) {
            if (CtrWTabel(l, j, kVeldLijn).isEmpty()) continue;
            QStringList rij(13);
            for (int v = 1; v <= 5; ++v) rij[v] = CtrWTabel(l, j, v + 1);
            rij[6] = CtrWTabel(l, j, kVeldSpel);
            const int b = Geheel(rij[6]);
            // 53 becomes board 3; 50 becomes 0, which is not drawn.
            if (b >= 50) rij[6] = QString::number(b - 50);
            rij[8] = CtrWTabel(l, j, kVeldNiveau);
            rij[12] = QString::number(k);
            TekenContractCel(st, rij, maten, vlak);
        }
    }
}

void TekenContractCel(const Staat& st, const QStringList& OntbrRij, const Overzichtmaten& maten,
                      tlm::Tekenvlak& vlak) {
    if (OntbrRij.size() < 13) return;
    const int l = Geheel(OntbrRij[1]);
    const int t = Geheel(OntbrRij[2]);
    const int r = Geheel(OntbrRij[3]);
    const int n = Geheel(OntbrRij[4]);
    const int o = Geheel(OntbrRij[5]);
    const int b = Geheel(OntbrRij[6]);
    const int k = Geheel(OntbrRij[12]);
    const int m = LijnKolom(st, l, 6);
    // A record that does not fit its line's block would be drawn in another line's block.
    if (m < 1 || k < 1 || b < 1 || t < 1 || r < 1 || t > LijnKolom(st, l, 13) || r > LijnKolom(st, l, 14))
        return;
    const double w = kTafelBreedte / m;
    const double y = kBoven + (k - 1) * maten.H + (r - 1) * kRondeHoogte;
    const double x0 = (t - 1) * kTafelBreedte + kLinks;
    // Boards run on through the rounds: with m = 3, board 7 gives 6 % 3 = 0, the first cell, and
    // board 9 gives 2, the third.
    const double x = x0 + ((b - 1) % m) * w;
    const int s = LijnKolom(st, l, 15);
    // Without the test on s, an empty pair number, read as 0, would match a line that has no
    // sit-out pair.
    if (s > 0 && (n == s || o == s)) {
        vlak.zetKleur(QColor(255, 0, 0));
        vlak.lijn(x, y, x + w, y + kRondeHoogte);
        vlak.lijn(x, y + kRondeHoogte, x + w, y);
    } else {
        vlak.vulRechthoek(x, y, w, kRondeHoogte,
                          OntbrRij[8].isEmpty() ? QColor(255, 255, 255) : QColor(0, 255, 0));
        vlak.zetKleur(kLichtGrijs);
        vlak.rechthoek(x, y, w, kRondeHoogte);
    }
    // The table box is outlined again because the cell was painted over its border.
    vlak.zetKleur(kDonkerGrijs);
    vlak.rechthoek(x0, y, kTafelBreedte, kRondeHoogte);
    vlak.zetKleur(Qt::black);
}

}  // namespace modOntbrCtr
