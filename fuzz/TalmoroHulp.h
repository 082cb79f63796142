#pragma once
// The main program's state on the scratch copy of the demo club, as its start leaves it,
// and the road of a session from choosing it to its result sheet.

#include "FuzzHulp.h"
#include "Opstart.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "frmMainUitslag.h"
#include "modAlgemeen.h"
#include "modComp.h"
#include "modCompstand.h"

namespace fuzz {

struct TalmoroStaat {
    ::talmoro::TestOmgeving env;
    ::talmoro::Staat st{env.omgeving};
    TalmoroStaat() {
        ::talmoro::ZetProgrammaMappen(st, Club());
        st.SchemaBestand = st.ProgrammaMap + QStringLiteral("/Schemas.txt");
        modAlgemeen::LeesInstellingen(st);
    }
};

// Chooses the session and, when it was read, makes the result of every line as the main
// window's "Zittinguitslag" does.
inline void ZittingUitslag(::talmoro::Staat& st, const QString& zitting) {
    if (!::talmoro::KiesZitting(st, zitting)) return;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        st.cmbUitvLijn << st.LijnTabel(l, 2);
        st.cmbDummy << st.LijnTabel(l, 2);
    }
    frmMainUitslag::UitslagVensters vensters;
    for (int l = 1; l <= st.LijnTabel.bovenRij() && l <= 4; ++l) {
        st.UitvLijn = l;
        frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    }
}

// The standing of round 1 of the demo competition "Demo_najaar" as the competition window
// makes it: the competition file, the round's marks, the overview of its sessions, the
// standing.
inline void CompStand(::talmoro::Staat& st) {
    if (!modComp::LeesCompdata(st, QStringLiteral("Demo_najaar"))) return;
    st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    st.CompetitieModus = 1;
    st.ActCompRonde = 1;
    st.ActCompZitting = 3;
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modCompstand::LeesCompBums(st));
    modCompstand::BouwCompOverzicht(st);
    if (st.CorrectieTabelVolledig) modCompstand::BerekenCompStand(st, false, 0);
}

}  // namespace fuzz
