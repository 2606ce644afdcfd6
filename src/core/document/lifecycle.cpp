#include <chrono>

#include "app/funkcie.h"
#include "app/main_window.h"
#include "app/program.h"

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
    StatusBar1.Items[5] = cesta_ponuky + nazov_cenovej_ponuky + ".dcx";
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

}  // namespace duno
