/*
 * Copies, renames and removes files and folders, makes folders, and turns failures into Dutch
 * sentences for the user. Each public function that changes the disk first calls NoteerWijziging,
 * then does the work, and on failure passes the error number through SysteemReden into a sentence
 * that Zet stores in fout. BekendPad keeps the temporary names out of those sentences.
 * HernoemBestandPad falls back on KopieerNaar, the same routine that KopieerBestandPad uses, when
 * the target lies on another disk. errno has to be read before another call can change it.
 */
#include "Schijfacties.h"
#include "Wijzigingsverslag.h"

#include "Bestandskenmerk.h"
#include "Samenschrijven.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <locale.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

QByteArray Naam(const QString& pad) { return QFile::encodeName(pad); }

bool Bestaat(const QString& pad) {
    // lstat looks at a link itself, so a link whose target is gone still counts as holding the
    // name.
    struct stat st;
    return ::lstat(Naam(pad).constData(), &st) == 0;
}

// True when the last part of `pad` is one of the suite's temporary names.
bool IsTijdelijkPad(const QString& pad) {
    const QString naam = QFileInfo(pad).fileName();
    return IsTijdelijkeNaam(naam) || IsKlaarNaam(naam);
}

// "Het bestand 'x' kan niet worden <actie>: <reden>."; a temporary file as the new version of
// the file the user knows.
QString Zin(const QString& wat, const QString& pad, const QString& actie, int fout) {
    const QString onderwerp = IsTijdelijkPad(pad) ? QStringLiteral("De nieuwe versie van ") + wat.left(1).toLower() + wat.mid(1) : wat;
    return onderwerp + QStringLiteral(" '") + BekendPad(pad) + QStringLiteral("' kan niet worden ") + actie +
           QStringLiteral(": ") + SysteemReden(fout) + u'.';
}

bool Zet(QString* fout, const QString& tekst) {
    if (fout) *fout = tekst;
    return false;
}

// The copy itself; `fout` gets the errno of the first failure.
bool KopieerNaar(const QString& bron, const QString& doel, bool vervangen, int& fout) {
    const int in = ::open(Naam(bron).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        fout = errno;
        return false;
    }
    struct stat st;
    if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
        fout = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(in);
        return false;
    }
    const QFileInfo doelInfo(doel);
    // The temporary file stands in the folder of the target because rename and link work only
    // within one file system.
    QByteArray tijdelijk = TijdelijkSjabloon(doelInfo.absolutePath(), doelInfo.fileName());
    const int uit = ::mkostemp(tijdelijk.data(), O_CLOEXEC);
    if (uit < 0) {
        fout = errno;
        ::close(in);
        return false;
    }
    bool goed = true;
    char blok[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, blok, sizeof blok);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !SchrijfAlles(uit, blok, static_cast<size_t>(n)))) {
            fout = errno;
            goed = false;
            break;
        }
        if (n == 0) break;
    }
    // mkostemp gave the file owner-only permissions, so it takes those of the source. The data
    // goes to disk before the file gets its name; otherwise a power cut could leave the name on a
    // file with missing content.
    if (goed && (::fchmod(uit, st.st_mode & 07777) != 0 || ::fdatasync(uit) != 0)) {
        fout = errno;
        goed = false;
    }
    ::close(in);
    if (::close(uit) != 0 && goed) {
        fout = errno;
        goed = false;
    }
    // Up to here the target is untouched; a failure above costs only the temporary file.
    if (goed) {
        // Without replacing, the copy takes the name only when nothing holds it (also not a
        // file that came there meanwhile).
        if (vervangen ? ::rename(tijdelijk.constData(), Naam(doel).constData()) != 0
                      : ::link(tijdelijk.constData(), Naam(doel).constData()) != 0) {
            fout = errno;
            goed = false;
        }
    }
    // After rename the temporary name is gone by itself. After link the file has two names, so the
    // temporary one goes here, as it does after a failure.
    if (!goed || !vervangen) ::unlink(tijdelijk.constData());
    return goed;
}

QString CLocaleReden(int e) {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? QString::fromLocal8Bit(::strerror_l(e, c)) : QString();
}

