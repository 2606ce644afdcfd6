#pragma once

#include <functional>
#include <vector>

#include "base/controls.h"
#include "bom/bom.h"
#include "bom/bom_grid_model.h"

namespace duno {

// The bill-of-materials panel of the main window: the grid, its pop-up menu, the price view,
// the number of assemblies and the labels that sum the assembly up.
struct SpecPart {
    explicit SpecPart(ControlRegistry& r);

    BomGrid Tabulka_specifikacie;
    GridEvents grid_events;  // the events of Tabulka_specifikacie
    // Where each code of the grid came from, as the program added it.
    RowOrigins row_origins;
    // The grid's rows as a bill of materials.
    Bom bom() const { return bom_of(Tabulka_specifikacie, row_origins); }

    Control LA_maloobchod;    // price view: "Maloobchod" / "Veľkoobchod"
    Control SPC_CB_mnozstvo;  // number of identical assemblies, "0" to "20"
    Control TL_prepocitaj;    // hidden: runs the full refresh

    // Pop-up menu of the grid, in its order (separators are not controls).
    Control pop_SPEC_menu;
    Control refresh1;
    Control Editovatabuku1;  // "Povoliť / zakázať editovať zoznam prvkov"
    Control doplniprvokzdatabzy1;
    Control Doplniprzdyriadokdozoznamu1;
    Control ZobraziSkrystpce1;
    Control tl_m_pp;
    Control tl_m_po;
    Control TL_zmaz_riadok;
    Control Fixova1;
    Control CH_BM_auto;  // ticked: running metres follow every change

    // The summary of one assembly and of all of them.
    Control SPC_LA_cena_bez_DPH;
    Control SPC_LA_cena_s_DPH;
    Control SPC_LA_cena_bez_DPH_v;
    Control SPC_LA_cena_s_DPH_v;
    Control SPC_LA_Hmotnost;
    Control SPC_LA_Hmotnost_v;
    Control SPC_vyska;

    bool zobr_celu_tabulku = false;
    bool editovat_tabulku = false;
    bool osetri_klav = false;
    bool sort_descending = false;  // direction of the last title-click sort

    // The running-metre recalculation that the grid's recalculations run: the main window sets
    // it to Prepocet_bezne_metre; tests replace it to count the runs.
    std::function<void()> on_running_metres;

    struct MenuEntry {
        Control* item;  // nullptr: a separator
        const char* shortcut;
    };
    // The pop-up menu as it is shown.
    std::vector<MenuEntry> pop_SPEC_menu_items();
};

}  // namespace duno
