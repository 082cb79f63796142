/*
 * Puts whole files in place so that a name never holds half-written bytes, and clears what killed
 * writes left behind. Both writers take the same road: a name from TijdelijkSjabloon in the
 * target's own folder, the bytes written to it, the test hook, then a system call that gives the
 * file its final name. If the temporary file was taken away in between, they go round once more,
 * and after a second loss they give up. The cleaner finds leftovers through IsTijdelijkeNaam, so
 * its pattern and the template must change together.
 */
#include "Bestandskenmerk.h"

#include "Houder.h"
#include "Samenschrijven.h"
#include "Schijfacties.h"
#include "Wijzigingsverslag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QByteArray Naam(const QString& pad) { return QFile::encodeName(pad); }

// A test's hook between the writing of a temporary file and its rename.
std::function<void(const QString&)>& VoorHernoemenHaak() {
    static std::function<void(const QString&)> haak;
    return haak;
}

// Returns false so that a caller can fail in one statement; errno goes in as an argument, read
// before another call can change it.
bool Zet(QString* fout, int e) {
    if (fout) *fout = SysteemReden(e);
    return false;
}

}  // namespace

bool SchrijfAlles(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
        // other 6.
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool IsAlleenLezen(const QString& pad) {
    struct stat st;
    if (pad.isEmpty() || ::stat(Naam(pad).constData(), &st) != 0) return false;
    // 0222 is the write bit of owner, group and others: 0444 counts as read-only, 0644 does not.
    return (st.st_mode & 0222) == 0;
}

bool ZetAlleenLezen(const QString& pad, bool aan, QString* fout) {
    struct stat st;
    if (::stat(Naam(pad).constData(), &st) != 0) return Zet(fout, errno);
    // Setuid, setgid and sticky bits are carried over. 0664 becomes 0444 with the mark, and 0644
    // when it is taken away again: the group does not get its write bit back.
    const mode_t nieuw = aan ? (st.st_mode & 07777 & ~0222) : ((st.st_mode & 07777) | 0200);
    if (::chmod(Naam(pad).constData(), nieuw) != 0) return Zet(fout, errno);
    return true;
}

QByteArray TijdelijkSjabloon(const QString& map, const QString& doelNaam) {
    // In the target's folder because a rename cannot cross file systems; the leading dot is what
    // the cleaner's ".*" listing looks for.
    return Naam(map + QStringLiteral("/.") + doelNaam + QStringLiteral(".~tlm") + EigenMerkInNaam() + QStringLiteral("-XXXXXX"));
}

bool IsTijdelijkeNaam(const QString& naam, long long* proces, QString* computer) {
    static const QRegularExpression patroon(QStringLiteral("^\\..+\\.~tlm(\\d{1,10})") + MerkInNaamPatroon());
    const QRegularExpressionMatch m = patroon.match(naam);
    if (!m.hasMatch()) return false;
    if (proces) *proces = m.captured(1).toLongLong();
    if (computer) *computer = ComputerUitBestandsnaam(m.captured(2));
    return true;
}

bool SchrijfViaTijdelijkPad(const QString& pad, const QByteArray& inhoud, QString* fout) {
    NoteerWijziging("schrijf", pad);
    const BinnenWijziging binnen;
    // A link is written through: the file it points to gets the new bytes, the link stays.
    const QFileInfo info(pad);
    const QString doel = info.isSymLink() ? info.symLinkTarget() : pad;
    struct stat bestaand;
    // A folder is refused before anything is written; a target that does not exist yet passes and
    // is made.
    if (::stat(Naam(doel).constData(), &bestaand) == 0 && S_ISDIR(bestaand.st_mode)) return Zet(fout, EISDIR);
    const QFileInfo doelInfo(doel);
    for (int poging = 1;; ++poging) {
        QByteArray tijdelijk = TijdelijkSjabloon(doelInfo.absolutePath(), doelInfo.fileName());
        // On disk before the name changes, with the permissions of the file it replaces.
        if (!SchrijfNieuwBestand(tijdelijk, inhoud, doel, fout)) return false;
        if (VoorHernoemenHaak()) VoorHernoemenHaak()(QFile::decodeName(tijdelijk));
        if (::rename(tijdelijk.constData(), Naam(doel).constData()) == 0) return true;
        // Kept now, because the lstat and unlink below can overwrite errno.
        const int e = errno;
        // Gone from a folder that is still there: removed by another start (one on another
        // computer that took it for a leftover), not a fault of this write.
        struct stat st;
        // ENOENT from rename can mean that the temporary file or its folder is gone; only the
        // first is worth another try.
        const bool weggehaald = e == ENOENT && ::lstat(tijdelijk.constData(), &st) != 0 && errno == ENOENT &&
                                ::stat(Naam(doelInfo.absolutePath()).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        if (!weggehaald) {
            ::unlink(tijdelijk.constData());
            return Zet(fout, e);
        }
        if (poging < 2) continue;
        if (fout)
            *fout = QStringLiteral("het tijdelijke bestand waarin het werd geschreven, is twee keer weggehaald voordat het "
                                   "zijn plaats kon innemen (door een programma dat intussen werd gestart, misschien op een "
                                   "andere computer van de club); '") +
                    QDir::toNativeSeparators(doel) + QStringLiteral("' is gebleven zoals het was");
        return false;
    }
}

NieuwBestand MaakBestandAlsNieuwPad(const QString& pad, const QByteArray& inhoud, QString* fout) {
    NoteerWijziging("maak", pad);
    const BinnenWijziging binnen;
    struct stat st;
    const QByteArray doel = Naam(pad);
    // lstat also sees a link that points nowhere, and so counts its name as taken. This check only
    // saves work: the naming step below decides.
    if (::lstat(doel.constData(), &st) == 0) return NieuwBestand::WasEr;
    const QFileInfo info(pad);
    for (int poging = 1;; ++poging) {
        QByteArray tijdelijk = TijdelijkSjabloon(info.absolutePath(), info.fileName());
        if (!SchrijfNieuwBestand(tijdelijk, inhoud, pad, fout)) return NieuwBestand::Mislukt;
        if (VoorHernoemenHaak()) VoorHernoemenHaak()(QFile::decodeName(tijdelijk));
        // A second name for the written file, which the system refuses when the name is taken;
        // a file system without such names moves it there on the same terms.
        bool verplaatst = false;
        int r = ::link(tijdelijk.constData(), doel.constData());
        int e = r == 0 ? 0 : errno;
        // Errors that can mean hard links are not to be had here, or no more of them for this
        // file. EEXIST is not among them, so a taken name goes straight on to WasEr.
        if (r != 0 && (e == EPERM || e == EOPNOTSUPP || e == ENOSYS || e == EMLINK)) {
            r = ::renameat2(AT_FDCWD, tijdelijk.constData(), AT_FDCWD, doel.constData(), RENAME_NOREPLACE);
            e = r == 0 ? 0 : errno;
            verplaatst = r == 0;
        }
        if (r == 0) {
            // After link the file has two names and the temporary one must go; after the move it
            // has only its final one.
            if (!verplaatst) ::unlink(tijdelijk.constData());
            return NieuwBestand::Gemaakt;
        }
        // Gone from a folder that is still there: removed by another start, as above.
        const bool weggehaald = e == ENOENT && ::lstat(tijdelijk.constData(), &st) != 0 && errno == ENOENT &&
                                ::stat(Naam(info.absolutePath()).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        // Comes before the EEXIST return, so that WasEr leaves no temporary file either.
        if (!weggehaald) ::unlink(tijdelijk.constData());
        if (e == EEXIST) return NieuwBestand::WasEr;
        if (weggehaald && poging < 2) continue;
        if (!weggehaald) static_cast<void>(Zet(fout, e));
        else if (fout)
            *fout = QStringLiteral("het tijdelijke bestand waarin het werd geschreven, is twee keer weggehaald voordat het "
                                   "zijn plaats kon innemen (door een programma dat intussen werd gestart, misschien op een "
                                   "andere computer van de club); '") +
                    QDir::toNativeSeparators(pad) + QStringLiteral("' is niet gemaakt");
        return NieuwBestand::Mislukt;
    }
}

void ZetVoorHernoemen(std::function<void(const QString& tijdelijk)> haak) { VoorHernoemenHaak() = std::move(haak); }

int RuimTijdelijkeBestandenOpPad(const QString& map, QStringList* andereComputers) {
    // An empty path would make QDir list the current folder.
    if (map.isEmpty()) return 0;
    const QStringList namen = QDir(map).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    int weg = 0;
    for (const QString& naam : namen) {
        long long proces = 0;
        QString computer;
        if (!IsTijdelijkeNaam(naam, &proces, &computer)) continue;
        // A program of the suite that still runs, here or on another computer, may be writing it now.
        const QByteArray pad = Naam(map + u'/' + naam);
        if (HouderKanLopen(HouderVanBestand(QFile::decodeName(pad), computer, proces), map)) continue;
        struct stat st;
        // A link or other special entry with such a name is left alone.
        if (::lstat(pad.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(pad.constData()) != 0) continue;
        ++weg;
        // A computer is named only after a file of its has really gone, and once; the list is
        // added to, not emptied first.
        if (andereComputers && !computer.isEmpty() && computer != ComputerNaam() && !andereComputers->contains(computer))
            *andereComputers << computer;
    }
    return weg;
}

}  // namespace platform
