/*
 * Lists, copies and deletes the players of a group directly in Staat's member table, in memory;
 * writing the register is left to the caller. Groups are compared by their exact five-character
 * code, and the word "geen" stands for having no subgroup.
 */
#include "modGroepen.h"

#include "modLeden.h"
#include "modRegels.h"

namespace rosterix::modGroepen {

QString KopieerLijstRegel(const Rij& r) {
    QString t = r[kGroep] + u'\t' + r[kAchternaam] + QStringLiteral("   ") + r[kVoornaam] + u' ' + r[kTusv];
    t += r[kNBBgr].trimmed().isEmpty() ? QStringLiteral("(geen)") : QStringLiteral("  (") + r[kNBBgr] + u')';
    // The key must stay last: KeyVanRegel takes the final six characters.
    return t + QString(60, u' ') + r[kKey];
}

QStringList Subgroepen(const Staat& st, const QString& groepCode, bool getrimd) {
    QStringList w;
    for (const Rij& r : st.SpelerTabel) {
        if (r[kGroep] != groepCode) continue;
        QString s = getrimd ? r[kNBBgr].trimmed() : r[kNBBgr];
        if (s.isEmpty()) s = QStringLiteral("geen");
        if (!w.contains(s)) w << s;
    }
    return w;
}

bool HoortBijSubgroep(const Rij& r, const QString& waarde) {
    if (waarde.compare(QStringLiteral("geen"), Qt::CaseInsensitive) == 0) return r[kNBBgr].trimmed().isEmpty();
    return r[kNBBgr].compare(waarde, Qt::CaseInsensitive) == 0;
}

int KopieerSpelers(Staat& st, const QStringList& keys, const QString& doelGroep, bool metSubgroep) {
    // The search stops at the rows present at the start, so copies made here are never a source.
    const size_t n = st.SpelerTabel.size();
    int aantal = 0;
    for (const QString& key : keys) {
        const Rij* bron = nullptr;
        for (size_t i = 0; i < n; ++i)
            if (st.SpelerTabel[i][kKey] == key) {
                bron = &st.SpelerTabel[i];
                break;
            }
        if (!bron) continue;
        // Copied before the push_back below, which may move the table and leave `bron` dangling.
        Rij kopie = *bron;
        const auto nieuw = modLeden::VolgendeKey(st);
        // VolgendeKey has already given the warning; the copies made so far stay.
        if (!nieuw) break;
        kopie[kKey] = QString::number(*nieuw);
        kopie[kGroep] = doelGroep.left(5);
        if (!metSubgroep) kopie[kNBBgr].clear();
        kopie[kNBBnr].clear();
        st.SpelerTabel.push_back(std::move(kopie));
        ++aantal;
    }
    return aantal;
}

int VerwijderSubgroep(Staat& st, const QString& groepCode, const QString& subgroep) {
    const bool geen = subgroep.toUpper() == u"GEEN";
    std::vector<int> weg;
    for (size_t i = 0; i < st.SpelerTabel.size(); ++i) {
        const Rij& r = st.SpelerTabel[i];
        if (r[kGroep] != groepCode) continue;
        // Row numbers count from 1. They are gathered first and removed in one call, so no
        // deletion shifts a number still to be used.
        if (r[kNBBgr] == subgroep || (geen && r[kNBBgr].isEmpty())) weg.push_back(static_cast<int>(i + 1));
    }
    modRegels::VerwijderRegels(st, weg);
    return static_cast<int>(weg.size());
}

}  // namespace rosterix::modGroepen
