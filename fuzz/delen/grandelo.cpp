/*
 * Starts a program on the club folder and then lets it read session results. Both entry points
 * make a new collector and state and pass them through Opgestart; when that returns false they
 * stop, and the collected messages are the whole outcome. Start goes on to report the settings and
 * runs the readers for groups and slams, while Bws hands over a single results file.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modNBB4leesBWS.h"
#include "modTLM.h"

namespace fuzz::grandelo {

namespace {

// The program's start on the demo club, up to its member file.
bool Opgestart(::grandelo::Staat& st) {
    st.ProgrammaMap = Club();
    // The folder settings come first: without them the two readers below are not run and the
    // caller stops too.
    if (!::modTLM::LeesMappenIni(st)) return false;
    ::modAlgemeen::LeesSlemsIni(st);
    ::modTLM::LeesSpelerHoofdbestand(st);
    return true;
}

}  // namespace

Uitkomst Start() {
    tlm::TestMeldingen m;
    ::grandelo::Staat st(m);
    if (!Opgestart(st)) return Van(m);
    Uitkomst u;
    const auto n = [](int v) { return QString::number(v); };
    Instellingen(u, QStringLiteral("Grandelo"),
                 {{"TLMMAP", InClub(st.DataMap)}, {"ZITMAP", InClub(st.ZittingenMap)}, {"COMMAP", InClub(st.CompetitiesMap)},
                  {"WINMAP", InClub(st.DocumentenMap)}, {"NBBSLMAP", st.NBBSLMAP}, {"DFIMPG", st.ImportGroep},
                  {"CLUBNA", st.ClubNaam}, {"TLMPDF", InClub(st.PdfMap)}, {"WIN2PDF", n(st.Win2PdfKeuze)},
                  {"CHK1", n(st.CHK1)}, {"CHK2", n(st.CHK2)}, {"CHK2A", n(st.CHK2A)}, {"CHK4", n(st.CHK4)},
                  {"CMB7", n(st.CMB7)}, {"CMB6", n(st.CMB6)}, {"CMB7D", n(st.CMB7D)}, {"CMB6D", n(st.CMB6D)},
                  {"CHKRANG", n(st.RangExEquo)}, {"CHKSPECS", n(st.ToonSpecs)}, {"NULTO", n(st.NulTonen)},
                  {"TEXT1", st.GroepTekst}, {"GRSTRING", st.GRSTRING}, {"FILTER", st.FILTER},
                  {"zittingen", st.ZittingSelectie.join(u'|')}});
    ::modTLM::LeesGroepen(st);
    ::modTLM::BeginVerzameling(st);
    ::modTLM::TelSlems(st, tlm::PadIn(st.ZittingenMap, QStringLiteral("Demo dinsdag")), 1);
    // The three calls above are not given u, so whatever they have to report reaches the outcome
    // through m.
    return Neem(u, m);
}

Uitkomst Bws(const QString& pad) {
    tlm::TestMeldingen m;
    ::grandelo::Staat st(m);
    if (!Opgestart(st)) return Van(m);
    ::modNBB4leesBWS::LeesBWSbestanden(st, {{pad, QStringLiteral("uitDoc")}});
    // Nothing is counted here: the outcome of a results file is the messages it caused.
    return Van(m);
}

}  // namespace fuzz::grandelo
