// The ranking viewer's redraw of a full table (700 players, 100 session columns): every cell
// formatted, the part in view drawn.
#include "Melding.h"
#include "Raster.h"
#include "RankStaat.h"
#include "modRKacties.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

ranking::RankStaat& VolleTabel() {
    static tlm::TestMeldingen meldingen;
    static ranking::RankStaat st(meldingen);
    if (st.Tabel.R() == 0) {
        ranking::modRKacties::NieuweTabel(st, 700, 105);
        for (int r = 1; r <= 700; ++r) {
            st.Tabel(r, 1) = QString::number(100000 + r);
            st.Tabel(r, 2) = QStringLiteral("Speler met een naam %1").arg(r);
            for (int c = 6; c <= 105; ++c) st.Tabel(r, c) = QStringLiteral(" %1,%2").arg(40 + (r * c) % 50).arg(r % 100000, 5, 10, QChar(u'0'));
        }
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
        QPainter p(&beeld);
        ranking::TekenRaster(p, r, maten, 200, 1500, beeld.width(), beeld.height(), true);
        benchmark::DoNotOptimize(beeld.constBits());
    }
}
BENCHMARK(BM_ViewerRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
