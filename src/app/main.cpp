#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "gui/app/program_folder.h"
#include "gui/app/qt_platform.h"
#include "gui/config/config_panels.h"
#include "gui/generator/generator_window.h"
#include "gui/print/print_window.h"
#include "gui/settings/prvok_info_window.h"
#include "gui/settings/settings_dialog.h"
#include "gui/update/update_bar.h"

namespace {

const char* kHelp =
    "Použitie: duno [--cesta PRIEČINOK] [noup] [SÚBOR.dcx …]\n"
    "Kalkulačný program komínových systémov DUNO.\n"
    "\n"
    "  SÚBOR.dcx           po prihlásení otvorí túto cenovú ponuku; ak program už beží,\n"
    "                      odovzdá mu ju a skončí\n"
    "  noup                pri štarte nehľadá novú verziu programu\n"
    "  --cesta PRIEČINOK   priečinok inštalácie (nastavenia, záznamy, cenové ponuky);\n"
    "                      predvolený: priečinok programu, ak obsahuje inštaláciu, inak\n"
    "                      nastavenie priecinok_programu v duno.ini, inak priečinok\n"
    "                      používateľa ~/.local/share/duno\n"
    "  -h, --help          vypíše tento návod a skončí\n"
    "  -v, --version       vypíše verziu programu a skončí\n";

struct Arguments {
    bool help = false;
    bool version = false;
    bool noup = false;
    QString folder;
    QStringList files;
    std::string error;
};

// Read before the window system is touched, so --help and --version work without a display.
Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            a.help = true;
        } else if (arg == "-v" || arg == "--version") {
            a.version = true;
        } else if (arg == "--cesta" || arg.rfind("--cesta=", 0) == 0) {
            if (arg == "--cesta" && i + 1 >= argc) {
                a.error = "Chyba: --cesta potrebuje priečinok.";
                return a;
            }
            a.folder = QString::fromLocal8Bit(arg == "--cesta" ? argv[++i] : argv[i] + 8);
        } else if (arg == "noup") {
            a.noup = true;
        } else if (arg == "--") {
            for (++i; i < argc; ++i) a.files << QString::fromLocal8Bit(argv[i]);
        } else if (arg.size() > 1 && arg[0] == '-') {
            a.error = "Chyba: neznáma voľba " + arg + ".";
            return a;
        } else {
            a.files << QString::fromLocal8Bit(argv[i]);
        }
    }
    return a;
}

// The window icon's pictures in the theme's sizes. Decoding them is a quarter of the work
// before the password window, so it runs beside the rest of the start; the icon is set when
// the first window is about to show, before the window system maps it. That window takes it
// alone: handing the icon to the window system is paid for each window that has a native
// window by then, and the main window, the password window's parent, has one without being
// shown. Every window gets it once a second window shows. The first, the small password
// window, goes without the 512 pixel picture: three quarters of the pixels to convert, at a
// size no task bar or switcher shows a dialog's icon.
class WindowIcon : public QObject {
  public:
    static constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

    WindowIcon() {
        worker_ = std::thread([this] {
            for (size_t i = 0; i < std::size(kSizes); ++i) {
                QImageReader reader(path(kSizes[i]));
                reader.read(&images_[i]);
            }
        });
        qApp->installEventFilter(this);
    }
    ~WindowIcon() override {
        if (worker_.joinable()) worker_.join();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        if (!first_) {
            first_ = window;
            icon();
            window->setWindowIcon(firstIcon_);
        } else if (window != first_) {
            qApp->removeEventFilter(this);
            QApplication::setWindowIcon(icon());
        }
        return false;
    }

  private:
    static QString path(int size) { return QString(":/icons/duno-%1.png").arg(size); }

    const QIcon& icon() {
        if (!worker_.joinable()) return icon_;
        worker_.join();
        for (size_t i = 0; i < std::size(kSizes); ++i) {
            const QSize size(kSizes[i], kSizes[i]);
            // A picture not of its size is left to the icon's own reading, as before.
            const QPixmap pixmap =
                images_[i].size() == size ? QPixmap::fromImage(images_[i]) : QPixmap();
            for (QIcon* to : {&icon_, &firstIcon_}) {
                if (to == &firstIcon_ && kSizes[i] > kFirstLargest) continue;
                if (!pixmap.isNull())
                    to->addPixmap(pixmap);
                else
                    to->addFile(path(kSizes[i]), size);
            }
            images_[i] = QImage();
        }
        return icon_;
    }

    static constexpr int kFirstLargest = 256;
    QImage images_[std::size(kSizes)];
    std::thread worker_;
    QIcon icon_;
    QIcon firstIcon_;
    QObject* first_ = nullptr;  // only compared, never followed: it may be gone
};

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (!args.error.empty()) {
        std::fprintf(stderr, "%s\n%s", args.error.c_str(), kHelp);
        return 2;
    }
    if (args.help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (args.version) {
        std::puts("DUNO komíny " DUNO_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("DUNO Systems");
    QApplication::setApplicationVersion(DUNO_VERSION);
    // The desktop entry's name: docks and task bars group the window under its icon.
    QGuiApplication::setDesktopFileName("sk.dunoplus.duno");
    WindowIcon windowIcon;
    duno::gui::set_application_style("Fusion");
    // Qt's own texts (file dialogs, standard buttons) in Slovak, as the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_sk", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    duno::gui::QtPlatform platform;
    QStringList files;
    for (const QString& f : args.files) files << QFileInfo(f).absoluteFilePath();
    // A program that already runs opens the files itself; this start then has nothing to do.
    if (!files.isEmpty() && platform.marker.handOver(files)) return 0;

    const duno::gui::ProgramFolder folder = duno::gui::choose_program_folder(
        args.folder, duno::gui::default_places(QCoreApplication::applicationDirPath()));
    if (folder.path.isEmpty()) {
        QMessageBox::critical(nullptr, "Kalkulačný program DUNO", folder.error);
        return 1;
    }
    if (folder.created)
        QMessageBox::information(
            nullptr, "Kalkulačný program DUNO",
            "Program si vytvoril svoj priečinok s nastaveniami, záznamami a cenovými ponukami:\n" +
                QDir::toNativeSeparators(folder.path));

    duno::Program program(platform.platform);
    duno::TDUNO_systems& main = program.DUNO_systems;

    std::vector<std::string> styles;
    for (const QString& k : QStyleFactory::keys()) styles.push_back(k.toStdString());
    main.FormCreate(folder.path.toStdString(), styles,
                    duno::gui::application_style_name().toStdString());
    main.no_update_arg = args.noup;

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
    // Quotation files: those of the command line, then whatever later starts hand over.
    const auto openFiles = [&window, &main](const QStringList& list) {
        for (const QString& f : list) main.otvor_ponuku(f.toStdString());
        window.refresh();
        window.raise();
        window.activateWindow();
    };
    QObject::connect(&platform.marker, &duno::gui::InstanceLock::filesArrived, &window,
                     [&] { openFiles(platform.marker.takeWaiting()); });
    if (!files.isEmpty()) openFiles(files);
    platform.marker.setReady();
    return app.exec();
}
