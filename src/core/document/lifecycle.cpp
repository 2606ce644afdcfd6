#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <stdexcept>

#include "app/assembly_capture.h"
#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "config/assembly_config.h"
#include "document/quotation_config.h"
#include "document/quotation_file.h"
#include "document/quotation_revisions.h"

namespace duno {
namespace {

LocalTime plus_days(const LocalTime& t, int days) {
    using namespace std::chrono;
    const sys_days d = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                      day{static_cast<unsigned>(t.day)}};
    const year_month_day r{d + std::chrono::days{days}};
    LocalTime out = t;
    out.year = static_cast<int>(r.year());
    out.month = static_cast<int>(static_cast<unsigned>(r.month()));
    out.day = static_cast<int>(static_cast<unsigned>(r.day()));
    return out;
}

constexpr const char* kCreateFailed = "Pri vytvaraní cenovej ponuky nastala chyba.";
constexpr const char* kSaveFailed = "Počas ukladania nastala chyba.";
constexpr const char* kOpenFailed = "Chyba pri otvoreni";
constexpr const char* kFilter = "Cenová ponuka|*.dcx";
constexpr const char* kExtension = "dcx";

// The file's name without folder and extension.
std::string quotation_name(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace

void TDUNO_systems::wire_quotation_events() {
    TL_CP_vytvorit.OnClick = [this](Control&) { TL_CP_vytvoritClick(); };
    TL_CP_otvorit.OnClick = [this](Control&) { TL_CP_otvoritClick(); };
    TL_m_vytvorit.OnClick = [this](Control&) { TL_m_vytvoritClick(); };
    TL_m_Otvorit.OnClick = [this](Control&) { TL_m_OtvoritClick(); };
    TL_m_ulozit.OnClick = [this](Control&) { CP_ulozit(); };
    TL_m_ulozit_ako.OnClick = [this](Control&) { CP_ulozit(); };
    TL_m_ulozit_verziu.OnClick = [this](Control&) { CP_ulozit_novu_verziu(); };
    TL_m_prepocitat.OnClick = [this](Control&) { prepocitaj_podla_cennika(true); };
    TL_m_porovnat.OnClick = [this](Control&) { TL_m_porovnatClick(); };
    TL_m_zavriet.OnClick = [this](Control&) { CP_zavriet(); };
    TL_ulozit_zavriet.OnClick = [this](Control&) { TL_ulozit_zavrietClick(); };
    TL_nova_ponuka.OnClick = [this](Control&) { TL_nova_ponukaClick(); };
}

void TDUNO_systems::TL_CP_vytvoritClick() {
    Panel_obsluha.Visible = false;
    CP_vytvorit();
    maximized = true;
}

void TDUNO_systems::TL_CP_otvoritClick() {
    Panel_obsluha.Visible = false;
    CP_otvorit();
    keep_start_panel_for_no_quotation();
}

void TDUNO_systems::TL_m_vytvoritClick() {
    CP_zavriet();
    if (!nazov_cenovej_ponuky.empty()) return;  // the user kept it open
    CP_vytvorit();
    keep_start_panel_for_no_quotation();
}

void TDUNO_systems::TL_m_OtvoritClick() {
    CP_otvorit();
    keep_start_panel_for_no_quotation();
}

// A quotation that stays open (its save cancelled) is not overwritten by a new one.
void TDUNO_systems::TL_nova_ponukaClick() {
    CP_zavriet();
    if (nazov_cenovej_ponuky.empty()) TL_CP_vytvoritClick();
}

// "Uložiť a zavrieť": saved unless nothing changed since its last save, then closed.
void TDUNO_systems::TL_ulozit_zavrietClick() {
    if (nazov_cenovej_ponuky.empty()) return;
    if ((!ponuka_ulozena || ponuka_zmenena()) && !CP_ulozit()) return;
    CP_vynulovat();
}

// The start panel's buttons act on no quotation, so they are in view exactly when none is
// open; left over an open quotation, "Vytvoriť novú" there would drop it unsaved.
void TDUNO_systems::keep_start_panel_for_no_quotation() {
    Panel_obsluha.Visible = nazov_cenovej_ponuky.empty();
}

void TDUNO_systems::CP_vytvorit() {
    try {
        vytvor_ponuku();
    } catch (const std::exception&) {
        zapis_chybu(kCreateFailed);
        program_.platform.dialogs.message(kCreateFailed);
    }
    ponuka_ulozena = false;
    subor_ponuky.clear();
    zapamataj_ulozeny_stav();
}

void TDUNO_systems::vytvor_ponuku() {
    VlastnaCena = false;
    nacitaj_obrazky_tlacidiel(cesta);
    Panel_volba_systemu.Left = Self.Width / 2 - Panel_volba_systemu.Width / 2;
    Panel_volba_systemu.Top = Self.Height / 2 - Panel_volba_systemu.Height / 2;
    Panel_volba_systemu.Visible = true;

    auto taken = [this](int n) {
        return subor_existuje(cesta_ponuky + "Nová CP " + std::to_string(n) + ".dcx");
    };
    // A shared register's number, skipping one whose file this folder already has.
    int n = cislo_z_registra ? cislo_z_registra() : 0;
    for (int tries = 0; n > 0 && taken(n) && tries < 1000; ++tries) n = cislo_z_registra();
    if (n <= 0 || taken(n)) {
        n = 1;
        while (taken(n)) ++n;
    }
    cislo_ponuky_label.Text = std::to_string(n);
    nazov_cenovej_ponuky = "Nová CP " + std::to_string(n);
    nazov_cenovej_ponuky_vygenerovany = nazov_cenovej_ponuky;

    const std::string settings = cesta + "settings\\set_n1.dpx";
    ZA_Memo1.Text = nacitaj_riadok_suboru(settings, 1) + "\n" + nacitaj_riadok_suboru(settings, 2) +
                    "\n" + nacitaj_riadok_suboru(settings, 3) + " " +
                    nacitaj_riadok_suboru(settings, 4);
    ZA_kontakt.Text.clear();
    ZA_email.Text.clear();
    StatusBar1.Items[5] = native_path(cesta_ponuky + nazov_cenovej_ponuky + ".dcx");
    const LocalTime today = now();
    Datum_vyhotovenia.Text = date_text(today);
    Datum_platnosti.Text = date_text(plus_days(today, 31));

    TL_m_vytvorit.Enabled = false;
    TL_m_Otvorit.Enabled = false;
    TL_m_ulozit.Enabled = true;
    TL_m_ulozit_ako.Enabled = true;
    TL_m_zavriet.Enabled = true;
    TL_m_vytlacit.Enabled = true;
    for (Control* c : {&TL_m_ulozit_verziu, &TL_m_prepocitat, &TL_m_porovnat}) c->Enabled = true;
    nastav_verziu(1);
}

void TDUNO_systems::CP_vynulovat() {
    Panel_obsluha.Visible = true;
    Panel_sumar.Visible = false;
    Panel_hlavicka.Visible = false;
    Panel_skonto.Visible = false;
    Panel_volba_systemu.Visible = false;
    Panel_specifikacia.Visible = false;
    Panel_maska_specifikacie.Visible = false;
    Hlavika1.Checked = false;
    Zobrazovasumr1.Checked = false;
    TL_m_vytvorit.Enabled = true;
    TL_m_Otvorit.Enabled = true;
    TL_m_ulozit.Enabled = false;
    TL_m_ulozit_ako.Enabled = false;
    TL_m_zavriet.Enabled = false;
    TL_m_vytlacit.Enabled = false;
    for (Control* c : {&TL_m_ulozit_verziu, &TL_m_prepocitat, &TL_m_porovnat}) c->Enabled = false;
    nastav_verziu(1);
    // The grid loses its titles too and keeps one row; the next tidy-up writes them again.
    StringGrid& g = Tabulka_specifikacie;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, r, "");
    g.SetRowCount(1);
    g.SetFixedRows(0);
    Tabulka_specifikacie.clamp_current();
    vycisti_tabulku(CP_data_tabulka);
    for (Control* c : pipe_slots()) c->Text.clear();
    for (Control* c : slot_lengths()) c->Text.clear();
    for (Control* c : {&ZA_ED_zlava, &SKONTO_ED_vyska, &SU_doprava, &SU_montaz, &ZA_Memo1,
                       &ZA_memo_odberatel, &SU_ME_text1, &ZA_email, &ZA_kontakt})
        c->Text.clear();
    nazov_cenovej_ponuky.clear();
    nazov_cenovej_ponuky_vygenerovany.clear();
    subor_ponuky.clear();
    ulozeny_stav_ = StringGrid();
    rucne_zmeny.stop();
    meno_od_pouzivatela.clear();
    forget_customer_amounts();
    forget_configuration();
}

// The extra item, its price, the second discount and express delivery belong to one customer's
// quotation; the next one starts with the texts the program started with. The VAT rate stays.
void TDUNO_systems::forget_customer_amounts() {
    Control* fields[] = {&SU_ED1_ine, &SU_ED2_ine, &ZA_ED_zlava2, &SU_ED2_expressDPH};
    if (start_texts_.empty()) {
        for (Control* c : fields) start_texts_.push_back(c->Text);
        return;
    }
    for (size_t i = 0; i < std::size(fields); ++i) fields[i]->Text = start_texts_[i];
    CB_ex_dor.Checked = false;
}

void TDUNO_systems::zapamataj_ulozeny_stav() {
    if (nazov_cenovej_ponuky.empty()) {
        ulozeny_stav_ = StringGrid();
        return;
    }
    CP_data_nacitaj();
    ulozeny_stav_ = CP_data_tabulka;
}

// Changed since created, opened or saved: what a save would write now differs from what it
// wrote then (or from the quotation as it was opened or created).
bool TDUNO_systems::ponuka_zmenena() {
    if (nazov_cenovej_ponuky.empty()) return false;
    CP_data_nacitaj();
    const StringGrid& a = CP_data_tabulka;
    const StringGrid& b = ulozeny_stav_;
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount()) return true;
    for (int r = 0; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColCount(); ++c)
            if (a.Cell(c, r) != b.Cell(c, r)) return true;
    return false;
}

