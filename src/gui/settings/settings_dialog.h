#pragma once

#include <QDialog>

#include "gui/app/binder.h"

class QTabWidget;

namespace duno {
class TNastavenia;
}

namespace duno::gui {

// The dealer's settings window: borderless, white, closed only by its save button.
class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    SettingsDialog(TNastavenia& model, const std::string& cesta, QWidget* parent = nullptr);
    void refresh();

  protected:
    void showEvent(QShowEvent* e) override;
    void reject() override {}  // Escape does not close it: saving is the only way out

  private:
    TNastavenia& model_;
    Binder binder_;
    QTabWidget* tabs_ = nullptr;
};

}  // namespace duno::gui
