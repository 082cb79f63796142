/*
 * Runs Grandelo's own register read on a club folder and returns the name at index 100001 with the
 * messages given.
 */
#include "Lezertabel.h"

#include "Melding.h"
#include "Staat.h"
#include "modTLM.h"

namespace registerlezers {

Lezer GrandeloLezer() {
    return {"Grandelo", [](const QString& club) {
                tlm::TestMeldingen meldingen;
                grandelo::Staat st{meldingen};
                st.DataMap = club;
                modTLM::LeesSpelerHoofdbestand(st);
                // A name list too short to hold index 100001 gives an empty name.
                return Start{st.SpelerNaam.size() > 100001 ? st.SpelerNaam[100001] : QString(), meldingen.teksten(), QString()};
            }};
}

}  // namespace registerlezers
