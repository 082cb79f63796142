// Fuzzing the movement list Schemas.txt: its index, the rounds of every schema in it and a session
// result that uses them.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Schemas.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Schemas();
    fuzz::seatora::Schemas();
    return 0;
}
