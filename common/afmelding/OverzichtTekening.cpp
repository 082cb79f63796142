/*
 * Draws the overview of notices, on the screen as one tall page and on paper as a document with
 * pages. The tables in AfmeldGegevens hold one date at a time: DataNaarDimC fills them, the rule
 * functions work on them, and Print_Speeldag then draws what they hold. Drawing therefore has to
 * follow the filling of its own date before the next date is loaded. Positions are worked out in
 * unscaled millimetres and multiplied by the scale at the drawing call, type sizes included.
 */
#include "OverzichtTekening.h"

#include "Naampassing.h"

#include "Document.h"
#include "Tekenvlak.h"
#include "modMeldingen.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace afmelding::OverzichtTekening {

namespace {

const QColor OtRaster(70, 70, 70), OtBand(180, 180, 180), OtArcering(176, 176, 196), OtRood(255, 0, 0), OtBlauw(0, 0, 255);

// Colour of a cell by number. Legenda and the rows both take their colours here, so the
// explanation and the cells stay equal. Any other number, such as the 0 for an unknown substitute
// kind, gives white.
QColor OtKleur(int nr) {
    switch (nr) {
    case 2: return QColor(150, 196, 255);
    case 5: return QColor(180, 255, 128);
    case 6: return QColor(255, 255, 0);
    case 7: return QColor(255, 128, 128);
    default: return Qt::white;
    }
}

// Indexed by column number from 1, like KolomPos. An empty text means a column without a heading.
const char* const OtKoppen[9] = {"", "Nr", "", "Verzender", "Partner", "Invaller", "NBBnr", "", ""};

// The blocking rules need member keys; the editor has them only from notices with the
// suite's own keys.
bool MetRegels(const AfmeldGegevens& g) { return !g.AlleenTLMid || g.AfmeldingenMetTLMid == 1; }

void OtTekst(tlm::Tekenvlak& v, double x, double y, const QString& s, const QColor& kleur) {
    v.zetKleur(kleur);
    v.tekst(x, y, s);
}

}  // namespace

// With the default layout 30 rows give 22 + 4.5 + 30 * 5 = 176.5 mm. The gap to the next block is
// not included; TekenScherm adds it.
double BlokHoogte(int n, const Indeling& ind) { return kKopHoogte + kBandHoogte + n * ind.regelHoogte; }

// Gaps lie between blocks, so there is one fewer than there are dates, and none below zero for an
// empty overview. By default 2 dates with 30 notices in all give 53 + 150 + 8 + 20 = 231 mm.
double OverzichtHoogte(int dagen, int meldingen, const Indeling& ind) {
    return kEersteRegel * dagen + ind.regelHoogte * meldingen + ind.blokAfstand * std::max(dagen - 1, 0) + 2 * ind.margeBoven;
}

// Takes x and y unscaled and applies s itself, so callers must not scale them first. The font is
// changed on the way; at the end the caller gets Arial in the point size it had before.
void Legenda(tlm::Tekenvlak& v, double x, double y, double s) {
    const tlm::Lettertype oud = v.lettertype();
    v.zetLettertype({QStringLiteral("Times New Roman"), 8 * s});
    v.zetKleur(OtRaster);
    v.rechthoek(x * s, y * s, 54.5 * s, 21 * s);
    tlm::Lettertype doorgestreept{QStringLiteral("Times New Roman"), 8 * s};
    v.zetLettertype(doorgestreept);
    v.zetKleur(OtRood);
    // The returned right end of the name serves twice: as the end of the strike-through line and
    // as the start of the black text after it.
    const double na = v.tekst((x + 1) * s, y * s, QStringLiteral("Naam "));
    // Struck through: a line through the middle of the red name.
    v.lijn((x + 1) * s, y * s + v.tekstHoogte() / 2, na, y * s + v.tekstHoogte() / 2);
    OtTekst(v, na, y * s, QStringLiteral(" = AFWEZIG"), Qt::black);
    const std::pair<int, const char*> regels[4] = {{2, "   = komen toch"},
                                                   {5, "   = invaller is clublid"},
                                                   {6, "   = invaller van buiten (wel bekend)"},
                                                   {7, "   = invaller van buiten (onbekend)"}};
    for (int k = 1; k <= 4; ++k) {
        const double yy = y + k * 20.0 / 6;
        v.vulRechthoek((x + 1) * s, (yy + 0.5) * s, 6 * s, 2 * s, OtKleur(regels[k - 1].first));
        OtTekst(v, (x + 7) * s, yy * s, QString::fromLatin1(regels[k - 1].second), Qt::black);
    }
    OtTekst(v, (x + 1) * s, (y + 5 * 20.0 / 6 - 0.4) * s, QStringLiteral(" ???    = nog geen invaller"), OtRood);
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), oud.punten});
}

