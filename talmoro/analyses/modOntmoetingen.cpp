/*
 * Lists the sessions to choose from, keeps the chooser's selection on disk, counts how often pairs
 * met and draws the result. The list texts carry more than display: the saved keys are cut from
 * them and ZittingRegel takes them apart again, so their layout is shared by all of these.
 * BerekenOntmoetingen first gathers the pairs over the whole choice, which fixes the row numbers,
 * and then walks each session's movement to count meetings between those rows. BepaalOpmaak turns
 * the number of pairs into column positions and page size, and TekenPagina needs that layout
 * together with a computed table.
 */
#include "modOntmoetingen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "Namen.h"
#include "Paarnamen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "ZittingScan.h"
#include "modHaalSchemadata.h"

#include <algorithm>

namespace modOntmoetingen {

namespace {

// Ends the session name in every list text. ZittingRegel searches for it and the saved keys can
// contain it, so another spelling would no longer match the selections already on disk.
const QString kOmLijnenTeken = QStringLiteral("  ##Lijnen:");

// Numbers below 100 take two characters, which with the three blanks after them puts the date at
// character 5, where Item::sleutel() starts.
QString omNummer(int n) { return tlm::MetNullen(n, 2); }

enum class OmZitdata { Gelezen, Ontbreekt, Fout };

// The line table of a session folder; missing and unreadable files are told.
OmZitdata omLeesZitdata(talmoro::Staat& st, const QString& map, talmoro::TekstTabel& tabel) {
    const QString pad = tlm::PadIn(map, QStringLiteral("Zitdata.txt"));
    // A file that is absent and one that cannot be read both end as an empty optional, hence the
    // same message and the same result.
    const auto inhoud = tlm::BestaatBestand(pad) ? tlm::LeesTekstBestand(pad) : std::nullopt;
    if (!inhoud) {
        st.meldingen().waarschuwing(QStringLiteral("Geen bestand met zittinggegevens aanwezig.\r\n"));
        return OmZitdata::Ontbreekt;
    }
    tlm::LijnTabelGelezen g = tlm::LeesLijnTabel(*inhoud);
    if (!g.ok) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het inlezen van de zittinggegevens.\r\n"));
        return OmZitdata::Fout;
    }
    // The caller's table is only touched on success; after Ontbreekt or Fout it holds what it held
    // before.
    tabel = std::move(g.tabel);
    return OmZitdata::Gelezen;
}

// Lines that are not part of a combination table.
int omLijnAantal(const talmoro::TekstTabel& t) {
    int n = 0;
    // Rows count from 1. With three lines of which the third has "1" in column 7, the result is 2.
    for (int i = 1; i <= t.bovenRij(); ++i)
        if (t.waarde(i, 7) != u"1") ++n;
    return n;
}

// The date and line count of one session folder for the list; false when it is left out.
bool omZittingInfo(talmoro::Staat& st, const QString& map, QString& datum, int& lijnen) {
    // The third item of the file is the date. When these first items cannot be had, the session
    // drops out without a message; only the reading of the line table below gives one. Both output
    // values are written at the very end, so they stay untouched on false.
    const auto kop = analysescan::EersteItems(tlm::PadIn(map, QStringLiteral("Zitdata.txt")), 3);
    if (!kop) return false;
    talmoro::TekstTabel t;
    if (omLeesZitdata(st, map, t) != OmZitdata::Gelezen) return false;
    datum = analysescan::DatumJMD((*kop)[2]);
    lijnen = omLijnAantal(t);
    return true;
}

// The text starts with the item number, so that decides the order and not the date. It is a text
// comparison: "100" comes between "10" and "11".
void omSorteer(Lijst& l) {
    std::sort(l.items.begin(), l.items.end(), [](const Item& a, const Item& b) { return a.tekst < b.tekst; });
}

// A pair text "left - right" of a pairs-file line (from character 5), split at its pair's
// hyphen.
QString omPaarTekst(const QString& regel) {
    // "A01 100001 - 100002" gives "100001 - 100002". Putting the two halves together again with
    // one fixed separator gives each pair one spelling, which the text comparisons in this code
    // depend on. Without a pair hyphen only the first part is returned.
    const QString t = regel.mid(4).trimmed();
    const auto [een, twee] = tlm::SplitsPaarNaam(t);
    if (!tlm::HeeftPaarStreep(t)) return een;
    return een + QStringLiteral(" - ") + twee;
}

bool omGeenPaar(const QString& t) { return t == u"230 - 230" || tlm::IsGeenPaar(t); }

// A text without a pair hyphen comes back unchanged, so the list of swapped texts has an entry for
// each pair.
QString omGedraaid(const QString& t) {
    if (!tlm::HeeftPaarStreep(t)) return t;
    const auto [een, twee] = tlm::SplitsPaarNaam(t);
    return twee + QStringLiteral(" - ") + een;
}

QString omZittingMap(const talmoro::Staat& st, const Item& it) {
    return it.comp ? analysescan::CompZittingMap(st.CompsMap, it.naam, it.ronde, it.zitting)
                   : tlm::PadIn(st.ZittingenMap, it.naam);
}

// The row (1-based) of the pair list whose text or swapped text is `sleutels`; 0 when none.
int omZoekPaar(const QStringList& paren, const QStringList& gedraaid, const QString& sleutels) {
    // Both lists must run parallel, entry for entry. The result counts from 1 to fit the rows of
    // the table, which leaves 0 free for "not found".
    for (int i = 0; i < paren.size(); ++i)
        if (gedraaid[i] == sleutels || paren[i] == sleutels) return i + 1;
    return 0;
}

}  // namespace

