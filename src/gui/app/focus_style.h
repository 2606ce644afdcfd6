#pragma once

#include <QProxyStyle>
#include <QString>

namespace duno::gui {

// A window with this property set gets dialog buttons without icons, as on Windows.
inline constexpr const char* kNoButtonIcons = "duno_no_button_icons";

// The chosen style with a focus mark a user sees: the focused button, check box or field
// gets a clear frame in the highlight colour, and Alt alone opens the menu bar; windows
// marked kNoButtonIcons get dialog buttons without icons.
class FocusStyle : public QProxyStyle {
  public:
    explicit FocusStyle(QStyle* base);
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
};

// Sets the application's style `name` (the current one when empty) wrapped in FocusStyle.
void apply_focus_style(const QString& name = {});

}  // namespace duno::gui
