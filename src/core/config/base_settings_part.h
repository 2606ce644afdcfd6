#pragma once

#include "base/controls.h"

namespace duno {

// The base settings of one chimney (panel "Základné nastavenia"): diameter, height, flue
// and shaft display, complete assembly, RAL colour, connection angles and count, the liner
// wall of RVQF, the two ZENTA-FLAV diameters and the KAMIR tab set.
// Picture controls hold the full path of the loaded picture in Text (empty: none).
struct BaseSettingsPart {
    BaseSettingsPart(ControlRegistry& r, Control& panel);

    Control I_System_logo;
    Control Obr_roztrel;
    Control SPC_CB_din;
    Control SPC_CB_vyska;
    Control SPC_CB_prieduchov;
    Control SPC_CB_Sachta;
    Control CHB_kompl_dozstava;
    Control SPC_LA_farbaRAL;
    Control SPC_CB_farbaRAL;

    Control PPnapojenie1;
    Control PP_1rb90, PP_1rb45;
    Control PPnapojenie2;
    Control PP_2rb90, PP_2rb45;
    Control PPnapojenie_pocet;
    Control PP_pocet_napojeni;
    Control PP_Pplastou;
    Control rrJP, RadioButton1;
    Control PP_ZENTAFLAV;
    Control SPC_CB_dinZENTA, SPC_CB_dinFLAV;

    // KAMIR tab set; ItemIndex is the active tab in the order of the tab sheets below.
    Control pc_kamir;
    Control TabSheetTvarnica;  // "Typ tvárnice"
    Control Panel_KAMIR;
    Control rb_t1, rb_t2, rb_t3, rb_t4, rb_t5, rb_t6;
    Control TabSheet2;  // "Založenie"
    Control PanelKAMIR_zalozenie;
    Control rb_zal1, rb_zal2, rb_zal3;
    Control TabSheet3;  // "Napojenie"
    Control rb90, rb45;
    Control pl_p2;
    Control rb90_2, rb45_2;
    Control TabSheet1;  // "Prevodník"
    Control pLA1, pLA2, pLA3;

    Control MASKA_TL_vygenerovat_zostavu;
    Control TL_spat_zakladne_nastavenia;
    Control SPC_MASKA_LA_SYSTEM_TYP;

    static constexpr int kTabTvarnica = 0, kTabZalozenie = 1, kTabNapojenie = 2, kTabPrevodnik = 3;
};

}  // namespace duno
