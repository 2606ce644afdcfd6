// Loading a catalogue of 3,250 elements (the sample installation's size) and of 32,500, a line
// press's reload of an unchanged catalogue, and looking codes up; the lookups are measured on
// 20 and on 20,000 elements so that their costs can be compared.
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "catalogue/databaza.h"

namespace {

using namespace duno;

class SilentDialogs : public Dialogs {
  public:
    void message(const std::string&) override { ++messages; }
    DialogResult confirm(const std::string&, DialogButtons) override {
        return DialogResult::Cancel;
    }
    bool input(const std::string&, const std::string&, std::string&, bool) override {
        return false;
    }
    bool openFile(const FileDialogOptions&, std::string&) override { return false; }
    bool saveFile(const FileDialogOptions&, std::string&) override { return false; }
    int messages = 0;
};

std::string code_of(int i) { return "DX" + std::to_string(100000 + i * 7); }

// A program folder holding a catalogue of n elements with realistic line lengths.
struct Installation {
    explicit Installation(int n) {
        root = std::filesystem::temp_directory_path() / ("duno_bench_" + std::to_string(n));
        std::filesystem::create_directories(root / "settings");
        nastav_cestu(root.string());
        std::vector<std::string> lines{
            "system;typ;kod;popis;alt;dn1;dn2;nazov;a;b;kg;c;d;info;e;cena;cena2;f;obr;g;h;l1;l2;"
            "l3;l4;l5;i;trieda"};
        for (int i = 0; i < n; ++i) {
            const std::string dn = std::to_string(80 + (i % 12) * 20);
            lines.push_back("BQX;R;" + code_of(i) + ";Komínová rúra nerezová;" + code_of(i) + "A;" +
                            dn + ";;Rúra " + dn + " dĺžka 1000 mm č. " + std::to_string(i) +
                            ";;;4,25;x;;info;;125,9;139,5;;bqx_rura.jpg;;;1000;0;0;0;0;;s;;;");
        }
        const std::string file = cesta() + "settings\\databaza.csv";
        write_text_lines(file, lines);
        // An installed catalogue is older than the program's run (a line press trusts only a
        // settled file to be unchanged).
        std::filesystem::last_write_time(
            to_path(file), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ~Installation() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

// The full load: read, convert, split and index.
void BM_Load(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Installation inst(n);
    SilentDialogs dialogs;
    TDatabaza db(dialogs);
    const std::string path = cesta() + "settings\\databaza.csv";
    for (auto _ : state) {
        db.otvorenie(path);
        benchmark::DoNotOptimize(db.TAB1.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Load)->Arg(3250)->Arg(32500)->Unit(benchmark::kMillisecond);

// What a line press costs when the catalogue file has not changed since the last load.
void BM_LinePressReload(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Installation inst(n);
    SilentDialogs dialogs;
    TDatabaza db(dialogs);
    for (auto _ : state) {
        db.TL_nacitaj_databazuClick();
        benchmark::DoNotOptimize(db.TAB1.RowCount());
    }
}
BENCHMARK(BM_LinePressReload)->Arg(3250)->Arg(32500)->Unit(benchmark::kMicrosecond);

// Lookups of present and missing codes, cycling through the whole catalogue.
void BM_Lookups(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Installation inst(n);
    SilentDialogs dialogs;
    TDatabaza db(dialogs);
    db.TL_nacitaj_databazuClick();
    std::vector<std::string> present, missing;
    for (int i = 0; i < 1000; ++i) {
        present.push_back(code_of((i * 7919) % n));
        missing.push_back("NIE" + std::to_string(i));
    }
    size_t i = 0;
    for (auto _ : state) {
        const std::string& code = present[i % present.size()];
        benchmark::DoNotOptimize(db.Existuje_prvok(code));
        benchmark::DoNotOptimize(db.PrvokToIndex(code, 3));
        benchmark::DoNotOptimize(db.Text_Prvok_STLPEC(code, 16));
        benchmark::DoNotOptimize(db.Existuje_prvok(missing[i % missing.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_Lookups)->Arg(20)->Arg(20000);

// A column other than the code: its index is built at the first lookup after a load.
void BM_LookupByName(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Installation inst(n);
    SilentDialogs dialogs;
    TDatabaza db(dialogs);
    db.TL_nacitaj_databazuClick();
    const std::string name = "Rúra 80 dĺžka 1000 mm č. 0";
    for (auto _ : state) benchmark::DoNotOptimize(db.PrvokToIndex(name, 8));
}
BENCHMARK(BM_LookupByName)->Arg(20)->Arg(20000);

}  // namespace
