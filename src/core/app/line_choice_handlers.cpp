// The window's product-line buttons, opening the base settings, the diameter choice and the
// two "späť" buttons.
#include <optional>

#include "app/program.h"
#include "base/funkcie.h"
#include "config/assembly_view.h"
#include "config/item_lists.h"

namespace duno {

// The press runs on the assembly's parts; the window adds what only it shows: the catalogue
// reloaded when its file changed, the panels, the quick search's filters and the event log.
void TDUNO_systems::v_sys_RVQFClick(Control& Sender) {
    const LineButton* pressed = line_button(Sender);
    program_.Databaza1.TL_nacitaj_databazuClick();
    Panel_zakladne_nastavenia.Left = Self.Width / 2 - Panel_zakladne_nastavenia.Width / 2;
    Panel_zakladne_nastavenia.Top = Self.Height / 2 - Panel_zakladne_nastavenia.Height / 2;
    if (pressed) zapis_udalost(pressed->line);

    AssemblyView v = assembly_view();
    const std::optional<std::vector<std::string>> listed =
        press_line(v, pressed ? std::string_view(pressed->name) : std::string_view());

    if (pressed) Panel_maska_specifikacie.Visible = true;
    if (listed) {
        zapis_udalost(otvoreny_system);
        Panel_zakladne_nastavenia.Visible = true;
        std::vector<std::string> filter = *listed;
        filter.emplace_back();
        set_sorted_items(CB_zoznam_DN1, std::move(filter));
        set_list_text(CB_zoznam_SYSTEM, otvoreny_system);
    }
    Panel_volba_systemu.Visible = false;
    if (program_.Prvok_info1.Self.Visible) program_.Prvok_info1.Self.Visible = false;
}

void TDUNO_systems::SPC_CB_dinClick(Control&) {
    AssemblyView v = assembly_view();
    diameter_click(v);
}

void TDUNO_systems::SPC_CB_vyskaKeyPress(Control&, char32_t& Key) { number_key(Key); }

void TDUNO_systems::TL_spat_zakladne_nastaveniaClick(Control& Sender) {
    if (&Sender != &TL_spat_zakladne_nastavenia) return;
    Panel_zakladne_nastavenia.Visible = false;
    Panel_volba_systemu.Visible = true;
}

// A new quotation nobody touched goes without a word; a changed one asks first, and stays
// with its line choice when the user keeps it.
void TDUNO_systems::btSpatClick(Control&) {
    CP_zavriet();
    if (!nazov_cenovej_ponuky.empty()) return;
    Panel_volba_systemu.Visible = false;
    Panel_obsluha.Visible = true;
}

// Angles take effect only when the mask is activated.
void TDUNO_systems::PP_1rb45Click(Control&) {}

void TDUNO_systems::wire_config_events() {
    for (const LineButton& b : line_buttons())
        b.button->OnClick = [this](Control& c) { v_sys_RVQFClick(c); };
    for (Control* c : {&SPC_CB_din, &SPC_CB_dinZENTA, &SPC_CB_dinFLAV}) {
        c->OnClick = [this](Control& s) { SPC_CB_dinClick(s); };
        c->OnChange = [this](Control& s) { SPC_CB_dinClick(s); };
    }
    TL_spat_zakladne_nastavenia.OnClick = [this](Control& c) {
        TL_spat_zakladne_nastaveniaClick(c);
    };
    btSpat.OnClick = [this](Control& c) { btSpatClick(c); };
    for (Control* c : {&PP_1rb45, &PP_2rb45, &rb45, &rb45_2})
        c->OnClick = [this](Control& s) { PP_1rb45Click(s); };

    Button11.OnClick = [this](Control&) { Button11Click(); };
    Button1.OnClick = [this](Control&) { Button1Click(); };
}

}  // namespace duno
