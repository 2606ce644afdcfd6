#pragma once

#include <QWidget>

#include "register/register.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace duno::gui {

class MainWindow;

// "Odberatelia": the register's customer list, searched as the user types; the fields below
// the list hold the chosen customer, "Pridať" adds them as a new one, "Upraviť" saves them
// over the chosen one and "Zmazať" removes it once confirmed.
class CustomersWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CustomersWindow(MainWindow& main);
    // Reads the list again with the window's search text.
    void reload();
    void add();
    void edit();
    void remove();

    static constexpr int kShownRows = 100000;

  private:
    reg::Register* reachable();
    // The fields as a customer, or a message and false when the name is empty.
    bool typed(reg::Customer& c);
    // Whether the register holds a customer of exactly this name.
    bool known(reg::Register& r, const std::string& name, bool& ok);
    void select(const std::string& name);
    MainWindow& main_;
    QLineEdit* search_;
    QTreeWidget* table_;
    QLineEdit* name_;
    QLineEdit* contact_;
    QLineEdit* email_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
    QLabel* note_;
};

// Shows the one customers window of the main window, made at its first call.
CustomersWindow* show_customers(MainWindow& main);

}  // namespace duno::gui
