/*
 * Draws the sheet on which the results of one board are split into groups, one row per pair. Meet
 * turns the number of pairs into column edges and heights, and Teken uses those for everything it
 * paints. Painting runs from back to front: the band, the vulnerability bars and the headings,
 * then per row the colour and the text, and the grid and frame last. The score table, names and
 * colours come from Staat, the line, board, tables and grouping from Gegevens.
 */
#include "SpelSplitsenTekening.h"

#include "Getallen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Spellen.h"
#include "modZitDefaults.h"

namespace spelsplitsentekening {

namespace {

const QColor kSplitsGrijs(192, 192, 192);
const QColor kSplitsBlauw(0, 0, 255);
const QColor kSplitsRood(255, 0, 0);

// Accepts small letters too. `*k` is written only when the result is true, so it must not be used
// after false.
bool SplitsKleurLetter(QChar c, tlm::Kaartkleur* k) {
    switch (c.toUpper().unicode()) {
    case u'S': *k = tlm::Kaartkleur::Schoppen; return true;
    case u'H': *k = tlm::Kaartkleur::Harten; return true;
    case u'R': *k = tlm::Kaartkleur::Ruiten; return true;
    case u'K': *k = tlm::Kaartkleur::Klaveren; return true;
    default: return false;
    }
}

// A contract ("4H x") or a lead ("H5") with its suit letter drawn as a sign. `kleurPos` is
// where the suit letter stands. The right edge of what was drawn.
double SplitsMetTeken(tlm::Tekenvlak& v, double x, double y, const QString& s, int kleurPos) {
    tlm::Kaartkleur k{};
    const QString boven = s.toUpper();
    // The length is tested first, because s.at() needs an existing position. "3SA" has to be
    // caught before the letter test, which would read its S as spades.
    if (s.size() <= kleurPos || boven.contains(u"SA") || boven.contains(u"PAS") ||
        !SplitsKleurLetter(s.at(kleurPos), &k))
        return v.tekst(x, y, s);
    const tlm::Lettertype oud = v.lettertype();
    const QColor kleur = v.kleur();
    // Each drawing call returns the right edge, where the next piece starts: "4H x" with position
    // 1 is drawn as "4", the sign and " x". With position 0 there is nothing in front of the sign.
    double xx = kleurPos > 0 ? v.tekst(x, y, s.left(kleurPos)) : x;
    v.zetLettertype({QStringLiteral("Symbol"), oud.punten, false});
    xx = v.kaartkleur(xx, y, k);
    // Font and colour are put back before the rest of the text, so neither that text nor what the
    // caller draws next takes over those of the sign.
    v.zetLettertype(oud);
    v.zetKleur(kleur);
    return v.tekst(xx, y, s.mid(kleurPos + 1));
}

}  // namespace

Maten Meet(int aantalParen) {
    Maten m;
    double x = 0;
    for (size_t k = 0; k < kKolomBreedte.size(); ++k) {
        m.links[k] = x;
        x += kKolomBreedte[k];
    }
    // The extra edge closes the last column and equals the full width, so column k always lies
    // between links[k] and links[k + 1].
    m.links[11] = x;
    m.breedte = x;
    // A negative number of pairs counts as zero, which leaves just the heading.
    m.hoogte = m.rijenBoven + std::max(aantalParen, 0) * kRijHoogte;
    return m;
}

Maten Teken(tlm::Tekenvlak& v, talmoro::Staat& st, const Gegevens& g) {
    const Maten m = Meet(g.aantalParen);
    const tlm::Lettertype arial{QStringLiteral("Arial"), 10};
    const tlm::Lettertype titel{QStringLiteral("Arial"), 14, true};

    // Heading band
    v.vulRechthoek(0, 0, m.breedte, kBandHoogte, kSplitsGrijs);
    v.zetLettertype(titel);
    v.zetKleur(kSplitsBlauw);
    double x = v.tekst(2, 1, QStringLiteral("   Lijn ") + QChar(64 + g.lijn));
    v.tekst(x, 1, QStringLiteral("     Spel ") + QString::number(g.spel));
    v.zetLettertype(arial);
    v.zetKleur(Qt::black);
    v.tekstInKolom(0, m.breedte, 1.5, QStringLiteral("dit spel splitsen in groepen"));
    QString sessie = st.CompetitieModus == 0
                         ? st.ActieveZitting
                         : st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) +
                               QStringLiteral(" Zitting-") + QString::number(st.ActCompZitting);
    v.tekst(2, 8, sessie + QStringLiteral("    ") + st.ZittingDatum);
    // Filled before the lookup on the next line, which gets the dealer and vulnerability text for
    // this board.
    modAlgemeen::VulGeverTabel(st);
    const QString gever = modAlgemeen::GeverVanSpel(st, g.spel);
    v.tekst(m.links[1], 12, QStringLiteral("Gever/Kwetsb: ") + gever);

