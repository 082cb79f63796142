#include "ScorebriefTI.h"

#include "Bestanden.h"
#include "Document.h"
#include "Getallen.h"
#include "Kopregel.h"
#include "Naampassing.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "modAlgemeen_Hulp.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "UitslagVensterHulp.h"
#include "VerzamelstaatTekening.h"
#include "mod1BerekenMPs.h"
#include "mod1UitslagTI.h"
#include "modAlgemeen_Spellen.h"
#include "modArbCorrGemidd.h"
#include "modHaalSchemadata.h"
#include "modVerzamelstaatTI.h"
#include "modZitDefaults.h"

#include <algorithm>
#include <cmath>

namespace ScorebriefTI {

namespace {

using VerzamelstaatTekening::Formatteer;

// A null character in the options means the system's decimal sign.
QChar Teken(const Opties& o) { return o.decimaalTeken.isNull() ? tlm::SysteemDecimaalTeken() : o.decimaalTeken; }
int Geheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }
// Turns a decimal comma into a point before reading, so "62,5" is read as "62.5".
double Getal(const QString& t) { return tlm::Val(QString(t).replace(u',', u'.')); }
QString Twee(int v) { return tlm::MetNullen(v, 2); }

// The first line of LijnTabel with pairs; 0 when none.
int EersteLijnMetParen(const Staat& st) {
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l)
        if (Geheel(st.LijnTabel.waarde(l, 3)) > 0) return l;
    return 0;
}

}  // namespace

Indeling LayoutData_Toekennen(int R, int B, const Opties& o, int paren) {
    Indeling ind;
    ind.R = std::max(R, 1);
    ind.B = std::max(B, 0);
    ind.liggend = ind.R > 7;
    ind.paginaBreedte = ind.liggend ? 297 : 210;
    ind.paginaHoogte = ind.liggend ? 210 : 297;
    ind.kop = 8;
    ind.namen = o.chkNamenTja ? 12 : 4.2;
    ind.spellen = ind.B * 3.8;
    ind.voet = o.txtOpm1.trimmed().isEmpty() ? 7.7 : 10.5;
    ind.hoogte = ind.kop + ind.namen + ind.spellen + ind.voet;
    // Seven columns of 27 take 189 of the 210 mm upright, and ten take 270 of the 297 mm on its
    // side. The other counts below ten have room for columns of 30.
    if (ind.R == 7 || ind.R == 10) {
        ind.W = 27;
        ind.S = 1.5;
        ind.C = 13;
    } else if (ind.R <= 10) {
        ind.W = 30;
        ind.S = 3;
        ind.C = 14.5;
    } else {
        // More rounds than the slip was laid out for: every round gets a column, the
        // rounds share the 270 mm of ten columns of 27, offsets and text in proportion.
        ind.letterSchaal = 10.0 / ind.R;
        ind.W = 27.0 * ind.letterSchaal;
        ind.S = 1.5 * ind.letterSchaal;
        ind.C = 13.0 * ind.letterSchaal;
    }
    // Counts at least six columns, so that heading and footer keep their room on a slip with few
    // rounds.
    ind.breedte = ind.W * std::max(ind.R, 6);
    // At least one slip a page, also when a slip is higher than the page; this keeps the division
    // below from dividing by zero.
    ind.perPagina = std::max(1, static_cast<int>((ind.paginaHoogte - 24) / ind.hoogte));
    ind.paginas = (std::max(paren, 0) + ind.perPagina - 1) / ind.perPagina;
    return ind;
}

QString SpReeks1(const QString& groep, int spellenPerRonde) {
    // Character 64 is "@", the one before "A": no board group. The "00" returned for it is what
    // Printing tests to leave the boards of that round out.
    if (groep.isEmpty() || groep.back() == QChar(64)) return QStringLiteral("00");
    return modAlgemeen::EersteSpelLijn(groep, QString::number(spellenPerRonde));
}

