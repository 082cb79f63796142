/*
 * Reads the files behind the monitor and turns them into tables, marks and texts that can be asked
 * for by line and board. Contracts go from the file into a BCtabelT and through zetTabel into a
 * hash index, which LeesBC then consults without touching the file. Deals all pass through
 * LeesLijnSpelverdeling, which collects faults instead of reporting them; its callers decide
 * whether to warn or to hand the reason on. Texts from the line table are turned into numbers by
 * MonGetal. Most lookups answer missing input with an empty or zero result.
 */
#include "modMonitor.h"

#include "Spelersbestand.h"

#include "Bestanden.h"
#include "ContractLezer.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spellen.h"
#include "modHaalSchemadata.h"
#include "modZitDefaults.h"

#include <QDir>

namespace modMonitor {

namespace {

quint64 MonSleutel(long long lijn, long long ronde, long long tafel, long long spel) {
    const auto d = [](long long v, long long max) { return static_cast<quint64>(std::clamp(v, 0LL, max)); };
    return ((d(lijn, 0xFFFF) << 48) | (d(ronde, 0xFFFF) << 32) | (d(tafel, 0xFFFF) << 16) | d(spel, 0xFFFF));
}

long long MonGetal(const QString& t) { return tlm::RondHalfEven(tlm::Val(t)); }

}  // namespace

// ------------------------------------------------------------------ the contract table

void MonitorData::zetTabel(BCtabelT t) {
    // The index stores row numbers of this very table. BCtabel is public, but assigning to it
    // directly would leave the index pointing at the old rows, so replacements go through here.
    BCtabel = std::move(t);
    m_index.clear();
    m_index.reserve(BCtabel.N());
    for (int i = 1; i <= BCtabel.N(); ++i) {
        const auto& r = BCtabel.rijen[static_cast<size_t>(i)];
        // A row without a level stays in the table but gets no key, so LeesBC answers 0 for it.
        if (r[9].isEmpty()) continue;
        // The key runs line, round, table, board, while the row holds the table in 3 and the round
        // in 4; hence the order 2, 4, 3, 7. LeesBC must build its key the same way.
        const quint64 k = MonSleutel(MonGetal(r[2]), MonGetal(r[4]), MonGetal(r[3]), MonGetal(r[7]));
        // QHash::insert would overwrite an existing key, so this test is what lets the first row
        // win.
        if (!m_index.contains(k)) m_index.insert(k, i);
    }
}

BCuitkomst MonitorData::LeesBC(int lijn, int ronde, int tafel, int spel) const {
    BCuitkomst u;
    const auto it = m_index.constFind(MonSleutel(lijn, ronde, tafel, spel));
    if (it == m_index.cend()) return u;
    const auto& r = BCtabel.rijen[static_cast<size_t>(*it)];
    u.soort = 1;
    // Independent of the kind: a row with "NG" or "ARBS" can carry the mark as well.
    if (r[1].toUpper().contains(QLatin1String("CONTRAZIT"))) u.contrazit = 1;
    if (r[9] == QLatin1String("NG")) u.soort = 2;
    else if (r[9] == QLatin1String("ARBS")) u.soort = 3;
    return u;
}

void LeesHctrNaarDimBC(Staat& st, MonitorData& d) {
    d.MonitorStatus = 0;
    d.AantalContracten = 0;
    const auto bestand = st.ContractenBestand.isEmpty() ? nullptr
                                                        : contractlezer::LeesContractBestand(st, st.ContractenBestand);
    BCtabelT t;
    if (!bestand || bestand->regels.empty()) {
        // An empty table is installed as well, so results of an earlier read do not linger beside
        // the status.
        d.MonitorStatus = 1;
        d.zetTabel(std::move(t));
        return;
    }
    t.rijen.reserve(bestand->regels.size() + 1);
    for (const auto& r : bestand->regels) {
        modCtrImport::BCrij rij;
        rij[1] = r.Sleutel;
        rij[2] = r.Lijn;
        rij[3] = r.Tafel;
        rij[4] = r.Ronde;
        rij[5] = r.NZ;
        rij[6] = r.OW;
        rij[7] = r.Spel;
        rij[8] = r.Leider;
        rij[9] = r.Niveau;
        rij[10] = r.Kleur;
        rij[11] = r.Doublering;
        rij[12] = r.Resultaat;
        rij[13] = r.Uitkomst;
        // Counts rows, not boards: a second row for the same board adds to the total although the
        // index passes over it.
        if (!r.Niveau.isEmpty()) ++d.AantalContracten;
        t.rijen.push_back(std::move(rij));
    }
    if (!bestand->heel()) d.MonitorStatus = 1;
    d.zetTabel(std::move(t));
}

// ------------------------------------------------------------------ colours

QColor MonitorKleuren::serie(int s) const {
    // Set 1 is at index 21 and set 16 at 36. Set 17 lands on an entry without a valid colour and
    // set 21 falls past the end; both give black.
    const int i = 20 + s;
    if (s < 1 || i >= static_cast<int>(Vlak.size()) || !Vlak[static_cast<size_t>(i)].isValid()) return Qt::black;
    return Vlak[static_cast<size_t>(i)];
}

MonitorKleuren VulKleurenDims() {
    MonitorKleuren k;
    k.Rand[2] = QColor(150, 150, 150);
    k.Rand[3] = QColor(30, 30, 30);
    k.Rand[4] = QColor(0, 0, 0);
    // A default QColor is invalid, which is how serie() recognises an entry that was never filled.
    // The loop below fills 21 to 36, so 37 to 40 stay that way.
    k.Vlak.assign(41, QColor());
    auto& v = k.Vlak;
    v[1] = v[2] = v[6] = QColor(255, 255, 255);
    v[3] = QColor(176, 176, 176);
    v[4] = QColor(255, 255, 0);
    v[10] = QColor(255, 0, 0);
    v[11] = QColor(128, 255, 128);
    v[12] = QColor(127, 0, 255);
    v[20] = QColor(0, 0, 0);
    const int series[16][3] = {{255, 64, 255},  {255, 128, 0},   {255, 192, 0},   {0, 255, 255},
                               {127, 127, 255}, {255, 192, 255}, {255, 229, 0},   {192, 128, 0},
                               {64, 192, 255},  {128, 255, 255}, {212, 255, 0},   {128, 255, 128},
                               {0, 128, 255},   {0, 192, 255},   {0, 255, 64},    {255, 229, 0}};
    for (int i = 0; i < 16; ++i) v[static_cast<size_t>(21 + i)] = QColor(series[i][0], series[i][1], series[i][2]);
    return k;
}

// ------------------------------------------------------------------ schema rounds

QString MonitorSchemaBestand(const Staat& st, int lijn) {
    const QString naam = QStringLiteral("Schemas.txt");
    if (st.BWSimportZitting == 1 || st.LijnTabel.waarde(lijn, 7) == QLatin1String("1")) {
        const QString map = modAlgemeen::ZittingMap(st);
        // Without a session folder the path is empty; there is no fallback to the master file,
        // whose schema could differ from the session's copy.
        return map.isEmpty() ? QString() : tlm::PadIn(map, naam);
    }
    return tlm::PadIn(st.ProgrammaMap, naam);
}

QStringList LeesLijnSchemaRondes(Staat& st, int lijn, int schemaNr, int* status) {
    // The main program's reader, on the monitor's file; the main program's own rounds stay.
    const QStringList bewaard = st.SchemaRondes;
    // The reader delivers its result in st.SchemaRondes and st.LeesStatus, so both are set aside
    // here, read out after the call and only then put back.
    const int bewaardeStatus = st.LeesStatus;
    // The outcome goes to the caller through `status`.
    static_cast<void>(modHaalSchemadata::LeesSchemaRondesUit(st, lijn, schemaNr, MonitorSchemaBestand(st, lijn)));
    // Entry 0 is dropped, which puts round r at r-1 in the returned list.
    QStringList rondes = st.SchemaRondes.mid(1);
    if (status) *status = st.LeesStatus;
    st.SchemaRondes = bewaard;
    st.LeesStatus = bewaardeStatus;
    return rondes;
}

// ------------------------------------------------------------------ deals

QString SpelverdelingPad(const Staat& st, int lijn) {
    if (lijn < 1 || lijn > 26) return QString();
    const QString map = modAlgemeen::ZittingMap(st);
    if (map.isEmpty()) return QString();
    return tlm::PadIn(tlm::PadIn(map, QStringLiteral("Spelverd")),
                      QStringLiteral("SPVD-") + QChar(64 + lijn) + QStringLiteral(".txt"));
}

namespace {

// This ceiling also bounds the size of `bekend`, which HaalLijnSpelvNrs grows to the highest board
// number.
constexpr long long kMonHoogsteSpel = 9999;
constexpr int kMonVelden = 22;

}  // namespace

LijnSpelverdeling LeesLijnSpelverdeling(const QString& pad) {
    LijnSpelverdeling l;
    // A missing file is no error: `bestaat` stays false and `fouten` stays empty.
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return l;
    l.bestaat = true;
    const QString getoond = QDir::toNativeSeparators(tlm::ZoekPad(pad));
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) {
        l.fouten << QStringLiteral("'") + getoond + QStringLiteral("' kan niet worden gelezen");
        l.heelBestandFout = true;
        return l;
    }
    std::map<int, int> regelVan;  // board -> the line of its first record
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString& regel = regels->at(i);
        if (regel.trimmed().isEmpty()) continue;
        // Blank lines count too, so the number in a message matches the line in the file.
        const int nr = static_cast<int>(i) + 1;
        QStringList velden;
        tlm::ItemLezer lezer(regel);
        while (const auto v = lezer.volgende()) velden << *v;
        // The board of the record, when at least its number reads.
        bool getal = false;
        // Read before the record is checked, so that a damaged record can still be charged to its
        // own board. Zero stands for a number that does not read or is out of range.
        const int bord = velden.isEmpty() ? 0 : velden.at(0).trimmed().toInt(&getal);
        const int spel = getal && bord > 0 && bord <= kMonHoogsteSpel ? bord : 0;
        QString reden;
        // Quotes come in pairs in a whole record, so an odd count means it was cut off. Tested
        // first, because a cut record usually has the wrong number of fields too and this reason
        // says more.
        if (regel.count(u'"') % 2 != 0) reden = QStringLiteral("het record is afgebroken");
        else if (velden.size() != kMonVelden)
            reden = QString::number(velden.size()) + QStringLiteral(" velden in plaats van ") + QString::number(kMonVelden);
        else if (velden.at(0).trimmed().isEmpty()) continue;  // a record without a board is passed over
        else if (spel == 0) reden = QStringLiteral("spelnummer '") + velden.at(0) + QStringLiteral("' is geen spelnummer");
        if (reden.isEmpty() && l.spellen.count(spel)) {
            reden = QStringLiteral("spel ") + QString::number(spel) + QStringLiteral(" staat ook al op regel ") +
                    QString::number(regelVan[spel]);
            l.spellen.erase(spel);
        }
        if (!reden.isEmpty()) {
            l.fouten << QStringLiteral("'") + getoond + QStringLiteral("', regel ") + QString::number(nr) + QStringLiteral(": ") + reden;
            if (spel > 0) l.beschadigd.insert(spel);
            else l.onbekendSpel = true;
            continue;
        }
        if (l.beschadigd.count(spel)) continue;  // a board with a damaged record stays empty
        l.spellen[spel] = velden;
        regelVan[spel] = nr;
    }
    return l;
}

