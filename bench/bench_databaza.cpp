// Loading a catalogue of 20,000 elements and looking codes up in it; the lookups are measured
// on 20 and on 20,000 elements so that their costs can be compared.
#include <benchmark/benchmark.h>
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
        write_text_lines(cesta() + "settings\\databaza.csv", lines);
    }
    ~Installation() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

void BM_Load20000(benchmark::State& state) {
    Installation inst(20000);
    SilentDialogs dialogs;
    TDatabaza db(dialogs);
    for (auto _ : state) {
        db.TL_nacitaj_databazuClick();
        benchmark::DoNotOptimize(db.TAB1.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_Load20000)->Unit(benchmark::kMillisecond);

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
