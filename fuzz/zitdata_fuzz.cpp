// Fuzzing the line table of a session (Zitdata.txt): the session "Demo dinsdag" of the demo club
// with the input as its Zitdata.txt, chosen and its result made as the main program does.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/Zitdata.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Zitting(QStringLiteral("Demo dinsdag"));
    fuzz::seatora::Zitting();
    fuzz::zkexporter::Zitting();
    fuzz::tlmpublish::Start();
    return 0;
}