    // Vulnerable side: a red bar over its columns.
    v.zetKleur(kSplitsRood);
    // "Allen" sets both bars. Columns 1, 4 and 6 belong to NZ, and 2, 5 and 7 to OW; each bar
    // covers the lowest 1.2 of the band.
    const bool allen = gever.contains(u"Allen");
    if (allen || gever.contains(u"N-Z"))
        for (int k : {1, 4, 6}) v.vulRechthoek(m.links[k], kBandHoogte - 1.2, kKolomBreedte[k], 1.2, kSplitsRood);
    if (allen || gever.contains(u"O-W"))
        for (int k : {2, 5, 7}) v.vulRechthoek(m.links[k], kBandHoogte - 1.2, kKolomBreedte[k], 1.2, kSplitsRood);

    // Heading rows
    const QString mp = st.ImpWeergave == 1 ? QStringLiteral("IMP") : QStringLiteral("MP");
    const std::array<std::pair<QString, QString>, 11> kop{{
        {QStringLiteral("Paar"), QStringLiteral("nr")},
        {QStringLiteral("Contract"), QStringLiteral("NZ")},
        {QString(), QStringLiteral("OW")},
        {QStringLiteral("Result"), QString()},
        {QStringLiteral("Score"), QStringLiteral("NZ")},
        {QString(), QStringLiteral("OW")},
        {mp, QStringLiteral("NZ")},
        {QString(), QStringLiteral("OW")},
        {QStringLiteral("Tegen"), QStringLiteral("Speler")},
        {QStringLiteral("Uit-"), QStringLiteral("komst")},
        {QStringLiteral("Groep-"), QStringLiteral("nummer")},
    }};
    const double r1 = m.gridBoven + 0.3, r2 = m.gridBoven + kKopHoogte / 2 + 0.1;
    // Columns 2, 5 and 7 have an empty first title, because the one to their left runs over them;
    // their own "OW" goes in the second row. Column 0 is drawn apart, at a fixed left margin.
    for (int k = 0; k < 11; ++k) {
        v.zetKleur(k == 10 ? kSplitsBlauw : QColor(Qt::black));
        // Two-column titles stand over both columns.
        if (k == 1 || k == 4 || k == 6)
            v.tekstInKolom(m.links[k], kKolomBreedte[k] + kKolomBreedte[k + 1], r1, kop[k].first);
        else if (!kop[k].first.isEmpty() && k != 0)
            v.tekstInKolom(m.links[k], kKolomBreedte[k], r1, kop[k].first);
        if (k == 0) {
            v.tekst(1, r1, kop[k].first);
            v.tekst(1, r2, kop[k].second);
        } else if (!kop[k].second.isEmpty()) {
            v.tekstInKolom(m.links[k], kKolomBreedte[k], r2, kop[k].second);
        }
    }

