#pragma once

#include <functional>
#include <vector>

#include <QMainWindow>

#include "gui/app/binder.h"

class QLabel;
class QMenu;

namespace duno {
class Program;
}

namespace duno::gui {

class FillArea;
class QtWindowHost;

// The Qt main window: draws TDUNO_systems and hands user input to its handlers. Panels of
// the subsystems are added into the containers this window provides.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(Program& program, QtWindowHost* host);
    ~MainWindow() override;

    Program& program() { return program_; }
    Binder& binder() { return binder_; }

    // The container widget of a panel of the main window model (Panel_volba_systemu,
    // Panel_maska_specifikacie, Panel_zakladne_nastavenia, Panel_specifikacia,
    // Panel_hlavicka, Panel_sumar, Panel_skonto, Panel_obsluha).
    QWidget* panel(const std::string& name) const;

    // Redraws every bound widget from the models; runs after every handler.
    void refresh();
    // Extra drawing steps of subsystem panels (grids and the like), run by refresh().
    void addRefreshStep(std::function<void()> step) { refreshSteps_.push_back(std::move(step)); }
    // A short hint in the status bar, shown for a few seconds even while the bar is off.
    void showStatusHint(const QString& text);

    void setVisible(bool visible) override;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void build();
    void buildMenus();
    void buildStartPanel();
    void buildPanels();
    void buildStatusBar();
    void syncModelSize();
    void refreshOnce();

    Program& program_;
    Binder binder_;
    std::vector<std::pair<std::string, QWidget*>> panels_;
    std::vector<QLabel*> statusLabels_;
    std::vector<std::function<void()>> refreshSteps_;
    FillArea* client_ = nullptr;
    bool closing_ = false;
    bool refreshing_ = false;
    bool resizedWhileRefreshing_ = false;
    bool built_ = false;
    unsigned shownNote_ = 0;  // the model's last status-bar note shown
};

}  // namespace duno::gui
