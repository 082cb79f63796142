/*
 * Turns the standing of the active competition round into the line division of the next one.
 * BepaalEindstand reads the round's table and the settings text and marks which pairs move,
 * NieuweIndeling puts each marked pair in the neighbouring line and numbers the result, and
 * SchrijfVolgendeRonde stores that division. Verplaatsingen sets the limits both for the real
 * moves and for the counts NieuweAantallen forecasts, so the two agree as long as they get the
 * same numbers. VervangVraag only supplies a question text; the writing step does not check for
 * existing work itself, so a caller has to ask first. Line index 0 is the top line throughout, and
 * the order of the letters decides which lines are neighbours.
 */
#include "modPromotie.h"

#include "Bestanden.h"
#include "Samenopslag.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekst.h"
#include "Spelersbestand.h"
#include "ZitdataBestand.h"
#include "modComp.h"
#include "modCompstand.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace modPromotie {

// Counts changes, not distinct letters, so the items have to be grouped by line: "A01", "A02",
// "B01" gives 2, but "A01", "B01", "A02" gives 3. Blank items are skipped and do not break a
// group.
int TelLijnen(const QStringList& items) {
    int n = 0;
    QChar vorige;
    for (const QString& item : items) {
        const QString t = item.trimmed();
        if (t.isEmpty()) continue;
        if (n == 0 || t[0] != vorige) ++n;
        vorige = t[0];
    }
    return n;
}

// Promotion is limited to the pairs there are, relegation to what promotion leaves: 5 pairs with
// prom 3 and degr 4 give op 3 and neer 2. A negative count is treated as 0, which also keeps the
// upper bound of std::clamp from falling below its lower bound.
Verplaatsing Verplaatsingen(int paren, int prom, int degr) {
    Verplaatsing v;
    v.op = std::clamp(prom, 0, std::max(paren, 0));
    v.neer = std::clamp(degr, 0, std::max(paren, 0) - v.op);
    return v;
}

// Each pair that leaves a line enters the line next to it, so the total stays the same. With h =
// {10, 8, 6}, p = {0, 2, 1}, d = {3, 1, 0} and no `buiten`, line A becomes 10 - 3 + 2 = 9, B
// becomes 8 - 1 - 2 + 3 + 1 = 9 and C becomes 6 - 1 + 1 = 6: 24 pairs before and after.
std::vector<int> NieuweAantallen(const std::vector<int>& h, const std::vector<int>& p, const std::vector<int>& d,
                                 const std::vector<int>& buiten) {
    const int l = static_cast<int>(h.size());
    // An index beyond the end reads as 0, so `buiten` may be left empty and `p` and `d` may be
    // shorter than `h`.
    const auto at = [](const std::vector<int>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0; };
    std::vector<Verplaatsing> v(l);
    for (int i = 0; i < l; ++i)
        v[i] = Verplaatsingen(h[i] - at(buiten, i), i == 0 ? 0 : at(p, i), i == l - 1 ? 0 : at(d, i));
    // The moves of all lines are known before this second pass, because a line's new count also
    // needs the promotions of the line below it.
    std::vector<int> n(l);
    for (int i = 0; i < l; ++i) {
        const int vanBoven = i == 0 ? 0 : v[i - 1].neer;
        const int vanOnder = i == l - 1 ? 0 : v[i + 1].op;
        n[i] = h[i] - v[i].neer - v[i].op + vanBoven + vanOnder;
    }
    return n;
}

// The result runs parallel to `letters`. Rows without a value in column 1 are unused, and a marked
// row whose letter is not in the list is left out of the count.
std::vector<int> BuitenMededinging(const Staat& st, const QStringList& letters) {
    std::vector<int> r(letters.size(), 0);
    const auto& t = st.CorrectieTabel;
    for (int i = 1; i <= t.bovenRij(); ++i) {
        if (t.waarde(i, 1).isEmpty() || t.waarde(i, 6).trimmed() != QLatin1String("BUM")) continue;
        if (const qsizetype l = letters.indexOf(t.waarde(i, 2)); l >= 0) ++r[static_cast<size_t>(l)];
    }
    return r;
}

// Each line takes a block of five characters, one for the letter and two for each number, which is
// the layout PromUit and DegrUit count on. The lists are taken by value so they can be resized
// here: missing numbers become 0 and surplus ones drop off.
QString MaakPromDegrString(const QStringList& letters, std::vector<int> prom, std::vector<int> degr) {
    QString s;
    const int l = static_cast<int>(letters.size());
    prom.resize(l);
    degr.resize(l);
    for (int i = 0; i < l; ++i)
        s += letters[i] + tlm::MetNullen(i == 0 ? 0 : prom[i], 2) + tlm::MetNullen(i == l - 1 ? 0 : degr[i], 2);
    return s;
}

