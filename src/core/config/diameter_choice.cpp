// The diameter choice of the base settings: what a chosen diameter shows and selects.
#include <algorithm>

#include "base/line_families.h"
#include "config/assembly_view.h"
#include "config/dn_columns.h"

namespace duno {

namespace {

// The converter of the "Prevodník" tab for each one-flue KAMIR diameter.
const char* kamir_converter(const std::string& dn) {
    // A two-flue text such as "120/120-160/160" matches no row here; the null result makes
    // diameter_click keep the caption pLA1 already has.
    static const std::pair<const char*, const char*> table[] = {
        {"120/120", "DN 140 mm"}, {"140/140", "DN 160 mm"}, {"160/160", "DN 180 mm"},
        {"180/180", "DN 200 mm"}, {"200/200", "DN 225 mm"}, {"250/250", "DN 270 mm"},
    };
    for (const auto& [text, label] : table)
        if (dn == text) return label;
    return nullptr;
}

}  // namespace

// Works from the open line and the texts already in the diameter boxes, so it has to run after
// press_line has set otvoreny_system and after the box holds the new choice.
void diameter_click(AssemblyView& w) {
    if (w.line.otvoreny_system == "ZENTA")
        w.base.PPnapojenie1.Visible = w.base.SPC_CB_din.Text != "140";

    if (w.line.otvoreny_system == "ZENTA-FLAV") {
        w.base.PPnapojenie1.Visible = w.base.SPC_CB_dinZENTA.Text != "140";
        // The combined line has two boxes. Their texts are joined, "160" and "200" giving
        // "160200", and looked up in SPC_CB_din, whose text aktivuj_prvky later turns into a table
        // column.
        const std::string joined = w.base.SPC_CB_dinZENTA.Text + w.base.SPC_CB_dinFLAV.Text;
        auto it = std::find(w.base.SPC_CB_din.Items.begin(), w.base.SPC_CB_din.Items.end(), joined);
        if (it != w.base.SPC_CB_din.Items.end()) {
            w.base.SPC_CB_din.ItemIndex = static_cast<int>(it - w.base.SPC_CB_din.Items.begin());
            w.base.SPC_CB_din.Text = joined;
        } else {
            // A pair the list does not offer leaves no diameter chosen, so the one from the
            // previous pair cannot stay in force.
            w.base.SPC_CB_din.ItemIndex = -1;
            w.base.SPC_CB_din.Text.clear();
        }
    }

    if (w.line.otvoreny_system == "RVQF") {
        const std::string& t = w.base.SPC_CB_din.Text;
        if (t == "130" || t == "150" || t == "180" || t == "200") {
            w.base.PP_Pplastou.Visible = true;
        } else {
            w.base.PP_Pplastou.Visible = false;
            w.base.rrJP.SetChecked(true);
        }
    }

    if (is_kamir(w.line.otvoreny_system)) {
        w.base.pc_kamir.Visible = true;
        w.base.Panel_KAMIR.Visible = true;
        const std::string& t = w.base.SPC_CB_din.Text;
        // A text without a column gives 0. DN_v_stlpci then keeps its earlier value, and the radio
        // buttons below are filled from that column.
        if (int column = dn_column(w.line.otvoreny_system, t); column != 0)
            w.line.DN_v_stlpci = column;
        if (const char* converter = kamir_converter(t)) w.base.pLA1.Caption = converter;
        // Takes the first three characters, the first flue's size: "120/120" and "120/120-160/160"
        // both give "120mm".
        w.base.pLA2.Caption = t.substr(0, 3) + "mm";
        w.base.pLA3.Caption = w.base.pLA2.Caption;
        // Each radio button is tied to a row of the module table. nastav_volbu hides the button
        // when that row is empty in the chosen diameter's column.
        const std::pair<Control*, int> types[] = {{&w.base.rb_t1, 6},   {&w.base.rb_t2, 100},
                                                  {&w.base.rb_t3, 101}, {&w.base.rb_t4, 102},
                                                  {&w.base.rb_t5, 103}, {&w.base.rb_t6, 104}};
        for (const auto& [rb, row] : types)
            w.nastav_volbu(w.mask.spec_TABULKA, w.line.DN_v_stlpci, *rb, row);
        w.base.TabSheetTvarnica.Visible = !w.line.vetracia_sachta;
    }
}

}  // namespace duno