// Divides the sheet height by the scale, so that the sum is done in the unscaled millimetres of
// the layout. By default that is 290 - 10 - 26.5 = 253.5 mm, and 253.5 / 5 = 50.7 gives 50 rows;
// at scale 0.5 it is 543.5 mm and 108 rows. The minimum of 1 keeps PrintDocument from dividing by
// zero. A scale of zero or less counts as 1.
int RegelsPerBlad(const Indeling& ind, double schaal) {
    const double ruimte = kPapierOnder / (schaal > 0 ? schaal : 1.0) - ind.margeBoven - kEersteRegel;
    // A hair of slack, so that rows that end exactly on the line still count.
    return std::max(1, static_cast<int>(std::floor(ruimte / ind.regelHoogte + 1e-9)));
}

// Draws the date that the tables hold now, so DataNaarDimC must have run for it. The heading comes
// first, then the cells, and the grid last so that the fills do not cover its lines. It also
// writes the adapted session text back into g.
void Print_Speeldag(tlm::Tekenvlak& v, AfmeldGegevens& g, double bb, const Opties& o, const Rijbereik& bereik) {
    const double s = o.schaal;
    const int alle = g.AfmeldDim.bovenRij();
    const int van = std::max(1, bereik.van);
    // A negative end means up to the last row. An end of 0 is a real value: with start 1 it gives
    // n = 0, a heading without rows.
    const int tot = bereik.tot < 0 ? alle : std::min(bereik.tot, alle);
    const int n = std::max(0, tot - van + 1);
    const double R = o.indeling.regelHoogte, punten = o.indeling.lettergrootte;
    v.zetKleur(OtRaster);
    v.rechthoek(kMarge * s, bb * s, kTabelBreedte * s, kKopHoogte * s);
    v.vulRechthoek(kMarge * s, (bb + kKopHoogte) * s, kTabelBreedte * s, kBandHoogte * s, OtBand);
    v.rechthoek(kMarge * s, (bb + kKopHoogte) * s, kTabelBreedte * s, kBandHoogte * s);

    v.zetLettertype({QStringLiteral("Arial"), 12 * s});
    OtTekst(v, 11 * s, bb * s, QStringLiteral("Meldingen via INTERNET voor:"), Qt::black);
    // The club between the title and the legend.
    const double titelEind = 11 * s + v.tekstBreedte(QStringLiteral("Meldingen via INTERNET voor:")) + 2 * s;
    // The club name gets the room that is left between the title and the legend at 145 mm, and is
    // fitted into it.
    tlm::TekenPassend(v, titelEind, 145 * s - titelEind, bb * s, o.clubNaam + u' ', {}, tlm::Uitlijning::Rechts);
    Legenda(v, 145, bb + 0.5, s);

    // The session text begins with the playing moment chosen.
    QString zt = g.ZittingTekst;
    const qsizetype blank = zt.indexOf(u' ');
    const QString eerste = blank < 0 ? zt : zt.left(blank);
    // Replaces the first word if it differs from the chosen moment, ignoring case: "Maandag 3 mei"
    // with "Dinsdag" chosen becomes "Dinsdag 3 mei". A text without a blank is replaced whole.
    // Repeating this on a later drawing changes nothing, since the first word then matches.
    if (!g.GekozenSpeeldag.isEmpty() && eerste.compare(g.GekozenSpeeldag, Qt::CaseInsensitive) != 0)
        zt = g.GekozenSpeeldag + (blank < 0 ? QString() : zt.mid(blank));
    g.ZittingTekst = zt;
    v.zetLettertype({QStringLiteral("Arial"), 20 * s, true});
    v.zetKleur(OtBlauw);
    tlm::TekenPassend(v, (kMarge + 0.5) * s, 134 * s, (bb + 7.5) * s, zt, {}, tlm::Uitlijning::Midden);
    v.zetLettertype({QStringLiteral("Arial"), 8 * s});
    OtTekst(v, 11 * s, (bb + 18) * s, QStringLiteral("Volgorde is: Verzendtijd."), Qt::black);
    if (bereik.bladen > 1)
        v.tekstInKolom(kMarge * s, 135 * s, (bb + 18) * s,
                       QStringLiteral("Blad ") + QString::number(bereik.blad) + QStringLiteral(" van ") +
                           QString::number(bereik.bladen));
    if (g.AlleenTLMid)
        v.tekst(134 * s, (bb + 18) * s,
                g.AfmeldingenMetTLMid == 1 ? QStringLiteral("(vanuit TLM-data)") : QStringLiteral("(vanuit NBB-data)"),
                tlm::Uitlijning::Rechts);

    // Column headings.
    v.zetLettertype({QStringLiteral("Arial"), 10 * s});
    for (int k = 1; k <= 7; ++k) {
        const QString kop = QString::fromLatin1(OtKoppen[k]);
        if (kop.isEmpty()) continue;
        v.tekstInKolom((kMarge + KolomPos[k]) * s, (KolomPos[k + 1] - KolomPos[k]) * s,
                       v.midden((bb + kKopHoogte) * s, kBandHoogte * s), kop);
    }

    // Rows.
    for (int i = van; i <= tot; ++i) {
        const QString code = g.AfmeldDim(i, 2);
        const bool geblokkeerd = IsGeblokkeerd(g.AfmeldDimC, i);
        // A skipped row keeps its height as an empty strip, because the position below follows
        // from the row number and not from a count of drawn rows.
        if (code.isEmpty() || (o.verbergGeblokkeerd && geblokkeerd)) continue;
        // Counted from the first row of this page, so that row 51 on a second page starting at 51
        // lies right below the heading.
        const double top = bb + kEersteRegel + (i - van) * R;
        // Column 2 has no text; it is filled black further on when the row is blocked.
        for (int k : {1, 3, 4, 5, 6, 7}) {
            const double links = kMarge + KolomPos[k], breed = KolomPos[k + 1] - KolomPos[k];
            // Code 0 strikes out both names, 1 the one in column 3 and 2 the one in column 4. Code
            // 3 strikes out neither and colours both cells instead.
            const bool afwezig = (code == QLatin1String("0") && (k == 3 || k == 4)) ||
                                 (code == QLatin1String("1") && k == 3) || (code == QLatin1String("2") && k == 4);
            if (code == QLatin1String("3") && (k == 3 || k == 4))
                v.vulRechthoek(links * s, top * s, breed * s, R * s, OtKleur(2));
            if (k == 5 && !g.AfmeldDim(i, 5).isEmpty()) {
                const QString soort = g.AfmeldDim(i, 8);
                // Column 8 of the table holds the kind of substitute, which picks the colour for
                // the name in column 5. The fill comes before the text, which it would otherwise
                // cover.
                const int kleur = soort == QLatin1String("1") ? 5 : soort == QLatin1String("2") ? 6 : soort == QLatin1String("3") ? 7 : 0;
                v.vulRechthoek(links * s, top * s, breed * s, R * s, OtKleur(kleur));
            }
            v.zetLettertype({QStringLiteral("Times New Roman"), punten * s, afwezig});
            const double y = v.midden(top * s, R * s);
            const QString tekst = g.AfmeldDim(i, k);
            // One player is absent and no substitute is named. With code 0 the cell stays empty,
            // as both are absent.
            if (k == 5 && tekst.isEmpty() && (code == QLatin1String("1") || code == QLatin1String("2"))) {
                v.zetLettertype({QStringLiteral("Times New Roman"), punten * s, true});
                v.zetKleur(OtRood);
                v.tekstInKolom(links * s, breed * s, y, QStringLiteral("???"));
                continue;
            }
            v.zetKleur(afwezig ? OtRood : QColor(Qt::black));
            double eind;
            if (k == 1) {
                eind = v.tekstInKolom(links * s, breed * s, y, tekst);
            } else {
                // A name fits its column: narrower, smaller, then cut with a mark. The indent of
                // an outsider substitute ("     " before the name) goes first, so that it never
                // makes the name smaller.
                QString naam = tekst;
                if (naam.startsWith(u' ') && v.tekstBreedte(naam) > (breed - 1.0) * s) naam = naam.trimmed();
                // The name starts 0.8 mm from the column edge and gets 1 mm less than the column
                // width, which keeps it clear of the grid lines.
                const tlm::PassendeTekst p = tlm::TekenPassend(v, (links + 0.8) * s, (breed - 1.0) * s, y, naam, tlm::Passing{.naam = true});
                eind = (links + 0.8) * s + tlm::Breedte(v, p);
            }
            // The line ends where the fitted text ends, not at the column edge. An empty name gets
            // no line.
            if (afwezig && !tekst.isEmpty()) {
                const double my = y + v.tekstHoogte() / 2;
                v.lijn((links + 0.8) * s, my, eind, my);
            }
        }
        if (geblokkeerd) {
            v.zetKleur(OtArcering);
            // Six lines at equal distances, the last on the bottom edge of the row: with 5 mm rows
            // they are 0.83 mm apart. They are drawn after the text and so run across it.
            for (int k = 1; k <= 6; ++k) {
                const double y = (top + k * R / 6) * s;
                v.lijn(kMarge * s, y, (kMarge + kTabelBreedte) * s, y);
            }
            v.vulRechthoek((kMarge + KolomPos[2]) * s, top * s, (KolomPos[3] - KolomPos[2]) * s, R * s, Qt::black);
        }
    }

    // Grid.
    v.zetKleur(OtRaster);
    // n rows need n + 1 lines. With n = 0 one line remains, right below the heading band.
    for (int i = 1; i <= n + 1; ++i) {
        const double y = (bb + kEersteRegel + (i - 1) * R) * s;
        v.lijn(kMarge * s, y, (kMarge + kTabelBreedte) * s, y);
    }
    // Edge 7 is left out, so columns 6 and 7 look like one cell from 167 to 190 mm.
    for (int k : {1, 2, 3, 4, 5, 6, 8}) {
        const double x = (kMarge + KolomPos[k]) * s;
        v.lijn(x, (bb + kEersteRegel) * s, x, (bb + kEersteRegel + n * R) * s);
    }
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 12 * s});
}

