#pragma once

#include <functional>

#include <QWidget>

#include "gui/app/binder.h"

class QLabel;
class QProgressBar;
class QTableWidget;

namespace duno {
struct TGenerator;
}

namespace duno::gui {

// The generator window: the buttons and the red label above an editable table of assemblies;
// while a run goes on, a progress bar and the row being built, and the window keeps
// repainting between the rows.
class GeneratorWindow : public QWidget {
    Q_OBJECT
  public:
    // afterRun redraws the windows a run changed (the main window).
    GeneratorWindow(TGenerator& model, std::function<void()> afterRun, QWidget* parent = nullptr);
    ~GeneratorWindow() override;

    void refresh();
    QTableWidget* table() const { return table_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void drawTable();
    void drawRow(int row);
    void cellEdited(int row, int column);
    void rowMoved(int logical, int oldVisual, int newVisual);
    void columnMoved(int logical, int oldVisual, int newVisual);
    void progress();

    TGenerator& model_;
    std::function<void()> afterRun_;
    Binder binder_;
    QTableWidget* table_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* row_ = nullptr;
    bool drawing_ = false;
};

}  // namespace duno::gui
