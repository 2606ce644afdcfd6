/*
 * Builds the main window's model, connects its events and takes the program from start to close.
 * The constructor wires the handlers, FormCreate sets the folder and loads the installation
 * settings, and FormShow then checks for a running instance, looks for an update, logs the user in
 * and prepares the empty quotation. The role found at login decides which price controls are
 * shown. Menu handlers pass their work to the platform or flip a panel, and FormClose asks about
 * unsaved changes before it gives up the instance marker.
 */
#include "app/main_window.h"

#include <filesystem>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/login.h"

namespace duno {

namespace {
constexpr const char* kInstanceMarker = "DUNO_SYSTEMS";
}  // namespace

// Bases are built in the order the class lists them, whatever the order here, and each part
// registers its controls as it is built. The two RegistryMark bases therefore enclose the
// configuration parts, and moving a base across a mark changes what configuration_controls
// returns.
TDUNO_systems::TDUNO_systems(Program& program)
    : ShellPart(registry),
      LineChoicePart(registry, Panel_volba_systemu),
      RegistryMark<0>(registry),
      BaseSettingsPart(registry, Panel_zakladne_nastavenia),
      AssemblyHeaderPart(registry, Panel_hlavicka, Panel_specifikacia),
      MaskPart(registry, Panel_specifikacia),
      RunningMetresPart(registry),
      RegistryMark<1>(registry),
      QuotationHeaderPart(registry, Panel_hlavicka, Panel_sumar),
      SpecPart(registry),
      SummaryPart(registry),
      PrintEntryPart(registry, Panel_sumar),
      QuickSearchPart(registry, Panel_specifikacia),
      UpdatePart(registry),
      Self(registry, "DUNO_systems", ControlKind::Window),
      program_(program) {
    Self.Caption = "Kalkulačný program komínových systémov DUNO";
    wire_events();
    wire_spec_events();
    wire_config_events();
    wire_mask_events();
    wire_info_events();
    wire_quick_search_events();
    wire_update_events();
    on_running_metres = [this] { Prepocet_bezne_metre(); };
    MASKA_TL_vygenerovat_zostavu.OnClick = [this](Control&) {
        MASKA_TL_vygenerovat_zostavuClick();
    };
    wire_quotation_events();
    TL_m_vytlacit.OnClick = [this](Control&) { TL_m_vytlacitClick(); };
    Button7.OnClick = [this](Control&) { TL_m_vytlacitClick(); };
    Button10.OnClick = [this](Control&) { Prepocet_bezne_metre(); };
    Button5.OnClick = [this](Control&) { MASKA_TL_vygenerovat_zostavuClick(); };
    Button3.OnClick = [this](Control&) { spc_MaskaToSPEC(); };
    SPC_meno_specifikacie.OnChange = [this](Control& c) { meno_od_pouzivatela = c.Text; };
    // Comes last because it works on the handlers assigned above; assigning one of those events
    // afterwards would replace its wrapped handler.
    wrap_user_steps();
}

void TDUNO_systems::wire_events() {
    TL_m_ukoncit_program.OnClick = [this](Control&) { TL_m_ukoncit_programClick(); };
    Hlavika1.OnClick = [this](Control&) { Hlavika1Click(); };
    Zobrazovasumr1.OnClick = [this](Control&) { Zobrazovasumr1Click(); };
    SpodninformanriadokoCP1.OnClick = [this](Control&) { SpodninformanriadokoCP1Click(); };
    NastaveniaDUNOSystems1.OnClick = [this](Control&) { NastaveniaDUNOSystems1Click(); };
    Oprograme1.OnClick = [this](Control&) { Oprograme1Click(); };
    oTypUzivatel.OnClick = [this](Control&) { oTypUzivatelClick(); };
    Generovazostavz1.OnClick = [this](Control&) { Generovazostavz1Click(); };
    cbxVclStyles.OnChange = [this](Control&) { cbxVclStylesChange(); };
    Manul1.OnClick = [this](Control&) { Manul1Click(); };
    Webstranka1.OnClick = [this](Control&) {
        // The caption doubles as the address to open, filled from the settings in FormCreate;
        // without one the click does nothing.
        if (!Webstranka1.Caption.empty()) program_.platform.shell.open(Webstranka1.Caption);
    };
    Stiahnprogram1.OnClick = [this](Control&) { Stiahnprogram1Click(); };
    MenuAutoUpgrade.OnClick = [this](Control&) { Stiahnprogram1Click(); };
}

void TDUNO_systems::FormCreate(const std::string& programFolder,
                               const std::vector<std::string>& styles,
                               const std::string& currentStyle) {
    cbxVclStyles.Items = styles;
    cbxVclStyles.Text = currentStyle;
    // Stays -1 when the current style is not in the list, while the text still shows its name.
    cbxVclStyles.ItemIndex = -1;
    for (size_t i = 0; i < styles.size(); ++i)
        if (styles[i] == currentStyle) cbxVclStyles.ItemIndex = static_cast<int>(i);
    cbxVclStyles.Visible = false;
    VlastnaCena = false;
    duno_panel.Visible = false;

    // Must come before the copy into cesta and before the settings are loaded below, since both
    // take the folder from duno::cesta().
    nastav_cestu(programFolder);
    cesta = duno::cesta();
    cesta_ponuky = cesta + "ponuky\\";
    StatusBar1.Items[1] = native_path(cesta);

    // The number format is fixed by the number routines: "," decimals, "." in dates.
    Panel_obsluha.Top = 50;
    StatusBar1.Visible = false;
    TypUzivatela = "-";

    program_.nastavenia_instalacie.load();
    Webstranka1.Caption = program_.nastavenia_instalacie.get("web_adresa");
}

bool TDUNO_systems::FormShow() {
    Platform& p = program_.platform;
    // 1. Single instance.
    if (!p.marker.exists(kInstanceMarker)) {
        p.marker.create(kInstanceMarker);
    } else if (p.dialogs.confirm("DUNO komíny je už spustený!", DialogButtons::AbortIgnore) !=
               DialogResult::Ignore) {
        // The marker stays, because it belongs to the instance already running. Ignore goes on
        // without creating a second one.
        return false;
    }
    // 2.
    maximized = true;
    // 3.
    auto_upgrade = !subor_existuje(cesta + "settings\\noupgrade.txt");
    MenuAutoUpgrade.Visible = !auto_upgrade;
    // 4. A start-up that started a verified installer ends here.
    if (OnlineTest() && auto_upgrade) Internet_over_novu_verziu();
    // With an installer started the window must not go on to the login.
    if (instalator_spusteny) return false;
    // 5.
    StiahnutInstalovat.Tag = 0;
    // 6.
    Panel_obsluha.Left = Self.Width / 2 - Panel_obsluha.Width / 2;
    Panel_obsluha.Top = 50;
    // 7.
    admin_mode = subor_existuje(cesta + "settings\\admin.txt");
    // 8.
    if (!role_login()) {
        // Called to remove the instance marker, so that the next start does not report a running
        // program; its answer is not used.
        FormClose();
        return false;
    }
    // 9. and 10.
    inicializacia_DUNO();
    // 11.
    duno_panel.Visible = false;
    return true;
}

// Tries the remembered login first and asks for a password only when that gives no role. "-"
// stands for no role throughout, and TypUzivatela is set only on success.
bool TDUNO_systems::role_login() {
    Platform& p = program_.platform;
    const RoleVerifiers v = RoleVerifiers::from(program_.nastavenia_instalacie);
    if (!v.any()) {
        // Without verifiers nobody could ever log in; say why instead of "wrong password".
        const std::string msg = "V nastaveniach inštalácie (" +
                                std::string(InstallationSettings::kRelativePath) +
                                ") chýbajú heslá používateľov.";
        zapis_chybu(msg);
        p.dialogs.message(msg);
        return false;
    }
    // A damaged value is never hashed: absurd costs would keep the login busy for minutes.
    if (const std::string key = v.damaged_key(); !key.empty()) {
        const std::string msg = damaged_settings_message(key);
        zapis_chybu(msg);
        p.dialogs.message(msg);
        return false;
    }
    bool legacy = false;
    std::string line;
    if (std::string role = remembered_role(v, legacy, line); role != "-") {
        TypUzivatela = role;
        if (legacy) remember(v, role, line);  // the password must not stay in clear text
        return true;
    }
    // A cancelled dialog leaves role at "-", so it ends with the same message and result as a
    // wrong password.
    std::string answer;
    std::string role = "-";
    if (p.dialogs.input("Kalkulačný program DUNO", "Zadajte heslo:", answer, true))
        role = role_for_password(v, answer);
    if (role == "-") {
        p.dialogs.message("Nesprávne HESLO. Prosím, zadajte heslo opäť po reštarte programu.");
        return false;
    }
    TypUzivatela = role;
    remember(v, role, answer);
    return true;
}

// Writes the remembered login of the role, or, where the installation does not let the role
// be remembered, removes what an earlier start left.
void TDUNO_systems::remember(const RoleVerifiers& v, const std::string& role,
                             const std::string& password) {
    const std::string file = cesta + kRememberedLogin;
    const std::string line = remembered_line(v, role, password);
    if (!line.empty()) {
        zapis_tajny_riadok_do_suboru(file, line);
    } else if (subor_existuje(file)) {
        // With the error code passed in, a file that cannot be removed raises no exception and the
        // login goes on.
        std::error_code ec;
        std::filesystem::remove(to_path(file), ec);
    }
}

void TDUNO_systems::inicializacia_DUNO() {
    TL_GMQ.Enabled = false;
    TL_GMQV.Enabled = false;
    zobr_maloVelkoObchod = true;
    CP_vynulovat();
    // Without this settings file the settings window is opened during start-up.
    if (!subor_existuje(cesta + "settings\\set_n1.dpx"))
        program_.platform.windows.showModal(program_.nastavenia1);
    TL_m_vytvorit.Enabled = true;
    TL_m_Otvorit.Enabled = true;
    TL_m_ulozit.Enabled = false;
    TL_m_ulozit_ako.Enabled = false;
    TL_m_zavriet.Enabled = true;
    TL_m_vytlacit.Enabled = false;
    if (subor_existuje(cesta + "settings\\ver_duno.dpx"))
        StatusBar1.Items[2] = nacitaj_prvy_riadok(cesta + "settings\\ver_duno.dpx");
    if (subor_existuje(cesta + "settings\\ver_dat.dpx"))
        StatusBar1.Items[3] = nacitaj_prvy_riadok(cesta + "settings\\ver_dat.dpx");
    // Appends to the caption set in the constructor, so running this twice would show the versions
    // twice.
    Self.Caption +=
        "    ||| verzia pro./dat.: " + StatusBar1.Items[2] + "/" + StatusBar1.Items[3] + "  |||";
    restoredWidth = 900;
    // Keeps the restored height at the minimum or above: 500 is below kMinHeight, 600, so the
    // result is 600.
    restoredHeight = 500 < kMinHeight ? kMinHeight : 500;

    // Role "1" sees the discount and retail fields, may edit the material price and can print
    // without prices. The other roles have these hidden or read-only.
    const bool staff = TypUzivatela == "1";
    ZA_LA_zlava2.Visible = staff;
    ZA_ED_zlava2.Visible = staff;
    LA_maloobchod.Visible = staff;
    LA_percento_znak.Visible = staff;
    program_.Tlacovy_formular1.TL_tlac_bez_cien.Visible = staff;
    ZA_ED_cena_material.ReadOnly = !staff;
    Editovatabuku1.Visible = staff;
    if (staff)
        oTypUzivatel.Caption = "Zmazať heslo DUNO";
    else if (TypUzivatela == "0")
        oTypUzivatel.Caption = "Zmazať heslo predajcu";
}

// The marks are positions in the registry and the range is half-open: with marks 40 and 180 it
// returns controls 40 to 179. The result is a copy of the pointers, not of the controls.
std::vector<Control*> TDUNO_systems::configuration_controls() const {
    const std::vector<Control*>& all = registry.all();
    return {all.begin() + static_cast<std::ptrdiff_t>(RegistryMark<0>::mark),
            all.begin() + static_cast<std::ptrdiff_t>(RegistryMark<1>::mark)};
}

// Centres horizontally and leaves Top alone: a window 1200 wide and a panel of 400 give Left 400.
void TDUNO_systems::FormResize() {
    Panel_zakladne_nastavenia.Left = Self.Width / 2 - Panel_zakladne_nastavenia.Width / 2;
    // The start panel stays centred too, so a maximized or resized window keeps it in view.
    Panel_obsluha.Left = Self.Width / 2 - Panel_obsluha.Width / 2;
}

bool TDUNO_systems::FormClose() {
    // A changed quotation is saved or given up by the user's answer; cancelled, the program
    // goes on as if never closed. A waiting installer ends the program without asking.
    if (StiahnutInstalovat.Tag != 1 && !spytaj_ulozenie()) return false;
    Platform& p = program_.platform;
    // Reached only when closing is certain; a cancelled close returned earlier and kept the
    // marker, as the program is still running.
    if (p.marker.exists(kInstanceMarker)) p.marker.remove(kInstanceMarker);
    return true;
}

// Only asks the platform to close the window; the question about unsaved changes is in FormClose.
void TDUNO_systems::TL_m_ukoncit_programClick() { program_.platform.windows.closeMainWindow(); }

void TDUNO_systems::Hlavika1Click() {
    // The check mark is copied from the panel after the flip rather than flipped itself, so the
    // two agree even if they differed before.
    Panel_hlavicka.Visible = !Panel_hlavicka.Visible;
    Hlavika1.Checked = Panel_hlavicka.Visible;
}

void TDUNO_systems::Zobrazovasumr1Click() {
    Panel_sumar.Visible = !Panel_sumar.Visible;
    Zobrazovasumr1.Checked = Panel_sumar.Visible;
}

void TDUNO_systems::SpodninformanriadokoCP1Click() {
    StatusBar1.Visible = !StatusBar1.Visible;
    SpodninformanriadokoCP1.Checked = StatusBar1.Visible;
}

void TDUNO_systems::NastaveniaDUNOSystems1Click() {
    program_.platform.windows.showModal(program_.nastavenia1);
}

void TDUNO_systems::Oprograme1Click() {
    program_.platform.windows.showSplash(cesta + "obr\\o_programe.jpg", 4000, 400, 250);
}

void TDUNO_systems::Manul1Click() {
    const std::string manual = cesta + "settings\\manual.pdf";
    if (!subor_existuje(manual)) {
        program_.platform.dialogs.message("Manuál sa nenašiel: " + native_path(manual));
        return;
    }
    program_.platform.shell.open(manual);
}

// The installer's address in the browser, for users who download it themselves.
void TDUNO_systems::Stiahnprogram1Click() {
    const std::string base = program_.nastavenia_instalacie.get(update::kServerSetting);
    if (base.empty()) {
        program_.platform.dialogs.message(
            "Adresa aktualizácií nie je nastavená v súbore settings\\instalacia.txt.");
        return;
    }
    program_.platform.shell.open(update::address(base, update::kInstallerFile));
}

// Removes the stored login but leaves TypUzivatela alone, so the current role lasts until the
// program ends.
void TDUNO_systems::oTypUzivatelClick() {
    const std::string file = cesta + kRememberedLogin;
    if (subor_existuje(file)) {
        std::error_code ec;
        std::filesystem::remove(to_path(file), ec);
    }
    program_.platform.dialogs.message("Program odstránil heslo programu.");
}

void TDUNO_systems::Generovazostavz1Click() {
    // Without this file the menu item does nothing and gives no message.
    if (!subor_existuje(cesta + "\\Kwelo.txt")) return;
    TGenerator& g = program_.generator1;
    // Showing a hidden window runs its show handler; a window already shown is only raised.
    if (!g.Self.Visible) {
        g.Self.Visible = true;
        g.FormShow();
    }
    program_.platform.windows.show(g);
}

void TDUNO_systems::cbxVclStylesChange() {
    // An index outside the list, such as -1 for no selection, keeps the text as it is, and that
    // text is applied as the style.
    if (cbxVclStyles.ItemIndex >= 0 &&
        cbxVclStyles.ItemIndex < static_cast<int>(cbxVclStyles.Items.size()))
        cbxVclStyles.Text = cbxVclStyles.Items[static_cast<size_t>(cbxVclStyles.ItemIndex)];
    program_.platform.windows.applyStyle(cbxVclStyles.Text);
}

}  // namespace duno

namespace duno {

// The recalculation is passed in as a callback, so the repricing code can bring the totals up to
// date without knowing the window.
Reprice TDUNO_systems::prepocitaj_podla_cennika(bool ask) {
    return prepocitaj_zoznam(Tabulka_specifikacie, program_.Databaza1, program_.platform.dialogs,
                             ask, [this] { TL_prepocitajClick(); });
}

std::optional<Comparison> TDUNO_systems::TL_m_porovnatClick() {
    return porovnaj_s_inou({nazov_cenovej_ponuky, subor_ponuky, cesta_ponuky, verzia_ponuky},
                           program_.platform.dialogs, [this]() -> const StringGrid& {
                               // The window's state is packed when the comparison calls for the
                               // table, so it holds the current edits and not those of the last
                               // save. The reference return type avoids copying the grid.
                               CP_data_nacitaj();
                               return CP_data_tabulka;
                           });
}

}  // namespace duno