Lijst LeesLosseZittingen(talmoro::Staat& st, const std::function<void()>& beurt) {
    Lijst l;
    int nummer = 0;
    for (const QString& naam : analysescan::SubMappen(st.ZittingenMap)) {
        const QString map = tlm::PadIn(st.ZittingenMap, naam);
        const auto paren = analysescan::PaarRegels(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
        QString datum;
        int lijnen = 0;
        // The pairs file is judged first: an individual session, with a first line such as "A01
        // 5", fails on the missing hyphen and its line table is not read, so it causes no message
        // either.
        if (paren && !paren->isEmpty() && paren->first().contains(u'-') && omZittingInfo(st, map, datum, lijnen)) {
            l.hoogsteLijnen = std::max(l.hoogsteLijnen, lijnen);
            Item it;
            it.naam = naam;
            it.lijnen = lijnen;
            // The number goes up only for a session that is kept, so the list has no gaps.
            it.tekst = omNummer(++nummer) + QStringLiteral("   ") + datum + QStringLiteral("   ") + naam +
                       kOmLijnenTeken + QString::number(lijnen);
            l.items.push_back(it);
        }
        if (beurt) beurt();
    }
    omSorteer(l);
    return l;
}

Lijst LeesCompZittingen(talmoro::Staat& st, const std::function<void()>& beurt) {
    Lijst l;
    int nummer = 0;
    for (const analysescan::Competitie& c : analysescan::Competities(st.CompsMap, beurt)) {
        for (int r = 1; r <= c.rondes; ++r) {
            for (int z = 1; z <= c.zittingen; ++z) {
                QString datum;
                int lijnen = 0;
                // A round or session that the competition announces but that has no readable data
                // is skipped here and takes no number.
                if (!omZittingInfo(st, analysescan::CompZittingMap(st.CompsMap, c.naam, r, z), datum, lijnen)) continue;
                l.hoogsteLijnen = std::max(l.hoogsteLijnen, lijnen);
                Item it;
                it.comp = true;
                it.naam = c.naam;
                it.ronde = r;
                it.zitting = z;
                it.lijnen = lijnen;
                // The runs of blanks count towards the 40 characters of the key. With a one-digit
                // round and session, 37 characters precede the name, so the key ends after its
                // third letter. Changing the widths changes which saved keys match.
                it.tekst = omNummer(++nummer) + QStringLiteral("   ") + datum + QStringLiteral("   C-  ") +
                           QString::number(r) + QString(8, u' ') + QString::number(z) + QString(10, u' ') + c.naam +
                           kOmLijnenTeken + QString::number(lijnen);
                l.items.push_back(it);
            }
            if (beurt) beurt();
        }
    }
    omSorteer(l);
    return l;
}

bool LeesInstellingen(const QString& pad, Instellingen& uit) {
    // Emptied before reading, so that after a failure the caller holds no kind and no keys instead
    // of an earlier selection.
    uit = Instellingen{};
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return false;
    for (const QString& r : *regels) {
        // The option line may stand anywhere, and a later one overrules an earlier one. Each other
        // line that is not blank is a key.
        if (const auto optie = tlm::SleutelWaarde(r, QStringLiteral("OPTIE=")))
            uit.soort = tlm::GeheelDeel(tlm::Val(*optie));
        else if (!r.trimmed().isEmpty())
            uit.sleutels << r.trimmed();
    }
    return true;
}

bool BewaarInstellingen(const QString& pad, int soort, const QStringList& sleutels, QString* fout) {
    return tlm::SchrijfRegelsAtomair(pad, QStringList{QStringLiteral("OPTIE=") + QString::number(soort)} + sleutels,
                                     fout);
}

bool BewaarInstellingen(const QString& pad, const Instellingen& gelezen, int soort, const QStringList& sleutels, QString* fout) {
    // Trimmed because the keys in `gelezen` and `nu` were trimmed when read; otherwise a key
    // ending in a blank would look like a change. The entries stay in step with `sleutels`, which
    // the loop at the end relies on.
    QStringList hier;
    for (const QString& k : sleutels) hier << k.trimmed();
    Instellingen nu;
    // With another kind chosen here, or a file that cannot be read now, there is nothing to merge
    // with and this selection is written whole.
    if (soort != gelezen.soort || !LeesInstellingen(pad, nu)) return BewaarInstellingen(pad, soort, sleutels, fout);
    if (nu.soort != gelezen.soort) {
        // The comparison includes the order of the keys, so the same keys in another order count
        // as a change.
        if (hier == gelezen.sleutels) return true;
        return BewaarInstellingen(pad, soort, sleutels, fout);
    }
    // Each key as this window writes it (a key cut off may end in a blank), the others' as read.
    QStringList samen = tlm::VoegEigenRecordWijzigingenIn(nu.sleutels, gelezen.sleutels, hier);
    for (QString& k : samen)
        if (const qsizetype i = hier.indexOf(k); i >= 0) k = sleutels.at(i);
    return BewaarInstellingen(pad, soort, samen, fout);
}

Uitkomst BerekenOntmoetingen(talmoro::Staat& st, const std::vector<Item>& gekozen, int lijn,
                             const std::function<void()>& beurt) {
    Uitkomst u;
    u.lijnLetter = QChar(64 + lijn);
    // Counts all chosen sessions, also those without this line; the legend on the page runs up to
    // this number.
    u.S = static_cast<int>(gekozen.size());
    const QChar letter = u.lijnLetter[0];

    // The distinct pairs of the line, in the order first met.
    st.LeesStatus = 0;
    QStringList gedraaid;
    std::vector<QStringList> lijnRegels;   // per chosen item: the pairs-file lines of the line
    for (const Item& it : gekozen) {
        const auto regels = analysescan::PaarRegels(tlm::PadIn(omZittingMap(st, it), QStringLiteral("Spelers.txt")));
        // One unreadable pairs file ends the whole calculation. The table is still empty then,
        // even if `paren` already holds pairs of earlier sessions.
        if (!regels) {
            st.LeesStatus = 1;
            return u;
        }
        QStringList vanLijn;
        for (const QString& r : *regels) {
            if (r.isEmpty() || r[0] != letter) continue;
            // Kept before the tests for a real pair: the second pass finds pair number t as row t
            // - 1 of this list, so leaving out a placeholder would shift all pairs after it. This
            // expects the file to hold the line's pairs in number order without gaps.
            vanLijn << r;
            const QString paar = omPaarTekst(r);
            // "100002 - 100001" in a later session is the same pair as "100001 - 100002" and gets
            // no second row.
            if (omGeenPaar(paar) || u.paren.contains(paar) || u.paren.contains(omGedraaid(paar))) continue;
            u.paren << paar;
            gedraaid << omGedraaid(paar);
        }
        // Also added when the line has no rows, so that index k here belongs to gekozen[k].
        lijnRegels.push_back(vanLijn);
    }
    const int n = u.n();
    if (n == 0) {
        st.LeesStatus = 1;
        return u;
    }

    // Per pair the row numbers of its opponents as text, such as ",2,5,2"; index 0 is unused.
    std::vector<QString> tegenstanders(static_cast<size_t>(n) + 1);
    // Reading a movement puts its rounds in the shared state. The old rounds are put back after
    // the loop, so inside the loop a session may be left with `continue` but not with `return`.
    const QStringList bewaardeRondes = st.SchemaRondes;
    for (size_t k = 0; k < gekozen.size(); ++k) {
        const Item& it = gekozen[k];
        if (it.lijnen < lijn) continue;
        u.zittingen << ZittingRegel(it);
        const QString map = omZittingMap(st, it);
        st.LeesStatus = 0;
        talmoro::TekstTabel zl;
        if (omLeesZitdata(st, map, zl) != OmZitdata::Gelezen) {
            st.LeesStatus = 1;
            continue;   // this session is passed over
        }
        // The movement of the line: the session's own schema file when its line says so.
        const QString kol9 = zl.waarde(lijn, 9);
        const bool eigen = st.IndivSchema != 1 && (kol9 == u"1" || kol9 == u"0");
        // An empty column 9 leads to the general movement file: the one set in the state, or else
        // the one in the program folder.
        const QString schemaPad = eigen ? tlm::PadIn(map, QStringLiteral("Schemas.txt"))
                                        : (st.SchemaBestand.isEmpty()
                                               ? tlm::PadIn(st.ProgrammaMap, QStringLiteral("Schemas.txt"))
                                               : st.SchemaBestand);
        // A movement that cannot be read was said: this session is passed over too.
        if (!modHaalSchemadata::LeesSchemaRondesUit(st, lijn, tlm::GeheelDeel(tlm::Val(zl.waarde(lijn, 12))), schemaPad))
            continue;
        // The rounds start at index 1; the first entry is not one of them.
        const QStringList rondes = st.SchemaRondes.mid(1);
        const int afwezig = tlm::GeheelDeel(tlm::Val(zl.waarde(lijn, 15)));

        const QStringList& rijen = lijnRegels[k];
        for (const QString& rij : rijen) {
            const int d = tlm::GeheelDeel(tlm::Val(rij.mid(1, 2)));
            const QString sleutels = omPaarTekst(rij);
            if (omGeenPaar(sleutels)) continue;
            const int j = omZoekPaar(u.paren, gedraaid, sleutels);
            if (j == 0) continue;
            // Pair numbers stand two wide in a movement, so a number below 10 is searched with its
            // blank. For pair 1 that is " 1-" and "- 1", neither of which occurs in "11-12".
            const QString nz = (d < 10 ? QStringLiteral(" ") : QString()) + QString::number(d) + u'-';
            const QString ow = u'-' + (d < 10 ? QStringLiteral(" ") : QString()) + QString::number(d);
            for (const QString& ronde : rondes) {
                // Searching starts at the bar, which keeps the round's own label out of it.
                const QString tafels = ronde.mid(ronde.indexOf(u'|'));
                int tegen = 0;
                const qsizetype p = tafels.indexOf(nz);
                // In "| 3- 4:B" pair 3 matches " 3-" and reads the two characters after it, 4.
                // Pair 4 matches "- 4" and reads the two characters before the hyphen, 3.
                if (p >= 0) tegen = tlm::GeheelDeel(tlm::Val(tafels.mid(p + nz.size(), 2)));
                const qsizetype q = tafels.indexOf(ow);
                if (q >= 0) tegen = tlm::GeheelDeel(tlm::Val(tafels.mid(q - 2, 2)));
                // Nothing is counted for a round without an opponent, against the absent pair, or
                // against a number beyond the line's rows. The last test also guards the index
                // below.
                if (tegen <= 0 || tegen == afwezig || tegen > rijen.size()) continue;
                // Fifteen characters hold exactly two six-digit keys with " - " between them. A
                // placeholder is not in `paren`, gives 0 and is not counted.
                const int l = omZoekPaar(u.paren, gedraaid, rijen[tegen - 1].mid(4, 15));
                if (l > 0) tegenstanders[static_cast<size_t>(j)] += u',' + QString::number(l);
            }
        }
        if (beurt) beurt();
    }
    st.SchemaRondes = bewaardeRondes;

    u.tabel.assign(static_cast<size_t>(n) + 1, std::vector<int>(static_cast<size_t>(n) + 1, 0));
    for (int i = 1; i <= n; ++i) {
        const QStringList delen = tegenstanders[static_cast<size_t>(i)].split(u',');
        // The text starts with a comma, so part 0 is empty and is skipped; a pair without
        // opponents has only that part and keeps a row of zeros.
        for (int p = 1; p < delen.size(); ++p) ++u.tabel[static_cast<size_t>(i)][static_cast<size_t>(delen[p].toInt())];
    }
    return u;
}

QString ZittingRegel(const Item& it) {
    // Searches for the first three blanks instead of using a fixed position, since the number can
    // be wider than two digits.
    const qsizetype na = it.tekst.indexOf(QStringLiteral("   ")) + 3;
    if (!it.comp) return it.tekst.mid(na);
    const QString datum = it.tekst.mid(na, 10);
    // Searches from the end for the name together with the mark, so the name part is found
    // whatever stands before it. The result reads like "2026-02-02   Ronde-2  Zitting-2
    // Comp:Voorjaar  ##Lijnen:1".
    const qsizetype comp = it.tekst.lastIndexOf(it.naam + kOmLijnenTeken);
    return datum + QStringLiteral("   Ronde-") + QString::number(it.ronde) + QStringLiteral("  Zitting-") +
           QString::number(it.zitting) + QStringLiteral("   Comp:") + it.tekst.mid(comp);
}

// --- The page.

namespace {

// Sizes in millimetres on the page. kOmOnder and kOmReserve only enter the height reckoning in
// BepaalOpmaak; nothing is drawn with them.
constexpr double kOmLinks = 10, kOmBoven = 15, kOmKop = 19.5, kOmBand = 12.3, kOmOnder = 7, kOmReserve = 6,
                 kOmRij = 4.3;
constexpr double kOmT = kOmBoven + kOmKop;

// The two players of a pair text "key1 - key2": each with the register's name fields where the
// member file knows the key; a key it does not know stays a key.
std::pair<tlm::Naamdelen, tlm::Naamdelen> omSpelers(const talmoro::Staat& st, const QString& paar) {
    const auto [een, twee] = tlm::SplitsPaarNaam(paar);
    const auto speler = [&st](const QString& d) -> tlm::Naamdelen {
        bool ok = false;
        const int k = d.trimmed().toInt(&ok);
        if (ok) {
            // The register goes first; the plain name list is only asked when the register has no
            // fields for this key.
            if (auto velden = Paarnamen::RegisterNaamdelen(st, k)) return *velden;
            if (st.SpelerNamen.bevat(k)) return tlm::NaamdelenUitTekst(st.SpelerNamen[k]);
        }
        return {QString(), QString(), d.trimmed()};
    };
    return {speler(een), tlm::HeeftPaarStreep(paar) ? speler(twee) : tlm::Naamdelen{}};
}

void omPaginakop(tlm::Tekenvlak& v, const talmoro::Staat& st, double W) {
    v.vulRechthoek(kOmLinks, kOmBoven + kOmKop - 7.3 - 0.4, W, 0.4, Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    v.tekst(kOmLinks + 1, kOmBoven, QStringLiteral("Aantal ontmoetingen van paren."));
    v.zetLettertype({QStringLiteral("Arial"), 8});
    v.tekst(kOmLinks + W - 1, 22.5, st.ClubNaam, tlm::Uitlijning::Rechts);
    v.tekst(kOmLinks, 22.5, QStringLiteral("(uit TLM)"));
}

void omTabel(tlm::Tekenvlak& v, const Uitkomst& u, const talmoro::Staat& st, const Opmaak& o, bool kleur) {
    const int n = u.n();
    const double W = o.breedte - 2 * kOmLinks, cw = o.cw, T = kOmT;
    // X(4) is the left side of the row-number column and X(5) that of the matrix, so the column of
    // pair k starts at X(4 + k).
    const auto X = [&o](int k) { return o.X[static_cast<size_t>(k)]; };
    const double rijTop0 = T + kOmBand;
    // Row 0 holds the column numbers; pair r stands in row r.
    const auto rijTop = [&](int r) { return rijTop0 + r * kOmRij; };
    const QColor raster(140, 140, 140);
    std::vector<int> telling(static_cast<size_t>(u.S) + 1, 0);

    // The filled areas come first, then the grid and then the texts, because later drawing covers
    // earlier drawing.
    v.vulRechthoek(kOmLinks, T, W, kOmBand, QColor(192, 192, 192));
    v.zetKleur(Qt::black);
    v.lijn(kOmLinks, T + kOmBand, kOmLinks + W, T + kOmBand);
    v.vulRechthoek(kOmLinks + X(4), T + 1, W - X(4) - 1, kOmBand - 2, QColor(250, 250, 250));
    const double kopBreedte = X(5) - X(4) + n * cw;
    v.vulRechthoek(kOmLinks + X(4), rijTop0, kopBreedte, kOmRij, QColor(180, 180, 180));
    for (int k = 1; k <= n; ++k) v.vulRechthoek(kOmLinks + X(4 + k), rijTop(k), cw, kOmRij, QColor(170, 170, 190));
    v.zetKleur(raster);
    for (int a = 1; a <= n + 1; ++a) v.lijn(kOmLinks + X(4 + a), rijTop0, kOmLinks + X(4 + a), rijTop0 + (n + 1) * kOmRij);
    for (int b = 0; b <= n + 1; ++b) v.lijn(kOmLinks, rijTop(b), kOmLinks + X(5) + n * cw, rijTop(b));
    v.zetKleur(Qt::black);

    v.zetLettertype({QStringLiteral("Arial"), 16, true});
    v.tekst(kOmLinks + 22, T + 3.2, QStringLiteral("Lijn ") + u.lijnLetter);
    v.zetLettertype({QStringLiteral("Arial"), 8, true});
    v.tekst(kOmLinks + 15, v.midden(rijTop0, kOmRij), QString::number(n) + QStringLiteral(" paren"));
    for (int k = 1; k <= n; ++k)
        v.tekstInKolom(kOmLinks + X(4 + k), cw, v.midden(rijTop0, kOmRij), QString::number(k));

    double naLaatste = rijTop(n) + kOmRij;
    for (int r = 1; r <= n; ++r) {
        v.zetLettertype({QStringLiteral("Arial Narrow"), 10});
        // Both players show: narrower, smaller, then each cut with the mark to half the room.
        const auto [een, twee] = omSpelers(st, u.paren[r - 1]);
        Paarnamen::TekenPaarNaam(v, kOmLinks, X(4) - X(0) - 1, v.midden(rijTop(r), kOmRij), een, twee);
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8, true});
        const double y = v.midden(rijTop(r), kOmRij);
        v.tekstInKolom(kOmLinks + X(4), X(5) - X(4), y, QString::number(r));
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
        int totaal = 0;
        for (int m = 1; m <= n; ++m) {
            const int c = u.telling(r, m);
            totaal += c;
            const QString t = m == r ? QStringLiteral("   ") : c == 0 ? QStringLiteral(" . ") : QString::number(c);
            v.tekstInKolom(kOmLinks + X(4 + m), cw, y, t);
            // The tally has places 0 to S. Pairs can meet more than once in a session, so a count
            // can exceed S; such a cell is left out of the tally.
            if (m != r && c >= 0 && c <= u.S) ++telling[static_cast<size_t>(c)];
        }
        v.tekst(kOmLinks + X(5) + n * cw + 0.3, y, QString::number(totaal));
        naLaatste = y + v.tekstHoogte();
    }

    v.zetLettertype({QStringLiteral("Arial"), 8});
    // Three entries per column of 36 wide, at most nine in all: k = 5 comes third in the second
    // column. Each meeting of two pairs fills two cells, hence the halving: with 8 pairs, 42 cells
    // of zero show as 21.
    for (int k = 0; k <= std::min(u.S, 8); ++k) {
        const double y = T + (k % 3 == 0 ? 1 : k % 3 == 1 ? 4.5 : 8);
        v.tekst(kOmLinks + X(5) + 36 * (k / 3), y,
                QString::number(k) + QStringLiteral("-ontmoetingen:  ") +
                    QString::number(telling[static_cast<size_t>(k)] / 2.0) + QStringLiteral(" x"));
    }

    v.zetKleur(Qt::black);
    v.rechthoek(kOmLinks + X(4), rijTop0, kopBreedte, kOmRij);
    v.rechthoek(kOmLinks + X(4), rijTop0, X(5) - X(4), (n + 1) * kOmRij);

    if (kleur) {
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                const int c = u.telling(i, j);
                if (c < 3) continue;
                static const QColor kleuren[] = {{241, 196, 15}, {230, 126, 34}, {255, 0, 0},
                                                 {66, 220, 245}, {66, 167, 245}, {66, 99, 245}};
                const double rand = c == 3 ? 0.8 : 0.6;
                // Counts 3 to 7 each have a colour and 8 and higher share the last one: a count of
                // 9 takes index 5.
                v.zetKleur(kleuren[std::min(c, 8) - 3]);
                v.zetLijndikte(c == 3 ? 0.3 : 0.6);
                v.rechthoek(kOmLinks + X(4 + i) + 0.4, rijTop(j) + 0.4, cw - rand, kOmRij - rand);
            }
        }
        // Line width and colour stay set on the drawing surface, so they are put back for what
        // follows.
        v.zetLijndikte(0.2);
        v.zetKleur(Qt::black);
    }

    v.zetLettertype({QStringLiteral("Arial"), 8, true});
    double y = naLaatste + 11;
    v.tekst(kOmLinks, y,
            QStringLiteral("Overzicht van het aantal ontmoetingen in Lijn-") + u.lijnLetter +
                QStringLiteral(", over de volgende zitting(en):"));
    v.zetLettertype({QStringLiteral("Arial"), 8});
    for (const QString& z : u.zittingen) {
        y += v.tekstHoogte();
        v.tekst(18, y, z);
    }
}

}  // namespace

