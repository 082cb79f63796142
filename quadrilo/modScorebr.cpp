/*
 * Turns the results of a team session into printed score slips. MaakIndeling stacks the slips of
 * the chosen lines on pages, with sizes that follow from SoortVan and MatenVoor, and TekenPagina
 * later draws the slips of one page through TekenBriefje. That method walks the rounds, collects
 * IMPs per board and round column, and only then adds them up per match and looks up the victory
 * points. Layout and drawing both derive the slip height from the row count, so both must be given
 * the same count.
 */
#include "modScorebr.h"

#include "Getallen.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Tekenvlak.h"
#include "modImpWp.h"

#include <QRegularExpression>

#include <cmath>

namespace quadrilo::modScorebr {

namespace {

struct SbPaar {
    QString label;
    QString naam;
};

// Lines are numbered from 1 for A, and the pair number is compared as a number, so "03" in List2
// matches pair 3. The first matching row wins; an unknown pair, such as opponent 0 of an empty
// round, gives empty texts.
SbPaar SbPaarVan(const Staat& st, int lijn, int paar) {
    const QString l(QChar(64 + lijn));
    for (const PaarRegel& e : st.List2)
        if (e.value(0) == l && e.value(1).toInt() == paar) return {e.value(2), e.value(3)};
    return {};
}

int SbGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

int SbSpellenPerRonde(const Staat& st, int lijn) { return SbGetal(st.LijnGegevens.waarde(lijn, 2)); }

bool SbDriehoek(const Staat& st, int lijn) { return st.LijnInfoTabel.waarde(lijn, 6).toUpper() == u"DRIEHOEK"; }

// Draws a dash-dot rule from x1 to x2 at y.
void SbSnijlijn(tlm::Tekenvlak& v, double x1, double x2, double y) {
    // Each step of 4 mm holds a dash of 2, a gap of 1 and a dot of 0.2. The last dash is clipped
    // at x2 and a dot that would start past it is dropped.
    for (double x = x1; x < x2; x += 4.0) {
        v.lijn(x, y, std::min(x + 2.0, x2), y);
        if (x + 3.0 < x2) v.lijn(x + 3.0, y, x + 3.2, y);
    }
}

// The width of 20 is that of the totals columns in every layout, for example from 164 to 184 on a
// one-match slip.
void SbCentreer(tlm::Tekenvlak& v, double links, double y, const QString& t) { v.tekstInKolom(links, 20, y, t); }

}  // namespace

Soort SoortVan(const Staat& st) {
    // Two matches take precedence over the cup flag: such a session keeps the two-match slip, and
    // the flag then only changes the page height and the club text.
    if (st.AantalWedstrijden == 2) return Soort::TweeWedstrijden;
    if (st.AantalWedstrijden == 1) return st.BekerWedstrijd == 1 ? Soort::Beker : Soort::EenWedstrijd;
    return Soort::Geen;
}

Maten MatenVoor(Soort s) {
    Maten m;
    if (s == Soort::TweeWedstrijden) {
        m.BlokBreedte = 36;
        // Places 1 and 2 are the rounds of match 1 with its totals at 3; places 4 and 5 are the
        // rounds of match 2 with its totals at 6. These indexes must stay in step with Plek2wed
        // and the calls of totalen.
        m.KolomX = {0, 0, 36, 72, 92, 128, 164, 184};
        m.XSpel = 3.5;
        m.XContract = 6;
        m.XScore = 22;
        m.XNevenScore = 30.5;
        m.XImp = 35;
    } else if (s == Soort::Beker) {
        m.LinkerMarge = 15;
        m.BriefjeBreedte = 266;
        // Six round columns of 41 and one of 20 for the totals fill the width of 266.
        m.KolomX = {0, 0, 41, 82, 123, 164, 205, 246};
    } else {
        // Each of the two rounds is 82 wide, room for two blocks of 41 side by side; the totals
        // start at 164.
        m.KolomX = {0, 0, 82, 164, 164, 164, 164, 164};
    }
    return m;
}

int AantalRegels(Soort s, int b, bool inEenKolom) {
    int r = (s == Soort::TweeWedstrijden || inEenKolom) ? b : tlm::RondGeheel(b / 2.0);
    // The extra row is what makes an odd count fit: 9 / 2 = 4.5 rounds to 4, and two blocks of 4
    // rows would hold only 8 boards, so 5 rows are used. For 7 boards 3.5 rounds to 4 and also
    // ends at 5.
    if (b % 2 == 1) ++r;
    return std::max(r, 4);
}

double BriefjeHoogte(const Maten& m, int regels) { return m.RegelHoogte * (regels + 2) + m.KopHoogte + m.VoetHoogte; }

Indeling MaakIndeling(const Staat& st, bool inEenKolom) {
    Indeling ind;
    const Soort s = SoortVan(st);
    const Maten m = MatenVoor(s);
    ind.BladHoogte = s == Soort::Beker || (s == Soort::TweeWedstrijden && st.BekerWedstrijd == 1) ? 210 : 297;
    double y = m.BovenMarge;
    for (const QChar c : st.GekozenLijnLetters) {
        const int lijn = c.unicode() - 64;
        ind.regels = AantalRegels(s, SbSpellenPerRonde(st, lijn), inEenKolom && s == Soort::EenWedstrijd);
        const double h = BriefjeHoogte(m, ind.regels);
        for (int p = 1; p <= st.AantalParen[static_cast<size_t>(lijn)]; ++p) {
            // The bottom space already covers the footer of the last slip, hence the subtraction.
            // With slips of 36.5 on a page of 297 the seventh starts at 234 and needs 278.5, which
            // fits; an eighth at 271 would need 315.5 and opens a new page.
            if (y + h + m.OnderRuimte - m.VoetHoogte > ind.BladHoogte) {
                ++ind.AantalPaginas;
                y = m.BovenMarge;
            }
            ind.plaatsen.push_back({lijn, p, ind.AantalPaginas, y});
            y += h;
        }
    }
    return ind;
}

int Plek2wed(bool driehoek, int paar, int ronde) {
    // A = 1, C = 2, B = 4, D = 5
    static constexpr int normaal[4] = {1, 2, 4, 5};
    // Each row holds the four places once, so no two rounds of a pair land in the same column.
    // Pairs outside 1 to 6 fall back to the normal order.
    static constexpr int drie[6][4] = {{1, 4, 2, 5}, {4, 2, 5, 1}, {1, 2, 4, 5}, {4, 5, 2, 1}, {1, 5, 4, 2}, {4, 1, 2, 5}};
    if (ronde < 1 || ronde > 4) return 0;
    if (driehoek && paar >= 1 && paar <= 6) return drie[paar - 1][ronde - 1];
    return normaal[ronde - 1];
}

QString TussenvoegselInkorten(const QString& tekst) {
    if (tekst.size() < 3) return tekst;
    // The longer infixes must come before "van", or "van der Laan" would become "v der Laan". The
    // first pattern that matches ends the search, so in "Piet van Dam - Els van den Berg" only the
    // second name changes.
    static const std::pair<QRegularExpression, QString> regels[] = {
        {QRegularExpression(QStringLiteral("\\bvan den\\b")), QStringLiteral("vd")},
        {QRegularExpression(QStringLiteral("\\bvan der\\b")), QStringLiteral("vd")},
        {QRegularExpression(QStringLiteral("\\bvan de\\b")), QStringLiteral("vd")},
        {QRegularExpression(QStringLiteral("\\bvan\\b")), QStringLiteral("v")},
    };
    for (const auto& [re, kort] : regels) {
        const auto m = re.match(tekst);
        if (m.hasMatch()) return tekst.left(m.capturedStart()) + kort + tekst.mid(m.capturedEnd());
    }
    return tekst;
}

double PrintContract(tlm::Tekenvlak& v, const QString& contract, double x, double y) {
    v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
    // These words must be caught before the suit search, which would take the S of "PAS" for
    // spades.
    if (contract == u"PAS" || contract == u"NG" || contract.toUpper() == u"ARBS") return v.tekst(x, y, u' ' + contract);
    // Notrump is also tested ahead of the suits because of its S. The character before "SA" is
    // dropped, so "3 SA" is drawn as " 3N".
    const qsizetype sa = contract.toUpper().indexOf(QStringLiteral("SA"));
    if (sa >= 0) return v.tekst(x, y, u' ' + contract.left(sa - 1) + u'N' + contract.mid(sa + 2));
    static const std::pair<QChar, tlm::Kaartkleur> tekens[] = {{u'K', tlm::Kaartkleur::Klaveren},
                                                                {u'R', tlm::Kaartkleur::Ruiten},
                                                                {u'H', tlm::Kaartkleur::Harten},
                                                                {u'S', tlm::Kaartkleur::Schoppen}};
    for (const auto& [letter, kleur] : tekens) {
        const qsizetype q = contract.indexOf(letter);
        if (q < 0) continue;
        double rechts = v.tekst(x, y, u' ' + contract.left(q).trimmed());
        // The suit sign is larger and set slightly higher on paper than on screen, with its own
        // vertical shift for each.
        v.zetLettertype({QStringLiteral("Symbol"), v.opPapier() ? 9.0 : 8.0});
        rechts = v.kaartkleur(rechts, v.opPapier() ? y - 0.7 : y + 0.3, kleur);
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
        QString na = contract.mid(q + 1);
        // Without its space the double stands right against the suit sign: "4 H x" is drawn as "
        // 4", the sign and "x".
        if (na.startsWith(QStringLiteral(" x"))) na = na.mid(1);
        return na.isEmpty() ? rechts : v.tekst(rechts, y, na);
    }
    return v.tekst(x, y, u' ' + contract);
}

void TekenBriefje(tlm::Tekenvlak& v, const Gegevens& g, int L, int p, double y) {
    const Staat& st = g.st;
    const Soort s = g.soort;
    const bool twee = s == Soort::TweeWedstrijden, beker = s == Soort::Beker;
    const Maten m = MatenVoor(s);
    const double X0 = m.LinkerMarge, W = m.BriefjeBreedte, C = m.BlokBreedte, K = m.KopHoogte, h = m.RegelHoogte;
    // This has to be the row count the slip was laid out with, since the frame, the block split
    // and the footer all hang on it.
    const int R = g.regels;
    const double H = BriefjeHoogte(m, R), V = m.VoetHoogte;
    const bool driehoek = SbDriehoek(st, L);
    const int n = SbSpellenPerRonde(st, L);
    const int rondes = SbGetal(st.LijnInfoTabel.waarde(L, 4));

    // Frame
    v.zetLijndikte(0.2);
    v.rechthoek(X0, y + K, W, (R + 2) * h);
    if (s == Soort::EenWedstrijd) {
        for (double x : {82.0, 164.0}) v.lijn(X0 + x, y + K, X0 + x, y + K + (R + 2) * h + 0.3);
        // These rules split a round into its two blocks and start below the headings, which run
        // across both.
        for (double x : {41.0, 123.0}) v.lijn(X0 + x, y + K + 2 * h - 0.3, X0 + x, y + K + 2 * h - 0.3 + R * h + 0.3);
    } else if (beker) {
        for (int k = 1; k <= 6; ++k) v.lijn(X0 + 41 * k, y + K, X0 + 41 * k, y + K + (R + 2) * h + 0.3);
    } else {
        v.lijn(X0 + 92, y + K, X0 + 92, y + K + (R + 2) * h);
        for (double x : {36.0, 72.0, 128.0, 164.0}) v.lijn(X0 + x, y + K + 2 * h, X0 + x, y + K + 2 * h + R * h);
    }
    v.lijn(X0, y + K + 2 * h - 0.3, X0 + W, y + K + 2 * h - 0.3);

    // Header
    const SbPaar eigen = SbPaarVan(st, L, p);
    const QString paarKop = QStringLiteral("Paar ") + eigen.label + QStringLiteral("  ");
    const QString team = tlm::HeeftPaarStreep(eigen.naam) ? QStringLiteral("  (") + st.ParenXML(L, p, 1) + u')' : QString();
    const QString kop = paarKop + eigen.naam + team;
    // The pair with its team at the left, the competition line at the right: each the room it
    // needs, or what the other leaves when it fits in the narrow face or smaller; the pair's
    // name takes what its label and its team leave, so the team always shows.
    const tlm::Lettertype kopLetter{QStringLiteral("Arial"), 10, true}, compLetter{QStringLiteral("Arial"), 8};
    const QString ronde = QString::number(st.XMLCompRondeNr);
    const QString comp = twee ? st.CompNaam + QStringLiteral("   CompRo:") + ronde + QStringLiteral("  Zitting:") + st.XMLZittingNr +
                                    QStringLiteral("  ") + st.ZitDatum
                              : st.CompNaam + QStringLiteral(" CompRo") + ronde + QStringLiteral("   ") + st.ZitDatum;
    const auto ruimte = tlm::VerdeelBreedte(v, {{kop, kopLetter}, {comp, compLetter}}, W - 2);
    v.zetLettertype(compLetter);
    // The competition line goes first, because the width it really takes decides how much room is
    // left for the pair.
    const auto compPlan = tlm::TekenPassend(v, X0 + W - ruimte[1], ruimte[1], y + 0.6, comp, {}, tlm::Uitlijning::Rechts);
    const double kopRuimte = W - tlm::Breedte(v, compPlan) - 2;
    v.zetLettertype(kopLetter);
    if (v.tekstBreedte(kop) <= kopRuimte || eigen.naam.isEmpty()) {
        tlm::TekenPassend(v, X0, kopRuimte, y, kop);
    } else {
        // The pair's name and its team share what the label leaves: a long team name is fitted
        // in its own share, never over the competition line.
        const double naamX = v.tekst(X0, y, paarKop);
        const double rest = std::max(1.0, kopRuimte - (naamX - X0));
        const auto delen = tlm::VerdeelBreedte(v, {{eigen.naam, kopLetter}, {team, kopLetter}}, rest);
        const auto naamPlan = tlm::TekenPassend(v, naamX, team.isEmpty() ? rest : std::max(1.0, delen[0]), y, eigen.naam);
        const double eind = naamX + tlm::Breedte(v, naamPlan);
        // The team starts where the fitted name really ends, so room the name did not use goes to
        // the team.
        if (!team.isEmpty()) tlm::TekenPassend(v, eind, std::max(1.0, naamX + rest - eind), y, team);
    }
    v.zetLettertype({QStringLiteral("Arial"), 8});

    // Rounds
    const int maat = p % 2 == 1 ? p + 1 : p - 1;
    // Indexed by board within the round (1 to 36) and by column place (1 to 5); row 0 and column 0
    // stay unused.
    double imp[37][6] = {};
    int gespeeld[3] = {0, 0, 0};   // boards counted as played per match
    const int aantalRondes = twee ? 4 : std::min(rondes, beker ? 6 : 2);
    for (int r = 1; r <= aantalRondes; ++r) {
        const auto rij = modTeamuitslag::LeesBWSSpelTabel(g.uitslagen, L, r, p);
        // Cup and two-match slips leave a round without opponents blank. A one-match slip still
        // draws its headings and empty board rows.
        if ((beker || twee) && (rij.rijen.empty() || rij.rijen.front().tegen.isEmpty())) continue;
        const int kol = twee ? Plek2wed(driehoek, p, r) : r;
        const double b = X0 + m.KolomX[static_cast<size_t>(kol)];
        const double e = b + (s == Soort::EenWedstrijd ? 82 : C);
        // Places 4 and 5 belong to match 2 whichever round is played there, so a triangle counts
        // its boards for the right match.
        const int wedstrijd = twee && (kol == 4 || kol == 5) ? 2 : 1;
        // Round header
        const int o = rij.rijen.empty() ? 0 : SbGetal(rij.rijen.front().tegen);
        const SbPaar tegen = SbPaarVan(st, L, o);
        // Each row within the round's column, clear of the subtotal and of "Imp".
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
        const double ruimte = e - 0.5 - (b + 0.8);
        const double ruimte1 = ruimte - v.tekstBreedte(QStringLiteral("(+999)")) - 0.5;
        const double ruimte2 = ruimte - v.tekstBreedte(QStringLiteral("Imp")) - 0.5;
        // One player a row: the pair splits at its " - " only ("Anne de Wit-Bakker - Bert Zwart");
        // each player gives way in the order of names (initials, the infix short, the surname
        // last) where the column asks for it, and the team after the second is never cut off.
        tlm::Passing naamP;
        naamP.naam = true;
        if (tlm::HeeftPaarStreep(tegen.naam)) {
            const auto [een, ander] = tlm::SplitsPaarNaam(tegen.naam);
            const QString rij1 = (tegen.label + QStringLiteral("  ") + een).trimmed();
            if (!rij1.isEmpty()) tlm::TekenPassend(v, b + 0.8, ruimte1, y + K + 0.2, rij1, naamP);
            tlm::Passing tweede = naamP;
            tweede.achter = (twee ? QStringLiteral(" (") : QStringLiteral("  (")) + st.ParenXML(L, o, 1) + u')';
            if (v.tekstBreedte(tweede.achter) > ruimte2 / 2) {
                // A team name too long to stand whole beside the player: fitted on its own.
                const auto plan = tlm::TekenPassend(v, b + 0.8, ruimte2 / 2, y + K + h - 0.2, ander, naamP);
                const double x2 = b + 0.8 + tlm::Breedte(v, plan);
                tlm::TekenPassend(v, x2, b + 0.8 + ruimte2 - x2, y + K + h - 0.2, tweede.achter);
            } else {
                tlm::TekenPassend(v, b + 0.8, ruimte2, y + K + h - 0.2, ander, tweede);
            }
        } else {
            const QString rij1 = (tegen.label + QStringLiteral("  ") + tegen.naam).trimmed();
            if (!rij1.isEmpty()) tlm::TekenPassend(v, b + 0.8, ruimte1, y + K + 0.2, rij1, naamP);
        }
        v.tekst(e - 0.5, y + K + h - 0.2, QStringLiteral("Imp"), tlm::Uitlijning::Rechts);
        // Boards
        int subtotaal = 0;
        for (int i = 1; i <= n; ++i) {
            // Boards missing from the results get an empty row, so the slip keeps its full number
            // of lines and shows "()" for the team-mates.
            const modTeamuitslag::Rij rr = i <= static_cast<int>(rij.rijen.size()) ? rij.rijen[static_cast<size_t>(i - 1)] : modTeamuitslag::Rij{};
            const auto neven = modTeamuitslag::LeesBWSNevenpaar(g.uitslagen, L, maat, SbGetal(rr.spel));
            const QString mm = rr.spel.isEmpty() || neven.rijen.empty() ? QString() : neven.rijen.front().score;
            // Boards fill a block downwards before moving to the next one: with 4 rows, board 6 of
            // a round goes to block 1, row 2.
            const int kolom = (i - 1) / R, regel = (i - 1) % R + 1;
            const double xs = b + kolom * C, yt = y + K + (regel + 1) * h;
            v.zetLettertype({QStringLiteral("Arial"), 8, true});
            v.tekst(xs + m.XSpel, yt, rr.spel, tlm::Uitlijning::Rechts);
            const bool bijzonder = rr.contract.isEmpty() || rr.contract == u"PAS" || rr.contract == u"NG" || rr.contract == u"ARBS";
            // The star marks a contract declared by the pair itself, when the declarer is among
            // the directions the pair sat in. Passed-out and unplayed boards have no declarer to
            // mark.
            if (!bijzonder && !rr.leider.isEmpty() && rij.richting.contains(rr.leider)) {
                v.zetLettertype({QStringLiteral("Arial"), 8});
                v.tekst(xs + m.XContract - (twee ? 2.0 : 2.5), yt, QStringLiteral("*"));
            }
            v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
            double rechts = v.tekst(xs + m.XContract, yt, rr.leider.toLower());
            if (!rr.contract.isEmpty()) rechts = PrintContract(v, rr.contract, rechts, yt);
            // PrintContract may have changed the font, so it is set again before the result is
            // drawn at the returned right edge.
            v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
            if (!rr.resultaat.isEmpty()) v.tekst(rechts, yt, u' ' + rr.resultaat);
            v.tekst(xs + m.XScore, yt, rr.score, tlm::Uitlijning::Rechts);
            const bool geenHaakjes = beker ? rr.contract == u"ARBS" : rr.contract == u"NG";
            if (!geenHaakjes) v.tekst(xs + m.XNevenScore, yt, u'(' + mm + u')', tlm::Uitlijning::Rechts);
            // A percentage on either side means an adjusted score, which cannot be subtracted like
            // a normal one and takes its own IMP routine.
            const QString imps = rr.score.contains(u'%') || mm.contains(u'%') ? modTeamuitslag::ImpBijArb(rr.score, mm, st.ImpSchaal)
                                                                              : modTeamuitslag::Bepaal_Imp(rr.score, mm, st.ImpSchaal);
            v.tekst(xs + m.XImp, yt, imps, tlm::Uitlijning::Rechts);
            const int waarde = SbGetal(imps);
            // The sixth round of a cup match is added to column 5, so the totals over columns 1 to
            // 5 include it. Boards past 36 have no place in the array.
            if (i <= 36) imp[i][std::min(kol, 5)] += waarde;
            // Losses are left out of the round heading: +1, -3 and +5 show as (+6).
            if (waarde > 0) subtotaal += waarde;
            // A board counts only when both tables have a usable result. A passed-out board does
            // count, though it may bring no IMPs, because this number selects the victory-point
            // column.
            if (!rr.spel.isEmpty() && rr.contract != u"NG" && mm != u"NG" && rr.score != u"?" && mm != u"?") ++gespeeld[wedstrijd];
        }
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
        v.tekst(e - (s == Soort::EenWedstrijd ? 0.3 : 0.2), y + K + 0.7,
                u'(' + (subtotaal > 0 ? u'+' + QString::number(subtotaal) : QStringLiteral("0")) + u')', tlm::Uitlijning::Rechts);
    }

    // Totals, per match
    auto totalen = [&](const std::vector<int>& kolommen, double links, int wedstrijd) {
        int P = 0, N = 0;
        // Gains and losses are added apart, board by board, from what the rounds stored, so this
        // must run after the round loop. Boards of +1, -3 and +5 give 6 - 3 and a difference of 3.
        for (int i = 1; i <= std::min(n, 36); ++i)
            for (int k : kolommen) {
                const int w = static_cast<int>(imp[i][k]);
                if (w > 0) P += w;
                else N += -w;
            }
        const int D = P - N;
        if (twee) {
            if (!driehoek) {
                v.zetLettertype({QStringLiteral("Arial Narrow"), 11, true});
                SbCentreer(v, links, y + K + 1.5, QStringLiteral("Wedstr ") + QString::number(wedstrijd));
            }
        } else {
            v.zetLettertype({QStringLiteral("Arial Narrow"), 11, true});
            SbCentreer(v, links, y + K + 1, QStringLiteral("Zitting ") + st.XMLZittingNr);
        }
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8, beker});
        SbCentreer(v, links, y + K + 2 * h, QStringLiteral("IMPwij - IMPzij"));
        v.zetLettertype({beker ? QStringLiteral("Arial") : QStringLiteral("Arial Narrow"), 8});
        SbCentreer(v, links, y + K + 3 * h + (beker ? 0.5 : -0.5), QString::number(P) + QStringLiteral(" - ") + QString::number(N));
        // A cup match is decided on IMPs, so its totals stop here without victory points.
        if (beker) {
            v.zetLettertype({QStringLiteral("Arial"), 12, true});
            SbCentreer(v, links, y + K + 3 * h + 5, QString::number(D) + QStringLiteral(" imp"));
            return;
        }
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
        SbCentreer(v, links, y + K + 4 * h - 1, QStringLiteral("IMPverschil=") + QString::number(D));
        // Each match looks its victory points up with its own count of played boards.
        const bool geen = P == 0 && N == 0;
        // The match number passed is 1 for both matches, because ImpNaarWP ignores the board count
        // for any other number. With 8 boards and +3 this gives 11 - 9 instead of the 12 - 8 of
        // column 1.
        const QString vp = geen ? QStringLiteral("0 - 0") : modImpWp::ImpNaarWP(D, 1, gespeeld[wedstrijd]);
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
        // A slip of 4 rows has no room for a separate "WP" line, so label and score share one line
        // just above the lower edge of the frame.
        if (R < 5) {
            SbCentreer(v, links, y + H - V - 4, geen ? vp : QStringLiteral("WP: ") + vp);
        } else {
            SbCentreer(v, links, y + K + 3 + (R - 1) * h, QStringLiteral("WP"));
            SbCentreer(v, links, y + K + 3 + R * h, vp);
        }
    };
    if (twee) {
        totalen({1, 2}, X0 + m.KolomX[3], 1);
        totalen({4, 5}, X0 + m.KolomX[6], 2);
    } else if (beker) {
        // Column 5 already holds round 6 as well.
        totalen({1, 2, 3, 4, 5}, X0 + m.KolomX[7], 1);
    } else {
        totalen({1, 2}, X0 + m.KolomX[7], 1);
    }

    // Legend and footer
    v.zetLettertype({QStringLiteral("Arial"), 7});
    QString legenda = QStringLiteral("* = zelf gespeeld.      (...) = Score van nevenpaar") +
                      (beker ? QStringLiteral("       IMPs onder voorbehoud.") : QStringLiteral("       IMPs en WP's onder voorbehoud."));
    if (!beker && driehoek) legenda += QStringLiteral("     (Lijn ") + QChar(64 + L) + QStringLiteral(" is een DRIEHOEK)");
    v.tekst(X0, y + H - V + 0.5, legenda);
    QString club = st.VTClubNaam;
    if (beker || (twee && st.BekerWedstrijd == 1)) club = QStringLiteral("BEKERWEDSTRIJD    ") + club;
    // Measured before the font changes, since the legend was drawn in size 7 and the club name
    // gets exactly what it leaves.
    const double legendaBreedte = v.tekstBreedte(legenda);
    if (twee) v.zetLettertype({QStringLiteral("Arial"), 8});
    const double clubRuimte = W - legendaBreedte - 2;
    tlm::TekenPassend(v, X0 + W - clubRuimte, clubRuimte, y + H - V + 0.5, club, {}, tlm::Uitlijning::Rechts);

    // Cutting marks
    SbSnijlijn(v, X0 - 5, X0 + 25, y + H - V + 5.5);
    SbSnijlijn(v, X0 + W - 25, X0 + W + 5, y + H - V + 5.5);
}

void TekenPagina(tlm::Tekenvlak& v, const Gegevens& g, const Indeling& ind, int pagina) {
    // Pages count from 1, and a page number without slips draws nothing.
    for (const Plaats& p : ind.plaatsen)
        if (p.pagina == pagina) TekenBriefje(v, g, p.lijn, p.paar, p.y);
}

}  // namespace quadrilo::modScorebr
