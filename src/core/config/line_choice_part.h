#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/controls.h"

namespace duno {

// What one product-line button stands for and what its press sets up.
struct LineButton {
    Control* button;   // the window's button; null in the table of every line
    const char* name;  // the button's control name
    bool offered;      // shown on the line choice; the others exist but never show
    const char* hint;
    const char* line;       // otvoreny_system
    const char* obr_param;  // "", " IS" or " II"
    bool shaft;             // vetracia_sachta
    const char* picture;    // button picture in "obr\"
    const char* hover;      // drawing shown while the pointer is over the button; "" for none
    std::vector<std::string> fixedDn;  // fixed items of SPC_CB_din; empty: the DN list file
};

// Every line button in the order in which a press tests them, without any window's controls.
const std::vector<LineButton>& line_definitions();
const LineButton* line_definition(std::string_view name);

// The product-line choice panel: nineteen line buttons under two captions and "späť".
// Picture controls hold the full path of the loaded picture in Text (empty: none).
struct LineChoicePart {
    LineChoicePart(ControlRegistry& r, Control& panel);

    Control LA_volba_systemu;      // title
    Control LA_nerezove_systemy;   // caption above the stainless lines
    Control LA_keramicke_systemy;  // caption above the ceramic lines

    Control TL_bqx, TL_bqxRAL, TL_rvq, TL_GMQ, TL_GMQV, TL_rvqm, TL_rvqf;
    Control TL_ZENTA, TL_ZENTALUXA, TL_ZENTA_SACHAT, TL_ZENTA_dvoj, TL_BRIO, TL_BRIOVELOR;
    Control TL_KAMIR, TL_KAMIR_SACHTA, TL_KAMIR_DVOJ, TL_FLAV, TL_FLAV_SACHTA, TL_KOMBI;
    Control btSpat;

    // The buttons in the order in which a press tests them.
    const std::vector<LineButton>& line_buttons() const { return buttons_; }
    const LineButton* line_button(const Control& c) const;

    // Gives every button its picture from "obr\" when the file exists; a missing file leaves
    // the button's picture as it was. Run when a new quotation opens the line choice.
    void nacitaj_obrazky_tlacidiel(const std::string& cesta);

  private:
    std::vector<LineButton> buttons_;
};

}  // namespace duno
