#include <chrono>

#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"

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

}  // namespace

void TDUNO_systems::TL_CP_vytvoritClick() {
    Panel_obsluha.Visible = false;
    CP_vytvorit();
    maximized = true;
}

void TDUNO_systems::CP_vytvorit() {
    VlastnaCena = false;
    nacitaj_obrazky_tlacidiel(cesta);
    Panel_volba_systemu.Left = Self.Width / 2 - Panel_volba_systemu.Width / 2;
    Panel_volba_systemu.Top = Self.Height / 2 - Panel_volba_systemu.Height / 2;
    Panel_volba_systemu.Visible = true;

    int n = 1;
    while (subor_existuje(cesta_ponuky + "Nová CP " + std::to_string(n) + ".dcx")) ++n;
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
    ponuka_ulozena = false;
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
    // The grid loses its titles too and keeps one row; the next tidy-up writes them again.
    StringGrid& g = Tabulka_specifikacie;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, r, "");
    g.SetRowCount(1);
    g.SetFixedRows(0);
    Tabulka_specifikacie.clamp_current();
    for (Control* c : pipe_slots()) c->Text.clear();
    for (Control* c : slot_lengths()) c->Text.clear();
    for (Control* c : {&ZA_ED_zlava, &SKONTO_ED_vyska, &SU_doprava, &SU_montaz, &ZA_Memo1,
                       &ZA_memo_odberatel, &SU_ME_text1, &ZA_email, &ZA_kontakt})
        c->Text.clear();
    nazov_cenovej_ponuky.clear();
    nazov_cenovej_ponuky_vygenerovany.clear();
}

void TDUNO_systems::CP_ulozit() {
    // Saving arrives with the quotation file; until then there is nothing to save.
}

// Closing the open quotation, as the line choice's "späť" needs it: an unsaved quotation is
// saved first, and one that still is not saved stays open.
void TDUNO_systems::CP_zavriet() {
    if (nazov_cenovej_ponuky.empty()) return;
    if (!ponuka_ulozena) {
        CP_ulozit();
        if (!ponuka_ulozena) return;
    }
    CP_vynulovat();
}

}  // namespace duno
