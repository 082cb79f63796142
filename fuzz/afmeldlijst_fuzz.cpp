// Fuzzing an absence list (.TLMafm) as the seating program, the absence address and the absence-list editor read it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Afmeldlijsten/Demo dinsdag.TLMafm"), invoer);
    fuzz::gemeen::Afmeldlijst(invoer, pad);
    fuzz::seatora::Afmeldlijst(pad);
    fuzz::absence::Afmeldlijst(pad);
    return 0;
}
