/*
 * Sets up the controls of the bill-of-materials panel and describes its pop-up menu. The
 * constructor registers each control under its member name and then fills in the starting texts
 * and choices; pop_SPEC_menu_items later hands out pointers to those same controls. Captions
 * therefore live in the controls alone, and the menu list adds just order, separators and
 * shortcuts.
 */
#include "bom/spec_part.h"

#include <string>

namespace duno {
namespace {
using K = ControlKind;
}

// Members are built in the order the header declares them, not in the order of this list. Keep
// pop_SPEC_menu declared ahead of its items, so that the address they receive is that of a
// finished control.
SpecPart::SpecPart(ControlRegistry& r)
    : LA_maloobchod(r, "LA_maloobchod", K::ComboBox),
      SPC_CB_mnozstvo(r, "SPC_CB_mnozstvo", K::ComboBox),
      TL_prepocitaj(r, "TL_prepocitaj", K::Button),
      pop_SPEC_menu(r, "pop_SPEC_menu", K::Other),
      refresh1(r, "refresh1", K::MenuItem, &pop_SPEC_menu),
      Editovatabuku1(r, "Editovatabuku1", K::MenuItem, &pop_SPEC_menu),
      doplniprvokzdatabzy1(r, "doplniprvokzdatabzy1", K::MenuItem, &pop_SPEC_menu),
      Doplniprzdyriadokdozoznamu1(r, "Doplniprzdyriadokdozoznamu1", K::MenuItem, &pop_SPEC_menu),
      ZobraziSkrystpce1(r, "ZobraziSkrystpce1", K::MenuItem, &pop_SPEC_menu),
      tl_m_pp(r, "tl_m_pp", K::MenuItem, &pop_SPEC_menu),
      tl_m_po(r, "tl_m_po", K::MenuItem, &pop_SPEC_menu),
      TL_zmaz_riadok(r, "TL_zmaz_riadok", K::MenuItem, &pop_SPEC_menu),
      Fixova1(r, "Fixova1", K::MenuItem, &pop_SPEC_menu),
      CH_BM_auto(r, "CH_BM_auto", K::MenuItem, &pop_SPEC_menu),
      SPC_LA_cena_bez_DPH(r, "SPC_LA_cena_bez_DPH", K::Label),
      SPC_LA_cena_s_DPH(r, "SPC_LA_cena_s_DPH", K::Label),
      SPC_LA_cena_bez_DPH_v(r, "SPC_LA_cena_bez_DPH_v", K::Label),
      SPC_LA_cena_s_DPH_v(r, "SPC_LA_cena_s_DPH_v", K::Label),
      SPC_LA_Hmotnost(r, "SPC_LA_Hmotnost", K::Label),
      SPC_LA_Hmotnost_v(r, "SPC_LA_Hmotnost_v", K::Label),
      SPC_vyska(r, "SPC_vyska", K::Label) {
    LA_maloobchod.Items = {"Maloobchod", "Veľkoobchod"};
    // Index and text are set separately and must name the same item.
    LA_maloobchod.ItemIndex = 0;
    LA_maloobchod.Text = "Maloobchod";

    // Item i stands at index i, so ItemIndex 1 is the text "1". Choosing "0" makes the totals for
    // all assemblies zero, because recalculate multiplies by this number.
    for (int i = 0; i <= 20; ++i) SPC_CB_mnozstvo.Items.push_back(std::to_string(i));
    SPC_CB_mnozstvo.ItemIndex = 1;
    SPC_CB_mnozstvo.Text = "1";
    SPC_CB_mnozstvo.Hint = "Množstvo zostáv ( ks )";
    TL_prepocitaj.Visible = false;

    refresh1.Caption = "Refresh - Prepočitať";
    Editovatabuku1.Caption = "Povoliť / zakázať editovať zoznam prvkov";
    doplniprvokzdatabzy1.Caption = "Doplniť prvok z databázy";
    Doplniprzdyriadokdozoznamu1.Caption = "Doplniť prázdy riadok";
    ZobraziSkrystpce1.Caption = "Zobraziť / skryť stĺpce";
    tl_m_pp.Caption = "prvok >> pripočítať  1 ks";
    tl_m_po.Caption = "prvok >> odpočítať  1 ks";
    TL_zmaz_riadok.Caption = "Odstrániť prvok";
    Fixova1.Caption = "Ošetriť zoznam od prázdnych zápisov";
    CH_BM_auto.Caption = "Automatický prepočet bežných metrov";
    // Ticked from the start, so recalculate's clamp balance applies unless the user switches it
    // off.
    CH_BM_auto.Checked = true;

    for (Control* c : {&SPC_LA_cena_bez_DPH, &SPC_LA_cena_s_DPH, &SPC_LA_cena_bez_DPH_v,
                       &SPC_LA_cena_s_DPH_v, &SPC_LA_Hmotnost, &SPC_LA_Hmotnost_v, &SPC_vyska})
        c->Caption = "0";
}

// The pointers lead into this SpecPart and are good only while it lives at the same address. Test
// item for null before using it.
std::vector<SpecPart::MenuEntry> SpecPart::pop_SPEC_menu_items() {
    return {{&refresh1, "Ctrl+R"},
            {&Editovatabuku1, ""},
            {nullptr, ""},
            {&doplniprvokzdatabzy1, ""},
            {&Doplniprzdyriadokdozoznamu1, ""},
            {nullptr, ""},
            {&ZobraziSkrystpce1, ""},
            {nullptr, ""},
            {&tl_m_pp, ""},
            {&tl_m_po, ""},
            {&TL_zmaz_riadok, "Ctrl+D"},
            {nullptr, ""},
            {&Fixova1, ""},
            {&CH_BM_auto, ""}};
}

}  // namespace duno
