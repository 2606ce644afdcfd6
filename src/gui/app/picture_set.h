#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QWidget>

#include "base/controls.h"

namespace duno::gui {

// `picture` smoothly scaled to `logical` (keeping its aspect) in the screen's own pixels, so
// it is sharp at any scale of the desktop.
QPixmap sharp_picture(const QPixmap& picture, QSize logical, qreal devicePixelRatio);

// Draws picture controls, whose Text holds the full path of the picture they show: into a
// label, or as a button's icon. Pictures of widgets not shown yet (the mask's, at a line
// press) are read from their files on a worker thread and drawn when read, or at once when
// their widget is about to show before that.
class PictureSet : public QObject {
  public:
    PictureSet();
    ~PictureSet() override;

    // scaled: fit the widget's size keeping the aspect; otherwise a label takes the picture's size.
    void add(Control& control, QWidget* widget, bool scaled);
    void refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        Control* control;
        QWidget* widget;
        bool scaled;
        std::string shown;
        int batch = 0;  // the worker's batch that reads `shown`; 0 when none does
    };
    struct Read {
        QString path;
        QImage image;
    };
    void draw(Entry& e, const QPixmap& pic);
    // Waits for the worker and draws what it read that is still wanted.
    void collect();

    std::vector<Entry> entries_;
    std::vector<Read> reads_;  // the worker's, until it is joined
    std::thread worker_;
    int batch_ = 0;  // the last batch given to the worker
};

}  // namespace duno::gui
