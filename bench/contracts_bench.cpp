// Contract entry: writing the whole entry grid after a confirmed contract (2,000 records,
// every one with a contract) and building the empty contracts file of a session.

#include "Staat.h"
#include "TestOmgeving.h"
#include "modContrIngave.h"
#include "modLeesCtrTbvWijz.h"

#include <benchmark/benchmark.h>

namespace {

// 2,000 records: 5 lines of 400 rows.
void MaakRooster(talmoro::Staat& st) {
    auto& t = st.CtrWTabel;
    t.maak(5, 400);
    for (int l = 1; l <= 5; ++l)
        for (int r = 1; r <= 400; ++r) {
            const QStringList v{QString::number((l - 1) * 400 + r), QString::number(l), QString::number((r - 1) / 4 % 10 + 1),
                                QString::number((r - 1) / 40 + 1), "3", "14", QString::number((r - 1) % 40 + 1),
                                "N", "4", "H", "", r % 3 ? "C" : "-1", "S10", r == 17 ? "ContraZit" : ""};
            for (int f = 1; f <= 14; ++f) t(l, r, f) = v[f - 1];
        }
}

void BM_Bewaar2000Records(benchmark::State& state) {
    talmoro::TestStaat ts;
    ts.st.ContractenBestand = ts.pad("HandCtr.txt");
    MaakRooster(ts.st);
    for (auto _ : state) benchmark::DoNotOptimize(modLeesCtrTbvWijz::SchrijfContractenUitIngave(ts.st, ts.st.CtrWTabel));
}
BENCHMARK(BM_Bewaar2000Records)->Unit(benchmark::kMillisecond);

void BM_ConfirmedContractAndSave(benchmark::State& state) {
    talmoro::TestStaat ts;
    ts.st.ContractenBestand = ts.pad("HandCtr.txt");
    MaakRooster(ts.st);
    int r = 0;
    for (auto _ : state) {
        modContrIngave::PPvakjes b{"N", "4", "Ha", "", "C", ""};
        modContrIngave::BewaarContract(ts.st, ts.st.CtrWTabel, 3, r++ % 400 + 1, b, false, false);
        benchmark::DoNotOptimize(modLeesCtrTbvWijz::SchrijfContractenUitIngave(ts.st, ts.st.CtrWTabel));
    }
}
BENCHMARK(BM_ConfirmedContractAndSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
