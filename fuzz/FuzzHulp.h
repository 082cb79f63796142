#pragma once
// What every fuzzing entry shares: a Qt application object, one scratch folder for the
// run (in memory where the machine has /dev/shm), and the input written there as the file
// the reader expects.

#include "Toetsbestanden.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// The scratch folder of this run, made at the first call and removed at the end.
inline const QString& Map() {
    static int argc = 1;
    static char naam[] = "fuzz";
    static char* argv[] = {naam, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    static QTemporaryDir tmp(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/tlmfuzz-XXXXXX")
                                                       : QDir::tempPath() + QStringLiteral("/tlmfuzz-XXXXXX"));
    static const QString pad = tmp.path();
    return pad;
}

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Writes the bytes as <scratch>/<naam> (sub folders made) and gives the full path.
inline QString Schrijf(const QString& naam, const QByteArray& inhoud) {
    const QString pad = Map() + u'/' + naam;
    const int slash = pad.lastIndexOf(u'/');
    QDir().mkpath(pad.left(slash));
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(inhoud);
    return pad;
}

inline QString Schrijf(const QString& naam, const uint8_t* data, size_t size) {
    return Schrijf(naam, Bytes(data, size));
}

inline QString Pad(const QString& naam) { return Map() + u'/' + naam; }

using tlm::toets::KopieerMap;

// A copy of the demo club in the scratch folder, made once: <scratch>/club.
inline const QString& Club() {
    static const QString pad = [] {
        const QString p = Map() + QStringLiteral("/club");
        KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), p);
        return p;
    }();
    return pad;
}

// Writes the bytes over <club>/<naam>.
inline QString SchrijfInClub(const QString& naam, const QByteArray& inhoud) {
    Club();
    return Schrijf(QStringLiteral("club/") + naam, inhoud);
}

}  // namespace fuzz
