/*
 * Reads a session file the way it would come out of an unpacked backup. A small made-up index and
 * member register are built around it, the file is put under the name the index gives, and the
 * reading then goes from index to session, lines, members and the contracts of each board. Each
 * step relies on what the one before left in the Staat, and the messages are the whole outcome.
 * The working folder is shared between calls and its session file replaced each time.
 */
#include "Delen.h"

#include "BwsBestand.h"
#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "Thuisstaten.h"
#include "modLeesNBBzittingen.h"

#include <QFile>
#include <algorithm>

namespace fuzz::vestrel {

namespace {
// An unpacked backup's index naming one closed competition session, C0001.ses, and its members.
const char* const kIndex =
    "[competitieZittingen] zittingnummer|competitierondenummer|competitieID|filenaam|status|datum|verwerkt|top-integraal\n"
    "2|3|1|\\C0001.ses|Gesloten|2008-03-15 00:00:00|-1|0\n"
    "[competities] id|filenaam|naam|plaats|status|scoremethode\n"
    "1|\\C1.cmp|Voorjaar|Utrecht|open|0\n"
    "[competitieronden] status|id|competitieid|competitierondenummer\n"
    "open|11|1|3\n";
// Every row has four fields in the order of the heading above it, parted by bars.
const char* const kLeden =
    "[leden] id|voornaam|tussenvoegsel|achternaam\n"
    "1|Jan|van der|Berg\n2|Piet|de|Vries\n3|Kees|ter|Horst\n4|Anna|van|Dam\n";
}  // namespace

Uitkomst Zitting(const QString& pad) {
    const QString map = Map() + QStringLiteral("/vestrel");
    // Made once per process and then reused, as the two databases do not depend on the input. A
    // failure is remembered too: every later call then returns an empty outcome.
    static const bool klaar = [&map] {
        return platform::MaakSqliteBestand(map + QStringLiteral("/Index.dat"), QString::fromLatin1(kIndex)) &&
               platform::MaakSqliteBestand(map + QStringLiteral("/Members.mdb"), QString::fromLatin1(kLeden));
    }();
    if (!klaar) return {};
    // QFile::copy refuses to overwrite, so the previous input must go first. On the first call
    // there may be nothing to remove, and that answer is ignored.
    QFile::remove(map + QStringLiteral("/C0001.ses"));
    if (!QFile::copy(pad, map + QStringLiteral("/C0001.ses"))) return {};
    tlm::TestMeldingen m;
    ::vestrel::Staat st;
    // The state holds a bare pointer, so m is declared before st and outlives it.
    st.meldingen = &m;
    st.DataMap = Club();
    st.TempMap = st.BackupMap = map;
    st.IndexBestand = map + QStringLiteral("/Index.dat");
    st.LedenBestand = map + QStringLiteral("/Members.mdb");
    ::modLeesNBBzittingen::LeesZittingenIndex(st);
    // Guards the first() below, which may not be called on an empty list.
    if (st.ZittingLijst.isEmpty()) return Van(m);
    ::modLeesNBBzittingen::VulLijnenLijst(st, st.ZittingLijst.first());
    if (st.BackupStatus == 1) return Van(m);
    ::modLeesNBBzittingen::LeesLeden(st);
    for (int l = 0; l < st.LijnLijst.size() && l < 4; ++l) {
        // Cleared for each line, so that a failure on one does not carry over to the next.
        st.BackupStatus = 0;
        if (!::modLeesNBBzittingen::KiesLijn(st, l)) continue;
        ::thuisstaten::Opties o;
        // At most eight boards of at most four lines are read: 24 boards give 8, 6 give 6, and 0
        // gives none.
        for (int spel = 1; spel <= std::min(st.TotaalSpellen, 8); ++spel) {
            // LeesSpelUitslagen gets only the state, so it has to find the board number there.
            st.HuidigSpel = spel;
            ::modLeesNBBzittingen::LeesSpelUitslagen(st);
            ::thuisstaten::LeesSpelContracten(st, spel, o);
        }
    }
    return Van(m);
}

}  // namespace fuzz::vestrel
