// The window's mask handlers: each builds the narrow view over the window's own parts and runs
// the same code that a workspace without a window runs.
#include "config/assembly_view.h"

#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"

namespace duno {

// The initialiser is positional: the registry comes first, then the window itself seven times,
// once for each view member that takes one of its parts, so reordering AssemblyView means
// reordering this list too. The last member is the address of rebuilt_in_step_, so a write through
// it lands in the window's own flag.
AssemblyView TDUNO_systems::assembly_view() {
    return AssemblyView{registry,
                        *this,
                        *this,
                        *this,
                        *this,
                        *this,
                        *this,
                        *this,
                        program_.Databaza1,
                        program_.platform.dialogs,
                        program_.nastavenia_instalacie,
                        cesta,
                        FilesAsTheyAre::instance(),
                        &rebuilt_in_step_};
}

void TDUNO_systems::nastav_volbu(const StringGrid& tabulka, int stlpec, Control& volba,
                                 int riadok) {
    assembly_view().nastav_volbu(tabulka, stlpec, volba, riadok);
}

// pozicia passes through by reference, so the shared code can move the caller's position on, and
// its result is returned unchanged.
int TDUNO_systems::umiestni_volbu(int& pozicia, int medzera, Control& volba) {
    return assembly_view().umiestni_volbu(pozicia, medzera, volba);
}

void TDUNO_systems::SPC_aktivuj_prvky() {
    AssemblyView v = assembly_view();
    aktivuj_prvky(v);
}

// Needs both a diameter and a height: with either text empty it leaves before any flag or panel
// has changed. Otherwise the window is first brought into its list layout and the list is
// generated last.
void TDUNO_systems::MASKA_TL_vygenerovat_zostavuClick() {
    if (SPC_CB_din.Text.empty() || SPC_CB_vyska.Text.empty()) return;
    generated_in_step_ = true;  // a new list: nothing of the user's carries over
    zobr_celu_tabulku = false;
    Stlpce_zobraz_skry();
    zapis_udalost("vygenerovanie kominovej zostavy");
    Panel_zakladne_nastavenia.Visible = false;
    for (Control* c : {&SPC_SC_sucasti_nerez, &Panel_maska_specifikacie, &Panel_hlavicka,
                       &Panel_specifikacia, &Panel_sumar, &Panel_skonto})
        c->Visible = true;
    StatusBar1.Visible = false;
    // The header and summary were shown and the status bar hidden directly, not through the menu
    // handlers that flip them, so the three check marks are set here to match. A mark left out
    // would disagree with its panel until the item is next clicked.
    Hlavika1.Checked = true;
    Zobrazovasumr1.Checked = true;
    SpodninformanriadokoCP1.Checked = false;
    AssemblyView v = assembly_view();
    generuj_zostavu(v);
    SPC_SC_sucasti_nerez.Tag = 0;  // scrolled to the top
}

void TDUNO_systems::activate_for_generation() {
    AssemblyView v = assembly_view();
    // The duno:: prefix is needed because inside the class the bare name finds this member, which
    // takes no view, and the namespace function stays hidden.
    duno::activate_for_generation(v);
}

void TDUNO_systems::spc_MaskaToSPEC() {
    AssemblyView v = assembly_view();
    maska_to_spec(v);
}

void TDUNO_systems::Pridaj_volbu_do_specifikacie(const Control& option, const std::string& count) {
    AssemblyView v = assembly_view();
    pridaj_volbu_do_specifikacie(v, option, count);
}

void TDUNO_systems::SPC_prepocitaj_tabulku() {
    AssemblyView v = assembly_view();
    prepocitaj_tabulku(v);
}

void TDUNO_systems::apply_mask_exclusions(Control& sender) {
    AssemblyView v = assembly_view();
    duno::apply_mask_exclusions(v, sender);
}

// One handler serves group boxes, options, count boxes and two buttons, so the sender must be
// passed on: it alone tells the shared code what was clicked.
void TDUNO_systems::d_MeidingerClick(Control& sender) {
    AssemblyView v = assembly_view();
    mask_option_click(v, sender);
}

void TDUNO_systems::Prepocet_bezne_metre() {
    AssemblyView v = assembly_view();
    prepocet_bezne_metre(v);
}

void TDUNO_systems::Rozdel_vysky_dvoch_prieduchov(const std::string& dn1, const std::string& dn2) {
    AssemblyView v = assembly_view();
    rozdel_vysky_dvoch_prieduchov(v, dn1, dn2);
}

void TDUNO_systems::Rozdel_vysky_kombinovaneho_komina(const std::string& dn1,
                                                      const std::string& dn2) {
    AssemblyView v = assembly_view();
    rozdel_vysky_kombinovaneho_komina(v, dn1, dn2);
}

void TDUNO_systems::wire_mask_events() {
    for (const MaskGroup& g : mask_groups()) {
        g.box->OnClick = [this](Control& c) { d_MeidingerClick(c); };
        for (Control* o : g.options) o->OnClick = [this](Control& c) { d_MeidingerClick(c); };
    }
    for (Control* c : count_boxes()) {
        // A count box is wired for click and change alike, so a new count reaches the mask by
        // whichever event the control raises.
        c->OnClick = [this](Control& s) { d_MeidingerClick(s); };
        c->OnChange = [this](Control& s) { d_MeidingerClick(s); };
    }
    for (Control* c : {&dR_DN1, &dR_DN3, &dCB_LS, &dCB_RTYP})
        c->OnClick = [this](Control& s) { dR_DN1Click(s); };
    dcb_predlzenie.OnClick = [this](Control& s) { dcb_predlzenieClick(s); };
    dcb_prisl_DLZ.OnClick = [this](Control& s) { dcb_prisl_DLZClick(s); };
    for (Control* c : {&CB_nadstresna1, &CB_nadstresna2, &CB_nadstresna3})
        c->OnClick = [this](Control& s) { CB_nadstresna1Click(s); };
}

void TDUNO_systems::dR_DN1Click(Control& Sender) {
    AssemblyView v = assembly_view();
    reduction_click(v, Sender);
}

// The answer comes back in two ways: the bool is returned and cislo is handed on by reference for
// the shared code to fill.
bool TDUNO_systems::ExistujeRedukciaBQX(const std::string& nazov_prvku, const std::string& typRD,
                                        int pozicia, int& cislo) {
    return duno::ExistujeRedukciaBQX(assembly_view(), nazov_prvku, typRD, pozicia, cislo);
}

void TDUNO_systems::dcb_predlzenieClick(Control&) {
    AssemblyView v = assembly_view();
    extension_click(v);
}

void TDUNO_systems::dcb_prisl_DLZClick(Control&) {
    AssemblyView v = assembly_view();
    rvqf_length_click(v);
}

void TDUNO_systems::CB_nadstresna1Click(Control& Sender) {
    AssemblyView v = assembly_view();
    roof_height_click(v, Sender);
}

void TDUNO_systems::Button11Click() {
    // The mask is activated before the click is run, so the click works on options already brought
    // up to date; the button passes itself as the sender.
    SPC_aktivuj_prvky();
    d_MeidingerClick(Button11);
}

void TDUNO_systems::Button1Click() {
    // Set before the click so that the code the click runs already finds the new value.
    SPC_SC_sucasti_nerez_vpravo = true;
    d_MeidingerClick(Button1);
    // Taken after the click, from the list's width as it then is: a window 1200 wide with a list
    // of 900 leaves 300 for the mask.
    MASKA_ScrollBox1.Width = Self.Width - SPC_SC_sucasti_nerez.Width;
}

}  // namespace duno
