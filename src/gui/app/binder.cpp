#include "gui/app/binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidget>

#include "gui/app/key_filter.h"

namespace duno::gui {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// Buttons whose captions pad with blanks where the original wrapped them show the two parts
// on two lines.
QString wrappedText(const QString& caption) {
    static const QRegularExpression padding(" {3,}");
    return QString(caption).trimmed().replace(padding, "\n");
}

QStringList items(const Control& c) {
    QStringList l;
    for (const auto& i : c.Items) l << q(i);
    return l;
}

}  // namespace

int caption_indent(const QAbstractButton* b) {
    const QStyle* st = b->style();
    if (qobject_cast<const QRadioButton*>(b))
        return st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
               st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) + 4;
    if (qobject_cast<const QCheckBox*>(b))
        return st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
               st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + 4;
    return 8;
}

bool user_focus_reason(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

Binder::Binder(QObject* parent) : QObject(parent) {}

void Binder::bind(Control& control, QWidget* widget, Geometry geometry) {
    widget->setObjectName(q(control.Name));
    entries_.emplace_back(&control, widget, nullptr, geometry, GeometryMap());
    widgets_.emplace(&control, widget);
    firstEntry_.emplace(&control, entries_.size() - 1);
    connectInput(entries_.back());
}

void Binder::bind(Control& control, QWidget* widget, GeometryMap geometry) {
    widget->setObjectName(q(control.Name));
    entries_.emplace_back(&control, widget, nullptr, ModelGeometry, std::move(geometry));
    widgets_.emplace(&control, widget);
    firstEntry_.emplace(&control, entries_.size() - 1);
    connectInput(entries_.back());
}

void Binder::bind(Control& control, QAction* action) {
    action->setObjectName(q(control.Name));
    entries_.emplace_back(&control, nullptr, action, KeepLayout, GeometryMap());
    widgets_.emplace(&control, nullptr);
    firstEntry_.emplace(&control, entries_.size() - 1);
    connectInput(entries_.back());
}

QWidget* Binder::widgetFor(const Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

qreal Binder::captionAdvance(const Control& control, const QFont& font) const {
    const auto it = firstEntry_.find(&control);
    if (it == firstEntry_.end()) return -1;
    const Entry& e = entries_[it->second];
    if (e.elideCaption != 1 || e.wrapCaption != 0 || e.elideFont != font ||
        e.elideWhole != e.caption.text || e.caption.from != control.Caption)
        return -1;
    return e.elideAdvance;
}

void Binder::fired(Control& c, bool change) {
    if (drawing_) return;
    if (change) {
        if (c.OnChange) c.OnChange(c);
    } else if (c.OnClick) {
        c.OnClick(c);
    }
    if (afterInput_) afterInput_();
}

// Events that do not come from a widget's value: no check for a redraw under way. A double
// click or the user's focus move does not happen inside one, and a focus move that a redraw
// causes (a widget hidden under the focus) into or out of the grid recalculates, as it did
// when the widgets called the handlers themselves.
void Binder::fired(Control& c, const std::function<void(Control&)>& event) {
    if (!event) return;
    event(c);
    if (afterInput_) afterInput_();
}

void Binder::run(const std::function<void()>& event, bool redraw) {
    if (!event) return;
    event();
    if (redraw && afterInput_) afterInput_();
}

void Binder::bind(GridEvents& events, GridInput* input) {
    GridEvents* g = &events;
    connect(input, &GridInput::cellSelected, this, [this, g](int column, int row) {
        if (g->OnSelectCell) run([&] { g->OnSelectCell(column, row); }, false);
    });
    connect(input, &GridInput::cellDoubleClicked, this, [this, g](int column, int row) {
        run(
            [&] {
                if (g->OnSelectCell) g->OnSelectCell(column, row);
                if (g->OnDblClick) g->OnDblClick();
            },
            true);
    });
    connect(input, &GridInput::titleClicked, this, [this, g](int column) {
        if (g->OnFixedCellClick) run([&] { g->OnFixedCellClick(column); }, true);
    });
    connect(input, &GridInput::keyReleased, this, [this, g] { run(g->OnKeyUp, true); });
}

void Binder::connectInput(Entry& e) {
    Control* c = e.control;
    if (e.action) {
        connect(e.action, &QAction::triggered, this, [this, c] { fired(*c, false); });
        return;
    }
    QWidget* w = e.widget;
    // Double clicks and focus moves reach the control through this binder's event filter.
    if (c->OnDblClick || c->OnEnter || c->OnExit) {
        if (pointerEvents_.emplace(w, c).second) {
            w->installEventFilter(this);
            connect(w, &QObject::destroyed, this, [this, w] { pointerEvents_.erase(w); });
        }
    }
    if (auto* cb = qobject_cast<QCheckBox*>(w)) {
        connect(cb, &QCheckBox::clicked, this, [this, c](bool on) {
            c->SetChecked(on);
            fired(*c, false);
        });
    } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
        rb->setAutoExclusive(false);  // the model clears the siblings
        connect(rb, &QRadioButton::clicked, this, [this, c] {
            c->SetChecked(true);
            fired(*c, false);
        });
    } else if (auto* gb = qobject_cast<QGroupBox*>(w); gb && gb->isCheckable()) {
        connect(gb, &QGroupBox::clicked, this, [this, c](bool on) {
            c->SetChecked(on);
            fired(*c, false);
        });
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        connect(b, &QAbstractButton::clicked, this, [this, c] { fired(*c, false); });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        connect(combo, &QComboBox::activated, this, [this, c, combo](int index) {
            // Nobody picks from a hidden box: Qt "activates" the matching item when the box
            // loses the focus, also when it was hidden with a closed quotation.
            if (!combo->isVisible()) return;
            c->ItemIndex = index;
            c->Text = s(combo->currentText());
            // A choice fires the click handler of a list that has no change handler.
            fired(*c, static_cast<bool>(c->OnChange));
        });
        if (combo->isEditable()) {
            connect(combo, &QComboBox::editTextChanged, this, [this, c, combo](const QString& t) {
                if (drawing_) return;
                c->Text = s(t);
                c->ItemIndex = combo->findText(t);
                fired(*c, true);
            });
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        connect(edit, &QLineEdit::textEdited, this, [this, c](const QString& t) {
            c->Text = s(t);
            fired(*c, true);
        });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, c, memo] {
            if (drawing_) return;
            c->Text = s(memo->toPlainText());
            fired(*c, true);
        });
    }
}

