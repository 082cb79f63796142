// Fuzzing the control software's log BMProlog.log: its openings, lines and contracts, and the log
// transfer file.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::talmoro::Logboek(fuzz::SchrijfInClub(QStringLiteral("BMProlog.log"), fuzz::Bytes(data, size)));
    return 0;
}
