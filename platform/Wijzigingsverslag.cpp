#include "Wijzigingsverslag.h"

#include <QByteArray>
#include <QFile>

#include <sys/stat.h>

namespace platform {

namespace {

// The save this thread works for, and how deep it is inside a checked routine.
thread_local const char* tOpslag = nullptr;
thread_local int tDiepte = 0;

}  // namespace

void NoteerWijziging(const char* soort, const QString& pad, const QString& naar) {
    if (tDiepte > 0) return;
    const QByteArray verslag = qgetenv("TLM_WIJZIGINGEN");
    if (verslag.isEmpty()) return;
    // Removing what is not there, or making a folder that is, changes nothing.
    struct stat st;
    const bool er = ::lstat(QFile::encodeName(pad).constData(), &st) == 0;
    const QByteArray s(soort);
    if ((s == "weg" || s == "mapweg" || s == "boomweg") && !er) return;
    if (s == "map" && er) return;
    QFile f(QFile::decodeName(verslag));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write(QByteArray(soort) + '\t' + pad.toUtf8() + '\t' + naar.toUtf8() + '\t' + (tOpslag ? tOpslag : "") + '\n');
}

WijzigingenVanOpslag::WijzigingenVanOpslag(const char* naam) : m_vorige(tOpslag) {
    if (!tOpslag) tOpslag = naam;
}
WijzigingenVanOpslag::~WijzigingenVanOpslag() { tOpslag = m_vorige; }

BinnenWijziging::BinnenWijziging() { ++tDiepte; }
BinnenWijziging::~BinnenWijziging() { --tDiepte; }

}  // namespace platform
