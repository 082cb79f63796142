/*
 * Draws the contract overview of one line on a drawing surface, with its column headings as a
 * separate call. Both take their column positions from one table of boundaries, so headings and
 * grid stay aligned. The grid is built up in layers: grey rows, sit-out crosses, coloured columns,
 * rules and then texts, each painted over the one before. Drawing also changes the contract table,
 * because the rows of a sit-out table are emptied in it. The caller gets back which records those
 * were.
 */
#include "CtrWTekening.h"

#include "Naampassing.h"

#include "Getallen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modLeesCtrTbvWijz.h"

namespace CtrWTekening {

namespace v = modLeesCtrTbvWijz;

// Boundaries count from 1, so column k runs from g[k] to g[k + 1] and g[0] is unused. The running
// sum gives g[2] = 12, g[3] = 22, g[4] = 32.5, up to g[14] = 162, the right edge of column 13.
const std::array<double, 15>& KolomGrenzen() {
    static const std::array<double, 15> grenzen = [] {
        std::array<double, 15> g{};
        const double breedtes[13] = {12, 10, 10.5, 10.5, 12, 13, 13, 13, 13, 8, 15, 12, 20};
        g[1] = 0;
        for (int i = 0; i < 13; ++i) g[static_cast<size_t>(i + 2)] = g[static_cast<size_t>(i + 1)] + breedtes[i];
        return g;
    }();
    return grenzen;
}

QColor LijnKleur(int lijn) {
    static const QColor zes[6] = {QColor(255, 0, 0),     QColor(0, 0, 255), QColor(255, 255, 0),
                                  QColor(255, 192, 128), QColor(0, 255, 0), QColor(250, 250, 250)};
    if (lijn < 1) return zes[0];
    return zes[(lijn - 1) % 6];
}

std::vector<bool> ToonCtrW(const talmoro::Staat& st, v::CtrWTabelT& t, int lijn, int n, tlm::Tekenvlak& vlak) {
    // Indexed by record number, so entry 0 stays unused. A line without pairs returns it with
    // every entry false and nothing drawn.
    std::vector<bool> stil(static_cast<size_t>(std::max(t.bovenRecord(), 0) + 1), false);
    if (tlm::Val(st.LijnTabel.waarde(lijn, 3)) <= 0) return stil;
    const auto& K = KolomGrenzen();
    const double H = RijHoogte;
    const int bound = t.bovenRecord();
    // At least 1, because the block loops below step by b and would not advance on an empty or
    // zero column.
    const int b = std::max(1, tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 6))));
    const auto veld = [&](int r, int f) { return t.waarde(lijn, r, f); };

    // Row backgrounds: the round grey in column 1, the table grey from column 2 on.
    const QColor donker(190, 190, 190), licht(220, 220, 220);
    QColor rondeGrijs, tafelGrijs;
    for (int j = 1; j <= n; ++j) {
        if (j == 1) {
            rondeGrijs = tafelGrijs = donker;
        } else {
            // The shade flips where the value differs from the row above, so rounds 1 1 2 2 3 give
            // dark, dark, light, light, dark.
            if (veld(j, v::kVeldRonde) != veld(j - 1, v::kVeldRonde)) rondeGrijs = rondeGrijs == donker ? licht : donker;
            if (veld(j, v::kVeldTafel) != veld(j - 1, v::kVeldTafel)) tafelGrijs = tafelGrijs == donker ? licht : donker;
        }
        vlak.vulRechthoek(0, (j - 1) * H, K[2], H, rondeGrijs);
        vlak.vulRechthoek(K[2], (j - 1) * H, K[14] - K[2], H, tafelGrijs);
    }

    // The sit-out table: its rows emptied and crossed out.
    const int s = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 15)));
    vlak.zetLettertype({QStringLiteral("Arial"), 10});
    if (s > 0) {
        for (int g = 1; g <= bound; g += b) {
            if (veld(g, v::kVeldLijn).isEmpty()) continue;
            // Only the first row of each block of b boards is compared with the sit-out pair; the
            // whole block then follows it. With b = 4 the rows looked at are 1, 5, 9 and so on.
            if (tlm::Val(veld(g, v::kVeldNZ)) != s && tlm::Val(veld(g, v::kVeldOW)) != s) continue;
            for (int r = g; r < g + b && r <= bound; ++r) {
                stil[static_cast<size_t>(r)] = true;
                // Emptied in the caller's table, and before the texts are drawn, so that no old
                // contract appears under the cross.
                for (int f = v::kVeldLeider; f <= v::kVeldUitkomst; ++f) t(lijn, r, f).clear();
                vlak.zetKleur(Qt::black);
                vlak.tekst(K[7], vlak.midden((r - 1) * H, H), QStringLiteral("Stilzit-tafel"));
            }
            const double boven = (g - 1) * H, onder = (g - 1 + b) * H;
            vlak.zetKleur(Qt::black);
            vlak.lijn(K[7], boven, K[13], onder);
            vlak.lijn(K[7], onder, K[13], boven);
        }
    }

    // Pairs in yellow, the board in the line's colour; every other block stronger yellow.
    vlak.vulRechthoek(K[3], 0, K[5] - K[3], n * H, QColor(255, 255, 192));
    vlak.vulRechthoek(K[5], 0, K[6] - K[5], n * H, LijnKleur(lijn));
    // Steps two blocks at a time: with b = 4 rows 1-4 and 9-12 get the stronger yellow, while 5-8
    // keep the pale one laid down above.
    for (int f = 1; f <= bound; f += 2 * b)
        if (!veld(f, v::kVeldLijn).isEmpty())
            vlak.vulRechthoek(K[3], (f - 1) * H, K[5] - K[3], b * H, QColor(255, 255, 128));

    // Rules.
    vlak.zetKleur(QColor(120, 120, 120));
    for (int j = 1; j <= n + 1; ++j) vlak.lijn(0, (j - 1) * H, K[14], (j - 1) * H);
    // A sit-out table's rows are one crossed-out cell from column 7 on, its text across them:
    // the rules inside that cell stop at its rows.
    const auto zitStil = [&](int j) { return j >= 1 && j < static_cast<int>(stil.size()) && stil[static_cast<size_t>(j)]; };
    for (int k = 1; k <= 14; ++k) {
        const double x = K[static_cast<size_t>(k)];
        if (k <= 7 || k >= 14) {
            vlak.lijn(x, 0, x, n * H);
            continue;
        }
        // No step in the loop header, since both branches move j on. With 12 rows of which 5-8 sit
        // out, the rule is drawn as two pieces, from 0 to 4 * H and from 8 * H to 12 * H.
        for (int j = 1; j <= n;) {
            if (zitStil(j)) {
                ++j;
                continue;
            }
            int tot = j;
            while (tot < n && !zitStil(tot + 1)) ++tot;
            vlak.lijn(x, (j - 1) * H, x, tot * H);
            j = tot + 1;
        }
    }

    // Texts.
    const QString letter(QChar(static_cast<char16_t>(64 + lijn)));
    const QColor lk = LijnKleur(lijn);
    const bool witteSpelnr = lk == QColor(255, 0, 0) || lk == QColor(0, 0, 255);
    const struct {
        int kolom;
        int veld;
    } kolommen[] = {{1, v::kVeldRonde}, {2, v::kVeldTafel},   {3, v::kVeldNZ},        {4, v::kVeldOW},
                    {7, v::kVeldLeider}, {8, v::kVeldNiveau}, {9, v::kVeldKleur},     {10, v::kVeldDoublering},
                    {11, v::kVeldResultaat}, {12, v::kVeldUitkomst}, {13, v::kVeldExtra}};
    const bool indiv = st.IndivSchema == 1;
    // Runs over all records, not just the n rows of the grid; a record with an empty line field is
    // skipped.
    for (int j = 1; j <= bound; ++j) {
        if (veld(j, v::kVeldLijn).isEmpty()) continue;
        const double y = vlak.midden((j - 1) * H, H);
        vlak.zetKleur(Qt::black);
        for (const auto& k : kolommen) {
            QString tekst = veld(j, k.veld);
            if (tekst.isEmpty()) continue;
            const auto i = static_cast<size_t>(k.kolom);
            if (indiv && (k.veld == v::kVeldNZ || k.veld == v::kVeldOW)) {
                // Individual sessions: the two players of the seat pair in that round.
                tekst = st.RondeTafelParen.waarde(tlm::GeheelDeel(tlm::Val(veld(j, v::kVeldRonde))),
                                                  tlm::GeheelDeel(tlm::Val(tekst)), 2);
                vlak.zetLettertype({QStringLiteral("Arial Narrow"), 10});
                tlm::TekenPassend(vlak, K[i], K[i + 1] - K[i], y, tekst, {}, tlm::Uitlijning::Midden);
                // The font stays set on the surface, so it goes back to Arial before the next
                // column is drawn.
                vlak.zetLettertype({QStringLiteral("Arial"), 10});
                continue;
            }
            // Centred in its column, and within it: an adjusted score's split ("NZ60OW40") in
            // the narrow face or smaller, never across the next column.
            tlm::TekenPassend(vlak, K[i], K[i + 1] - K[i], y, tekst, {}, tlm::Uitlijning::Midden);
        }
        vlak.zetKleur(witteSpelnr ? Qt::white : Qt::black);
        vlak.tekstInKolom(K[5], K[6] - K[5], y, letter + veld(j, v::kVeldSpel));
    }
    vlak.zetKleur(Qt::black);
    return stil;
}

