// Fuzzing the member file TLMspelers.txt as the main program reads it at its start.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modHoofdvenster.h"
#include "Ledenbestand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("TLMspelers/TLMspelers.txt"), invoer);
    fuzz::TalmoroStaat t;
    modHoofdvenster::LeesSpelersEnGroepen(t.st);
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(tlm::LeesLedenVelden(t.st.SpelersMap));
    fuzz::seatora::Zitting();
    fuzz::ranking::Sessie();
    fuzz::rosterix::Leden();
    fuzz::tlmpublish::Start();
    fuzz::primavo::Start();
    fuzz::grandelo::Start();
    fuzz::absence::WebkaloLeden(t.st.SpelersMap);
    return 0;
}
