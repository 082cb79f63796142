// The individual standing over loose sessions: listing 1000 session folders (each
// Zitdata.txt read once; the name filter then works on what was read) and the standing
// over 60 of them with 24 pairs each.
#include "Opzet.h"
#include "Bestanden.h"
#include "Staat.h"
#include "Tabellen.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modIndivStand.h"
#include "modZitData.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void MaakZittingen(const QString& basis, int n) {
    // One table of two lines of 12 pairs serves all sessions; only the name and date differ
    // between their Zitdata.txt files.
    talmoro::TekstTabel tabel(2, 15);
    for (int l = 1; l <= 2; ++l) {
        tabel(l, 2) = QString(QChar(u'A' + l - 1));
        tabel(l, 3) = QStringLiteral("12");
        tabel(l, 11) = QStringLiteral("0");
        tabel(l, 12) = QStringLiteral("1");
    }
    for (int i = 0; i < n; ++i) {
        const QString naam = QStringLiteral("Zomer %1").arg(i, 4, 10, QChar('0'));
        const QString map = basis + u'/' + naam;
        QDir().mkpath(map);
        // Days stop at 28, so the date exists in every month, and the years run from 2010 to 2024.
        // Session 30 gets 03-07-2010.
        const QString datum =
            QStringLiteral("%1-%2-20%3").arg(1 + i % 28, 2, 10, QChar('0')).arg(1 + i % 12, 2, 10, QChar('0')).arg(10 + i % 15);
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(map + QStringLiteral("/Zitdata.txt"), modZitData::ZitdataRegels(naam, datum, tabel)));
        QStringList records;
        for (int p = 1; p <= 24; ++p) {
            // First players lie in 100 to 179 and partners in 200 to 279, so the two never
            // coincide. The factors 7 and 11 share no divisor with 80, so nobody appears twice in
            // a session. Pair 1 of session 0 is "107 - 211".
            const int a = 100 + (p * 7 + i) % 80, b = 200 + (p * 11 + i * 3) % 80;
            // Pair numbers run on over the lines: A1 to A12, then B13 to B24. Scores use a decimal
            // comma; pair 5 of session 0 gets "40,5".
            records << tlm::WriteRegel().tekst("1").tekst("1").tekst(QStringLiteral("%1%2").arg(p <= 12 ? 'A' : 'B').arg(p))
                           .tekst(QStringLiteral("%1 - %2").arg(a).arg(b))
                           .tekst(QStringLiteral("%1,%2").arg(35 + (p * 13 + i) % 30).arg(p % 100))
                           .tekst("24").tekst("0").regel();
        }
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(map + QStringLiteral("/PercZit.txt"), records));
    }
}

void BM_ZittingenLijst1000(benchmark::State& state) {
    // The folders are made anew on every call of this function, but before the timed loop.
    QTemporaryDir map;
    MaakZittingen(map.path(), 1000);
    talmoro::TestStaat ts;
    ts.st.SchemaIndex = QStringList{"", "Howell"};
    for (auto _ : state) {
        const auto alle = modIndivStand::LeesZittingen(ts.st, map.path());
        // The empty filter text must let all 1000 sessions through, which the size check below
        // relies on.
        const auto lijst = modIndivStand::FilterZittingen(alle, QString(), false);
        benchmark::DoNotOptimize(lijst);
        if (lijst.size() != 1000) state.SkipWithError("not all sessions listed");
    }
}
BENCHMARK(BM_ZittingenLijst1000)->Unit(benchmark::kMillisecond);

void BM_StandOver60(benchmark::State& state) {
    QTemporaryDir map;
    MaakZittingen(map.path(), 60);
    talmoro::TestStaat ts;
    ts.st.SchemaIndex = QStringList{"", "Howell"};
    // Listing and filtering happen once here, so the loop times only the making of the standing.
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(ts.st, map.path()), QString(), false);
    for (auto _ : state) {
        // A new standing for each pass keeps the totals of one pass out of the next.
        modIndivStand::IndivStand stand;
        // A and B are the two lines that MaakZittingen wrote.
        const bool ok = modIndivStand::BerekenIndivStand(ts.st, map.path(), lijst, QStringLiteral("A,B"), stand);
        benchmark::DoNotOptimize(stand);
        if (!ok || stand.AantalZittingen != 60) state.SkipWithError("standing not made");
    }
}
BENCHMARK(BM_StandOver60)->Unit(benchmark::kMillisecond);

}  // namespace

// This defines main, so the file cannot be linked into one program with another that does the
// same, such as offscreen_main.cpp.
BENCHMARK_MAIN();
