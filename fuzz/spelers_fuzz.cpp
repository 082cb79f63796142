// Fuzzing the pairs file of a session (Spelers.txt): the session "Demo dinsdag" of the demo club
// with the input as its Spelers.txt, chosen and its result made as the main program does.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/Spelers.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Zitting(QStringLiteral("Demo dinsdag"));
    fuzz::seatora::Zitting();
    fuzz::tlmpublish::Start();
    fuzz::rosterix::RevSpelers(fuzz::Pad(QStringLiteral("club/Zittingen/Demo dinsdag/Spelers.txt")));
    return 0;
}