// Builds two entries for each table in a round, one seen from each pair. If pair 4 meets pair 3 in
// round 3 at table 1 of line A and the first board is 09, they are "A04R0303:0403T01#09" and
// "A03R0304-0403T01#09". Printing reads the opponent at position 6 and the first board from the
// last two characters, so these positions must not shift.
QStringList Maak_Rondelijst(Staat& st) {
    QStringList lijst;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        if (Geheel(st.LijnTabel.waarde(l, 3)) == 0) continue;
        const QString letter = st.LijnTabel.waarde(l, 2).left(1);
        // A movement that cannot be read was said (LeesStatus 1): no list from half of it.
        if (!modHaalSchemadata::LeesSchemaRondes(st, l, Geheel(st.LijnTabel.waarde(l, 12)))) return {};
        const int B = Geheel(st.LijnTabel.waarde(l, 6));
        const int rondes = Geheel(st.LijnTabel.waarde(l, 14));
        for (int r = 1; r <= rondes && r < st.SchemaRondes.size(); ++r) {
            // Skips the prefix of line and round, as in "01-03-", and keeps the cells of eight
            // characters, each a bar and seven characters of text. Rounding the count still
            // includes a last cell that is a little short.
            const QString tafels = st.SchemaRondes[r].mid(6);
            const int cellen = tlm::RondGeheel(tafels.size() / 8.0);
            for (int e = 1; e <= cellen; ++e) {
                const QString cel = tafels.mid(8 * e - 7, 7);
                // An empty table has nothing but blanks or bare separators in its cell.
                if (cel.trimmed().isEmpty() || cel == QLatin1String("  -  : ")) continue;
                const qsizetype streep = cel.indexOf(u'-'), dubbel = cel.indexOf(u':');
                // A missing colon gives -1, which is below the position of the hyphen, so this
                // test covers that as well.
                if (streep < 0 || dubbel < streep) continue;
                const QString nz = Twee(Geheel(cel.left(streep)));
                const QString ow = Twee(Geheel(cel.mid(streep + 1, dubbel - streep - 1)));
                const QString eerste = SpReeks1(cel.mid(dubbel + 1).trimmed(), B);
                const QString staart = nz + ow + u'T' + Twee(e) + u'#' + eerste;
                lijst << letter + nz + u'R' + Twee(r) + ow + u':' + staart;
                lijst << letter + ow + u'R' + Twee(r) + nz + u'-' + staart;
            }
        }
    }
    // The order that lower_bound in Printing relies on.
    std::sort(lijst.begin(), lijst.end());
    return lijst;
}

void Bereken_TIscores(Staat& st) {
    mod1UitslagTI::BerekenTIScores(st);
    modAlgemeen::BepaalTopLijn(st, 1);
    for (int spel = 1; spel <= st.ScoreTabel.bovenSpel(); ++spel) mod1BerekenMPs::BerekenSpelTI(st, 1, spel);
}

Gegevens MaakGegevens(Staat& st) {
    Gegevens g;
    g.List1 = Maak_Rondelijst(st);
    // The slips are laid out for the longest line of the group and its most boards a
    // round; each pair's slip shows its own line's rounds and boards.
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        // Lines without pairs or outside the chosen group must not stretch the layout.
        if (Geheel(st.LijnTabel.waarde(l, 3)) <= 0 || !modAlgemeen::LijnInLijst(st, l)) continue;
        g.R = std::max(g.R, Geheel(st.LijnTabel.waarde(l, 14)));
        g.B = std::max(g.B, Geheel(st.LijnTabel.waarde(l, 6)));
    }
    // No line of the group counted, so the measures come from the first line that has pairs.
    if (g.R == 0 && g.B == 0) {
        const int l = EersteLijnMetParen(st);
        g.R = Geheel(st.LijnTabel.waarde(l, 14));
        g.B = Geheel(st.LijnTabel.waarde(l, 6));
    }
    g.T = st.TopPerSpel;
    g.rang = modVerzamelstaatTI::RangenTI(st);
    return g;
}