void ToonKolomkoppen(tlm::Tekenvlak& vlak) {
    const auto& K = KolomGrenzen();
    vlak.vulRechthoek(0.25, 0, RasterBreedte, KopHoogte, QColor(230, 230, 230));
    vlak.zetKleur(Qt::black);
    vlak.rechthoek(0.25, 0, RasterBreedte - 0.3, KopHoogte);
    for (int k = 1; k <= 14; ++k) vlak.lijn(K[static_cast<size_t>(k)] + 0.25, 0, K[static_cast<size_t>(k)] + 0.25, KopHoogte);
    vlak.zetLettertype({QStringLiteral("Arial Narrow"), 10, true});
    vlak.zetKleur(Qt::blue);
    static const char* onder[] = {"Ronde", "Tafel", "NZ", "OW", "Spelnr", "Regel",
                                  "Richt", "hoogte", "kleur", "Dbl", "Result", "Uitk"};
    // These words go in the lower half of the heading; columns 7, 8 and 9 get a second word above
    // them, as in "Leider" over "Richt". Column 13 has no heading.
    for (size_t i = 1; i <= 12; ++i)
        vlak.tekstInKolom(K[i] + 0.25, K[i + 1] - K[i], KopHoogte / 2 - 0.5, QString::fromLatin1(onder[i - 1]));
    vlak.tekstInKolom(K[7] + 0.25, K[8] - K[7], 0, QStringLiteral("Leider"));
    vlak.tekstInKolom(K[8] + 0.25, K[9] - K[8], 0, QStringLiteral("Contr"));
    vlak.tekstInKolom(K[9] + 0.25, K[10] - K[9], 0, QStringLiteral("Contr"));
    vlak.zetVet(false);
    vlak.zetKleur(Qt::black);
}

}  // namespace CtrWTekening
