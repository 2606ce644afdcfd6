// Saving a quotation of 1,888 element rows (a large one) to its file: the lines composed,
// converted to Windows-1250 and written atomically. One save runs as profiled_save, so that
// callgrind can count it alone: --toggle-collect='*profiled_save*' --benchmark_min_time=0.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "document/quotation_file.h"
#include "support/quotation_table.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

[[gnu::noinline]] bool profiled_save(const StringGrid& table, const std::string& path) {
    return zapis_tabulku_do_suboru(table, path);
}

void BM_SaveQuotation(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StringGrid table = testing::quotation_table(n);
    // Element names as a quotation has them, with the language's letters.
    for (int i = 1; i <= n; ++i)
        table.SetCell(4, 111 + i,
                      "Komínová rúra nerezová Ø 150, dĺžka 1000 mm, č. " + std::to_string(i));
    const fs::path dir =
        fs::temp_directory_path() / ("duno-bench-save-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "ponuka.cpn").string();
    zapis_tabulku_do_suboru(table, path);
    for (auto _ : state) benchmark::DoNotOptimize(profiled_save(table, path));
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveQuotation)->Arg(1888)->Unit(benchmark::kMillisecond);

}  // namespace
