/*
 * Fills ScoreTabel with the contracts of one combination-table line. The contracts file is read
 * first, then the line's specifications give the table size and the round texts, and one pass over
 * the records writes those of the line. Records that are refused are collected during the pass and
 * reported after it, so one of them does not stop the rest. The return value and LeesStatus
 * together tell the outcome.
 */
#include "mod1Uitslag.h"

#include "ContractLezer.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "modBerekenCtr.h"
#include "modCTroutines.h"

namespace mod1Uitslag {

QString PlakDoublering(const QString& contract) { return contractlezer::PlakDoublering(contract); }

bool BerekenLijnScores(talmoro::Staat& st, int lijn) {
    using contractlezer::Geheel;
    using modCTroutines::CTspecsWaarde;
    st.KwetsbaarheidCyclus = modBerekenCtr::StandaardKwetsbaarheid();
    st.LeesStatus = 0;
    const auto bestand = contractlezer::LeesContractBestand(st, st.ContractenBestand);
    if (!bestand) return false;
    if (!bestand->heel()) {  // no result from a file that cannot be read whole
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van het contractenbestand '") +
                                    st.ContractenBestand + QStringLiteral("'\r\n\r\n") +
                                    contractlezer::OnvolledigReden(*bestand));
        // True with LeesStatus 1: the warning has already been given here.
        return true;
    }

    if (Geheel(CTspecsWaarde(st, lijn, 1, 10)) == 0) {
        modCTroutines::LeesCTspecs(st);
        if (st.LeesStatus == 1) return true;  // told by the loading; the caller stops
    }
    // Read again, since the loading above may have changed it; a negative value becomes 0.
    const int bovenSpel = std::max(0, Geheel(CTspecsWaarde(st, lijn, 1, 10)));
    const int bovenPaar = std::max(0, Geheel(st.LijnTabel.waarde(lijn, 3)));
    st.ScoreTabel.maak(std::max(lijn, 0), bovenSpel, bovenPaar);

    // Round text of each CTspecs row.
    QStringList rondeVanRij;
    for (int i = 1; i <= 20; ++i) rondeVanRij.append(CTspecsWaarde(st, lijn, i, 2));

    contractlezer::Teksten teksten(st);
    contractlezer::Weigering weigering;
    const QChar letter(static_cast<char16_t>(64 + std::clamp(lijn, 0, 90)));
    const std::vector<int> stilzit = contractlezer::StilzitPlaatsen(st);
    for (const talmoro::ContractRegel& r : bestand->regels) {
        const int regelLijn = Geheel(r.Lijn);
        if (regelLijn != lijn) continue;
        // Tested on the record's own pair numbers, not on those derived from the round below.
        if (contractlezer::TegenStilzit(stilzit, regelLijn, Geheel(r.NZ), Geheel(r.OW))) continue;   // no board played
        st.ContraZit = contractlezer::IsContrazit(r.Sleutel) ? 1 : 0;
        int nz = Geheel(r.NZ), ow = Geheel(r.OW);
        const qsizetype i = rondeVanRij.indexOf(r.Ronde);
        if (i >= 0) {
            // Index 2 is CTspecs row 3, which gives 5 and 6. A round not found keeps the record's
            // own numbers; one listed twice takes its first row.
            nz = 2 * static_cast<int>(i + 1) - 1;
            ow = 2 * static_cast<int>(i + 1);
        }
        // regelLijn equals lijn here, so the table gets no records when another line is the one to
        // calculate.
        if (st.AlleenRekenLijn == 1 && regelLijn != st.RekenLijn) continue;
        if (r.Niveau.isEmpty() || regelLijn == 0) continue;
        if (!contractlezer::IsLeesbaar(r)) {
            weigering.onleesbaar(r);
            continue;
        }
        const auto p = contractlezer::Plaats::OpLijn(lijn, Geheel(r.Spel), nz, ow, letter);
        if (!contractlezer::SchrijfRegel(st, teksten, r, p, contractlezer::Soort::Lijn, st.ContraZit == 1))
            weigering.noteer(r);
    }
    contractlezer::ContrazitRuil(st.ScoreTabel, 1, st.ScoreTabel.bovenLijn());
    weigering.meld(st);
    return true;
}

}  // namespace mod1Uitslag
