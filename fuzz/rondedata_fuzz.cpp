// Fuzzing a competition round's line table Rondedata.txt, read with the round's pairs.
#include "TalmoroHulp.h"
#include "modHoofdvenster.h"
#include "modZitData.h"
#include "modZitDefaults.h"
#include "Getallen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/Rondedata.txt"), invoer);
    fuzz::TalmoroStaat t;
    fuzz::CompStand(t.st);
    t.st.CompetitieModus = 1;
    t.st.optKiesComp = 1;
    if (modHoofdvenster::MaakPaden(t.st, QString()) && modZitData::LeesRondedata(t.st)) {
        t.st.MaxParen = 0;
        for (int i = 1; i <= t.st.LijnTabel.bovenRij(); ++i)
            t.st.MaxParen = std::max(t.st.MaxParen, tlm::GeheelDeel(tlm::Val(t.st.LijnTabel.waarde(i, 3))));
        // Only a crash counts here; a pairs file that does not fit is an answer like any other.
        static_cast<void>(modZitDefaults::LeesSpelersParen(t.st));
    }
    return 0;
}
