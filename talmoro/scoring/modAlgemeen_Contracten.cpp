#include "modAlgemeen_Contracten.h"

#include "ContractLezer.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "modBerekenCtr.h"

namespace modAlgemeen {

namespace {

// Largest pair count (column 3) among the lines named by the first letters of `lijst`.
int GrootsteParen(const talmoro::Staat& st, const QStringList& lijst) {
    int grootste = 0;
    for (const QString& item : lijst) {
        if (item.isEmpty()) continue;
        const int lijn = item.at(0).unicode() - 64;
        grootste = std::max(grootste, contractlezer::Geheel(st.LijnTabel.waarde(lijn, 3)));
    }
    return grootste;
}

}  // namespace

void LeesContracten(talmoro::Staat& st) {
    using contractlezer::Geheel;
    st.KwetsbaarheidCyclus = modBerekenCtr::StandaardKwetsbaarheid();
    st.LeesStatus = 0;

    int bovenPaar;
    if (st.AlleenRekenLijn == 1)
        bovenPaar = std::max(0, Geheel(st.LijnTabel.waarde(st.RekenLijn, 3)));
    else if (st.ScorebriefjesLezen == 1)
        bovenPaar = GrootsteParen(st, st.cmbLijn);
    else
        bovenPaar = GrootsteParen(st, st.cmbUitvLijn);

    const auto bestand = contractlezer::LeesContractBestand(st, st.ContractenBestand);
    // A file that cannot be read whole gives no result at all: a partial table would
    // shift or lose results without a word. The previous table stays, as after a failed open.
    if (!bestand || !bestand->heel()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(
            QStringLiteral("Fout bij het lezen van het contractenbestand '") + st.ContractenBestand +
            QStringLiteral("'\r\n\r\n") +
            (bestand ? contractlezer::OnvolledigReden(*bestand)
                     : QStringLiteral("Waarschijnlijk bestaat het contractenbestand nog niet, "
                                      "druk op 'Contracten handmatig ....'")));
        return;
    }

    const int bovenLijn = std::max(0, st.LijnTabel.bovenRij());
    int bovenSpel = 0;
    for (int l = 1; l <= bovenLijn; ++l) bovenSpel = std::max(bovenSpel, modBerekenCtr::AantalSpellenLijn(st, l));
    st.SplitsTafels = QStringList{QString()};
    st.ScoreTabel.maak(bovenLijn, bovenSpel, bovenPaar);

    const bool combiTest = st.CombiTafelLijnen.size() > 1;
    contractlezer::Teksten teksten(st);
    contractlezer::Weigering weigering;
    for (const talmoro::ContractRegel& r : bestand->regels) {
        const int lijn = Geheel(r.Lijn);
        if (combiTest && lijn >= 0 && lijn < st.CombiTafelLijnen.size() && !st.CombiTafelLijnen.at(lijn).isEmpty())
            continue;
        st.ContraZit = contractlezer::IsContrazit(r.Sleutel) ? 1 : 0;
        if (st.AlleenRekenLijn == 1 && lijn != st.RekenLijn) continue;
        if (r.Niveau.isEmpty() || (lijn == 0 && contractlezer::IsGeheelGetal(r.Lijn))) continue;
        const int nz = Geheel(r.NZ), ow = Geheel(r.OW), spel = Geheel(r.Spel);
        if (!contractlezer::IsLeesbaar(r)) {
            weigering.onleesbaar(r);
            continue;
        }
        const QChar letter(static_cast<char16_t>(64 + std::clamp(lijn, 0, 90)));
        if (lijn == st.SplitsLijn && spel == st.SplitsSpel)
            st.SplitsTafels.append(letter + tlm::MetNullen(spel, 2) + tlm::MetNullen(nz, 2) + tlm::MetNullen(ow, 2));
        const auto p = contractlezer::Plaats::OpLijn(lijn, spel, nz, ow, letter);
        if (!contractlezer::SchrijfRegel(st, teksten, r, p, contractlezer::Soort::Lijn, st.ContraZit == 1))
            weigering.noteer(r);
    }
    contractlezer::ContrazitRuil(st.ScoreTabel, 1, st.ScoreTabel.bovenLijn());
    weigering.meld(st);
}

}  // namespace modAlgemeen
