#pragma once

#include <optional>

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace duno {
struct Control;
struct TPrvok_info;
class TDUNO_systems;
}  // namespace duno

namespace duno::gui {

class MainWindow;

// The element information window: borderless, translucent, framed by a dotted silver line,
// dragged by its body. It also watches the pointer over the mask and the product-line
// buttons and hands it to the main window's handlers, which fill the window's model.
class PrvokInfoWindow : public QWidget {
    Q_OBJECT
  public:
    explicit PrvokInfoWindow(MainWindow& window);

    // Model to window.
    void draw();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch();
    void watchWidget(QWidget* w);
    Control* controlOf(QObject* o) const;
    QRect onScreen(QRect r) const;
    QRect clearOfWork(QRect r) const;

    MainWindow& window_;
    TDUNO_systems& m_;
    TPrvok_info& info_;
    QLabel* image_;
    QLabel* text2_;
    QLabel* text3_;
    QPushButton* close_;
    std::string shownPicture_;
    QPoint dragOffset_;
    bool dragging_ = false;
    std::optional<QPoint> dragged_;  // where the user last left it, in window terms
    bool watching_ = false;
};

}  // namespace duno::gui