// The system's text of a reason in the languages it may be given in: the system's own now,
// English, and Dutch (a club's computer).
QStringList Teksten(int e) {
    // newlocale gives null where this locale is not installed; the Dutch text is then left out.
    static const locale_t nl = ::newlocale(LC_ALL_MASK, "nl_NL.UTF-8", static_cast<locale_t>(nullptr));
    QStringList t{QString::fromLocal8Bit(std::strerror(e)), CLocaleReden(e)};
    if (nl) t << QString::fromUtf8(::strerror_l(e, nl));
    // An empty text must go: NederlandseReden would find it at position 0 of whatever it searches.
    t.removeAll(QString());
    return t;
}

}  // namespace

QString BekendPad(const QString& pad) {
    QStringList delen = QDir::fromNativeSeparators(pad).split(u'/');
    // Each part is looked at, so a file inside a temporary folder also gets its known path.
    // '.brief.txt.~tlmnieuw12@pc-Ab3dE9' loses its first dot and all from '.~tlm' on, which leaves
    // 'brief.txt'.
    for (QString& d : delen)
        if (IsTijdelijkeNaam(d) || IsKlaarNaam(d)) d = d.mid(1).section(QStringLiteral(".~tlm"), 0, 0);
    return QDir::toNativeSeparators(delen.join(u'/'));
}

QString SysteemReden(int fout) {
    switch (fout) {
        case EACCES: return QStringLiteral("geen toegang (het bestand of de map is afgeschermd)");
        case EPERM: return QStringLiteral("de actie is niet toegestaan (het bestand of de map is beveiligd)");
        case ENOSPC: return QStringLiteral("de schijf is vol");
        case EDQUOT: return QStringLiteral("de ruimte op de schijf voor deze gebruiker is op");
        case EROFS: return QStringLiteral("de schijf kan alleen worden gelezen");
        case ENOENT: return QStringLiteral("het bestand of de map bestaat niet");
        case EEXIST: return QStringLiteral("er staat al een bestand of map met die naam");
        case ENOTEMPTY: return QStringLiteral("de map is niet leeg");
        case EISDIR: return QStringLiteral("het is een map");
        case ENOTDIR: return QStringLiteral("een deel van het pad is geen map");
        case EBUSY: return QStringLiteral("het bestand of de map is in gebruik");
        case ETXTBSY: return QStringLiteral("het bestand is in gebruik");
        case EIO: return QStringLiteral("de schijf gaf een lees- of schrijffout");
        case ENAMETOOLONG: return QStringLiteral("de naam is te lang");
        case EMFILE:
        case ENFILE: return QStringLiteral("er zijn te veel bestanden open");
        case ELOOP: return QStringLiteral("het pad heeft te veel koppelingen");
        case EXDEV: return QStringLiteral("het doel ligt op een andere schijf");
        case EFBIG: return QStringLiteral("het bestand wordt te groot");
        case ENOMEM: return QStringLiteral("er is te weinig geheugen");
        case EINVAL: return QStringLiteral("de naam of de actie is ongeldig");
        case EMLINK: return QStringLiteral("de map heeft te veel bestanden");
        default: return QStringLiteral("systeemfout %1 (%2)").arg(fout).arg(CLocaleReden(fout));
    }
}

QString NederlandseReden(const QString& qtReden) {
    // A reason added to SysteemReden is recognised here only once its number is in this list too.
    // Earlier numbers win when two texts fit.
    static const int kFouten[] = {EACCES, EPERM,   ENOSPC, EDQUOT,       EROFS,  ENOENT, EEXIST, ENOTEMPTY, EISDIR,
                                  ENOTDIR, EBUSY, ETXTBSY, EIO, ENAMETOOLONG, EMFILE, ENFILE, ELOOP,  EXDEV,     EFBIG};
    const QString t = qtReden.trimmed();
    // The whole text is compared with each reason first, so that an exact match is not decided by
    // a shorter reason found inside it.
    for (int e : kFouten)
        for (const QString& s : Teksten(e))
            if (t.compare(s, Qt::CaseInsensitive) == 0) return SysteemReden(e);
    // A reason inside a longer text.
    for (int e : kFouten)
        for (const QString& s : Teksten(e)) {
            const qsizetype i = t.indexOf(s, 0, Qt::CaseInsensitive);
            // Only the found words change: 'Fout: Permission denied' keeps 'Fout: ' and gets the
            // Dutch reason behind it.
            if (i >= 0) return QString(t).replace(i, s.size(), SysteemReden(e));
        }
    return qtReden;
}

