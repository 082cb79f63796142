/*
 * Takes the club folder through a program's start as far as the standing of its current
 * competition, and reports settings, counts and messages. One state goes through all the steps and
 * is filled along the way, so their order matters. Missing folder settings or a competition that
 * cannot be read end the run early.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modTLM.h"

#include <algorithm>

namespace fuzz::primavo {

Uitkomst Start() {
    tlm::TestMeldingen m;
    ::primavo::Staat st(m);
    st.ProgrammaMap = Club();
    Uitkomst u;
    if (!::modTLM::LeesMappenIni(st)) return Neem(u, m);
    ::modAlgemeen::LeesPrimsetIni(st);
    ::modTLM::LeesCompData(st, st.ActueleCompetitie);
    // At this point u is still empty, so a competition that was refused gives messages and no
    // counts or settings.
    if (st.FoutVlag != 0) return Neem(u, m);
    ::modTLM::VulRondeTabel(st);
    // The lines of the competition, as the main window takes them.
    st.L = std::max(::modTLM::LeesLijnAantal(st), 0);
    ::modAlgemeen::VerwerkIniVariabelen(st);
    ::modTLM::LeesSpelerHoofdbestand(st);
    ::modTLM::LeesCompBums(st);
    u.aantallen[QStringLiteral("bums")] = static_cast<int>(st.BumLijst.size());
    st.TeBerekenenLijnen = QStringLiteral("ABCD");
    ::modTLM::LeesCompPercentages(st);
    u.aantallen[QStringLiteral("zittingregels")] = static_cast<int>(st.ZittingRegels.size());
    // Reported here because ActueleCompetitie is overwritten just below; later on ACTCOM would
    // show the fixed name.
    Instellingen(u, QStringLiteral("Primavo"), {{"TLMMAP", InClub(st.DataMap)}, {"COMMAP", InClub(st.CompetitiesMap)},
                                                {"ACTCOM", st.ActueleCompetitie}, {"CLUBNA", st.ClubNaam}});
    // The settings file holds the choices of every competition, each under its name: those of
    // "Demo_najaar" as the program takes them for it.
    st.ActueleCompetitie = QStringLiteral("Demo_najaar");
    ::modAlgemeen::VerwerkIniVariabelen(st);
    const auto n = [](int v) { return QString::number(v); };
    QStringList minima;
    // Entry 0 is not used, and L and the size of the table are separate numbers, so both bound the
    // loop: with L 4 and 4 entries, 1 to 3 are taken.
    for (int k = 1; k <= st.L && static_cast<size_t>(k) < st.Minima.size(); ++k) minima << st.Minima[static_cast<size_t>(k)];
    Instellingen(u, QStringLiteral("Primavo Demo_najaar"),
                 {{"CHK1", n(st.GewogenGemiddelde)}, {"CHK2", n(st.ZitDetails)}, {"CHK3", n(st.GemAlleLijnen)},
                  {"CHK4", n(st.BuiMed)}, {"CHKTL", n(st.ToonLijn)}, {"CHKTZ", n(st.ToonAantZit)}, {"TXTKOP", st.KopTekst},
                  {"TXT", minima.join(u'|')}});
    return Neem(u, m);
}

}  // namespace fuzz::primavo
