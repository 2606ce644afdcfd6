// Screenshots of the user manual: the program on a copy of the sample installation, driven
// through its widgets on the offscreen platform as the GUI tests drive it, each window
// grabbed into OUTPUT/<name>.png. The manual's pictures thereby always show the program as
// built.
//
//     manual_shots OUTPUT

#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "gui/app/qt_platform.h"
#include "gui/generator/generator_window.h"
#include "gui/print/print_window.h"
#include "gui/settings/settings_dialog.h"
#include "support/gui_harness.h"

using namespace duno;

namespace {

QString out;
int failures = 0;

void save(QWidget* w, const char* name) {
    QCoreApplication::processEvents();
    const QString file = out + "/" + name + ".png";
    if (!w || !w->grab().save(file)) {
        std::fprintf(stderr, "manual_shots: %s could not be taken\n", name);
        ++failures;
    }
}

// The mask scrolls: a group further down is brought into view as a user scrolls to it.
void scroll_to(testing::GuiProgram& s, const char* name) {
    // Pending layout work first: a mask that just appeared scrolls itself to its top.
    QCoreApplication::processEvents();
    QWidget* w = s.find(name);
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            area->ensureWidgetVisible(w, 10, 10);
            break;
        }
    QCoreApplication::processEvents();
}

void step(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "manual_shots: %s failed\n", what);
        ++failures;
    }
}

// The password box as the program shows it: the real dialog, grabbed and closed once open.
void login_box() {
    gui::QtDialogs dialogs;
    QTimer::singleShot(200, [] {
        QWidget* box = QApplication::activeModalWidget();
        save(box, "prihlasenie");
        if (box) box->close();
    });
    std::string answer;
    dialogs.input("Kalkulačný program DUNO", "Zadajte heslo:", answer, true);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    if (argc != 2) {
        std::fprintf(stderr, "usage: manual_shots OUTPUT\n");
        return 2;
    }
    out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const QSize size(1280, 860);

    login_box();

    {
        testing::GuiProgram s(testing::GuiProgram::Installation::Sample);
        s.inst.write("settings\\set_n1.dpx", {"Kominárstvo Novák", "Hlavná 12, Žilina",
                                              "0903 111 222", "novak@kominar.example", "ID-7"});
        s.startAs("0", size);
        save(s.window.get(), "start");

        gui::SettingsDialog settings(s.program.nastavenia1, s.inst.folder);
        settings.show();
        save(&settings, "nastavenia");
        settings.close();

        step(s.click("TL_CP_vytvorit"), "Vytvoriť");
        save(s.window.get(), "volba_systemu");
        step(s.click("TL_rvq"), "RVQ");
        save(s.window.get(), "zakladne_nastavenia");
        step(s.choose("SPC_CB_din", "150"), "DN 150");
        step(s.type("SPC_CB_vyska", "8"), "výška");
        step(s.click("MASKA_TL_vygenerovat_zostavu"), "Vytvoriť komínovú zostavu");
        save(s.window.get(), "zostava");

        s.m.doplniprvokzdatabzy1.OnClick(s.m.doplniprvokzdatabzy1);
        s.window->refresh();
        save(s.window.get(), "rychle_hladanie");

        s.m.TL_m_vytlacitClick();
        gui::PrintWindow print(s.program.Tlacovy_formular1);
        print.resize(720, 320);
        print.show();
        step(QTest::qWaitForWindowExposed(&print), "okno tlače");
        save(&print, "tlac");
        print.close();

        gui::GeneratorWindow generator(s.program.generator1, [] {});
        s.program.generator1.Self.Visible = true;
        s.program.generator1.FormShow();
        generator.show();
        save(&generator, "generator");
    }
    {
        testing::GuiProgram s(testing::GuiProgram::Installation::Sample);
        s.startAs("0", size);
        step(s.click("TL_CP_vytvorit"), "Vytvoriť");
        step(s.click("TL_bqx"), "BQX");
        step(s.choose("SPC_CB_din", "150"), "DN 150");
        step(s.click("MASKA_TL_vygenerovat_zostavu"), "Vytvoriť komínovú zostavu");
        scroll_to(s, "d_Redukcie");
        step(s.click("d_Redukcie"), "Redukcie");
        step(s.choose("dCB_RTYP", "I"), "typ redukcie");
        scroll_to(s, "d_red1");
        step(s.click("d_red1"), "redukcia");
        save(s.window.get(), "redukcie");
    }
    return failures == 0 ? 0 : 1;
}
