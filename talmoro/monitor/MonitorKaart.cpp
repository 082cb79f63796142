/*
 * Scores one board of one line and draws it as a score card for screen or A4, with the deal below
 * it on paper or as a small separate picture. Results pass through the shared Staat: BerekenKaart
 * runs the scoring and TekenKaart reads ScoreTabel as it stands, so compute before drawing. Combi
 * lines, whose rows take pairs from two lines, follow their own path for scoring, marking and row
 * labels. The drawing functions change the font and colour of the Tekenvlak as they go, so a
 * caller sets its own again afterwards.
 */
#include "MonitorKaart.h"

#include "Paarnamen.h"

#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "frmMainUitslag.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"
#include "modCTroutines.h"
#include "modFQSthuis.h"
#include "modMonitor.h"
#include "modZitDefaults.h"

#include <cmath>

namespace modMonitorKaart {

namespace {

long long KrtGetal(const QString& t) { return tlm::RondHalfEven(tlm::Val(t)); }

bool KrtIsCombi(const Staat& st, int lijn) { return st.LijnTabel.waarde(lijn, 7) == QLatin1String("1"); }

// Takes the Dutch suit letters in either case: "r" gives Ruiten, "K" Klaveren. On false *k is not
// written, so a caller with an uninitialised colour may read it only after true.
bool KrtKleurVan(QChar c, tlm::Kaartkleur* k) {
    switch (c.toUpper().unicode()) {
        case u'S': *k = tlm::Kaartkleur::Schoppen; return true;
        case u'H': *k = tlm::Kaartkleur::Harten; return true;
        case u'R': *k = tlm::Kaartkleur::Ruiten; return true;
        case u'K': *k = tlm::Kaartkleur::Klaveren; return true;
        default: return false;
    }
}

// The suit sign at (x, y) in the Symbol font of `punten`; returns its right edge.
double KrtTeken(tlm::Tekenvlak& v, double x, double y, tlm::Kaartkleur k, double punten) {
    // The caller's font comes back before returning, so it can go on with text at the returned
    // edge. The colour does not: it ends as black whatever it was.
    const tlm::Lettertype oud = v.lettertype();
    v.zetLettertype({QStringLiteral("Symbol"), punten});
    const double r = v.kaartkleur(x, y, k);
    v.zetLettertype(oud);
    v.zetKleur(Qt::black);
    return r;
}

QString KrtZittingNaam(const Staat& st) {
    if (st.CompetitieModus == 0) return st.ActieveZitting;
    return st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) +
           QStringLiteral(" Zitting-") + QString::number(st.ActCompZitting);
}

}  // namespace

// A combi line is computed in one call without a board number and accepts only LeesStatus 0. A
// plain line needs its steps in this order: the contracts read first, then the top of the line,
// then the board itself. LeesStatus 1 after reading stops it before any scoring.
bool BerekenKaart(Staat& st, int lijn, int spel) {
    if (KrtIsCombi(st, lijn)) {
        frmMainUitslag::BerekenCTtafels(st, lijn);
        return st.LeesStatus == 0;
    }
    modAlgemeen::LeesContracten(st);
    if (st.LeesStatus == 1) return false;
    modAlgemeen::BepaalTopLijn(st, lijn);
    mod1BerekenMPs::BerekenSpelLijn(st, lijn, spel);
    return true;
}

// Gives the rows to draw in red; an empty list marks nothing. On a plain line the row number is
// the pair number. On a combi line each round has two rows, so KlikRonde 3 gives rows 5 and 6.
std::vector<int> KaartMarkeringen(const Staat& st, int lijn) {
    std::vector<int> rijen;
    if (KrtIsCombi(st, lijn)) {
        if (st.ScorekaartOpener == talmoro::KaartOpener::Monitor && st.KlikRonde > 0)
            rijen = {2 * st.KlikRonde - 1, 2 * st.KlikRonde};
        return rijen;
    }
    switch (st.ScorekaartOpener) {
        case talmoro::KaartOpener::SnelOpzoeken: break;
        case talmoro::KaartOpener::Onwaarschijnlijk:
            rijen = {static_cast<int>(KrtGetal(st.OnwNZpaar)), static_cast<int>(KrtGetal(st.OnwOWpaar))};
            break;
        case talmoro::KaartOpener::Monitor:
            // The two pair numbers sit at positions 0-1 and 3-4 of the text, with one character
            // between: "05-12" gives rows 5 and 12.
            rijen = {static_cast<int>(KrtGetal(st.KlikTafelInfo.left(2))),
                     static_cast<int>(KrtGetal(st.KlikTafelInfo.mid(3, 2)))};
            break;
    }
    return rijen;
}

