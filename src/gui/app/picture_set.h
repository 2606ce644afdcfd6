#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "base/controls.h"

namespace duno::gui {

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

}  // namespace duno::gui