// Before the open quotation is left: a changed one asks whether to save it. False when it must
// stay open (the user cancelled, or its save did not succeed).
bool TDUNO_systems::spytaj_ulozenie() {
    if (nazov_cenovej_ponuky.empty() || !ponuka_zmenena()) return true;
    const DialogResult r = program_.platform.dialogs.confirm(
        "Cenová ponuka „" + nazov_cenovej_ponuky + "“ bola zmenená. Uložiť zmeny?",
        DialogButtons::YesNoCancel);
    if (r == DialogResult::Yes) return CP_ulozit();
    return r == DialogResult::No;
}

// The file of an opened quotation carries no mask and no base settings, yet its recalculations
// read them (the clamp rule reads the mask's clamp code, the running metres the height): they
// must be those of no quotation, not those of the one closed before. A new quotation starts
// from them as well, so no count box or tick of the last one is carried into it.
void TDUNO_systems::forget_configuration() {
    row_origins.clear();
    if (pristine_configuration_.empty()) {
        pristine_configuration_ = ControlSnapshot(configuration_controls());
        return;
    }
    pristine_configuration_.restore();
    static_cast<LineState&>(*this) = LineState{};
    FormResize();
}

void TDUNO_systems::CP_otvorit() {
    // 1.
    ponuka_ulozena = false;
    program_.Databaza1.TL_nacitaj_databazuClick();
    std::string path;
    // 2. With a quotation open this command closes it and opens nothing.
    if (!nazov_cenovej_ponuky.empty()) {
        CP_zavriet();
    } else if (program_.platform.dialogs.openFile(open_proposal(), path) && !path.empty()) {
        // 3. and 4.
        try {
            otvor_subor(path);
        } catch (const std::exception&) {
            zapis_chybu(kOpenFailed);
        }
    }
    // 5.
    ukaz_dn_kamir();
}

