// The optimiser's sampling optimisation (OPTimal) with 1000 samples on a
// 16-pair line and on a 30-pair line, session 2 of a competition round:
// time per sample and in total, on one core.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "kex/kex.h"

namespace {

// A cyclic Howell movement cut to the given rounds; round r plays set r.
std::string movement(int n, int rounds) {
    const int m = n - 1, T = n / 2;
    std::string s = kex::format("%d %d %d %d\n", n, T, rounds, rounds);
    for (int r = 0; r < rounds; ++r) {
        s += kex::format("%d %d %c", n, r + 1, 'A' + r);
        for (int i = 1; i < T; ++i) s += kex::format("  %d %d %c", (r + i) % m + 1, ((r - i) % m + m) % m + 1, 'A' + r);
        s += "\n";
    }
    return s;
}

void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

// Runs the script in a fresh interpreter with a fixed seed.
void run_script(const std::string& start) {
    kex::KexState st;
    std::FILE* out = std::fopen("/dev/null", "w");
    st.out = out;
    st.getenv_fn = [](const std::string&) { return std::string(); };
    st.rng.sgenrand(12345);
    kex::run_start_line(st, start);
    std::fclose(out);
}

void BM_Optimal1000Samples(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0)), rounds = static_cast<int>(state.range(1));
    char tmpl[] = "/tmp/plinto_bench_XXXXXX";
    const std::filesystem::path dir = ::mkdtemp(tmpl);
    std::string names = std::to_string(pairs) + "\n";
    for (int i = 1; i <= pairs; ++i) names += "Paar " + std::to_string(i) + "\n";
    write(dir / "paren.txt", names);
    write(dir / "schema.txt", movement(pairs, rounds));
    const std::string present = std::to_string(pairs);
    write(dir / "b.pro", "VERBose -1\nLIJN A\nPAren paren.txt\nSESsion 1\nSCHEMA schema.txt\nPRESENT " + present +
                             "\nSEQ\nSESsion 2\nSCHEMA schema.txt\nPRESENT " + present + "\nSAMples 1000\nOPTimal\nQUIT\n");
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    for (auto _ : state) run_script("IMPORT b.pro;");
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    // at most samples + 1 samples; the loop may stop early on a perfect balance
    state.counters["per_sample"] =
        benchmark::Counter(1001.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Optimal1000Samples)->Args({16, 7})->Args({30, 8})->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
