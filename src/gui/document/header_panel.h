#pragma once

#include <vector>

#include <QObject>

class QPlainTextEdit;

#include "gui/app/picture_set.h"

namespace duno::gui {

class MainWindow;

// The quotation header above the BOM grid: line logo and title, quotation number and date,
// the assembly's name, diameters and required height, who prepared it and for whom.
class HeaderPanel : public QObject {
  public:
    explicit HeaderPanel(MainWindow& window);

  private:
    void fitMemos();

    MainWindow& window_;
    PictureSet pictures_;
    std::vector<QPlainTextEdit*> memos_;
};

}  // namespace duno::gui