void TDUNO_systems::ukaz_dn_kamir() {
    if (otvoreny_system == "KAMIR") {
        Paneldn.Visible = true;
        DN_KAMIR.Caption = SPC_DN1.Caption + "/" + SPC_DN1.Caption;
        if (!SPC_DN2.Caption.empty())
            DN_KAMIR.Caption += "-" + SPC_DN2.Caption + "/" + SPC_DN2.Caption;
    } else {
        Paneldn.Visible = false;
    }
}

// The open dialog proposes the newest revision of the quotation last opened or saved in this
// run, in its folder; before any, it starts where the system puts it.
FileDialogOptions TDUNO_systems::open_proposal() const {
    FileDialogOptions o{"Otvoriť  - DUNO Cenovú ponuku", kFilter, kExtension, "", ""};
    if (posledna_ponuka.empty()) return o;
    const std::string folder = priecinok_cesty(posledna_ponuka);
    const std::string base = zaklad_nazvu(quotation_name(posledna_ponuka));
    const int newest = najnovsia_verzia(folder, base);
    if (newest == 0) return o;
    o.initialFolder = folder;
    o.fileName = folder + nazov_verzie(base, newest) + ".dcx";
    return o;
}

void TDUNO_systems::nastav_verziu(int revision) {
    verzia_ponuky = revision;
    verzia_ponuky_label.Caption = revision > 1 ? "/ v" + std::to_string(revision) : "";
}

