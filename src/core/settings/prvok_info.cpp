/*
 * Shows a picture with two captions in one of two layouts and sizes the window around the picture.
 * Both entry points set the captions and the visible state first, then the sizing mode, and call
 * show_picture last, because that reads the mode and the box size through load and fit. When the
 * picture file does not exist the window is closed again, so zobrazeny follows Self.Visible.
 */
#include "settings/prvok_info.h"

#include <algorithm>

#include "base/funkcie.h"
#include "base/picture_size.h"

namespace duno {

TPrvok_info::TPrvok_info()
    : WindowModel("Prvok_info", "Prvok_info"),
      Image1(registry, "Image1", ControlKind::Image, &Self),
      LA_TEXT2(registry, "LA_TEXT2", ControlKind::Label, &Self),
      LA_TEXT3(registry, "LA_TEXT3", ControlKind::Label, &Self),
      Button1(registry, "Button1", ControlKind::Button, &Self) {
    Self.Width = kMinWidth;
    Self.Height = kMinHeight;
    Image1.Width = 200;
    Image1.Height = 200;
    LA_TEXT2.Left = 8;
    LA_TEXT2.Top = 31;
    LA_TEXT2.Width = 209;
    LA_TEXT3.Left = 8;
    LA_TEXT3.Top = 54;
    Button1.Caption = "x";
    Button1.Left = 8;
    Button1.Top = 8;
    Button1.Width = 21;
    Button1.Height = 20;
    Button1.OnClick = [this](Control&) { Button1Click(); };
    Image1.OnDblClick = [this](Control&) { Image1DblClick(); };
}

void TPrvok_info::show(const std::string& text1, const std::string& text2) {
    Self.Visible = true;
    zobrazeny = true;
    LA_TEXT2.Caption = text1;
    LA_TEXT3.Caption = text2;
}

// A picture that cannot be read leaves the box without one; no message.
bool TPrvok_info::load(const std::string& nazov) {
    int width = 0, height = 0;
    if (!rozmery_obrazka(nazov, width, height)) {
        Image1.Text.clear();
        return false;
    }
    Image1.Text = nazov;
    if (Image1_AutoSize) {
        Image1.Width = width;
        Image1.Height = height;
    }
    return true;
}

// The minimum size wins over a small picture: a box 200 wide and 100 high with margin 3 gives a
// window of 203 by 150.
void TPrvok_info::fit(int margin) {
    Self.Width = std::max(kMinWidth, Image1.Width + margin);
    Self.Height = std::max(kMinHeight, Image1.Height + margin);
}

void TPrvok_info::show_picture(const std::string& nazov, int offset, int margin) {
    if (!subor_existuje(nazov)) {
        Image1.Visible = false;
        Close();
        return;
    }
    Image1.Visible = true;
    // The result is not needed: with an unreadable picture the window stays open and is fitted to
    // the box's current size.
    load(nazov);
    Image1.Left = offset;
    Image1.Top = offset;
    fit(margin);
}

void TPrvok_info::Zobraz_Info(const std::string& nazov, const std::string& text1,
                              const std::string& text2) {
    show(text1, text2);
    Image1_AutoSize = false;
    // Replaces a width that an earlier Zobraz_Info2 may have taken from its picture.
    Image1.Width = 200;  // the height stays what it was
    Button1.Visible = true;
    show_picture(nazov, 1, 3);
}

void TPrvok_info::Zobraz_Info2(const std::string& nazov, const std::string& text1,
                               const std::string& text2) {
    show(text1, text2);
    Image1_AutoSize = true;
    Button1.Visible = false;
    show_picture(nazov, 2, 4);
}

void TPrvok_info::Close() {
    Self.Visible = false;
    zobrazeny = false;
}

}  // namespace duno