bool KopieerBestandPad(const QString& van, const QString& naar, QString* fout, BestaandDoel bestaand) {
    NoteerWijziging("kopieer", van, naar);
    const BinnenWijziging binnen;
    const QString& bron = van;
    const QString& doel = naar;
    const auto mislukt = [&](int e) {
        return Zet(fout, QStringLiteral("Het bestand '") + BekendPad(bron) + QStringLiteral("' kan niet worden gekopieerd naar '") +
                             BekendPad(doel) + QStringLiteral("': ") + SysteemReden(e) + u'.');
    };
    // Refuses before any data is copied. KopieerNaar guards the same rule again with link, for a
    // target that appears during the copy.
    if (bestaand == BestaandDoel::Weigeren && Bestaat(doel)) return mislukt(EEXIST);
    int e = 0;
    if (!KopieerNaar(bron, doel, bestaand == BestaandDoel::Vervangen, e)) return mislukt(e);
    return true;
}

bool HernoemBestandPad(const QString& van, const QString& naar, QString* fout, BestaandDoel bestaand) {
    NoteerWijziging("hernoem", van, naar);
    const BinnenWijziging binnen;
    const QString& bron = van;
    const QString& doel = naar;
    const auto mislukt = [&](int e) {
        const bool map = QFileInfo(bron).isDir();
        // A new version written beside its place, failing to take it: the file the user
        // knows, not the temporary name.
        if (IsTijdelijkPad(bron) && BekendPad(bron) == BekendPad(doel))
            return Zet(fout, (map ? QStringLiteral("De map '") : QStringLiteral("Het bestand '")) + BekendPad(doel) +
                                 QStringLiteral("' kan niet worden vervangen door ") +
                                 (map ? QStringLiteral("de nieuw opgebouwde map: ") : QStringLiteral("zijn nieuwe versie: ")) +
                                 SysteemReden(e) + u'.');
        return Zet(fout, (IsTijdelijkPad(bron) ? (map ? QStringLiteral("De nieuwe versie van de map '") : QStringLiteral("De nieuwe versie van het bestand '"))
                                               : (map ? QStringLiteral("De map '") : QStringLiteral("Het bestand '"))) +
                             BekendPad(bron) + QStringLiteral("' kan niet worden hernoemd tot '") + BekendPad(doel) +
                             QStringLiteral("': ") + SysteemReden(e) + u'.');
    };
    // Stands before the test for equal names, so that a missing file renamed to itself is a
    // failure, not a success.
    if (!Bestaat(bron)) return mislukt(ENOENT);
    // Must come before the refusal below, where the file would find itself as an existing target.
    if (doel == bron) return true;
    if (bestaand == BestaandDoel::Weigeren && Bestaat(doel)) return mislukt(EEXIST);
    if (::rename(Naam(bron).constData(), Naam(doel).constData()) == 0) return true;
    const int e = errno;
    // Only a file is carried over to another disk; a folder gives the EXDEV reason instead.
    if (e != EXDEV || QFileInfo(bron).isDir()) return mislukt(e);
    // Another disk: a copy, and then the original goes.
    int ke = 0;
    if (!KopieerNaar(bron, doel, true, ke)) return mislukt(ke);
    if (::unlink(Naam(bron).constData()) != 0) {
        // The copy already stands at the target here, so both files exist although the result is
        // false. The message says that the copying was done and the removal was not.
        const int ve = errno;
        return Zet(fout, Zin(QStringLiteral("Het bestand"), bron, QStringLiteral("verwijderd na het kopiëren naar '") +
                                                                     QDir::toNativeSeparators(doel) + u'\'',
                             ve));
    }
    return true;
}