// Gives the percentage before any arbitral correction; a correction is left in the state, where
// the caller looks for it. With a top of 20, 264 points over 24 boards give 264 / 480 = 55%.
double Bereken_Zittingperc(Staat& st, int lijn, int rij, int T) {
    // Cleared for each pair, since Printing takes a nonzero ArbCorrectie as belonging to the pair
    // just computed.
    st.ArbCorrectie = 0;
    st.ArbCorrPercentage = 0;
    double som = 0;
    int gespeeld = 0;
    bool arbitraal = false;
    // Every board of the group's score table (its bound comes from the first line with
    // pairs, where the first row of the line table may have none).
    for (int k = 1; k <= st.ScoreTabel.bovenSpel(); ++k) {
        auto veld = [&](int v) { return st.ScoreTabel.waarde(lijn, k, rij, v); };
        // Neither side is filled in for this row, so the pair has no score on the board.
        if (veld(2).isEmpty() && veld(3).isEmpty()) continue;
        som += Getal(veld(7)) + Getal(veld(8));
        // A board marked NG on either side does not enter the divisor.
        if (veld(5) != QLatin1String("NG") && veld(6) != QLatin1String("NG")) ++gespeeld;
        if (veld(12).startsWith(u'A')) arbitraal = true;
    }
    const double perc = gespeeld > 0 && T > 0 ? som / (gespeeld * T) * 100.0 : 0.0;
    // A correction is sought only with an arbitral score among the boards and a result below 40 or
    // above 60; exactly 40 or 60 stays as it is.
    if (perc > 0 && arbitraal) {
        if (perc < 40) modArbCorrGemidd::ArbCorrGemiddelde(st, lijn, rij, T, 0, QStringLiteral("A40"));
        else if (perc > 60) modArbCorrGemidd::ArbCorrGemiddelde(st, lijn, rij, T, 0, QStringLiteral("A60"));
    }
    return perc;
}

