/*
 * Answers why a path cannot be written, from two sources: the read-only mark on files and folders,
 * and a stopped club kept in one process-wide record that ZetClubAlleenBekijken sets. The two
 * reason functions consult both and return an empty string when nothing stands in the way.
 * AlleenLezenIn looks at the marks alone and collects paths, which MeldAlleenLezen has worded by
 * AlleenLezenTekst and shows as a warning. AlleenLezenGemeld sits on top and remembers which
 * folders have had their warning.
 */
#include "Alleenlezen.h"

#include "Bestanden.h"
#include "Melding.h"

#include "Bestandskenmerk.h"

#include <QDir>
#include <QFileInfo>

namespace tlm {

namespace {

QString MapZin(const QString& map) {
    return QStringLiteral("de map '") + QDir::toNativeSeparators(map) + QStringLiteral("' heeft het kenmerk Alleen-lezen");
}

struct ClubStop {
    QString club;   // cleaned, absolute; empty: none
    QString reden;
};
// Made on first use, so a caller that runs during static initialisation still finds it
// constructed.
ClubStop& GestopteClub() {
    static ClubStop stop;
    return stop;
}

// The reason a write into the club this copy no longer holds is refused; empty elsewhere.
QString ClubStopReden(const QString& pad) {
    const ClubStop& stop = GestopteClub();
    // Lock files pass even inside the stopped club, so the locks can still be written and removed
    // there.
    if (stop.club.isEmpty() || pad.endsWith(QLatin1String(".lock"))) return QString();
    const QString p = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    // The added slash keeps neighbours out: with club "/d/club" the path "/d/club/a.txt" is
    // stopped, "/d/clubje/a.txt" is not.
    return p == stop.club || p.startsWith(stop.club + u'/') ? stop.reden : QString();
}

}  // namespace

void ZetClubAlleenBekijken(const QString& club, const QString& reden) {
    // Made absolute and cleaned in the same way as the path in ClubStopReden, as the two are
    // compared as plain text.
    GestopteClub() = {club.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(club).absoluteFilePath()), reden};
}

QString AlleenLezenReden(const QString& pad) {
    if (pad.isEmpty()) return QString();
    // Asked before the marks, so inside a stopped club its reason wins over a read-only mark.
    if (const QString stop = ClubStopReden(pad); !stop.isEmpty()) return stop;
    // A folder is left for the last test, so that it gets the sentence for a folder, and a marked
    // parent is named before the folder itself.
    if (platform::IsAlleenLezen(pad) && !QFileInfo(pad).isDir()) return QStringLiteral("het bestand heeft het kenmerk Alleen-lezen");
    const QString map = QFileInfo(pad).absolutePath();
    if (platform::IsAlleenLezen(map)) return MapZin(map);
    if (QFileInfo(pad).isDir() && platform::IsAlleenLezen(pad)) return MapZin(pad);
    return QString();
}

QString AlleenLezenRedenNieuweMap(const QString& pad) {
    if (const QString stop = ClubStopReden(pad); !stop.isEmpty()) return stop;
    QString map = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    // Climbs to the nearest entry that exists: for "/club/USS/PDFs" with just "/club" there, it
    // tries PDFs, then USS, and stops at "/club".
    while (!map.isEmpty() && !QFileInfo::exists(map)) {
        const QString boven = QFileInfo(map).absolutePath();
        // The parent of a root is that root itself; without this test a root that does not exist
        // would keep the loop going forever.
        if (boven == map) return QString();
        map = boven;
    }
    if (!QFileInfo(map).isDir() || !platform::IsAlleenLezen(map)) return QString();
    return MapZin(map);
}

QStringList AlleenLezenIn(const std::vector<Schrijfmap>& mappen) {
    QStringList gevonden;
    for (const Schrijfmap& m : mappen) {
        if (m.map.trimmed().isEmpty()) continue;
        const QString map = ZoekPad(m.map);
        if (!QFileInfo(map).isDir()) {
            // A folder the program will make: the folder it is to be made in counts.
            if (QFileInfo::exists(map)) continue;
            QString boven = QDir::cleanPath(QFileInfo(map).absoluteFilePath());
            while (!QFileInfo::exists(boven) && QFileInfo(boven).absolutePath() != boven) boven = QFileInfo(boven).absolutePath();
            // Several folders to be made below the same marked folder yield that folder once.
            if (QFileInfo(boven).isDir() && platform::IsAlleenLezen(boven) && !gevonden.contains(boven)) gevonden << boven;
            continue;
        }
        if (platform::IsAlleenLezen(map) && !gevonden.contains(map)) gevonden << map;
        QStringList namen = m.bestanden;
        namen.removeAll(QString());
        // Must stay before the listing: QDir takes an empty filter list as no filter, so every
        // marked file in the folder would be found.
        if (namen.isEmpty()) continue;
        // The name filters of a folder listing compare without regard to letter case, as
        // Windows finds a file.
        const QDir d(map);
        // Hidden and system files are asked for explicitly, since a listing leaves them out
        // otherwise. Subfolders are not entered, and sorting by name gives the message a fixed
        // order.
        for (const QString& naam : d.entryList(namen, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase)) {
            const QString pad = d.filePath(naam);
            if (platform::IsAlleenLezen(pad) && !gevonden.contains(pad)) gevonden << pad;
        }
    }
    return gevonden;
}

