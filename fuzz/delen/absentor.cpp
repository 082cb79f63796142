/*
 * Runs one program's reading code on the club folder and reports what it took in as an Uitkomst.
 * Start gives the settings that came out of two ini files, Afmeldlijst the counts of a fetched
 * list. Both build their own message collector and state, and set the program folder before
 * StartInstellingen runs. Neem closes both, given the result and the collected messages.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAbsentor.h"
#include "modAlg.h"
#include "modClient.h"

namespace fuzz::absence {

Uitkomst Start() {
    tlm::TestMeldingen m;
    ::absentor::Staat st(m);
    st.ProgrammaMap = Club();
    ::absentor::modAbsentor::StartInstellingen(st);   // Seatini.ini read, and its values taken
    const auto q = ::afmelding::modAlg::LeesQuellorIni(Club());
    Uitkomst u;
    const auto n = [](int v) { return QString::number(v); };
    Instellingen(u, QStringLiteral("Absentor"),
                 {{"KV1", st.KleurVolgordeLijnen}, {"KV2", st.KleurVolgordeGroepen}, {"LBSAVE", st.GroepenKeuze},
                  {"LIJNINFO", n(st.ToonLijnInfo)}, {"AFML", st.AfmeldDocPad}, {"SPFT", n(st.SpelerLettertype)},
                  {"SPFTH", n(st.SpelerLettergrootte)}, {"MELDOPH", n(st.MeldingNaOphalen)}, {"TOONVTP", n(st.ToonVastTafelPaar)},
                  {"VERWLIJNSP", n(st.MenuVerwijderLijnSpelers)}, {"VULLIJNSP", n(st.MenuVulLijnSpelers)},
                  {"SPMELDNIET", n(st.MeldSpelersNiet)}});
    // ZOOM is optional: an absent value is reported as "geen", which keeps it apart from a zoom of
    // 0.
    Instellingen(u, QStringLiteral("Quellor.ini"),
                 {{"SPEELD", n(q.speeld)}, {"DOMNAAM", q.domein}, {"ZOOM", q.zoom ? n(*q.zoom) : QStringLiteral("geen")},
                  {"GEENVS", n(q.geenVoorscherm)}});
    return Neem(u, m);
}

Uitkomst Afmeldlijst(const QString& pad) {
    tlm::TestMeldingen m;
    ::absentor::Staat st(m);
    st.ProgrammaMap = Club();
    ::absentor::modAbsentor::StartInstellingen(st);
    // Answers with pad whatever is asked. The lambda holds pad by reference, which holds good
    // because st ends with this call.
    st.kiesBestand = [&pad](const QString&, const QString&) { return pad; };
    Uitkomst u;
    if (::afmelding::modClient::AfmeldlijstOphalen(st)) {
        u.aantallen[QStringLiteral("bordregels (afmeldadres)")] = st.BordTabel.N();
        u.aantallen[QStringLiteral("namen (afmeldadres)")] = static_cast<int>(st.lstHulp.size());
        u.aantallen[QStringLiteral("ledengroepen (afmeldadres)")] = static_cast<int>(st.lstB.size());
    }
    return Neem(u, m);
}

}  // namespace fuzz::absence
