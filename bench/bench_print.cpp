// One preview navigation step and one whole PDF export of a ten-page quotation (450 plain
// element rows), drawn with the Qt adapters on the offscreen platform.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <QGuiApplication>

#include "app/program.h"
#include "base/funkcie.h"
#include "cli/headless_platform.h"
#include "print_qt/headless_devices.h"
#include "support/quotation_table.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

struct Setup {
    Setup() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app = std::make_unique<QGuiApplication>(argc, argv);
        print_qt::install_font_substitutes();
        root = fs::temp_directory_path() / ("duno-bench-print-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(DUNO_SAMPLE_DIR, root, fs::copy_options::recursive);
        const std::string folder = root.string() + "/";
        nastav_cestu(folder);
        program = std::make_unique<Program>(platform.platform);
        program->nastavenia_instalacie.load_from(folder + "settings/instalacia.txt");
        TDUNO_systems& m = program->DUNO_systems;
        m.cesta = folder;
        m.ZA_Memo1.Text = "Ján Novák\nDUNO\n0900 000 000";
        m.ZA_ED_cena_material.Text = "12345,6";
        m.ZA_LA_h_cena_bez_DPH.Caption = "12345,6";
        m.ZA_LA_h_cena_s_DPH.Caption = "14814,72";
        table = testing::quotation_table(450);
        Ttlacovy_formular& p = program->Tlacovy_formular1;
        p.CP_data_tabulka = &table;
        p.zariadenia = &devices;
        p.FormShow();
    }
    ~Setup() { fs::remove_all(root); }

    int argc = 1;
    char arg0[6] = "bench";
    char* argv[2] = {arg0, nullptr};
    std::unique_ptr<QGuiApplication> app;
    fs::path root;
    cli::HeadlessPlatform platform;
    std::unique_ptr<Program> program;
    StringGrid table;
    print_qt::HeadlessDevices devices;
};

Setup& setup() {
    static Setup s;
    return s;
}

// ">" and "<" alternately between pages 5 and 6: both passes over all ten pages, the shown
// page drawn on the preview image.
void BM_PreviewStep(benchmark::State& state) {
    Ttlacovy_formular& p = setup().program->Tlacovy_formular1;
    p.LA_strana.Caption = "5";
    bool forward = true;
    for (auto _ : state) {
        Control& b = forward ? p.TL_sipka_P : p.TL_sipka_L;
        p.TL_sipka_LLClick(b);
        benchmark::DoNotOptimize(setup().devices.preview_image().constBits());
        forward = !forward;
    }
    state.counters["pages"] = p.LIST_POCET;
}
BENCHMARK(BM_PreviewStep)->Unit(benchmark::kMillisecond);

// One export as profiled_export, so that callgrind can count it alone:
// --toggle-collect='*profiled_export*' --benchmark_min_time=0.
[[gnu::noinline]] bool profiled_export(Ttlacovy_formular& p, const std::string& out) {
    return p.uloz_pdf(out);
}

// Every page as the print would draw it, into an A4 PDF written to a file; one export before
// the timed ones, so that the fonts' one-off loading is not counted.
void BM_PdfExport(benchmark::State& state) {
    Ttlacovy_formular& p = setup().program->Tlacovy_formular1;
    const std::string out = (setup().root / "ponuka.pdf").string();
    p.uloz_pdf(out);
    for (auto _ : state) {
        if (!profiled_export(p, out)) state.SkipWithError("PDF export failed");
    }
    state.counters["pages"] = p.LIST_POCET;
    state.counters["bytes"] = static_cast<double>(fs::file_size(out));
}
BENCHMARK(BM_PdfExport)->Unit(benchmark::kMillisecond);

}  // namespace
