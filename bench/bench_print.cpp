// One preview navigation step and one whole PDF export of a ten-page quotation (450 plain
// element rows), drawn with the Qt adapters on the offscreen platform.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "app/program.h"
#include "base/funkcie.h"
#include "bom/bom_rows.h"
#include "cli/headless_platform.h"
#include "drawing/chimney_drawing.h"
#include "print_qt/headless_devices.h"
#include "support/quotation_table.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

QGuiApplication& application() {
    static int argc = 1;
    static char arg0[6] = "bench";
    static char* argv[2] = {arg0, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto a = std::make_unique<QGuiApplication>(argc, argv);
        print_qt::install_font_substitutes();
        return a;
    }();
    return *app;
}

// A quotation of `rows` plain element rows ready to print.
struct Setup {
    explicit Setup(int rows) {
        application();
        root = fs::temp_directory_path() /
               ("duno-bench-print-" + std::to_string(::getpid()) + "-" + std::to_string(rows));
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
        table = testing::quotation_table(rows);
        Ttlacovy_formular& p = program->Tlacovy_formular1;
        p.CP_data_tabulka = &table;
        p.zariadenia = &devices;
        p.FormShow();
    }
    ~Setup() { fs::remove_all(root); }

    fs::path root;
    cli::HeadlessPlatform platform;
    std::unique_ptr<Program> program;
    StringGrid table;
    print_qt::HeadlessDevices devices;
};

Setup& setup(int rows = 450) {
    static std::map<int, std::unique_ptr<Setup>> setups;
    auto& s = setups[rows];
    if (!s) s = std::make_unique<Setup>(rows);
    return *s;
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
// the timed ones, so that the fonts' one-off loading is not counted. 450 rows make ten pages,
// 990 and 1,895 the 22 and 41 of the speed table.
void BM_PdfExport(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    Ttlacovy_formular& p = s.program->Tlacovy_formular1;
    const std::string out = (s.root / "ponuka.pdf").string();
    p.uloz_pdf(out);
    for (auto _ : state) {
        if (!profiled_export(p, out)) state.SkipWithError("PDF export failed");
    }
    state.counters["pages"] = p.LIST_POCET;
    state.counters["bytes"] = static_cast<double>(fs::file_size(out));
}
BENCHMARK(BM_PdfExport)->Arg(450)->Arg(990)->Arg(1895)->Unit(benchmark::kMillisecond);

// The yardstick: a plain QPdfWriter program drawing the same table's rows (the texts of the
// printed columns in the print's font, as many rows a page as the print has) on as many A4
// pages at the print's resolution, with nothing of the program around it.
void plain_pdf(const StringGrid& table, int pages, QByteArray& bytes) {
    bytes.clear();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font("Arial");
    font.setPointSizeF(8);
    font.setKerning(false);
    painter.setFont(font);
    const QFontMetrics fm(font, &writer);
    const int first = 112, last = table.RowCount() - 121 + 111;  // the element rows
    const int perPage = std::max(1, (last - first + pages) / std::max(1, pages));
    const double mm = 600 / 25.4;
    const int columns[] = {3, 4, 5, 6, 8, 9, 22, 23};
    const double at[] = {12, 40, 120, 135, 150, 165, 180, 195};
    int onPage = 0;
    for (int r = first; r <= last; ++r) {
        if (onPage == perPage) {
            writer.newPage();
            onPage = 0;
        }
        const int y = static_cast<int>((30 + onPage * 5.5) * mm) + fm.ascent();
        for (int k = 0; k < 8; ++k) {
            const QString text = QString::fromStdString(table.Cell(columns[k], r));
            const int x = static_cast<int>(at[k] * mm);
            painter.drawText(k >= 2 ? x - fm.horizontalAdvance(text) : x, y, text);
        }
        ++onPage;
    }
    painter.end();
}

[[gnu::noinline]] void profiled_plain_pdf(const StringGrid& table, int pages, QByteArray& bytes) {
    plain_pdf(table, pages, bytes);
}

void BM_PlainPdf(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    Ttlacovy_formular& p = s.program->Tlacovy_formular1;
    const std::string out = (s.root / "ponuka.pdf").string();
    p.uloz_pdf(out);  // the print's own page count
    const int pages = p.LIST_POCET;
    QByteArray bytes;
    plain_pdf(s.table, pages, bytes);
    for (auto _ : state) profiled_plain_pdf(s.table, pages, bytes);
    state.counters["pages"] = pages;
    state.counters["bytes"] = bytes.size();
}
BENCHMARK(BM_PlainPdf)->Arg(990)->Arg(1895)->Unit(benchmark::kMillisecond);

// The BQX 160 / 8 m drawing painted with antialiasing on the preview page (803 × 1130).
void BM_DrawingOnPreview(benchmark::State& state) {
    setup();
    const struct {
        const char *code, *name, *count, *a;
    } rows[] = {{"BQX-R1000-160", "Rúra BQX 1000 mm DN160/210", "7", "1000"},
                {"BQX-R250-160", "Rúra BQX 250 mm DN160/210", "1", "250"},
                {"BQX-KM-160", "Kondenzátna miska BQX s odtokom DN160/210", "1", "80"},
                {"BQX-KS-160", "Stenová konzola BQX 300 mm DN160/210", "3", "0"},
                {"BQX-VD-160", "Vynášací diel BQX DN160/210", "2", "0"},
                {"BQX-T90-160", "T-kus BQX 90° DN160/210", "1", "300"},
                {"BQX-RT-160", "Revízny T-kus BQX s viečkom DN160/210", "1", "300"},
                {"BQX-PJ90-160", "Prechod jednoplášť – BQX pre T-kus 90° DN160/210", "1", "0"},
                {"BQX-OP50-160", "Stenová objímka BQX prestaviteľná 50–90 mm DN160/210", "4", "0"},
                {"BQX-UK-160", "Ústie BQX – ukončovací kónus DN160/210", "1", "100"}};
    StringGrid g(25, 11);
    int r = 1;
    for (const auto& x : rows) {
        g.SetCell(bom::kKod, r, x.code);
        g.SetCell(bom::kNazov, r, x.name);
        g.SetCell(bom::kPocet, r, x.count);
        g.SetCell(bom::kDlzka, r, x.a);
        ++r;
    }
    DrawingInput in;
    in.line = "BQX";
    in.title = "BQX";
    in.nerez = true;
    in.dn1 = "160";
    in.dn2 = "210";
    in.reached = "8,03";
    in.requested = "8";
    in.rows = drawing_rows(g);
    for (auto _ : state) {
        PageSurface& page = setup().devices.blank_preview(803, 1130);
        benchmark::DoNotOptimize(draw_chimney(in, page, {10, 25, 205, 276}).scale);
        benchmark::DoNotOptimize(setup().devices.preview_image().constBits());
    }
}
BENCHMARK(BM_DrawingOnPreview)->Unit(benchmark::kMillisecond);

}  // namespace
