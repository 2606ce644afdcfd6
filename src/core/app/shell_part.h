#pragma once

#include "base/controls.h"

namespace duno {

// The main window's shell: its panels, the start panel, the status bar and both menus.
struct ShellPart {
    explicit ShellPart(ControlRegistry& r);

    Control Panel_obsluha;
    Control iDunoOtvorVytvor;
    Control TL_CP_vytvorit;
    Control TL_CP_otvorit;
    Control Panel_volba_systemu;
    Control Panel_maska_specifikacie;
    Control Panel_specifikacia;
    Control Panel_hlavicka;
    Control Panel_zakladne_nastavenia;
    Control Panel_sumar;
    Control Panel_skonto;
    Control duno_panel;
    Control StatusBar1;  // Items hold the texts of its six panels
    // A passing note for the status bar (what was saved, what a rebuild replaced); the
    // window shows it for a while whenever its number moves on.
    std::string stavova_sprava;
    unsigned stavova_sprava_poradie = 0;
    void oznam_v_stavovom_riadku(const std::string& text) {
        stavova_sprava = text;
        ++stavova_sprava_poradie;
    }
    Control cbxVclStyles;

    // "Cenová ponuka - DUNO Systems"
    Control MenuCenovaPonuka;
    Control TL_m_vytvorit;
    Control TL_m_Otvorit;
    Control TL_m_ulozit;
    Control TL_m_ulozit_ako;
    Control TL_m_ulozit_verziu;  // "Uložiť ako novú verziu"
    Control TL_m_prepocitat;     // "Prepočítať podľa aktuálneho cenníka"
    Control TL_m_porovnat;       // "Porovnať s …"
    Control TL_m_zavriet;
    Control TL_m_vytlacit;
    Control TL_m_ukoncit_program;
    // "Pomocník"
    Control MenuPomocnik;
    Control Overinovverziu1;
    Control Overidostupnosnovejverziedatabzy1;
    Control Manul1;
    Control Hlavika1;
    Control Zobrazovasumr1;
    Control SpodninformanriadokoCP1;
    Control NastaveniaDUNOSystems1;
    Control Oprograme1;
    Control Webstranka1;
    Control StiahnutInstalovat;
    Control Stiahnprogram1;
    Control oTypUzivatel;
    Control Generovazostavz1;
    // Menu bar item shown while automatic updates are off.
    Control MenuAutoUpgrade;

    static constexpr int kStatusPanelWidths[6] = {100, 250, 50, 50, 50, 50};
};

}  // namespace duno
