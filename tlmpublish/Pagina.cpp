/*
 * Lays out and draws the pages of the display: a heading, the ranking rows of a line or of all
 * lines together, or a picture. InitMaten turns the choices into one set of scaled measures, and
 * the drawing functions place everything by it, so heading and rows share their column edges. Text
 * widths and heights depend on the font last set on the drawing surface, so each measurement has
 * to follow the font choice it belongs to.
 */
#include "Pagina.h"

#include "Getallen.h"
#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlg.h"

#include <QImage>

#include <algorithm>

namespace tlmpublish {

// c[1] to c[6] are the column edges, counted from the inside of the left margin. With scale 2 and
// a margin of 5, M is 10, W is 292 and the full width B is 312. Without a session there is no
// heading, so H is 0.
Maten InitMaten(const Keuzes& k, bool sessie) {
    Maten m;
    m.S = k.Schaal();
    m.R = 5.5 * m.S;
    m.M = k.MargeMm() * m.S;
    const double c[] = {0, 0, 12, 26, 106, 126, 146};
    for (int i = 1; i <= 6; ++i) m.c[i] = c[i] * m.S;
    m.W = m.c[6];
    m.B = 2 * m.M + m.W;
    m.H = sessie ? 10.5 * m.S : 0.0;
    return m;
}

QColor LijnKleur(int lijn) {
    static const QColor kleuren[8] = {{255, 0, 0},   {0, 0, 255},   {255, 255, 0}, {255, 128, 0},
                                      {0, 255, 0},   {255, 0, 255}, {0, 255, 255}, {128, 128, 128}};
    return kleuren[((std::max(lijn, 1) - 1) % 8)];
}

void ToonKop(tlm::Tekenvlak& v, const Staat& st, const Maten& m, int lijn) {
    v.zetLettertype({QStringLiteral("Arial"), 14 * m.S, true});
    v.tekst(m.M, 0, st.keuzes.kopItem ? QStringLiteral("Zittinguitslag") : QStringLiteral("Tussenstand"));
    v.zetLettertype({QStringLiteral("Arial"), 20 * m.S, true});
    const QString titel = st.Topintegraal() ? QStringLiteral("Topintegraal") : QStringLiteral("Lijn- ") + QChar(64 + lijn);
    // Measured while the large bold title font is still set; the room for the session's name
    // begins here. With scale 1, no margin and a title 40 wide, the title ends at 93 and the name
    // gets 95 to 146.
    const double titelRechts = m.M + (m.W + v.tekstBreedte(titel)) / 2;
    v.tekst(m.M + (m.W - v.tekstBreedte(titel)) / 2, m.H - 8 * m.S, titel);
    // The session's name in the room right of the title: narrower, smaller, then cut.
    v.zetLettertype({QStringLiteral("Arial"), 9 * m.S, false});
    QString naam = st.ZittingNaam;
    if (naam.left(4).compare(QLatin1String("BWS-"), Qt::CaseInsensitive) == 0) naam = naam.mid(4);
    tlm::Passing passing;
    passing.minPunten = 6 * m.S;
    const double van = titelRechts + 2 * m.S;
    tlm::TekenPassend(v, van, m.M + m.W - van, m.S, naam, passing, tlm::Uitlijning::Rechts);
    v.zetLettertype({QStringLiteral("Arial"), 11 * m.S, false});
    // Title and column heads are placed upwards from the bottom of the heading, so they keep their
    // distance to the rows.
    const double y = m.H - 4.8 * m.S;
    const double extra = st.Cel(1, 11) == QLatin1String("1") ? 2.0 : 0.0;
    const auto centreer = [&](int k, const QString& s) {
        v.tekst(m.M + m.c[k] + (m.c[k + 1] - m.c[k] - v.tekstBreedte(s)) / 2 + extra, y, s);
    };
    const QString speler = st.Individueel == 1 ? QStringLiteral("Speler") : QStringLiteral("Paar");
    centreer(1, QStringLiteral("Rang"));
    centreer(2, speler);
    v.tekst(m.M + m.c[3], y, st.Individueel == 1 ? speler : QStringLiteral("Paarnaam"));
    centreer(4, st.Butler ? QStringLiteral("Gem.IMP") : QStringLiteral("Perc"));
    if (st.keuzes.toonSp) centreer(5, QStringLiteral("Spellen"));
}

// Uses the same row height as ToonRegels: 12 pairs at scale 1 give 66. A line number outside the
// counts gives 0, and the message without results gets a fixed height.
double PaginaHoogte(const Staat& st, const Maten& m, int lijn) {
    if (st.GeenUitslag) return 10 * m.S;
    const int n = lijn >= 1 && lijn < static_cast<int>(st.LijnAantallen.size()) ? st.LijnAantallen[static_cast<size_t>(lijn)] : 0;
    return n * m.R;
}

// Answers the number of rows drawn, 0 when only the message is shown. Under Butler 10000 is taken
// off the stored score, so 10001.25 appears as 1,25.
int ToonRegels(tlm::Tekenvlak& v, Staat& st, const Maten& m, int lijn) {
    if (st.GeenUitslag) {
        v.zetLettertype({QStringLiteral("Arial"), 11 * m.S, true});
        v.tekst(m.M + 1, 2 * m.S,
                st.GeenUitslagTekst.isEmpty() ? QStringLiteral("Er zijn nog geen berekende uitslagen voorhanden.")
                                              : st.GeenUitslagTekst);
        return 0;
    }
    const bool ti = st.Topintegraal();
    int r = 0;
    // Walks the ranking from back to front: its last entry becomes the top row.
    for (auto it = st.Rangorde.rbegin(); it != st.Rangorde.rend(); ++it) {
        if (!ti && it->lijn != lijn) continue;
        if (it->lijn >= static_cast<int>(st.PaarTabel.size()) || it->paar < 0 || it->paar > 32 ||
            st.PaarTabel[static_cast<size_t>(it->lijn)][static_cast<size_t>(it->paar)].isEmpty())
            continue;
        // Counted only after the skips, so a left-out pair leaves no gap and the shading keeps
        // alternating.
        ++r;
        if (r % 2 == 1) v.vulRechthoek(m.M, (r - 1) * m.R, m.W, m.R, QColor(192, 255, 255));
        const UitslagRegel& rec = st.UitslagRegels[static_cast<size_t>(it->record)];   // the row's own record
        v.zetLettertype({QStringLiteral("Arial"), 11 * m.S, true});
        const double y = (r - 1) * m.R + (m.R - v.tekstHoogte()) / 2;
        v.tekst(m.M + m.c[1] + (m.c[2] - m.c[1] - v.tekstBreedte(rec.rang)) / 2, y, rec.rang);
        v.zetVet(false);
        v.tekst(m.M + m.c[2] + 4 * m.S, y, QChar(64 + it->lijn) + QString::number(it->paar));
        v.zetVet(true);
        // The name fits its column, and up to the percentage where that leaves more: narrower,
        // smaller, then each player cut to half the room with a mark.
        const QString score = st.Butler ? tlm::FormatVast(rec.score - 10000, 2, u',')
                                        : tlm::FormatVast(rec.score, 2, u',') + u'%';
        // The score ends 2 units before the column edge. At scale 1 without margin a score 14 wide
        // starts at 110, which gives the name 110 - 1.5 - 26 = 82.5 instead of the column's 79; a
        // wide score leaves the name its column.
        const double scoreLinks = m.M + m.c[5] - 2 * m.S - v.tekstBreedte(score);
        tlm::Passing passing;
        passing.minPunten = 6 * m.S;
        tlm::TekenPassend(v, m.M + m.c[3], std::max(m.c[4] - m.c[3] - m.S, scoreLinks - 1.5 * m.S - (m.M + m.c[3])), y,
                          modAlg::PaarNaam(st, it->lijn, it->paar), passing);
        v.tekst(m.M + m.c[5] - 2 * m.S, y, score, tlm::Uitlijning::Rechts);
        v.zetVet(false);
        if (st.keuzes.toonSp)
            v.tekst(m.M + m.c[6] - 5 * m.S, y, tlm::FormatVast(tlm::Val(rec.spellen), 1, u','), tlm::Uitlijning::Rechts);
    }
    const QColor band = LijnKleur(ti ? 1 : lijn);
    // Comes after the loop because the bands are as high as the rows really drawn.
    if (m.M > 0 && r > 0) {
        v.vulRechthoek(0, 0, m.M, r * m.R, band);
        v.vulRechthoek(m.M + m.W, 0, m.M, r * m.R, band);
    }
    return r;
}

// Height at width `a` with the proportions kept: 1460 by 730 pixels at width 146 gives 73.
// Multiplying by the double first avoids an integer division.
double AfbeeldingHoogte(double a, const QImage& beeld) {
    if (beeld.isNull() || beeld.width() == 0) return 0.0;
    return a * beeld.height() / beeld.width();
}

double AfbeeldingPaginaHoogte(const Maten& m, const QImage& beeld) {
    // An unreadable picture still gets room for its message; a very flat one is at least 1 high,
    // so the page never has height 0.
    return beeld.isNull() ? 10 * m.S : std::max(AfbeeldingHoogte(m.W, beeld), 1.0);
}

// A null picture without a name draws nothing at all; with a name the message takes its place.
void ToonAfbeelding(tlm::Tekenvlak& v, const Maten& m, double a, const QImage& beeld, const QString& naam) {
    if (beeld.isNull()) {
        if (naam.isEmpty()) return;
        v.zetLettertype({QStringLiteral("Arial"), 11 * m.S, true});
        v.tekst(m.M + 1, 2 * m.S, QStringLiteral("De afbeelding '") + naam + QStringLiteral("' kan niet worden gelezen."));
        return;
    }
    const double p = AfbeeldingHoogte(a, beeld);
    if (p <= 0) return;
    v.afbeelding(m.M + 1, 1, a, p, beeld);
    if (m.M > 0) {
        v.vulRechthoek(0, 0, m.M, p, LijnKleur(1));
        v.vulRechthoek(m.M + m.W, 0, m.M, p, LijnKleur(1));
    }
}

}  // namespace tlmpublish