// Block i starts at 5 * i: in "A0002B0202C0200", block 1 is "B0202", with the promotions at
// positions 6 and 7 and the relegations at 8 and 9.
int PromUit(const QString& tekst, int i) { return tlm::GeheelDeel(tlm::Val(tekst.mid(5 * i + 1, 2))); }
int DegrUit(const QString& tekst, int i) { return tlm::GeheelDeel(tlm::Val(tekst.mid(5 * i + 3, 2))); }

// The sign is added after the zero fill, so that it stands before the zeros and not among them; a
// negative result is therefore one character longer.
QString StandRegel::tekst(QChar decimaalTeken) const {
    QString res = tlm::FormatVastHalfEven(std::abs(static_cast<double>(resultaat)), 6, decimaalTeken).rightJustified(9, u'0');
    if (resultaat < 0) res.prepend(u'-');
    const QString eigen = eigenMark.isEmpty() ? QString() : u'(' + eigenMark + QStringLiteral(") ");
    return lijn + u' ' + res + u' ' + compNr + u' ' + mark + u' ' + eigen + namen + QString(70, u' ') + sleutels;
}

QString Eindstand::overzicht() const {
    QString t = QStringLiteral("Lijn\tProm\tDegr\r\n");
    for (int i = 0; i < letters.size(); ++i)
        t += letters[i] + u'\t' + QString::number(prom[i]) + u'\t' + QString::number(degr[i]) + QStringLiteral("\r\n");
    return t;
}

namespace {
QString promNaam(const Staat& st, const QString& sleutel) {
    QString s = sleutel;
    return modZitDefaults::SpelersNaarNamen(st, s);
}
// Replaces the middle character, so "___" becomes "_P_" or "_D_".
void promZetMark(StandRegel& r, QChar c) {
    if (r.mark.size() >= 2) r.mark[1] = c;
}
}  // namespace

// Also usable when the settings can't be read: the letters and pair counts are then filled, the
// moves are all 0, `regels` is empty and akkoordMogelijk stays false.
Eindstand BepaalEindstand(Staat& st) {
    Eindstand e;
    const auto& t = st.CorrectieTabel;
    for (int i = 1; i <= t.bovenRij(); ++i)
        if (!t(i, 1).isEmpty() && !e.letters.contains(t(i, 2))) e.letters << t(i, 2);
    // Sorting comes before anything is counted, since from here on the position of a letter is the
    // index into aantal, prom and degr, and it also selects the block of the settings text.
    e.letters.sort();
    const int l = static_cast<int>(e.letters.size());
    e.aantal.assign(l, 0);
    e.prom.assign(l, 0);
    e.degr.assign(l, 0);
    for (int i = 1; i <= t.bovenRij(); ++i)
        if (!t(i, 1).isEmpty()) ++e.aantal[e.letters.indexOf(t(i, 2))];
    static_cast<void>(modComp::LeesPromDegr(st));  // its outcome is LeesStatus, looked at here
    if (st.LeesStatus != 0 || st.PromDegrString.isEmpty() || l == 0) return e;
    e.akkoordMogelijk = true;
    // Line A promotes no one and the last line relegates no one, whatever the file says.
    for (int i = 0; i < l; ++i) {
        e.prom[i] = i == 0 ? 0 : PromUit(st.PromDegrString, i);
        e.degr[i] = i == l - 1 ? 0 : DegrUit(st.PromDegrString, i);
    }
    for (int li = 0; li < l; ++li) {
        std::vector<StandRegel> lijn;
        for (int i = 1; i <= t.bovenRij(); ++i) {
            if (t(i, 1).isEmpty() || t(i, 2) != e.letters[li]) continue;
            StandRegel r;
            r.lijn = t(i, 2);
            modCompstand::LeesCel(t(i, 7), &r.resultaat);
            r.compNr = t(i, 2) + t(i, 3);
            r.paarNr = tlm::GeheelDeel(tlm::Val(t(i, 3)));
            // The move marker has a place of its own; a correction or replacement figure
            // of the pair is shown beside it, never with a letter put into it.
            const QString bijz = t(i, 6).trimmed();
            r.mark = bijz == QLatin1String("BUM") ? bijz : QStringLiteral("___");
            if (bijz != QLatin1String("BUM")) r.eigenMark = bijz;
            r.namen = promNaam(st, t(i, 4)) + QStringLiteral(" - ") + promNaam(st, t(i, 5));
            r.sleutels = t(i, 4) + QStringLiteral(" - ") + t(i, 5);
            lijn.push_back(r);
        }
        // Sorted from lowest to highest result, because relegation works from the front and
        // promotion from the back. On equal results the lower compNr comes first: if B03 and B07
        // tie, B03 is sooner relegated and B07 sooner promoted.
        std::stable_sort(lijn.begin(), lijn.end(), [](const StandRegel& a, const StandRegel& b) {
            if (a.resultaat != b.resultaat) return a.resultaat < b.resultaat;
            return a.compNr < b.compNr;
        });
        // The moves the settings window previews: of the pairs in competition, promotion first.
        const int telbaar = static_cast<int>(
            std::count_if(lijn.begin(), lijn.end(), [](const StandRegel& r) { return r.mark != QLatin1String("BUM"); }));
        // With 6 pairs of which 1 is "BUM", prom 2 and degr 4, telbaar is 5, so 2 go up and 3 go
        // down. As op and neer together never exceed telbaar, the two loops below can't mark the
        // same pair.
        const Verplaatsing v = Verplaatsingen(telbaar, e.prom[li], e.degr[li]);
        int n = 0;
        for (auto it = lijn.rbegin(); it != lijn.rend() && n < v.op; ++it) {
            // A "BUM" pair is passed over without using up a place, so the next pair in the
            // standing moves instead.
            if (it->mark == QLatin1String("BUM")) continue;
            it->beweging = Beweging::Op;
            promZetMark(*it, u'P');
            ++n;
        }
        n = 0;
        for (auto& r : lijn) {
            if (n >= v.neer) break;
            if (r.mark == QLatin1String("BUM")) continue;
            r.beweging = Beweging::Neer;
            promZetMark(r, u'D');
            ++n;
        }
        // Added in reverse, which puts the highest result of the line first.
        e.regels.insert(e.regels.end(), lijn.rbegin(), lijn.rend());
    }
    return e;
}