// Walks through all pairs on each call and leaves it to the paging to decide which slips fall
// within pages van to tot. A pair that is skipped before the paging call takes no place on the
// sheet.
void Printing(tlm::Tekenvlak& v, Staat& st, const Gegevens& g, const Opties& o, const Indeling& ind, int van,
              int tot) {
    const QChar dec = Teken(o);
    const bool butler = st.chkImpScores != 0;
    const double T = g.T;
    const double klein = 8.0 * ind.letterSchaal;
    Contractnotatie::Paginering pag;
    for (int h = 1; h <= st.ScoreTabel.bovenPaar(); ++h) {
        const int code = h < static_cast<int>(st.TIparen.size()) ? st.TIparen[static_cast<size_t>(h)] : 0;
        const int lijn = code / 100;
        const int paar = code - 100 * lijn;
        if (lijn < 1) continue;
        if (paar == Geheel(st.LijnTabel.waarde(lijn, 15))) continue;   // the pair that sits out
        const QString letter(QChar(char16_t(64 + lijn)));
        const int eigenB = Geheel(st.LijnTabel.waarde(lijn, 6));  // the pair's own boards a round
        // A line with fewer boards a round than the layout fills fewer rows; the frame keeps the
        // height of the layout.
        const int B = eigenB > 0 ? std::min(ind.B, eigenB) : ind.B;
        bool stop = false;
        // A refused slip is either past the end, when stop ends the loop, or just not on these
        // pages; in both cases no score is computed for it.
        if (!pag.volgende(v, ind.paginaHoogte, ind.hoogte, van, tot, stop)) {
            if (stop) break;
            continue;
        }
        const double X = 10;
        const double Y = 8 + (pag.BriefjeOpBlad - 1) * ind.hoogte;
        const double namenTop = Y + ind.kop;
        const double bordTop = namenTop + ind.namen;
        const double voetTop = bordTop + ind.spellen;
        const QString paarKop = letter + QString::number(paar) + QStringLiteral("  ") + modZitDefaults::PaarNaam(st, lijn, paar);
        QString kopMidden;   // the session result, drawn with the heading once it is known
        v.zetLettertype({QStringLiteral("Arial"), 8, false});
        QString rang;
        if (!butler) {
            double perc = Bereken_Zittingperc(st, 1, h, g.T);
            // An arbitral correction replaces the computed percentage, also for the ranking points
            // below.
            if (st.ArbCorrectie != 0) perc = st.ArbCorrPercentage;
            rang = g.rang.value(code, QStringLiteral("-"));
            if (o.chkZitPerc) {
                QString t = QStringLiteral("Zitting%: (TI:") + st.TIlijnen + QStringLiteral(") ") +
                            Formatteer(perc, 2, dec) + u'%';
                if (o.chkZitRang) t += QStringLiteral("   Rang:") + rang;
                if (o.toonRank) {
                    // Ranking points are linear in the percentage; a result of zero or less is not
                    // printed.
                    const double P = st.RankParam[1] * perc + st.RankParam[2];
                    if (P > 0) t += QStringLiteral("   Rankpu: ") + Formatteer(P, 1, dec);
                }
                kopMidden = t;
            }
        }

        double gespeeldSom = 0, tegenSom = 0;
        int gespeeld = 0, tegen = 0;
        long long impSom = 0;
        for (int r = 1; r <= ind.R; ++r) {
            const double kolom = X + (r - 1) * ind.W;
            const QString prefix = letter + Twee(paar) + u'R' + Twee(r);
            // Finds the first entry not below a prefix such as "A04R03". That may be another
            // pair's or round's entry, so startsWith has to confirm it.
            const auto it = std::lower_bound(g.List1.begin(), g.List1.end(), prefix);
            const bool gevonden = it != g.List1.end() && it->startsWith(prefix);
            v.zetKleur(Qt::black);
            v.rechthoek(kolom, bordTop, ind.W, ind.spellen);
            v.rechthoek(kolom, namenTop, ind.W, ind.namen);
            if (!gevonden) continue;   // the pair's line has fewer rounds: an empty column
            const int tegenstander = Geheel(it->mid(6, 2));
            const QString eerste = it->right(2);
            const bool groep0 = eerste == QLatin1String("00");
            const bool stilzit = tlm::IsGeenPaar(st.PaarTabel.waarde(lijn, tegenstander));
            double rondeSom = 0;
            int getoond = 0;
            const int e = Geheel(eerste);
            if (!stilzit && !groep0) {
                for (int i = 1; i <= B; ++i) {
                    // The boards of a round follow each other: with first board 9, the third row
                    // is board 11.
                    const int spel = e + i - 1;
                    const double y = bordTop + 0.4 + (i - 1) * 3.7;
                    auto veld = [&](int f) { return st.ScoreTabel.waarde(1, spel, h, f); };
                    QString tekst;
                    double waarde = 0;
                    if (!veld(2).isEmpty() || !veld(3).isEmpty()) {
                        // A filled field 2 means the pair's score is in field 7, otherwise it is
                        // in field 8. In percentages, 12 points on a top of 20 show as 60.
                        const bool nz = !veld(2).isEmpty();
                        const double getal = Getal(nz ? veld(7) : veld(8));
                        waarde = butler ? getal : (T != 0 ? getal / T * 100.0 : 0.0);
                        const QString zijde = nz ? veld(2) : veld(3);
                        // The star marks a side field without a leading minus and decides below
                        // which of the two footer totals the board goes to. Without a star, an
                        // arbitral text is shortened to "ArbS".
                        if (!zijde.startsWith(u'-')) tekst = u'*' + veld(12);
                        else tekst = veld(12).startsWith(u'A') ? QStringLiteral("ArbS") : veld(12);
                    }
                    v.zetLettertype({QStringLiteral("Arial"), klein, false});
                    if (tekst == QLatin1String("NG")) {
                        QString ng = QStringLiteral("Niet gesp");
                        v.tekst(kolom + ind.C, y, ng);
                        // Leaves before the totals, so a board not played lowers no average.
                        continue;
                    }
                    int blanco;
                    if (butler) {
                        // Pads by text length, as a space is narrower than a digit: "3" gets four
                        // spaces, "12" two, and "-3" two plus one for its sign.
                        const QString plat = QString::number(waarde, 'g', 7);   // the plain decimal text, sign included
                        blanco = plat.size() == 1 ? 4 : plat.size() == 2 ? 2 : 0;
                        if (waarde < 0) blanco += 1;
                    } else {
                        blanco = waarde < 10 ? 4 : waarde < 100 ? 2 : 0;
                    }
                    const QString spaties(blanco, u' ');
                    if (!tekst.isEmpty()) {
                        // Any board with a text counts for the round and the session, but "ArbS"
                        // goes into neither of the footer totals.
                        rondeSom += waarde;
                        impSom += std::llround(waarde);
                        if (tekst.startsWith(u'*')) {
                            gespeeldSom += waarde;
                            ++gespeeld;
                        } else if (tekst != QLatin1String("ArbS")) {
                            tegenSom += waarde;
                            ++tegen;
                        }
                        if (butler) v.tekst(kolom + ind.S - 1, y, spaties + Formatteer(waarde, 0, dec) + QStringLiteral(" imp"));
                        else v.tekst(kolom + ind.S, y, spaties + Formatteer(waarde, 1, dec) + u'%');
                        ++getoond;
                        PrintContract(v, kolom + ind.C, y, tekst, o.chkSymbJa, klein);
                    } else {
                        v.tekst(kolom + ind.S, y, spaties + QStringLiteral("        - - -"));
                    }
                }
            }
            v.zetLettertype({QStringLiteral("Arial"), 8, false});
            const QString reeks = groep0 ? QString()
                                         : u'(' + QString::number(e) + u'-' + QString::number(e + B - 1) + u')';
            if (!stilzit && o.chkNamenTja && !groep0) {
                Contractnotatie::TekenTegenstanders(v, kolom, namenTop, modZitDefaults::PaarNaam(st, lijn, tegenstander), ind.W);
            }
            // Percentages become the average over the boards shown, so 50, 60 and 70 give 60; IMPs
            // stay a sum.
            if (!stilzit && !butler && getoond > 0) rondeSom /= getoond;
            if (stilzit) v.tekst(kolom + 5, bordTop + 0.4, QStringLiteral("--- STILZIT ---"));
            if (!groep0) v.tekst(kolom + 1, namenTop + 0.5, letter + QString::number(tegenstander));
            if (!stilzit && getoond > 0)
                v.tekst(kolom + 10, namenTop + 0.5, Contractnotatie::RondeTotaal(butler, rondeSom, dec));
            if (!reeks.isEmpty()) v.tekst(kolom + ind.W - 0.5, namenTop + 0.5, reeks, tlm::Uitlijning::Rechts);
        }
        // Cut marks.
        v.zetKleur(Qt::black);
        Contractnotatie::Knipstreepjes(v, Y + ind.hoogte, ind.paginaBreedte);
        // Footer.
        const QString voet = Contractnotatie::Voettekst(butler, dec, gespeeld, gespeeldSom, tegen, tegenSom);
        Contractnotatie::TekenVoetregel(v, X, ind.breedte, voetTop, voet,
                                        modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel), st.ClubNaam);
        // The remark gets the width of the real columns next to that of the slip, which can be
        // wider with fewer than six rounds.
        Contractnotatie::TekenOpmerking(v, X, ind.breedte, ind.W * ind.R, voetTop, o.txtOpm1);
        // The IMP heading can be made only now, after the round loop has summed impSom.
        if (butler) {
            rang = g.rang.value(code, QStringLiteral("-"));
            if (o.chkZitPerc) {
                QString t = QStringLiteral("Zitting-IMPs: ") + QString::number(impSom);
                if (o.chkZitRang) t += QStringLiteral("    Rang:") + rang;
                // The average IMP per counted board goes into the formula, so at least one board
                // has to be counted to divide by.
                if (o.toonRank && gespeeld + tegen > 0) {
                    const double P = static_cast<double>(impSom) / (gespeeld + tegen) * st.RankParam[4] + st.RankParam[5];
                    t += QStringLiteral("    Rankpu: ") + Formatteer(P, 1, dec);
                }
                kopMidden = t;
            }
        }
        // The heading: the pair, its session result and the date, each in its own room.
        talmoro::TekenKopregel(v, X + 1, ind.breedte - 1,
                               {{{paarKop, {QStringLiteral("Arial"), 10, true}, Y + 2.9},
                                 {kopMidden, {QStringLiteral("Arial"), 8, false}, Y + 3.6},
                                 {st.ZittingDatum, {QStringLiteral("Arial"), 8, false}, Y + 3.6}}},
                               4.0);
        v.zetLettertype({QStringLiteral("Arial"), 8, false});
    }
}

Briefjes BereidVoor(Staat& st, const Opties& o) {
    const int paren = st.TIaantalParen;   // the pair count before the boards are scored
    Briefjes b;
    // Scoring precedes MaakGegevens, which copies the top and the ranks from the state.
    Bereken_TIscores(st);
    b.gegevens = MaakGegevens(st);
    b.indeling = LayoutData_Toekennen(b.gegevens.R, b.gegevens.B, o, paren);
    return b;
}

std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Gegevens& g, const Opties& o, const Indeling& ind) {
    const tlm::Paginaformaat f = tlm::Paginaformaat::A4(ind.liggend ? tlm::Stand::Liggend : tlm::Stand::Staand);
    // The state is captured by reference and must outlive the document; data, options and layout
    // are copied. Scores are therefore read when a page is drawn, while the number of pages is
    // fixed here.
    return std::make_unique<tlm::FunctieDocument>(ind.paginas, f, [&st, g, o, ind](tlm::Tekenvlak& v, int p) {
        Printing(v, st, g, o, ind, p, p);
    });
}

}  // namespace ScorebriefTI
