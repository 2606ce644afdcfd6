// Times the desktop program's own steps on the platform QT_QPA_PLATFORM names (offscreen, or
// xcb on a display): each step from the user's input until the event loop has painted what
// it shows. One line a step, "step<TAB>median<TAB>target", as scripts/bench.sh reads them.
//
//   bench_gui [--runs N]         the steps, each a median of N runs (default 50)
//   bench_gui --shots DIR        one run, the main window saved after each step as DIR/*.png
//
// Every run starts a fresh program on a temporary copy of the sample installation, logged in
// directly as maker staff (no password hashing), so the first mask click is a first one.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "gui/register/overview_window.h"
#include "register/register.h"
#include "support/gui_harness.h"

using namespace duno;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Lets pending work (queued refreshes, repaints, window manager traffic) finish untimed.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
    }
    QTest::qWait(5);
}

enum StepId {
    NewQuotation,
    LineButton,
    LineButtonAgain,
    DiameterHeight,
    Generate,
    FirstMask,
    LaterMask,
    LaterMaskWithDrawing,
    Overview
};

// A register of 100,000 quotations, made once and copied into each run's installation.
const std::filesystem::path& large_register() {
    static const std::filesystem::path file = [] {
        const auto dir =
            std::filesystem::temp_directory_path() /
            ("duno-bench-gui-register-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::create_directories(dir);
        std::string error;
        auto r = reg::open_register(dir.string() + "/", error);
        int n = 0;
        r->replace_all([&](reg::QuotationRecord& q) {
            if (n >= 100000) return false;
            q = {};
            q.file = dir.string() + "/ponuky/Nová CP " + std::to_string(++n) + ".dcx";
            q.number = std::to_string(n);
            q.customer = "Zákazník " + std::to_string(n % 997);
            q.date = "2026-01-" + std::to_string(10 + n % 18);
            q.validity = "2026-02-" + std::to_string(10 + n % 18);
            q.price_gross = n % 9000;
            return true;
        });
        return std::filesystem::path(reg::register_path(dir.string() + "/"));
    }();
    return file;
}

// Two seconds, or a minute under a profiler (DUNO_BENCH_PROFILE set), which runs every step
// many times slower.
qint64 timeout_ms() {
    static const qint64 ms = qEnvironmentVariableIsSet("DUNO_BENCH_PROFILE") ? 60000 : 2000;
    return ms;
}

// The input and the events until `counter` saw a paint; false after timeout_ms() without.
bool run_step(const std::function<bool()>& act, const PaintCounter& counter,
              const QElapsedTimer& t) {
    bool ok = act();
    // The filter sees the paint event before the widget draws; the event is handled whole
    // before processEvents returns.
    while (ok && counter.paints == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (t.elapsed() > timeout_ms()) ok = false;
    }
    return ok;
}

// The same for the step DUNO_BENCH_PROFILE names, so a profiler can collect it alone
// (valgrind --tool=callgrind --toggle-collect='*profiled_step*').
[[gnu::noinline]] bool profiled_step(const std::function<bool()>& act, const PaintCounter& counter,
                                     const QElapsedTimer& t) {
    return run_step(act, counter, t);
}

// Milliseconds from `act` until `target` has painted; -1 when it never does.
double timed(StepId id, QWidget* target, const std::function<bool()>& act) {
    static const int profiled = qEnvironmentVariableIsSet("DUNO_BENCH_PROFILE")
                                    ? qEnvironmentVariableIntValue("DUNO_BENCH_PROFILE")
                                    : -1;
    if (!target) return -1;
    settle();
    PaintCounter counter;
    target->installEventFilter(&counter);
    QElapsedTimer t;
    t.start();
    const bool ok = id == profiled ? profiled_step(act, counter, t) : run_step(act, counter, t);
    const double ms = t.nsecsElapsed() / 1e6;
    target->removeEventFilter(&counter);
    return ok ? ms : -1;
}

struct Step {
    const char* name;
    const char* target;
    std::vector<double> samples;
};

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One user's way from the start panel to a changed assembly; false when a step failed.
bool one_run(std::vector<Step>& steps, const QString& shots) {
    testing::GuiProgram s(testing::GuiProgram::Installation::Sample);
    // Installed files are older than the two seconds within which a fresh write keeps the
    // catalogue from being trusted unchanged, so the line press skips the read as a user's
    // does.
    const auto installed = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& f : std::filesystem::recursive_directory_iterator(s.inst.root))
        if (f.is_regular_file()) std::filesystem::last_write_time(f.path(), installed);
    s.startAs("1", QSize(1400, 900));
    settle();
    auto shot = [&](const char* name) {
        if (!shots.isEmpty()) s.window->grab().save(shots + "/" + name + ".png");
    };
    shot("0_start");
    QWidget* volba = s.find("Panel_volba_systemu");
    QWidget* zakladne = s.find("Panel_zakladne_nastavenia");
    auto* grid = s.find<QTableWidget>("Tabulka_specifikacie");
    QWidget* height = s.find("SPC_CB_vyska");
    if (!volba || !zakladne || !grid || !height) return false;
    QWidget* viewport = grid->viewport();

    auto record = [&](StepId id, double ms) {
        if (ms < 0) {
            std::fprintf(stderr, "bench_gui: \"%s\" did not finish\n", steps[id].name);
            return false;
        }
        steps[id].samples.push_back(ms);
        return true;
    };
    if (!record(NewQuotation,
                timed(NewQuotation, volba, [&] { return s.click("TL_CP_vytvorit"); })))
        return false;
    shot("1_line_choice");
    if (!record(LineButton, timed(LineButton, zakladne, [&] { return s.click("TL_bqx"); })))
        return false;
    shot("2_base_settings");
    // Back and the same line again: the catalogue is unchanged and the mask already filled.
    if (timed(LineButtonAgain, volba, [&] { return s.click("TL_spat_zakladne_nastavenia"); }) < 0)
        return false;
    if (!record(LineButtonAgain,
                timed(LineButtonAgain, zakladne, [&] { return s.click("TL_bqx"); })))
        return false;
    // The height box repaints with its typed text; the diameter's box with its choice.
    if (!record(DiameterHeight, timed(DiameterHeight, height, [&] {
                    return s.choose("SPC_CB_din", "160") && s.type("SPC_CB_vyska", "8");
                })))
        return false;
    shot("3_diameter_height");
    if (!record(Generate,
                timed(Generate, viewport, [&] { return s.click("MASKA_TL_vygenerovat_zostavu"); })))
        return false;
    shot("4_grid");
    auto* option = s.find<QCheckBox>("d_Meidinger");
    if (!option || !option->isVisible()) {
        std::fprintf(stderr, "bench_gui: the option d_Meidinger is not shown\n");
        return false;
    }
    if (!record(FirstMask, timed(FirstMask, viewport, [&] { return s.click("d_Meidinger"); })))
        return false;
    shot("5_first_mask_click");
    // Off and on again: both ways are later clicks.
    for (int i = 0; i < 2; ++i)
        if (!record(LaterMask, timed(LaterMask, viewport, [&] { return s.click("d_Meidinger"); })))
            return false;
    shot("6_later_mask_clicks");
    // The same clicks with the drawing pane shown, until the drawing has repainted too.
    QWidget* drawing = s.find("nakres_komina");
    if (!drawing || !s.click("TL_nakres")) return false;
    settle();
    for (int i = 0; i < 2; ++i)
        if (!record(LaterMaskWithDrawing,
                    timed(LaterMaskWithDrawing, drawing, [&] { return s.click("d_Meidinger"); })))
            return false;
    shot("7_mask_click_with_drawing");
    // The next run starts as a new user's would, without the pane.
    s.click("TL_nakres");
    // "Prehľad ponúk" over 100,000 entries: the window made beforehand (hidden), then from
    // the click on the start panel to its table painted with the first rows.
    s.m.CP_vynulovat();
    s.window->refresh();
    std::filesystem::copy_file(large_register(), reg::register_path(s.m.cesta),
                               std::filesystem::copy_options::overwrite_existing);
    s.program.register_link.reset();
    auto* overview = new gui::OverviewWindow(*s.window);
    auto* table = overview->findChild<QTreeWidget*>("PrehladPonuk_tabulka");
    settle();
    if (!record(Overview,
                timed(Overview, table->viewport(), [&] { return s.click("TL_CP_prehlad_ponuk"); })))
        return false;
    shot("8_overview");
    overview->close();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 50;
    QString shots;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        if (a == "--shots" && i + 1 < argc) {
            shots = QString::fromLocal8Bit(argv[++i]);
            runs = 1;
            QDir().mkpath(shots);
        }
    }
    QApplication app(argc, argv);
    std::vector<Step> steps = {
        {"new quotation → line choice shown", "-", {}},
        {"line button → base settings shown", "≤ 12 ms", {}},
        {"the line button again (after \"späť\") → base settings shown", "-", {}},
        {"diameter + height entered → shown", "-", {}},
        {"\"Vytvoriť komínovú zostavu\" → grid drawn", "≤ 20 ms", {}},
        {"first click on a mask option → grid repainted", "≤ 12 ms", {}},
        {"a later mask click → grid repainted", "≤ 4 ms", {}},
        {"a later mask click, drawing pane shown → drawing repainted", "≤ 4 ms", {}},
        {"\"Prehľad ponúk\" over 100,000 entries → first rows shown", "≤ 150 ms", {}},
    };
    for (int r = 0; r < runs; ++r)
        if (!one_run(steps, shots)) return 1;
    std::error_code ec;
    std::filesystem::remove_all(large_register().parent_path(), ec);
    const QString platform = QGuiApplication::platformName();
    for (const Step& st : steps)
        std::printf("GUI (%s): %s\t%.1f ms\t%s\n", qPrintable(platform), st.name,
                    median(st.samples), st.target);
    return 0;
}
