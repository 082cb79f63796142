/*
 * Puts the operator window on the machine side and starts them in a fixed order: load the window,
 * search the port, settle the camera, fill in the controls.
 */
#include "NanoProgramma.h"

#include "NanoVenster.h"
#include "frmMain.h"

namespace zorkan::serieel {

NanoProgramma::NanoProgramma(platform::SeriePoort& poort, platform::Klok& klok, tlm::Meldingen& meldingen,
                             const QString& programmaMap)
    : NanoMachine(poort, klok, meldingen, programmaMap) {
    venster = std::make_unique<frmMain>(st);
    nano = std::make_unique<NanoVenster>(*venster, link, run);
}

NanoProgramma::~NanoProgramma() {
    // The window is the QObject parent of nano, so nano goes first; otherwise both the window and
    // this pointer would delete it.
    nano.reset();
    venster.reset();
}

bool NanoProgramma::Opstarten() {
    if (!venster->Laden()) return false;
    st.HandleidingPad = st.ProgrammaMap + QStringLiteral("/Zorkan-N Handleiding.pdf");
    ZoekController();
    // The camera settles over twenty reads; they move no opener.
    if (st.lezer && st.lezer->aangesloten() && st.GekozenKaartSoort != 0) {
        run.OpstartBezig = true;
        for (int i = 0; i < 20; ++i) venster->LeesHandmatig(false);
        run.OpstartBezig = false;
    }
    // option 9 starts hidden whatever the settings say
    st.ToonAlleOpties = 0;
    nano->NaLaden();
    return true;
}

}  // namespace zorkan::serieel