// The key is the line letter and the board in two digits, "A07" for board 7 of line A, and is
// compared with the first three characters of an entry. Entry 0 is skipped, the first match wins,
// and an empty result means that the board is not split.
QString KaartSplitsRegel(const Staat& st, int lijn, int spel) {
    const QString sleutel = st.LijnTabel.waarde(lijn, 2) + tlm::MetNullen(spel, 2);
    for (int i = 1; i < st.SplitsRegels.size(); ++i)
        if (st.SplitsRegels.at(i).left(3) == sleutel) return st.SplitsRegels.at(i);
    return QString();
}

KaartMaten TekenKaart(Staat& st, tlm::Tekenvlak& v, const KaartInvoer& k) {
    KaartMaten m;
    const int lijn = k.lijn, spel = k.spel;
    const bool combi = KrtIsCombi(st, lijn);
    m.regels = static_cast<int>(KrtGetal(st.LijnTabel.waarde(lijn, 3)));
    if (k.printer) {
        v.zetPaginaformaat(tlm::Paginaformaat::A4());
        m.links = (210 - kKaartBreedte) / 2;
        m.boven = 12 + 20;
    }
    m.eersteRegelY = m.boven + kKopHoogte;
    const double L = m.links, T = m.boven, W = kKaartBreedte, E = m.eersteRegelY;
    const int N = m.regels;
    const double onder = E + N * kRegelHoogte;
    const auto X = [&](int i) { return L + kKolomX[static_cast<size_t>(i)]; };

    // Heading band and title box.
    v.vulRechthoek(L, T, W, kKopHoogte, QColor(192, 192, 192));
    v.rechthoek(L, T, W, kKopHoogte);
    v.rechthoek(L, T - 9, W, 9);
    // Split board: the rows of groups 2 and up tinted.
    const QString splits = KaartSplitsRegel(st, lijn, spel);
    m.gesplitst = !splits.isEmpty();
    if (m.gesplitst) {
        const QStringList delen = splits.split(u'_');
        // The third character of piece 1 is the number of groups. Group g has its rows in pieces
        // 3g and 3g + 1, so group 2 in pieces 6 and 7.
        const int groepen = delen.size() > 1 ? static_cast<int>(KrtGetal(delen.at(1).mid(2, 1))) : 0;
        for (int g = 2; g <= std::min(groepen, 4); ++g)
            for (int j = 1; j <= N; ++j) {
                // Commas on both sides keep row 1 from matching inside ",11,". A piece that is not
                // there comes back empty from value() and matches nothing.
                const QString zoek = u',' + QString::number(j) + u',';
                if (delen.value(3 * g).contains(zoek) || delen.value(3 * g + 1).contains(zoek))
                    v.vulRechthoek(L, E + (j - 1) * kRegelHoogte, W, kRegelHoogte, st.GroepKleuren[static_cast<size_t>(g)]);
            }
    }
    // Vertical lines: dotted grey between the halves of a column pair.
    for (int i = 1; i <= 11; ++i) {
        // These lines start at E, below the headings, so they don't cut through a heading that
        // spans both columns. Each stroke is 0.5 long in steps of 1.0, the last one cut off at the
        // bottom edge.
        if (i == 3 || i == 6 || i == 8) {
            v.zetKleur(QColor(160, 160, 160));
            for (double y = E; y < onder; y += 1.0) v.lijn(X(i), y, X(i), std::min(onder, y + 0.5));
            v.zetKleur(Qt::black);
        } else {
            v.lijn(X(i), T, X(i), onder);
        }
    }
    v.lijn(L, T, L + W, T);
    v.lijn(L, E, L + W, E);
    for (int i = 1; i <= N; ++i) {
        v.zetKleur(i % 4 == 0 ? QColor(Qt::black) : QColor(176, 176, 176));
        v.lijn(L, E + i * kRegelHoogte, L + W, E + i * kRegelHoogte);
    }
    v.zetKleur(Qt::black);
    // Comes after the row lines to cover a grey bottom line: with 14 rows the last one is grey, as
    // 14 is not a multiple of 4.
    v.rechthoek(L, T, W, N * kRegelHoogte + kKopHoogte);

    // Title block.
    v.zetLettertype({QStringLiteral("Arial"), 12, true});
    v.tekst(L, T - 5.5, QStringLiteral("   Lijn ") + st.LijnTabel.waarde(lijn, 2) + QStringLiteral("     Spel ") +
                            QString::number(spel));
    v.zetLettertype({QStringLiteral("Arial"), 8});
    v.tekst(L + W / 2, T - 8.5, KrtZittingNaam(st) + QStringLiteral("    ") + st.ZittingDatum, tlm::Uitlijning::Midden);
    v.tekst(L + W - 1, T - 8.5, st.ZittingDatum, tlm::Uitlijning::Rechts);
    const modMonitor::GeverKwetsbaar gk = modMonitor::GeverVan(st, spel);
    v.tekst(L + W - 1, T - 4, QStringLiteral("Gever/Kwetsb: ") + gk.tekst, tlm::Uitlijning::Rechts);
    if (gk.nz) v.vulRechthoek(L + 52.5, E - 1.0, 14, 0.8, QColor(255, 0, 0));
    if (gk.ow) v.vulRechthoek(L + 67.5, E - 1.0, 14, 0.8, QColor(255, 0, 0));
    // Headings.
    v.zetLettertype({QStringLiteral("Arial"), 8, true});
    const auto kop = [&](int van, int tot, double y, const QString& s) {
        v.tekstInKolom(X(van), X(tot) - X(van), y, s);
    };
    const QString mp = st.chkImpScores == 1 ? QStringLiteral("IMP") : QStringLiteral("MP");
    kop(1, 2, T + 0.5, QStringLiteral("Paar"));
    kop(1, 2, T + 4, QStringLiteral("nr"));
    kop(2, 4, T + 0.5, QStringLiteral("Contract"));
    kop(2, 3, T + 4, QStringLiteral("NZ"));
    kop(3, 4, T + 4, QStringLiteral("OW"));
    kop(4, 5, T + 0.5, QStringLiteral("Result"));
    kop(5, 7, T + 0.5, QStringLiteral("Score"));
    kop(5, 6, T + 4, QStringLiteral("NZ"));
    kop(6, 7, T + 4, QStringLiteral("OW"));
    kop(7, 9, T + 0.5, mp);
    kop(10, 11, T + 0.5, QStringLiteral("Uit-"));
    kop(10, 11, T + 4, QStringLiteral("komst"));

    // Rows.
    const std::vector<int> markeer = k.namenZwart ? std::vector<int>{} : KaartMarkeringen(st, lijn);
    const auto& S = st.ScoreTabel;
    const double teken = k.printer ? 9 : 8;
    v.zetLettertype({QStringLiteral("Arial"), 8});
    for (int i = 1; i <= N; ++i) {
        const double y = v.midden(E + (i - 1) * kRegelHoogte, kRegelHoogte);
        const auto veld = [&](int j) { return S.waarde(lijn, spel, i, j); };
        // Column 1: the pair.
        const bool rood = std::find(markeer.begin(), markeer.end(), i) != markeer.end();
        v.zetKleur(rood ? QColor(255, 0, 0) : QColor(Qt::black));
        if (!combi) {
            const QString p = veld(1);
            v.zetLettertype({QStringLiteral("Arial"), 8, rood});
            if (!p.isEmpty()) {
                const long long nr = KrtGetal(p);
                v.tekst(L + 2, y, (nr < 10 ? QStringLiteral(" ") : QString()) + p);
                v.zetLettertype({QStringLiteral("Arial Narrow"), 8, rood});
                Paarnamen::TekenPaarNaam(v, L + 7, X(2) - 1.5 - (L + 7), y, st, lijn, static_cast<int>(nr));
            }
        } else {
            // Two rows share one table entry: rows 5 and 6 both use entry 3, the odd row its
            // column 5 and the even row its column 6. The odd row takes the first letter of the
            // combined lines, the even row the second.
            const int ctRij = (i + 1) / 2;
            const bool oneven = i % 2 == 1;
            const QString q = modCTroutines::CTspecsWaarde(st, lijn, ctRij, oneven ? 5 : 6);
            const QString letters = lijn < st.CombiTafelLijnen.size() ? st.CombiTafelLijnen.at(lijn) : QString();
            const QString letter = letters.mid(oneven ? 0 : 1, 1);
            // The letter becomes the line number for looking up the name: "B" is 66 - 64 = 2.
            // Without a letter it is 0.
            const int pl = letter.isEmpty() ? 0 : letter.at(0).toUpper().unicode() - 64;
            QString label = letter + q + (KrtGetal(q) < 10 ? QStringLiteral(" ") : QString());
            if (!oneven) label = QStringLiteral("  ") + label;
            v.zetLettertype({QStringLiteral("Arial Narrow"), 8, rood});
            if (!q.isEmpty()) {
                // The label, then the name in what is left of the column.
                const double na = v.tekst(L + 2, y, label + QStringLiteral("  "));
                Paarnamen::TekenPaarNaam(v, na, X(2) - 1.5 - na, y, st, pl, static_cast<int>(KrtGetal(q)));
            }
        }
        v.zetKleur(Qt::black);
        v.zetLettertype({QStringLiteral("Arial"), 8});
        // Columns 2 and 3: the contracts.
        const QString leiderUitkomst = veld(11);
        // Field 11 holds declarer and lead in one text: "N#H7" gives declarer N and lead H7.
        // Without # the whole text is the declarer and there is no lead.
        const qsizetype hek = leiderUitkomst.indexOf(u'#');
        const QString leider = hek >= 0 ? leiderUitkomst.left(hek) : leiderUitkomst;
        for (int j = 2; j <= 3; ++j) {
            const QString w = veld(j);
            QString d = leider;
            // The declarer belongs in the column of its own side: N or Z is dropped from the OW
            // column, W or O from the NZ column.
            if ((j == 3 && (d == u"Z" || d == u"N")) || (j == 2 && (d == u"W" || d == u"O"))) d.clear();
            const double kb = kKolomX[static_cast<size_t>(j + 1)] - kKolomX[static_cast<size_t>(j)];
            double x = X(j) + (kb - (d.isEmpty() ? 0 : 2) - v.tekstBreedte(w)) / 2;
            tlm::Kaartkleur kk;
            // The SA test must come before the suit lookup: in "3SA" the second character is S and
            // would be drawn as a spade sign. The length test guards at(1). "4HX" reaches the else
            // part and is drawn as 4, heart sign, X.
            if (w.contains(QLatin1String("SA")) || w.contains(QLatin1String("PAS")) || w.size() < 2 ||
                !KrtKleurVan(w.at(1), &kk)) {
                v.tekst(x, y, w);
            } else {
                x = v.tekst(x, y, w.left(1));
                x = KrtTeken(v, x, y, kk, teken);
                v.tekst(x, y, w.mid(2));
            }
            if (!d.isEmpty() && !w.isEmpty()) v.tekst(X(j + 1) - 0.5, y, d, tlm::Uitlijning::Rechts);
        }
        // Column 10: the lead.
        const QString lead = hek >= 0 ? leiderUitkomst.mid(hek + 1) : QString();
        if (!lead.isEmpty()) {
            double x = X(10) + (kKolomX[11] - kKolomX[10] - v.tekstBreedte(lead)) / 2;
            tlm::Kaartkleur kk;
            if (KrtKleurVan(lead.at(0), &kk)) x = KrtTeken(v, x, y, kk, teken);
            v.tekst(x, y, lead.mid(1));
        }
        // Columns 4 to 9.
        for (int j = 4; j <= 9; ++j) {
            const QString w = veld(j);
            if (w.isEmpty()) continue;
            v.tekstInKolom(X(j), kKolomX[static_cast<size_t>(j + 1)] - kKolomX[static_cast<size_t>(j)], y, w);
        }
    }
    // The box of TekenSpelverdeling is 80 wide, hence W - 80 to centre it under the card.
    if (k.printer && k.metSpelverdeling)
        TekenSpelverdeling(st, v, lijn, spel, L + (W - 80) / 2, T + kKopHoogte + N * kRegelHoogte + 10);
    return m;
}