    // Rows
    const std::vector<int> kleur = modSpelSplitsen::GekleurdeGroepen(g.regel, g.aantalParen);
    std::vector<int> tegen(static_cast<size_t>(g.aantalParen + 1), 0);
    // A table with pairs 3 and 7 stores 7 under 3 and 3 under 7. Numbers outside 1 to aantalParen
    // are skipped, as they would write outside the vector; a pair without a table keeps 0 and gets
    // no opponent printed.
    for (const auto& t : g.tafels) {
        if (t.nz >= 1 && t.nz <= g.aantalParen) tegen[static_cast<size_t>(t.nz)] = t.ow;
        if (t.ow >= 1 && t.ow <= g.aantalParen) tegen[static_cast<size_t>(t.ow)] = t.nz;
    }
    const auto& S = st.ScoreTabel;
    const int l = g.lijn, b = g.spel;
    for (int p = 1; p <= g.aantalParen; ++p) {
        const double y = m.rijBoven(p);
        const int groep = kleur[static_cast<size_t>(p)];
        // Painted before the text, which it would otherwise cover. Group 1 and lower stay
        // uncoloured, and the fill stops at the left edge of the group number column.
        if (groep >= 2) v.vulRechthoek(0, y, m.links[10], kRijHoogte, st.GroepKleuren[static_cast<size_t>(groep)]);
        v.zetLettertype(arial);
        v.zetKleur(Qt::black);
        const double ty = v.midden(y, kRijHoogte);
        // A blank before numbers below 10 moves " 7" towards the units of "12".
        const QString nr = (p < 10 ? QStringLiteral(" ") : QString()) + QString::number(p);
        const double naamX = v.tekst(1, ty, nr) + 1.5;
        QString naam = modZitDefaults::PaarNaam(st, l, p);
        // The name may run from naamX to 1.5 before the next column and loses letters at the end
        // until it fits. The test for an empty name ends the loop even when there is no room at
        // all.
        const double ruimte = m.links[1] - naamX - 1.5;
        while (!naam.isEmpty() && v.tekstBreedte(naam) >= ruimte) naam.chop(1);
        v.tekst(naamX, ty, naam);

        // Column 11 holds two values around a '#': "N#H5" gives "N", printed behind the contract,
        // and "H5" as the lead. Without a '#' the whole text is the first value and the lead stays
        // empty.
        const QString v11 = S.waarde(l, b, p, 11);
        const QString leider = v11.section(u'#', 0, 0);
        for (int k : {1, 2}) {
            const QString c = S.waarde(l, b, p, k + 1);
            if (c.isEmpty()) continue;
            // Drawing column k reads table column k + 1. Position 1 is passed because the level
            // stands before the suit letter; the lead further down passes 0, as it begins with the
            // suit.
            double xx = SplitsMetTeken(v, m.links[k] + 1, ty, c, 1);
            // A contract text that begins with '-' gets nothing printed behind it.
            if (!c.startsWith(u'-') && !leider.isEmpty()) v.tekst(xx + 1, ty, leider);
        }
        for (int k = 3; k <= 7; ++k) v.tekstInKolom(m.links[k], kKolomBreedte[k], ty, S.waarde(l, b, p, k + 1));
        if (tegen[static_cast<size_t>(p)] > 0)
            v.tekstInKolom(m.links[8], kKolomBreedte[8], ty, QString::number(tegen[static_cast<size_t>(p)]));
        const QString uitkomst = v11.section(u'#', 1);
        if (!uitkomst.isEmpty()) SplitsMetTeken(v, m.links[9] + 2, ty, uitkomst, 0);
    }

    // Lines
    v.zetKleur(QColor(128, 128, 128));
    v.zetLijndikte(0.1);
    // Runs from 0 up to and including aantalParen: the first line lies above row 1 and the last
    // one under the last row.
    for (int p = 0; p <= g.aantalParen; ++p) v.lijn(0, m.rijBoven(p + 1), m.breedte, m.rijBoven(p + 1));
    for (int k = 1; k < 11; ++k) {
        const bool half = k == 2 || k == 5 || k == 7;  // under a two-column title
        v.lijn(m.links[k], half ? m.gridBoven + kKopHoogte / 2 : m.gridBoven, m.links[k], m.hoogte);
    }
    v.zetKleur(Qt::black);
    v.zetLijndikte(0.2);
    // Drawn after the grey lines, so that the black frame covers their ends.
    v.rechthoek(0, m.gridBoven, m.breedte, m.hoogte - m.gridBoven);
    return m;
}

}  // namespace spelsplitsentekening
