// The championship over a large competition, and the standings display's line change.
#include "Opzet.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "modBereken.h"
#include "modTLM.h"
#include "tlmpublish/Pagina.h"
#include "tlmpublish/Staat.h"
#include "tlmpublish/modAlg.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// 25 sessions (5 rounds of 5) of 160 pairs in 8 lines; partners change now and then.
primavo::Staat& Competitie(tlm::Meldingen& m) {
    static primavo::Staat st(m);
    // Rows already present mean that an earlier call filled the competition. Without this return a
    // later call would add another 4000 rows.
    if (!st.ZittingRegels.empty()) return st;
    st.R = 5;
    st.Z = 5;
    st.L = 8;
    for (int r = 1; r <= 5; ++r) st.RondeTabel.push_back({r, 5, 5, 5});
    st.Minima.assign(9, QStringLiteral("10"));
    // Player keys index this list directly. The highest key used is 2 * 154 + 400 = 708, well
    // inside the 1000 entries.
    st.SpelerNamen.assign(1000, QStringLiteral("Naam"));
    for (int r = 1; r <= 5; ++r)
        for (int z = 1; z <= 5; ++z)
            for (int p = 0; p < 160; ++p) {
                primavo::ZittingRegel e;
                e.lijn = primavo::LijnLetter(1 + p / 20);
                // Pair p = 7 is normally 15 with 16, but in round 3 it is 15 with 414. Regular
                // keys end at 320, so the 23 replacement partners, from 400 up, clash with no one
                // and play in that round only.
                const int a = 2 * p + 1, b = (r == 3 && p % 7 == 0) ? 2 * p + 400 : 2 * p + 2;
                e.sleutel = modTLM::MaakPaarSleutel(a, b);
                e.sleutelA = a;
                e.sleutelB = b;
                // Scores run from 35,25 to 64,25. For p = 0 in round 1, session 1 the sum is 18,
                // which gives 53,25.
                e.perc = QString::number(35 + (p * 37 + r * 11 + z * 7) % 30) + QStringLiteral(",25");
                e.ronde = r;
                e.zitting = z;
                e.spellen = 24;
                st.ZittingRegels.push_back(e);
            }
    return st;
}

void BM_Kampioenschap(benchmark::State& state) {
    tlm::TestMeldingen m;
    primavo::Staat& st = Competitie(m);
    // The benchmark argument, 0 or 1, sets this switch, so both settings are measured over the
    // same rows.
    st.GemAlleLijnen = static_cast<int>(state.range(0));
    for (auto _ : state) {
        modBereken::BerekenKampioenschap(st);
        benchmark::DoNotOptimize(st.UitslagTabel.size());
    }
}
BENCHMARK(BM_Kampioenschap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A session of 26 lines of 16 pairs: one line change reads the results file again and draws
// the line's rows.
void BM_PubliceerLijnwissel(benchmark::State& state) {
    QTemporaryDir map;
    // The eighth line, 26,11, announces the table that follows. It must agree with the loops
    // below, which add 26 x 11 = 286 cells, one to a file line, with the line letter in column 2.
    QStringList zitdata = {"\"Groot\"", "\"\"", "\"2026-12-01\"", "\"\"", "\"\"", "\"\"", "\"\"", "26,11"};
    QStringList spelers, uitslag;
    for (int l = 1; l <= 26; ++l) {
        for (int c = 1; c <= 11; ++c) zitdata << (c == 2 ? "\"" + primavo::LijnLetter(l) + "\"" : QStringLiteral("\"\""));
        for (int p = 1; p <= 16; ++p) {
            const QString code = primavo::LijnLetter(l) + QString::number(p);
            spelers << primavo::LijnLetter(l) + QStringLiteral("%1 %2 - %3").arg(p, 2, 10, QChar(u'0')).arg(l * 100 + p).arg(l * 100 + p + 50);
            uitslag << QStringLiteral("\"0\",\"%1\",\"%2\",\"%3 - %4\",\"%5,12\",\"24\",\"0\"")
                           .arg(p).arg(code).arg(l * 100 + p).arg(l * 100 + p + 50).arg(40 + (p * 13) % 25);
        }
    }
    QDir().mkpath(map.filePath("Z"));
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(map.filePath("Z/Zitdata.txt"), zitdata));
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(map.filePath("Z/Spelers.txt"), spelers));
    benchopzet::Moet(tlm::SchrijfRegelsAtomair(map.filePath("Z/PercZit.txt"), uitslag));
    tlm::TestMeldingen m;
    tlmpublish::Staat st(m);
    st.ZittingMap = map.filePath("Z") + u'/';
    // Session data and players are read once, before the loop. A line change reads only the
    // results file again.
    modAlg::LeesZitdata(st);
    modAlg::LeesSpelers(st);
    const auto maten = tlmpublish::InitMaten(st.keuzes);
    int lijn = 0;
    for (auto _ : state) {
        lijn = lijn % 26 + 1;
        modAlg::LeesLijnUitslag(st);
        // A new surface for each pass, so that drawings do not pile up; the heading and the rows
        // share it.
        tlm::Opnamevlak v;
        tlmpublish::ToonKop(v, st, maten, lijn);
        benchmark::DoNotOptimize(tlmpublish::ToonRegels(v, st, maten, lijn));
    }
}
BENCHMARK(BM_PubliceerLijnwissel)->Unit(benchmark::kMillisecond);

}  // namespace
