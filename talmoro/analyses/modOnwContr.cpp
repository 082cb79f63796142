/*
 * Finds boards where both a North-South and an East-West cell of the score table hold the same
 * strain at or above a level, then draws the finds as a six-column listing. HaalOnwContracten
 * tests each cell on its Normaal form and returns contract texts of fixed layout, which
 * onwContract later splits by position. LeesDim places the finds with RijBoven and goes back to
 * the Staat just for the line's label. The vector of finds is the one link between search and
 * drawing.
 */
#include "modOnwContr.h"

#include "Naampassing.h"

#include "Getallen.h"
#include "Staat.h"
#include "Tekenvlak.h"

namespace modOnwContr {

namespace {

// Seven edges bound six columns: column 3 runs from 22 to 36, so it is 14 wide. A column number
// passed to onwMidden must be 1 to 6.
const double kOnwRanden[7] = {0, 10, 22, 36, 50, 64, 78};

// The strain must equal everything after the level, so a suffix rules a contract out: "4S" becomes
// "4S " and matches "S ", while "4SX" leaves "SX" and fails. An empty cell leaves nothing after
// the level and matches no strain.
bool onwVoldoet(const QString& contract, const QString& kleur, int niveau) {
    const QString n = Normaal(contract);
    const int level = n.isEmpty() ? 0 : tlm::GeheelDeel(tlm::Val(n.left(1)));
    return level >= niveau && n.mid(1) == kleur;
}

void onwMidden(tlm::Tekenvlak& v, int kolom, double y, const QString& s) {
    v.tekstInKolom(kOnwRanden[kolom - 1], kOnwRanden[kolom] - kOnwRanden[kolom - 1], y, s);
}

void onwContract(tlm::Tekenvlak& v, double x, double y, const QString& c) {
    v.zetLettertype({QStringLiteral("Arial"), 10});
    // Tested before the suit letter, because "SA" also starts with S and would otherwise be drawn
    // as spades.
    if (c.mid(1, 2) == u"SA") {
        v.tekst(x, y, c.trimmed());
        return;
    }
    x = v.tekst(x, y, c.left(1));
    // Needs at least two characters. Any letter other than K, R or H ends up as spades.
    const QChar k = c.at(1);
    const tlm::Kaartkleur kleur = k == u'K'   ? tlm::Kaartkleur::Klaveren
                                  : k == u'R' ? tlm::Kaartkleur::Ruiten
                                  : k == u'H' ? tlm::Kaartkleur::Harten
                                              : tlm::Kaartkleur::Schoppen;
    v.zetLettertype({QStringLiteral("Symbol"), 11});
    x = v.kaartkleur(x, y - 0.5, kleur);
    // Font and colour are set back here because LeesDim draws the next column without setting them
    // again.
    v.zetLettertype({QStringLiteral("Arial"), 10});
    v.zetKleur(Qt::black);
    // Index 2 is the padding space of a suit contract, so "4S " leaves nothing more to draw.
    const QString rest = c.mid(3);
    if (!rest.isEmpty()) v.tekst(x, y, rest);
}

}  // namespace

QString Normaal(const QString& contract) {
    QString n = contract.trimmed();
    if (n.size() < 3) n += u' ';
    return n;
}

std::vector<Vondst> HaalOnwContracten(const talmoro::Staat& st, const std::vector<int>& lijnen, int niveau) {
    std::vector<Vondst> uit;
    const auto& sc = st.ScoreTabel;
    const QString kleuren[5] = {QStringLiteral("K "), QStringLiteral("R "), QStringLiteral("H "), QStringLiteral("S "),
                                QStringLiteral("SA")};
    for (int l : lijnen) {
        if (l < 0 || l > sc.bovenLijn()) continue;
        for (const QString& kleur : kleuren) {
            for (int b = 1; b <= sc.bovenSpel(); ++b) {
                // Zero means not found, as pair numbers start at 1. Each loop stops at its first
                // hit, so a board gives at most one find per strain: if pairs 3 and 7 both
                // qualify, 3 is reported.
                int p = 0, q = 0;
                for (int i = 1; i <= sc.bovenPaar() && p == 0; ++i)
                    if (onwVoldoet(sc(l, b, i, 2), kleur, niveau)) p = i;
                if (p == 0) continue;
                for (int i = 1; i <= sc.bovenPaar() && q == 0; ++i)
                    if (!sc(l, b, i, 3).isEmpty() && onwVoldoet(sc(l, b, i, 3), kleur, niveau)) q = i;
                if (q == 0) continue;
                // Checked before adding, so a find beyond the maximum ends the whole search,
                // including the strains and lines still to come.
                if (static_cast<int>(uit.size()) >= MaxRegels) return uit;
                uit.push_back({l, b, Normaal(sc(l, b, p, 2)).left(3), p, Normaal(sc(l, b, q, 3)).left(3), q});
            }
        }
    }
    return uit;
}

// Row 0 would be the heading bar at 17.6; find 1 starts at 22.4 and each next one 4.8 lower, which
// leaves 0.4 between rows.
double RijBoven(int k) { return 4 * RijHoogte + k * (RijHoogte + 0.4); }

void LeesDim(tlm::Tekenvlak& v, const talmoro::Staat& st, const std::vector<Vondst>& vondsten, const Lijstkop& kop) {
    const double B = kop.Breedte;
    v.zetLettertype({QStringLiteral("Arial"), 12, true});
    v.tekstInKolom(0, B, 1,
                   kop.Lijn.isEmpty() ? QStringLiteral("Onwaarschijnlijke Contracten in deze zitting.")
                                      : QStringLiteral("Onwaarschijnlijke Contracten in deze lijn."));
    v.zetLettertype({QStringLiteral("Arial"), 10});
    const double y2 = 1.3 * RijHoogte;
    // The session's name fits the picture's width: narrower, smaller, then cut with the mark.
    tlm::TekenPassend(v, 0.5, B - 1.0, y2, kop.Zitting, {}, tlm::Uitlijning::Midden);
    const double y3 = y2 + v.tekstHoogte();
    v.zetLettertype({QStringLiteral("Arial"), 8});
    v.tekstInKolom(0, B, y3, QStringLiteral("(Er worden maximaal ") + QString::number(MaxRegels) +
                                 QStringLiteral(" regels getoond)"));
    const double kopY = 4 * RijHoogte;
    // The fill goes first, so that the outline and the headings stay visible on top of it.
    v.vulRechthoek(0, kopY, B, RijHoogte, QColor(200, 200, 200));
    v.zetKleur(QColor(150, 150, 150));
    v.rechthoek(0, kopY, B, RijHoogte);
    const struct {
        const char* tekst;
        bool vet;
        bool rood;
    } koppen[6] = {{"Lijn", true, false}, {"Spel", true, false},    {"NZ", true, true},
                   {"NZpaar", false, false}, {"OW", true, true}, {"OWpaar", false, false}};
    for (int k = 1; k <= 6; ++k) {
        v.zetLettertype({QStringLiteral("Arial"), 10, koppen[k - 1].vet});
        v.zetKleur(koppen[k - 1].rood ? Qt::red : Qt::black);
        onwMidden(v, k, kopY, QString::fromLatin1(koppen[k - 1].tekst));
    }
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 10});
    // With no finds, the message takes the place of the rows under the heading bar.
    if (vondsten.empty()) {
        v.tekstInKolom(0, B, 40,
                       kop.Lijn.isEmpty() ? QStringLiteral("Er zijn in deze zitting")
                                          : QStringLiteral("Er zijn in deze zitting in lijn ") + kop.Lijn);
        v.tekstInKolom(0, B, 44, QStringLiteral("geen onwaarschijnlijke contracten"));
        v.tekstInKolom(0, B, 48, QStringLiteral(" van niveau ") + QString::number(kop.Niveau) +
                                     QStringLiteral(" of hoger aangetroffen."));
        return;
    }
    for (int k = 1; k <= static_cast<int>(vondsten.size()); ++k) {
        const Vondst& f = vondsten[static_cast<size_t>(k - 1)];
        const double y = RijBoven(k);
        v.zetLettertype({QStringLiteral("Arial"), 10});
        onwMidden(v, 1, y, st.LijnTabel.waarde(f.lijn, 2));
        onwMidden(v, 2, y, QString::number(f.spel));
        // The contract is drawn in pieces from a left edge, 4 into its column, instead of being
        // centred as one text.
        onwContract(v, kOnwRanden[2] + 4, y, f.nz);
        onwMidden(v, 4, y, QString::number(f.nzPaar));
        onwContract(v, kOnwRanden[4] + 4, y, f.ow);
        onwMidden(v, 6, y, QString::number(f.owPaar));
        v.zetKleur(QColor(150, 150, 150));
        v.lijn(0, y + RijHoogte, B, y + RijHoogte);
        // Without this the next row's text would take the grey of the separator line.
        v.zetKleur(Qt::black);
    }
}

}  // namespace modOnwContr
