/*
 * Sets up the controls behind the running-metre slots, handing each one the registry, its name and
 * its kind, and gives them their starting state.
 */
#include "config/running_metres_part.h"

namespace duno {
namespace {
using K = ControlKind;
}

RunningMetresPart::RunningMetresPart(ControlRegistry& r)
    : BM_p1(r, "BM_p1", K::Edit),
      BM_p2(r, "BM_p2", K::Edit),
      BM_p3(r, "BM_p3", K::Edit),
      BM_p4(r, "BM_p4", K::Edit),
      BM_p5(r, "BM_p5", K::Edit),
      BM_dlzka1(r, "BM_dlzka1", K::Edit),
      BM_dlzka2(r, "BM_dlzka2", K::Edit),
      BM_dlzka3(r, "BM_dlzka3", K::Edit),
      BM_dlzka4(r, "BM_dlzka4", K::Edit),
      BM_dlzka5(r, "BM_dlzka5", K::Edit),
      Button10(r, "Button10", K::Button),
      Button5(r, "Button5", K::Button),
      Button3(r, "Button3", K::Button) {
    // The length fields start with the text "0", while the BM_p fields are given no text in this
    // constructor.
    for (Control* c : slot_lengths()) c->Text = "0";
    Button10.Caption = "prepocet bezne metre";
    Button10.Visible = false;
    Button5.Caption = "Tlacitdlo pre vygener MASKY";
    Button5.Visible = false;
    Button3.Caption = "predanie masky CP";
    Button3.Visible = false;
}

}  // namespace duno
