#pragma once

#include <string>
#include <vector>

#include <QPixmap>
#include <QWidget>

#include "base/controls.h"

namespace duno::gui {

// `picture` smoothly scaled to `logical` (keeping its aspect) in the screen's own pixels, so
// it is sharp at any scale of the desktop.
QPixmap sharp_picture(const QPixmap& picture, QSize logical, qreal devicePixelRatio);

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
