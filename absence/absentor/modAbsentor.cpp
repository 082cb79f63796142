#include "modAbsentor.h"

#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

namespace absentor::modAbsentor {

void StartInstellingen(seatora::Staat& st) {
    // The editor's start values of the keys it only keeps; the settings file may change them.
    st.ToonVastTafelPaar = 0;
    st.MenuVerwijderLijnSpelers = 0;
    st.MenuVulLijnSpelers = 0;
    st.MeldSpelersNiet = 0;
    seatora::modAlgemeen::StartInstellingen(st);
    st.AfmeldadresModus = 1;
    st.HulpkolomTonen = 1;
    st.RegelHoogte = 3.95;
    // The list folder and the notice settings (Quellor.ini, AfmeldData) lie beside the editor.
    st.AfmeldlijstenMap = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Afmeldlijsten"));
    seatora::modAlgemeen::MaakMapAan(st.AfmeldlijstenMap);
    st.DataMap = st.ProgrammaMap;
    if (st.KleurVolgordeLijnen.isEmpty()) st.KleurVolgordeLijnen = QStringLiteral("123456");
    if (st.KleurVolgordeGroepen.isEmpty()) st.KleurVolgordeGroepen = QStringLiteral("123456789");
    seatora::modAlgemeen::LijnKleurenNaarTabel(st);
    seatora::modAlgemeen::GroepKleurenNaarTabel(st);
}

QStringList EigenRegels(const seatora::Staat& st) {
    const auto n = [](int v) { return QString::number(v); };
    return {"KV1=" + st.KleurVolgordeLijnen,          "KV2=" + st.KleurVolgordeGroepen,
            "LBSAVE=" + st.GroepenKeuze,              "LIJNINFO=" + n(st.ToonLijnInfo),
            "AFML=" + st.AfmeldDocPad,                "SPFT=" + n(st.SpelerLettertype),
            "SPFTH=" + n(st.SpelerLettergrootte),     "MELDOPH=" + n(st.MeldingNaOphalen),
            "TOONVTP=" + n(st.ToonVastTafelPaar),     "VERWLIJNSP=" + n(st.MenuVerwijderLijnSpelers),
            "VULLIJNSP=" + n(st.MenuVulLijnSpelers),  "SPMELDNIET=" + n(st.MeldSpelersNiet)};
}

bool SchrijfSeatiniIni(const seatora::Staat& st) {
    const QString pad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Seatini.ini"));
    const QStringList eigen = EigenRegels(st);
    QStringList sleutels;
    for (const QString& r : eigen) sleutels << r.left(r.indexOf(u'=') + 1);
    QStringList uit;
    QList<bool> geschreven(eigen.size(), false);
    for (const QString& r : tlm::LeesRegels(tlm::ZoekPad(pad)).value_or(QStringList{})) {
        qsizetype k = -1;
        for (qsizetype i = 0; i < sleutels.size() && k < 0; ++i)
            if (r.left(sleutels.at(i).size()).toUpper() == sleutels.at(i)) k = i;
        if (k < 0) {
            uit << r;
        } else if (!geschreven[k]) {
            uit << eigen.at(k);
            geschreven[k] = true;
        }
    }
    for (qsizetype i = 0; i < eigen.size(); ++i)
        if (!geschreven[i]) uit << eigen.at(i);
    return tlm::SchrijfRegelsAtomair(pad, uit);
}

}  // namespace absentor::modAbsentor