// Works with the fixed margin and row height, not with an Indeling, so the place matches blocks
// drawn with those default values. Values other than 1 and 2 draw nothing.
void ZetVinkje(tlm::Tekenvlak& v, int rij, int kolom, int vinkOfKruis, double s) {
    if (vinkOfKruis != 1 && vinkOfKruis != 2) return;
    // The mark is 4 mm wide and starts 6 mm before the right edge of the column, leaving 2 mm
    // free. In column 5 that is 167 - 6 = 161, plus the margin 171 mm from the sheet edge.
    const double x = KolomPos[kolom + 1] - 6;
    const double y = kMarge + kKopHoogte + kBandHoogte + (rij - 1) * kRegelHoogte + (vinkOfKruis == 1 ? 0.2 : 0.5);
    const double l = (kMarge + x) * s, t = y * s, b = 4 * s, h = 4.3 * s;
    // The old line width is put back at the end, so that later lines are not drawn thick.
    const double oud = v.lijndikte();
    v.zetLijndikte(0.6 * s);
    if (vinkOfKruis == 1) {
        v.zetKleur(QColor(0, 150, 0));
        v.lijn(l, t + h * 0.55, l + b * 0.35, t + h);
        v.lijn(l + b * 0.35, t + h, l + b, t);
    } else {
        v.zetKleur(OtRood);
        v.lijn(l, t, l + b, t + h);
        v.lijn(l, t + h, l + b, t);
    }
    v.zetLijndikte(oud);
    v.zetKleur(Qt::black);
}

