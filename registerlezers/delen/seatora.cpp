/*
 * Reads Seatora's member table from a club folder and builds the name of member 100001 from that
 * member's row. The fakes for messages and processes are made first, since the state is built on
 * them.
 */
#include "Lezertabel.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Namen.h"
#include "Processen.h"
#include "Staat.h"
#include "modMDB.h"

namespace registerlezers {

Lezer SeatoraLezer() {
    return {"Seatora", [](const QString& club) {
                tlm::TestMeldingen meldingen;
                platform::TestProcessen processen;
                seatora::Omgeving omgeving{meldingen, processen};
                seatora::Staat st{omgeving};
                st.ProgrammaMap = st.DataMap = club;
                st.SpelersMap = tlm::PadIn(club, QStringLiteral("TLMspelers"));
                seatora::modMDB::LeesLedenbestand(st);
                Start s;
                // Rows and columns count from 1 up to and including the upper bound; column 2
                // holds the key.
                for (int r = 1; r <= st.LedenTabel.bovenRij(); ++r) {
                    if (st.LedenTabel(r, 2) != u"100001") continue;
                    QStringList velden;
                    // Column 1 lands at index 0 of velden.
                    for (int k = 1; k <= st.LedenTabel.bovenKolom(); ++k) velden << st.LedenTabel(r, k);
                    s.naam = tlm::VolleNaam(tlm::NaamdelenUitLedenregel(velden));
                }
                s.gezegd = meldingen.teksten();
                return s;
            }};
}

}  // namespace registerlezers
