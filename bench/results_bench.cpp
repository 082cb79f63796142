// From the contracts file to the session result file: the session result action as the
// live monitor runs it (read HandCtr.txt, score every board, result sheet of the chosen
// line, then the final pass that rewrites PercZit.txt for every line). A club evening of
// 26 lines x 32 pairs x 36 boards (14,976 contract records), and one line of 14 pairs.

#include "Staat.h"
#include "TestOmgeving.h"
#include "Bestanden.h"
#include "Tekst.h"
#include "frmMainUitslag.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "ContractLezer.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// A session of `lijnen` lines of `paren` pairs; every pair plays every board of its line
// (tables 1..paren/2, board groups of 4 boards).
void MaakZitting(talmoro::TestStaat& ts, int lijnen, int paren, int spellen, unsigned zaad) {
    talmoro::Staat& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    st.ActieveZitting = "Bench";
    const QString map = st.ZittingenMap + "/Bench";
    QDir().mkpath(map);
    st.ContractenBestand = map + "/HandCtr.txt";
    st.LijnTabel.maak(lijnen, 15);
    st.PaarTabel.maak(lijnen, paren);
    st.cmbUitvLijn.clear();
    st.cmbDummy.clear();
    const int perRonde = 4;
    for (int l = 1; l <= lijnen; ++l) {
        const QString letter(QChar(static_cast<char16_t>(64 + l)));
        st.LijnTabel(l, 2) = letter;
        st.LijnTabel(l, 3) = QString::number(paren);
        st.LijnTabel(l, 4) = QString::number(spellen);
        st.LijnTabel(l, 5) = QString::number(spellen / perRonde);
        st.LijnTabel(l, 6) = QString::number(perRonde);
        st.LijnTabel(l, 14) = QString::number(spellen / perRonde);
        st.LijnTabel(l, 15) = "0";
        st.cmbUitvLijn << letter;
        st.cmbDummy << letter;
        for (int p = 1; p <= paren; ++p)
            st.PaarTabel(l, p) = QString::number(l * 1000 + 2 * p) + " - " + QString::number(l * 1000 + 2 * p + 1);
    }
    st.UitvLijn = 1;

    std::mt19937 rnd(zaad);
    const char* kleuren[5] = {"K", "R", "H", "S", "SA"};
    const char* leiders[4] = {"N", "O", "Z", "W"};
    QStringList regels;
    regels.reserve(lijnen * spellen * paren / 2);
    int sleutel = 1;
    for (int l = 1; l <= lijnen; ++l)
        for (int s = 1; s <= spellen; ++s) {
            const int niveau = 1 + static_cast<int>(rnd() % 7);
            const int kleur = static_cast<int>(rnd() % 5);
            for (int t = 1; t <= paren / 2; ++t) {
                const int verschil = std::min(static_cast<int>(rnd() % 5) - 2, 6 - niveau);
                const QString res = verschil == 0 ? QString("C") : (verschil > 0 ? "+" : "") + QString::number(verschil);
                const bool ng = rnd() % 200 == 0;
                tlm::WriteRegel w;
                w.tekst(QString::number(sleutel++)).tekst(QString::number(l)).tekst(QString::number(t))
                    .tekst(QString::number((s - 1) / perRonde + 1)).tekst(QString::number(2 * t - 1))
                    .tekst(QString::number(2 * t)).tekst(QString::number(s)).tekst(leiders[rnd() % 4])
                    .tekst(ng ? QString("NG") : QString::number(niveau)).tekst(kleuren[kleur])
                    .tekst(rnd() % 10 == 0 ? "x" : "").tekst(res).tekst("H5");
                regels << w.regel();
            }
        }
    tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels);
}

void Zittinguitslag(benchmark::State& state, int lijnen, int paren, int spellen, int butler, bool gewijzigd) {
    talmoro::TestStaat ts;
    MaakZitting(ts, lijnen, paren, spellen, 7);
    ts.st.chkImpScores = butler;
    if (butler) mod1BerekenMPs::VulImpSchaal(ts.st);
    frmMainUitslag::UitslagVensters vensters;
    for (auto _ : state) {
        // A changed contracts file is parsed anew; an unchanged one is taken from the last read.
        if (gewijzigd) ts.st.ContractenGelezen.reset();
        ts.st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(ts.st, vensters);
        if (ts.st.LeesStatus != 0) state.SkipWithError("LeesStatus");
    }
    state.counters["records"] = lijnen * spellen * paren / 2;
}

void LeesContracten(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    for (auto _ : state) modAlgemeen::LeesContracten(ts.st);
}

}  // namespace

BENCHMARK_CAPTURE(Zittinguitslag, zitting_26x32x36, 26, 32, 36, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zittinguitslag, zitting_26x32x36_butler, 26, 32, 36, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zittinguitslag, zitting_26x32x36_ongewijzigd, 26, 32, 36, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zittinguitslag, lijn_14_paren, 1, 14, 28, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK(LeesContracten)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
namespace {
void Parseer(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    const QString inhoud = *tlm::LeesTekstBestand(ts.st.ContractenBestand);
    for (auto _ : state) benchmark::DoNotOptimize(contractlezer::ParseerContracten(inhoud));
}
void LeesBestand(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakZitting(ts, 26, 32, 36, 7);
    for (auto _ : state) benchmark::DoNotOptimize(tlm::LeesTekstBestand(ts.st.ContractenBestand));
}
void MaakTabel(benchmark::State& state) {
    talmoro::TestStaat ts;
    for (auto _ : state) ts.st.ScoreTabel.maak(26, 36, 32);
}
}
BENCHMARK(Parseer)->Unit(benchmark::kMillisecond);
BENCHMARK(LeesBestand)->Unit(benchmark::kMillisecond);
BENCHMARK(MaakTabel)->Unit(benchmark::kMillisecond);
