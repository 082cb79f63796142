// Reading one card from the camera: the grab (the latest frame into the auxiliary picture),
// the frame correction and the recognition, per card set, on the kept recorded frames of the
// demo machine's camera. Aim: under 33 ms a card (one camera frame), recognition under 5 ms.
#include "Melding.h"
#include "modHerkenning.h"
#include "vvKaartData.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// h is built from kt and m, so both must stay declared before it.
struct HerkenOpstelling {
    zorkan::KaartType kt;
    tlm::TestMeldingen m;
    zorkan::Herkenning h{kt, m};
    zorkan::CameraInstelling c;
    std::vector<QImage> frames;
    explicit HerkenOpstelling(int set) {
        // The card data are filled in first; the choice of one set then works on them.
        vvKaartData::VulKaartData(kt, QStringLiteral("ZKR-SIM"));
        vvKaartData::Initieer_GekozenKaartsoort(kt, set, QStringLiteral("R"), m);
        c.MachineZoom = 10;
        for (const char* k : {"HA", "H10", "RV", "K5"})
            frames.emplace_back(QStringLiteral(TLM_BRONMAP "/zorkan/dealing/opnamen/set%1_%2.png").arg(set).arg(QLatin1String(k)));
    }
};

void BM_Grab(benchmark::State& s) {
    HerkenOpstelling o(static_cast<int>(s.range(0)));
    size_t i = 0;
    for (auto _ : s) {
        // The index wraps round, so the four frames take turns however many passes are run.
        o.h.pic2 = zorkan::Beeld(o.frames[i++ % o.frames.size()]);
        benchmark::DoNotOptimize(o.h.pic2.image().bits());
    }
}

void BM_Correctie(benchmark::State& s) {
    HerkenOpstelling o(static_cast<int>(s.range(0)));
    o.h.pic2 = zorkan::Beeld(o.frames[0]);
    for (auto _ : s) zorkan::modHerkenning::CorrigeerCameraPositie(o.h, o.c);
}

// Times the recognition alone: all frames are corrected beforehand, and the corrected pictures are
// kept.
void BM_Herkenning(benchmark::State& s) {
    HerkenOpstelling o(static_cast<int>(s.range(0)));
    std::vector<zorkan::Beeld> gecorrigeerd;
    for (const QImage& f : o.frames) {
        o.h.pic2 = zorkan::Beeld(f);
        zorkan::modHerkenning::CorrigeerCameraPositie(o.h, o.c);
        // The correction takes pic2 and leaves its result in pic1, the picture that LeesKaart
        // reads.
        gecorrigeerd.push_back(o.h.pic1);
    }
    size_t i = 0;
    int gelezen = 0;
    for (auto _ : s) {
        // Putting a corrected frame back into pic1 is not part of the recognition, so the clock
        // stands still meanwhile.
        s.PauseTiming();
        o.h.pic1 = gecorrigeerd[i++ % gecorrigeerd.size()];
        s.ResumeTiming();
        zorkan::modHerkenning::LeesKaart(o.h);
        gelezen += o.h.GelezenKaartCode.isEmpty() ? 0 : 1;
    }
    // The average per pass: 1 means that every reading gave a code, 0.75 that a quarter came back
    // empty. Whether the code is the right card is not checked.
    s.counters["gelezen"] = benchmark::Counter(gelezen, benchmark::Counter::kAvgIterations);
}

// The whole path for one card, in its fixed order: pic2 is filled, corrected into pic1 and then
// read.
void BM_PerKaart(benchmark::State& s) {
    HerkenOpstelling o(static_cast<int>(s.range(0)));
    size_t i = 0;
    for (auto _ : s) {
        o.h.pic2 = zorkan::Beeld(o.frames[i++ % o.frames.size()]);
        zorkan::modHerkenning::CorrigeerCameraPositie(o.h, o.c);
        zorkan::modHerkenning::LeesKaart(o.h);
        benchmark::DoNotOptimize(o.h.GelezenKaartCode);
    }
}

}  // namespace

// The argument is the card set, so each benchmark runs once for each of the sets 1 to 4.
BENCHMARK(BM_Grab)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Correctie)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Herkenning)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerKaart)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
