/*
 * Loads a deal file and the settings of the dealing machine's program, each on its own TestMachine
 * whose state and messages serve one call. The steps pass their results on through m.st, so its
 * fields must be set before the readers run.
 */
#include "Delen.h"

#include "AppInit.h"
#include "FuzzHulp.h"
#include "ModSpelKeus.h"
#include "TestMachine.h"

namespace fuzz::zorkan {

Uitkomst Spellenbestand(const QString& pad, int bron) {
    ::zorkan::TestMachine m;
    m.st.SpelBron = bron;
    ::ModSpelKeus::LaadSpellenbestand(m.st, pad);
    Uitkomst u;
    // Deals are reported only when loading left no error; the messages are returned either way.
    if (m.st.FoutStatus == 0) {
        int n = 0;
        for (int r = 1; r <= m.st.Spellen.tabel.bovenRij(); ++r) n += m.st.Spellen.tabel.waarde(r, 1).isEmpty() ? 0 : 1;
        u.aantallen[QStringLiteral("spellen")] = n;
        u.waarden[QStringLiteral("spellen")] = fuzz::SpelTekst(m.st.Spellen.tabel);
    }
    return Neem(u, m.meldingen);
}

Uitkomst Instellingen(const QString& map) {
    ::zorkan::TestMachine m({}, false);
    // The folder comes first, because the start-up steps below receive nothing but the state.
    m.st.ProgrammaMap = map;
    ::modOpstart::ControleerProgrammaMap(m.st);
    ::modOpstart::vvInit(m.st);
    ::AppInit::LeesGebruikersIni(m.st);
    ::AppInit::LeesMachineLijst(m.st);
    ::AppInit::ZoekMachineRegel(m.st);
    Uitkomst u;
    const auto& st = m.st;
    const auto n = [](int v) { return QString::number(v); };
    // This reaches the helper in fuzz through the namespace of its argument u; the function being
    // defined here takes a single path and does not match.
    Instellingen(u, QStringLiteral("Zorkan"),
                 {{"MACHNR", st.AktueleMachineNr}, {"SPELING", st.SpelingTekst}, {"OPTNOWZ", n(st.NOWZ)},
                  {"BORDSTART", n(st.BordStart)}, {"BORDAANW", n(st.BordAanwControle)}, {"KRTSRT", n(st.GekozenKaartSoort)},
                  {"ALLEOPTIES", n(st.ToonAlleOpties)}, {"GENEREEROPTIES", n(st.ToonGenerOpties)}, {"LOGAAN", n(st.LogAan)},
                  {"MAXLOGDAGEN", st.MaxLogDagenTekst}, {"GEVOELSINDEX", n(st.GevoelsIndex)},
                  {"machines", st.MachineLijst.join(u'|')}, {"machineregel", st.MachineRegel}});
    return Neem(u, m.meldingen);
}

}  // namespace fuzz::zorkan
