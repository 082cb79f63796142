#pragma once
// Files for the tests of every program: a copy of a folder (the demo club) and a file that
// cannot be changed for as long as a test wants.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace tlm::toets {

// Copies every file below `van` (hidden ones too) to the same place below `naar`.
inline void KopieerMap(const QString& van, const QString& naar) {
    QDirIterator it(van, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString doel = naar + f.mid(van.size());
        QDir().mkpath(QFileInfo(doel).path());
        QFile::copy(f, doel);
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

}  // namespace tlm::toets
