#pragma once

#include <string>
#include <vector>

#include <QObject>

class QLabel;
class QTabWidget;
class QWidget;

namespace duno {
struct Control;
class TDUNO_systems;
}  // namespace duno

namespace duno::gui {

class MainWindow;

// Draws picture controls, whose Text holds the full path of the picture they show: into a
// label, or as a button's icon.
class PictureSet {
  public:
    // scaled: fit the widget's size keeping the aspect; otherwise a label takes the picture's size.
    void add(Control& control, QWidget* widget, bool scaled);
    void refresh();

  private:
    struct Entry {
        Control* control;
        QWidget* widget;
        bool scaled;
        std::string shown;
    };
    std::vector<Entry> entries_;
};

// The configuration panels of the main window: the product-line choice, the base settings
// and the mask column. They fill the containers the main window provides and redraw with it.
class ConfigPanels : public QObject {
  public:
    explicit ConfigPanels(MainWindow& window);

  private:
    void buildLineChoice();
    void buildBaseSettings();
    void buildMask();
    void refresh();
    void refreshMask();

    MainWindow& window_;
    TDUNO_systems& m_;
    PictureSet pictures_;
    QTabWidget* kamirTabs_ = nullptr;
    QWidget* maskColumn_ = nullptr;
    QWidget* maskContent_ = nullptr;
    bool maskRight_ = false;
};

}  // namespace duno::gui
