#pragma once

#include <QFrame>

class QComboBox;

namespace duno {
class TDUNO_systems;
}

namespace duno::gui {

class MainWindow;

// The quick search over the BOM grid ("Doplniť prvok z databázy"): a small panel floating
// at the grid's top right corner. The code and name lists take typing to jump to a matching
// entry, since a catalogue has thousands; what they hold is the model's.
class QuickSearchPanel : public QFrame {
    Q_OBJECT
  public:
    explicit QuickSearchPanel(MainWindow& window);

  private:
    void addCompleter(QComboBox* list);
    void place();

    MainWindow& window_;
    TDUNO_systems& m_;
};

}  // namespace duno::gui
