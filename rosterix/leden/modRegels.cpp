/*
 * Shows one group of the member table and carries edits back to it. VulToonGrTabel copies the
 * group's rows and notes each one's table position in kSpelerRij; SorteerToonGr reorders the
 * copies, and RijenVanTot turns shown numbers back into positions for VerwijderRegels. Deleting
 * shifts those positions, so a shown list must be built again afterwards. The equal-names report
 * and the sort lists only read the table.
 */
#include "modRegels.h"

#include "Getallen.h"
#include "Namen.h"
#include "modLeden.h"

#include <algorithm>

namespace rosterix::modRegels {

// Falls through to a plain comparison, so two texts tie only when identical: "Smit" and "smit"
// differ in case alone, and the last step puts "Smit" first.
bool LijstVoor(const QString& a, const QString& b) {
    // The Dutch order: an accented letter as its base letter (Çelik under C), case ignored.
    if (const int d = tlm::SorteerVorm(a).compare(tlm::SorteerVorm(b)); d != 0) return d < 0;
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

std::vector<Rij> VulToonGrTabel(const Staat& st, const QString& groepCode) {
    std::vector<Rij> toon;
    for (size_t r = 0; r < st.SpelerTabel.size(); ++r) {
        const Rij& rij = st.SpelerTabel[r];
        if (rij[kGroep] != groepCode) continue;
        Rij t = rij;
        t[kNr] = QString::number(toon.size() + 1);
        // This position survives the sort, whereas kNr is renumbered to match the screen.
        t[kSpelerRij] = QString::number(r + 1);
        toon.push_back(std::move(t));
    }
    return toon;
}

void SorteerToonGr(std::vector<Rij>& toon) {
    // By surname in the Dutch order (an accented letter as its base letter, case ignored);
    // equal surnames keep the file's order.
    std::vector<std::pair<QString, size_t>> sleutels;
    // The sort form is worked out once per row instead of at each comparison, and the sort moves
    // small pairs instead of whole rows.
    sleutels.reserve(toon.size());
    for (size_t i = 0; i < toon.size(); ++i) sleutels.emplace_back(tlm::SorteerVorm(toon[i][kAchternaam]), i);
    std::stable_sort(sleutels.begin(), sleutels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Rij> nieuw;
    nieuw.reserve(toon.size());
    for (const auto& [s, i] : sleutels) {
        nieuw.push_back(std::move(toon[i]));
        nieuw.back()[kNr] = QString::number(nieuw.size());
    }
    toon = std::move(nieuw);
}

bool AanmakenRegel(Staat& st, const QString& groepCode, const Rij& velden) {
    // The key comes first, so a refusal leaves the table without a half-filled row.
    const auto key = modLeden::VolgendeKey(st);
    if (!key) return false;
    Rij rij{};
    rij[kNr] = QString::number(st.SpelerTabel.size() + 1);
    rij[kKey] = QString::number(*key);
    // "Gr03-Junioren" is stored as "Gr03-", the form the group comparisons here expect.
    rij[kGroep] = groepCode.left(5);
    for (int c = kVoornaam; c <= kNBBnr; ++c) rij[c] = velden[c].trimmed();
    st.SpelerTabel.push_back(std::move(rij));
    return true;
}

void WijzigRegel(Staat& st, int spelerRij, const Rij& velden) {
    if (spelerRij < 1 || spelerRij > static_cast<int>(st.SpelerTabel.size())) return;
    Rij& rij = st.SpelerTabel[spelerRij - 1];
    // Starts at the key, so `velden` must hold the complete row: an empty key or group cell there
    // would blank the member's own. Only kNr is kept.
    for (int c = kKey; c <= kNBBnr; ++c) rij[c] = velden[c].trimmed();
    rij[kGroep] = rij[kGroep].left(5);
}

void VerwijderRegels(Staat& st, std::vector<int> spelerRijen) {
    // Rows are marked before any is moved, so the numbers refer to the table as it was. Order and
    // duplicates do not matter: {3, 1, 3} removes rows 1 and 3, and numbers outside the table are
    // ignored.
    std::vector<bool> weg(st.SpelerTabel.size(), false);
    for (int r : spelerRijen)
        if (r >= 1 && r <= static_cast<int>(weg.size())) weg[r - 1] = true;
    std::vector<Rij> nieuw;
    nieuw.reserve(st.SpelerTabel.size());
    for (size_t i = 0; i < st.SpelerTabel.size(); ++i) {
        if (weg[i]) continue;
        nieuw.push_back(std::move(st.SpelerTabel[i]));
        nieuw.back()[kNr] = QString::number(nieuw.size());
    }
    st.SpelerTabel = std::move(nieuw);
}

std::vector<int> RijenVanTot(const std::vector<Rij>& toon, int van, int tot) {
    const int m = static_cast<int>(toon.size());
    // A range that is partly outside is refused whole, not clipped: with six shown rows, 5 to 7
    // gives nothing.
    if (van < 1 || tot < van || tot > m) return {};
    std::vector<int> rijen;
    for (int i = van; i <= tot; ++i) rijen.push_back(toon[i - 1][kSpelerRij].toInt());
    return rijen;
}

QString DubbeleNamen(const Staat& st, const QString& groepCode) {
    const QString crlf = QStringLiteral("\r\n");
    // Joined without blanks, so "Jan", "van", "Dijk" equals "Jan", "", "vanDijk". Case does count.
    const auto naam = [](const Rij& r) { return r[kVoornaam] + r[kTusv] + r[kAchternaam]; };
    const auto regel = [&](const Rij& r) {
        return r[kKey] + u'\t' + r[kVoornaam] + u'\t' + r[kTusv] + u'\t' + r[kAchternaam] + u'\t' + r[kNBBgr] +
               u'\t' + r[kNBBnr] + crlf;
    };
    std::vector<const Rij*> groep;
    for (const Rij& r : st.SpelerTabel)
        if (r[kGroep] == groepCode) groep.push_back(&r);
    QString paren;
    for (size_t i = 0; i < groep.size(); ++i) {
        const QString ni = naam(*groep[i]);
        // Starting past i reports a pair once. Three rows with the same name give three pairs,
        // thus six lines.
        for (size_t j = i + 1; j < groep.size(); ++j)
            if (naam(*groep[j]) == ni) paren += regel(*groep[i]) + regel(*groep[j]);
    }
    if (paren.isEmpty()) return QStringLiteral("Géén dubbele namen gevonden!") + crlf;
    return QStringLiteral("TLMkey\tNaam\t\t\tNBBgr\tNBBnr") + crlf + QString(71, u'-') + crlf + paren + crlf +
           QStringLiteral("Ga na welke regel nog actueel is.") + crlf +
           QStringLiteral("Verwijder 1 van beide, deze zal dan niet meer worden getoond in de overzichten ed.") + crlf;
}

QStringList MaakSorteerlijst(const Staat& st, int soort, bool alleGroepen, const QString& groepCode) {
    QStringList lijst;
    for (const Rij& r : st.SpelerTabel) {
        if (!alleGroepen && r[kGroep] != groepCode) continue;
        QString sleutel;
        if (soort == 1) {
            // Zeros in front make the text order agree with the numeric order; unpadded, "12345"
            // would come before "7".
            sleutel = tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(r[kKey])), 6);
        } else if (soort == 2) {
            // Members without a federation number are left out, so this list can be shorter than
            // the group.
            if (r[kNBBnr].trimmed().isEmpty()) continue;
            sleutel = tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(r[kNBBnr])), 8);
        } else {
            // Both parts have a fixed width, 12 and 30, so the surname starts at the same place in
            // each line and is compared only after group and subgroup.
            sleutel = (r[kGroep] + r[kNBBgr]).left(12).leftJustified(12) + r[kAchternaam].left(30).leftJustified(30);
        }
        lijst << sleutel + u',' + r[kKey] + u',' + r[kVoornaam] + u',' + r[kTusv] + u',' + r[kAchternaam] + u',' +
                     r[kNBBgr] + u',' + r[kNBBnr];
    }
    // The whole line is compared, so equal sort keys are decided by the fields behind them.
    std::stable_sort(lijst.begin(), lijst.end(), LijstVoor);
    return lijst;
}

QString SorteerlijstLeegTekst(int soort) {
    switch (soort) {
    case 2: return QStringLiteral("Er zijn geen regels die voldoen aan het zoek-criterium 'NBB-nummer'.");
    case 3: return QStringLiteral("Er zijn geen regels die voldoen aan het zoek-criterium 'NBB-groep'.");
    default: return QStringLiteral("Er zijn geen regels die voldoen aan het zoek-criterium.");
    }
}

}  // namespace rosterix::modRegels