// Draws the deal in a box of 80 by 70 with its top left corner at (xd, yd). A deal that cannot be
// read is reported, and drawing goes on with the fields that came back, so the box, compass and
// dealer still appear.
void TekenSpelverdeling(Staat& st, tlm::Tekenvlak& v, int lijn, int spel, double xd, double yd) {
    QString fout;
    const modMonitor::SpelverdelingVelden d = modMonitor::LeesSpelverdeling(st, lijn, spel, &fout);
    if (!fout.isEmpty()) modMonitor::MeldSpelverdelingFout(st, fout);
    // Twelve text lines fill the height, four suits for each of three hands below one another: (70
    // - 2.5) / 12 = 5.625. Four lines take 22.5, the step between the hand tops at 2, 24.5 and 47.
    const double s = (70 - 2 - 0.5) / 12;
    v.zetLettertype({QStringLiteral("Arial"), 12});
    // Measured in the normal font set just above, so this has to come before the switch to bold.
    // The top and bottom hands start where this sample text would be centred.
    const double c = static_cast<double>(tlm::RondHalfEven((80 - v.tekstBreedte(QStringLiteral("AHVB109"))) / 2));
    v.zetKleur(Qt::black);
    v.rechthoek(xd, yd, 80, 70);
    const double xc = xd + 35, yc = yd + 30;
    modFQSthuis::TekenWindroos(v, xc, yc, 1);
    v.zetLettertype({QStringLiteral("Arial"), 12, true});
    v.tekst(xd + 2, yd + 2, QStringLiteral("Spel: ") + st.LijnTabel.waarde(lijn, 2) + QString::number(spel));
    v.zetLettertype({QStringLiteral("Arial"), 12});
    const modMonitor::GeverKwetsbaar gk = modMonitor::GeverVan(st, spel);
    v.tekst(xd + 2, yd + 2 + s, gk.tekst);
    // The order is top, right, bottom, left. Each hand reads four consecutive fields, spades to
    // clubs: 4 to 7, 9 to 12, 14 to 17 and 19 to 22.
    const struct {
        double x, y;
        int veld;
    } handen[4] = {{xd + c, yd + 2, 4}, {xd + 50, yd + 24.5, 9}, {xd + c, yd + 47, 14}, {xd + 5, yd + 24.5, 19}};
    const tlm::Kaartkleur kleuren[4] = {tlm::Kaartkleur::Schoppen, tlm::Kaartkleur::Harten, tlm::Kaartkleur::Ruiten,
                                        tlm::Kaartkleur::Klaveren};
    for (const auto& h : handen)
        for (int k = 0; k < 4; ++k) {
            KrtTeken(v, h.x, h.y + k * s + 0.4, kleuren[k], 14);
            const QString houding = d[static_cast<size_t>(h.veld + k)];
            // Set again for every suit: a long holding before it may have left Arial Narrow, and
            // the width test has to measure in the normal font.
            v.zetLettertype({QStringLiteral("Arial"), 12});
            if (v.tekstBreedte(houding) > 33) v.zetLettertype({QStringLiteral("Arial Narrow"), 12});
            v.tekst(h.x + 4.2, h.y + k * s, houding);
        }
    v.zetLettertype({QStringLiteral("Arial"), 12});
    const QColor rood(255, 0, 0);
    if (gk.nz) {
        v.vulRechthoek(xc, yc - 1.9, 9.8, 1.5, rood);
        v.vulRechthoek(xc, yc + 10.2, 10, 1.5, rood);
    }
    if (gk.ow) {
        v.vulRechthoek(xc - 1.9, yc, 1.5, 10, rood);
        v.vulRechthoek(xc + 10, yc, 1.5, 10, rood);
    }
}