void MeldSpelverdelingFout(Staat& st, const QString& reden) {
    // Once a session: every refresh and click would bring the same warning back.
    const QString zitting = modAlgemeen::ZittingMap(st);
    // Only the last session is remembered: another session clears the set. Within a session the
    // full text is the key, so a file that gets a different fault warns again.
    if (st.SpelverdelingGemeldZitting != zitting) {
        st.SpelverdelingGemeldZitting = zitting;
        st.SpelverdelingGemeld.clear();
    }
    if (st.SpelverdelingGemeld.contains(reden)) return;
    st.SpelverdelingGemeld.insert(reden);
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van spelverdeling '") + st.ActieveZitting +
                                QStringLiteral("'.\r\n") + reden);
}

namespace {
// The warning for the damaged records of a line: the records and what the monitor does with them.
QString MonFoutTekst(const LijnSpelverdeling& l) {
    QString t = l.fouten.join(QStringLiteral("\r\n"));
    // When the file could not be opened there are no other boards to show, so only the reason is
    // given. Otherwise the text names the affected boards in ascending order, or none if no board
    // number could be read.
    if (!l.heelBestandFout) {
        QStringList borden;
        for (const int b : l.beschadigd) borden << QString::number(b);
        t += borden.isEmpty() ? QStringLiteral("\r\nDe andere spellen worden getoond.")
                              : QStringLiteral("\r\nDe spelverdeling van spel ") + borden.join(QStringLiteral(", ")) +
                                    QStringLiteral(" blijft leeg; de andere spellen worden getoond.");
    }
    return t;
}
}  // namespace

