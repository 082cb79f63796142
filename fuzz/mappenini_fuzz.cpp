// Fuzzing the hand-over file Mappen.ini as every program of the suite reads it at its start, and what each then reads of the session it names.
#include "Delen.h"
#include "FuzzHulp.h"
#include "MappenIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Mappen.ini"), invoer);
    tlm::LeesMappenIni(pad);
    fuzz::seatora::Zitting();
    fuzz::ranking::Sessie();
    fuzz::rosterix::Leden();
    fuzz::tlmpublish::Start();
    fuzz::primavo::Start();
    fuzz::grandelo::Start();
    fuzz::quadrilo::Start();
    fuzz::zkexporter::Zitting();
    return 0;
}
