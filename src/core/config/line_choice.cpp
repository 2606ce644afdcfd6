// Product-line buttons, opening the base settings, the diameter choice and the two "späť"
// buttons.
#include <algorithm>
#include <filesystem>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/line_families.h"
#include "config/assembly_view.h"
#include "config/item_lists.h"

namespace duno {

void TDUNO_systems::v_sys_RVQFClick(Control& Sender) {
    const LineButton* pressed = line_button(Sender);

    // 1.
    program_.Databaza1.TL_nacitaj_databazuClick();
    obr_param.clear();
    rb45.Enabled = true;
    vetracia_sachta = false;

    // 2.
    for (Control* c : {&Paneldn, &SPC_CB_prieduchov, &SPC_CB_Sachta, &PPnapojenie1, &PPnapojenie2,
                       &PPnapojenie_pocet, &CHB_kompl_dozstava, &SPC_LA_farbaRAL, &SPC_CB_farbaRAL})
        c->Visible = false;
    SPC_CB_farbaRAL.Enabled = false;
    for (Control* c : {&SPC_SC_sucasti_nerez, &Panel_KAMIR, &pc_kamir, &PanelKAMIR_zalozenie})
        c->Visible = false;
    otvoreny_system.clear();

    // 3.
    Panel_zakladne_nastavenia.Left = Self.Width / 2 - Panel_zakladne_nastavenia.Width / 2;
    Panel_zakladne_nastavenia.Top = Self.Height / 2 - Panel_zakladne_nastavenia.Height / 2;
    MASKA_ScrollBox1.Width = 580;

    // 4. and 5. The branches run in the order of the buttons; the settings between them
    // apply to every press.
    auto branch = [&](const LineButton& b) {
        otvoreny_system = b.line;
        tlacidlo = b.button->Name;
        obr_param = b.obr_param;
        vetracia_sachta = b.shaft;
        const std::string line = b.line;
        Control* c = b.button;
        // The lines with a FLAV flue take the connection count instead of a complete assembly.
        CHB_kompl_dozstava.Visible = !has_flav_flue(line);
        PPnapojenie1.Visible =
            c != &TL_BRIO && c != &TL_BRIOVELOR && c != &TL_FLAV && c != &TL_FLAV_SACHTA;
        if (c == &TL_bqxRAL) {
            SPC_LA_farbaRAL.Visible = true;
            SPC_CB_farbaRAL.Visible = true;
            SPC_CB_farbaRAL.Enabled = true;
        }
        if (c == &TL_rvqf) PP_Pplastou.Visible = true;
        if (c == &TL_ZENTA_SACHAT || c == &TL_FLAV_SACHTA) SPC_CB_Sachta.Visible = true;
        if (c == &TL_ZENTA_dvoj || c == &TL_KAMIR_DVOJ || c == &TL_KOMBI)
            SPC_CB_prieduchov.Visible = true;
        if (c == &TL_ZENTA_dvoj) PPnapojenie2.Visible = true;
        if (c == &TL_KAMIR) Panel_KAMIR.Visible = true;
        if (is_kamir(line)) {
            PanelKAMIR_zalozenie.Visible = true;
            PP_1rb45.Visible = false;
            PP_2rb45.Visible = false;
            rb45.Enabled = false;
            rb45_2.Enabled = false;
        }
        if (c == &TL_KAMIR_DVOJ) pl_p2.Visible = true;
        if (has_flav_flue(line)) PPnapojenie_pocet.Visible = true;
        if (c == &TL_KOMBI) PP_ZENTAFLAV.Visible = true;
        if (line_series(line) == "BRIO")
            HL_LA_Orientacna_ponuka.Caption = "Cenová ponuka komína BRIO";
        zapis_udalost(line);
        Panel_maska_specifikacie.Visible = true;
        SPC_nacitaj_masku();
        if (!b.fixedDn.empty()) SPC_CB_din.Items = b.fixedDn;
        SPC_CB_din.ItemIndex = -1;
        SPC_CB_din.Text.clear();
        if (c == &TL_KOMBI) {
            SPC_CB_dinZENTA.Items = {"140", "160", "180", "200"};
            SPC_CB_dinFLAV.Items = {"140", "200"};
            for (Control* l : {&SPC_CB_dinZENTA, &SPC_CB_dinFLAV}) {
                l->ItemIndex = -1;
                l->Text.clear();
            }
        }
    };
    for (const LineButton& b : line_buttons()) {
        if (pressed == &b) branch(b);
        if (b.button == &TL_rvqm) PP_Pplastou.Visible = false;
        if (b.button == &TL_ZENTA_dvoj)
            HL_LA_Orientacna_ponuka.Caption = "Cenová ponuka komínového systému";
        if (b.button == &TL_BRIOVELOR) {
            PP_1rb45.Visible = true;
            PP_2rb45.Visible = true;
        }
        if (b.button == &TL_FLAV_SACHTA) PP_ZENTAFLAV.Visible = false;
    }

    // 6.
    const std::string drawing = cesta + "\\obr\\rozt_" + otvoreny_system + obr_param + ".jpg";
    if (!otvoreny_system.empty() && subor_existuje(drawing)) Obr_roztrel.Text = drawing;
    Panel_volba_systemu.Visible = false;
    if (program_.Prvok_info1.Self.Visible) program_.Prvok_info1.Self.Visible = false;
}

void TDUNO_systems::SPC_nacitaj_masku() {
    if (otvoreny_system.empty()) return;
    zapis_udalost(otvoreny_system);
    Panel_zakladne_nastavenia.Visible = true;

    const std::string module = cesta + "settings\\" + otvoreny_system + ".csv";
    modul_nacitany = false;
    // A load writes the file's cells over the table and leaves the rest, so loading the file
    // the table last took whole, unchanged since, into the untouched table is skipped.
    const FileStamp now = FileStamp::of(module);  // unknown exactly when there is no such file
    // A line whose module is missing or damaged gets an empty table, never what the line
    // pressed before it left there.
    if (!now.known) {
        moduleLoaded_ = {};
        spec_TABULKA = StringGrid{kModuleColumns, kModuleRows};
        program_.platform.dialogs.message("Chyba: Modul sa nenašiel: " + otvoreny_system);
    } else if (now == moduleLoaded_ && spec_TABULKA.revision() == moduleRevision_) {
        modul_nacitany = now.size > 0;
    } else if (!nacitaj_csv_do_tabulky(spec_TABULKA, module)) {
        moduleLoaded_ = {};
        spec_TABULKA = StringGrid{kModuleColumns, kModuleRows};
        const std::string msg = "Chyba: Modul sa nepodarilo načítať: " + otvoreny_system;
        zapis_chybu(msg);
        program_.platform.dialogs.message(msg);
    } else {
        std::error_code ec;
        modul_nacitany = std::filesystem::file_size(to_path(module), ec) > 0 && !ec;
        // A file written just before the load is not trusted to be the same next time.
        moduleLoaded_ = now.settled() ? now : FileStamp{};
        moduleRevision_ = spec_TABULKA.revision();
    }

    const std::string logo = cesta + "obr\\DUNO " + otvoreny_system + obr_param + " v1.bmp";
    if (subor_existuje(logo)) I_System_logo.Text = logo;

    const std::string dn = cesta + "settings\\DN_" + otvoreny_system + ".txt";
    const FileStamp dnNow = FileStamp::of(dn);
    bool dnRead = dnNow.known && dnNow == dnListLoaded_;
    if (!dnRead) {
        dnListLoaded_ = {};
        std::vector<std::string> items;
        dnRead = nacitaj_zoznam(dn, items);
        if (dnRead) {
            dnListItems_ = std::move(items);
            if (dnNow.settled()) dnListLoaded_ = dnNow;
        } else if (std::error_code ec; std::filesystem::exists(to_path(dn), ec)) {
            // A list that is there but cannot be taken is said, as for the module.
            const std::string msg = "Chyba: Zoznam svetlostí sa nepodarilo načítať: settings\\DN_" +
                                    otvoreny_system + ".txt (" + preco_zoznam_chyba(dn) + ")";
            zapis_chybu(msg);
            program_.platform.dialogs.message(msg);
        }
    }
    if (dnRead) {
        SPC_CB_din.Items = dnListItems_;
        SPC_CB_din.ItemIndex = -1;
        SPC_CB_din.Text.clear();
    }

    std::vector<std::string> filter = SPC_CB_din.Items;
    filter.emplace_back();
    set_sorted_items(CB_zoznam_DN1, std::move(filter));
    set_list_text(CB_zoznam_SYSTEM, otvoreny_system);
    SPC_MASKA_LA_SYSTEM_TYP.Caption = otvoreny_system;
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
