/*
 * Runs TLMpublish's name read, which here needs only the players folder set, and returns the name
 * and messages.
 */
#include "Lezertabel.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlg.h"

namespace registerlezers {

Lezer TlmpublishLezer() {
    return {"TLMpublish", [](const QString& club) {
                tlm::TestMeldingen meldingen;
                tlmpublish::Staat st{meldingen};
                st.SpelersMap = tlm::PadIn(club, QStringLiteral("TLMspelers"));
                modAlg::LeesSpelerNamen(st);
                // A list that ends before index 100001 gives an empty name.
                return Start{st.SpelerNamen.size() > 100001 ? st.SpelerNamen[100001] : QString(), meldingen.teksten(), QString()};
            }};
}

}  // namespace registerlezers
