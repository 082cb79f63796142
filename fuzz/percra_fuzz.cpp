// Fuzzing the percentage guesses PercRa.txt of a session, read with its pairs and result.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/PercRa.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::PercRa();
    return 0;
}
