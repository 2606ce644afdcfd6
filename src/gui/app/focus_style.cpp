/*
 * Wraps a Qt style in a proxy that draws a rounded frame in the highlight colour around whatever
 * has the keyboard focus. apply_focus_style installs the proxy for the whole application; from
 * then on Qt's drawing calls pass through it to the base style, and the frame goes on top. It also
 * overrides two style hints.
 */
#include "gui/app/focus_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace duno::gui {

namespace {

void draw_focus_frame(QPainter* p, const QStyleOption* option, QRect r) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    // The pen is 2 wide and centred on its path, so the inset of 1 keeps the stroke inside: a
    // rectangle from 0 to 100 gets a path from 1 to 99.
    QPen pen(option->palette.color(QPalette::Highlight), 2);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 3, 3);
    p->restore();
}

}  // namespace

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    // The base draws first, or its button would cover the frame.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        draw_focus_frame(painter, option, option->rect);
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // The base style's focus rectangle (check boxes, radio buttons, tool buttons, cells) is a
    // faint line; the frame replaces it.
    if (element == PE_FrameFocusRect) {
        draw_focus_frame(painter, option, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus))
        draw_focus_frame(painter, option, option->rect);
}

int FocusStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* data) const {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    // The property is read from the top-level window, so setting it there covers its button boxes;
    // without a widget the base decides.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons && widget &&
        widget->window()->property(kNoButtonIcons).toBool())
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

void apply_focus_style(const QString& name) {
    const QString wanted = name.isEmpty() ? QApplication::style()->name() : name;
    // A repeated call for the same base, in any letter case, keeps the installed style.
    if (auto* current = dynamic_cast<FocusStyle*>(QApplication::style()))
        if (current->baseStyle()->name().compare(wanted, Qt::CaseInsensitive) == 0) return;
    QStyle* base = QStyleFactory::create(wanted);
    // An unknown name yields null and leaves the current style in place.
    if (!base) return;
    // The proxy owns its base, and the application owns the proxy.
    QApplication::setStyle(new FocusStyle(base));
}

}  // namespace duno::gui
