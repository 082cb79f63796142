/*
 * Runs Primavo's register read on a club folder and returns the name and messages it gave.
 */
#include "Lezertabel.h"

#include "Melding.h"
#include "Staat.h"
#include "modTLM.h"

namespace registerlezers {

Lezer PrimavoLezer() {
    return {"Primavo", [](const QString& club) {
                tlm::TestMeldingen meldingen;
                primavo::Staat st{meldingen};
                st.DataMap = club;
                // The read gets only the state, so DataMap is set first.
                modTLM::LeesSpelerHoofdbestand(st);
                return Start{st.SpelerNaam(100001), meldingen.teksten(), QString()};
            }};
}

}  // namespace registerlezers
