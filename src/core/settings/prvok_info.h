#pragma once

#include <string>

#include "base/window_model.h"

namespace duno {

// The floating element information window: a picture and two text lines, borderless and
// translucent. Self's Left and Top are its position on the screen, Width and Height its size.
struct TPrvok_info : WindowModel {
    TPrvok_info();

    static constexpr int kMinWidth = 200, kMinHeight = 150;
    static constexpr int kOpacity = 200;  // of 255

    Control Image1;    // Text: the loaded picture's path (empty: none)
    Control LA_TEXT2;  // first text line
    Control LA_TEXT3;  // further text lines
    Control Button1;   // "x"

    bool Image1_AutoSize = false;  // the picture box takes the picture's own size
    // Showing the info of a mask option, which may not be refilled until the pointer leaves it.
    bool zobrazeny = false;

    // A mask option's element: the picture in a 200-pixel-wide box with the "x" button.
    void Zobraz_Info(const std::string& nazov, const std::string& text1, const std::string& text2);
    // A product line's drawing in its own size, without the button.
    void Zobraz_Info2(const std::string& nazov, const std::string& text1, const std::string& text2);
    void Close();
    void Button1Click() { Close(); }
    void Image1DblClick() { Close(); }

  private:
    void show(const std::string& text1, const std::string& text2);
    bool load(const std::string& nazov);
    void fit(int margin);
    // The picture at the offset, the window fitted around it; no file closes the window.
    void show_picture(const std::string& nazov, int offset, int margin);
};

}  // namespace duno
