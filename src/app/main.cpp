#include <memory>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_platform.h"
#include "gui/config/config_panels.h"
#include "gui/generator/generator_window.h"
#include "gui/print/print_window.h"
#include "gui/settings/prvok_info_window.h"
#include "gui/settings/settings_dialog.h"
#include "gui/update/update_bar.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("DUNO Systems");
    duno::gui::set_application_style("Fusion");
    // Qt's own texts (file dialogs, standard buttons) in Slovak, as the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_sk", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    duno::gui::QtPlatform platform;
    duno::Program program(platform.platform);
    duno::TDUNO_systems& main = program.DUNO_systems;

    std::vector<std::string> styles;
    for (const QString& k : QStyleFactory::keys()) styles.push_back(k.toStdString());
    main.FormCreate(QCoreApplication::applicationDirPath().toStdString(), styles,
                    duno::gui::application_style_name().toStdString());
    const QStringList args = QCoreApplication::arguments();
    main.no_update_arg = args.size() > 1 && args[1] == "noup";

    duno::gui::MainWindow window(program, &platform.windows);
    new duno::gui::ConfigPanels(window);
    new duno::gui::PrvokInfoWindow(window);
    platform.dialogs.setParent(&window);
    // A download at start-up shows its progress in the window, which then appears at once.
    platform.network.setRedraw([&window] { duno::gui::redraw_during_download(window); });
    duno::print_qt::install_font_substitutes();
    // The other windows are made when first shown; the password window does not wait for them.
    std::unique_ptr<duno::gui::SettingsDialog> settings;
    platform.windows.registerWindow(program.nastavenia1, [&]() -> QWidget* {
        settings =
            std::make_unique<duno::gui::SettingsDialog>(program.nastavenia1, main.cesta, &window);
        return settings.get();
    });
    std::unique_ptr<duno::gui::PrintWindow> print;
    platform.windows.registerWindow(program.Tlacovy_formular1, [&]() -> QWidget* {
        print = std::make_unique<duno::gui::PrintWindow>(program.Tlacovy_formular1, &window);
        return print.get();
    });
    std::unique_ptr<duno::gui::GeneratorWindow> generator;
    platform.windows.registerWindow(program.generator1, [&]() -> QWidget* {
        generator = std::make_unique<duno::gui::GeneratorWindow>(
            program.generator1, [&window] { window.refresh(); }, &window);
        return generator.get();
    });
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        main.Self.Width = screen->availableGeometry().width();
        main.Self.Height = screen->availableGeometry().height();
    }
    if (!main.FormShow()) return 0;
    duno::gui::end_download_view(window);
    window.refresh();
    // The size the window takes when the user leaves the maximized state.
    window.resize(main.restoredWidth, main.restoredHeight);
    window.showMaximized();
    return app.exec();
}
