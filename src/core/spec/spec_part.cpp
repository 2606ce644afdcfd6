/*
 * Registers two controls in the caller's registry and sets their captions, with the price list
 * starting on its first item.
 */
#include "spec/spec_part.h"

namespace duno {

SpecPart::SpecPart(ControlRegistry& r)
    : LA_maloobchod(r, "LA_maloobchod", ControlKind::ComboBox),
      Editovatabuku1(r, "Editovatabuku1", ControlKind::MenuItem) {
    LA_maloobchod.Items = {"Maloobchod", "Veľkoobchod"};
    LA_maloobchod.ItemIndex = 0;
    LA_maloobchod.Text = "Maloobchod";
    Editovatabuku1.Caption = "Povoliť / zakázať editovať zoznam prvkov";
}

}  // namespace duno