Opmaak BepaalOpmaak(int n) {
    Opmaak o;
    // Room for index n + 6, and for the fixed positions up to 5 even when there are no pairs.
    o.X.assign(static_cast<size_t>(std::max(n, 0)) + 7, 0.0);
    o.X[2] = 45;
    o.X[3] = 50.5;
    o.X[4] = 56;
    o.X[5] = 61.5;
    const double W = o.breedte - 2 * kOmLinks;
    // Reckoned with the width before it grows: 190 - 61.5 leaves 128.5 for the matrix. Up to 29
    // pairs the width stays 4.3, 40 pairs give 3.2125, and from 41 the lower limit of 3.2 holds,
    // which is why the page then grows by 3.2 per pair.
    o.cw = n > 0 ? std::clamp((W - o.X[5]) / n, 3.2, 4.3) : 4.3;
    if (n > kMaxPrintParen) {
        o.breedte += (n - kMaxPrintParen) * 3.2;
        o.hoogte += (n - kMaxPrintParen) * 3.2;
    }
    for (int k = 6; k <= n + 6; ++k) o.X[static_cast<size_t>(k)] = o.X[static_cast<size_t>(k) - 1] + o.cw;
    o.tabelHoogte = (n + 1) * kOmRij + kOmBand + kOmOnder;
    // Rows need 4.3 per pair while the page gains 3.2, so the table outgrows it in the end: 95
    // pairs need 472.6 of 473, 96 pairs need 476.9 of 476.2.
    o.paginas = kOmT + o.tabelHoogte + kOmReserve > o.hoogte ? 2 : 1;
    return o;
}

void TekenPagina(tlm::Tekenvlak& v, const talmoro::Staat& st, const Uitkomst& u, const Opmaak& o, bool kleur,
                 int pagina) {
    if (u.n() == 0 || pagina != o.paginas) return;   // the table stands on the last page only
    omPaginakop(v, st, o.breedte - 2 * kOmLinks);
    omTabel(v, u, st, o, kleur);
}

}  // namespace modOntmoetingen
