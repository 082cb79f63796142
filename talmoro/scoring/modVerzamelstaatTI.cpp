/*
 * Ranks the pairs of several lines as one field. BerekenVerzamelstaatTI first measures each line,
 * then sums each pair's boards by round, has PaarScore turn the total into a score and puts that
 * in a sort key. Ranks are read off the sorted keys and only then copied to the file rows. A key
 * ends in line x 100 + pair, which leads a rank back to its pair, also in RangenTI. All data
 * passes through Staat: ScoreTabel, LijnTabel, PaarTabel, TIparen and TopPerSpel must be filled
 * beforehand, and a run overwrites the previous results.
 */
#include "modVerzamelstaatTI.h"
#include "Spelersbestand.h"

#include "ContractLezer.h"
#include "Getallen.h"
#include "Staat.h"
#include "modAlgemeen_Spellen.h"
#include "modArbCorrGemidd.h"
#include "modVerzamelstaat.h"

#include <algorithm>
#include <vector>

namespace modVerzamelstaatTI {

void BerekenVerzamelstaatTI(talmoro::Staat& st) {
    using contractlezer::Geheel;
    using modVerzamelstaat::LeesWaarde;
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    const int bovenPaar = std::max(0, t.bovenPaar());
    if (st.PercZitSchrijven == 1) st.PercZitRijen.maak(bovenPaar, 7);

    int totaalParen = 0;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l)
        if (modAlgemeen::LijnInLijst(st, l)) totaalParen += std::max(0, Geheel(st.LijnTabel(l, 3)));

