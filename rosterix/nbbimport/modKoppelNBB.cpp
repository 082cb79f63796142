/*
 * Finds players whose side of a pair text is no number and replaces that side with a member key,
 * in a session's pairs file and percentage file. The search functions read the files into Vondst
 * records, which are then sorted by their display text; a missing file counts as nothing found, an
 * unreadable one is reported. PasSpelersbestandAan and PasPercentagebestandAan rewrite one file
 * each, while Koppel makes the same edits in memory for many sessions and hands them over as one
 * save. Both routes share the label and pair helpers, because A01 in the one file is A1 in the
 * other.
 */
#include "modKoppelNBB.h"
#include "Alleenlezen.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Namen.h"
#include "Samenopslag.h"
#include "Tekst.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <tuple>

namespace rosterix::modKoppelNBB {

namespace {

// A stored date as yyyy-mm-dd, so that the texts sort by date; the text itself otherwise.
QString KplDatum(const QString& tekst) {
    // The formats are tried in order and the first valid date wins: "02-01-2026" and "2-1-2026"
    // both become "2026-01-02". Text that fits none is cut or padded to ten characters, so that
    // whatever follows it in a sort key starts at the same column.
    const QString t = tekst.trimmed();
    for (const char* vorm : {"dd-MM-yyyy", "yyyy-MM-dd", "d-M-yyyy", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(vorm));
        if (d.isValid()) return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return t.left(10).leftJustified(10, u' ');
}

// The subfolders of `map` whose file `bestand` gives a name (item naamItem) and a date
// (the item after it), newest first.
std::vector<Keuze> KplKeuzes(const QString& map, const QString& bestand, int naamItem) {
    // naamItem counts from 1. With 2, three items are read, the name is taken from index 1 and the
    // date from index 2; with 1, two items are read, from indexes 0 and 1.
    struct Sorteer {
        QString sleutel;
        Keuze k;
    };
    std::vector<Sorteer> lijst;
    for (const QString& sub : QDir(map).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto tekst = tlm::LeesTekstBestand(tlm::PadIn(map + u'/' + sub, bestand));
        // An unreadable file, or one from which the items cannot be had, drops only this folder
        // and not the whole list.
        if (!tekst) continue;
        tlm::ItemLezer lezer(*tekst);
        const auto items = lezer.volgende(naamItem + 1);
        if (!items) continue;
        const QString naam = (*items)[naamItem - 1].trimmed();
        lijst.push_back({KplDatum((*items)[naamItem]) + u' ' + naam, {naam, map + u'/' + sub}});
    }
    // Comparing with > puts the highest key first. The name is part of the key, so within one date
    // the names run backwards too.
    std::stable_sort(lijst.begin(), lijst.end(), [](const Sorteer& a, const Sorteer& b) {
        return QString::compare(a.sleutel, b.sleutel, Qt::CaseInsensitive) > 0;
    });
    std::vector<Keuze> uit;
    for (auto& s : lijst) uit.push_back(std::move(s.k));
    return uit;
}

// An empty text does not convert and so counts as no number; IsZwevend relies on that to report an
// empty side.
bool KplIsGetal(const QString& s) {
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

// One pair can give two finds, one per side. A text that does not split into two sides, such as
// the line of a single player, gives none.
void KplVoegKantenToe(const QString& paar, const QString& label, int ronde, int zitting, std::vector<Vondst>& uit) {
    QString k1, k2;
    if (!SplitsPaar(paar, k1, k2)) return;
    if (IsZwevend(k1)) uit.push_back({ronde, zitting, label, k1});
    if (IsZwevend(k2)) uit.push_back({ronde, zitting, label, k2});
}

// The order is that of the display texts, not of the numbers: round 10 comes before round 2.
void KplSorteer(std::vector<Vondst>& v) {
    std::stable_sort(v.begin(), v.end(), [](const Vondst& a, const Vondst& b) {
        return QString::compare(a.Tekst(), b.Tekst(), Qt::CaseInsensitive) < 0;
    });
}

// The seven fields of each non-blank record of a percentage file; false when a record
// cannot be read whole.
bool KplLeesPercZit(const QString& tekst, std::vector<QStringList>& rijen) {
    // Every line gets its own reader, so a record that is too short cannot borrow fields from the
    // next line.
    for (const QString& regel : tlm::SplitsRegels(tekst)) {
        if (regel.trimmed().isEmpty()) continue;
        tlm::ItemLezer lezer(regel);
        auto velden = lezer.volgende(7);
        // The records read so far stay in rijen. The search still uses them, but the rewriting
        // functions must look at the result first: writing a partial list back would lose the rest
        // of the file.
        if (!velden) return false;
        if ((*velden)[0].trimmed().isEmpty()) continue;
        rijen.push_back(*velden);
    }
    return true;
}

}  // namespace

std::vector<Keuze> LosseZittingen(const QString& zittingenMap) {
    return KplKeuzes(zittingenMap, QStringLiteral("Zitdata.txt"), 2);
}

std::vector<Keuze> Competities(const QString& compsMap) {
    return KplKeuzes(compsMap, QStringLiteral("Compdata.txt"), 1);
}

// When the answer is false, kant1 and kant2 are not touched.
bool SplitsPaar(const QString& paar, QString& kant1, QString& kant2) {
    if (!tlm::HeeftPaarStreep(paar)) return false;
    std::tie(kant1, kant2) = tlm::SplitsPaarNaam(paar);
    return true;
}

bool IsZwevend(const QString& kant) { return !KplIsGetal(kant); }

QString Vondst::Tekst() const {
    // Label and id are joined on after arg() has filled in the numbers, so a "%1" inside a name is
    // never taken for a placeholder.
    const QString als = QStringLiteral("als ") + label + QStringLiteral("    ") + id;
    if (ronde == 0) return als;
    return QStringLiteral("In R%1 - Z%2 ").arg(ronde).arg(zitting) + als;
}

// Goes by columns: the first three characters of the trimmed line are the label, the rest is the
// pair. "A02 Jan de Vries - 100004" gives label A02 and the sides "Jan de Vries" and "100004", of
// which only the first is reported.
bool ZoekInSpelers(const QString& pad, int ronde, int zitting, std::vector<Vondst>& uit) {
    if (!tlm::BestaatBestand(pad)) return true;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return false;
    for (const QString& r : *regels) {
        const QString regel = r.trimmed();
        if (regel.isEmpty()) continue;
        KplVoegKantenToe(regel.mid(3).trimmed(), regel.left(3).trimmed(), ronde, zitting, uit);
    }
    return true;
}

bool ZoekInPercZit(const QString& pad, int ronde, int zitting, std::vector<Vondst>& uit) {
    if (!tlm::BestaatBestand(pad)) return true;
    const auto tekst = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!tekst) return false;
    std::vector<QStringList> rijen;
    const bool ok = KplLeesPercZit(*tekst, rijen);
    // Field 2 holds the label and field 3 the pair. The records before a broken one are still
    // searched; only the return value tells that the file was not read to its end.
    for (const QStringList& r : rijen) KplVoegKantenToe(r[3], r[2].trimmed(), ronde, zitting, uit);
    return ok;
}

QString SpelersPad(const QString& zittingMap) { return tlm::PadIn(zittingMap, QStringLiteral("Spelers.txt")); }

// Session 3 of a round gives PercZit-3.txt, so in a competition the number must match the folder
// it is combined with.
QString PercZitPad(const QString& zittingMap, int zitting) {
    return tlm::PadIn(zittingMap, zitting == 0 ? QStringLiteral("PercZit.txt")
                                               : QStringLiteral("PercZit-%1.txt").arg(zitting));
}

QString CompZittingMap(const QString& compMap, int ronde, int zitting) {
    return tlm::PadIn(compMap, QStringLiteral("Ronde-%1/Zitting-%2").arg(ronde).arg(zitting));
}

std::vector<Vondst> ZoekLosseZitting(const QString& zittingMap, QStringList* onleesbaar) {
    std::vector<Vondst> uit;
    // A link cut off by a power cut is finished (or undone) before the files are read.
    if (tlm::BestaatMapOpSchijf(zittingMap)) static_cast<void>(tlm::RuimTijdelijkeBestandenOp({tlm::ZoekPad(zittingMap)}));
    const QString sp = SpelersPad(zittingMap), pz = PercZitPad(zittingMap, 0);
    // The search stands left of && so that it runs even when onleesbaar is null; swapping the
    // operands would skip the file for callers who pass no list.
    if (!ZoekInSpelers(sp, 0, 0, uit) && onleesbaar) *onleesbaar << sp;
    if (!ZoekInPercZit(pz, 0, 0, uit) && onleesbaar) *onleesbaar << pz;
    // A label such as B12 is written alike in both files, so both finds can have the same text.
    // The stable sort then keeps the one from the pairs file first.
    KplSorteer(uit);
    return uit;
}

std::vector<Vondst> ZoekCompetitie(const QString& compMap, QStringList* onleesbaar, tlm::Meldingen* meldingen) {
    std::vector<Vondst> uit;
    // A link cut off by a power cut is finished (or undone) in every session before the files
    // are read; the window's search says one it cannot finish.
    QStringList mappen;
    // Rounds and sessions may have gaps: every combination is tried and only folders that exist
    // are collected.
    for (int r = 1; r <= MaxRonde; ++r)
        for (int z = 1; z <= MaxZitting; ++z)
            if (const QString map = CompZittingMap(compMap, r, z); tlm::BestaatMap(map)) mappen << tlm::ZoekPad(map);
    // With meldingen the folders go to OpenSchrijfmappen together with the names of the files that
    // linking writes; without it they are only tidied up. Both results are dropped, so the search
    // goes on whatever comes of it.
    if (!mappen.isEmpty() && meldingen) {
        std::vector<tlm::Schrijfmap> schrijft;
        for (const QString& m : mappen) schrijft.push_back({m, {QStringLiteral("Spelers.txt"), QStringLiteral("PercZit*.txt")}});
        tlm::AlleenLezenGemeld gemeld;
        static_cast<void>(tlm::OpenSchrijfmappen(schrijft, QStringLiteral("de competitie '") + QFileInfo(compMap).fileName() + u'\'',
                                                 *meldingen, &gemeld));
    } else if (!mappen.isEmpty()) {
        static_cast<void>(tlm::RuimTijdelijkeBestandenOp(mappen));
    }
    // The first pass reads the pairs files of all sessions, the second the percentage files. The
    // sort below is stable, so finds with equal texts keep that order.
    for (int soort = 0; soort < 2; ++soort)
        for (int r = 1; r <= MaxRonde; ++r)
            for (int z = 1; z <= MaxZitting; ++z) {
                const QString map = CompZittingMap(compMap, r, z);
                if (!tlm::BestaatMap(map)) continue;
                const QString pad = soort == 0 ? SpelersPad(map) : PercZitPad(map, z);
                const bool ok = soort == 0 ? ZoekInSpelers(pad, r, z, uit) : ZoekInPercZit(pad, r, z, uit);
                if (!ok && onleesbaar) *onleesbaar << pad;
            }
    KplSorteer(uit);
    return uit;
}

// Builds two texts per member: a hidden one to sort on, with the surname in front, and the visible
// line. "Jan van Dijk" therefore sorts under Dijk, although his line starts with his key.
QStringList Ledenlijst(const Staat& st) {
    struct Lid {
        QString sorteer, regel;
    };
    std::vector<Lid> leden;
    for (const Rij& r : st.SpelerTabel) {
        if (r[kGroep] != st.ImportGroep || r[kKey].isEmpty()) continue;
        // Pads to eight places, "42" becoming "______42"; a longer number is kept whole.
        const QString nr = r[kNBBnr].rightJustified(8, u'_');
        leden.push_back({QStringList{r[kAchternaam], r[kVoornaam], r[kTusv], r[kKey], nr, r[kNBBgr]}.join(u','),
                         r[kKey] + QStringLiteral(", ") + nr + QStringLiteral(", ") + r[kVoornaam] + u' ' + r[kTusv] +
                             (tlm::EindigtOpApostrof(r[kTusv]) ? QString() : QStringLiteral(" ")) + r[kAchternaam] +
                             QStringLiteral(", ") + r[kNBBgr]});
    }
    std::stable_sort(leden.begin(), leden.end(), [](const Lid& a, const Lid& b) {
        return QString::compare(a.sorteer, b.sorteer, Qt::CaseInsensitive) < 0;
    });
    QStringList uit;
    for (const Lid& l : leden) uit << l.regel;
    return uit;
}

// The part after the letter is read as a number and written with at least two digits: A1 gives
// A01, B12 stays B12. A part that is no number reads as 0.
QString SpelersLabel(const QString& label) {
    return label.left(1) + QStringLiteral("%1").arg(label.mid(1).trimmed().toInt(), 2, 10, QChar(u'0'));
}

QString PercLabel(const QString& label) { return label.left(1) + QString::number(label.mid(1).trimmed().toInt()); }

// Compares whole sides, case included: id "Jan" does not touch "Jantje" or "jan". One call
// replaces one side at most, so "Jan - Jan" becomes "100005 - Jan". A replaced pair is joined with
// " - ", even where a bare "-" stood before.
QString VervangInPaar(const QString& paar, const QString& id, const QString& sleutel) {
    QString k1, k2;
    if (!SplitsPaar(paar, k1, k2)) return paar;
    if (k1 == id) return sleutel + QStringLiteral(" - ") + k2;
    if (k2 == id) return k1 + QStringLiteral(" - ") + sleutel;
    return paar;
}

namespace {

// The lines of a pairs file as linking writes them (blank lines dropped), with the pair of
// `label` linked.
bool KplPasSpelersAan(QStringList& regels, const QString& label, const QString& id, const QString& sleutel) {
    const QString gezocht = SpelersLabel(label);
    QStringList uit;
    bool gevonden = false;
    for (const QString& r : regels) {
        const QString regel = r.trimmed();
        if (regel.isEmpty()) continue;
        // Only the first line with this label is linked; later ones with the same label are copied
        // like the others.
        if (!gevonden && regel.left(3).trimmed() == gezocht) {
            gevonden = true;
            // The three label columns are kept and exactly one space follows, so the line can be
            // read by the same columns again.
            uit << regel.left(3) + u' ' + VervangInPaar(regel.mid(3).trimmed(), id, sleutel);
        } else {
            uit << regel;
        }
    }
    regels = uit;
    return gevonden;
}

// Labels are compared in the short form of the percentage file, so A02 finds the record of A2. The
// search stops at the first match.
void KplPasPercZitAan(std::vector<QStringList>& rijen, const QString& label, const QString& id, const QString& sleutel) {
    const QString gezocht = PercLabel(label);
    for (QStringList& r : rijen)
        if (r[2] == gezocht) {
            r[3] = VervangInPaar(r[3], id, sleutel);
            break;
        }
}

// Puts every field through WriteTekst and joins them with commas, the reverse of KplLeesPercZit.
QStringList KplPercZitRegels(const std::vector<QStringList>& rijen) {
    QStringList uit;
    for (const QStringList& r : rijen) {
        QStringList q;
        for (const QString& v : r) q << tlm::WriteTekst(v);
        uit << q.join(u',');
    }
    return uit;
}

}  // namespace

// ZoekPad gives the path that is both read and written, so the rewrite lands on the file that was
// found. Aangepast says that the file was written, also when no line had the label.
Aanpassing PasSpelersbestandAan(const QString& pad, const QString& label, const QString& id, const QString& sleutel) {
    if (!tlm::BestaatBestand(pad)) return Aanpassing::Ontbreekt;
    const QString echt = tlm::ZoekPad(pad);
    auto regels = tlm::LeesRegels(echt);
    if (!regels) return Aanpassing::Mislukt;
    KplPasSpelersAan(*regels, label, id, sleutel);
    return tlm::SchrijfRegelsAtomair(echt, *regels) ? Aanpassing::Aangepast : Aanpassing::Mislukt;
}

Aanpassing PasPercentagebestandAan(const QString& pad, const QString& label, const QString& id, const QString& sleutel) {
    if (!tlm::BestaatBestand(pad)) return Aanpassing::Ontbreekt;
    const QString echt = tlm::ZoekPad(pad);
    const auto tekst = tlm::LeesTekstBestand(echt);
    if (!tekst) return Aanpassing::Mislukt;
    std::vector<QStringList> rijen;
    // One broken record stops the change before anything is written; the list holds only the
    // records before it.
    if (!KplLeesPercZit(*tekst, rijen)) return Aanpassing::Mislukt;
    // Without records there is nothing to link, and the file is not rewritten.
    if (rijen.empty()) return Aanpassing::Aangepast;
    KplPasPercZitAan(rijen, label, id, sleutel);
    return tlm::SchrijfRegelsAtomair(echt, KplPercZitRegels(rijen)) ? Aanpassing::Aangepast : Aanpassing::Mislukt;
}

// Works in two stages: load and edit every file in memory, then save them all. A file that cannot
// be read goes into mislukt and stays out of the save, without stopping the others.
Koppeling Koppel(const std::vector<Plek>& plekken, const QString& id, const QString& sleutel) {
    Koppeling k;
    // Each file read once (a session's pairs and results may be met more than once), every
    // link made in memory, and then all written together.
    std::map<QString, QStringList> spelers;
    // Keyed by the path that ZoekPad gives. Finds A02 and A2 of one session name the same folder
    // twice; the second must build on the edited copy, not on the older text from disk.
    std::map<QString, std::vector<QStringList>> percentages;
    for (const Plek& p : plekken) {
        const QString sp = SpelersPad(p.map);
        if (tlm::BestaatBestand(sp)) {
            const QString echt = tlm::ZoekPad(sp);
            auto it = spelers.find(echt);
            // A file that failed before is not tried again, so it is listed in mislukt only once.
            if (it == spelers.end() && !k.mislukt.contains(sp)) {
                if (auto regels = tlm::LeesRegels(echt)) it = spelers.emplace(echt, std::move(*regels)).first;
                else k.mislukt << sp;
            }
            if (it != spelers.end()) KplPasSpelersAan(it->second, p.label, id, sleutel);
        }
        const QString pz = PercZitPad(p.map, p.zitting);
        if (tlm::BestaatBestand(pz)) {
            const QString echt = tlm::ZoekPad(pz);
            auto it = percentages.find(echt);
            if (it == percentages.end() && !k.mislukt.contains(pz)) {
                const auto tekst = tlm::LeesTekstBestand(echt);
                std::vector<QStringList> rijen;
                if (tekst && KplLeesPercZit(*tekst, rijen)) it = percentages.emplace(echt, std::move(rijen)).first;
                else k.mislukt << pz;
            }
            if (it != percentages.end()) KplPasPercZitAan(it->second, p.label, id, sleutel);
        }
    }
    // The lines are joined and encoded as Windows-1252 here, since the save takes finished
    // contents per path.
    tlm::Samenopslag opslag;
    for (const auto& [pad, regels] : spelers) opslag.schrijven.emplace_back(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)));
    for (const auto& [pad, rijen] : percentages)
        if (!rijen.empty()) opslag.schrijven.emplace_back(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(KplPercZitRegels(rijen))));
    // When the save fails, every loaded file joins the ones that could not be read, and the
    // spelers and percentages flags stay false. fout is given a general text if the save left it
    // empty, because callers tell failure by it.
    if (!tlm::SlaSamenOp(tlm::Opslag::RosterixKoppelen, opslag, &k.fout)) {
        if (k.fout.isEmpty()) k.fout = QStringLiteral("de bestanden konden niet worden geschreven");
        for (const auto& [pad, regels] : spelers) k.mislukt << pad;
        for (const auto& [pad, rijen] : percentages) k.mislukt << pad;
        return k;
    }
    k.spelers = !spelers.empty();
    k.percentages = !percentages.empty();
    return k;
}

}  // namespace rosterix::modKoppelNBB