QString NieuwRegel::tekst() const {
    QString t = lijn + QString::number(nummer) + QStringLiteral("  ");
    if (teken != u' ') t += teken + QStringLiteral(" ");
    return t + namen + QString(70, u' ') + sleutels;
}

// Expects the moves already marked in `e.regels`. Pairs without a move keep their line and a blank
// sign; the index checks keep a move from pointing outside the list of letters.
std::vector<NieuwRegel> NieuweIndeling(const Eindstand& e) {
    std::vector<NieuwRegel> r;
    const int l = static_cast<int>(e.letters.size());
    for (const auto& s : e.regels) {
        const int i = e.letters.indexOf(s.lijn);
        NieuwRegel n{s.lijn, u' ', s.namen, s.sleutels, 0};
        if (s.beweging == Beweging::Op && i > 0) n = {e.letters[i - 1], u'+', s.namen, s.sleutels, 0};
        if (s.beweging == Beweging::Neer && i < l - 1) n = {e.letters[i + 1], u'-', s.namen, s.sleutels, 0};
        r.push_back(n);
    }
    // Within a line the sign decides first: space sorts before '+' and '+' before '-', so the
    // pairs that stay come first, then the promoted ones, then the relegated ones. The player keys
    // at the end settle the order of equal names.
    const auto sleutel = [](const NieuwRegel& n) { return (n.lijn + n.teken + u' ' + n.namen + n.sleutels).toLower(); };
    std::stable_sort(r.begin(), r.end(), [&](const NieuwRegel& a, const NieuwRegel& b) { return sleutel(a) < sleutel(b); });
    QString vorige;
    int nr = 0;
    // Numbering restarts whenever the line changes, which works only because the sort has put each
    // line's pairs together.
    for (auto& n : r) {
        nr = n.lijn == vorige ? nr + 1 : 1;
        vorige = n.lijn;
        n.nummer = nr;
    }
    return r;
}

