#include "gui/app/binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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
QString buttonText(const QWidget* w, const Control& c) {
    QString t = q(c.Caption);
    if (!w->property("wrapCaption").toBool()) return t;
    return t.trimmed().replace(QRegularExpression(" {3,}"), "\n");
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

Binder::Binder(QObject* parent) : QObject(parent) {}

void Binder::bind(Control& control, QWidget* widget, Geometry geometry) {
    widget->setObjectName(q(control.Name));
    entries_.push_back({&control, widget, nullptr, geometry, {}});
    connectInput(entries_.back());
}

void Binder::bind(Control& control, QWidget* widget, GeometryMap geometry) {
    widget->setObjectName(q(control.Name));
    entries_.push_back({&control, widget, nullptr, ModelGeometry, std::move(geometry)});
    connectInput(entries_.back());
}

void Binder::bind(Control& control, QAction* action) {
    action->setObjectName(q(control.Name));
    entries_.push_back({&control, nullptr, action, KeepLayout, {}});
    connectInput(entries_.back());
}

QWidget* Binder::widgetFor(const Control& control) const {
    for (const auto& e : entries_)
        if (e.control == &control) return e.widget;
    return nullptr;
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

void Binder::connectInput(Entry& e) {
    Control* c = e.control;
    if (e.action) {
        connect(e.action, &QAction::triggered, this, [this, c] { fired(*c, false); });
        return;
    }
    QWidget* w = e.widget;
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

void Binder::apply(const Entry& e) {
    const Control& c = *e.control;
    if (e.action) {
        QAction* a = e.action;
        if (a->text() != q(c.Caption)) a->setText(q(c.Caption));
        a->setVisible(c.Visible);
        a->setEnabled(c.Enabled);
        if (a->isCheckable() && a->isChecked() != c.Checked) a->setChecked(c.Checked);
        if (!c.Hint.empty()) a->setToolTip(q(c.Hint));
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
    QString tip = q(c.Hint);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QString text = buttonText(w, c);
        // A caption too long for its place ends in "…" and shows whole in the tooltip.
        if (w->property("elideCaption").toBool()) {
            const QString whole = text;
            text =
                b->fontMetrics().elidedText(whole, Qt::ElideRight, w->width() - caption_indent(b));
            if (text != whole) tip = tip.isEmpty() ? whole : whole + "\n" + tip;
        }
        if (b->text() != text) b->setText(text);
        if (b->isCheckable() && b->isChecked() != c.Checked) b->setChecked(c.Checked);
    } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
        if (gb->title() != q(c.Caption)) gb->setTitle(q(c.Caption));
        if (gb->isCheckable() && gb->isChecked() != c.Checked) gb->setChecked(c.Checked);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->pixmap().isNull() && l->text() != q(c.Caption)) l->setText(q(c.Caption));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList want = items(c);
        QStringList have;
        for (int i = 0; i < combo->count(); ++i) have << combo->itemText(i);
        if (have != want) {
            combo->clear();
            combo->addItems(want);
        }
        if (combo->currentIndex() != c.ItemIndex) combo->setCurrentIndex(c.ItemIndex);
        if (combo->isEditable() && combo->currentText() != q(c.Text)) {
            expect_text(combo->lineEdit(), q(c.Text));
            combo->setEditText(q(c.Text));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text() != q(c.Text)) {
            expect_text(edit, q(c.Text));
            edit->setText(q(c.Text));
        }
        if (edit->isReadOnly() != c.ReadOnly) edit->setReadOnly(c.ReadOnly);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        if (memo->toPlainText() != q(c.Text)) memo->setPlainText(q(c.Text));
        if (memo->isReadOnly() != c.ReadOnly) memo->setReadOnly(c.ReadOnly);
    }
    if (w->toolTip() != tip) w->setToolTip(tip);
    // Visibility last, so a widget appears already drawn.
    if (w->isHidden() == c.Visible) w->setVisible(c.Visible);
}

void Binder::refresh() {
    drawing_ = true;
    for (const auto& e : entries_) {
        QSignalBlocker block(e.widget ? static_cast<QObject*>(e.widget) : e.action);
        apply(e);
    }
    drawing_ = false;
}

}  // namespace duno::gui
