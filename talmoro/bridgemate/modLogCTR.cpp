/*
 * Turns the contract records read from the log into what the import window shows and passes on.
 * FilterRegels comes first: its Getoond keeps each passing record at its own index and leaves the
 * others empty, and the list text, the transfer lines and the drawing all walk that result and
 * skip the empty places. Numbers in the records are texts and are compared through LogGetal, so
 * "05" and "5" count as the same. SchrijfLogCTR puts the lines made by LogCTRregels on disk.
 */
#include "modLogCTR.h"

#include "Bestanden.h"
#include "Tekst.h"

#include <set>

namespace talmoro::modLogCTR {

int LogGetal(const QString& s) {
    const QString t = s.trimmed();
    long long v = 0;
    // Stops once the value reaches a million, so the largest result is 9999999 and the cast to int
    // cannot overflow. "12a" gives 12; "-5" gives 0, as the sign is no digit.
    for (int i = 0; i < t.size() && t[i].isDigit() && v < 1000000; ++i) v = v * 10 + t[i].digitValue();
    return static_cast<int>(v);
}

Getoond FilterRegels(const std::vector<LogContractRegel>& regels, const LogFilter& f) {
    Getoond g;
    g.rijen.resize(regels.size());
    auto past = [](int filter, const QString& waarde) { return filter == 0 || filter == LogGetal(waarde); };
    for (size_t i = 0; i < regels.size(); ++i) {
        const auto& r = regels[i];
        if (!past(f.lijn, r[1]) || !past(f.tafel, r[2]) || !past(f.ronde, r[3]) || !past(f.nz, r[4]) ||
            !past(f.ow, r[5]) || !past(f.spel, r[6]))
            continue;
        // Stored at the index of the input rather than appended, so row numbers stay the same
        // under every filter.
        g.rijen[i] = r;
        ++g.getoond;
        if (r[13] == u"Gewist") ++g.gewist;
        if (r[8] == u"NG") ++g.nietGespeeld;
    }
    return g;
}

QStringList FilterLijst(const std::vector<LogContractRegel>& regels, int veld) {
    std::set<QString> waarden;
    // Padded to two digits because the set sorts as text: "05" comes before "10", where "5" would
    // come after it. Equal numbers written differently fall together, and an empty field shows as
    // "00".
    for (const auto& r : regels) waarden.insert(QStringLiteral("%1").arg(LogGetal(r[veld]), 2, 10, QChar(u'0')));
    QStringList l{QStringLiteral("--")};
    for (const auto& w : waarden) l << w;
    return l;
}

QString ToonTekst(const Getoond& g, const QString& naam, const QString& prefix) {
    if (g.getoond == 0) return QStringLiteral("\t\tGeen contracten voor deze zitting gevonden.");
    QString soort;
    // The emptiness is tested first because an empty name has no character 0; such a name gets the
    // default. Case does not count: "zTLM" is a "Losse zitting".
    switch (naam.left(1).toUpper().isEmpty() ? u' ' : naam.left(1).toUpper()[0].unicode()) {
    case u'C': soort = QStringLiteral("Competitiezitting: "); break;
    case u'V': soort = QStringLiteral("Viertallenzitting: "); break;
    case u'Z': soort = QStringLiteral("Losse zitting: "); break;
    case u'I': soort = QStringLiteral("Individuele zitting: "); break;
    default: soort = QStringLiteral("Zitting: "); break;
    }
    QString t = QStringLiteral("\t\t\t") + soort + naam + QStringLiteral(", regels vanaf: ") + prefix + QStringLiteral("\r\n");
    for (const auto& r : g.rijen) {
        if (!r) continue;
        const int lijn = LogGetal((*r)[1]);
        t += (*r)[1] + QStringLiteral(" (") + QChar(u'A' + std::clamp(lijn, 1, 26) - 1) + u')';
        for (int i = 2; i <= 13; ++i) t += u'\t' + (*r)[i];
        t += QStringLiteral("\r\n");
    }
    return t;
}

QStringList LogCTRregels(const QString& kop, const Getoond& g, const QString& letters, long* aantal) {
    // The session entry is the first record even when no rows follow, so the result is never
    // empty.
    QStringList regels{tlm::WriteRegel().tekst(kop).regel()};
    long n = 0;
    for (const QChar letter : letters) {
        const int lijn = letter.unicode() - 64;
        for (const auto& r : g.rijen) {
            if (!r || LogGetal((*r)[1]) != lijn) continue;
            tlm::WriteRegel w;
            for (int i = 1; i <= 13; ++i) w.tekst((*r)[i]);
            regels << w.regel();
            ++n;
        }
    }
    // Counts the contract records, without the heading.
    if (aantal) *aantal = n;
    return regels;
}

bool SchrijfLogCTR(const QString& pad, const QStringList& regels, QString* fout) {
    return tlm::SchrijfRegelsAtomair(pad, regels, fout);
}

}  // namespace talmoro::modLogCTR

