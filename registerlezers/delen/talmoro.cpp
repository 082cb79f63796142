/*
 * Runs Talmoro's member read on a club folder and reports the name it holds for 100001 with what
 * was said, once both folders are set in the state.
 */
#include "Lezertabel.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "modAlgemeen_Spelers.h"

namespace registerlezers {

Lezer TalmoroLezer() {
    return {"Talmoro", [](const QString& club) {
                talmoro::TestOmgeving env;
                talmoro::Staat st{env.omgeving};
                st.ProgrammaMap = club;
                st.SpelersMap = tlm::PadIn(club, QStringLiteral("TLMspelers"));
                // The start reads the names and the players' fields (modAlgemeen::LeesLeden).
                const QString fout = modAlgemeen::LeesLeden(st);
                Start s{st.SpelerNamen[100001], env.meldingen.teksten(), QString()};
                // LeesLeden returns its error as text, which is added so that the caller sees it
                // among the messages.
                if (!fout.isEmpty()) s.gezegd << fout;
                return s;
            }};
}

}  // namespace registerlezers
