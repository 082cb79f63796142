/*
 * Paints a grid for each line, with rounds as rows and tables as columns, showing pair numbers,
 * set letters, boards coloured by result and pair names, and turns a point on that grid back into
 * a cell. Teken does the layout and painting and returns a RasterGeometrie; the click and
 * highlight functions work from that result alone, so they need the geometry of the drawing being
 * shown. What ties them together is the cell text, such as " 5- 3 C|07#03", written once and read
 * by position. Schemas, names and deal marks stay in the caller's cache between drawings.
 */
#include "MonitorRaster.h"

#include "Getallen.h"
#include "Namen.h"
#include "Opnamevlak.h"
#include "Paarnamen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modBerekenCtr.h"
#include "modCTroutines.h"
#include "modZitDefaults.h"

#include <algorithm>
#include <cmath>

namespace modMonitorRaster {

namespace {

long long RasGetal(const QString& t) { return tlm::RondHalfEven(tlm::Val(t)); }

// The width of two lets LosKlikOp read the first board at a fixed place in the cell text: 7 is
// stored as 07.
QString RasTwee(long long v) { return tlm::MetNullen(v, 2); }

// A box filled with `vulling` (invalid: outline only) and outlined in `rand`.
void RasVak(tlm::Tekenvlak& v, double x, double y, double b, double h, const QColor& vulling, const QColor& rand) {
    // An invalid colour skips the fill, so what was painted before stays visible; the outline
    // passes depend on that. The pen goes back to black at the end, so text drawn after a box
    // needs no colour of its own.
    if (vulling.isValid()) v.vulRechthoek(x, y, b, h, vulling);
    v.zetKleur(rand);
    v.rechthoek(x, y, b, h);
    v.zetKleur(Qt::black);
}

void RasMidden(tlm::Tekenvlak& v, double x, double y, double b, double h, const QString& s) {
    v.tekst(x + b / 2.0, v.midden(y, h), s, tlm::Uitlijning::Midden);
}

// Either the flag in field 7 or a non-empty entry in CombiTafelLijnen is enough. That list is
// indexed by the line number itself, not by the number less one.
bool RasIsCombi(const Staat& st, int lijn) {
    if (st.LijnTabel.waarde(lijn, 7) == QLatin1String("1")) return true;
    return st.CombiTafelLijnen.size() > 1 && lijn < st.CombiTafelLijnen.size() && !st.CombiTafelLijnen.at(lijn).isEmpty();
}

// The schema slot of table t in a round entry: characters 8t..8t+6.
QString RasSlot(const QStringList& rondes, int r, int t) {
    // A round outside the schema, or a schema that was not read, gives seven blanks, so callers
    // can cut out pairs and letter without testing first.
    if (r < 1 || r > rondes.size()) return QString(7, u' ');
    // Slots lie eight characters apart: table 1 starts at index 7, table 2 at 15. A short slot is
    // filled up on the right, so the set letter keeps its place as the last character.
    QString s = rondes.at(r - 1).mid(8 * t - 1, 7);
    if (s.size() < 7) s = s.leftJustified(7, u' ');
    return s;
}

}  // namespace

// Line, round and table count from 1; entry 0 of both vectors stays unused, while the tables of a
// round form a plain list, hence t - 1. Outside the range the answer is an empty text, which is
// why LosKlikOp tests only the lower bounds.
QString RasterGeometrie::tafelInfo(int k, int r, int t) const {
    if (k < 1 || k >= static_cast<int>(m_tafelInfo.size())) return QString();
    const auto& blok = m_tafelInfo[static_cast<size_t>(k)];
    if (r < 1 || r >= static_cast<int>(blok.size())) return QString();
    const QStringList& rij = blok[static_cast<size_t>(r)];
    return t >= 1 && t <= rij.size() ? rij.at(t - 1) : QString();
}

// The order of the numbered steps matters, as each paints over the ones before: backgrounds,
// boxes, results, texts, and then the black outlines across the lighter cell rims. Everything is
// painted at full size. When paper is too small the factor is merely reported in schaal, and the
// caller has to apply it.
RasterGeometrie Teken(Staat& st, const MonitorData& d, const MonitorKleuren& kl, SchemaCache& cache,
                      tlm::Tekenvlak& v, const QString& lijnen, const RasterOpties& opties) {
    RasterGeometrie g;
    g.TeTekenenLijnen = lijnen;
    const auto& LT = st.LijnTabel;
    std::vector<int> teTekenen;
    for (int i = 0; i + 1 < lijnen.size(); i += 2) {
        const int l = static_cast<int>(RasGetal(lijnen.mid(i, 2)));
        if (l >= 1 && l <= LT.bovenRij()) teTekenen.push_back(l);
    }
    const int n = static_cast<int>(teTekenen.size());
    int somRondes = 0;
    for (int l : teTekenen) {
        // Board columns of the widest line: tables (field 13) times boards per round (field 6), so
        // 8 tables with 3 boards make 24.
        g.MaxSpelKolommen = std::max<int>(g.MaxSpelKolommen, static_cast<int>(RasGetal(LT.waarde(l, 13)) * RasGetal(LT.waarde(l, 6))));
        somRondes += static_cast<int>(RasGetal(LT.waarde(l, 14)));
    }
    if (opties.printer) {
        g.RandMarge = 10;
        g.RasterLinks = 16;
        g.RasterBoven = 22;
    }
    // A band that is switched off gets height zero, so the sums below still hold: without names
    // the pair band starts at the top of the round, without boards the round ends right under the
    // pairs.
    g.NaamBandHoogte = opties.namen ? 5.5 : 0;
    g.SpelBandHoogte = opties.spellen ? 5 : 0;
    g.RondeHoogte = g.NaamBandHoogte + g.PaarBandHoogte + g.SpelBandHoogte;
    g.SpelBandOffset = g.NaamBandHoogte + g.PaarBandHoogte;

    if (opties.printer) {
        // The first line to be drawn decides for the whole page: ten tables or more lay the paper
        // on its side.
        const int tafels = n > 0 ? static_cast<int>(RasGetal(LT.waarde(teTekenen.front(), 13))) : 0;
        const tlm::Paginaformaat p = tlm::Paginaformaat::A4(tafels >= 10 ? tlm::Stand::Liggend : tlm::Stand::Staand);
        v.zetPaginaformaat(p);
        g.breedte = p.breedte;
        g.hoogte = p.hoogte;
    } else {
        // A provisional width, replaced after the loop once the board width is known. The height
        // depends only on the numbers of lines and rounds and is final here.
        g.breedte = 400;
        g.hoogte = n * g.LijnKopHoogte + g.RandMarge + somRondes * g.RondeHoogte + n * g.LijnTussenruimte;
    }
    g.m_tafelInfo.assign(static_cast<size_t>(n) + 1, {});

    double laatsteSpelBreedte = g.MinSpelBreedte;
    double onderkant = 0;
    for (int k = 1; k <= n; ++k) {
        const int L = teTekenen[static_cast<size_t>(k - 1)];
        LijnVak vak;
        vak.lijn = L;
        vak.combi = RasIsCombi(st, L) ? 1 : 0;
        const bool combi = vak.combi == 1;
        // Zero in field 3 means a line without pairs: no schema is read, the slots stay blank and
        // painting stops after the line heading.
        const bool metParen = RasGetal(LT.waarde(L, 3)) != 0;
        // At least 1, because the table width is divided by it below.
        vak.spellenPerRonde = std::max(1, static_cast<int>(RasGetal(LT.waarde(L, 6))));
        const int spr = vak.spellenPerRonde;
        QStringList rondes;
        if (metParen && !combi) {
            // Read once per line and then served from the cache, so a changed schema shows only
            // after the caller has dropped the entry.
            if (!cache.rondes.contains(L))
                cache.rondes.insert(L, modMonitor::LeesLijnSchemaRondes(st, L, static_cast<int>(RasGetal(LT.waarde(L, 12)))));
            rondes = cache.rondes.value(L);
        }
        // A board is never narrower here than MinSpelBreedte, nor a table than MinTafelBreedte.
        // Say these were 5 and 24: three boards would get 8 each, while six would get 5 and widen
        // the table to 30.
        vak.spelBreedte = std::max(g.MinSpelBreedte, g.MinTafelBreedte / spr);
        vak.tafels = static_cast<int>(RasGetal(LT.waarde(L, 13)));
        vak.rondes = static_cast<int>(RasGetal(LT.waarde(L, 14)));
        if (opties.printer) {
            // Fourteen tables on paper get the table minimum plus 2; from fifteen on the next line
            // overrides this with the bare minimum. Neither looks at MinSpelBreedte any more.
            if (vak.tafels > 13) vak.spelBreedte = (g.MinTafelBreedte + 2) / spr;
            if (vak.tafels > 14) vak.spelBreedte = g.MinTafelBreedte / spr;
        }
        laatsteSpelBreedte = vak.spelBreedte;
        vak.tafelBreedte = spr * vak.spelBreedte;
        const double rasterHoogte = vak.rondes * g.RondeHoogte;
        vak.blokHoogte = rasterHoogte + g.LijnKopHoogte + g.LijnTussenruimte;
        vak.links = g.RasterLinks - g.RondeKolomBreedte;
        // The first block is set back by the heading height so that its round 1 starts exactly at
        // RasterBoven; later blocks follow at blokHoogte below the previous one. Line k is read
        // back at index k, so LijnVakken must hold an entry 0 before the first push.
        vak.boven = k == 1 ? g.RasterBoven - g.TafelKopHoogte
                           : g.LijnVakken[static_cast<size_t>(k - 1)].boven + g.LijnVakken[static_cast<size_t>(k - 1)].blokHoogte;
        vak.rechts = g.RasterLinks + vak.tafels * vak.tafelBreedte;
        vak.onder = vak.boven + g.TafelKopHoogte + rasterHoogte;
        g.LijnVakken.push_back(vak);
        onderkant = std::max(onderkant, vak.onder);
        const double top = vak.boven + g.TafelKopHoogte;
        const double TB = vak.tafelBreedte, SB = vak.spelBreedte;
        const int T = vak.tafels, R = vak.rondes;
        const int sets = static_cast<int>(RasGetal(LT.waarde(L, 5)));

        // Slots and TafelInfo.
        const auto serieStart = [&](int s) -> int {
            // First board of set s: with 3 boards per round set 3 starts at 2 * 3 + 1 = 7. No set
            // gives 0.
            if (s < 1) return 0;
            if (combi) return s == 1 ? 1 : 0;
            return (s - 1) * spr + 1;
        };
        std::vector<QStringList> rondeSlots(static_cast<size_t>(R) + 1);
        auto& info = g.m_tafelInfo[static_cast<size_t>(k)];
        info.assign(static_cast<size_t>(R) + 1, QStringList());
        for (int r = 1; r <= R; ++r) {
            for (int t = 1; t <= T; ++t) {
                const QString slot = RasSlot(rondes, r, t);
                rondeSlots[static_cast<size_t>(r)] << slot;
                // A combination table gets empty cell texts; its pairs are taken from
                // CTspecsWaarde while painting.
                if (combi) {
                    info[static_cast<size_t>(r)] << QString();
                    continue;
                }
                const QString letter = slot.right(1).trimmed();
                // 'A' has code 65, so A becomes 1 and C becomes 3; '@' (64) comes out as 0, which
                // counts as no set.
                const int s = letter.isEmpty() ? 0 : letter.at(0).unicode() - 64;
                // The slot " 5- 3 C" with 3 boards per round becomes " 5- 3 C|07#03". LosKlikOp,
                // KnipperPaar and KnipperSerie cut this text at fixed positions, so a change in
                // its layout has to be made there too.
                info[static_cast<size_t>(r)] << slot + u'|' + RasTwee(serieStart(s)) + u'#' + RasTwee(spr);
            }
        }
        const auto slotVan = [&](int r, int t) { return rondeSlots[static_cast<size_t>(r)].at(t - 1); };
        const auto ctWaarde = [&](int r, int f) { return modCTroutines::CTspecsWaarde(st, L, r, f); };
        // The fixed letter A keeps step 6 from skipping a combination table for want of a set.
        const auto setLetter = [&](int r, int t) { return combi ? QStringLiteral("A") : slotVan(r, t).right(1).trimmed(); };

        // 1, 2: table columns and heading cells.
        for (int t = 1; t <= T; ++t) {
            const double X0 = g.RasterLinks + (t - 1) * TB;
            RasVak(v, X0, top, TB, rasterHoogte, kl.Vlak[t % 2 ? 2 : 1], kl.Rand[3]);
            RasVak(v, X0, top - g.TafelKopHoogte, TB, g.TafelKopHoogte, QColor(), kl.Rand[3]);
        }
        // 3: pair and set boxes.
        for (int r = 1; r <= R; ++r) {
            const double Y = top + (r - 1) * g.RondeHoogte + g.NaamBandHoogte;
            for (int t = 1; t <= T; ++t) {
                const double X0 = g.RasterLinks + (t - 1) * TB;
                RasVak(v, X0, Y, g.PaarVakBreedte, g.PaarBandHoogte, kl.Vlak[4], kl.Rand[2]);
                RasVak(v, X0 + g.PaarVakBreedte, Y, g.PaarVakBreedte, g.PaarBandHoogte, kl.Vlak[4], kl.Rand[2]);
                const QString letter = combi ? QString() : slotVan(r, t).right(1).trimmed();
                const int s = letter.isEmpty() ? 0 : letter.at(0).unicode() - 64;
                // Without a set, the box is black instead of a set colour.
                RasVak(v, X0 + 2 * g.PaarVakBreedte, Y, g.SerieVakBreedte, g.PaarBandHoogte,
                       s > 0 ? kl.serie(s) : QColor(Qt::black), kl.Rand[2]);
            }
        }
        // 4: empty board boxes.
        for (int r = 1; r <= R; ++r) {
            const double Y = top + (r - 1) * g.RondeHoogte + g.SpelBandOffset;
            // The columns run on across the tables and still line up with them, because a table is
            // exactly spr boards wide.
            for (int c = 1; c <= T * spr; ++c)
                RasVak(v, g.RasterLinks + (c - 1) * SB, Y, SB, g.SpelBandHoogte, kl.Vlak[6], kl.Rand[2]);
        }
        // 5: round labels.
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
        for (int r = 1; r <= R; ++r) {
            const double Y0 = top + (r - 1) * g.RondeHoogte;
            RasVak(v, g.RasterLinks - g.RondeKolomBreedte, Y0, g.RondeKolomBreedte, g.RondeHoogte, kl.Vlak[3], kl.Rand[2]);
            RasMidden(v, g.RasterLinks - g.RondeKolomBreedte, Y0, g.RondeKolomBreedte, g.RondeHoogte,
                      QString::number(r) + u'R');
        }
        // 6: boards.
        if (opties.spellen) {
            v.zetLettertype({QStringLiteral("Arial"), 8});
            const bool metRijen = d.heeftRijen();
            // Taken from round 1 once and used for each round of the combination table.
            const int ctEerste = combi ? static_cast<int>(RasGetal(ctWaarde(1, 9))) : 0;
            for (int r = 1; r <= R; ++r) {
                const double Y = top + (r - 1) * g.RondeHoogte + g.SpelBandOffset;
                for (int t = 1; t <= T; ++t) {
                    const QString letter = setLetter(r, t);
                    // No set means no boards; the empty boxes of step 4 stay as they are.
                    if (letter.isEmpty() || letter == QLatin1String("@")) continue;
                    const double X0 = g.RasterLinks + (t - 1) * TB;
                    const int eerste = combi ? ctEerste : serieStart(letter.at(0).unicode() - 64);
                    for (int p = 1; p <= spr; ++p) {
                        const int spel = eerste + p - 1;
                        const modMonitor::BCuitkomst bc = metRijen ? d.LeesBC(L, r, t, spel) : modMonitor::BCuitkomst{};
                        const double X = X0 + (p - 1) * SB;
                        if (bc.soort > 0) {
                            // Kind 1 is a played board, 2 one that was not played, and a higher
                            // kind an arbitral score, as the legend at the end shows them. Kind 0
                            // keeps the empty box of step 4.
                            const int vlak = bc.soort == 1 ? 11 : bc.soort == 2 ? 10 : 12;
                            RasVak(v, X, Y, SB, g.SpelBandHoogte, kl.Vlak[static_cast<size_t>(vlak)], kl.Rand[2]);
                        }
                        // The strip covers just the top third and is painted between fill and
                        // number, so that result colour, red mark and board number all remain
                        // visible.
                        if (bc.contrazit == 1) RasVak(v, X, Y, SB, g.SpelBandHoogte / 3, QColor(255, 0, 0), QColor(255, 0, 0));
                        RasMidden(v, X, Y, SB, g.SpelBandHoogte, QString::number(spel));
                    }
                }
            }
        }
        // 7: pair numbers.
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
        for (int r = 1; r <= R; ++r) {
            const double Y = top + (r - 1) * g.RondeHoogte + g.NaamBandHoogte;
            for (int t = 1; t <= T; ++t) {
                const double X0 = g.RasterLinks + (t - 1) * TB;
                // Out of " 5- 3 C" the first two characters give 5 and the two from index 3 give
                // 3; going through a number drops the leading blank.
                const QString nz = combi ? ctWaarde(r, 5) : QString::number(RasGetal(slotVan(r, t).left(2)));
                const QString ow = combi ? ctWaarde(r, 6) : QString::number(RasGetal(slotVan(r, t).mid(3, 2)));
                // A pair number of 0 is left out, while the dash between the two boxes is written
                // in any case.
                if (RasGetal(nz) != 0) RasMidden(v, X0, Y, g.PaarVakBreedte, g.PaarBandHoogte, nz);
                if (RasGetal(ow) != 0) RasMidden(v, X0 + g.PaarVakBreedte, Y, g.PaarVakBreedte, g.PaarBandHoogte, ow);
                v.tekst(X0 + g.PaarVakBreedte, v.midden(Y, g.PaarBandHoogte), QStringLiteral("-"), tlm::Uitlijning::Midden);
            }
        }
        // 8: set letters.
        v.zetLettertype({QStringLiteral("Arial"), 10});
        for (int r = 1; r <= R; ++r) {
            const double Y = top + (r - 1) * g.RondeHoogte + g.NaamBandHoogte;
            for (int t = 1; t <= T; ++t) {
                const QString letter = setLetter(r, t);
                if (letter.isEmpty()) continue;
                RasMidden(v, g.RasterLinks + (t - 1) * TB + 2 * g.PaarVakBreedte, Y, g.SerieVakBreedte, g.PaarBandHoogte, letter);
            }
        }
        // 9: table headings.
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
        for (int t = 1; t <= T; ++t) {
            const double X0 = g.RasterLinks + (t - 1) * TB;
            RasVak(v, X0, top - g.TafelKopHoogte, TB, g.TafelKopHoogte, kl.Vlak[3], kl.Rand[2]);
            RasMidden(v, X0, top - g.TafelKopHoogte, TB, g.TafelKopHoogte, QStringLiteral("Tafel ") + QString::number(t));
        }
        // 10, 11: black outlines of rows and columns.
        for (int r = 1; r <= R; ++r)
            RasVak(v, g.RasterLinks - g.RondeKolomBreedte, top + (r - 1) * g.RondeHoogte,
                   T * TB + g.RondeKolomBreedte, g.RondeHoogte, QColor(), kl.Rand[4]);
        // Outline only: a fill at this point would wipe out the cells already painted.
        for (int t = 1; t <= T; ++t)
            RasVak(v, g.RasterLinks + (t - 1) * TB, top - g.TafelKopHoogte, TB, g.TafelKopHoogte + rasterHoogte, QColor(),
                   Qt::black);
        // 12: line heading.
        v.zetLettertype({QStringLiteral("Arial"), 14, true});
        QString kop = QStringLiteral("Lijn ") + LT.waarde(L, 2);
        if (LT.waarde(L, 7) == QLatin1String("1")) {
            // The entry starts with the two line letters, so "BC" adds "(B-C)" to the heading. The
            // size test covers a list that does not reach this line.
            const QString ct = L < st.CombiTafelLijnen.size() ? st.CombiTafelLijnen.at(L) : QString();
            kop += QStringLiteral(" = CombiTafel (") + ct.mid(0, 1) + u'-' + ct.mid(1, 1) + u')';
        }
        v.tekst(g.RasterLinks, top - g.LijnKopHoogte, kop);
        // 13: a line without pairs ends here.
        if (!metParen) {
            // The block and its cell texts are already stored, so a click on a line without pairs
            // is still resolved.
            v.zetLettertype({QStringLiteral("Arial"), 10});
            continue;
        }
        // 14: schema number.
        v.zetLettertype({QStringLiteral("Arial"), 8});
        if (!combi) v.tekst(g.RasterLinks + 20, top - g.LijnKopHoogte, QStringLiteral("NBB-schemanr: ") + LT.waarde(L, 12));
        // 15, 16, 17: known deals.
        if (!cache.spelverdelingen.contains(L)) cache.spelverdelingen.insert(L, modMonitor::HaalLijnSpelvNrs(st, L));
        // The reference points into the cache, so nothing may be inserted in this container while
        // the strip is being painted.
        const modMonitor::SpelverdelingMarken& spv = *cache.spelverdelingen.constFind(L);
        const double dx = combi ? -26 : 0, dy = combi ? 6 : 0;
        const double sx = g.RasterLinks + 50 + dx, sy = top - g.LijnKopHoogte + dy;
        v.tekst(sx, sy, spv.aanwezig ? QStringLiteral("Spelverdelingen aanwezig:") : QStringLiteral("Geen spelverdelingen:"));
        const double stripY = sy + 3.7;
        const int spellen = modBerekenCtr::AantalSpellenLijn(st, L);
        for (int i = 1; i <= spellen; ++i) {
            // With 3 boards per round board 7 gives 6 / 3 + 1 = set 3. A board whose deal is not
            // known keeps an open square.
            const int s = (i - 1) / spr + 1;
            RasVak(v, sx + (i - 1) * 2, stripY, 2, 2, spv.isBekend(i) ? kl.serie(s) : QColor(), kl.Rand[2]);
        }
        if (LT.waarde(L, 7) != QLatin1String("1")) {
            for (int s = 1; s <= sets; ++s) RasVak(v, sx + spr * 2 * (s - 1), stripY, spr * 2, 2, QColor(), Qt::black);
        } else {
            // Here a single set is framed. With 9 in field 10 and 3 boards per round s is 3, and
            // the frame starts 12 to the right of sx, around boards 7 to 9.
            const int s = tlm::RondGeheel(tlm::Val(ctWaarde(1, 10)) / spr);
            RasVak(v, sx + spr * 2 * (s - 1), stripY, spr * 2, 2, QColor(), Qt::black);
        }
        // 18: pair names and sit-out strokes.
        v.zetLettertype({QStringLiteral("Arial"), 6});
        const auto lijnVanLetter = [&](int f) {
            // Fields 3 and 4 give the line each direction comes from as a letter, in either case:
            // "b" gives 2, an empty field 0.
            const QString l = ctWaarde(1, f).left(1).toUpper();
            return l.isEmpty() ? 0 : l.at(0).unicode() - 64;
        };
        const int nzLijn = combi ? lijnVanLetter(3) : L;
        const int owLijn = combi ? lijnVanLetter(4) : L;
        // Returns the shortened name and puts the full one in vol, which the sit-out test needs.
        // Both are cached together, so a changed name shows only after the caller has dropped the
        // entry.
        const auto naam = [&](int lijn, int paar, QString* vol) {
            // One key from the line (bit 40 up), the pair (bit 24 up) and the table width in
            // hundredths below that. The width belongs in it because the short name is cut to fit:
            // the same pair at widths 24 and 26 gets low parts 2400 and 2600. Lines above 255 or
            // pairs above 65535 would share keys.
            const quint64 sleutel = (static_cast<quint64>(lijn & 0xFF) << 40) | (static_cast<quint64>(paar & 0xFFFF) << 24) |
                                    static_cast<quint64>(std::lround(TB * 100));
            const auto it = cache.namen.constFind(sleutel);
            if (it != cache.namen.cend()) {
                *vol = it->first;
                return it->second;
            }
            *vol = modZitDefaults::PaarNaam(st, lijn, paar);
            // Infix and surname of each player from the register, each half cut to half the
            // cell so that both players show.
            const QString kort = vol->isEmpty() ? QString() : Paarnamen::KortePaarNaam(st, lijn, paar, v, TB - 1.0);
            cache.namen.insert(sleutel, {*vol, kort});
            return kort;
        };
        for (int r = 1; r <= R; ++r) {
            const double Y0 = top + (r - 1) * g.RondeHoogte;
            for (int t = 1; t <= T; ++t) {
                const double X0 = g.RasterLinks + (t - 1) * TB;
                const int nz = static_cast<int>(combi ? RasGetal(ctWaarde(r, 5)) : RasGetal(slotVan(r, t).left(2)));
                const int ow = static_cast<int>(combi ? RasGetal(ctWaarde(r, 6)) : RasGetal(slotVan(r, t).mid(3, 2)));
                QString volNz, volOw;
                // Fetched even when names are not printed, because the stroke below depends on the
                // full names.
                const QString kortNz = naam(nzLijn, nz, &volNz);
                const QString kortOw = naam(owLijn, ow, &volOw);
                if (opties.namen) {
                    v.tekst(X0 + 0.5, Y0 + 0.5, kortNz);
                    v.tekst(X0 + 0.5, Y0 + 2.6, kortOw);
                }
                // One side is enough: a full name with two dashes in it, or consisting of a single
                // dash, strikes the cell through from its lower left to its upper right corner.
                if (volNz.contains(QLatin1String("--")) || volOw.contains(QLatin1String("--")) ||
                    tlm::GewoneBlanco(volNz) == QLatin1String("-") || tlm::GewoneBlanco(volOw) == QLatin1String("-")) {
                    v.zetKleur(kl.Rand[3]);
                    v.lijn(X0, Y0 + g.RondeHoogte, X0 + TB, Y0);
                    v.zetKleur(Qt::black);
                }
            }
        }
        v.zetLettertype({QStringLiteral("Arial"), 10});
    }

    // Legend, under a grid of line A's rounds.
    double legendaOnder = 0;
    if (opties.spellen && n > 0) {
        const double YL = RasGetal(LT.waarde(1, 14)) * g.RondeHoogte + g.RasterBoven;
        const double h = g.SpelBandHoogte;
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
        const double X = g.RasterLinks;
        // The legend repeats the fill numbers and the red third of step 6, so the two have to be
        // changed together.
        RasVak(v, X, YL + 1, h, h, kl.Vlak[11], kl.Rand[2]);
        v.tekst(X + h + 1, YL, QStringLiteral("Spel"));
        v.tekst(X + h + 1, YL + 2.5, QStringLiteral("gespeeld"));
        RasVak(v, X + 20, YL + 1, h, h, kl.Vlak[10], kl.Rand[2]);
        v.tekst(X + 20 + h + 1, YL, QStringLiteral("Spel niet"));
        v.tekst(X + 20 + h + 1, YL + 2.5, QStringLiteral("gespeeld (NG)"));
        RasVak(v, X + 45, YL + 1, h, h, kl.Vlak[12], kl.Rand[2]);
        v.tekst(X + 45 + h + 1, YL + 1.5, QStringLiteral("Arb.score"));
        RasVak(v, X + 65, YL + 1, h, h, kl.Vlak[11], kl.Rand[2]);
        RasVak(v, X + 65, YL + 1, h, h / 3, QColor(255, 0, 0), QColor(255, 0, 0));
        v.tekst(X + 65 + h + 1, YL + 1.5, QStringLiteral("Contrazit"));
        v.zetLettertype({QStringLiteral("Arial"), 10});
        // Counts in the fit to the page below; without a legend it stays 0 and the grid alone
        // decides.
        legendaOnder = YL + 1 + h + 1;
    }

    if (opties.printer) {
        // A line larger than the page is shrunk to fit; a line that fits keeps its sizes.
        double rechts = 0;
        for (size_t i = 1; i < g.LijnVakken.size(); ++i) rechts = std::max(rechts, g.LijnVakken[i].rechts);
        const double onder = std::max(onderkant, legendaOnder);
        // The smaller ratio wins, with the margin kept free. On upright A4 (210 x 297, margin 10)
        // a drawing reaching 250 across and 280 down gives min(200 / 250, 287 / 280) = 0.8.
        if (rechts > g.breedte || onder > g.hoogte)
            g.schaal = std::min((g.breedte - g.RandMarge) / rechts, (g.hoogte - g.RandMarge) / onder);
    } else {
        // On screen nothing is shrunk: the surface grows with the grid, with 150 as its least
        // width.
        g.breedte = std::max(150.0, g.MaxSpelKolommen * laatsteSpelBreedte + g.RasterLinks + g.RandMarge);
    }
    return g;
}

// Replays a recording at s times its size. Each order is copied before it is changed, so the
// recording can be replayed again at another size. Font size and line thickness go along with the
// positions; otherwise names cut to fit their cell would run past it.
void SchaalOpname(const tlm::Opnamevlak& bron, double s, tlm::Tekenvlak& doel) {
    for (tlm::Tekenopdracht o : bron.opdrachten()) {
        o.x *= s;
        o.y *= s;
        o.x2 *= s;
        o.y2 *= s;
        o.breedte *= s;
        o.hoogte *= s;
        o.links *= s;
        o.lettertype.punten *= s;
        o.lijndikte *= s;
        doel.voerUit(o);
    }
}

// ------------------------------------------------------------------ clicks

Klik LosKlikOp(const RasterGeometrie& g, double x, double y) {
    // The point is in the measures of g, before any scaling. Outside all blocks the untouched Klik
    // comes back; inside one, the line, round and table are filled in as far as the point reaches,
    // and vak is set only when a box is hit.
    Klik k;
    for (size_t i = 1; i < g.LijnVakken.size(); ++i) {
        const LijnVak& b = g.LijnVakken[i];
        // Strict on all four sides, so a point exactly on the border belongs to no block.
        if (!(b.links < x && x < b.rechts && b.boven < y && y < b.onder)) continue;
        k.index = static_cast<int>(i);
        k.combi = b.combi;
        k.lijn = b.lijn;
        const double dy = y - b.boven, dx = x - b.links;
        // Counted from below the table headings. The floor is needed: a point in the headings
        // gives a negative quotient and so round 0 or less, where a plain cast would turn -0.3
        // into 0 and report round 1. The round column works the same way for the table.
        k.ronde = static_cast<int>(std::floor((dy - g.TafelKopHoogte) / g.RondeHoogte)) + 1;
        k.tafel = static_cast<int>(std::floor((dx - g.RondeKolomBreedte) / b.tafelBreedte)) + 1;
        if (k.ronde < 1 || k.tafel < 1) return k;
        const QString cel = g.tafelInfo(k.index, k.ronde, k.tafel);
        k.tafelInfo = cel;
        // Band edges are measured from the top of the block and built up from the bottom of the
        // round: boards, then pairs. What remains above is the name band, where a click sets no
        // vak.
        const double rijEinde = k.ronde * g.RondeHoogte + g.TafelKopHoogte;
        const double spelBand = rijEinde - g.SpelBandHoogte;
        const double paarBand = spelBand - g.PaarBandHoogte;
        const double c = (k.tafel - 1) * b.tafelBreedte + g.RondeKolomBreedte;
        const double rijTop = b.boven + g.TafelKopHoogte + (k.ronde - 1) * g.RondeHoogte;
        const double ddx = dx - c;
        if (spelBand < dy && dy < rijEinde) {
            const int p = static_cast<int>(std::floor(ddx / b.spelBreedte)) + 1;
            // Rounding at the right edge of a table could yield a box past the last one.
            if (p < 1 || p > b.spellenPerRonde) return k;
            k.vak = KlikVak::Spel;
            // The first board stands at index 8: with 07 there, the second box gives 7 + 2 - 1 =
            // 8. A combination table has no cell text, so spel is then the place within the round,
            // from 1 to spellenPerRonde, and not a board number.
            k.spel = b.combi ? p : static_cast<int>(RasGetal(cel.mid(8, 2))) + p - 1;
            // The centre of the box on the surface; c counts from the left edge of the block, so
            // b.links is added back.
            k.ringX = b.links + c + (p - 1) * b.spelBreedte + b.spelBreedte / 2;
            k.ringY = rijTop + g.SpelBandOffset + g.SpelBandHoogte / 2;
            return k;
        }
        if (paarBand < dy && dy < spelBand) {
            const double ringY = rijTop + g.NaamBandHoogte + g.PaarBandHoogte / 2;
            // Strict comparisons again: a click on a dividing line, or to the right of the set
            // box, leaves vak as it was.
            if (0 < ddx && ddx < g.PaarVakBreedte) {
                k.vak = KlikVak::NZ;
                k.nz = static_cast<int>(RasGetal(cel.left(2)));
                k.ringX = b.links + c + g.PaarVakBreedte / 2;
                k.ringY = ringY;
            } else if (g.PaarVakBreedte < ddx && ddx < 2 * g.PaarVakBreedte) {
                k.vak = KlikVak::OW;
                k.ow = static_cast<int>(RasGetal(cel.mid(3, 2)));
                k.ringX = b.links + c + g.PaarVakBreedte * 1.5;
                k.ringY = ringY;
            } else if (2 * g.PaarVakBreedte < ddx && ddx < 2 * g.PaarVakBreedte + g.SerieVakBreedte) {
                k.vak = KlikVak::Serie;
                k.serie = cel.mid(6, 1);
                k.ringX = b.links + c + 2 * g.PaarVakBreedte + g.SerieVakBreedte / 2;
                k.ringY = ringY;
            }
        }
        return k;
    }
    return k;
}

namespace {

// The walk shared by both highlight functions: past receives each cell text and returns the
// offsets, from the left of the table, of the boxes that match; every offset becomes one
// rectangle. An unknown k gives an empty list.
template <class Past>
std::vector<QRectF> RasKnipper(const RasterGeometrie& g, int k, double breedte, Past past) {
    std::vector<QRectF> uit;
    if (k < 1 || k >= static_cast<int>(g.LijnVakken.size())) return uit;
    const LijnVak& b = g.LijnVakken[static_cast<size_t>(k)];
    const double top = b.boven + g.TafelKopHoogte;
    const double h = 2 * g.KnipperRand + g.PaarBandHoogte;
    for (int i = 1; i <= b.rondes; ++i)
        for (int j = 1; j <= b.tafels; ++j) {
            const QString cel = g.tafelInfo(k, i, j);
            // SpelBandOffset less the pair band is the top of the pair band. The frame sticks out
            // by KnipperRand on each side, which is why height and width contain it twice.
            const double y = top + (i - 1) * g.RondeHoogte + g.SpelBandOffset - g.PaarBandHoogte - g.KnipperRand;
            const double x = g.RasterLinks + (j - 1) * b.tafelBreedte - g.KnipperRand;
            for (double dx : past(cel)) uit.emplace_back(x + dx, y, breedte, h);
        }
    return uit;
}

}  // namespace

// The two sides are tested separately: pair 5 is found in " 5- 3 C" at offset 0 and in " 3- 5 C"
// one pair box further on.
std::vector<QRectF> KnipperPaar(const RasterGeometrie& g, int k, int paar) {
    return RasKnipper(g, k, 2 * g.KnipperRand + g.PaarVakBreedte, [&](const QString& cel) {
        std::vector<double> x;
        if (RasGetal(cel.left(2)) == paar) x.push_back(0);
        if (RasGetal(cel.mid(3, 2)) == paar) x.push_back(g.PaarVakBreedte);
        return x;
    });
}

// The letter is the last character of the slot, at index 6, and its box lies behind both pair
// boxes. Cells of a combination table are empty, so a set letter finds nothing there.
std::vector<QRectF> KnipperSerie(const RasterGeometrie& g, int k, const QString& letter) {
    return RasKnipper(g, k, 2 * g.KnipperRand + g.SerieVakBreedte, [&](const QString& cel) {
        std::vector<double> x;
        if (cel.mid(6, 1) == letter) x.push_back(2 * g.PaarVakBreedte);
        return x;
    });
}

}  // namespace modMonitorRaster