#include "Tekenvlak.h"

namespace talmoro::modLogCTR {

Maten TekenAanwezigheid(tlm::Tekenvlak& v, const Getoond& g, int B) {
    constexpr double links = 9, boven = 5, kolom = 7, rij = 1.3, tussen = 3;
    int Lmax = 0, Tmax = 0, Rmax = 0;
    for (const auto& r : g.rijen) {
        if (!r) continue;
        // The picture is sized by the highest numbers present, not by how many differ: tables 1
        // and 3 alone still take three columns.
        Lmax = std::max(Lmax, LogGetal((*r)[1]));
        Tmax = std::max(Tmax, LogGetal((*r)[2]));
        Rmax = std::max(Rmax, LogGetal((*r)[3]));
    }
    // Height of one line's block. With two rounds it is 2 * 1.3 + 3 = 5.6 mm, the last 3 mm being
    // the space before the next line.
    const double H = Rmax * rij + tussen;
    const Maten m{links + Tmax * kolom + links, boven + H * Lmax + boven};
    // The slot width divides by B and the slot number is taken modulo B, so zero or less becomes
    // one slot per cell.
    if (B < 1) B = 1;
    v.zetLettertype({QStringLiteral("Arial"), 6});
    for (int t = 1; t <= Tmax; ++t) v.tekst(links + kolom * (t - 1) + 1, 1, QString::number(t) + u'T');
    const double w = kolom / B;
    int vorige = -1;
    for (const auto& r : g.rijen) {
        if (!r) continue;
        const int L = LogGetal((*r)[1]), T = LogGetal((*r)[2]), R = LogGetal((*r)[3]), S = LogGetal((*r)[6]);
        if (L < 1 || T < 1 || R < 1 || S < 1) continue;  // no place in the picture
        // Placed whenever the line differs from that of the row before, so a log that jumps
        // between lines draws the same label again on the same spot.
        if (L != vorige) v.tekst(1, H * (L - 1) + boven, QStringLiteral("Lijn ") + QChar(u'A' + std::min(L, 26) - 1));
        vorige = L;
        const double y = H * (L - 1) + boven + (R - 1) * rij;
        const QColor vul = (*r)[13].toUpper() == u"GEWIST" ? QColor(Qt::white) : QColor(0, 255, 0);
        // Boards fill their slots in turn: with four per round, board 7 takes slot 6 % 4 = 2, and
        // at table 3 that gives x = 14 + 9 + 2 * 1.75 = 26.5. Boards 1 and 5 would share a slot.
        const double x = (T - 1) * kolom + links + ((S - 1) % B) * w;
        // Rows are painted in log order, so a later record of the same board covers the earlier
        // one and the last state stays visible.
        v.vulRechthoek(x, y, w, rij, vul);
        v.zetKleur(QColor(190, 190, 190));
        v.rechthoek(x, y, w, rij);
        v.zetKleur(QColor(80, 80, 80));
        // The darker cell border is drawn after the slot's light one, which would otherwise cover
        // part of it. Black is set again afterwards for the next line label.
        v.rechthoek((T - 1) * kolom + links, y, kolom, rij);
        v.zetKleur(Qt::black);
    }
    return m;
}

}  // namespace talmoro::modLogCTR
