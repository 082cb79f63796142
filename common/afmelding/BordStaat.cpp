/*
 * Looks up colours, turns board positions into rows and columns, and takes label texts apart; the
 * functions keep nothing themselves and only read the state or text given.
 */
#include "BordStaat.h"

#include "Getallen.h"

#include <cmath>

namespace afmelding {

QColor LijnKleur(const BordStaat& st, int n) {
    const int aantal = static_cast<int>(st.LijnKleurTabel.size()) - 1;
    if (aantal <= 0 || n < 1) return QColor();
    return st.LijnKleuren[static_cast<size_t>(st.LijnKleurTabel[static_cast<size_t>((n - 1) % aantal + 1)])];
}

QColor GroepKleur(const BordStaat& st, int p) {
    const int aantal = static_cast<int>(st.LedenGroepKleurTabel.size()) - 1;
    if (aantal <= 0 || p < 0) return QColor();
    return st.LedenGroepKleuren[static_cast<size_t>(st.LedenGroepKleurTabel[static_cast<size_t>(p % aantal + 1)])];
}

// Floor, not a plain cast, keeps a point just above the board out of row 1: it gives row 0.
int RegelOp(const BordStaat& st, double y) { return static_cast<int>(std::floor(y / st.RegelHoogte)) + 1; }

// Needs ascending positions: the last left edge at or before x wins; 0 means left of column 1.
int KolomOp(const BordStaat& st, double x) {
    int k = 0;
    for (int c = 1; c <= 8; ++c)
        if (st.KolomPosities[static_cast<size_t>(c)] <= x) k = c;
    return k;
}

int LabelNummer(const QString& sleutel) {
    if (!sleutel.startsWith(QStringLiteral("lbl"))) return 0;
    return tlm::GeheelDeel(tlm::Val(sleutel.mid(3)));
}

bool IsGastNaam(const BordStaat& st, const QString& cel) {
    const QString t = cel.trimmed();
    if (t.isEmpty() || t.startsWith(QStringLiteral("lbl")) || t[0].isDigit() || t[0] == u':' || t[0] == u'-') return false;
    // An empty NaamOntbreekt is skipped because every text contains it, which would rule out all
    // guests.
    return !(!st.NaamOntbreekt.isEmpty() && t.contains(st.NaamOntbreekt)) && !st.OntbrekendeNaamTekst.contains(t);
}

QString HaalNaamUitTekst(const QString& tekst) {
    const int a = tekst.indexOf(QStringLiteral("#1#"));
    if (a < 0) return QString();
    const int b = tekst.indexOf(QStringLiteral("#2#"), a + 3);
    return (b < 0 ? tekst.mid(a + 3) : tekst.mid(a + 3, b - a - 3)).trimmed();
}

long long HaalIdUitTekst(const QString& tekst) {
    const int a = tekst.indexOf(QStringLiteral("#2#"));
    if (a < 0) return 0;
    const int b = tekst.indexOf(QStringLiteral("#3#"), a + 3);
    QString s = b < 0 ? tekst.mid(a + 3) : tekst.mid(a + 3, b - a - 3);
    s.remove(u' ');
    return tlm::GeheelDeel64(tlm::Val(s));
}

}  // namespace afmelding
