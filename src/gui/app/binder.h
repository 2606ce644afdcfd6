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
#include "bom/bom_grid_model.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QWidget;

namespace duno::gui {

// Where the caption of a check box or radio button starts, from its left edge.
int caption_indent(const QAbstractButton* button);

// Whether a focus change came from the user (mouse, keyboard) rather than from the program
// or from a widget going away; only those fire a control's OnEnter and OnExit.
bool user_focus_reason(Qt::FocusReason reason);

// What a grid view reports of the user's hand, in model cells, after its own checks (nothing
// while it draws); the binder runs the grid's events for it.
class GridInput : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
  signals:
    void cellSelected(int column, int row);
    void cellDoubleClicked(int column, int row);
    void titleClicked(int column);
    void keyReleased();
};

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
    // A grid's events, as its view reports them: a selection only moves the current cell and
    // redraws nothing, the others redraw all windows as any input does.
    void bind(GridEvents& events, GridInput* input);
    // A control's event fired by a widget the binder does not draw (a date picker): the same
    // route as bound input.
    void fire(Control& control, bool change) {
        fired(control, change ? control.OnChange : control.OnClick);
    }

    // A pointer event on a control whose widget the caller watches (a move, a leave, a double
    // click on a picture): the control's handler, no redraw, since the caller redraws the
    // little the pointer changes.
    void pointer(Control& control, const std::function<void(Control&)>& event) {
        if (event) event(control);
    }

    // Model to widgets, with widget signals blocked; unchanged values are left alone.
    void refresh();

    QWidget* widgetFor(const Control& control) const;
    // The width of a cut-to-fit button's whole caption as the last redraw measured it in
    // `font`; -1 when it did not.
    qreal captionAdvance(const Control& control, const QFont& font) const;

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
        // The whole caption's width in elideFont; a width that holds it needs no cut.
        qreal elideAdvance = -1;
        // The widget's layout properties (wrapCaption, elideCaption, mnemonicAt), read at its
        // first redraw: they are set with the widget, before anything draws it.
        static constexpr int kUnread = -2, kNone = -1;
        int wrapCaption = -1, elideCaption = -1;
        int mnemonicAt = kUnread;
        QString wrappedFrom, wrapped;
    };
    void connectInput(Entry& e);
    void apply(Entry& e);
    void applyCombo(Entry& e, QComboBox* combo);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fired(Control& c, bool change);
    void fired(Control& c, const std::function<void(Control&)>& event);
    void run(const std::function<void()>& event, bool redraw);

    std::vector<Entry> entries_;
    // The first binding of each control, as the lookups of every redraw ask for it.
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const Control*, std::size_t> firstEntry_;
    // Combo boxes brought up to date as they are shown, with the index of their entry.
    std::unordered_map<QObject*, std::size_t> fillOnShow_;
    // Widgets whose control has a double-click, enter or exit event.
    std::unordered_map<QObject*, Control*> pointerEvents_;
    std::function<void()> afterInput_;
    bool drawing_ = false;
};

}  // namespace duno::gui
