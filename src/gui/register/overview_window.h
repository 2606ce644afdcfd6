#pragma once

#include <QWidget>

#include "register/register.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace duno::gui {

class MainWindow;

// "Prehľad ponúk": the register's quotations, searched as the user types, filtered by status
// and validity, sorted by a click on a heading; a row's older revisions sit under it, a
// double click opens the quotation in the main window, offers that expire within a week are
// marked orange and expired ones red.
class OverviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit OverviewWindow(MainWindow& main);
    // Searches the register again with the window's filters.
    void reload();
    // Sets the status of the quotation of the current row.
    void setCurrentStatus(reg::Status s);

    static constexpr int kExpiringDays = 7;
    static constexpr int kShownRows = 1000;

  private:
    QTreeWidgetItem* makeItem(const reg::QuotationRecord& r, const std::string& today);
    void openItem(QTreeWidgetItem* item);
    MainWindow& main_;
    QLineEdit* search_;
    QComboBox* status_;
    QComboBox* validity_;
    QComboBox* setStatus_;
    QTreeWidget* table_;
    QLabel* note_;
    reg::Column sort_ = reg::Column::Date;
    bool descending_ = true;
};

// Shows the one overview window of the main window, made at its first call.
OverviewWindow* show_overview(MainWindow& main);

}  // namespace duno::gui
