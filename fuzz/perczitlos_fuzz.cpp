// Fuzzing a single session's result file PercZit.txt as the analyses and lists read it.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modPercRaden.h"
#include "Scorebriefjes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/PercZit.txt"), invoer);
    fuzz::TalmoroStaat t;
    if (talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) {
        modPercRaden::HaalParenEnUitslag(t.st, true, true);
        for (int l = 1; l <= t.st.LijnTabel.bovenRij(); ++l)
            for (int p = 1; p <= 8; ++p) Scorebriefjes::Lees_Zitperc(t.st, l, p);
    }
    fuzz::tlmpublish::Start();
    fuzz::ranking::Uitslag(fuzz::Pad(QStringLiteral("club/Zittingen/Demo dinsdag/PercZit.txt")));
    return 0;
}
