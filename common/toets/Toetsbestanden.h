#pragma once
// Files for the tests of every program: a copy of a folder (the demo club), a file that
// cannot be changed for as long as a test wants and a file that cannot be read.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>

namespace tlm::toets {

// Every file below `map` with its bytes, sorted (the lock of a session aside: it is the
// system's, not the club's), so that a test sees any write.
inline QStringList InhoudVan(const QString& map) {
    QStringList s;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(QStringLiteral(".lock"))) continue;
        QFile b(f);
        s << f.mid(map.size()) + u'=' + QString::fromLatin1((b.open(QIODevice::ReadOnly) ? b.readAll() : QByteArray()).toHex());
    }
    s.sort();
    return s;
}

// The bytes of the file at `pad`, or "<geen bestand>" when it cannot be opened (it is not
// there), so that a file that appears or goes shows in a comparison.
inline QByteArray Bytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

// Copies every file below `van` (hidden ones too) to the same place below `naar`, with its
// permissions; a file already there stays. (The system's own copy: many tests copy the demo
// club, some of them for every row of a table.)
inline void KopieerMap(const QString& van, const QString& naar) {
    namespace fs = std::filesystem;
    const fs::path bron(QFile::encodeName(QDir::cleanPath(van)).toStdString()),
        doel(QFile::encodeName(QDir::cleanPath(naar)).toStdString());
    std::error_code ec;
    for (fs::recursive_directory_iterator it(bron, ec), eind; !ec && it != eind; it.increment(ec)) {
        std::error_code e;   // (a file that cannot be copied is passed, as the others go on)
        if (!it->is_regular_file(e)) continue;
        const fs::path naarPad = doel / it->path().lexically_relative(bron);
        fs::create_directories(naarPad.parent_path(), e);
        fs::copy_file(it->path(), naarPad, fs::copy_options::none, e);
    }
}

// Makes a file or folder unchangeable for as long as it lives (chattr +i: the tests run as
// the system's administrator, whom plain permissions do not stop); `gelukt` is false where
// the file system does not allow it.
struct Onveranderbaar {
    QString pad;
    bool gelukt;
    explicit Onveranderbaar(QString p)
        : pad(std::move(p)), gelukt(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), pad}) == 0) {}
    ~Onveranderbaar() {
        if (gelukt) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), pad});
    }
    Onveranderbaar(const Onveranderbaar&) = delete;
    Onveranderbaar& operator=(const Onveranderbaar&) = delete;
};

// Makes `pad` a file that opens but fails when it is read, as a file on a failing disk does:
// a link to the memory file of the running process, whose first bytes no read can give
// (an input/output error). False where that cannot be made.
inline bool MaakLeesfoutBestand(const QString& pad) {
    QFile::remove(pad);
    QDir().mkpath(QFileInfo(pad).path());
    return QFile::link(QStringLiteral("/proc/self/mem"), pad);
}

// Writes `bytes` to the file at `pad`, its time of writing `secondenGeleden` seconds ago (a
// lock left by a program that ended a while ago); false when it cannot be written.
[[nodiscard]] inline bool SchrijfMetTijd(const QString& pad, const QByteArray& bytes, qint64 secondenGeleden = 0) {
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return false;
    f.close();
    if (secondenGeleden == 0) return true;
    QFile g(pad);
    return g.open(QIODevice::ReadWrite) &&
           g.setFileTime(QDateTime::currentDateTime().addSecs(-secondenGeleden), QFileDevice::FileModificationTime);
}

// The number of a process that ran and has ended (0 when none could be started).
inline qint64 GeeindigdProces() {
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted()) return 0;
    const qint64 id = p.processId();
    p.waitForFinished();
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH ? id : 0;
}

}  // namespace tlm::toets