// Board 0 or lower means that there is no board to name: the heading has no number, the dealer
// shows as -- and GeverVan is not called.
void TekenSpelbeeld(Staat& st, tlm::Tekenvlak& v, int lijn, int spel) {
    v.vulRechthoek(0, 0, kSpelbeeldBreedte, kSpelbeeldHoogte, QColor(255, 255, 192));
    const QString letter = st.LijnTabel.waarde(lijn, 2);
    v.zetLettertype({QStringLiteral("Arial"), 9.75, true});
    v.tekst(2, 2, spel > 0 ? QStringLiteral("Spel: ") + letter + QString::number(spel) : QStringLiteral("Spel:"));
    v.zetLettertype({QStringLiteral("Arial"), 8});
    const modMonitor::GeverKwetsbaar gk = spel > 0 ? modMonitor::GeverVan(st, spel) : modMonitor::GeverKwetsbaar{};
    v.tekst(2, 7, spel > 0 ? gk.tekst : QStringLiteral("--"));
    // Vulnerability frames: north, south, west, east.
    const QColor grijs(210, 210, 210), rood(255, 0, 0);
    // Takes two corners, unlike the drawing calls that want width and height: (25, 22.5) to (35,
    // 24.3) becomes 10 by 1.8. A red frame is filled, a grey one stays open, and black is set
    // again for what follows.
    const auto kader = [&](double x1, double y1, double x2, double y2, bool kwetsbaar) {
        if (kwetsbaar) v.vulRechthoek(x1, y1, x2 - x1, y2 - y1, rood);
        v.zetKleur(kwetsbaar ? rood : grijs);
        v.rechthoek(x1, y1, x2 - x1, y2 - y1);
        v.zetKleur(Qt::black);
    };
    kader(25, 22.5, 35, 24.3, gk.nz);
    kader(25, 35.5, 35, 37.3, gk.nz);
    kader(22.5, 25, 24.3, 35, gk.ow);
    kader(35.5, 25, 37.3, 35, gk.ow);
    modFQSthuis::TekenWindroos(v, 25, 25, 1);
    // A deal file that cannot be read shows an empty deal, and says why.
    QString fout;
    const modMonitor::SpelverdelingVelden d = modMonitor::LeesSpelverdeling(st, lijn, spel, &fout);
    if (!fout.isEmpty()) modMonitor::MeldSpelverdelingFout(st, fout);
    const struct {
        double x, y;
        int veld;
    } handen[4] = {{22, 2, 4}, {40, 22, 9}, {22, 42, 14}, {2, 22, 19}};
    const tlm::Kaartkleur kleuren[4] = {tlm::Kaartkleur::Schoppen, tlm::Kaartkleur::Harten, tlm::Kaartkleur::Ruiten,
                                        tlm::Kaartkleur::Klaveren};
    for (const auto& h : handen)
        for (int k = 0; k < 4; ++k) {
            KrtTeken(v, h.x, h.y + 4 * k, kleuren[k], 9);
            const QString houding = d[static_cast<size_t>(h.veld + k)];
            v.zetLettertype({QStringLiteral("Arial"), 8});
            // An empty suit shows as a dash here; the printed deal leaves it blank.
            v.tekst(h.x + 4.5, h.y + 4 * k + 0.4, houding.isEmpty() ? QStringLiteral("-") : houding);
        }
}

}  // namespace modMonitorKaart
