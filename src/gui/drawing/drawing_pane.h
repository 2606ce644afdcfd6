#pragma once

#include <QPointer>
#include <QWidget>

#include "drawing/chimney_drawing.h"

class QToolButton;
class QTableWidget;

namespace duno::gui {

class MainWindow;

// The pane "Nákres" beside the BOM list: the assembly drawn to scale as the print draws it,
// redrawn whenever what it shows changed. Pointing at a piece marks its row in the list, and
// pointing at a row of the list marks its pieces.
class DrawingPane : public QWidget {
    Q_OBJECT
  public:
    explicit DrawingPane(MainWindow& window, QWidget* parent = nullptr);

    // Reads the assembly from the models; repaints when it changed.
    void sync();
    // The grid row marked (0: none).
    int marked() const { return marked_; }
    void setMarked(int row);
    const ChimneyDrawing& lastDrawing() const { return drawn_; }
    // Pixels per millimetre of the drawing on this screen.
    double pixelsPerMm() const;
    // Repaints done, for tests.
    int paints() const { return paints_; }

  signals:
    void markedChanged(int row);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

  private:
    MainWindow& window_;
    DrawingInput input_;
    ChimneyDrawing drawn_;
    int marked_ = 0;
    int paints_ = 0;
};

// Puts the drawing pane and its button "Nákres" beside the BOM list; the button shows or
// hides the pane and the choice is remembered.
void install_drawing_pane(MainWindow& window);

}  // namespace duno::gui
