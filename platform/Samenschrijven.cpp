/*
 * Builds and recognises the names of files that a save writes beside their targets, writes such
 * files to disk, and makes a mark that tells one run of a process from another. The template
 * functions put the process number and the computer in the name; IsKlaarNaam and IsNotaNaam take
 * them out again with patterns that must stay in step with those templates. The functions that
 * write files or folders return false on failure and leave the reason in fout, when the caller
 * gave one.
 */
#include "Samenschrijven.h"

#include "Bestandskenmerk.h"
#include "Houder.h"
#include "Schijfacties.h"
#include "Wijzigingsverslag.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QByteArray SsNaam(const QString& pad) { return QFile::encodeName(pad); }

bool SsZet(QString* fout, int e) {
    if (fout) *fout = SysteemReden(e);
    return false;
}

mode_t SsMasker() {
    // The mask can only be read by setting it, so it is put back at once. It is asked for once; a
    // later change of the mask is not seen here.
    static const mode_t masker = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return masker;
}

// The whole text of a small file of the system; empty when it cannot be read.
QByteArray SsSysteembestand(const char* pad) {
    const int fd = ::open(pad, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return QByteArray();
    QByteArray r;
    char blok[4096];
    for (;;) {
        const ssize_t n = ::read(fd, blok, sizeof blok);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        r.append(blok, n);
    }
    ::close(fd);
    return r;
}

}  // namespace

QString MerkInNaamPatroon() { return QStringLiteral("(?:@([A-Za-z0-9%._-]{1,200}))?-[A-Za-z0-9]{6}$"); }

QString EigenMerkInNaam() { return QString::number(::getpid()) + u'@' + ComputerInBestandsnaam(ComputerNaam()); }

QByteArray KlaarSjabloon(const QString& map, const QString& doelNaam) {
    return SsNaam(map + QStringLiteral("/.") + doelNaam + QStringLiteral(".~tlmnieuw") + EigenMerkInNaam() + QStringLiteral("-XXXXXX"));
}

namespace {

bool NaamVanProces(const QString& naam, const QRegularExpression& patroon, long long* proces, QString* computer) {
    const QRegularExpressionMatch m = patroon.match(naam);
    if (!m.hasMatch()) return false;
    // Group 1 is the process number from the caller's own pattern, group 2 the computer from
    // MerkInNaamPatroon; another group before these would shift both.
    if (proces) *proces = m.captured(1).toLongLong();
    if (computer) *computer = ComputerUitBestandsnaam(m.captured(2));
    return true;
}

}  // namespace

bool IsKlaarNaam(const QString& naam, long long* proces, QString* computer) {
    static const QRegularExpression patroon(QStringLiteral("^\\..+\\.~tlmnieuw(\\d{1,10})") + MerkInNaamPatroon());
    return NaamVanProces(naam, patroon, proces, computer);
}

QByteArray NotaSjabloon(const QString& map) {
    return SsNaam(map + QStringLiteral("/.tlmopslag") + EigenMerkInNaam() + QStringLiteral("-XXXXXX"));
}

bool IsNotaNaam(const QString& naam, long long* proces, QString* computer) {
    static const QRegularExpression patroon(QStringLiteral("^\\.tlmopslag(\\d{1,10})") + MerkInNaamPatroon());
    return NaamVanProces(naam, patroon, proces, computer);
}

bool SchrijfNieuwBestand(QByteArray& sjabloon, const QByteArray& inhoud, const QString& zoals, QString* fout) {
    NoteerWijziging("schrijf", QFile::decodeName(sjabloon));
    const BinnenWijziging binnen;
    struct stat bestaand;
    const bool bestond = !zoals.isEmpty() && ::stat(SsNaam(zoals).constData(), &bestaand) == 0 && S_ISREG(bestaand.st_mode);
    // mkostemp writes the final name into sjabloon, which is how the caller learns it.
    const int fd = ::mkostemp(sjabloon.data(), O_CLOEXEC);
    if (fd < 0) return SsZet(fout, errno);
    int e = 0;
    if (!SchrijfAlles(fd, inhoud.constData(), static_cast<size_t>(inhoud.size()))) e = errno;
    // mkostemp makes the file for its owner only, so the permissions are set here. With a mask of
    // 022 a new file gets 0666 & ~022 = 0644.
    if (e == 0 && ::fchmod(fd, bestond ? (bestaand.st_mode & 07777) : (0666 & ~SsMasker())) != 0) e = errno;
    if (e == 0 && ::fdatasync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) e = errno;
    // close can still report a write error; an earlier error is kept, being the first cause.
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e != 0) {
        ::unlink(sjabloon.constData());
        return SsZet(fout, e);
    }
    return true;
}

bool MaakNieuweMap(QByteArray& sjabloon, QString* fout) {
    if (::mkdtemp(sjabloon.data()) == nullptr) return SsZet(fout, errno);
    if (::chmod(sjabloon.constData(), 0777 & ~SsMasker()) != 0) {
        // Kept before rmdir, which may change errno.
        const int e = errno;
        ::rmdir(sjabloon.constData());
        return SsZet(fout, e);
    }
    return true;
}

bool SynchroniseerMap(const QString& map, QString* fout) {
    const int fd = ::open(SsNaam(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SsZet(fout, errno);
    int e = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EBADF) e = errno;
    ::close(fd);
    return e == 0 || SsZet(fout, e);
}

QString Procesmerk(long long proces) {
    if (proces <= 0 || proces > 0x7fffffff) return QString();
    const QByteArray start = SsSysteembestand(("/proc/" + QByteArray::number(proces) + "/stat").constData());
    // The fields after the program's name (which may hold blanks and brackets): the 20th of
    // them is the moment the process started, counted from the start of the system.
    const qsizetype haak = start.lastIndexOf(')');
    if (haak < 0) return QString();
    // Skips the bracket and the blank after it, so index 0 is the process state and index 19 the
    // start time.
    const QList<QByteArray> velden = start.mid(haak + 2).split(' ');
    if (velden.size() < 20) return QString();
    const QByteArray systeem = SsSysteembestand("/proc/sys/kernel/random/boot_id").trimmed();
    // The start time counts from the system's start, so alone it says too little after a restart;
    // the boot_id in front makes the pair differ.
    return QString::fromLatin1(systeem + '/' + velden.at(19));
}

}  // namespace platform
