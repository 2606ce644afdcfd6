// Loading a catalogue of 3,250 elements and of 32,500, the sample installation's own catalogue
// and one at the line cap (49,999 elements under the title line), beside a tight loader that
// does only what any loader must (read, convert by a 256-entry table into one UTF-8 buffer,
// field offsets, a hash index of the codes); the memory a load adds; a line press's reload of
// an unchanged catalogue; and looking codes up, on 20 and on 20,000 elements so that their
// costs can be compared.
//
// One load of each kind runs as profiled_load / profiled_tight_load, so that callgrind can
// count it alone: --toggle-collect='*profiled_load*' --benchmark_min_time=0.
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "base/codepage.h"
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

// The sample installation's catalogue in a program folder of its own; with `elements` above
// zero, its element lines repeated up to that many under its title line, each repetition's
// codes marked so that they stay unique (the line cap is 49,999 elements).
struct SampleInstallation {
    explicit SampleInstallation(int elements = 0) {
        root = std::filesystem::temp_directory_path() /
               ("duno_bench_sample_" + std::to_string(elements));
        std::filesystem::create_directories(root / "settings");
        const auto from = std::filesystem::path(DUNO_SAMPLE_DIR) / "settings" / "databaza.csv";
        const auto to = root / "settings" / "databaza.csv";
        if (elements == 0) {
            std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        } else {
            std::ifstream in(from, std::ios::binary);
            std::vector<std::string> lines;
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            std::ofstream out(to, std::ios::binary);
            out << lines[0] << '\n';
            for (int i = 0; i < elements; ++i) {
                const size_t rows = lines.size() - 1;
                std::string line = lines[1 + static_cast<size_t>(i) % rows];
                if (const int round = i / static_cast<int>(rows); round > 0) {
                    size_t code = line.find(';');
                    if (code != std::string::npos) code = line.find(';', code + 1);
                    if (code != std::string::npos) {
                        const size_t end = line.find(';', code + 1);
                        line.insert(end == std::string::npos ? line.size() : end,
                                    "#" + std::to_string(round));
                    }
                }
                out << line << '\n';
            }
        }
        nastav_cestu(root.string());
    }
    ~SampleInstallation() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

[[gnu::noinline]] void profiled_load(TDatabaza& db, const std::string& path) { db.otvorenie(path); }

// The yardstick: what any loader of this file must do, and nothing more.
struct TightCatalogue {
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Free> text;
    std::size_t size = 0;
    std::vector<std::uint32_t> fields;  // 32 offsets a line
    std::vector<std::uint32_t> index;   // open addressing on the code field: line + 1
};

const std::array<std::array<char, 4>, 256>& cp1250_table() {
    static const auto table = [] {
        std::array<std::array<char, 4>, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const std::string u = b < 0x80 ? std::string(1, byte) : cp1250_to_utf8({&byte, 1});
            t[static_cast<std::size_t>(b)][3] = static_cast<char>(u.size());
            std::memcpy(t[static_cast<std::size_t>(b)].data(), u.data(),
                        std::min<size_t>(u.size(), 3));
        }
        return t;
    }();
    return table;
}

