// The optimiser's sampling optimisation (OPTimal) with 1000 samples on a
// 16-pair line and on a 30-pair line, session 2 of a competition round:
// time per sample and in total, on one core. The lines play a Howell cut to
// a few rounds, or the full Howell (every pair meets every other once); the
// full 30-pair Howell also after a first session with a sit-out (29 pairs
// present, one absent).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kex/kex.h"

namespace {

// A cyclic Howell movement cut to the given rounds; round r plays set r
// (sets "A".."Z", then "a".."z").
std::string movement(int n, int rounds) {
    const int m = n - 1, T = n / 2;
    std::string s = kex::format("%d %d %d %d\n", n, T, rounds, rounds);
    for (int r = 0; r < rounds; ++r) {
        const char set = static_cast<char>(r < 26 ? 'A' + r : 'a' + r - 26);
        s += kex::format("%d %d %c", n, r + 1, set);
        for (int i = 1; i < T; ++i) s += kex::format("  %d %d %c", (r + i) % m + 1, ((r - i) % m + m) % m + 1, set);
        s += "\n";
    }
    return s;
}

void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

// The file named by PLINTO_BENCH_OUT, to compare seatings and figures between
// builds; null when not set.
const char* kept_output() { return std::getenv("PLINTO_BENCH_OUT"); }

// Runs the script in a fresh interpreter with a fixed seed. The output goes
// to the kept output file when set, else nowhere.
void run_script(const std::string& start, const std::string& label) {
    kex::KexState st;
    const char* keep = kept_output();
    std::FILE* out = keep ? std::fopen(keep, "a") : std::fopen("/dev/null", "w");
    if (keep) std::fprintf(out, "==== %s\n", label.c_str());
    st.out = out;
    st.getenv_fn = [](const std::string&) { return std::string(); };
    st.rng.sgenrand(12345);
    kex::run_start_line(st, start);
    std::fclose(out);
}

void BM_Optimal1000Samples(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0)), rounds = static_cast<int>(state.range(1));
    const bool sit_out = state.range(2) != 0;
    char tmpl[] = "/tmp/plinto_bench_XXXXXX";
    const std::filesystem::path dir = ::mkdtemp(tmpl);
    std::string names = std::to_string(pairs) + "\n";
    for (int i = 1; i <= pairs; ++i) names += "Paar " + std::to_string(i) + "\n";
    write(dir / "paren.txt", names);
    write(dir / "schema.txt", movement(pairs, rounds));
    const std::string present = std::to_string(pairs);
    const std::string first = sit_out ? std::to_string(pairs - 1) + "\nABSENT 1 " + std::to_string(pairs) : present;
    // (with the output kept, the seatings are printed too)
    const char* verbose = kept_output() ? "0" : "-1";
    write(dir / "b.pro", std::string("VERBose ") + verbose + "\nLIJN A\nPAren paren.txt\nSESsion 1\nSCHEMA schema.txt\nPRESENT " + first +
                             "\nSEQ\nSESsion 2\nSCHEMA schema.txt\nPRESENT " + present + "\nSAMples 1000\nOPTimal\nQUIT\n");
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const std::string label = kex::format("%d pairs, %d rounds%s", pairs, rounds, sit_out ? ", sit-out" : "");
    for (auto _ : state) run_script("IMPORT b.pro;", label);
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    // at most samples + 1 samples; the loop may stop early on a perfect balance
    state.counters["per_sample"] =
        benchmark::Counter(1001.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// pairs, rounds, sit-out in session 1
BENCHMARK(BM_Optimal1000Samples)
    ->Args({16, 7, 0})
    ->Args({16, 15, 0})
    ->Args({30, 8, 0})
    ->Args({30, 29, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
