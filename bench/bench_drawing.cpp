// The chimney drawn to scale: one assembly read from the main window and composed on a page
// surface, for a line of each family (BQX, ZENTA, two-flue ZENTA, KAMIR) at 8 m.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "cli/headless_platform.h"
#include "drawing/chimney_drawing.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

// Counts what it is asked to draw and measures texts at a fixed width per character, as a
// device would answer, so the labels' fitting runs as on a page.
class MeasuringSurface : public ScratchSurface {
  public:
    double text_width(const std::string& s) override {
        double n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) n += 1.2;
        return n;
    }
    bool visible() const override { return true; }
};

struct Assemblies {
    Assemblies() {
        root = fs::temp_directory_path() / ("duno-bench-drawing-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(DUNO_SAMPLE_DIR, root, fs::copy_options::recursive);
        cli::HeadlessPlatform hp;
        Program program(hp.platform);
        TDUNO_systems& m = program.DUNO_systems;
        m.FormCreate(root.string() + "/", {}, "");
        m.inicializacia_DUNO();
        const struct {
            const char* button;
            const char* dn;
        } lines[] = {{"TL_bqx", "160"},
                     {"TL_ZENTA", "160"},
                     {"TL_ZENTA_dvoj", "160180"},
                     {"TL_KAMIR", "160/160"}};
        for (const auto& l : lines) {
            user_click(m.TL_CP_vytvorit);
            user_click(*m.registry.find(l.button));
            user_set_text(m.SPC_CB_din, l.dn);
            user_set_text(m.SPC_CB_vyska, "8");
            user_click(m.MASKA_TL_vygenerovat_zostavu);
            inputs.push_back(drawing_input(m, m, m));
            grids.push_back(m.Tabulka_specifikacie);
            m.CP_zavriet();
        }
    }
    ~Assemblies() { fs::remove_all(root); }
    fs::path root;
    std::vector<DrawingInput> inputs;
    std::vector<StringGrid> grids;
};

Assemblies& assemblies() {
    static Assemblies a;
    return a;
}

const char* kNames[] = {"BQX", "ZENTA", "ZENTA_dvoj", "KAMIR"};

// The grid read into the drawing's rows and the page's drawing composed, as the print and
// the pane do for every drawing.
void BM_DrawChimney(benchmark::State& state) {
    const size_t i = static_cast<size_t>(state.range(0));
    const DrawingInput& in = assemblies().inputs.at(i);
    const StringGrid& grid = assemblies().grids.at(i);
    MeasuringSurface s;
    size_t pieces = 0;
    for (auto _ : state) {
        DrawingInput copy = in;
        copy.rows = drawing_rows(grid);
        const ChimneyDrawing d = draw_chimney(copy, s, {10, 25, 205, 276});
        pieces = d.elements.size();
        benchmark::DoNotOptimize(d.scale);
    }
    state.SetLabel(kNames[i]);
    state.counters["elements"] = static_cast<double>(pieces);
    state.counters["ops"] =
        static_cast<double>(s.texts + s.rects + s.lines) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawChimney)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