void Binder::apply(Entry& e) {
    const Control& c = *e.control;
    // The model's texts are converted once while they stay the same; every widget is still
    // compared with what the model says, so a widget changed elsewhere is drawn again.
    const QString& caption = e.caption.of(c.Caption);
    if (e.action) {
        QAction* a = e.action;
        if (e.mnemonicAt == Entry::kUnread) {
            const QVariant mnemonic = a->property("mnemonicAt");
            e.mnemonicAt = mnemonic.isValid() ? mnemonic.toInt() : Entry::kNone;
        }
        if (e.mnemonicAt != Entry::kNone && caption.size() > e.mnemonicAt) {
            QString text = caption;
            text.insert(e.mnemonicAt, '&');
            if (a->text() != text) a->setText(text);
        } else if (a->text() != caption) {
            a->setText(caption);
        }
        a->setVisible(c.Visible);
        a->setEnabled(c.Enabled);
        if (a->isCheckable() && a->isChecked() != c.Checked) a->setChecked(c.Checked);
        if (!c.Hint.empty()) a->setToolTip(e.hint.of(c.Hint));
        return;
    }
    QWidget* w = e.widget;
    if (e.geometry == ModelGeometry) {
        const QRect r = e.map ? e.map(c)
                              : QRect(c.Left, c.Top, c.Width > 0 ? c.Width : w->width(),
                                      c.Height > 0 ? c.Height : w->height());
        if (w->geometry() != r) w->setGeometry(r);
    }
    if (w->isEnabled() != c.Enabled) w->setEnabled(c.Enabled);
    QString tip = e.hint.of(c.Hint);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (e.wrapCaption < 0) {
            e.wrapCaption = w->property("wrapCaption").toBool();
            e.elideCaption = w->property("elideCaption").toBool();
        }
        QString text = caption;
        if (e.wrapCaption) {
            if (e.wrappedFrom != caption || e.wrapped.isNull()) {
                e.wrappedFrom = caption;
                e.wrapped = wrappedText(caption);
            }
            text = e.wrapped;
        }
        // A caption too long for its place is cut by "…" and shows whole in the tooltip.
        if (e.elideCaption) {
            const QString whole = text;
            const int room = w->width() - caption_indent(b);
            if (whole != e.elideWhole || b->font() != e.elideFont) {
                e.elideWhole = whole;
                e.elideFont = b->font();
                e.elideWidth = -1;
                // The width as the cut measures it; a text with variants is left to the cut.
                e.elideAdvance = whole.contains(QChar(0x9c))
                                     ? -1
                                     : QFontMetricsF(e.elideFont).horizontalAdvance(whole);
            }
            if (room != e.elideWidth) {
                e.elideWidth = room;
                // Cut in the middle: the start names the element, the end its size or code.
                e.elided = e.elideAdvance >= 0 && e.elideAdvance <= room
                               ? whole
                               : b->fontMetrics().elidedText(whole, Qt::ElideMiddle, room);
            }
            text = e.elided;
            if (text != whole) tip = tip.isEmpty() ? whole : whole + "\n" + tip;
        }
        if (b->text() != text) b->setText(text);
        if (b->isCheckable() && b->isChecked() != c.Checked) b->setChecked(c.Checked);
    } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
        if (gb->title() != caption) gb->setTitle(caption);
        if (gb->isCheckable() && gb->isChecked() != c.Checked) gb->setChecked(c.Checked);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->pixmap().isNull() && l->text() != caption) l->setText(caption);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        applyCombo(e, combo);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QString& text = e.text.of(c.Text);
        if (edit->text() != text) {
            expect_text(edit, text);
            edit->setText(text);
            // A text put in from outside shows its beginning; the user's own typing keeps
            // its cursor.
            if (!edit->hasFocus()) edit->setCursorPosition(0);
        }
        if (edit->isReadOnly() != c.ReadOnly) edit->setReadOnly(c.ReadOnly);
        // A text longer than its field shows whole in the tooltip.
        const int room = edit->width() - 8;
        if (room != e.elideWidth || text != e.elideWhole || edit->font() != e.elideFont) {
            e.elideWidth = room;
            e.elideWhole = text;
            e.elideFont = edit->font();
            e.elided = edit->fontMetrics().horizontalAdvance(text) > room ? text : QString();
        }
        if (!e.elided.isEmpty()) tip = tip.isEmpty() ? e.elided : e.elided + "\n" + tip;
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        const QString& text = e.text.of(c.Text);
        if (memo->toPlainText() != text) memo->setPlainText(text);
        if (memo->isReadOnly() != c.ReadOnly) memo->setReadOnly(c.ReadOnly);
    }
    if (w->toolTip() != tip) w->setToolTip(tip);
    // Visibility last, so a widget appears already drawn.
    if (w->isHidden() == c.Visible) w->setVisible(c.Visible);
}

