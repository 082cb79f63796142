#pragma once
// What every fuzzing entry shares: a Qt application object, one scratch folder for the
// run (in memory where the machine has /dev/shm), and the input written there as the file
// the reader expects.

#include "Delen.h"
#include "Melding.h"
#include "Tabel2.h"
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
#include <initializer_list>
#include <utility>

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

// A copy of the demo club in the scratch folder, made at the first call: <scratch>/club.
inline QString KopieerClub() {
    const QString p = Map() + QStringLiteral("/club");
    QDir(p).removeRecursively();
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), p);
    return p;
}
inline const QString& Club() {
    static const QString pad = KopieerClub();
    return pad;
}
// The club copied anew, as the demo has it: what one reading wrote in it goes.
inline void NieuweClub() {
    Club();
    KopieerClub();
}

// The warnings and errors the program showed through `m` (not what it told or asked),
// added to `u`.
inline Uitkomst& Neem(Uitkomst& u, const tlm::TestMeldingen& m) {
    for (const auto& g : m.getoond)
        if (g.soort == tlm::MeldingSoort::Waarschuwing || g.soort == tlm::MeldingSoort::Fout) u.meldingen << g.tekst;
    return u;
}
inline Uitkomst Van(const tlm::TestMeldingen& m) {
    Uitkomst u;
    return Neem(u, m);
}
// A reason a reader gave in words: `pad` named, as the program shows it.
inline void Reden(Uitkomst& u, const QString& pad, const QString& reden) {
    u.meldingen << QStringLiteral("'") + pad + QStringLiteral("': ") + reden;
}

// The deals of a deal table as a text: each board's row (columns 1 to 22) that holds a number.
inline QString SpelTekst(const tlm::TekstTabel& t) {
    QStringList rijen;
    for (int r = 0; r <= t.bovenRij(); ++r) {
        if (t.waarde(r, 1).isEmpty()) continue;
        QStringList cellen;
        for (int k = 1; k <= 22; ++k) cellen << t.waarde(r, k);
        rijen << cellen.join(u',');
    }
    return rijen.join(u'|');
}

// A path as the club holds it: relative to the club folder ("." for the folder itself), with
// "/" between its parts; a path outside the club as it stands.
inline QString InClub(const QString& pad) {
    if (pad.isEmpty()) return pad;
    const QString club = QDir::cleanPath(Club());
    const QString p = QDir::cleanPath(QDir::fromNativeSeparators(pad));
    if (p == club) return QStringLiteral(".");
    if (p.startsWith(club + u'/')) return p.mid(club.size() + 1);
    return p;
}

// The settings a program took from a file, each as "<program> <KEY>" in the outcome's values.
inline void Instellingen(Uitkomst& u, const QString& programma, std::initializer_list<std::pair<const char*, QString>> waarden) {
    for (const auto& [sleutel, waarde] : waarden) u.waarden[programma + u' ' + QLatin1String(sleutel)] = waarde;
}

// Writes the bytes over <club>/<naam>.
inline QString SchrijfInClub(const QString& naam, const QByteArray& inhoud) {
    Club();
    return Schrijf(QStringLiteral("club/") + naam, inhoud);
}

}  // namespace fuzz