QStringList WerkInRonde(const Staat& st, int ronde) {
    QStringList werk;
    const auto map = modComp::RondeMap(st, st.ActieveCompetitie, ronde);
    if (!map || !tlm::BestaatMap(*map)) return werk;
    // A session count of 0 or less still leads to a look at session 1.
    const int zittingen = std::max(tlm::GeheelDeel(tlm::Val(st.Competitiedata.waarde(0, 4))), 0);
    for (int z = 1; z <= std::max(zittingen, 1); ++z) {
        const auto zm = modComp::ZittingMap(st, st.ActieveCompetitie, ronde, z);
        if (!zm || !tlm::BestaatMap(*zm)) continue;
        const bool gespeeld = tlm::ContractenbestandHeeftContract(tlm::PadIn(*zm, QStringLiteral("HandCtr.txt"))) ||
                              tlm::BestaatBestand(tlm::PadIn(*zm, QStringLiteral("PercZit-%1.txt").arg(z)));
        // Seated: a pair with players of its own (a new session holds placeholders "230 - 230").
        bool ingedeeld = false;
        if (const auto regels = tlm::LeesRegels(tlm::PadIn(*zm, QStringLiteral("Spelers.txt"))))
            for (const QString& regel : *regels) {
                const QString t = regel.trimmed();
                if (t.isEmpty() || t.startsWith(u'#')) continue;
                // The pair follows the first space; a line without a space names no pair and is
                // skipped.
                const int spatie = t.indexOf(u' ');
                if (spatie < 0) continue;
                const QString paar = t.mid(spatie + 1);
                if (tlm::IsGeenPaar(paar)) continue;
                const auto [een, twee] = tlm::SplitsPaarNaam(paar);
                // One real player is enough to call the session seated; an empty name, "0" or
                // "230" does not count as one.
                for (const QString& k : {een, twee})
                    if (!k.isEmpty() && k != QLatin1String("0") && k != QLatin1String("230")) ingedeeld = true;
            }
        // Each session gives at most one text, and having been played takes precedence over being
        // seated.
        if (gespeeld) werk << QStringLiteral("Zitting-%1: er zijn al contracten of een uitslag").arg(z);
        else if (ingedeeld) werk << QStringLiteral("Zitting-%1: de paren zijn al ingedeeld").arg(z);
    }
    return werk;
}

QString VervangVraag(const Staat& st) {
    const int volgende = st.ActCompRonde + 1;
    const QStringList werk = WerkInRonde(st, volgende);
    if (werk.isEmpty()) return QString();
    const QString r = QString::number(volgende);
    return QStringLiteral("Competitie-Ronde ") + r + QStringLiteral(" is al in gebruik:\r\n") + werk.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nDe promotie/degradatie vervangt de lijnen en de paren van Ronde ") + r +
           QStringLiteral(" (Rondedata.txt en RondeSpelers.txt); de zittingen zelf blijven zoals ze zijn en moeten daarna "
                          "opnieuw worden ingedeeld.\r\n\r\nWilt u de promotie/degradatie toch doorvoeren?");
}

// `paren` needs a count for every letter of `e`; it is indexed from 0 while the table rows start
// at 1.
talmoro::TekstTabel VolgendeLijnTabel(const Staat& st, const Eindstand& e, const std::vector<int>& paren,
                                      const talmoro::TekstTabel* bestaand) {
    const int l = static_cast<int>(e.letters.size());
    // Boards a round as the competition has them (its default when it names none).
    const QString standaard = QString::number(modComp::SpellenPerRonde(st));
    talmoro::TekstTabel lt(l, 15);
    for (int i = 1; i <= l; ++i) {
        // An old row is reused only if the same letter stands at the same position; otherwise the
        // row starts out blank.
        const bool oud = bestaand && i <= bestaand->bovenRij() && bestaand->waarde(i, 2) == e.letters[i - 1];
        if (oud)
            for (int k = 1; k <= 15; ++k) lt(i, k) = bestaand->waarde(i, k);
        // What the movement gives (boards a pair plays, board sets, schema, tables, rounds,
        // the pair that sits out) holds only for the number of pairs it was chosen for.
        if (oud && tlm::GeheelDeel(tlm::Val(lt(i, 3))) != paren[static_cast<size_t>(i - 1)])
            for (const int k : {4, 5, 12, 13, 14, 15}) lt(i, k).clear();
        lt(i, 1) = QString::number(i);
        lt(i, 2) = e.letters[i - 1];
        // Column 3 is overwritten only now, because the comparison above still needs the old pair
        // count. An old row with 12 pairs keeps its movement columns when the new count is 12 and
        // loses them when it is 13.
        lt(i, 3) = QString::number(paren[static_cast<size_t>(i - 1)]);
        // A positive number already in the row is kept; a blank or one of 0 or less is replaced by
        // the default.
        if (lt(i, 6).trimmed().isEmpty() || tlm::GeheelDeel(tlm::Val(lt(i, 6))) <= 0) lt(i, 6) = standaard;
    }
    return lt;
}

