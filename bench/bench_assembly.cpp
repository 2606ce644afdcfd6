// Builds every visible product line with every diameter it offers at four heights through
// the full generation pipeline on the sample installation, as a user's clicks would.
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "app/assembly_capture.h"
#include "app/assembly_catalogue.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "bom/bom.h"
#include "cli/headless_platform.h"
#include "config/assembly_config.h"
#include "config/assembly_workspace.h"
#include "config/build_bom.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

// A temporary copy of the sample installation: the runs write logs, and the repository must
// stay as it is.
struct SampleCopy {
    SampleCopy() {
        root = fs::temp_directory_path() / ("duno-bench-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(DUNO_SAMPLE_DIR, root, fs::copy_options::recursive);
        // Installed files are older than the program's run, as a line press expects of an
        // unchanged catalogue.
        const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) fs::last_write_time(e.path(), hourAgo);
    }
    ~SampleCopy() { fs::remove_all(root); }
    std::string folder() const { return root.string(); }
    fs::path root;
};

struct Case {
    std::string button, dn, height;
};

std::vector<Case> all_cases(TDUNO_systems& m) {
    std::vector<Case> cases;
    for (const LineButton& b : m.line_buttons()) {
        Control* c = b.button;
        if (!c->Visible) continue;
        user_click(*c);
        for (const std::string& dn : m.SPC_CB_din.Items)
            for (const char* h : {"5", "8", "12,5", "20"}) cases.push_back({c->Name, dn, h});
    }
    return cases;
}

// The line button (which reloads the catalogue and the module file) is pressed for every
// assembly when pressEach is set, else only when the line changes; the diameter, height and
// generation run for every assembly.
void build(TDUNO_systems& m, const Case& c, std::string& lastButton, bool pressEach) {
    if (pressEach || c.button != lastButton) {
        user_click(*m.registry.find(c.button));
        lastButton = c.button;
    }
    user_set_text(m.SPC_CB_din, c.dn);
    user_set_text(m.SPC_CB_vyska, c.height);
    user_click(m.MASKA_TL_vygenerovat_zostavu);
}

