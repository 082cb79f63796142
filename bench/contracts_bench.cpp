// Contract entry: writing the whole entry grid after a confirmed contract (2,000 records,
// every one with a contract), building the empty contracts file of a session, and the
// imports from a terminal database.

#include "Bestanden.h"
#include "Opzet.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "modContrIngave.h"
#include "modLeesCtrTbvWijz.h"
#include "modCtrImport.h"
#include "AccessBestand.h"
#include "BwsBestand.h"
#include "modBWSzitting.h"

#include <QDir>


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

// The same save while another program (a Talmoro on another computer with the session opened
// there too) wrote the file in between: it changed one record of its own.
void BM_BewaarNaEenWijzigingElders(benchmark::State& state) {
    talmoro::TestStaat ts;
    ts.st.ContractenBestand = ts.pad("HandCtr.txt");
    MaakRooster(ts.st);
    benchopzet::Moet(modLeesCtrTbvWijz::SchrijfContractenUitIngave(ts.st, ts.st.CtrWTabel));
    int r = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList elders = modLeesCtrTbvWijz::ContractRegelsUitIngave(ts.st.CtrWTabel);
        const int ander = (r * 7 + 200) % 2000;
        elders[ander].replace(QStringLiteral("\"S10\""), QStringLiteral("\"H%1\"").arg(r % 9 + 2));
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(ts.st.ContractenBestand, elders));
        state.ResumeTiming();
        modContrIngave::PPvakjes b{"N", "4", "Ha", "", "C", ""};
        modContrIngave::BewaarContract(ts.st, ts.st.CtrWTabel, 3, r++ % 400 + 1, b, false, false);
        benchmark::DoNotOptimize(modLeesCtrTbvWijz::SchrijfContractenUitIngave(ts.st, ts.st.CtrWTabel));
    }
}
BENCHMARK(BM_BewaarNaEenWijzigingElders)->Unit(benchmark::kMillisecond);

// 2,000 ReceivedData rows of the grid above (as text, as the reader gives them) placed
// through the key map.
platform::AccessTabel ReceivedData2000(const talmoro::Staat& st) {
    platform::AccessTabel rd;
    rd.kolommen = QStringList{"Section", "Table", "Round", "PairNS", "PairEW", "Board", "NS/EW", "Contract",
                              "Result", "LeadCard", "Remarks"};
    const auto& t = st.CtrWTabel;
    for (int l = 1; l <= 5; ++l)
        for (int r = 400; r >= 1; --r)
            rd.rijen.push_back({t(l, r, 2), t(l, r, 3), t(l, r, 4), t(l, r, 5), t(l, r, 6), t(l, r, 7), "S", "3 NT x",
                                "=", "CQ", r == 7 ? "Wrong direction" : ""});
    return rd;
}

void BM_LeesEnPlaats2000ReceivedData(benchmark::State& state) {
    talmoro::TestStaat ts;
    MaakRooster(ts.st);
    const auto rd = ReceivedData2000(ts.st);
    for (auto _ : state) {
        const auto bc = modCtrImport::LeesReceivedData(rd);
        benchmark::DoNotOptimize(modCtrImport::PlaatsBCtabel(ts.st.CtrWTabel, bc));
    }
}
BENCHMARK(BM_LeesEnPlaats2000ReceivedData)->Unit(benchmark::kMillisecond);

// The contract import of a terminal database of 26 lines (2,600 results) from its SQLite
// file: open, read ReceivedData, place, per run.
void BM_BwsImport26Lijnen(benchmark::State& state) {
    talmoro::TestStaat ts;
    auto& t = ts.st.CtrWTabel;
    t.maak(26, 100);
    const QString pad = ts.pad("TLM00.bws");
    QString tekst = QStringLiteral("[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n");
    for (int l = 1; l <= 26; ++l)
        for (int r = 1; r <= 100; ++r) {
            const QStringList k{QString::number(l), QString::number((r - 1) % 5 + 1), QString::number((r - 1) / 10 + 1),
                                QString::number((r - 1) % 5 + 1), QString::number((r - 1) % 5 + 6), QString::number(r)};
            for (int f = 0; f < 6; ++f) t(l, r, f + 2) = k[f];
            t(l, r, 1) = QString::number((l - 1) * 100 + r);
            tekst += k.join(u'|') + QStringLiteral("|N|4 H|=|SK|\n");
        }
    benchopzet::Moet(platform::MaakSqliteBestand(pad, tekst));
    modCtrImport::BCtabelT bc;
    for (auto _ : state) benchmark::DoNotOptimize(modCtrImport::ImporteerUitBWS(bc, t, pad).geplaatst);
}
BENCHMARK(BM_BwsImport26Lijnen)->Unit(benchmark::kMillisecond);

}  // namespace


// A whole session from a terminal database of 26 lines (7 tables, 7 rounds of 4 boards,
// every seat named, 28 deals a line): read, built and written, replacing the session of the
// previous run.
namespace {

QString BWSImportDatabase() {
    QString t = "[Session] Name|Date|Time\nBench|2024-03-12 00:00:00|19:30\n[Section] id|missingpair\n";
    for (int s = 1; s <= 26; ++s) t += QStringLiteral("%1|0\n").arg(s);
    t += "[RoundData] Section|Table|Round|NSPair|EWPair|LowBoard|HighBoard|Custom_NSPair|Custom_EWPair\n";
    for (int s = 1; s <= 26; ++s)
        for (int r = 1; r <= 7; ++r)
            for (int tf = 1; tf <= 7; ++tf) {
                const int g = (tf + r - 2) % 7;
                t += QStringLiteral("%1|%2|%3|%2|%4|%5|%6|%2|%4\n").arg(s).arg(tf).arg(r).arg(7 + (tf + r - 2) % 7 + 1).arg(4 * g + 1).arg(4 * g + 4);
            }
    t += "[PlayerNumbers] Section|Table|Direction|Number|Name\n";
    for (int s = 1; s <= 26; ++s)
        for (int tf = 1; tf <= 7; ++tf)
            for (const char* d : {"N", "S", "E", "W"}) t += QStringLiteral("%1|%2|%3|%1%2%3|Speler %1-%2%3\n").arg(s).arg(tf).arg(d);
    t += "[HandRecord] Section|Board|NorthSpades|NorthHearts|NorthDiamonds|NorthClubs\n";
    for (int s = 1; s <= 26; ++s)
        for (int b = 1; b <= 28; ++b) t += QStringLiteral("%1|%2|AKQ|JT9|876|5432\n").arg(s).arg(b);
    return t;
}

}  // namespace

void BM_BWSzittingImport26Lijnen(benchmark::State& state) {
    talmoro::TestStaat ts;
    ts.st.ZittingenMap = ts.pad("Zittingen");
    QDir().mkpath(ts.st.ZittingenMap);
    const QString bws = ts.pad("Bench.bws");
    benchopzet::Moet(platform::MaakSqliteBestand(bws, BWSImportDatabase()));
    for (auto _ : state) {
        const auto u = modBWSzitting::HaalBWSzittingOp(ts.st, bws, modBWSzitting::ImportKeuze{});
        if (!u.klaar) state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_BWSzittingImport26Lijnen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
