#pragma once

// One harness for the Qt tests: a program on a temporary installation with the scripted
// fakes, its main window with the panels the desktop program builds, and the few things a
// test does to widgets (find by object name, click, type, choose, read).

#include <memory>
#include <string>

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "support/fakes.h"

class QAbstractButton;

namespace duno::testing {

class GuiProgram {
    std::unique_ptr<TempInstallation> ownInst_;  // first: everything below lives in it

  public:
    enum class Installation {
        Empty,   // the bare folders; the test writes what it needs
        Sample,  // a copy of the repository's sample installation
    };

    explicit GuiProgram(Installation installation = Installation::Empty);
    ~GuiProgram();
    GuiProgram(const GuiProgram&) = delete;
    GuiProgram& operator=(const GuiProgram&) = delete;

    // Role passwords with cheap digests, so the login of a test costs nothing.
    void writePasswords(const std::string& dealer = "predajca", const std::string& staff = "duno");

    // The program's own start: FormCreate, the windows, FormShow with the typed password
    // (the login box is answered from the script), the main window shown at `size`.
    bool start(const std::string& password, QSize size = QSize(1200, 800));
    // Without the login box: FormCreate, the windows, the role set and inicializacia_DUNO.
    void startAs(const std::string& role, QSize size = QSize(1200, 800));
    // FormCreate and the windows only; the window model stays as FormCreate leaves it.
    void create(QSize size = QSize(1200, 800));

    template <typename T = QWidget>
    T* find(const char* name) const {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    QWidget* widget(const Control& c) const { return window->binder().widgetFor(c); }

    // A left click near the left edge of a button (where a check box has its mark); false
    // when the button is missing, not shown or covered there by another widget.
    bool click(const char* name);
    // Keys typed into a line edit, an editable combo box or a grid cell editor.
    bool type(const char* name, const QString& text, bool replace = true);
    // Selects the item with this text of a combo box as a user's pick does.
    bool choose(const char* name, const QString& text);
    // What a widget shows: label, button, line edit or combo box text.
    QString text(const char* name) const;

    // Code and count of every data row: as the grid widget draws them, and as the model holds
    // them.
    QStringList drawnRows() const;
    QStringList modelRows() const;

    // Grabs the main window into /tmp/<name>.png when DUNO_SHOTS is set.
    void shot(const char* name) const;

    TempInstallation& inst;
    FakePlatform fake;
    Program program{fake.platform};
    TDUNO_systems& m = program.DUNO_systems;
    std::unique_ptr<gui::MainWindow> window;

  private:
    void openWindows(QSize size);
    void activate();
};

}  // namespace duno::testing
