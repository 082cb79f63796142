// A writer of a Windows-1252 file that would take its text past the one encoder: compiled with
// each TLM_LANGS way it must not build (Genegeerd.cmake); without one, the way through the
// encoder, it builds. Only compiled, never run.
#include "Bestanden.h"
#include "Samenopslag.h"
#include "Tekst.h"

bool LangsDeCodering(const QString& pad, const QString& tekst) {
#if TLM_LANGS == 1
    return tlm::SchrijfAtomair(pad, tlm::NaarCp1252(tekst));   // the encoder that made "?" unheard is gone
#elif TLM_LANGS == 2
    const QByteArray b = tlm::CodeerCp1252(tekst);   // no bytes without the letters it could not hold
    return tlm::SchrijfAtomair(pad, b);
#elif TLM_LANGS == 3
    return tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tekst).bytes());   // bytes only once asked whether there are any
#elif TLM_LANGS == 4
    return tlm::SchrijfAllesAtomair(tlm::Opslag::Proef, {{pad, tlm::CodeerCp1252(tekst).bytes()}});
#else
    return tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tekst)) && tlm::SchrijfAllesAtomair(tlm::Opslag::Proef, {{pad, tlm::CodeerCp1252(tekst)}});
#endif
}