SpelverdelingMarken HaalLijnSpelvNrs(Staat& st, int lijn) {
    SpelverdelingMarken m;
    const LijnSpelverdeling l = LeesLijnSpelverdeling(SpelverdelingPad(st, lijn));
    if (!l.fouten.isEmpty()) MeldSpelverdelingFout(st, MonFoutTekst(l));
    for (const auto& [b, rij] : l.spellen) {
        // A board is skipped only if all four of these fields are empty; one filled field is
        // enough to mark it. List positions 3 to 6 are fields 4 to 7 in SpelverdelingVelden.
        if (rij.at(3).isEmpty() && rij.at(4).isEmpty() && rij.at(5).isEmpty() && rij.at(6).isEmpty()) continue;
        // The map runs in ascending order, so the vector only grows: with board 24 as the last one
        // marked it ends at 25 entries.
        if (b >= static_cast<int>(m.bekend.size())) m.bekend.resize(static_cast<size_t>(b) + 1, 0);
        m.bekend[static_cast<size_t>(b)] = 1;
        m.aanwezig = true;
    }
    return m;
}

SpelverdelingVelden LeesSpelverdeling(const Staat& st, int lijn, int spel, QString* fout) {
    SpelverdelingVelden v;
    if (fout) fout->clear();
    // Reads the line's file anew at each call and never warns by itself; the caller gets the
    // reason through `fout`, if it passed one.
    if (spel < 1) return v;
    const LijnSpelverdeling l = LeesLijnSpelverdeling(SpelverdelingPad(st, lijn));
    const auto it = l.spellen.find(spel);
    if (it == l.spellen.end()) {
        // Named only when the damage may be this board's.
        if (fout && (l.beschadigd.count(spel) || l.onbekendSpel || l.heelBestandFout)) *fout = MonFoutTekst(l);
        return v;
    }
    // Shifts by one: list positions 0 to 21 become fields 1 to 22, and entry 0 stays empty.
    for (int i = 0; i < it->second.size() && i + 1 < static_cast<int>(v.size()); ++i)
        v[static_cast<size_t>(i + 1)] = it->second.at(i);
    return v;
}