// The number the packed quotation in the table names, read as unpacking reads it.
std::string TDUNO_systems::cislo_v_tabulke(const StringGrid& t) {
    for (int r = 2; r <= 92 && r < t.RowCount(); ++r)
        if (t.Cell(2, r) == "cislo_ponuky") return t.Cell(3, r);
    return {};
}

// A file holding an earlier revision of this quotation is kept: a later one never replaces it.
bool TDUNO_systems::prepisuje_starsiu_verziu(const std::string& file) {
    if (verzia_ponuky <= 1 || !subor_existuje(file)) return false;
    StringGrid there(QuotationStoragePart::kColumns, 1, 1, 1);
    if (nacitaj_tabulku_zo_suboru(there, file) != QuotationReadResult::Read) return false;
    const int theirs = precitaj_verziu(there);
    if (theirs >= verzia_ponuky || cislo_v_tabulke(there) != cislo_ponuky_label.Text) return false;
    program_.platform.dialogs.message("Súbor „" + native_path(file) + "“ je staršia verzia (v" +
                                      std::to_string(theirs) + ") tejto cenovej ponuky, verzia v" +
                                      std::to_string(verzia_ponuky) + " ho neprepíše.");
    return true;
}

bool TDUNO_systems::CP_ulozit_novu_verziu() {
    if (nazov_cenovej_ponuky.empty()) return false;
    const std::string current =
        subor_ponuky.empty() ? cesta_ponuky + nazov_cenovej_ponuky + ".dcx" : subor_ponuky;
    const std::string folder = priecinok_cesty(current);
    const std::string base = zaklad_nazvu(nazov_cenovej_ponuky);
    // A quotation never saved becomes revision 1 under its own name.
    const int newest = najnovsia_verzia(folder, base);
    const int next = newest == 0 ? 1 : std::max(verzia_ponuky, newest) + 1;
    Dialogs& dialogs = program_.platform.dialogs;
    if (next > QuotationExtrasLayout::kMaxRevision) {
        dialogs.message(kSaveFailed);
        return false;
    }
    const std::string path = folder + nazov_verzie(base, next) + ".dcx";
    const int beforeRevision = verzia_ponuky;
    const std::string beforeName = nazov_cenovej_ponuky;
    nastav_verziu(next);
    nazov_cenovej_ponuky = nazov_verzie(base, next);
    try {
        CP_Spocitaj();
        CP_data_nacitaj();
        if (subor_existuje(path) || !zapis_tabulku_do_suboru(CP_data_tabulka, path))
            throw std::runtime_error("not written");
    } catch (const std::exception&) {
        nastav_verziu(beforeRevision);
        nazov_cenovej_ponuky = beforeName;
        dialogs.message(kSaveFailed);
        return false;
    }
    ponuka_ulozena = true;
    ulozeny_stav_ = CP_data_tabulka;
    subor_ponuky = path;
    posledna_ponuka = path;
    StatusBar1.Items[5] = native_path(path);
    if (po_ulozeni) po_ulozeni(path, CP_data_tabulka);
    return true;
}

