// The ranking viewer's redraw of a full table (700 players, 100 session columns): every cell
// formatted, the part in view drawn. The pair championship over 5,000 pair records of 700
// players: the pair file read, the entries scored and ranked.
#include "Opzet.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Raster.h"
#include "RankStaat.h"
#include "modAlgemeen.h"
#include "modKampioen.h"
#include "modRKacties.h"

#include <QTemporaryDir>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Times the redraw of a large ranking table and the calculation of a pair championship. VolleTabel
// fills one table and keeps it for later calls; BM_ViewerRedraw fixes the sort order and column
// measures beforehand, then builds the raster and paints it in every pass. ParenKampioen prepares
// the other case: members, fixed pairs, a pair file on disk and the championship settings.
// BM_ParenKampioen5000 then runs the calculation repeatedly on that one prepared state.
ranking::RankStaat& VolleTabel() {
    static tlm::TestMeldingen meldingen;
    static ranking::RankStaat st(meldingen);
    // An empty table marks the first call. The benchmark library may call a benchmark function
    // several times while it looks for a number of iterations, and those calls get the table
    // already filled.
    if (st.Tabel.R() == 0) {
        ranking::modRKacties::NieuweTabel(st, 700, 105);
        for (int r = 1; r <= 700; ++r) {
            st.Tabel(r, 1) = QString::number(100000 + r);
            st.Tabel(r, 2) = QStringLiteral("Speler met een naam %1").arg(r);
            // Scores are text with a decimal comma and five decimals: row 1, column 6 gives 40 + 6
            // % 50 = 46 and so " 46,00001". Columns 6 to 105 are the 100 sessions.
            for (int c = 6; c <= 105; ++c) st.Tabel(r, c) = QStringLiteral(" %1,%2").arg(40 + (r * c) % 50).arg(r % 100000, 5, 10, QChar(u'0'));
        }
        // Comes after the filling, since the averages are taken from the session cells.
        ranking::modRKacties::BerekenGemiddelden(st, 5);
    }
    return st;
}

void BM_ViewerRedraw(benchmark::State& s) {
    auto& st = VolleTabel();
    const auto volgorde = ranking::modRKacties::SorteerVolgorde(st, ranking::modRKacties::Volgorde::Rank);
    const auto maten = ranking::MaakMaten(st.Tabel.C(), false);
    QImage beeld(1280, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : s) {
        const ranking::Raster r = ranking::BouwRaster(st, volgorde, 5);
        // The painter lives for one pass: its destructor ends the painting, which has to happen
        // before the next pass opens a painter on the same image.
        QPainter p(&beeld);
        ranking::TekenRaster(p, r, maten, 200, 1500, beeld.width(), beeld.height(), true);
        benchmark::DoNotOptimize(beeld.constBits());
    }
}
BENCHMARK(BM_ViewerRedraw)->Unit(benchmark::kMillisecond);

// 700 members of one group in 350 fixed pairs; 20 sessions (Zit-6..Zit-25) of 250 pairs each
// in four lines: 5,000 records.
struct ParenKampioen {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    ranking::RankStaat st{meldingen};
    ParenKampioen() {
        st.RankingsMap = map.path();
        QDir().mkpath(map.filePath(QStringLiteral("Groot")));
        ranking::modAlgemeen::MaakSessiePaden(st, QStringLiteral("Groot"));
        ranking::modRKacties::NieuweTabel(st, 700, 65);
        // Indexed by the member key itself, not by the table row: the member of row 1 is at index
        // 100001. Hence a place for every key up to and including MaxSleutel.
        st.SpelerNamen.assign(ranking::MaxSleutel + 1, QString());
        st.SpelerGroepen.assign(ranking::MaxSleutel + 1, QString());
        st.ParenPerGroep = 1;
        st.LedenGroepNaam = QStringLiteral("Gr01-");
        st.AantRanks = 5;
        for (int r = 1; r <= 700; ++r) {
            const int key = 100000 + r;
            st.SpelerGroepen[static_cast<size_t>(key)] = st.LedenGroepNaam;
            st.Tabel(r, 1) = QString::number(key);
            st.Tabel(r, 2) = QStringLiteral("Speler met een naam %1").arg(r);
            for (int c = 6; c <= 30; ++c) st.Tabel(r, c) = QStringLiteral("%1,%2").arg(40 + (r * c) % 50).arg(r % 100, 2, 10, QChar(u'0'));
        }
        QStringList records;
        // Neighbouring keys form a pair: p = 0 gives "100001-100002#" and p = 349 gives
        // "100699-100700#", so every member is in exactly one pair.
        for (int p = 0; p < 350; ++p) st.VastePaarkeys += QStringLiteral("%1-%2#").arg(100001 + 2 * p).arg(100002 + 2 * p);
        for (int z = 6; z <= 25; ++z)
            for (int i = 0; i < 250; ++i) {
                // The 250 values of i are consecutive and fewer than 350, so no pair occurs twice
                // in a session. The starting point moves 37 pairs per session: session 6 starts at
                // 222 % 350 = 222 and wraps round to end at 471 % 350 = 121.
                const int p = (i + z * 37) % 350;
                // For z = 6 and i = 0, p is 222, and (222 + 6) % 4 = 0 chooses line A: the record
                // reads "100445 - 100446","ZITA06".
                records << QStringLiteral("\"%1 - %2\",\"ZIT%3%4\"")
                               .arg(100001 + 2 * p)
                               .arg(100002 + 2 * p)
                               .arg(QChar(u'A' + (p + z) % 4))
                               .arg(z, 2, 10, QChar(u'0'));
            }
        benchopzet::Moet(tlm::SchrijfRegelsAtomair(st.RankZitPaPad, records));
        std::vector<int> zittingen;
        // The same session numbers, 6 to 25, as in the records above; AantalGekozenZittingen below
        // has to agree with their count of 20.
        for (int z = 6; z <= 25; ++z) zittingen.push_back(z);
        st.Kamp.GekozenKolommen = ranking::modKampioen::GekozenKolommen(zittingen, 5);
        st.Kamp.AantalGekozenZittingen = 20;
        st.Kamp.MinScoresPerLijn = ranking::modKampioen::PerLijn(QStringLiteral("A=3"));
        st.Kamp.VervalPerLijn = ranking::modKampioen::PerLijn(QStringLiteral("A=2"));
        st.Kamp.GekozenLijn = 1;
        st.KampioenAlleLijnen = 1;
    }
};

void BM_ParenKampioen5000(benchmark::State& s) {
    // Static, so that repeated calls by the benchmark library do not generate the members and
    // write the pair file again.
    static ParenKampioen k;
    // Declared outside the loop because the counter after it reads the number of rows from the
    // last pass.
    ranking::modUitvoer::Uitvoer u;
    ranking::modKampioen::Uitkomst uit;
    for (auto _ : s) {
        if (!ranking::modKampioen::BerekenKampioenParen(k.st, {1, 0, {}}, u, uit)) s.SkipWithError("geen lijst");
        benchmark::DoNotOptimize(u.tabel.data());
    }
    s.counters["paren"] = u.aantalRegels();
}
BENCHMARK(BM_ParenKampioen5000)->Unit(benchmark::kMillisecond);

}  // namespace