// ------------------------------------------------------------------ replaced contracts

CtrMomentopname NeemMomentopname(const modLeesCtrTbvWijz::CtrWTabelT& t) {
    CtrMomentopname m;
    for (int l = 1; l <= t.bovenLijn(); ++l)
        for (int r = 1; r <= t.bovenRecord(); ++r) {
            if (t.waarde(l, r, 7).trimmed().isEmpty()) continue;
            QStringList v;
            // Column k ends up at position k - 2, so the board (7) is at 5 and the contract (8 to
            // 13) at 6 to 11. Trimming keeps a difference in spaces from looking like a changed
            // contract.
            for (int k = 2; k <= 13; ++k) v << t.waarde(l, r, k).trimmed();
            m[{l, r}] = v;
        }
    return m;
}

namespace {
// The contract of a row (fields 8..13 at 6..11 of the snapshot) as a scorer reads it.
QString MonContract(const QStringList& v) {
    return modLeesCtrTbvWijz::ContractTekst(v.value(6), v.value(7), v.value(8), v.value(9), v.value(10));
}
// The contract part of a row: declarer to lead.
QStringList MonContractVelden(const QStringList& v) { return v.mid(6); }
}  // namespace

QStringList VervangenContracten(const Staat& st, const CtrMomentopname& voor, const CtrMomentopname& na,
                                const CtrMomentopname* vorige) {
    QStringList r;
    // Rows are matched by line and row number, and only the contract part is compared, so a change
    // in the other fields names nothing. A row gone from `na` compares as empty and is named.
    for (const auto& [sleutel, oud] : voor) {
        const QStringList oudeVelden = MonContractVelden(oud);
        // A row without a contract of its own had nothing to lose.
        if (oud.value(6).isEmpty() && oud.value(7).isEmpty()) continue;
        const auto it = na.find(sleutel);
        const QStringList nieuw = it == na.end() ? QStringList() : it->second;
        if (MonContractVelden(nieuw) == oudeVelden) continue;
        if (vorige) {
            const auto v = vorige->find(sleutel);
            // If the grid held 3SA and the previous import also left 3SA, a change to 4S came from
            // the source and is skipped. Had that import left 2SA, the 3SA was entered since, and
            // its loss is named.
            if (v != vorige->end() && MonContractVelden(v->second) == oudeVelden) continue;
        }
        const int lijn = sleutel.first;
        const QString letter = st.LijnTabel.waarde(lijn, 2).isEmpty() ? QString(QChar(64 + lijn)) : st.LijnTabel.waarde(lijn, 2);
        r << QStringLiteral("lijn ") + letter + QStringLiteral(", ronde ") + oud.value(2) + QStringLiteral(", tafel ") +
                 oud.value(1) + QStringLiteral(", spel ") + oud.value(5) + QStringLiteral(": ") + MonContract(oud) +
                 QStringLiteral(" werd ") + MonContract(nieuw);
    }
    return r;
}