// A file given on the command line or handed over by a second start opens as "Otvoriť" opens
// the file chosen in its dialog; an open quotation is closed first (a changed one asks to be
// saved, and stays when the user cancels).
bool TDUNO_systems::otvor_ponuku(const std::string& path) {
    if (!nazov_cenovej_ponuky.empty()) {
        CP_zavriet();
        if (!nazov_cenovej_ponuky.empty()) return false;
    }
    ponuka_ulozena = false;
    program_.Databaza1.TL_nacitaj_databazuClick();
    try {
        otvor_subor(path);
    } catch (const std::exception&) {
        zapis_chybu(kOpenFailed);
    }
    ukaz_dn_kamir();
    keep_start_panel_for_no_quotation();
    return !nazov_cenovej_ponuky.empty();
}

void TDUNO_systems::otvor_subor(const std::string& path) {
    // A mistyped name opens nothing: an empty quotation under it would only ask to be saved.
    if (!subor_existuje(path)) {
        program_.platform.dialogs.message("Súbor neexistuje: " + native_path(path));
        return;
    }
    // 4.1 The file's name stays out of the log.
    zapis_udalost("Otvorenie existujec ponuky ");
    // 4.2 What a bad file left in the table must not reach the next file opened.
    if (nacitaj_tabulku_zo_suboru(CP_data_tabulka, path) == QuotationReadResult::Failed) {
        vycisti_tabulku(CP_data_tabulka);
        zapis_chybu(kOpenFailed);
        return;
    }
    // A list larger than the window can hold is refused whole, never shown cut.
    if (const std::string why = CP_data_rozmer_chyba(); !why.empty()) {
        vycisti_tabulku(CP_data_tabulka);
        zapis_chybu(kOpenFailed);
        program_.platform.dialogs.message(
            "Cenovú ponuku nie je možné otvoriť: " + native_path(path) + "\n" + why);
        return;
    }
    // A file that carries its configuration is built again as a user built it, then shows
    // what was saved; whatever the saved list holds beyond the build is the dealer's own,
    // kept through later rebuilds. A file without one (or one this program cannot build)
    // opens as a list only.
    const std::optional<AssemblyConfig> config = precitaj_konfiguraciu(CP_data_tabulka);
    const int revision = precitaj_verziu(CP_data_tabulka);
    bool rebuilt = false, partsShown = false;
    if (config) {
        const StringGrid saved = CP_data_tabulka;
        rebuilt = apply(*config, *this);
        // Opening is one step of the user's, so the build inside it has not been taken as
        // the list the tracking starts from yet.
        if (rebuilt) rucne_zmeny.start(Tabulka_specifikacie);
        partsShown = SPC_SC_sucasti_nerez.Visible;
        CP_data_tabulka = saved;
    }
    CP_data_vycitaj();
    if (rebuilt) {
        rucne_zmeny.note(Tabulka_specifikacie);
        // The build above is no step of the user's: the opening step must neither start the
        // tracking over nor rebuild the saved list when it ends.
        generated_in_step_ = false;
        rebuilt_in_step_ = false;
    }
    // 4.3
    nazov_cenovej_ponuky = quotation_name(path);
    nastav_verziu(revision);
    posledna_ponuka = path;
    StatusBar1.Items[5] = native_path(path);
    // 4.4
    for (Control* c : {&Panel_maska_specifikacie, &Panel_hlavicka, &Panel_sumar,
                       &Panel_specifikacia, &MASKA_ScrollBox1})
        c->Visible = true;
    Hlavika1.Checked = true;
    Zobrazovasumr1.Checked = true;
    // A rebuilt quotation shows its mask as the build left it; a list-only one has no mask.
    SPC_SC_sucasti_nerez.Visible = rebuilt && partsShown;
    // An opened quotation skips the line choice: its base settings would lie over the grid,
    // and the grid shows the columns a built assembly shows.
    Panel_zakladne_nastavenia.Visible = false;
    Stlpce_zobraz_skry();
    StatusBar1.Visible = false;
    StatusBar1.Top = Self.Height;
    SpodninformanriadokoCP1.Checked = false;
    // 4.5
    TL_m_vytvorit.Enabled = false;
    TL_m_Otvorit.Enabled = false;
    TL_m_ulozit.Enabled = true;
    TL_m_ulozit_ako.Enabled = true;
    TL_m_zavriet.Enabled = true;
    TL_m_vytlacit.Enabled = true;
    for (Control* c : {&TL_m_ulozit_verziu, &TL_m_prepocitat, &TL_m_porovnat}) c->Enabled = true;
    // 4.6
    MASKA_ScrollBox1.Width = Self.Width - 10;
    // 4.7 The sign's colour follows the mark.
    VlastnaCena = ZA_ED_cena_material.Text != SPC_LA_cena_bez_DPH_v.Caption;
    zapamataj_ulozeny_stav();
}