    // Each line of the group counts its own boards in its own rounds: a line of 24 boards
    // of 4 a round beside one of 21 of 3 keeps its last boards and its 4-board rounds. The
    // sheet gets as many round columns as the longest line has rounds.
    struct LijnMaat {
        int spellen = 0, perRonde = 0;
    };
    // Indexed by line number, so entry 0 is unused. A line without pairs keeps zeros, and perRonde
    // 0 later means that no boards are summed.
    std::vector<LijnMaat> maat(static_cast<size_t>(std::max(0, st.LijnTabel.bovenRij())) + 1);
    st.AantalRondes = 0;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        if (Geheel(st.LijnTabel(l, 3)) <= 0) continue;
        LijnMaat& m = maat[static_cast<size_t>(l)];
        // Capped to the boards the table holds, so the summing below stays inside it. The round
        // count uses the uncapped number: 24 boards by 4 give 6 rounds, 21 by 3 give 7, and the
        // sheet gets 7.
        m.spellen = std::min(Geheel(st.LijnTabel(l, 4)), t.bovenSpel());
        m.perRonde = Geheel(st.LijnTabel(l, 6));
        if (m.perRonde > 0 && modAlgemeen::LijnInLijst(st, l))
            st.AantalRondes = std::max(st.AantalRondes, tlm::RondGeheel(
                                                            static_cast<double>(Geheel(st.LijnTabel(l, 4))) / m.perRonde));
    }
    st.RondeKolommen = 17;
    st.VerzamelstaatBerekend = 1;

    st.lstSort1.clear();
    st.GesorteerdeUitslag = 1;
    st.UitslagTabel.maak(1, bovenPaar);
    st.RangTabel.maak(std::max(totaalParen, 0), 2);
    const int top = st.TopPerSpel;
    const int maximum = top * std::max(0, t.bovenSpel());
    const bool butler = st.chkImpScores != 0;
    const bool lijnGeldig = t.bovenLijn() >= 1;
    const QChar dec = tlm::SysteemDecimaalTeken();
    int rij = 0;  // running row of the file rows

    for (int n = 1; n <= bovenPaar; ++n) {
        float totaal = 0;
        int gespeeld = 0;
        bool arbitraal = false;
        // Tested after PaarScore; a value left by the previous pair must not pass for a correction
        // of this one.
        st.ArbCorrectie = 0;
        const int lijnPaar = n < static_cast<int>(st.TIparen.size()) ? st.TIparen[static_cast<size_t>(n)] : 0;
        const int eigenLijn = lijnPaar / 100;
        const LijnMaat m = eigenLijn >= 1 && eigenLijn < static_cast<int>(maat.size())
                               ? maat[static_cast<size_t>(eigenLijn)] : LijnMaat{};
        const int spellen = m.spellen, perRonde = m.perRonde;
        if (lijnGeldig && perRonde > 0) {
            int r = 1;
            for (int begin = 1; begin <= spellen; begin += perRonde, ++r) {
                float rondeSom = 0;
                bool rondeGespeeld = false;
                // The last round may be short: 6 boards by 4 give boards 1 to 4, then 5 and 6.
                for (int b = begin; b <= std::min(begin + perRonde - 1, spellen); ++b) {
                    // No opponent on either side: the pair does not play this board.
                    if (t(1, b, n, 2).isEmpty() && t(1, b, n, 3).isEmpty()) continue;
                    rondeSom = static_cast<float>(rondeSom + LeesWaarde(t(1, b, n, 7)) + LeesWaarde(t(1, b, n, 8)));
                    // An NG board does not count as played, so it stays out of the number handed
                    // to PaarScore.
                    if (t(1, b, n, 5) != u"NG" && t(1, b, n, 6) != u"NG") {
                        ++gespeeld;
                        rondeGespeeld = true;
                    }
                    if (t(1, b, n, 12).startsWith(u'A')) arbitraal = true;
                }
                // Rounds 1 to 16 fill columns 3 to 18; column 19 belongs to the correction. A
                // later round gets no column but still counts in totaal.
                if (r <= 16) st.UitslagTabel(1, n, r + 2) = rondeSom;
                if (!rondeGespeeld) st.UitslagTabel.zetNietGespeeld(1, n, r);
                totaal += rondeSom;
            }
        }
        double score = modArbCorrGemidd::PaarScore(st, 1, n, totaal, gespeeld, top, butler, arbitraal, maximum);
        // Keeps negative averages positive, so that keys sort as text: -0.5 becomes 9999.5, below
        // 10000 for an average of 0.
        if (butler) score += 10000;

        st.UitslagTabel(1, n, 1) = static_cast<float>(n);
        st.UitslagTabel(1, n, 2) = static_cast<float>(lijnPaar);
        // With a correction, column 21 includes it: a total of 96.8 and -0.8 give 96. The key and
        // the file row use score in both cases.
        if (st.ArbCorrectie != 0) {
            st.UitslagTabel(1, n, 19) = st.ArbCorrectie;
            st.UitslagTabel(1, n, 20) = st.ArbCorrPercentage;
            st.UitslagTabel(1, n, 21) = st.ArbCorrectie + totaal;
        } else {
            st.UitslagTabel(1, n, 20) = static_cast<float>(score);
            st.UitslagTabel(1, n, 21) = totaal;
        }
        st.UitslagTabel(1, n, 22) = static_cast<float>(gespeeld);

        const int lijn = lijnPaar / 100, paar = lijnPaar % 100;
        const QString paarTekst = st.PaarTabel.waarde(lijn, paar);
        // Other rows stay in UitslagTabel but get no key, rank or file row. A placeholder pair
        // counts as real once it has played a board.
        const bool echtPaar = lijn >= 1 && paar >= 1 && paar <= Geheel(st.LijnTabel.waarde(lijn, 3)) &&
                              !tlm::IsGeenPaar(paarTekst) && !(gespeeld == 0 && tlm::IsPlaatshoudersPaar(paarTekst));
        if (echtPaar) {
            // For example "00075.000000--010-0203". The fixed widths make text order equal score
            // order, and let the ranking cut off the first 12 and last 4 characters.
            const QString sleutel = modVerzamelstaat::SleutelGetal(score) + QStringLiteral("--") +
                                    tlm::MetNullen(n, 3) + u'-' + tlm::MetNullen(lijnPaar, 4);
            st.lstSort1.insert(std::upper_bound(st.lstSort1.cbegin(), st.lstSort1.cend(), sleutel) -
                                   st.lstSort1.cbegin(),
                               sleutel);
            if (st.PercZitSchrijven == 1) {
                ++rij;
                st.PercZitRijen(rij, 1) = QString::number(st.ActCompZitting);
                st.PercZitRijen(rij, 3) = QChar(static_cast<char16_t>(64 + lijn)) + QString::number(paar);
                st.PercZitRijen(rij, 4) = paarTekst;
                // Butler averages keep the offset of 10000, as in the line result, so that
                // every reader recognises them (a value above 1000).
                st.PercZitRijen(rij, 5) = butler ? tlm::FormatVastHalfEven(score, 6, dec) : modVerzamelstaat::VastGetal(score, dec);
                st.PercZitRijen(rij, 6) = QString::number(gespeeld);
                st.PercZitRijen(rij, 7) = QStringLiteral("0");
            }
        }
        st.ArbCorrPercentage = 0;
    }

    const int aantal = static_cast<int>(st.lstSort1.size());
    if (aantal > st.RangTabel.bovenRij()) st.RangTabel.behoudMaak(aantal, 2);
    // Keys ascend, so position m is read from the end: of 14 keys, the best is at index 13. On
    // equal scores the higher row number comes first.
    for (int m = 1; m <= aantal; ++m) {
        st.RangTabel(m, 1) = QString::number(m);
        st.RangTabel(m, 2) = st.lstSort1.at(aantal - m).left(12);
    }
    // Must precede the copying below, so that the file rows get "(2)" for a shared rank.
    modVerzamelstaat::MarkeerGedeeldeRang(st.RangTabel);

    if (st.PercZitSchrijven == 1) {
        for (int m = 1; m <= aantal; ++m) {
            // The key's tail "0203" becomes "B3", the name in column 3 by which the file row is
            // found.
            const int lijnPaar = Geheel(st.lstSort1.at(aantal - m).right(4));
            const QString naam = QChar(static_cast<char16_t>(64 + lijnPaar / 100)) + QString::number(lijnPaar % 100);
            for (int i = 1; i <= rij; ++i) {
                if (st.PercZitRijen(i, 3) == naam) {
                    st.PercZitRijen(i, 2) = st.RangTabel(m, 1);
                    break;
                }
            }
        }
        // A failure is said there (PercZitFout 1), and the rest of the run appends nothing.
        static_cast<void>(modVerzamelstaat::SchrijfPercZit(st));
    }
}

// Switches file writing off for the run and restores the caller's setting afterwards. The sheet,
// keys and ranks in st are still replaced.
QMap<int, QString> RangenTI(talmoro::Staat& st) {
    const int schrijven = st.PercZitSchrijven;
    st.PercZitSchrijven = 0;
    BerekenVerzamelstaatTI(st);
    st.PercZitSchrijven = schrijven;
    QMap<int, QString> rang;
    const int aantal = static_cast<int>(st.lstSort1.size());
    for (int m = 1; m <= aantal && m <= st.RangTabel.bovenRij(); ++m)
        rang.insert(contractlezer::Geheel(st.lstSort1.at(aantal - m).right(4)), st.RangTabel(m, 1));
    return rang;
}

}  // namespace modVerzamelstaatTI
