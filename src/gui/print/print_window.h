#pragma once

#include <memory>

#include <QWidget>

#include "gui/app/binder.h"
#include "gui/print/qt_print_devices.h"

class QLabel;
class QScrollArea;
class QTabWidget;
class QFrame;

namespace duno {
struct Ttlacovy_formular;
}

namespace duno::gui {

// The print window "Tlač": the print variants on the first tab, the page preview with its
// navigation on the administrator's tab. It stays open beside the main window.
class PrintWindow : public QWidget {
    Q_OBJECT
  public:
    PrintWindow(Ttlacovy_formular& model, QWidget* parent = nullptr,
                std::unique_ptr<QtPrintDevices> devices = nullptr);
    ~PrintWindow() override;
    void refresh();
    QtPrintDevices& devices() { return *devices_; }
    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QWidget* buildSettingsTab();
    QWidget* buildPreviewTab();
    void syncScrollHeight();
    // Size and place before the first show: every option in view, centred on the window
    // it belongs to, within that window's screen.
    void place();
    void centre();

    Ttlacovy_formular& model_;
    std::unique_ptr<QtPrintDevices> devices_;
    Binder binder_;
    QTabWidget* tabs_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* sheet_ = nullptr;  // holds the backdrop and the page
    QLabel* page_ = nullptr;
    QFrame* backdrop_ = nullptr;
    bool grownForPreview_ = false;
    bool placed_ = false;
    QWidget* settingsContent_ = nullptr;
};

}  // namespace duno::gui
