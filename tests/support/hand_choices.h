#pragma once

// What a user does by hand to an assembly in the main window, shared by the tests that
// compare such assemblies with a rebuilt or reopened one.

#include "app/main_window.h"
#include "base/user_input.h"

namespace duno::testing {

// The line's button, a diameter from the middle of its list (160/140 for ZENTA-FLAV), 8 m,
// then "Vytvoriť komínovú zostavu".
inline void build_middle_assembly(TDUNO_systems& m, Control& button) {
    user_click(button);
    if (&button == &m.TL_KOMBI) {
        user_set_text(m.SPC_CB_dinZENTA, "160");
        user_set_text(m.SPC_CB_dinFLAV, "140");
    } else {
        user_set_text(m.SPC_CB_din, m.SPC_CB_din.Items[m.SPC_CB_din.Items.size() / 2]);
    }
    user_set_text(m.SPC_CB_vyska, "8");
    user_click(m.MASKA_TL_vygenerovat_zostavu);
}

// The first shown check box of two ticked groups flipped, a count box moved on and three
// assemblies: choices the configuration carries beyond the base settings.
inline void change_mask_by_hand(TDUNO_systems& m) {
    int flipped = 0;
    for (const MaskGroup& g : m.mask_groups()) {
        if (!g.box->Visible || !g.box->Checked || flipped == 2) continue;
        for (Control* o : g.options)
            if (o->Visible && o->Kind == ControlKind::CheckBox) {
                user_click(*o);
                ++flipped;
                break;
            }
    }
    for (Control* c : m.count_boxes())
        if (c->Visible && c->Items.size() > 2 && c->Text != c->Items[2]) {
            user_set_text(*c, c->Items[2]);
            break;
        }
    user_set_text(m.SPC_CB_mnozstvo, "3");
}

}  // namespace duno::testing
