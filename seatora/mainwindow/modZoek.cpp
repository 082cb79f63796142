/*
 * Searches the name labels by the start of the surname, puts a dot on those found and stacks the
 * found players who are not on the board at the top of the list. Surnames come from st.lstHulp,
 * which runs one position behind st.lblN. The changed positions and visibility last until
 * ZoekenHerstellen puts the list back, which ZoekNamen itself calls when nothing matches.
 */
#include "modZoek.h"

#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "modBord.h"

namespace seatora::modZoek {

namespace {
// The surname of label i, from its entry of the auxiliary list.
QString Achternaam(const Staat& st, int i) {
    // Label 1 belongs to entry 0. An index past the end yields an empty string, and so an empty
    // surname.
    const QString& e = st.lstHulp.value(i - 1);
    const int a = e.indexOf(QStringLiteral("#a$"));
    if (a < 0) return QString();
    const int b = e.indexOf(QStringLiteral("#n#"), a);
    // The 3 skips the mark "#a$" itself: "#a$Dam#n#Piet Dam" gives "Dam". Without "#n#" the rest
    // of the entry is taken.
    return b < 0 ? e.mid(a + 3) : e.mid(a + 3, b - a - 3);
}
}  // namespace

bool ToegestaneToets(QChar c) {
    // Backspace (8) passes as a control code; "é" falls outside both ranges.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' ' || c.unicode() < 32;
}

double SelectieBoven() { return 20 / 4.0; }
// The divisor must stay 4.0, since 3 / 4 in integers is 0. With a row height of 20, label 2 stands
// at 5 + 0.75 + 40 = 45.75.
double GevondenBoven(const Staat& st, int n) { return SelectieBoven() + 3 / 4.0 + n * st.RegelHoogte; }

int ZoekNamen(Staat& st, const QString& tekst) {
    // The letters typed against the surname in the Dutch order's form: "ce" finds "Çelik".
    const QString zoek = tlm::SorteerVorm(tekst.trimmed());
    // gevonden counts all matches, inLijst just those not on the board. If "d" finds two seated
    // players and one in the list, they end at 3 and 1, and the frame is one row high.
    int gevonden = 0, inLijst = 0;
    for (size_t i = 1; i < st.lblN.size(); ++i) {
        Naamlabel& l = st.lblN[i];
        l.zoekStip = false;
        // Done before the match is tested, so that labels skipped below stay hidden and lose the
        // dot of an earlier search.
        if (!l.opBord) l.zichtbaar = false;
        if (!tlm::SorteerVorm(Achternaam(st, static_cast<int>(i))).startsWith(zoek)) continue;
        if (!l.opBord) {
            l.zichtbaar = true;
            l.boven = GevondenBoven(st, inLijst);
            l.links = 1.9 / 4.0 + st.BeschikbaarLinks;
            ++inLijst;
        }
        l.zoekStip = true;
        ++gevonden;
    }
    st.ZoekenAan = true;
    st.SelectieHoogte = inLijst * st.RegelHoogte + 10 / 4.0;
    if (gevonden == 0) {
        st.meldingen().waarschuwing(QStringLiteral("Geen achternaam gevonden met '") + tekst + QStringLiteral("'."),
                                    QStringLiteral("Zoek namen"));
        ZoekenHerstellen(st);
    }
    return gevonden;
}

QString GevondenTekst(int aantal) {
    return QStringLiteral("Gevonden ") + QString::number(aantal) + u' ' +
           (aantal == 1 ? QStringLiteral("naam") : QStringLiteral("namen"));
}

}  // namespace seatora::modZoek
