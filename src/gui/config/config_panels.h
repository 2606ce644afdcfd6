#pragma once

#include <string>
#include <vector>

#include <QObject>

#include "gui/app/picture_set.h"

class QLabel;
class QTabWidget;
class QWidget;

namespace duno {
struct Control;
class TDUNO_systems;
}  // namespace duno

namespace duno::gui {

class MainWindow;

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
