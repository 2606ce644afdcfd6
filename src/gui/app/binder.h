#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

#include "base/controls.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QWidget;

namespace duno::gui {

// Where the caption of a check box or radio button starts, from its left edge.
int caption_indent(const QAbstractButton* button);

// Connects widgets to the control models they draw. A widget gets its control's name as its
// objectName; user input writes into the model and fires the control's handler, after which
// every bound widget is redrawn from the models, so the screen is always a function of them.
class Binder : public QObject {
    Q_OBJECT
  public:
    enum Geometry { KeepLayout, ModelGeometry };

    explicit Binder(QObject* parent = nullptr);

    // Runs after every handler that user input fired; normally redraws all windows.
    void setAfterInput(std::function<void()> f) { afterInput_ = std::move(f); }

    void bind(Control& control, QWidget* widget, Geometry geometry = KeepLayout);
    // The widget takes the rectangle `geometry` computes from the control's model geometry.
    using GeometryMap = std::function<QRect(const Control&)>;
    void bind(Control& control, QWidget* widget, GeometryMap geometry);
    void bind(Control& control, QAction* action);

    // Model to widgets, with widget signals blocked; unchanged values are left alone.
    void refresh();

    QWidget* widgetFor(const Control& control) const;

  private:
    // A model text and its conversion, kept so that a redraw of an unchanged model converts
    // nothing.
    struct Converted {
        std::string from;
        QString text;
        const QString& of(const std::string& s) {
            if (s != from || (text.isNull() && !s.empty())) {
                from = s;
                text = QString::fromStdString(s);
            }
            return text;
        }
    };
    struct Entry {
        Entry(Control* c, QWidget* w, QAction* a, Geometry g, GeometryMap m)
            : control(c), widget(w), action(a), geometry(g), map(std::move(m)) {}
        Control* control;
        QWidget* widget;
        QAction* action;
        Geometry geometry;
        GeometryMap map;
        // What the last redraw converted and set (see apply).
        Converted caption, hint, text;
        std::vector<std::string> itemsFrom;
        int itemsShown = -1;  // the box's count after the binder last filled it
        QString elideWhole, elided;
        int elideWidth = -1;
        QFont elideFont;
    };
    void connectInput(Entry& e);
    void apply(Entry& e);
    void applyCombo(Entry& e, QComboBox* combo);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fired(Control& c, bool change);

    std::vector<Entry> entries_;
    // The first binding of each control, as the lookups of every redraw ask for it.
    std::unordered_map<const Control*, QWidget*> widgets_;
    // Combo boxes brought up to date as they are shown, with the index of their entry.
    std::unordered_map<QObject*, std::size_t> fillOnShow_;
    std::function<void()> afterInput_;
    bool drawing_ = false;
};

}  // namespace duno::gui
