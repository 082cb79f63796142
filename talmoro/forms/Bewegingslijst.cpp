/*
 * Turns the schema rounds of the chosen lines into sorted, fixed-position entry texts. Bouw finds
 * a line's row from its letter, has LeesSchemaRondes put that line's rounds in the state, cuts
 * every round into table chunks and writes one, two or four entries for a chunk, as the kind asks.
 * The rounds sit in shared state and are read anew for each line, so the read must come before the
 * walk over SchemaRondes.
 */
#include "Bewegingslijst.h"

#include "Getallen.h"
#include "ScorebriefTI.h"
#include "Staat.h"
#include "modAlgemeen_Spellen.h"
#include "modHaalSchemadata.h"

#include <algorithm>

namespace Bewegingslijst {

namespace {

int BewGeheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }
QString BewTwee(int v) { return tlm::MetNullen(v, 2); }

bool IsIndiv(Soort s) { return s == Soort::SlipIndiv || s == Soort::FormIndiv || s == Soort::TafelIndiv; }

// The order of the tests matters: FormIndiv leaves first, since it passes over empty chunks only,
// and the contract forms leave before " 0- 0:@" is refused, so they keep that table.
bool OverSlaan(Soort s, const QString& cel) {
    if (cel.isEmpty()) return true;
    if (s == Soort::FormIndiv) return false;
    if (cel == QLatin1String("  -  : ")) return true;
    if (s == Soort::TafelParen || s == Soort::TafelIndiv) return false;
    return cel == QLatin1String(" 0- 0:@");
}

}  // namespace

int AantalTafels(const QString& tafeltekst, int breedte) {
    if (breedte <= 0) return 0;
    // Rounding up lets a shortened last chunk still count; Bouw drops it later when its colon is
    // missing.
    return tlm::RondGeheel(static_cast<double>(tafeltekst.size()) / breedte);
}

QStringList Bouw(talmoro::Staat& st, const QStringList& lijnen, Soort soort) {
    QStringList lijst;
    const bool indiv = IsIndiv(soort);
    // A pair chunk such as "| 1- 2:A" has 8 characters, an individual one such as "|01_02-03_04:A"
    // has 14. The first is the separator, hence the + 1 and - 1 where the chunk is cut.
    const int breedte = indiv ? 14 : 8;
    for (const QString& regel : lijnen) {
        if (regel.isEmpty()) continue;
        // 'A' is 65, so A to Z give rows 1 to 26; anything else, a lower-case letter included, is
        // passed over.
        const int n = regel.front().unicode() - 64;
        if (n < 1 || n > 26) continue;
        const QString letter = st.LijnTabel.waarde(n, 2).left(1);
        // A movement that cannot be read was said (LeesStatus 1): no list from half of it.
        if (!modHaalSchemadata::LeesSchemaRondes(st, n, BewGeheel(st.LijnTabel.waarde(n, 12)))) return {};
        const QString spellen = st.LijnTabel.waarde(n, 6);
        const int rondes = BewGeheel(st.LijnTabel.waarde(n, 14));
        for (int r = 1; r <= rondes && r < st.SchemaRondes.size(); ++r) {
            const QString tafels = st.SchemaRondes.at(r).mid(6);
            const int aantal = AantalTafels(tafels, breedte);
            for (int t = 1; t <= aantal; ++t) {
                const QString cel = tafels.mid((t - 1) * breedte + 1, breedte - 1);
                if (OverSlaan(soort, cel)) continue;
                const qsizetype p = cel.indexOf(u'-');
                const qsizetype q = cel.indexOf(u':');
                // A missing colon gives q = -1, which is below every valid p, so the second test
                // covers it too.
                if (p < 0 || q < p) continue;   // not a table of this schema kind
                const QString nz = cel.left(p);
                const QString ow = cel.mid(p + 1, q - p - 1);
                const QString groep = cel.mid(q + 1);
                const QString eerste = soort == Soort::SlipParen
                                           ? ScorebriefTI::SpReeks1(groep, BewGeheel(spellen))
                                           : modAlgemeen::EersteSpelLijn(groep, spellen);
                const QString ro = BewTwee(r), ta = BewTwee(t);
                if (soort == Soort::TafelParen) {
                    lijst << letter + u'R' + ro + u'T' + ta + u'-' + BewTwee(BewGeheel(nz)) + BewTwee(BewGeheel(ow)) + u'#' + eerste;
                } else if (soort == Soort::TafelIndiv) {
                    lijst << letter + u'R' + ro + u'T' + ta + u'-' + nz + ow + u'#' + eerste;
                } else if (!indiv) {
                    const QString a = BewTwee(BewGeheel(nz)), b = BewTwee(BewGeheel(ow));
                    const QString staart = a + b + u'T' + ta + u'#' + eerste;
                    // The seat's own pair comes first and its opponent after the round; ':' marks
                    // North-South and '-' East-West.
                    lijst << letter + a + u'R' + ro + b + u':' + staart;
                    lijst << letter + b + u'R' + ro + a + u'-' + staart;
                } else {
                    const QString staart = nz + ow + u'T' + ta + u'#' + eerste;
                    // "05_06" holds its players at positions 0 and 3; each player's entry names
                    // the partner after the round.
                    const QString n1 = nz.mid(0, 2), n2 = nz.mid(3, 2), o1 = ow.mid(0, 2), o2 = ow.mid(3, 2);
                    lijst << letter + n1 + u'R' + ro + n2 + u':' + staart;
                    lijst << letter + n2 + u'R' + ro + n1 + u':' + staart;
                    lijst << letter + o1 + u'R' + ro + o2 + u'-' + staart;
                    lijst << letter + o2 + u'R' + ro + o1 + u'-' + staart;
                }
            }
        }
    }
    if (soort == Soort::FormIndiv && st.IndivSchema == 1) lijst += RustRegels(st);
    // Plain text order equals number order only because pairs, rounds and tables are padded to two
    // digits.
    std::sort(lijst.begin(), lijst.end());
    return lijst;
}

// The index in StilzitSpelers is the round, so entry 0 is not read. With variant 2 the text "0910"
// gives players 9 and 10.
QStringList RustRegels(const talmoro::Staat& st) {
    QStringList lijst;
    const QString staart = QStringLiteral("00:00_0000_00T01#01");
    for (int r = 1; r < st.StilzitSpelers.size(); ++r) {
        const QString t = st.StilzitSpelers.at(r);
        QList<int> spelers;
        if (st.IndivVariant == 1) spelers << BewGeheel(t);
        else if (st.IndivVariant == 2) spelers << BewGeheel(t.mid(0, 2)) << BewGeheel(t.mid(2, 2));
        for (int s : spelers) lijst << u'A' + BewTwee(s) + u'R' + BewTwee(r) + staart;
    }
    return lijst;
}

}  // namespace Bewegingslijst