// Loads each date in turn and calls teken while the tables still hold it; a callback that needs
// the data later must copy it. Both callbacks may be empty.
void Vernieuw(AfmeldGegevens& g, const QString& ledenSleutels, const QStringList& geblokkeerd, bool blokkerenAan,
              const std::function<void(int)>& teken, const std::function<void(const QString&)>& waarschuw) {
    bool gewaarschuwd = false;
    // Dates start at entry 1, so a size of 1 means there are none.
    for (int d = 1; d < g.DagenDim.size(); ++d) {
        DataNaarDimC(g, d, ledenSleutels);
        // Without usable member keys the date is still drawn, but no rule or warning is applied to
        // it.
        if (!MetRegels(g)) {
            if (teken) teken(d);
            continue;
        }
        Uitsluitingen_Bepalen(g.AfmeldDimC);
        Uitsl_Speler_Bepalen(g.AfmeldDimC);
        if (blokkerenAan) BlokkeerRegels(g.AfmeldDimC, geblokkeerd);
        // Once a warning has been found, the check is skipped for the remaining dates.
        if (!gewaarschuwd) {
            if (const auto w = ControleDuoInvaller(g.AfmeldDim, g.AfmeldDimC)) {
                gewaarschuwd = true;
                if (waarschuw) waarschuw(*w);
            }
        }
        if (teken) teken(d);
    }
}

