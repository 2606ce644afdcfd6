#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QObject>

#include "gui/app/picture_set.h"

class QAbstractButton;
class QLabel;
class QRect;
class QTabWidget;
class QWidget;

namespace duno {
struct Control;
class TDUNO_systems;
}  // namespace duno

namespace duno::gui {

class MainWindow;

// The configuration panels of the main window: the product-line choice, the base settings
// and the mask column. They fill the containers the main window provides and redraw with it.
class ConfigPanels : public QObject {
  public:
    explicit ConfigPanels(MainWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void build();
    void buildLineChoice();
    void buildBaseSettings();
    void buildMask();
    void refresh();
    void refreshMask();
    void preloadCatalogue();
    // Mask layout on screen: the model's positions, with the column widened by extra_ so the
    // captions fit; controls of the count column move right with it.
    QRect maskGeometry(const Control& c) const;
    // Left edge of the nearest shown control to the right of an option, in its row.
    int optionRight(const Control& option) const;
    // Top of a mask label: where the model put it, or under an option it would cover.
    int labelTop(const Control& c) const;
    // How much wider than the model's the mask column must be for its longest caption.
    int captionsExtra() const;
    // The width of an option's caption in its button's font.
    int captionWidth(const Control& option, const QAbstractButton* button) const;
    const std::vector<Control*>& children(const Control* panel) const;

    MainWindow& window_;
    TDUNO_systems& m_;
    PictureSet pictures_;
    QTabWidget* kamirTabs_ = nullptr;
    QWidget* maskColumn_ = nullptr;
    QWidget* maskContent_ = nullptr;
    QWidget* maskHeader_ = nullptr;
    QWidget* preset_ = nullptr;
    QWidget* quick_ = nullptr;
    std::vector<std::pair<const Control*, std::vector<Control*>>> groupChildren_;
    int extra_ = 0;
    // The mask's width is taken once for a line and a window width, when the mask appears;
    // later captions (a reduction's type) are shortened rather than moving the header.
    bool maskShown_ = false;
    int extraForWidth_ = -1;
    std::string extraForLine_;
    bool redrawQueued_ = false;
    bool maskRight_ = false;
    bool built_ = false;
    bool choosing_ = false;  // the line choice was shown at the last redraw
    struct CaptionWidth {
        std::string caption;
        QFont font;
        int width = -1;
    };
    mutable std::unordered_map<const Control*, CaptionWidth> captionWidths_;
};

}  // namespace duno::gui