bool TDUNO_systems::CP_ulozit() {
    if (nazov_cenovej_ponuky.empty()) return false;
    Dialogs& dialogs = program_.platform.dialogs;
    // 1. The file the quotation lives in since its last "Uložiť ako", else its own name in the
    // quotation folder.
    const std::string path =
        subor_ponuky.empty() ? cesta_ponuky + nazov_cenovej_ponuky + ".dcx" : subor_ponuky;
    auto written = [&](const std::string& file) {
        if (prepisuje_starsiu_verziu(file)) return false;
        if (!zapis_tabulku_do_suboru(CP_data_tabulka, file)) {
            dialogs.message(kSaveFailed);
            return false;
        }
        ponuka_ulozena = true;
        ulozeny_stav_ = CP_data_tabulka;
        posledna_ponuka = file;
        if (po_ulozeni) po_ulozeni(file, CP_data_tabulka);
        return true;
    };
    try {
        // 2. Its own generated file is saved over without asking.
        if (nazov_cenovej_ponuky == nazov_cenovej_ponuky_vygenerovany && subor_existuje(path)) {
            CP_Spocitaj();
            CP_data_nacitaj();
            return written(path);
        }
        // 3. The chosen file is where the quotation lives from now on: its name, the title
        // and every later proposal follow it.
        std::string chosen;
        const bool confirmed = dialogs.saveFile(
            {"Uložiť -  DUNO cenovú ponuku", kFilter, kExtension, cesta_ponuky, path}, chosen);
        if (!confirmed || chosen.empty()) {
            CP_data_nacitaj();
            return false;
        }
        const std::string before = nazov_cenovej_ponuky;
        nazov_cenovej_ponuky = quotation_name(chosen);
        CP_data_nacitaj();
        if (!written(chosen)) {
            nazov_cenovej_ponuky = before;
            return false;
        }
        subor_ponuky = chosen;
        StatusBar1.Items[5] = native_path(chosen);
        return true;
    } catch (const std::exception&) {
        dialogs.message(kSaveFailed);
        return false;
    }
}

// Closing the open quotation: a changed one asks to be saved first, and one whose save is
// cancelled or fails stays open.
void TDUNO_systems::CP_zavriet() {
    if (nazov_cenovej_ponuky.empty()) return;
    if (!spytaj_ulozenie()) return;
    CP_vynulovat();
}

}  // namespace duno
