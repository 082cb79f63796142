// Fuzzing the movement list Schemas.txt: its index, the rounds of every schema in it and a session
// result that uses them.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modHaalSchemadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Schemas.txt"), invoer);
    fuzz::TalmoroStaat t;
    if (modHaalSchemadata::LeesSchemaIndex(t.st))
        for (int n = 0; n <= t.st.MaxSchemaNr && n < 64; ++n)
            // Only a crash counts here: the answers are dropped on purpose.
            if (!t.st.SchemaIndex.value(n).isEmpty()) static_cast<void>(modHaalSchemadata::LeesSchemaRondes(t.st, 1, n));
    fuzz::ZittingUitslag(t.st, QStringLiteral("Demo dinsdag"));
    fuzz::seatora::Schemas();
    return 0;
}
