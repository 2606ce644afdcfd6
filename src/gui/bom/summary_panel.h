#pragma once

#include <QObject>

class QDateEdit;
class QLabel;

namespace duno {
class TDUNO_systems;
}

namespace duno::gui {

class MainWindow;

// The totals of the summary band and the skonto panel: entry fields, the VAT column, the
// totals, the validity date; every change recalculates.
class SummaryPanel : public QObject {
    Q_OBJECT
  public:
    explicit SummaryPanel(MainWindow& window);

  private:
    void draw();

    MainWindow& window_;
    TDUNO_systems& m_;
    QLabel* euro_ = nullptr;
    QDateEdit* picker_ = nullptr;
    bool drawing_ = false;
};

}  // namespace duno::gui
