#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "base/platform.h"
#include "gui/app/single_instance.h"
#include "gui/update/qt_network.h"

class QWidget;

namespace duno::gui {

QString q(const std::string& s);

// Makes the named Qt style the application's, and tells its name. The style answers as the
// named one does, except that the buttons of the program's input boxes (the password window
// among them) carry no icons, as on Windows: a desktop theme's icons cost the first box a
// third of the program's start.
void set_application_style(const QString& key);
QString application_style_name();
// A data path text ("...\obr\x.jpg") as a path Qt can open.
QString qpath(const std::string& pathText);

// Every standard button of a Qt dialog (print, page set-up) in Slovak, whatever translation
// the system has.
void slovak_dialog_buttons(QWidget* dialog);

class QtDialogs : public Dialogs {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(const std::string& text) override;
    DialogResult confirm(const std::string& text, DialogButtons buttons) override;
    bool input(const std::string& title, const std::string& prompt, std::string& value,
               bool password) override;
    bool openFile(const FileDialogOptions& options, std::string& path) override;
    bool saveFile(const FileDialogOptions& options, std::string& path) override;

  private:
    bool fileDialog(const FileDialogOptions& options, bool save, std::string& path);
    // The window the user works in owns the box (a save from the print window belongs to the
    // print window, which then stays in front of the main window); else the main window.
    QWidget* owner() const;
    QWidget* parent_ = nullptr;
};

// The desktop's "open" for documents, web pages and the installer. When the desktop has no
// program for it, the user is told in a message box what could not be opened.
class DesktopShell : public Shell {
  public:
    explicit DesktopShell(Dialogs& dialogs) : dialogs_(dialogs) {}
    void open(const std::string& target) override;

  private:
    Dialogs& dialogs_;
};

// Shows the window models that have a Qt window; the main window registers itself.
class QtWindowHost : public WindowHost {
  public:
    void showModal(WindowModel& window) override;
    void show(WindowModel& window) override;
    void showSplash(const std::string& picturePath, int milliseconds, int width,
                    int height) override;
    void applyStyle(const std::string& styleName) override;
    void closeMainWindow() override;

    // The Qt window of a model; windows register themselves when they are created.
    void registerWindow(WindowModel& model, QWidget* window);
    // A window made by `make` when the model first shows it, so that start-up builds none.
    void registerWindow(WindowModel& model, std::function<QWidget*()> make);
    void setMainWindow(QWidget* w) { main_ = w; }

  private:
    struct Window {
        WindowModel* model;
        QWidget* widget;
        std::function<QWidget*()> make;
    };
    QWidget* windowFor(WindowModel& model);
    std::vector<Window> windows_;
    QWidget* main_ = nullptr;
};

// The real platform of the desktop program.
struct QtPlatform {
    QtDialogs dialogs;
    InstanceLock marker;
    QtNetwork network;
    DesktopShell shell{dialogs};
    QtWindowHost windows;
    Platform platform{dialogs, marker, network, shell, windows};
};

}  // namespace duno::gui
