/*
 * Draws the participant list from the session's tables, without changing the session. Lijnen picks
 * the lines worth a page; for such a line the caller draws the heading with PrintKop and the table
 * with PrintDeelnemers, which asks StilzitRonde for the sit-out note of each filled row. Positions
 * are fixed millimetres, and zoom scales the font sizes alone.
 */
#include "Deelnemerslijst.h"

#include "Kopregel.h"
#include "Getallen.h"
#include "Naampassing.h"
#include "Paarnamen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Hulp.h"

namespace Deelnemerslijst {

namespace {
int DlGeheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }
}  // namespace

QStringList Lijnen(const talmoro::Staat& st) {
    QStringList l;
    for (const QString& e : st.cmbPr) {
        if (e.isEmpty()) continue;
        // The first character of an entry gives its row in LijnTabel: 'A' is 65, less 64 is row 1,
        // and 'C' is row 3. Column 3 is the pair count that PrintDeelnemers also uses for its
        // number of rows.
        if (DlGeheel(st.LijnTabel.waarde(e.front().unicode() - 64, 3)) > 0) l << e;
    }
    return l;
}

void PrintKop(tlm::Tekenvlak& v, const talmoro::Staat& st, double L, double T, double zoom) {
    const bool comp = st.optKiesComp != 0;
    v.zetKleur(Qt::black);
    // With L at 20 this rule runs from 20 to 190, and both heading lines below have the room from
    // 21 to 189.
    v.vulRechthoek(L, T + 12 - 0.4, 210 - 2 * L, 0.4, Qt::black);
    const QString titel = comp ? st.ActieveZitting + QStringLiteral(", Ro-") + QString::number(st.ActCompRonde)
                               : st.ZittingTitel;
    // Each part of the heading in its own room: the list's name and the club on the first
    // line, the date and the session on the second.
    const tlm::Lettertype tien{QStringLiteral("Arial"), 10 * zoom, false};
    talmoro::TekenKopregel(v, L + 1, 189 - (L + 1),
                           {{{comp ? QStringLiteral("Competitie-deelnemerslijst") : QStringLiteral("Zitting-deelnemerslijst"),
                              {QStringLiteral("Arial"), 14 * zoom, true}, T},
                             {},
                             {st.ClubNaam, tien, T + 2}}},
                           4.0);
    talmoro::TekenKopregel(v, L + 1, 189 - (L + 1),
                           {{{st.ZittingDatum + QStringLiteral(" (uit TLM)"), tien, T + 7},
                             {modAlgemeen::VerwijderBWSprefix(st, titel), tien, T + 7},
                             {}}});
    v.zetLettertype(tien);
}

// Rounds count from 1, so entry 0 of StilzitSpelers is not read. In variant 1 an entry is one
// player number; in variant 2 it is two numbers of two characters, so "0512" rests players 5 and
// 12. Other variants give 0.
int StilzitRonde(const talmoro::Staat& st, int n) {
    if (st.IndivSchema != 1) return 0;
    for (int r = 1; r < st.StilzitSpelers.size(); ++r) {
        const QString t = st.StilzitSpelers.at(r);
        if (st.IndivVariant == 1 && DlGeheel(t) == n) return r;
        if (st.IndivVariant == 2 && (DlGeheel(t.mid(0, 2)) == n || DlGeheel(t.mid(2, 2)) == n)) return r;
    }
    return 0;
}

void PrintDeelnemers(tlm::Tekenvlak& v, const talmoro::Staat& st, int lijn, double zoom) {
    const double L = 20, top = 35, band = 8, rij = 5.7, breed = 121;
    // The band is filled before its texts, which it would otherwise cover.
    v.vulRechthoek(L, top, breed, band, QColor(192, 192, 192));
    v.zetKleur(Qt::black);
    const int P = DlGeheel(st.LijnTabel.waarde(lijn, 3));
    for (int k = 0; k <= P; ++k) v.lijn(L, top + band + rij * k, L + breed, top + band + rij * k);
    const QString letter = st.LijnTabel.waarde(lijn, 2).left(1);
    v.zetLettertype({QStringLiteral("Arial"), 14 * zoom, true});
    v.tekstInKolom(L, breed, top + 1, QStringLiteral("Lijn ") + letter);
    v.zetLettertype({QStringLiteral("Arial"), 10 * zoom, true});
    const double midden = (rij - v.tekstHoogte()) / 2;
    v.tekstInKolom(20, 14, top + band - 4.5, QStringLiteral("Paarnr"));
    v.tekst(35, top + band - 4.5, QStringLiteral("Paar"));
    v.zetLettertype({QStringLiteral("Arial"), 12 * zoom, false});
    for (int n = 1; n <= st.PaarTabel.bovenKolom(); ++n) {
        // An empty cell leaves its row blank instead of moving later pairs up, since y follows
        // from the number: row 3 starts at 35 + 8 + 2 x 5.7 = 54.4.
        if (st.PaarTabel.waarde(lijn, n).isEmpty()) continue;
        const double y = top + band + rij * (n - 1) + midden;
        v.tekstInKolom(20, 14, y, letter + QString::number(n));
        QString naam = Paarnamen::PaarNaam(st, lijn, n);
        if (naam == u"-- Stilzit --") naam = QStringLiteral("-- Afwezig --");
        // The names within the table, or up to the sit-out note of the row.
        tlm::Passing passing;
        passing.minPunten = 6 * zoom;
        const int r = StilzitRonde(st, n);
        const double eind = L + breed - 1;
        // Without a note the name may run from 35 to 140, which is 105 mm. With one it gets 67 mm,
        // ending 2 mm before the note at 104, and the note has the remaining 36.
        tlm::TekenPassend(v, 35, (r > 0 ? 104 - 2 : eind) - 35, y, naam, passing);
        if (r > 0) tlm::TekenPassend(v, 104, eind - 104, y, QStringLiteral("Stilzit in ronde: ") + QString::number(r), passing);
    }
}

}  // namespace Deelnemerslijst
