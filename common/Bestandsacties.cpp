/*
 * Guards file and folder actions against the read-only mark before the platform's own calls carry
 * them out. Each action looks up its paths with ZoekPad, asks whether a mark forbids the change,
 * and passes the paths on only when no reason comes back. Refusals get their sentence from Weiger,
 * except in MaakBestandAlsNieuw, which hands over the bare reason. No state is kept between calls.
 */
#include "Bestandsacties.h"

#include "Alleenlezen.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace tlm {

namespace {

// A refusal for the read-only mark, in the platform's form: "Het bestand 'x' kan niet worden
// <actie>: <reden>."
bool Weiger(QString* fout, const QString& pad, const QString& actie, const QString& reden) {
    if (fout)
        *fout = (QFileInfo(pad).isDir() ? QStringLiteral("De map '") : QStringLiteral("Het bestand '")) +
                platform::BekendPad(pad) + QStringLiteral("' kan niet worden ") + actie + QStringLiteral(": ") + reden + u'.';
    return false;
}

QString NaarTekst(const QString& doel) { return QStringLiteral(" naar '") + platform::BekendPad(doel) + u'\''; }

}  // namespace

bool KopieerBestand(const QString& van, const QString& naar, QString* fout, BestaandDoel bestaand) {
    const QString bron = ZoekPad(van);
    const QString doel = ZoekPad(naar);
    // A marked target is neither replaced nor made in a marked folder.
    if (const QString reden = AlleenLezenReden(doel); !reden.isEmpty() && (bestaand == BestaandDoel::Vervangen || !QFileInfo::exists(doel)))
        return Weiger(fout, bron, QStringLiteral("gekopieerd") + NaarTekst(doel), reden);
    // Also reached when a marked target exists but may not be replaced: the platform then says
    // that the name is taken, not that the mark is in the way.
    return platform::KopieerBestandPad(bron, doel, fout, bestaand);
}

bool HernoemBestand(const QString& van, const QString& naar, QString* fout, BestaandDoel bestaand) {
    const QString bron = ZoekPad(van);
    // For Kopie.txt on disk and a new name KOPIE.txt this finds Kopie.txt, the source itself, so
    // the wanted spelling has to come from `naar` again.
    QString doel = ZoekPad(naar);
    // The same entry under another spelling: the new spelling, in the folder as it is on disk.
    if (doel == bron) doel = QFileInfo(bron).absolutePath() + u'/' + QFileInfo(naar).fileName();
    // A marked file itself may get another name, but not in a marked folder, and a marked
    // target is not replaced.
    const QString bronMap = QFileInfo(bron).absolutePath();
    // Only the folder's mark counts here. A missing source passes this check, so that the platform
    // call can report it as missing.
    QString reden = platform::IsAlleenLezen(bronMap) && QFileInfo::exists(bron)
                        ? QStringLiteral("de map '") + QDir::toNativeSeparators(bronMap) + QStringLiteral("' heeft het kenmerk Alleen-lezen")
                        : QString();
    // A change of letter case only is left out, as its target is the source itself, whose own mark
    // does not stop a rename.
    if (reden.isEmpty() && doel.compare(bron, Qt::CaseInsensitive) != 0 &&
        (bestaand == BestaandDoel::Vervangen || !QFileInfo::exists(doel)))
        reden = AlleenLezenReden(doel);
    if (!reden.isEmpty()) return Weiger(fout, bron, QStringLiteral("hernoemd tot '") + platform::BekendPad(doel) + u'\'', reden);
    return platform::HernoemBestandPad(bron, doel, fout, bestaand);
}

NieuwBestand MaakBestandAlsNieuw(const QString& pad, const QByteArray& inhoud, QString* fout) {
    const QString doel = ZoekPad(pad);
    // exists() follows a link and is false when its target is gone, so isSymLink() is needed to
    // see that the name is taken.
    if (QFileInfo::exists(doel) || QFileInfo(doel).isSymLink()) return NieuwBestand::WasEr;
    if (const QString reden = AlleenLezenReden(doel); !reden.isEmpty()) {
        if (fout) *fout = reden;
        return NieuwBestand::Mislukt;
    }
    return platform::MaakBestandAlsNieuwPad(doel, inhoud, fout);
}

bool VerwijderBestand(const QString& pad, QString* fout) {
    const QString p = ZoekPad(pad);
    // A missing file skips the check, as its removal counts as done.
    if (QFileInfo::exists(p) || QFileInfo(p).isSymLink())
        if (const QString reden = AlleenLezenReden(p); !reden.isEmpty())
            return Weiger(fout, p, QStringLiteral("verwijderd"), reden);
    return platform::VerwijderBestandPad(p, fout);
}

bool MaakMap(const QString& pad, QString* fout) {
    const QString p = ZoekPad(pad);
    if (!QFileInfo(p).isDir())
        if (const QString reden = AlleenLezenRedenNieuweMap(p); !reden.isEmpty())
            return Weiger(fout, p, QStringLiteral("gemaakt"), reden);
    return platform::MaakMapPad(p, fout);
}

bool VerwijderLegeMap(const QString& pad, QString* fout) {
    const QString p = ZoekPad(pad);
    if (QFileInfo(p).isDir())
        if (const QString reden = AlleenLezenReden(p); !reden.isEmpty())
            return Weiger(fout, p, QStringLiteral("verwijderd"), reden);
    return platform::VerwijderLegeMapPad(p, fout);
}

bool VerwijderMapMetInhoud(const QString& pad, QString* fout) {
    const QString p = ZoekPad(pad);
    if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink()) {
        // Nothing goes when something in it carries the mark (the first one named).
        if (const QString reden = AlleenLezenReden(p); !reden.isEmpty()) return Weiger(fout, p, QStringLiteral("verwijderd"), reden);
        // Without Hidden a marked dot file would be missed and the removal would go ahead. Links
        // to folders are not entered, as FollowSymlinks is not given.
        QDirIterator it(p, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString e = it.next();
            // A link is removed as a link, so a mark on what it points to does not matter.
            if (it.fileInfo().isSymLink()) continue;
            if (platform::IsAlleenLezen(e))
                return Weiger(fout, p, QStringLiteral("verwijderd"),
                              (it.fileInfo().isDir() ? QStringLiteral("de map '") : QStringLiteral("het bestand '")) +
                                  QDir::toNativeSeparators(e) + QStringLiteral("' heeft het kenmerk Alleen-lezen"));
        }
    }
    return platform::VerwijderMapMetInhoudPad(p, fout);
}

}  // namespace tlm
