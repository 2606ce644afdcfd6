#pragma once

#include <vector>

#include <QWidget>

namespace duno::gui {

// A container whose "fill" children always cover it whole; other children keep the geometry
// the models give them (the start panel, the centred base settings).
class FillArea : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    void addFill(QWidget* child) {
        child->setParent(this);
        fills_.push_back(child);
        child->setGeometry(rect());
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        for (QWidget* w : fills_) w->setGeometry(rect());
        emit resized();
    }

  signals:
    void resized();

  private:
    std::vector<QWidget*> fills_;
};

}  // namespace duno::gui