// Argument 1: a line press before every assembly, as a user starting each one from the line
// choice; 0: the same loop pressing only when the line changes.
void BM_FullAssembly(benchmark::State& state) {
    const bool pressEach = state.range(0) != 0;
    const SampleCopy sample;
    cli::HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(sample.folder(), {}, "");
    m.TypUzivatela = "1";
    m.inicializacia_DUNO();
    user_click(m.TL_CP_vytvorit);
    const std::vector<Case> cases = all_cases(m);
    size_t i = 0, rows = 0;
    std::string lastButton;
    for (auto _ : state) {
        build(m, cases[i++ % cases.size()], lastButton, pressEach);
        rows += static_cast<size_t>(m.Tabulka_specifikacie.RowCount());
        hp.dialogs.shown.clear();
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["assemblies"] = static_cast<double>(cases.size());
    state.counters["rows_per_assembly"] =
        static_cast<double>(rows) / static_cast<double>(state.iterations());
    state.counters["peak_rss_MiB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_FullAssembly)->ArgName("press_each")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The bill of materials of BQX 160 / 8 m from its captured configuration, as far as it can be
// built today: applied to a window that shows a new quotation's line choice (the line press,
// the base settings, the generation, the mask's choices and one rebuild), the list read as a
// Bom. The yardstick of a bill of materials built without a window.
void BM_BomFromConfigThroughTheWindow(benchmark::State& state) {
    const SampleCopy sample;
    cli::HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(sample.folder(), {}, "");
    m.TypUzivatela = "1";
    m.inicializacia_DUNO();
    user_click(m.TL_CP_vytvorit);
    user_click(m.TL_bqx);
    user_set_text(m.SPC_CB_din, "160");
    user_set_text(m.SPC_CB_vyska, "8");
    user_click(m.MASKA_TL_vygenerovat_zostavu);
    const AssemblyConfig config = capture(m);
    const Bom built = m.bom();
    for (auto _ : state) {
        // Back to the line choice of the open quotation, as the next assembly starts there.
        m.Panel_zakladne_nastavenia.Visible = false;
        m.Panel_volba_systemu.Visible = true;
        if (!apply(config, m)) state.SkipWithError("the configuration does not apply");
        const Bom b = m.bom();
        if (!(b == built)) state.SkipWithError("another bill of materials");
        benchmark::DoNotOptimize(b);
        hp.dialogs.shown.clear();
    }
    const size_t lines = built.lines.size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_BomFromConfigThroughTheWindow)->Unit(benchmark::kMicrosecond);

// BQX 160 / 8 m generated by the assembly's parts on their own, with no window: each
// iteration takes the base settings the window held before its generation (the controls by
// name, the line and the module table), generates and reads the Bom. Every iteration checks
// the Bom against the window's.
void BM_BomFromTheWorkspace(benchmark::State& state) {
    const SampleCopy sample;
    cli::HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(sample.folder(), {}, "");
    m.TypUzivatela = "1";
    m.inicializacia_DUNO();
    user_click(m.TL_CP_vytvorit);
    user_click(m.TL_bqx);
    user_set_text(m.SPC_CB_din, "160");
    user_set_text(m.SPC_CB_vyska, "8");
    AssemblyWorkspace ws(program.Databaza1, hp.dialogs, program.nastavenia_instalacie, m.cesta);
    // The window's state before the generation, as the workspace takes it.
    AssemblyWorkspace before(program.Databaza1, hp.dialogs, program.nastavenia_instalacie, m.cesta);
    before.take_state(m.registry, m, m.spec_TABULKA);
    user_click(m.MASKA_TL_vygenerovat_zostavu);
    const Bom built = m.bom();
    for (auto _ : state) {
        ws.take_state(before.registry, before.line, before.mask.spec_TABULKA);
        if (!ws.generate()) state.SkipWithError("nothing generated");
        const Bom b = ws.bom();
        if (!(b == built)) state.SkipWithError("another bill of materials");
        benchmark::DoNotOptimize(b);
        hp.dialogs.shown.clear();
    }
    state.counters["lines"] = static_cast<double>(built.lines.size());
}
BENCHMARK(BM_BomFromTheWorkspace)->Unit(benchmark::kMicrosecond);

// BQX 160 / 8 m from its captured configuration, with no window: the line's start, the base
// settings, the generation, the mask's choices (as generated: no rebuild). Argument 0: one
// BomBuilder builds it again and again; 1: build_bom itself, which takes the builder the
// catalogue kept from its last call. Every iteration checks the Bom against the window's.
void BM_BuildBom(benchmark::State& state) {
    const bool function = state.range(0) != 0;
    const SampleCopy sample;
    cli::HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(sample.folder(), {}, "");
    m.TypUzivatela = "1";
    m.inicializacia_DUNO();
    const Catalogue catalogue = catalogue_of(program);
    user_click(m.TL_bqx);
    user_set_text(m.SPC_CB_din, "160");
    user_set_text(m.SPC_CB_vyska, "8");
    user_click(m.MASKA_TL_vygenerovat_zostavu);
    const AssemblyConfig config = capture(m);
    const Bom built = m.bom();
    BomBuilder builder(catalogue, program.nastavenia_instalacie);
    for (auto _ : state) {
        if (function) {
            const Bom b = build_bom(config, catalogue, program.nastavenia_instalacie);
            if (!(b == built)) state.SkipWithError("another bill of materials");
            benchmark::DoNotOptimize(b);
        } else {
            if (!builder.build(config)) state.SkipWithError("nothing generated");
            const Bom b = builder.bom();
            if (!(b == built)) state.SkipWithError("another bill of materials");
            benchmark::DoNotOptimize(b);
        }
    }
    state.counters["lines"] = static_cast<double>(built.lines.size());
}
BENCHMARK(BM_BuildBom)->ArgName("build_bom")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every offered line pressed once. Argument 0: in the window, each press from the new
// quotation's state (as the catalogue was once made); 1: a catalogue made from the program,
// each line pressed in a workspace of its own on first use.
void BM_LinePresses(benchmark::State& state) {
    const bool workspace = state.range(0) != 0;
    const SampleCopy sample;
    cli::HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(sample.folder(), {}, "");
    m.TypUzivatela = "1";
    m.inicializacia_DUNO();
    user_click(m.TL_CP_vytvorit);
    const ControlSnapshot fresh(m.registry.all());
    const LineState freshLine = m;
    const BomGrid freshGrid = m.Tabulka_specifikacie;
    const StringGrid freshModule = m.spec_TABULKA;
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        if (workspace) {
            const Catalogue catalogue = catalogue_of(program);
            for (const std::string& b : catalogue.buttons()) lines += catalogue.line(b) != nullptr;
        } else {
            for (const LineButton& b : m.line_buttons()) {
                if (!b.button->Visible) continue;
                fresh.restore();
                static_cast<LineState&>(m) = freshLine;
                m.Tabulka_specifikacie = freshGrid;
                m.spec_TABULKA = freshModule;
                user_click(*b.button);
                ++lines;
            }
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LinePresses)->ArgName("workspace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The recalculation's own share: the rows taken out of the grid, reckoned, put back.
void BM_ReckonBqx160(benchmark::State& state) {
    const SampleCopy sample;
    cli::HeadlessPlatform hp;
    Program program(hp.platform);
    TDUNO_systems& m = program.DUNO_systems;
    m.FormCreate(sample.folder(), {}, "");
    m.TypUzivatela = "1";
    m.inicializacia_DUNO();
    user_click(m.TL_CP_vytvorit);
    user_click(m.TL_bqx);
    user_set_text(m.SPC_CB_din, "160");
    user_set_text(m.SPC_CB_vyska, "8");
    user_click(m.MASKA_TL_vygenerovat_zostavu);
    StringGrid& g = m.Tabulka_specifikacie;
    for (auto _ : state) {
        Bom b = take_bom(g, m.row_origins);
        benchmark::DoNotOptimize(reckon(b));
        fill_grid(std::move(b), g);
    }
}
BENCHMARK(BM_ReckonBqx160)->Unit(benchmark::kMicrosecond);

}  // namespace