QString AlleenLezenTekst(const QString& wat, const QString& map, const QStringList& gevonden) {
    // One file with the mark in a folder without it: that file, named, is what to mend, in
    // its own properties (the folder's would send the scorer to the wrong place).
    if (gevonden.size() == 1 && !QFileInfo(gevonden.first()).isDir() && !platform::IsAlleenLezen(QFileInfo(gevonden.first()).absolutePath()))
        return QStringLiteral("Er kan niets worden opgeslagen in ") + wat + QStringLiteral(", want het bestand '") +
               QFileInfo(gevonden.first()).fileName() +
               QStringLiteral("' heeft het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick);\r\n"
                              "haal dat kenmerk weg (Verkenner, Eigenschappen van het bestand '") +
               QDir::toNativeSeparators(QFileInfo(gevonden.first()).absoluteFilePath()) +
               QStringLiteral("') en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen.");
    // The files by their names (a few; then how many more), a folder by its own name.
    QStringList namen;
    for (const QString& g : gevonden) namen << QFileInfo(g).fileName();
    QString lijst = namen.mid(0, 4).join(QStringLiteral(", "));
    // Six finds give four names and "en nog 2"; four or fewer give no tail.
    if (namen.size() > 4) lijst += QStringLiteral(" en nog %1").arg(namen.size() - 4);
    return QStringLiteral("Er kan niets worden opgeslagen in ") + wat + QStringLiteral(", want ") +
           (gevonden.size() == 1 ? QStringLiteral("dit heeft") : QStringLiteral("deze hebben")) +
           QStringLiteral(" het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick): ") + lijst +
           QStringLiteral(";\r\nhaal dat kenmerk weg (Verkenner, Eigenschappen van de map '") + QDir::toNativeSeparators(map) +
           QStringLiteral("' en de bestanden erin) en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen.");
}

bool MeldAlleenLezen(const std::vector<Schrijfmap>& mappen, const QString& wat, Meldingen& meldingen,
                     const QString& titel) {
    const QStringList gevonden = AlleenLezenIn(mappen);
    if (gevonden.isEmpty()) return true;
    // The folder to take the mark off: the one the first entry found is, or lies in.
    const QString& eerste = gevonden.first();
    meldingen.waarschuwing(AlleenLezenTekst(wat, QFileInfo(eerste).isDir() ? eerste : QFileInfo(eerste).absolutePath(), gevonden),
                           titel);
    return false;
}

// Looked up and cleaned as meld does before it stores a folder, so a trailing slash or other
// letter case still matches.
bool AlleenLezenGemeld::isGemeld(const QString& map) const { return isGemeldPad(QDir::cleanPath(ZoekPad(map))); }

bool AlleenLezenGemeld::isGemeldPad(const QString& pad) const {
    for (const QString& g : m_mappen)
        if (pad == g || pad.startsWith(g + u'/')) return true;
    return false;
}

bool AlleenLezenGemeld::meld(const std::vector<Schrijfmap>& mappen, const QString& wat, Meldingen& meldingen,
                             const QString& titel) {
    // Folders already said go to oud and are examined again without a message, so the answer turns
    // true once their marks are gone. Nothing is added to m_mappen during the split, so a folder
    // and its subfolder in one call both count as new and share one message.
    std::vector<Schrijfmap> nieuw, oud;
    for (const Schrijfmap& m : mappen) {
        if (m.map.trimmed().isEmpty()) continue;
        const QString pad = QDir::cleanPath(ZoekPad(m.map));
        (isGemeldPad(pad) ? oud : nieuw).push_back({pad, m.bestanden});
    }
    const bool oudVrij = AlleenLezenIn(oud).isEmpty();
    if (nieuw.empty()) return oudVrij;
    // Folders without a mark are not remembered, so a mark that appears there later still gets its
    // message.
    if (MeldAlleenLezen(nieuw, wat, meldingen, titel)) return oudVrij;
    // One warning covers all new folders of the call, also those in which nothing was found.
    for (const Schrijfmap& m : nieuw) m_mappen << m.map;
    return false;
}

}  // namespace tlm
