#pragma once
// The floor of a session result: reading the contracts file as text and parsing it (the work
// of results_bench's `LeesBestand` and `Parseer`), as the process's CPU time of one run. A
// result's benchmark measures it on its own file before and after its runs and gives the
// ratio of a result to it ("x_vloer"), so that a change shows its cost in one run, whatever
// the machine does meanwhile (a result of at most 2 floors for a changed file, 1.2 for an
// unchanged one).
//
//     Vloer vloer(st.ContractenBestand);
//     vloer.meet();
//     for (auto _ : state) vloer.uitslag([&] { ... });
//     vloer.meet();
//     vloer.zetTellers(state);   // "vloer_ms" and "x_vloer"

#include "ContractLezer.h"
#include "Tekst.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace benchvloer {

inline double CpuSeconden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One floor: the file read as text and parsed.
inline double EenVloer(const QString& pad) {
    const double begin = CpuSeconden();
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (inhoud) benchmark::DoNotOptimize(contractlezer::ParseerContracten(*inhoud));
    return CpuSeconden() - begin;
}

class Vloer {
public:
    explicit Vloer(QString pad) : m_pad(std::move(pad)) {}
    void meet(int keer = 7) {
        for (int i = 0; i < keer; ++i) m_tijden.push_back(EenVloer(m_pad));
    }
    // One result, its CPU time counted.
    template <typename F>
    void uitslag(F&& f) {
        const double begin = CpuSeconden();
        f();
        m_uitslag += CpuSeconden() - begin;
        ++m_uitslagen;
    }
    // The median floor measured, and the ratio of the mean result to it.
    void zetTellers(benchmark::State& state) const {
        std::vector<double> t = m_tijden;
        if (t.empty() || m_uitslagen == 0) return;
        std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(t.size() / 2), t.end());
        const double mediaan = t[t.size() / 2];
        state.counters["vloer_ms"] = mediaan * 1e3;
        if (mediaan > 0) state.counters["x_vloer"] = m_uitslag / static_cast<double>(m_uitslagen) / mediaan;
    }
private:
    QString m_pad;
    std::vector<double> m_tijden;
    double m_uitslag = 0;
    long long m_uitslagen = 0;
};

}  // namespace benchvloer
