// The main window's print entry: totals, packing, and the print window beside the main one.

#include "app/main_window.h"
#include "app/program.h"

namespace duno {

void TDUNO_systems::TL_m_vytlacitClick() {
    CP_Spocitaj();
    CP_data_nacitaj();
    Ttlacovy_formular& tlac = program_.Tlacovy_formular1;
    tlac.CP_data_tabulka = &CP_data_tabulka;
    program_.platform.windows.show(tlac);
}

}  // namespace duno