void Binder::applyCombo(Entry& e, QComboBox* combo) {
    const Control& c = *e.control;
    // The items change only through this binder or by a typed entry the box inserts, which
    // changes its count.
    const bool stale = c.Items != e.itemsFrom || combo->count() != e.itemsShown;
    const bool sizeByItems =
        e.geometry != ModelGeometry &&
        combo->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon;
    if (stale && !sizeByItems && !combo->isVisible()) {
        // Thousands of items go into boxes nobody sees yet; they are filled as the box is
        // shown, before it is drawn. A box whose size follows its items is filled at once, so
        // that its layout stays as it was.
        if (fillOnShow_.emplace(combo, static_cast<std::size_t>(&e - entries_.data())).second)
            combo->installEventFilter(this);
        return;
    }
    if (stale) {
        QStringList want = items(c);
        QStringList have;
        for (int i = 0; i < combo->count(); ++i) have << combo->itemText(i);
        if (have != want) {
            combo->clear();
            combo->addItems(want);
        }
        e.itemsFrom = c.Items;
        e.itemsShown = combo->count();
    }
    if (combo->currentIndex() != c.ItemIndex) combo->setCurrentIndex(c.ItemIndex);
    const QString& text = e.text.of(c.Text);
    if (combo->isEditable() && combo->currentText() != text) {
        expect_text(combo->lineEdit(), text);
        combo->setEditText(text);
    }
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick || type == QEvent::FocusIn ||
        type == QEvent::FocusOut) {
        const auto it = pointerEvents_.find(watched);
        if (it != pointerEvents_.end()) {
            Control& c = *it->second;
            if (type == QEvent::MouseButtonDblClick)
                fired(c, c.OnDblClick);
            else if (user_focus_reason(static_cast<QFocusEvent*>(event)->reason()))
                fired(c, type == QEvent::FocusIn ? c.OnEnter : c.OnExit);
        }
    } else if (type == QEvent::Show) {
        const auto it = fillOnShow_.find(watched);
        if (it != fillOnShow_.end()) {
            const bool was = drawing_;
            drawing_ = true;
            QSignalBlocker block(watched);
            applyCombo(entries_[it->second], static_cast<QComboBox*>(watched));
            drawing_ = was;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Binder::refresh() {
    drawing_ = true;
    for (auto& e : entries_) {
        QSignalBlocker block(e.widget ? static_cast<QObject*>(e.widget) : e.action);
        apply(e);
    }
    drawing_ = false;
}

}  // namespace duno::gui
