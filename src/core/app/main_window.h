#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell_part.h"
#include "base/controls.h"
#include "base/installation_settings.h"
#include "base/login.h"
#include "base/platform.h"
#include "bom/manual_edits.h"
#include "bom/spec_part.h"
#include "bom/summary_part.h"
#include "catalogue/quick_search_part.h"
#include "config/assembly_header_part.h"
#include "config/base_settings_part.h"
#include "config/line_choice_part.h"
#include "config/line_state.h"
#include "config/mask_part.h"
#include "config/running_metres_part.h"
#include "document/comparison.h"
#include "document/quotation_header_part.h"
#include "document/quotation_storage.h"
#include "document/reprice.h"
#include "print/print_entry_part.h"
#include "update/update_part.h"

namespace duno {

class Program;
class TDatabaza;
struct AssemblyView;

// Holds the registry so that it is built before every part that registers into it.
struct MainWindowRegistry {
    ControlRegistry registry;
};

// The main window's model: every control of its panels, composed from the parts, and the
// fields that hold the line, the role and the open quotation.
class TDUNO_systems : public MainWindowRegistry,
                      public ShellPart,
                      public LineChoicePart,
                      public RegistryMark<0>,
                      public BaseSettingsPart,
                      public AssemblyHeaderPart,
                      public LineState,
                      public MaskPart,
                      public RunningMetresPart,
                      public RegistryMark<1>,
                      public QuotationHeaderPart,
                      public SpecPart,
                      public SummaryPart,
                      public QuotationStoragePart,
                      public PrintEntryPart,
                      public QuickSearchPart,
                      public UpdatePart {
  public:
    explicit TDUNO_systems(Program& program);

    Control Self;  // the window: Caption, Width, Height

    std::string cesta;
    std::string cesta_ponuky;
    std::string TypUzivatela = "-";
    bool admin_mode = false;
    bool zobr_maloVelkoObchod = false;
    std::string nazov_cenovej_ponuky;
    std::string nazov_cenovej_ponuky_vygenerovany;
    bool auto_upgrade = true;    // false while "settings\noupgrade.txt" exists
    bool no_update_arg = false;  // the first command-line argument was "noup"
    bool maximized = false;
    int restoredWidth = 0, restoredHeight = 0;
    static constexpr int kMinWidth = 900, kMinHeight = 600;

    // Start-up and shut-down.
    void FormCreate(const std::string& programFolder, const std::vector<std::string>& styles,
                    const std::string& currentStyle);
    // False when this instance must end now (the second-instance Abort, a wrong password).
    bool FormShow();
    void inicializacia_DUNO();
    void FormResize();
    // False when the user keeps the program open (a changed quotation's save cancelled).
    bool FormClose();

    // Menu handlers.
    void TL_m_ukoncit_programClick();
    void Hlavika1Click();
    void Zobrazovasumr1Click();
    void SpodninformanriadokoCP1Click();
    void NastaveniaDUNOSystems1Click();
    void Oprograme1Click();
    void oTypUzivatelClick();
    void Manul1Click();
    void Stiahnprogram1Click();
    void Generovazostavz1Click();
    void cbxVclStylesChange();

    // Update service (update/update_handlers.cpp).
    bool OnlineTest();
    void Internet_over_novu_verziu();
    void stiahni_do_suboru(const std::string& address, const std::string& file);
    void StiahnutInstalovatClick();
    void IdHTTP1WorkBegin(std::int64_t expected);
    void IdHTTP1Work(std::int64_t received);
    void IdHTTP1WorkEnd();

    // The quotation lifecycle (document/lifecycle.cpp).
    void CP_vynulovat();
    void CP_vytvorit();
    void CP_otvorit();
    // Opens that quotation file (command line, a second start); true when it is open.
    bool otvor_ponuku(const std::string& path);
    void ukaz_dn_kamir();
    bool CP_ulozit();  // true when the quotation was written
    // "Uložiť ako novú verziu": the next revision beside the newest one; true when written.
    bool CP_ulozit_novu_verziu();
    // "Prepočítať podľa aktuálneho cenníka" (defined with the window, the work in
    // document/reprice.cpp): the list priced by today's catalogue, the changes shown first and
    // applied once confirmed (ask false: applied at once); the totals follow.
    Reprice prepocitaj_podla_cennika(bool ask);
    // "Porovnať s …": the open quotation against another file, by default its previous
    // revision; the comparison is shown and returned (nothing when no file was compared).
    std::optional<Comparison> TL_m_porovnatClick();
    int verzia_ponuky = 1;  // the open quotation's revision
    void nastav_verziu(int revision);
    // The file last opened or saved in this run: "Otvoriť" proposes its newest revision.
    std::string posledna_ponuka;
    // Runs after every successful save with the file written and the packed table it holds
    // (the register of quotations records it there).
    std::function<void(const std::string& file, const StringGrid& table)> po_ulozeni;
    // The number of a new quotation from a register shared by an office; 0 where there is
    // none, and the folder's files number.
    std::function<int()> cislo_z_registra;
    void CP_zavriet();
    bool ponuka_ulozena = false;
    // The file the quotation lives in since it was saved under a chosen name; empty before.
    std::string subor_ponuky;
    // The open quotation differs from what was created, opened or last saved.
    bool ponuka_zmenena();
    // A changed quotation asks to be saved; false when it must stay open.
    bool spytaj_ulozenie();
    void TL_ulozit_zavrietClick();
    void TL_CP_vytvoritClick();
    void TL_CP_otvoritClick();
    void TL_m_vytvoritClick();
    void TL_m_OtvoritClick();
    void TL_nova_ponukaClick();

    // The packed quotation (document/quotation_packing.cpp): the main window's state into
    // CP_Hodnoty and CP_data_tabulka before a file is written or the quotation printed, and
    // back after a file was read.
    void CP_data_nacitaj();
    void CP_data_vycitaj();
    // Empty when the read storage table's bill of materials fits the grid; else why not.
    std::string CP_data_rozmer_chyba() const;
    // Print entry (print/print_entry.cpp): menu item and summary button.
    void TL_m_vytlacitClick();

    // Product lines and base settings (app/line_choice_handlers.cpp; the press itself is
    // config/line_choice.cpp's on the narrow view).
    void v_sys_RVQFClick(Control& Sender);
    void SPC_CB_dinClick(Control& Sender);
    void SPC_CB_vyskaKeyPress(Control& Sender, char32_t& Key);  // Key 0: discarded
    void TL_spat_zakladne_nastaveniaClick(Control& Sender);
    void btSpatClick(Control& Sender);
    void PP_1rb45Click(Control& Sender);

    // Option mask (config/mask.cpp on the narrow view, app/assembly_view.cpp).
    AssemblyView assembly_view();
    void SPC_aktivuj_prvky();
    void nastav_volbu(const StringGrid& tabulka, int stlpec, Control& volba, int riadok);
    int umiestni_volbu(int& pozicia, int medzera, Control& volba);
    void Button11Click();
    void Button1Click();
    void d_MeidingerClick(Control& Sender);

    // Reductions and sub-choices (config/reductions.cpp on the narrow view).
    void dR_DN1Click(Control& Sender);
    bool ExistujeRedukciaBQX(const std::string& nazov_prvku, const std::string& typRD, int pozicia,
                             int& cislo);
    void dcb_predlzenieClick(Control& Sender);
    void dcb_prisl_DLZClick(Control& Sender);
    void CB_nadstresna1Click(Control& Sender);

    // Quick search and manual insertion (catalogue/quick_search.cpp).
    void doplniprvokzdatabzy1Click();
    void naplnit_rychle_hladanie();
    void CB_zoznam_SYSTEMChange(Control& Sender);
    void CB_zoznam_KODChange();
    void CB_zoznam_NAZOVChange();
    void TL_vlozit_prvokClick();
    void BitBtn1Click();
    // The catalogue's load empties and fills the code and name lists.
    void wire_catalogue_lists(TDatabaza& databaza);

    // Element information (app/element_info.cpp).
    void wire_info_events();
    void zobraz_info_prvku(const std::string& code);
    void dRura_1000mmMouseMove(Control& Sender);
    void d_konzolaMouseLeave(Control& Sender);
    void TL_ZENTAMouseMove(Control& Sender);
    // The mask options that show their element and the panels that close the window.
    const std::vector<Control*>& info_options();
    const std::vector<Control*>& info_panels();

    // Mask to BOM grid and running metres (config/mask_to_spec.cpp, config/running_metres.cpp).
    void MASKA_TL_vygenerovat_zostavuClick();
    // The generation's activation: the typed height becomes the required one, then the mask
    // is activated twice.
    void activate_for_generation();
    void spc_MaskaToSPEC();
    void Pridaj_volbu_do_specifikacie(const Control& option, const std::string& count);
    void Prepocet_bezne_metre();
    void Rozdel_vysky_dvoch_prieduchov(const std::string& dn1, const std::string& dn2);
    void Rozdel_vysky_kombinovaneho_komina(const std::string& dn1, const std::string& dn2);

    // BOM grid and totals (spec/bom_grid.cpp).
    void Pridaj_prvok_do_specifikacie(StringGrid& grid, const std::string& code,
                                      const std::string& count);
    void Doplnit_riadok_z_databazy(BomGrid& grid, const std::string& code, const std::string& count,
                                   int stlpec);
    void SPC_prepocitaj_tabulku();
    void Utriedit_tabulku_specifikacie();
    void Stlpce_zobraz_skry();
    void TL_prepocitajClick();
    void Editovatabuku1Click();
    void Doplniprzdyriadokdozoznamu1Click();
    void ZobraziSkrystpce1Click();
    void tl_m_ppClick();
    void tl_m_poClick();
    void TL_zmaz_riadokClick();
    void CH_BM_autoClick();
    void LA_maloobchodChange();
    void Tabulka_specifikacieDblClick();
    void Tabulka_specifikacieFixedCellClick(int column);
    // Before a cell is edited: whether it takes only number keys.
    void Tabulka_specifikacieSelectCell(int column, int row);
    void Tabulka_specifikacieKeyPress(char32_t& Key);  // Key 0: discarded
    void Tabulka_specifikacieKeyUp();
    void ZA_ED_cena_materialChange();
    void ZA_ED_cena_materialDblClick();
    void SKONTO_ED_vyskaDblClick();
    static void ZA_ED_KeyPress(char32_t& Key);  // Key 0: discarded

    // One user action, from the event that starts it to the last recalculation it causes:
    // before it the grid is compared with the program's last result (what differs is the
    // user's own), after it a rebuild from the mask gets the user's changes back. Every
    // control event is one; nested calls count once.
    template <typename F>
    void user_step(F&& f) {
        begin_user_step();
        try {
            f();
        } catch (...) {
            --step_depth_;
            throw;
        }
        end_user_step();
    }
    // The dealer's changes to the generated list (spec/manual_edits.h).
    ManualEdits rucne_zmeny;
    // The assembly name as the user typed it; empty while the rebuilds name the assembly.
    std::string meno_od_pouzivatela;

    // The controls of one assembly's configuration: base settings, assembly header, mask and
    // pipe slots, in registry order.
    std::vector<Control*> configuration_controls() const;

  private:
    void begin_user_step();
    void end_user_step();
    void finish_user_step();
    void wrap_user_steps();
    template <typename... Args>
    void wrap_steps(std::function<void(Args...)>& event);
    int step_depth_ = 0;
    bool generated_in_step_ = false;
    bool rebuilt_in_step_ = false;
    // The configuration as the program started, before any quotation: what a quotation that
    // is opened or created finds, so nothing of the one closed before it can reach it.
    void forget_configuration();
    ControlSnapshot pristine_configuration_;
    void forget_customer_amounts();
    std::vector<std::string> start_texts_;
    void zapamataj_ulozeny_stav();
    StringGrid ulozeny_stav_;  // the packed quotation as created, opened or last saved
    void wire_quotation_events();
    void vytvor_ponuku();
    void otvor_subor(const std::string& path);
    FileDialogOptions open_proposal() const;
    static std::string cislo_v_tabulke(const StringGrid& t);
    bool prepisuje_starsiu_verziu(const std::string& file);
    void keep_start_panel_for_no_quotation();
    bool role_login();
    void remember(const RoleVerifiers& v, const std::string& role, const std::string& password);
    void wire_events();
    void wire_spec_events();
    void run_running_metres();
    void apply_mask_exclusions(Control& sender);
    void wire_config_events();
    void wire_mask_events();  // the mask options, count boxes and sub-choices
    void wire_quick_search_events();
    void wire_update_events();
    void download_and_install();
    void forget_download();
    int time_left_ms(int own);
    HttpRequest update_request(const std::string& address, int totalMs, std::int64_t maxBytes);
    std::string nova_verzia(std::string& installed);
    std::string overena_verzia(const std::string& base, const std::string& file,
                               const std::string& published);
    std::vector<Control*> infoOptions_, infoPanels_;
    Program& program_;
};

}  // namespace duno