// All checks come before the single write at the end, so every refusal leaves the files as they
// were. Each line in `indeling` must occur in `e.letters`, since its position there is used
// directly as an index.
bool SchrijfVolgendeRonde(Staat& st, const Eindstand& e, const std::vector<NieuwRegel>& indeling) {
    const int l = static_cast<int>(e.letters.size());
    std::vector<int> tel(l, 0);
    // Counted from the new division itself, so pairs out of competition are included and the
    // counts match the pair lines written below.
    for (const auto& n : indeling) ++tel[e.letters.indexOf(n.lijn)];
    for (int i = 0; i < l; ++i)
        if (tel[i] > 99) {
            st.meldingen().waarschuwing(QStringLiteral("Lijn ") + e.letters[i] +
                                        QStringLiteral(" zou meer dan 99 paren krijgen; de promotie/degradatie is niet doorgevoerd."));
            return false;
        }
    const int volgende = st.ActCompRonde + 1;
    const auto map = modComp::RondeMap(st, st.ActieveCompetitie, volgende);
    if (!map || !tlm::BestaatMap(*map)) {
        st.meldingen().waarschuwing(QStringLiteral("De map van competitie-Ronde ") + QString::number(volgende) +
                                    QStringLiteral(" ontbreekt; de promotie/degradatie is niet doorgevoerd."));
        return false;
    }
    // The round's line table as it is: what the new pair counts leave valid is kept.
    const QString rondedata = tlm::PadIn(*map, QStringLiteral("Rondedata.txt"));
    // Without an existing file the table is built from scratch. One that exists but can't be read
    // stops the work, as its columns could not be carried over.
    std::optional<talmoro::TekstTabel> bestaand;
    if (tlm::BestaatBestand(rondedata)) {
        const auto inhoud = tlm::LeesTekstBestand(rondedata);
        const auto g = inhoud ? tlm::LeesLijnTabel(*inhoud) : tlm::LijnTabelGelezen{};
        if (!g.ok) {
            st.meldingen().waarschuwing(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(tlm::ZoekPad(rondedata)) +
                                        QStringLiteral(" kan niet worden gelezen; de promotie/degradatie is niet doorgevoerd "
                                                       "en het bestand blijft zoals het is."));
            return false;
        }
        bestaand = g.tabel;
    }
    const talmoro::TekstTabel lt = VolgendeLijnTabel(st, e, tel, bestaand ? &*bestaand : nullptr);
    QStringList paren;
    // Gives lines such as "A03 100001 - 100002". Two six-digit keys with their separator are
    // exactly 15 characters; shorter ones are padded on the left so that the lines stay aligned.
    for (const auto& n : indeling)
        paren << n.lijn + tlm::MetNullen(n.nummer, 2) + u' ' + n.sleutels.rightJustified(15, u' ');
    QString fout;
    const QString titel = modComp::RondeTitel(st.ActieveCompetitie, volgende);
    const QString datum = modComp::VandaagTekst();
    const QString rondeSpelers = tlm::PadIn(*map, QStringLiteral("RondeSpelers.txt"));
    // Both files as their readers take them back, and both or neither.
    QString reden = tlm::LijnTabelSchrijffout(titel, datum, lt);
    if (reden.isEmpty()) reden = tlm::ParenRegelsSchrijffout(paren);
    if (!reden.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("De nieuwe competitie-Ronde is niet geschreven:\r\n") + reden +
                                    QStringLiteral("\r\nRondedata.txt en RondeSpelers.txt zijn niet gewijzigd."));
        return false;
    }
    // Both files go into one call, because the pair counts in the line table have to match the
    // pairs listed in the other file.
    if (!tlm::SchrijfAllesAtomair(tlm::Opslag::TalmoroVolgendeRonde, {{rondedata, tlm::CodeerCp1252(tlm::VoegRegelsSamen(modZitData::ZitdataRegels(titel, datum, lt)))},
                                   {rondeSpelers, tlm::CodeerCp1252(tlm::VoegRegelsSamen(paren))}},
                                  &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van de nieuwe competitie-Ronde.\r\n") + fout);
        return false;
    }
    // The open session keeps its own line table: its slips and results still need it.
    return true;
}

}  // namespace modPromotie
