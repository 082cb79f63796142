/*
 * Turns the pairs on the board into choice strings, and a choice plus a table position into a
 * numbered entry. The strings are the data format: a choice ends in two six-digit keys and an
 * entry has its position at offset 9, and the functions cut them by those offsets. FixBronVan
 * gathers the choices, pairs list and new pairs that FixPaarRegel searches, and FixPaarRegelNu
 * uses them to rebuild an older entry. Staat is only read here.
 */
#include "modFix.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modParenfile.h"
#include "modRustta.h"

namespace seatora::modFix {

namespace {

QString FxNaam(const Staat& st, long long k) {
    return k >= 0 && k < static_cast<long long>(st.VolleNaamPerSpeler.size()) ? st.VolleNaamPerSpeler[static_cast<size_t>(k)]
                                                                              : QString();
}

// Gives -1 for a cell that names no usable label, which makes PaarKeuzes skip the row. Index 0 is
// refused as well.
long long FxId(const Staat& st, const QString& cel) {
    const int n = modAlgemeen::LabelNummer(cel);
    if (!cel.startsWith(QStringLiteral("lbl")) || n < 1 || n >= static_cast<int>(st.lblN.size())) return -1;
    return modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n)].tekst);
}

// The underscore on both sides of each label lets a search for "_A1_" miss "_A12_".
QString FxTokens(const QStringList& lijst, int van, int lengte) {
    QString t;
    for (const QString& e : lijst) t += u'_' + e.mid(van, lengte).trimmed() + u'_';
    return t;
}

}  // namespace

QStringList PaarKeuzes(const Staat& st, QChar letter) {
    QStringList k{kGeenKeuze};
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const QString label = st.BordTabel(r, 1);
        if (!label.startsWith(letter)) continue;
        const QString c3 = st.BordTabel(r, 3), c5 = st.BordTabel(r, 5);
        if (c3.contains(st.NaamOntbreekt) || c3 == u"0") continue;
        const long long a = FxId(st, c3), b = FxId(st, c5);
        if (a < 0 || b < 0) continue;
        // PaarKeuzeTekst, FixPaarRegel and NieuweParenLijn cut the keys from the right end, so
        // nothing may follow them.
        k << label + u' ' + FxNaam(st, a) + QStringLiteral(" - ") + FxNaam(st, b) + QString(40, u' ') +
                 tlm::MetNullen(a, 6) + tlm::MetNullen(b, 6);
    }
    return k;
}

QString PaarKeuzeTekst(const QString& keuze) {
    if (keuze == kGeenKeuze || keuze.size() <= 12) return keuze;
    return keuze.left(keuze.size() - 12).trimmed();
}

QStringList PositieKeuzes(const Staat& st, QChar letter, const QStringList& paarKeuzes) {
    QStringList k{kGeenKeuze};
    for (qsizetype i = 0; i < st.LijnSchemaLijst.size(); ++i) {
        if (st.LijnSchemaLijst[i] != letter) continue;
        // Three characters from the letter on hold the label: in "#A7##A12#" they are "A7#", which
        // loses its '#', and "A12", which stays whole.
        QString label = st.LijnSchemaLijst.mid(i, 3);
        if (label.endsWith(u'#')) label.chop(1);
        for (int p = 1; p < paarKeuzes.size(); ++p)
            if (paarKeuzes[p].startsWith(label)) {
                k << label;
                break;
            }
    }
    return k;
}

QString FixPaarRegel(const QString& paarKeuze, const QString& positie, const QStringList& pid, int aantalVaste,
                     const QStringList& nieuweParenLijn) {
    if (paarKeuze.left(3) == u"---" || positie.left(3) == u"---") return QString();
    const QString id1 = paarKeuze.right(12).left(6), id2 = paarKeuze.right(6);
    // Three characters of label and six of "  >>  " put the position at offset 9, where
    // BezettePosities and FixPaarRegelNu look for it.
    const QString kop = paarKeuze.left(3).trimmed().leftJustified(3) + QStringLiteral("  >>  ") + positie + QString(20, u' ');
    const QString heen = id1 + u'-' + id2, terug = id2 + u'-' + id1;
    const int tot = std::min<int>(aantalVaste + 1, static_cast<int>(pid.size()));
    // The whole pair is sought first, in either key order, so that it wins over an earlier line
    // holding just one of the players. With 100001-100009 in 0011 and 100001-100002 in 0012, the
    // pair 100001-100002 gets 0012.
    for (int i = 0; i < tot; ++i)
        if (pid[i].contains(heen) || pid[i].contains(terug)) return kop + pid[i].left(4);
    for (int i = 0; i < tot; ++i)
        if (pid[i].contains(id1) || pid[i].contains(id2)) return kop + pid[i].left(4);
    for (const QString& n : nieuweParenLijn)
        if (n.contains(heen) || n.contains(terug)) return kop + n.mid(n.indexOf(u'_') + 1);
    return QString();
}

