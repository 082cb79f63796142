/*
 * Ties the serial link, the motor board, the shared state and the test log together into one
 * machine. The constructor hangs serial functions in the state's hooks and lets the link's panel
 * callbacks copy boxes, texts and sensors into that state. ZoekController then has to run before
 * the board sends anything, and Afsluiten ends the session by closing the port.
 */
#include "NanoMachine.h"

#include "Bestanden.h"
#include "Melding.h"
#include "SeriePoort.h"
#include "modKeus7naarPBN.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zorkan::serieel {

void MaakPBNkopie(Staat& s, bool verwijderd) {
    const QString naam = QFileInfo(s.Handgeschud.HandgeschudBestand).fileName();
    QString fout;
    QStringList overgeslagen;
    // A failed copy and a copy with skipped lines each give a warning, the second only when the
    // target folder exists. Neither stops the message about a removed deal further down.
    if (!modKeus7naarPBN::MaakPBNbestand(QFileInfo(s.Handgeschud.HandgeschudBestand).path(), s.BigdealMap, naam, &fout, &overgeslagen))
        s.meldingen.waarschuwing(fout);
    else if (!overgeslagen.isEmpty() && tlm::BestaatMap(s.BigdealMap))
        s.meldingen.waarschuwing(QStringLiteral("De PBN-kopie '") + QDir::toNativeSeparators(tlm::PadIn(s.BigdealMap, modKeus7naarPBN::PBNnaam(naam))) +
                                 QStringLiteral("' heeft niet alle regels van '") + QDir::toNativeSeparators(s.Handgeschud.HandgeschudBestand) +
                                 QStringLiteral("':\r\n") + overgeslagen.join(QStringLiteral("\r\n")));
    if (verwijderd)
        s.meldingen.informatie(QStringLiteral("Spel ") + QString::number(s.Handgeschud.HandgeschudSpelNr) +
                               QStringLiteral(" is verwijderd uit '") + naam + QStringLiteral("'."));
}

NanoMachine::NanoMachine(platform::SeriePoort& poort, platform::Klok& klok, tlm::Meldingen& meldingen, const QString& programmaMap)
    : link(poort, klok, meldingen), bord(link), st(meldingen, bord, klok), log(programmaMap), run(link, log), m_poort(poort) {
    st.ProgrammaMap = programmaMap;
    st.SerieleBouw = true;
    st.ProgrammaVersie = QStringLiteral("NANO-202");
    // The hooks here and below capture this, so the machine must stay at its address for as long
    // as the state or the link can call them.
    st.SerieleRun = [this](Staat& s) { modNanoVerdelen::cmdStartKaartlezen_Click(s, run); };
    st.SerieleBandMeting = [this](Staat& s, double& v, QString& meting, QString& eenCm) {
        return modNanoVerdelen::MeetBandsnelheid(s, run, v, meting, eenCm);
    };
    st.NaHandgeschudBestand = MaakPBNkopie;
    // The window shows the link's boxes and sensors through the shared state.
    link.paneel.toonVakjes = [this] {
        // The state holds a copy of the boxes, which is renewed only when the link or the board
        // calls toonVakjes after a change.
        for (size_t k = 0; k < 4; ++k) {
            st.Uitgang[k] = link.UitgangVakjes[k] ? 1 : 0;
            st.Relais[k] = link.OpenerVakjes[k] ? 1 : 0;
        }
    };
    link.paneel.toonUitvoer = [this](const QString& t) { st.OutputTekst = t; };
    link.paneel.toonInvoer = [this](const QString& t) { st.InputTekst = t; };
    link.paneel.toonSensoren = [this](const SensorStand& s) {
        st.KaartbakLDR = s.LdrKaartbak == 1;
        st.ShotLDR = s.LdrShot == 1;
        st.Trans1LDR = s.LdrTrans1 == 1;
        st.Trans2LDR = s.LdrTrans2 == 1;
        st.BordAanw = s.BordAfwezig == 1;
        st.Noodstop = s.Noodstop == 1;
    };
    link.paneel.geefBeurt = [this] {
        // The state's own hook is looked up at each call, so it may be set after construction;
        // until then the Qt event loop is served directly.
        if (st.geefBeurt) st.geefBeurt();
        else QCoreApplication::processEvents();
    };
}

void NanoMachine::ZoekController() {
    link.ChipSoort = st.ChipIndex == 1 ? 2 : 1;
    if (link.ChipSoort == 1) link.ZoekVrijeCompoort_Nano();
    else link.ZoekVrijeCompoort_NanoEsp();
    // The board becomes active only after the search, so its calls send nothing while ports are
    // being tried.
    bord.actief = true;
    link.ControleerVerbinding();
}

void NanoMachine::Afsluiten() {
    if (m_poort.isOpen()) link.cmdResetRelais_Click();
    link.OpenPoort();
    const qint64 t = st.klok->tik() + 100;
    while (st.klok->tik() <= t) st.klok->rust();
    m_poort.sluit();
}

}  // namespace zorkan::serieel
