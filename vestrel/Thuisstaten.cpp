/*
 * Picks the boards of a line, reduces the result rows of each to distinct North-South scores and
 * draws them as cards. LayoutData_Toekennen comes first; its Indeling goes to MaakDocument, whose
 * document calls TekenPagina per page, and that calls LeesSpelContracten per board. They share the
 * session connection and the table cache in Staat: the layout leaves them open, a drawn page opens
 * the session again and releases both at its end.
 */
#include "Thuisstaten.h"

#include "Getallen.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modLeesNBBzittingen.h"

#include <algorithm>
#include <set>

namespace thuisstaten {

namespace {

// A yes/no column: -1 (or 1, "true") is yes.
bool TsWaar(const QString& w) {
    // An empty text is no, so a table without the column drops no row for it.
    const QString t = w.trimmed().toLower();
    return t == u"-1" || t == u"1" || t == u"true" || t == u"waar" || t == u"ja";
}

// Only a positive number gets a sign put before it: 50 becomes "+50", zero stays bare.
QString TsGetalTekst(double v) {
    const QString t = modLeesNBBzittingen::EnkelTekst(v);
    return v > 0 ? u'+' + t : t;
}

}  // namespace

Indeling LayoutData_Toekennen(Staat& st, const Opties& o) {
    // geldig stays false until the last step, so each early return hands back a layout that draws
    // nothing.
    Indeling ind;
    st.BackupStatus = 0;
    ind.opmaak = tlm::ThuisKaartIndeling(o.layout3x1, o.spelverdelingen);
    ind.opmaak.engels = o.engels;
    if (!o.alleSpellen && o.txtSpelnr.trimmed().isEmpty()) {
        st.waarschuwing(QStringLiteral("Geen spelnummer opgegeven!") + QStringLiteral("\r\n"));
        st.BackupStatus = 1;
        return ind;
    }
    if (!modLeesNBBzittingen::OpenZittingDB(st)) return ind;
    // A board table that cannot be read whole gives no cards (said when it was read).
    modLeesNBBzittingen::ZittingTabel(st, "SpelTabel");
    if (st.BackupStatus == 1) return ind;
    const QList<int> gekozen = modAlgemeen::GekozenSpelLijst(st.GekozenSpellen);
    // Counting up through the line's boards sorts the choice: "-12--03-" gives 3, 12.
    for (int b = 1; b <= st.TotaalSpellen; ++b)
        if (o.alleSpellen || gekozen.contains(b)) ind.spellen.push_back(b);
    // The pages of the cards that are drawn: chosen boards beyond the line make none.
    ind.AantalPaginas = tlm::ThuisKaartPaginas(ind.opmaak, static_cast<int>(ind.spellen.size()));
    ind.geldig = true;
    return ind;
}

// Filters the rows of the board, sorts them, then keeps the first row of each North-South score.
// The session database is opened by the caller, as TekenPagina does.
std::vector<tlm::ThuisUitslag> LeesSpelContracten(Staat& st, int spel, const Opties& o) {
    std::vector<tlm::ThuisUitslag> uit;
    const platform::AccessTabel* tabel = modLeesNBBzittingen::ZittingTabel(st, "SpelTabel");
    if (!tabel) return uit;
    const platform::AccessTabel& t = *tabel;
    const int kLijn = t.kolom(QStringLiteral("lijn")), kSpel = t.kolom(QStringLiteral("spel")),
              kContract = t.kolom(QStringLiteral("contract")), kGeenpaar = t.kolom(QStringLiteral("geenpaar")),
              kSorteer = t.kolom(QStringLiteral("sorteerscore")), kScore = t.kolom(QStringLiteral("score")),
              kResultaat = t.kolom(QStringLiteral("resultaat")), kRichting = t.kolom(QStringLiteral("richting"));
    // A column the table lacks (negative index) or a row that is too short reads as empty.
    const auto veld = [](const QStringList& rij, int k) { return k >= 0 && k < rij.size() ? rij[k] : QString(); };
    std::vector<const QStringList*> rijen;
    for (const QStringList& rij : t.rijen) {
        const QString c = veld(rij, kContract);
        if (tlm::GeheelDeel(tlm::Val(veld(rij, kLijn))) != st.LijnId || tlm::GeheelDeel(tlm::Val(veld(rij, kSpel))) != spel ||
            c.isEmpty() || c.startsWith(u'-') || TsWaar(veld(rij, kGeenpaar)))
            continue;
        rijen.push_back(&rij);
    }
    // Highest sorteerscore first. The order decides which contract stands for a shared score, and
    // a stable sort leaves equal rows in table order: 4H = before 3SA +1 when both are 420.
    std::stable_sort(rijen.begin(), rijen.end(), [&](const QStringList* a, const QStringList* b) {
        return tlm::LeesDecimaal(veld(*a, kSorteer).trimmed()) > tlm::LeesDecimaal(veld(*b, kSorteer).trimmed());
    });
    // North-South scores already on the card, compared as numbers.
    std::set<double> gezien;
    for (const QStringList* rij : rijen) {
        const QString S = veld(*rij, kScore), C = veld(*rij, kContract), R = veld(*rij, kResultaat), D = veld(*rij, kRichting);
        // A text ending in "xx" also ends in "x", so dblUitsluiten alone drops both kinds,
        // redblUitsluiten alone only the redoubled.
        if ((C.endsWith(QLatin1String("xx")) && o.redblUitsluiten) || (C.endsWith(u'x') && o.dblUitsluiten) || S.endsWith(u'%'))
            continue;
        if ((S == u"?" && C == u"?") || S == u"NG") continue;
        const double s = tlm::Val(S);
        if (D != u"NZ" && D != u"OW" && S != u"0") continue;   // only its result: dropped by the sort
        // An OW row holds the score from its own side: -50 there is +50 for North-South.
        const double ns = D == u"OW" ? -s : s;
        if (gezien.count(ns)) continue;
        // Recorded after the exclusions, so a contract left out does not take the place of another
        // with the same score. Passed out from both directions gives 0 and -0, which compare
        // equal.
        gezien.insert(ns);
        tlm::ThuisUitslag u;
        if (D == u"NZ") u[1] = C;
        if (D == u"OW") u[2] = C;
        u[3] = R;
        if (S != u"0") {
            // The row's own side keeps the score as read, the other side gets the negated number:
            // NZ 420 gives "420" and "-420", OW -50 gives "+50" and "-50".
            const QString N = TsGetalTekst(-s);
            u[4] = D == u"NZ" ? S : N;
            u[5] = D == u"NZ" ? N : S;
        } else {
            u[4] = u[5] = QStringLiteral("0");
            // Replaces whatever contract text was put in above.
            u[1] = u[2] = QStringLiteral("PAS");
        }
        uit.push_back(u);
    }
    tlm::SorteerUitslagen(uit);
    return uit;
}

void TekenPagina(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int pagina) {
    if (!ind.geldig) return;
    // Every page reads the session database afresh.
    if (!modLeesNBBzittingen::OpenZittingDB(st)) return;
    const QString voet = modLeesNBBzittingen::ZittingDatumOpmaak(st.ZittingDatum, QStringLiteral("yyyymmdd")) +
                         o.lijnKeuze.left(2).trimmed();
    const int per = ind.opmaak.perPagina;
    // One count for the whole table: with at least one deal read, boards without a deal also get
    // the table.
    tlm::TekstTabel* deals = st.AantalSpelverdelingen > 0 ? &st.SpelverdelingTabel : nullptr;
    // Positions count from 0 in ind.spellen: with four a page and five boards, page 2 runs over
    // position 4 only, which is place 1 on the page.
    for (int i = (pagina - 1) * per; i < std::min<int>(pagina * per, static_cast<int>(ind.spellen.size())); ++i) {
        const int b = ind.spellen[static_cast<size_t>(i)];
        st.HuidigSpel = b;
        double x = 0, y = 0;
        tlm::ThuisKaartOorsprong(ind.opmaak, i - (pagina - 1) * per + 1, &x, &y);
        const tlm::TekstTabel punten = tlm::VerdeelPunten(LeesSpelContracten(st, b, o));
        // Deals ticked but none read: the table part still starts lower, without a diagram.
        tlm::TekenThuisKaart(v, ind.opmaak, x, y, deals, b, punten, voet);
    }
    // The cached tables go together with the connection they were read from.
    st.ZittingVerbinding.reset();
    st.ZittingTabellen.clear();
}

std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Opties& o, const Indeling& ind) {
    const auto formaat = tlm::Paginaformaat::A4(o.layout3x1 ? tlm::Stand::Liggend : tlm::Stand::Staand);
    // st is held by reference and must outlive the document; o and ind are copies, so later
    // changes to the choices do not reach it. An invalid layout gives a document of 0 pages.
    return std::make_unique<tlm::FunctieDocument>(
        ind.geldig ? ind.AantalPaginas : 0, formaat,
        [&st, o, ind](tlm::Tekenvlak& v, int pagina) { TekenPagina(v, st, o, ind, pagina); });
}

}  // namespace thuisstaten