bool VerwijderBestandPad(const QString& pad, QString* fout) {
    NoteerWijziging("weg", pad);
    const QString& p = pad;
    // A file that is already gone counts as removed, so a repeated call succeeds.
    if (::unlink(Naam(p).constData()) == 0 || errno == ENOENT) return true;
    return Zet(fout, Zin(QStringLiteral("Het bestand"), p, QStringLiteral("verwijderd"), errno));
}

bool MaakMapPad(const QString& pad, QString* fout) {
    NoteerWijziging("map", pad);
    const QString p = QDir::cleanPath(pad);
    if (p.isEmpty()) return Zet(fout, QStringLiteral("Een map zonder naam kan niet worden gemaakt."));
    // Every folder on the way, from the top down.
    qsizetype i = p.startsWith(u'/') ? 1 : 0;
    for (;;) {
        // '/a/b/c' gives '/a', '/a/b' and '/a/b/c' in turn. The search starts behind a leading
        // slash, which would otherwise give an empty first part.
        const qsizetype slash = p.indexOf(u'/', i);
        const QString deel = slash < 0 ? p : p.left(slash);
        struct stat st;
        // stat follows links, so a link to a folder serves as a folder on the way. EEXIST from
        // mkdir is accepted, as another process may have made the folder since this look.
        if (::stat(Naam(deel).constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return Zet(fout, Zin(QStringLiteral("De map"), p, QStringLiteral("gemaakt"), ENOTDIR));
        } else if (::mkdir(Naam(deel).constData(), 0777) != 0 && errno != EEXIST) {
            return Zet(fout, Zin(QStringLiteral("De map"), deel, QStringLiteral("gemaakt"), errno));
        }
        if (slash < 0) return true;
        i = slash + 1;
    }
}

bool VerwijderLegeMapPad(const QString& pad, QString* fout) {
    NoteerWijziging("mapweg", pad);
    const QString& p = pad;
    // rmdir refuses a folder that holds anything, so no content is lost here; the user then reads
    // 'de map is niet leeg'.
    if (::rmdir(Naam(p).constData()) == 0 || errno == ENOENT) return true;
    return Zet(fout, Zin(QStringLiteral("De map"), p, QStringLiteral("verwijderd"), errno));
}

namespace {

namespace fs = std::filesystem;

// Removes `p` (a folder with its content, a file, a link as a link); keeps the first failure.
void VerwijderBoom(const fs::path& p, QString& eerste) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link to a folder is removed as a link and that
    // folder's content stays.
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec) {
        if (ec.value() != ENOENT && eerste.isEmpty())
            eerste = Zin(QStringLiteral("Het bestand"), QString::fromStdString(p.string()), QStringLiteral("verwijderd"), ec.value());
        return;
    }
    const bool isMap = fs::is_directory(st);
    if (isMap) {
        fs::directory_iterator it(p, ec), eind;
        // The content goes first, because remove takes only an empty folder. A failure inside a
        // child does not stop the loop: the others are still tried.
        for (; !ec && it != eind; it.increment(ec)) VerwijderBoom(it->path(), eerste);
        if (ec && eerste.isEmpty())
            eerste = Zin(QStringLiteral("De map"), QString::fromStdString(p.string()), QStringLiteral("gelezen"), ec.value());
    }
    // When a child stayed, this folder fails too as not empty; eerste is then already filled, so
    // the child's own reason reaches the user.
    if (::remove(p.c_str()) != 0 && errno != ENOENT && eerste.isEmpty())
        eerste = Zin(isMap ? QStringLiteral("De map") : QStringLiteral("Het bestand"), QString::fromStdString(p.string()),
                     QStringLiteral("verwijderd"), errno);
}

}  // namespace

bool VerwijderMapMetInhoudPad(const QString& pad, QString* fout) {
    NoteerWijziging("boomweg", pad);
    const BinnenWijziging binnen;
    const QString& p = pad;
    if (!Bestaat(p)) return true;
    QString eerste;
    VerwijderBoom(fs::path(Naam(p).toStdString()), eerste);
    if (eerste.isEmpty()) return true;
    return Zet(fout, eerste);
}

}  // namespace platform
