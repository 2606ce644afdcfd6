// The full price list of the sample installation (every visible line, every diameter its
// button offers, every height of the height list) as one run of `duno-cli cennik`, output
// included.
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/funkcie.h"
#include "cli/cli_options.h"

namespace {

namespace fs = std::filesystem;

struct SampleCopy {
    SampleCopy() {
        root = fs::temp_directory_path() / ("duno-bench-cennik-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(DUNO_SAMPLE_DIR, root, fs::copy_options::recursive);
        // Installed files are older than the program's run, as a line press expects of an
        // unchanged catalogue.
        const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) fs::last_write_time(e.path(), hourAgo);
    }
    ~SampleCopy() { fs::remove_all(root); }
    fs::path root;
};

// The argument is the number of threads (--vlakna).
void run_price_list(benchmark::State& state, const char* option, const char* file) {
    const SampleCopy sample;
    const std::string out = (sample.root / file).string();
    const std::string threads = std::to_string(state.range(0));
    std::istringstream in;
    for (auto _ : state) {
        std::ostringstream sout, serr;
        const int status = duno::cli::run(
            {"--cesta", sample.root.string(), "cennik", "--vlakna", threads, option, out},
            sample.root.string(), in, sout, serr);
        if (status != 0) state.SkipWithError(serr.str().c_str());
    }
    std::vector<std::string> lines;
    duno::read_text_lines(out, lines);
    const double assemblies = std::string(option) == "--csv" ? lines.size() - 1.0 : 0.0;
    if (assemblies > 0) {
        state.counters["assemblies"] = assemblies;
        state.counters["per_assembly_us"] =
            benchmark::Counter(assemblies * static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

void BM_PriceListCsv(benchmark::State& state) { run_price_list(state, "--csv", "cennik.csv"); }
void BM_PriceListXlsx(benchmark::State& state) { run_price_list(state, "--xlsx", "cennik.xlsx"); }

BENCHMARK(BM_PriceListCsv)
    ->ArgName("vlakna")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(BM_PriceListXlsx)
    ->ArgName("vlakna")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
