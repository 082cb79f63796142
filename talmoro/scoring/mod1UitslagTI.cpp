#include "mod1UitslagTI.h"

#include "ContractLezer.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen_Spellen.h"
#include "modBerekenCtr.h"

#include <algorithm>

namespace mod1UitslagTI {

QString PlakDoublering(const QString& contract) { return contractlezer::PlakDoublering(contract); }

namespace {

void Fout(talmoro::Staat& st,
          const QString& reden = QStringLiteral("Waarschijnlijk zijn er nog geen formulieren verwerkt.")) {
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van het contractenbestand '") +
                                st.ContractenBestand + QStringLiteral("'\r\n\r\n") + reden);
}

}  // namespace

void BerekenTIScores(talmoro::Staat& st) {
    using contractlezer::Geheel;
    st.KwetsbaarheidCyclus = modBerekenCtr::StandaardKwetsbaarheid();
    st.LeesStatus = 0;
    const auto bestand = contractlezer::LeesContractBestand(st, st.ContractenBestand);
    if (!bestand) {
        Fout(st);
        return;
    }
    if (!bestand->heel()) {  // no result from a file that cannot be read whole
        Fout(st, contractlezer::OnvolledigReden(*bestand));
        return;
    }

    // The group's boards: as many as its line with the most boards plays, so that a line
    // with more boards than the first one is read whole.
    int bovenSpel = 0;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l)
        if (Geheel(st.LijnTabel(l, 3)) > 0 && modAlgemeen::LijnInLijst(st, l))
            bovenSpel = std::max(bovenSpel, Geheel(st.LijnTabel(l, 4)));
    if (bovenSpel <= 0) return;
    st.ScoreTabel.maak(1, bovenSpel, std::max(0, st.TIaantalParen));

    // Pair offset of every line: the pairs of the chosen lines before it.
    std::vector<int> offset(28, 0);
    for (size_t l = 2; l < offset.size(); ++l)
        offset[l] = offset[l - 1] + (l - 1 < st.TIparenPerLijn.size() ? st.TIparenPerLijn[l - 1] : 0);

    contractlezer::Teksten teksten(st);
    contractlezer::Weigering weigering;
    std::vector<qint32> rijRegel(st.ScoreTabel.aantalRijen(), -1);  // the record that wrote each row
    qint32 nummer = -1;
    const std::vector<int> stilzit = contractlezer::StilzitPlaatsen(st);
    for (const talmoro::ContractRegel& r : bestand->regels) {
        ++nummer;
        if (r.Lijn == u"0" || r.Niveau.isEmpty()) continue;
        const int lijn = Geheel(r.Lijn);
        const bool leesbaar = contractlezer::IsLeesbaar(r);
        if (!leesbaar && !contractlezer::IsGeheelGetal(r.Lijn)) {
            weigering.onleesbaar(r);
            continue;
        }
        if (lijn < 1 || lijn > 26 || !modAlgemeen::LijnInLijst(st, lijn)) continue;
        if (contractlezer::TegenStilzit(stilzit, lijn, Geheel(r.NZ), Geheel(r.OW))) continue;   // no board played
        if (!leesbaar) {
            weigering.onleesbaar(r);
            continue;
        }
        st.ContraZit = contractlezer::IsContrazit(r.Sleutel) ? 1 : 0;
        const int extra = offset[static_cast<size_t>(lijn)];
        contractlezer::Plaats p;
        p.lijn = 1;
        p.spel = Geheel(r.Spel);
        p.nzPaar = Geheel(r.NZ);
        p.owPaar = Geheel(r.OW);
        p.nzRij = p.nzPaar + extra;
        p.owRij = p.owPaar + extra;
        p.letter = QChar(static_cast<char16_t>(64 + lijn));
        if (!contractlezer::SchrijfRegel(st, teksten, r, p, contractlezer::Soort::Topintegraal, st.ContraZit == 1)) {
            Fout(st);
            return;
        }
        // A pair plays a board once: a second record for one of its rows is named.
        const size_t nzRij = st.ScoreTabel.rijNummer(1, p.spel, p.nzRij), owRij = st.ScoreTabel.rijNummer(1, p.spel, p.owRij);
        const qint32 eerder = rijRegel[nzRij] >= 0 ? rijRegel[nzRij] : rijRegel[owRij];
        if (eerder >= 0) weigering.dubbel(r, bestand->regels[static_cast<size_t>(eerder)]);
        rijRegel[nzRij] = rijRegel[owRij] = nummer;
    }
    contractlezer::ContrazitRuil(st.ScoreTabel, 1, 1);
    weigering.meld(st);
}

}  // namespace mod1UitslagTI
