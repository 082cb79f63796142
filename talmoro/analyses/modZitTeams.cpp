/*
 * Makes teams across the lines of a session: team t is pair t of each line taking part, and pairs
 * numbered above the smallest line are added as rest pairs. BerekenTeams drives it all. It takes
 * the lines from LijnTabel, has one of two readers fill ParenId and ParenScore, places the rest
 * pairs with ZoekNietTegenstanders, and ranks the teams by mean score. ParenId and ParenScore run
 * parallel, so both must grow together. Failures are passed on through LeesStatus, with the
 * warning already given.
 */
#include "modZitTeams.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modHaalSchemadata.h"
#include "modVerzamelstaat.h"
#include "modZitDefaults.h"

#include <algorithm>
#include <cmath>

namespace modZitTeams {

using talmoro::Staat;

namespace {

int ztGetal(const QString& s) { return tlm::GeheelDeel(tlm::Val(s)); }

// A warning of the computation: given once for as long as the window keeps its tables.
void ztMeld(Staat& st, ZitTeams& z, const QString& tekst) {
    // Compared on the full text, so the same warning about another pair or another count still
    // shows.
    if (z.Gemeld.contains(tekst)) return;
    z.Gemeld << tekst;
    st.meldingen().waarschuwing(tekst);
}

// A pair number in two characters, a number below 10 after one blank.
QString ztTwee(int n) { return QString::number(n).rightJustified(2, u' '); }

QString ztTwee2(double v) { return tlm::FormatVast(v, 2, tlm::SysteemDecimaalTeken()); }

bool ztLeesParen(Staat& st, ZitTeams& z) {
    const QString map = modAlgemeen::ZittingMap(st);
    const auto inhoud = map.isEmpty() ? std::nullopt
                                      : tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
    bool ok = inhoud.has_value();
    if (ok) {
        for (const QString& regel : modZitDefaults::PaarItems(*inhoud)) {
            if (tlm::IsGeenPaar(regel.mid(3))) continue;
            const int lijn = regel.at(0).unicode() - 64;
            const int paar = ztGetal(regel.mid(1, 2));
            if (lijn < 1 || lijn > st.LijnTabel.bovenRij() || paar < 1) {
                ok = false;
                break;
            }
            const QString letter = st.LijnTabel.waarde(lijn, 2);
            if (!z.TeamLijnen.contains(letter) || letter.isEmpty()) continue;  // a line that takes no part
            // paar is at least 1 here, so the 0 of a line without a sit-out pair matches nothing.
            if (paar == ztGetal(st.LijnTabel.waarde(lijn, 15))) continue;      // its sit-out pair
            // AantalParen was counted from the line table; more pairs than that means the file and
            // the table disagree, and the reading fails.
            if (z.ParenId.size() >= z.AantalParen) {
                ok = false;
                break;
            }
            z.ParenId << letter + QString::number(paar);
            z.ParenScore.push_back(0.0);
        }
    }
    if (!ok) {
        st.meldingen().waarschuwing(QStringLiteral("Geen spelerbestand aanwezig!"));
        st.LeesStatus = 1;
    }
    return ok;
}

// Fills the same lists as ztLeesParen, but from the session result, with each score corrected. One
// bad record refuses the whole result, so that no ranking is made from part of the scores.
bool ztLeesUitslag(Staat& st, ZitTeams& z) {
    const QString pad = modVerzamelstaat::PercZitPad(st);
    QString fout;
    const auto records = pad.isEmpty() ? std::nullopt : modVerzamelstaat::LeesPercZitRecords(pad, &fout);
    bool ok = records.has_value();
    z.TopIntegraal = ok && modVerzamelstaat::IsTopIntegraal(*records);
    for (size_t i = 0; ok && i < records->size(); ++i) {
        const QStringList& rec = (*records)[i].velden;
        const QString pr = rec.at(2);
        const int lijn = pr.isEmpty() ? 0 : pr.at(0).unicode() - 64;
        const int paar = ztGetal(pr.mid(1));
        const QString corrTekst = rec.at(6).trimmed();
        bool corrOk = true;
        const double corr = corrTekst.isEmpty() ? 0.0 : QString(corrTekst).replace(u',', u'.').toDouble(&corrOk);
        if (lijn < 1 || lijn > st.LijnTabel.bovenRij() || !corrOk || z.ParenId.size() >= z.AantalParen) {
            ok = false;
            fout = modVerzamelstaat::BeschadigdTekst(
                pad, QStringLiteral("regel ") + QString::number((*records)[i].regel) +
                         QStringLiteral(": geen paar van deze zitting of geen geldige correctie"));
            break;
        }
        const QString letter = st.LijnTabel.waarde(lijn, 2);
        if (letter.isEmpty() || !z.TeamLijnen.contains(letter)) continue;
        double score = tlm::LeesDecimaal(rec.at(4));
        // A Butler session keeps its scores raised by 10000.
        if (score > 1000) score -= 10000;
        z.ParenId << letter + QString::number(paar);
        z.ParenScore.push_back(score + corr);
    }
    if (!ok) {
        // A result file that is there but does not read whole is named, not taken for none.
        st.meldingen().waarschuwing(!pad.isEmpty() && tlm::BestaatIets(pad)
                                        ? QStringLiteral("De zittinguitslag is niet te lezen; er is geen teamuitslag gemaakt.\n") + fout
                                        : QStringLiteral("Er zijn nog geen berekende uitslagen voorhanden.\n\n"
                                                         "Druk eerst op 'Toon/Print Zittinguitslag'"));
        st.LeesStatus = 1;
    }
    return ok;
}

// The text of a pair in a team cell. The first three characters are kept for the pair's id ("A7"
// or "A12"), and BerekenTeams reads them back to find the partner and to shorten the text.
// Changing this width breaks both.
QString ztLidTekst(const Staat& st, const ZitTeams& z, int rij) {
    const QString& id = z.ParenId[rij];
    const int lijn = id.at(0).unicode() - 64;
    const QString naam = modZitDefaults::PaarNaam(st, lijn, ztGetal(id.mid(1)));
    if (z.ToonUitslag == 0) return id + QStringLiteral("  ") + naam;
    return id.leftJustified(3, u' ') + u' ' + naam + QStringLiteral(" (") + ztTwee2(z.ParenScore[static_cast<size_t>(rij)]) +
           u')';
}

}  // namespace

// A higher result gives a smaller number: 55.25 for team 3 becomes 100000000 - 5525000, so
// "94475000__003".
QString SorteerTekst(double resultaat, int team) {
    const long long n = std::llround(1e8 - 1e5 * resultaat);
    return tlm::MetNullen(n, 8) + QStringLiteral("__") + tlm::MetNullen(team, 3);
}

// Returns the team numbers (from 1) in order of rank, the winner at index 0. Comparing whole
// numbers instead of doubles makes results that agree on five decimals truly equal: 52.000001 and
// 52.000004 both become 5200000, and the lower team number goes first.
std::vector<int> RangVolgorde(const std::vector<double>& resultaten) {
    struct Rang {
        long long sleutel;  // the result in units of 10^-5
        int team;
    };
    std::vector<Rang> rangen;
    for (size_t i = 0; i < resultaten.size(); ++i)
        rangen.push_back({std::llround(1e5 * resultaten[i]), static_cast<int>(i) + 1});
    std::sort(rangen.begin(), rangen.end(), [](const Rang& a, const Rang& b) {
        return a.sleutel != b.sleutel ? a.sleutel > b.sleutel : a.team < b.team;
    });
    std::vector<int> r;
    for (const Rang& g : rangen) r.push_back(g.team);
    return r;
}

QString ResultaatTekst(double resultaat, bool vierDecimalen) {
    const int d = vierDecimalen ? 4 : 2;
    // The width is the decimals plus the sign and two digits, so 7.5 gets a leading zero and sorts
    // and lines up with 55.25.
    return tlm::FormatVast(resultaat, d, tlm::SysteemDecimaalTeken()).rightJustified(d + 3, u'0') + QStringLiteral(" %");
}

// Lists the pairs of the same line that `paar` does not meet in the schedule, in rising order and
// two characters wide. The list is empty when the schedule cannot be read.
QStringList ZoekNietTegenstanders(Staat& st, int lijn, int paar) {
    QStringList lijst;
    if (!modHaalSchemadata::LeesSchemaRondes(st, lijn, ztGetal(st.LijnTabel.waarde(lijn, 12)))) return lijst;
    QString rondes;
    for (int i = 1; i < st.SchemaRondes.size(); ++i) rondes += st.SchemaRondes[i].mid(6);
    const int stilzit = ztGetal(st.LijnTabel.waarde(lijn, 15));
    const QString p = ztTwee(paar);
    for (int j = 1; j <= ztGetal(st.LijnTabel.waarde(lijn, 3)); ++j) {
        if (j == paar || j == stilzit) continue;
        const QString jt = ztTwee(j);
        // Both numbers are two characters wide, so pair 3 is sought as " 3- 1" and cannot be found
        // inside "13- 1". Either pair may be written first.
        if (rondes.contains(p + u'-' + jt) || rondes.contains(jt + u'-' + p)) continue;
        lijst << jt;
    }
    return lijst;
}

void BerekenTeams(Staat& st, ZitTeams& z) {
    st.LeesStatus = 0;
    const int oudToon = z.ToonUitslag, oudRegel = z.RestRekenwijze;
    const bool oudLang = z.LayoutLang;
    // The settings and the warnings already given outlive the reset; everything computed is
    // cleared, so an early return leaves no tables of a previous run.
    QStringList gemeld = std::move(z.Gemeld);
    z = ZitTeams{};
    z.Gemeld = std::move(gemeld);
    z.ToonUitslag = oudToon;
    z.RestRekenwijze = oudRegel;
    z.LayoutLang = oudLang;

    // 1. The lines that take part.
    const auto& lt = st.LijnTabel;
    int T = 100;
    std::vector<int> lijnen;
    for (int i = 1; i <= lt.bovenRij(); ++i) {
        if (ztGetal(lt.waarde(i, 3)) == 0 || lt.waarde(i, 7) == u"1") continue;
        lijnen.push_back(i);
        z.TeamLijnen += lt.waarde(i, 2);
        // Only pairs that play count. Lines of 14 pairs with a sit-out and of 12 without give
        // AantalParen 25 and T 12, the smallest line setting the number of teams.
        int echt = ztGetal(lt.waarde(i, 3));
        if (ztGetal(lt.waarde(i, 15)) > 0) --echt;
        z.AantalParen += echt;
        T = std::min(T, echt);
    }
    const int L = static_cast<int>(lijnen.size());
    z.AantalLijnen = L;
    z.AantalTeams = L == 0 ? 0 : T;

    // 2. A sit-out pair must be numbered above the teams.
    for (int i : lijnen) {
        const int s = ztGetal(lt.waarde(i, 15));
        // Team t needs pair t in every line, so a sit-out among 1 to T would leave a gap. With T
        // 12, sit-out 13 passes and 12 is refused.
        if (s != 0 && s <= T) {
            ztMeld(st, z, QStringLiteral("Een stilzit-paarnummer mag in deze zitting niet lager zijn dan ") +
                                        QString::number(T));
            st.LeesStatus = 1;
            return;
        }
    }
    // 3. At least two lines.
    if (L <= 1) {
        z.TeWeinigLijnen = true;
        ztMeld(st, z, QStringLiteral("U hebt minstens 2 lijnen nodig om dit programma te kunnen gebruiken!"));
        st.LeesStatus = 1;
        return;
    }
    // 4. Dimensions.
    const int R = z.AantalParen - L * T;
    z.AantalRestparen = R;
    z.TeamLeden.maak(T, L + 1);
    z.TeamScores.maak(T, L + 1);
    z.RestScore.assign(static_cast<size_t>(T) + 1, 0.0);
    // 5. Read.
    if (!(z.ToonUitslag == 0 ? ztLeesParen(st, z) : ztLeesUitslag(st, z))) return;

    // 6. The pairs numbered up to T make the teams.
    std::vector<int> rest;
    for (int r = 0; r < z.ParenId.size(); ++r) {
        const QString& id = z.ParenId[r];
        const int nr = ztGetal(id.mid(1));
        if (nr > T) {
            rest.push_back(r);
            continue;
        }
        // The column is the place of the letter in TeamLijnen, not the line number: with lines A,
        // C and D taking part, C2 goes to row 2, column 2.
        const int c = static_cast<int>(z.TeamLijnen.indexOf(id.at(0))) + 1;
        z.TeamLeden(nr, c) = ztLidTekst(st, z, r);
        z.TeamScores(nr, c) = z.ToonUitslag == 0 ? 0.0 : z.ParenScore[static_cast<size_t>(r)];
    }

    // 7. Placing the rest pairs.
    z.RestTeams.assign(rest.size() + 1, 0);
    int k = 0;
    QStringList vergeven;
    for (int r : rest) {
        const QString& id = z.ParenId[r];
        // A team takes at most one rest pair, so with T of them handled there is no room for
        // another.
        if (k == T) {
            ztMeld(st, z, QStringLiteral("Er zijn te veel restparen: \nAantal Teams: ") + QString::number(T) +
                                        QStringLiteral("\nAantal Restparen: ") + QString::number(R) +
                                        QStringLiteral("\nHet totaal aantal restparen mag niet groter zijn dan het aantal teams"));
            z.RestProbleem = 1;
            z.RestMelding = QStringLiteral("Teveel restparen!");
            break;
        }
        const int lijn = id.at(0).unicode() - 64;
        const QStringList lijst = ZoekNietTegenstanders(st, lijn, ztGetal(id.mid(1)));
        if (st.LeesStatus == 1) break;
        bool geplaatst = false;
        for (int e = 0; e < std::min<int>(T, static_cast<int>(lijst.size())); ++e) {
            const QString& kand = lijst[e];
            // Takes the first candidate team not yet given away, whichever line the earlier rest
            // pair came from. If A13 may join 4 or 9 it gets 4; B13 with 4 or 6 then gets 6.
            if (kand.trimmed().isEmpty() || vergeven.contains(kand)) continue;
            ++k;
            // The candidates rise, so when the first free one lies above T the later ones do too,
            // and the search can stop.
            if (ztGetal(kand) <= T) {
                z.RestTeams[static_cast<size_t>(k)] = ztGetal(kand);
                vergeven << kand;
                geplaatst = true;
            }
            break;
        }
        if (!geplaatst) {
            ztMeld(st, z, 
                QStringLiteral("Paar ") + id +
                QStringLiteral(" (en hoger) kan niet worden ingedeeld omdat dit paar tegen een paar uit zijn eigen lijn zou "
                               "moeten spelen, hetgeen altijd resulteert in een gemiddelde van 50% op hun gespeelde "
                               "spellen.\n\nWijzig iets aan het aantal paren in de lijnen of wijzig het aantal lijnen en "
                               "probeer het nogmaals!"));
            z.RestProbleem = 1;
            z.RestMelding = id + QStringLiteral(" (en hoger) zijn niet ingedeeld!");
            break;
        }
    }

    // 8. The rest pairs into their teams.
    k = 0;
    for (int r : rest) {
        ++k;
        const int t = k < static_cast<int>(z.RestTeams.size()) ? z.RestTeams[static_cast<size_t>(k)] : 0;
        // Step 7 leaves 0 for the pair it stopped at and for those after it; they join no team.
        if (t == 0) continue;
        z.TeamLeden(t, L + 1) = ztLidTekst(st, z, r);
        if (z.ToonUitslag == 0) continue;
        const double s = z.ParenScore[static_cast<size_t>(r)];
        const int c = static_cast<int>(z.TeamLijnen.indexOf(z.ParenId[r].at(0))) + 1;
        // The team's own pair from the rest pair's line, found by the id at the start of its cell.
        const QString partner = z.TeamLeden(t, c).left(3).trimmed();
        const int pr = partner.isEmpty() ? -1 : static_cast<int>(z.ParenId.indexOf(partner));
        // Without a partner of its own line the rest pair's own score counts.
        const double q = pr < 0 ? s : z.ParenScore[static_cast<size_t>(pr)];
        // With rule 0 both pairs count separately. Otherwise the two share one score: their mean
        // with rule 1, else the higher. Scores of 48 and 56 give 52 or 56.
        if (z.RestRekenwijze == 0) {
            z.TeamScores(t, L + 1) = s;
            continue;
        }
        const double w = z.RestRekenwijze == 1 ? (s + q) / 2.0 : (q > s ? q : s);
        z.TeamScores(t, L + 1) = w;
        // Cleared so that step 9 skips it; the shared score in the last column already stands for
        // both pairs.
        z.TeamScores(t, c) = 0.0;
        z.RestScore[static_cast<size_t>(t)] = tlm::RondHalfEven(w, 2);
    }

    // 9. and 10. Results and ranks: the mean summed in double precision, ranked high to low
    // on five decimals, equal results by team number.
    std::vector<double> resultaten;
    for (int t = 1; t <= T; ++t) {
        // Only scores above 0 enter the mean: 56, 48 and an empty cell give 52. Without results
        // all teams get 0 and so rank by number.
        double som = 0.0;
        int n = 0;
        for (int c = 1; c <= L + 1; ++c)
            if (z.TeamScores(t, c) > 0) {
                som += z.TeamScores(t, c);
                ++n;
            }
        resultaten.push_back(n == 0 ? 0.0 : som / n);
    }
    const std::vector<int> volgorde = RangVolgorde(resultaten);

    // 11. The ranked table.
    z.TeamRangLijst.maak(T, L + 3);
    for (int r = 1; r <= T; ++r) {
        const int team = volgorde[static_cast<size_t>(r - 1)];
        for (int c = 1; c <= L + 1; ++c) {
            const QString lid = z.TeamLeden(team, c);
            // The short layout keeps the line letter and drops the pair number: "A7  name (55,20)"
            // becomes "A  name (55,20)".
            z.TeamRangLijst(r, c) = (!z.LayoutLang && z.ToonUitslag == 1 && !lid.isEmpty())
                                        ? lid.left(1) + QStringLiteral("  ") + lid.mid(3).trimmed()
                                        : lid;
        }
        // resultaten is indexed by team, not by rank, hence team - 1 here and not r - 1.
        z.TeamRangLijst(r, L + 2) = tlm::FormatVast(resultaten[static_cast<size_t>(team - 1)], 4, tlm::SysteemDecimaalTeken());
        z.TeamRangLijst(r, L + 3) = QString::number(team);
    }
}

}  // namespace modZitTeams