QString GeplaatsteParen(const QStringList& lijst) { return FxTokens(lijst, 0, 3); }

QString BezettePosities(const QStringList& lijst) { return FxTokens(lijst, 9, 3); }

bool LeesRondeParen(const Staat& st, QChar letter, QStringList& pid, int& aantalVaste) {
    pid.clear();
    aantalVaste = 0;
    // The optimiser's pairs file of the line, whole (as many slots as it says), or nothing.
    const auto plaatsen = modParenfile::LeesSlots(tlm::PadIn(
        st.PlintoMap, modRustta::RondeMapNaam(st, st.ActueleRonde) + QStringLiteral("/Paren") + letter + QStringLiteral(".txt")));
    if (!plaatsen) return false;
    for (const QString& slot : *plaatsen) {
        pid << slot;
        // The fourth field with zero keys marks a free slot: if that is slot 0003, the count
        // becomes 2.
        if (aantalVaste == 0 && slot.split(u'\t')[3].contains(QStringLiteral("000000-000000")))
            aantalVaste = tlm::GeheelDeel(tlm::Val(slot.left(4))) - 1;
    }
    return true;
}

QStringList NieuweParenLijn(const QStringList& paarKeuzes, const QStringList& pid, int aantalVaste, int maxVaste) {
    QStringList nieuw;
    const int tot = std::min<int>(aantalVaste, static_cast<int>(pid.size()));
    for (int p = 1; p < paarKeuzes.size(); ++p) {
        const QString id1 = paarKeuzes[p].right(12).left(6), id2 = paarKeuzes[p].right(6);
        bool bekend = false;
        // One known player is enough to leave the pair out, since FixPaarRegel then finds that
        // player's registered number.
        for (int i = 0; i < tot && !bekend; ++i) bekend = pid[i].contains(id1) || pid[i].contains(id2);
        if (!bekend)
            nieuw << id1 + u'-' + id2 + u'_' + tlm::MetNullen(maxVaste + static_cast<int>(nieuw.size()) + 1, 3);
    }
    return nieuw;
}

FixBron FixBronVan(const Staat& st, int lijnNr, const QStringList& nieuweParenAlle) {
    FixBron b;
    const QChar letter(64 + lijnNr);
    // Otherwise the list stays empty, without even the placeholder; loops over choices start at 1
    // and then do nothing.
    if (tlm::Val(st.LijnTabel.waarde(lijnNr, 7)) == 0) b.paarKeuzes = PaarKeuzes(st, letter);
    if (st.IsCompetitie == 1) {
        b.gelezen = LeesRondeParen(st, letter, b.pid, b.aantalVaste);
        if (b.gelezen) b.nieuweParen = NieuweParenLijn(b.paarKeuzes, b.pid, b.aantalVaste, modParenfile::kMaxVasteParenRonde);
        return b;
    }
    b.pid = st.lstPID;
    b.aantalVaste = st.AantalVasteParen;
    // An element such as "01#100003-100004_126" has the row number in front; mid(3) leaves the
    // form FixPaarRegel searches.
    for (const QString& e : nieuweParenAlle)
        if (e.left(2).toInt() == lijnNr) b.nieuweParen << e.mid(3);
    return b;
}

QString FixPaarRegelNu(const FixBron& bron, const QString& regel, const QString& sleutels) {
    // The players may have swapped seats on the board, so 100005100006 must also match a choice
    // ending in 100006100005.
    const QString terug = sleutels.mid(6) + sleutels.left(6);
    for (int p = 1; p < bron.paarKeuzes.size(); ++p) {
        const QString eind = bron.paarKeuzes[p].right(12);
        if (eind != sleutels && eind != terug) continue;
        const QString nu = FixPaarRegel(bron.paarKeuzes[p], regel.mid(9, 3).trimmed(), bron.pid, bron.aantalVaste, bron.nieuweParen);
        return nu.isEmpty() ? regel : nu;
    }
    return regel;
}

}  // namespace seatora::modFix
