#pragma once

#include <vector>

#include <QObject>

#include "register/register.h"

class QCompleter;
class QPlainTextEdit;
class QStringListModel;

namespace duno::gui {

class MainWindow;

// Typing the first line of "Odberateľ" offers the register's customers whose name holds the
// typed text; choosing one fills the name, the contact and the e-mail.
class CustomerCompleter : public QObject {
    Q_OBJECT
  public:
    CustomerCompleter(MainWindow& window, QPlainTextEdit* memo);
    QCompleter* completer() const { return completer_; }

    static constexpr int kMinTyped = 2;
    static constexpr int kOffered = 10;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void typed();
    void chosen(int row);
    MainWindow& window_;
    QPlainTextEdit* memo_;
    QCompleter* completer_;
    QStringListModel* model_;
    std::vector<reg::Customer> offered_;
};

}  // namespace duno::gui
