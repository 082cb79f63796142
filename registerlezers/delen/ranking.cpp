/*
 * Runs Ranking's register read on a club folder and reports the name and messages.
 */
#include "Lezertabel.h"

#include "Bestanden.h"
#include "Melding.h"
#include "RankStaat.h"
#include "modAlgemeen.h"

namespace registerlezers {

Lezer RankingLezer() {
    return {"Ranking", [](const QString& club) {
                tlm::TestMeldingen meldingen;
                ranking::RankStaat st{meldingen};
                st.ProgrammaMap = club;
                // Both folders are set before the read, which gets nothing but the state.
                st.SpelersMap = tlm::PadIn(club, QStringLiteral("TLMspelers"));
                ranking::modAlgemeen::LeesSpelerHoofdbestand(st);
                // The size test keeps index 100001 inside the list.
                return Start{st.SpelerNamen.size() > 100001 ? st.SpelerNamen[100001] : QString(), meldingen.teksten(), QString()};
            }};
}

}  // namespace registerlezers