void TekenScherm(tlm::Tekenvlak& v, AfmeldGegevens& g, const QString& ledenSleutels, const QStringList& geblokkeerd,
                 bool blokkerenAan, const Opties& o, const std::function<void(const QString&)>& waarschuw) {
    if (g.DagenDim.size() <= 1 && !o.indeling.leegBericht.isEmpty()) {
        // A strip of 1000 twips at the top with the message centred in it.
        v.zetLettertype({QStringLiteral("Arial"), 16});
        v.zetKleur(Qt::black);
        v.tekstInKolom(0, kBladBreedte, v.midden(0, 1000 / 56.7), o.indeling.leegBericht);
        return;
    }
    double boven = o.indeling.margeBoven;
    int vorigeN = -1;
    Vernieuw(g, ledenSleutels, geblokkeerd, blokkerenAan, [&](int) {
        // The top moves on just before a block is drawn, by the height of the block before it. The
        // -1 marks the first block, which stays at the top margin; a previous date with 0 rows
        // still counts for its heading.
        if (vorigeN >= 0) boven += BlokHoogte(vorigeN, o.indeling) + o.indeling.blokAfstand;
        vorigeN = g.AfmeldDim.bovenRij();
        Print_Speeldag(v, g, boven, o);
    }, waarschuw);
}

// Fixes the scale and the division into pages now, but loads and draws a date when its page is
// asked for. The document keeps a reference to g, which must outlive it and keep the same dates
// and rows; the other arguments are copied.
std::unique_ptr<tlm::Document> PrintDocument(AfmeldGegevens& g, const QString& ledenSleutels,
                                             const QStringList& geblokkeerd, bool blokkerenAan, Opties o) {
    const double hoogte = OverzichtHoogte(static_cast<int>(g.DagenDim.size()) - 1, AantalMeldingen(g), o.indeling);
    // The height of the whole overview sets the scale, not that of one page: 580 mm gives 290 /
    // 580 = 0.5 on every page.
    o.schaal = o.indeling.passendOpPapier && hoogte > kPapierOnder ? kPapierOnder / hoogte : 1.0;
    // Every page: its date and the part of the date's rows it holds.
    struct Blad {
        int dag;
        Rijbereik bereik;
    };
    std::vector<Blad> bladen;
    const int perBlad = RegelsPerBlad(o.indeling, o.schaal);
    for (int d = 1; d < g.DagenDim.size(); ++d) {
        const int n = AantalVanDag(g, d);
        // Rounds up: 120 rows at 50 a page give (120 + 49) / 50 = 3 pages, the last with rows 101
        // to 120. A date without rows still gets one page, with range 1 to 0 and so just its
        // heading.
        const int aantal = std::max(1, (n + perBlad - 1) / perBlad);
        for (int b = 1; b <= aantal; ++b)
            bladen.push_back({d, {(b - 1) * perBlad + 1, std::min(b * perBlad, std::max(n, 0)), b, aantal}});
    }
    const int paginas = std::max(1, static_cast<int>(bladen.size()));
    return std::make_unique<tlm::FunctieDocument>(
        paginas, tlm::Paginaformaat::A4(),
        [&g, ledenSleutels, geblokkeerd, blokkerenAan, o, bladen](tlm::Tekenvlak& v, int p) {
            // Without any date the document still has one page, which stays blank here.
            if (p < 1 || p > static_cast<int>(bladen.size())) return;
            const Blad& blad = bladen[static_cast<size_t>(p - 1)];
            // Loaded again for each page, so that pages can be drawn in any order and more than
            // once.
            DataNaarDimC(g, blad.dag, ledenSleutels);
            if (MetRegels(g)) {
                Uitsluitingen_Bepalen(g.AfmeldDimC);
                Uitsl_Speler_Bepalen(g.AfmeldDimC);
                if (blokkerenAan) BlokkeerRegels(g.AfmeldDimC, geblokkeerd);
            }
            // Every page starts at the top margin, which RegelsPerBlad has already taken off the
            // room for rows.
            Print_Speeldag(v, g, o.indeling.margeBoven, o, blad.bereik);
        });
}

}  // namespace afmelding::OverzichtTekening