void tight_load(TightCatalogue& c, const std::string& path) {
    std::FILE* f = std::fopen(native_path(path).c_str(), "rb");
    if (!f) return;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(n)]);
    const size_t got = std::fread(bytes.get(), 1, static_cast<size_t>(n), f);
    std::fclose(f);
    const auto& table = cp1250_table();
    char* out = static_cast<char*>(std::malloc(got * 3 + 1));
    char* o = out;
    for (size_t i = 0; i < got; ++i) {
        // ASCII eight bytes at a time.
        while (got - i >= 8) {
            std::uint64_t w;
            std::memcpy(&w, bytes.get() + i, 8);
            if (w & 0x8080808080808080ull) break;
            std::memcpy(o, &w, 8);
            o += 8;
            i += 8;
        }
        if (i == got) break;
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *o++ = static_cast<char>(b);
        } else {
            std::memcpy(o, table[b].data(), 4);
            o += table[b][3];
        }
    }
    bytes.reset();
    c.size = static_cast<size_t>(o - out);
    c.text.reset(static_cast<char*>(std::realloc(out, c.size + 1)));
    const char* t = c.text.get();
    c.fields.clear();
    c.fields.reserve((c.size / 64 + 16) * 32);
    for (size_t at = 0; at < c.size;) {
        const char* nl = static_cast<const char*>(std::memchr(t + at, '\n', c.size - at));
        const size_t stop = nl ? static_cast<size_t>(nl - t) : c.size;
        std::uint32_t o32[32];
        size_t k = 0;
        for (size_t from = at;;) {
            const char* semi = static_cast<const char*>(std::memchr(t + from, ';', stop - from));
            if (k < 32) o32[k++] = static_cast<std::uint32_t>(from);
            if (!semi) break;
            from = static_cast<size_t>(semi - t) + 1;
        }
        for (; k < 32; ++k) o32[k] = static_cast<std::uint32_t>(stop + 1);
        c.fields.insert(c.fields.end(), o32, o32 + 32);
        at = stop + 1;
    }
    const size_t lines = c.fields.size() / 32;
    size_t slots = 16;
    while (slots < lines * 2) slots *= 2;
    c.index.assign(slots, 0);
    for (size_t l = 0; l < lines; ++l) {
        const std::uint32_t* o32 = c.fields.data() + l * 32;
        const std::string_view code(t + o32[2], o32[3] > o32[2] ? o32[3] - o32[2] - 1 : 0);
        for (size_t s = std::hash<std::string_view>{}(code) & (slots - 1);;
             s = (s + 1) & (slots - 1)) {
            if (c.index[s] == 0) {
                c.index[s] = static_cast<std::uint32_t>(l + 1);
                break;
            }
            const std::uint32_t* p = c.fields.data() + (c.index[s] - 1) * 32;
            if (std::string_view(t + p[2], p[3] > p[2] ? p[3] - p[2] - 1 : 0) == code) break;
        }
    }
}

[[gnu::noinline]] void profiled_tight_load(TightCatalogue& c, const std::string& path) {
    tight_load(c, path);
}

// The full load: read, convert, split and index. One load before the timed ones, so that
// the converters' one-off set-up is not counted.
void BM_Load(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Installation inst(n);
    SilentDialogs dialogs;
    TDatabaza db(dialogs);
    const std::string path = cesta() + "settings\\databaza.csv";
    db.otvorenie(path);
    for (auto _ : state) {
        profiled_load(db, path);
        benchmark::DoNotOptimize(db.TAB1.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Load)->Arg(3250)->Arg(32500)->Unit(benchmark::kMillisecond);

void BM_LoadSample(benchmark::State& state) {
    SampleInstallation inst(static_cast<int>(state.range(0)));
    SilentDialogs dialogs;
    TDatabaza db(dialogs);
    const std::string path = cesta() + "settings\\databaza.csv";
    db.otvorenie(path);
    for (auto _ : state) {
        profiled_load(db, path);
        benchmark::DoNotOptimize(db.TAB1.RowCount());
    }
}
BENCHMARK(BM_LoadSample)->Arg(0)->Arg(49999)->Unit(benchmark::kMillisecond);

void BM_TightLoadSample(benchmark::State& state) {
    SampleInstallation inst(static_cast<int>(state.range(0)));
    TightCatalogue c;
    const std::string path = cesta() + "settings\\databaza.csv";
    tight_load(c, path);
    for (auto _ : state) {
        profiled_tight_load(c, path);
        benchmark::DoNotOptimize(c.index.data());
    }
}
BENCHMARK(BM_TightLoadSample)->Arg(0)->Arg(49999)->Unit(benchmark::kMillisecond);

long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// What one load adds to the process's resident memory, with the file's size beside it: run
// alone (--benchmark_filter=BM_LoadMemory/N$), as the first load of a fresh process. The text
// conversion is set up before, as any program that has read a file has it.
void BM_LoadMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SampleInstallation inst(n);
    const std::string path = cesta() + "settings\\databaza.csv";
    benchmark::DoNotOptimize(cp1250_to_utf8("\x8a"));
    SilentDialogs dialogs;
    double added = 0;
    for (auto _ : state) {
        const long before = resident_bytes();
        auto db = std::make_unique<TDatabaza>(dialogs);
        db->otvorenie(path);
        added = static_cast<double>(resident_bytes() - before);
        benchmark::DoNotOptimize(db->TAB1.RowCount());
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["rss_added_MB"] = added / 1e6;
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(to_path(path))) / 1e6;
}
BENCHMARK(BM_LoadMemory)->Arg(0)->Arg(49999)->Iterations(1)->Unit(benchmark::kMillisecond);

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
