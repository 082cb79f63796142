// Fuzzing an absence list (.TLMafm) as the seating program and the absence address read it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Afmeldlijsten/Demo dinsdag.TLMafm"), invoer);
    fuzz::gemeen::Afmeldlijst(invoer);
    fuzz::seatora::Afmeldlijst(pad);
    return 0;
}
