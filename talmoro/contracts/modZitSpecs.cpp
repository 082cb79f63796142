/*
 * Turns the session state into a table of texts and draws it. MaakZitSpecs does all the reading of
 * the state and fixes texts, red marks, column edges and title; TekenZitSpecs works from that
 * result alone. Both use Arial 10, and must keep using the same font, because the column edges
 * come from measured text widths. `rijen` and `rood` grow together, so one index serves both.
 */
#include "modZitSpecs.h"

#include "Getallen.h"
#include "Opnamevlak.h"
#include "Staat.h"

#include <algorithm>

namespace modZitSpecs {

bool ZitSpecs::ietsRood() const { return std::find(rood.begin(), rood.end(), true) != rood.end(); }

ZitSpecs MaakZitSpecs(const talmoro::Staat& st) {
    ZitSpecs z;
    const auto& lt = st.LijnTabel;
    const QString getal = QStringLiteral("%1");
    z.rijen.push_back({"Lijn", st.IndivSchema == 1 ? "Spelers" : "Paren", "Stilzit", "SpPR", "Spellen", "Spelgr",
                       "Spelverd", "Telling", "Schemanr", "Schema", "Ronden", "Tafels", "CombTa"});
    z.rood.push_back(false);
    const bool metCombi = st.CombiTafelLijnen.size() >= 27;
    for (int i = 1; i <= lt.bovenRij(); ++i) {
        QStringList r{lt.waarde(i, 2)};
        bool rood = false;
        // A line with 0 pairs is not in use: its letter is followed by 12 dashes, which keeps the
        // row at 13 texts.
        if (tlm::Val(lt.waarde(i, 3)) == 0) {
            for (int k = 2; k <= 13; ++k) r << QStringLiteral("-");
        } else {
            const bool combi = lt.waarde(i, 7) == u"1";
            // Reads row 1 of the line's combination table; a line beyond the list gives an empty
            // text instead of an index out of range.
            const auto ct = [&](int veld) {
                return i < static_cast<int>(st.CTspecsTabel.size()) ? st.CTspecsTabel[static_cast<size_t>(i)].waarde(1, veld)
                                                                    : QString();
            };
            r << lt.waarde(i, 3);
            r << (tlm::Val(lt.waarde(i, 15)) == 0 ? QStringLiteral("-") : lt.waarde(i, 15));
            r << lt.waarde(i, 6);
            if (combi) {
                r << ((ct(9).isEmpty() || ct(10).isEmpty()) ? QStringLiteral("-") : ct(9) + u'-' + ct(10));
            } else {
                r << lt.waarde(i, 4);
            }
            r << QString::number(tlm::GeheelDeel64(tlm::Val(lt.waarde(i, 5))));
            r << (i > st.SpelverdLijnen.size() || st.SpelverdLijnen.at(i - 1) != u'-' ? QStringLiteral("ja")
                                                                                      : QStringLiteral("-"));
            const int telling = tlm::GeheelDeel(tlm::Val(lt.waarde(i, 11)));
            QString t = QStringLiteral("-");
            if (telling == 0) t = QStringLiteral("%");
            // In a competition the competition's own setting decides, not the line's, and it
            // overrides a "%" set just above.
            if (st.CompetitieModus == 0 ? telling == 1 : st.Competitiedata.waarde(0, 11).trimmed() == u"1")
                t = QStringLiteral("Butler");
            r << t;
            r << (combi ? QStringLiteral("-") : lt.waarde(i, 12));
            QString schema;
            if (combi) {
                schema = QStringLiteral("CombiT ") + ct(3) + u'-' + ct(4);
            } else {
                const int nr = tlm::GeheelDeel(tlm::Val(lt.waarde(i, 12)));
                const QString kop = nr >= 0 && nr < st.SchemaIndex.size() ? st.SchemaIndex[nr] : QString();
                // The schema name is what follows "##"; without that mark, or with a number
                // outside the index, the column shows a dash.
                const qsizetype p = kop.indexOf(QLatin1String("##"));
                schema = p < 0 ? QStringLiteral("-") : kop.mid(p + 2);
                if (schema.left(11).toUpper() == u"INDIVIDUEEL") schema = QStringLiteral("Indiv") + schema.mid(11);
            }
            r << schema.left(15);
            r << lt.waarde(i, 14);
            r << QString::number(tlm::GeheelDeel64(tlm::Val(lt.waarde(i, 13))));
            const int verw = i < static_cast<int>(st.CTLijnVerwijzing.size()) ? st.CTLijnVerwijzing[static_cast<size_t>(i)] : 0;
            // 64 + number gives the letter: 1 is A, 5 is E.
            r << (metCombi && verw != 0 ? QString(QChar(static_cast<char16_t>(64 + verw))) : QStringLiteral("-"));
            // Rounds (text 10) against board groups (text 5), so a new column before either shifts
            // these positions. Compared as numbers, since as text "10" would sort before "9".
            rood = tlm::Val(r[10]) > tlm::Val(r[5]);
        }
        z.rijen.push_back(r);
        z.rood.push_back(rood);
    }

    // Column widths: the widest text of each column plus 2 mm.
    tlm::Opnamevlak maat;
    maat.zetLettertype({QStringLiteral("Arial"), 10});
    double x = 0;
    // Each edge is the sum of the widths before it: widest texts of 8 and 12 mm give edges 0, 10
    // and 24. The headings count too.
    for (int k = 0; k < 13; ++k) {
        z.kolommen[static_cast<size_t>(k)] = x;
        double b = 0;
        for (const QStringList& r : z.rijen) b = std::max(b, maat.tekstBreedte(r.value(k)));
        x += b + 2;
    }
    z.kolommen[13] = x;

    z.titel = QStringLiteral("Zittingspecificatie van zitting:    ") +
              (st.CompetitieModus == 0 ? st.ActieveZitting
                                       : QStringLiteral("Competitie ") + st.ActieveCompetitie + QStringLiteral("   Ronde-") +
                                             QString::number(st.ActCompRonde) + QStringLiteral(" Zitting-") +
                                             QString::number(st.ActCompZitting));
    return z;
}

// Later drawing covers earlier, so the order is backgrounds, grid lines, texts.
void TekenZitSpecs(const ZitSpecs& z, tlm::Tekenvlak& vlak) {
    const double B = z.breedte(), H = kRijHoogte;
    const int n = static_cast<int>(z.rijen.size());
    for (int r = 0; r < n; ++r) {
        const int grijs = r == 0 ? 60 : ((r + 1) % 2 == 0 ? 230 : 210);
        vlak.vulRechthoek(0, r * H, B, H, QColor(grijs, grijs, grijs));
    }
    vlak.zetKleur(QColor(180, 180, 180));
    for (int r = 0; r <= n; ++r) vlak.lijn(0, r * H, B, r * H);
    for (double x : z.kolommen) vlak.lijn(x, 0, x, n * H);
    vlak.zetLettertype({QStringLiteral("Arial"), 10});
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < 13; ++k) {
            // Only the board groups text, column 5, turns red; the rest of that row stays black.
            vlak.zetKleur(r == 0 ? Qt::white : (k == 5 && z.rood[static_cast<size_t>(r)] ? Qt::red : Qt::black));
            const auto kk = static_cast<size_t>(k);
            vlak.tekstInKolom(z.kolommen[kk], z.kolommen[kk + 1] - z.kolommen[kk], vlak.midden(r * H, H),
                              z.rijen[static_cast<size_t>(r)].value(k));
        }
    vlak.zetKleur(Qt::black);
}

}  // namespace modZitSpecs
