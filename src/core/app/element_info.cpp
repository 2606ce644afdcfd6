// The main window's side of the element information window: what pointing at a mask option
// or at a product-line button shows.
#include <string>

#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"

namespace duno {

namespace {

// clang-format off
const char* const kInfoOptions[] = {
    "dRura_1000mm", "dRura_500mm", "dRura_250mm", "d_rura2", "d_izo2", "d_konzola", "d_konzola2",
    "d_miska1", "d_miska_2", "d_vynasaci_diel", "d_jimkaflav", "d_tvarXX", "d_napo90", "d_napo45",
    "d_napo90_2", "d_napo45_2", "d_dvierkovy_diel", "d_dvierkovy_diel2", "d_izo_z45",
    "d_izo_z452", "d_izo_z90", "d_izo_z902", "d_dvierka", "d_dvierka2", "d_dvierka3",
    "D_dvierka_zadna_cast", "d_prechod_jednoplast1", "d_prechod_jednoplast2", "d_predlz3",
    "d_predlz4", "d_spona50", "d_spona90", "d_spona74", "d_spona250", "d_objimka_kotviaca",
    "d_objimka_prestavitelna", "d_objimka_prestavitelna2", "d_koleno30", "d_koleno45",
    "d_koleno90", "d_koleno90sko", "d_koleno90n", "d_koleno30n", "d_Meidinger", "d_Meidinger2",
    "d_kominove_ustie", "d_kominove_ustie2", "d_protidazdova_manzeta", "d_prestup20",
    "d_prestup35", "d_prestup50", "d_prestup20o", "d_prestup35o", "d_prestup50o",
    "d_red1", "d_red2", "d_red3", "d_red4", "d_red5", "d_red6", "d_red7", "d_rura1000meranie",
    "d_rura_nastavitelna", "d_uzaver_izo1", "d_uzaver_izo2",
    "d_prisl1", "d_prisl2", "d_prisl3", "d_prisl4", "d_prisl5", "d_prisl6", "d_prisl7",
    "drr1", "drr2", "drr3", "drr4",
    "d_prisl_rvqf_1", "d_prisl_rvqf_2", "d_prisl_rvqf_3", "d_prisl_rvqf_4", "d_prisl_rvqf_5",
    "d_prisl_rvqf_6", "d_prisl_rvqf_7",
};
// Pointing at one of these closes the information window. The names are looked up in the registry,
// so renaming a control there means renaming it here too.
const char* const kInfoPanels[] = {
    "SPC_SC_sucasti_nerez", "MASKA_Panel_bm_nerez", "MASKA_panel_nerez_rozne",
    "MASKA_panel_nerez_ukotvenie", "MASKA_panel_nerez_ukoncenie", "MASKA_panel_nerez_napojenie",
    "MASKA_panel_nerez_zalozenie", "MASKA_panel_nerez_kolena",
};
// clang-format on

bool contains(const std::vector<Control*>& list, const Control& c) {
    // Compares addresses, not contents: two controls with equal texts are still different ones.
    for (const Control* x : list)
        if (x == &c) return true;
    return false;
}

}  // namespace

// The list is filled on first use and kept. A name the registry does not know is skipped without a
// message, so a misspelt entry just shows no information; while nothing was found, the next call
// searches again.
const std::vector<Control*>& TDUNO_systems::info_options() {
    if (infoOptions_.empty())
        for (const char* name : kInfoOptions)
            if (Control* c = registry.find(name)) infoOptions_.push_back(c);
    return infoOptions_;
}

const std::vector<Control*>& TDUNO_systems::info_panels() {
    if (infoPanels_.empty())
        for (const char* name : kInfoPanels)
            if (Control* c = registry.find(name)) infoPanels_.push_back(c);
    return infoPanels_;
}

void TDUNO_systems::zobraz_info_prvku(const std::string& code) {
    // An option without a code leaves the window as it is, with no catalogue lookup.
    if (code.empty()) return;
    TDatabaza& db = program_.Databaza1;
    const std::string name = db.Text_Prvok_STLPEC(code, 8);
    const std::string price = db.Text_Prvok_STLPEC(code, 17);
    const std::string third = db.Text_Prvok_STLPEC(code, 4);
    const std::string picture = db.Text_Prvok_STLPEC(code, 19);
    // The text has three lines: for a name "Rura" and a price "12,50" it reads "Rura", then " Eur:
    // 12,50", then the text of column 4.
    program_.Prvok_info1.Zobraz_Info(picture_path(cesta, picture), code,
                                     name + "\r\n" + " Eur: " + price + "\r\n" + third);
}

void TDUNO_systems::dRura_1000mmMouseMove(Control& Sender) {
    // With pictures switched off nothing below runs, so the window is neither filled nor moved.
    if (!OBR_show.Checked) return;
    TPrvok_info& info = program_.Prvok_info1;
    // A window hidden without being closed (by a line button or a line's press) shows
    // nothing, so it may be refilled at once.
    if (!info.Self.Visible) info.zobrazeny = false;
    if (contains(info_panels(), Sender) && info.zobrazeny) info.Close();
    // The option's Hint carries the element code. The zobrazeny test keeps the stream of move
    // events over one option from reading the catalogue again each time.
    if (contains(info_options(), Sender) && !info.zobrazeny) zobraz_info_prvku(Sender.Hint);
    info.Self.Left = 915;
    info.Self.Top = 10;
}

// Clears just the flag and leaves the window's visibility alone, so the next option pointed at
// passes the !zobrazeny test and refills it.
void TDUNO_systems::d_konzolaMouseLeave(Control&) { program_.Prvok_info1.zobrazeny = false; }

void TDUNO_systems::TL_ZENTAMouseMove(Control& Sender) {
    TPrvok_info& info = program_.Prvok_info1;
    info.Self.Top = Panel_volba_systemu.Top + 30;
    // Placed 10 to the right of the line panel: with Left 100 and Width 400 the window starts at
    // 510.
    info.Self.Left = Panel_volba_systemu.Left + Panel_volba_systemu.Width + 10;
    const LineButton* b = line_button(Sender);
    // A sender that is no line button gives a null b, and a button without a drawing has an empty
    // hover text; both end in an empty path, which hides the window below.
    const std::string path = b && *b->hover ? cesta + b->hover : std::string();
    if (!path.empty() && subor_existuje(path))
        info.Zobraz_Info2(path, "", "");
    else
        info.Self.Visible = false;
}

// The pointer over a line button shows its drawing; over a mask option, its element, and
// over a mask panel it closes the window.
void TDUNO_systems::wire_info_events() {
    for (const LineButton& b : line_buttons())
        b.button->OnMouseMove = [this](Control& c) { TL_ZENTAMouseMove(c); };
    auto over_mask = [this](Control& c) {
        c.OnMouseMove = [this](Control& s) { dRura_1000mmMouseMove(s); };
        // Leaving is wired for toggles alone, as the flag is to be cleared when the pointer leaves
        // an option, not a panel.
        if (c.IsToggle()) c.OnMouseLeave = [this](Control& s) { d_konzolaMouseLeave(s); };
    };
    for (const MaskGroup& g : mask_groups()) {
        over_mask(*g.panel);
        for (Control* o : g.options) over_mask(*o);
    }
    // Wired separately from the panels reached through the mask groups.
    over_mask(SPC_SC_sucasti_nerez);
}

}  // namespace duno