// ------------------------------------------------------------------ texts

int SpelendeParen(const Staat& st, int lijn) {
    const int plaatsen = static_cast<int>(MonGetal(st.LijnTabel.waarde(lijn, 3)));
    const auto& P = st.PaarTabel;
    if (lijn >= 0 && lijn <= P.bovenRij()) {
        int paren = 0, gelezen = 0;
        for (int p = 1; p <= std::min(plaatsen, P.bovenKolom()); ++p) {
            if (P(lijn, p).trimmed().isEmpty()) continue;
            // Counts sit-outs as well, to tell a line whose pairs were read but do not play
            // (result 0) from one whose pairs were not read, which goes on to the estimate below.
            ++gelezen;
            if (!tlm::IsGeenPaar(P(lijn, p))) ++paren;
        }
        if (gelezen > 0) return paren;
    }
    // Without the pairs: the places less the one of the absent pair.
    const int afwezig = static_cast<int>(MonGetal(st.LijnTabel.waarde(lijn, 15)));
    // With 8 places, absent pair 8 gives 7; an absent number of 0 or above the number of places
    // subtracts nothing.
    return afwezig >= 1 && afwezig <= plaatsen ? plaatsen - 1 : plaatsen;
}

QString ParenRij(const Staat& st, int lijn) {
    const auto metSpaties = [](const QString& t) { return t.size() == 1 ? QStringLiteral("  ") + t : t; };
    const QString paren = QString::number(SpelendeParen(st, lijn));
    const QString afwezig = MonGetal(st.LijnTabel.waarde(lijn, 15)) == 0 ? QString() : st.LijnTabel.waarde(lijn, 15);
    return QStringLiteral(" Lijn ") + st.LijnTabel.waarde(lijn, 2) + u'\t' + metSpaties(paren) + u'p' + u'\t' +
           metSpaties(afwezig);
}

QString MaakPaar_Achternamen(const QString& naam) { return tlm::KortePaarNaam(naam); }

QString NaamInkorten(const QString& naam, double breedte, const tlm::Tekenvlak& v, double marge) {
    // Measures again after each dropped character. If `marge` is as large as `breedte`, nothing
    // fits and the result is empty.
    QString n = naam;
    while (!n.isEmpty() && v.tekstBreedte(n) >= breedte - marge) n.chop(1);
    return n;
}

int CyclusInterval(const QString& keuze) {
    // Only the first two characters are read, so a choice of three digits would lose its last one.
    const int ms = static_cast<int>(MonGetal(keuze.left(2))) * 1000;
    return ms == 30000 ? 29500 : ms;
}

bool MaakLijnParenTekst(const Staat& st, int lijn, QString& tekst) {
    const QString letter = st.LijnTabel.waarde(lijn, 2);
    // Set before the file is tried, so the caller has the heading even when the result is false.
    tekst = QStringLiteral("\tPaarnamen in lijn ") + letter + QStringLiteral("\n\n");
    const QString map = modAlgemeen::ZittingMap(st);
    const auto inhoud = map.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
    if (!inhoud || letter.isEmpty()) return false;
    tlm::ItemLezer lezer(*inhoud);
    while (!lezer.eindeBestand()) {
        const auto item = lezer.volgende();
        if (!item) break;
        // An item belongs to the line if its first letter matches, in either case; the next two
        // characters are the pair number, so "A12" is pair 12. The file decides which pairs appear
        // and in what order, while the name comes from PaarNaam.
        if (item->isEmpty() || item->left(1).toUpper() != letter.left(1).toUpper()) continue;
        const long long paar = MonGetal(item->mid(1, 2));
        tekst += u' ' + letter + QString::number(paar) + QStringLiteral("  ") +
                 modZitDefaults::PaarNaam(st, lijn, static_cast<int>(paar)) + u'\n';
    }
    return true;
}

GeverKwetsbaar GeverVan(Staat& st, int spel) {
    GeverKwetsbaar g;
    g.tekst = modAlgemeen::GeverVanSpel(st, spel);
    // Skips the three characters of the dealer part: "O / N-Z" leaves "N-Z" and sets nz only, "Z /
    // Allen" becomes "ALLEN" and sets both, and "N / Niem" sets neither.
    const QString k = g.tekst.mid(3).trimmed().toUpper();
    g.nz = k == QLatin1String("N-Z") || k == QLatin1String("ALLEN");
    g.ow = k == QLatin1String("O-W") || k == QLatin1String("ALLEN");
    return g;
}

}  // namespace modMonitor
