// Readers and writers of the suite, and the encoder of its Windows-1252 files, whose answers
// are used (as it stands) or dropped (with TLM_NEGEER). Only compiled, never run: see
// Genegeerd.cmake.
#include "AccessBestand.h"
#include "Bestanden.h"
#include "MappenIni.h"
#include "Tekst.h"

int GenegeerdeResultaten(const QString& pad, const platform::AccessBron& db) {
#ifdef TLM_NEGEER
    tlm::LeesTekstBestand(pad);
    tlm::LeesRegels(pad);
    tlm::SchrijfAtomair(pad, QByteArray("x"));
    tlm::SchrijfRegelsAtomair(pad, {QStringLiteral("x")});
    tlm::LeesMappenIni(pad);
    db.leesTabel(QStringLiteral("x"));
    tlm::CodeerCp1252(pad);
    tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(pad));
    return 0;
#else
    int goed = 0;
    if (tlm::LeesTekstBestand(pad)) ++goed;
    if (tlm::LeesRegels(pad)) ++goed;
    if (tlm::SchrijfAtomair(pad, QByteArray("x"))) ++goed;
    if (tlm::SchrijfRegelsAtomair(pad, {QStringLiteral("x")})) ++goed;
    if (tlm::LeesMappenIni(pad)) ++goed;
    if (db.leesTabel(QStringLiteral("x")).has_value()) ++goed;
    if (tlm::CodeerCp1252(pad).heel()) ++goed;
    if (tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(pad))) ++goed;
    return goed;
#endif
}
