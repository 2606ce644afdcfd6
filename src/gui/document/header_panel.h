#pragma once

#include <QObject>

#include "gui/app/picture_set.h"

namespace duno::gui {

class MainWindow;

// The quotation header above the BOM grid: line logo and title, quotation number and date,
// the assembly's name, diameters and required height, who prepared it and for whom.
class HeaderPanel : public QObject {
  public:
    explicit HeaderPanel(MainWindow& window);

  private:
    MainWindow& window_;
    PictureSet pictures_;
};

}  // namespace duno::gui
