/*
 * Reads the register as Rosterix does, then changes another member's telephone and saves. The name
 * is taken from the table before that change, and the messages of read and save are kept apart by
 * their count.
 */
#include "Lezertabel.h"

#include "Bestanden.h"
#include "Namen.h"
#include "TestOmgeving.h"
#include "modLeden.h"

namespace registerlezers {

Lezer RosterixLezer() {
    return {"Rosterix", [](const QString& club) {
                rosterix::TestOmgeving env;
                rosterix::Staat st{env.omgeving};
                st.ProgrammaMap = st.AdminMap = club;
                st.SpelerMap = tlm::PadIn(club, QStringLiteral("TLMspelers"));
                rosterix::modLeden::ZetPaden(st);
                Start s;
                // A failed read fills opslag, and the test on opslag further down then skips the
                // save.
                if (!rosterix::modLeden::LeesSpelerHoofdbestand(st)) s.opslag = QStringLiteral("niet gelezen");
                for (const rosterix::Rij& r : st.SpelerTabel)
                    if (r[rosterix::kKey] == u"100001")
                        s.naam = tlm::VoegNaamSamen({r[rosterix::kVoornaam], r[rosterix::kTusv], r[rosterix::kAchternaam]});
                // Taken before the save, so these are the messages of the read alone.
                s.gezegd = env.meldingen.teksten();
                // Another member's telephone, saved.
                const qsizetype voor = env.meldingen.teksten().size();
                for (rosterix::Rij& r : st.SpelerTabel)
                    if (r[rosterix::kKey] == u"100002") r[rosterix::kTelef] = QStringLiteral("0101-999999");
                // A refused save puts only its own messages in opslag, those after the first voor.
                if (s.opslag.isEmpty() && !rosterix::modLeden::SchrijfSpelerHoofdbestand(st))
                    s.opslag = env.meldingen.teksten().mid(voor).join(u'|');
                // Messages of a save that succeeded still count as said.
                if (s.opslag.isEmpty()) s.gezegd += env.meldingen.teksten().mid(voor);
                return s;
            }};
}

}  // namespace registerlezers
