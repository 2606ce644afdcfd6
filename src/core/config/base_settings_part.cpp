/*
 * Builds the controls of the base settings panel and gives them the state they have before a line
 * is pressed. Parents come before their children, and the starting values follow once the controls
 * exist. Parts that suit only some lines start hidden but already hold a valid choice, so a rule
 * that reads a hidden control still finds a value. Nothing here ties handlers to the controls;
 * that is left to the owner of the part.
 */
#include "config/base_settings_part.h"

namespace duno {
namespace {
using K = ControlKind;
}

// The order here follows the declarations in the struct, which is the order C++ builds members in.
// A new panel must be declared above the controls that sit on it, as pc_kamir stands above its tab
// sheets and pl_p2 above rb90_2.
BaseSettingsPart::BaseSettingsPart(ControlRegistry& r, Control& panel)
    : I_System_logo(r, "I_System_logo", K::Image, &panel),
      Obr_roztrel(r, "Obr_roztrel", K::Image, &panel),
      SPC_CB_din(r, "SPC_CB_din", K::ComboBox, &panel),
      SPC_CB_vyska(r, "SPC_CB_vyska", K::ComboBox, &panel),
      SPC_CB_prieduchov(r, "SPC_CB_prieduchov", K::ComboBox, &panel),
      SPC_CB_Sachta(r, "SPC_CB_Sachta", K::ComboBox, &panel),
      CHB_kompl_dozstava(r, "CHB_kompl_dozstava", K::CheckBox, &panel),
      SPC_LA_farbaRAL(r, "SPC_LA_farbaRAL", K::Label, &panel),
      SPC_CB_farbaRAL(r, "SPC_CB_farbaRAL", K::ComboBox, &panel),
      PPnapojenie1(r, "PPnapojenie1", K::Panel, &panel),
      PP_1rb90(r, "PP_1rb90", K::RadioButton, &PPnapojenie1),
      PP_1rb45(r, "PP_1rb45", K::RadioButton, &PPnapojenie1),
      PPnapojenie2(r, "PPnapojenie2", K::Panel, &panel),
      PP_2rb90(r, "PP_2rb90", K::RadioButton, &PPnapojenie2),
      PP_2rb45(r, "PP_2rb45", K::RadioButton, &PPnapojenie2),
      PPnapojenie_pocet(r, "PPnapojenie_pocet", K::Panel, &panel),
      PP_pocet_napojeni(r, "PP_pocet_napojeni", K::ComboBox, &PPnapojenie_pocet),
      PP_Pplastou(r, "PP_Pplastou", K::Panel, &panel),
      rrJP(r, "rrJP", K::RadioButton, &PP_Pplastou),
      RadioButton1(r, "RadioButton1", K::RadioButton, &PP_Pplastou),
      PP_ZENTAFLAV(r, "PP_ZENTAFLAV", K::Panel, &panel),
      SPC_CB_dinZENTA(r, "SPC_CB_dinZENTA", K::ComboBox, &PP_ZENTAFLAV),
      SPC_CB_dinFLAV(r, "SPC_CB_dinFLAV", K::ComboBox, &PP_ZENTAFLAV),
      pc_kamir(r, "pc_kamir", K::PageControl, &panel),
      TabSheetTvarnica(r, "TabSheetTvarnica", K::Panel, &pc_kamir),
      Panel_KAMIR(r, "Panel_KAMIR", K::Panel, &TabSheetTvarnica),
      rb_t1(r, "rb_t1", K::RadioButton, &Panel_KAMIR),
      rb_t2(r, "rb_t2", K::RadioButton, &Panel_KAMIR),
      rb_t3(r, "rb_t3", K::RadioButton, &Panel_KAMIR),
      rb_t4(r, "rb_t4", K::RadioButton, &Panel_KAMIR),
      rb_t5(r, "rb_t5", K::RadioButton, &Panel_KAMIR),
      rb_t6(r, "rb_t6", K::RadioButton, &Panel_KAMIR),
      TabSheet2(r, "TabSheet2", K::Panel, &pc_kamir),
      PanelKAMIR_zalozenie(r, "PanelKAMIR_zalozenie", K::Panel, &TabSheet2),
      rb_zal1(r, "rb_zal1", K::RadioButton, &PanelKAMIR_zalozenie),
      rb_zal2(r, "rb_zal2", K::RadioButton, &PanelKAMIR_zalozenie),
      rb_zal3(r, "rb_zal3", K::RadioButton, &PanelKAMIR_zalozenie),
      TabSheet3(r, "TabSheet3", K::Panel, &pc_kamir),
      rb90(r, "rb90", K::RadioButton, &TabSheet3),
      rb45(r, "rb45", K::RadioButton, &TabSheet3),
      pl_p2(r, "pl_p2", K::Panel, &TabSheet3),
      rb90_2(r, "rb90_2", K::RadioButton, &pl_p2),
      rb45_2(r, "rb45_2", K::RadioButton, &pl_p2),
      TabSheet1(r, "TabSheet1", K::Panel, &pc_kamir),
      pLA1(r, "pLA1", K::Label, &TabSheet1),
      pLA2(r, "pLA2", K::Label, &TabSheet1),
      pLA3(r, "pLA3", K::Label, &TabSheet1),
      MASKA_TL_vygenerovat_zostavu(r, "MASKA_TL_vygenerovat_zostavu", K::Button, &panel),
      TL_spat_zakladne_nastavenia(r, "TL_spat_zakladne_nastavenia", K::Button, &panel),
      SPC_MASKA_LA_SYSTEM_TYP(r, "SPC_MASKA_LA_SYSTEM_TYP", K::Label, &panel) {
    panel.Caption = "Základné nastavenia";

    // Heights are texts with a decimal comma: half steps from "5" to "13", whole steps up to "18",
    // then "20", "22" and "25". Code that calculates with one has to convert the comma.
    SPC_CB_vyska.Items = {"5",   "5,5", "6",    "6,5", "7",    "7,5", "8",    "8,5", "9",
                          "9,5", "10",  "10,5", "11",  "11,5", "12",  "12,5", "13",  "14",
                          "15",  "16",  "17",   "18",  "20",   "22",  "25"};
    // With "8" preset, the height test of the workspace's generate passes from the start. The
    // diameter list gets no text here, so that test still fails until a diameter is set.
    SPC_CB_vyska.Text = "8";

    // Display only: they show the variant and are never read.
    SPC_CB_prieduchov.Items = {"Jednoprieduchový", "Dvojprieduchový"};
    // ItemIndex counts from 0, so 1 is the second item. Text is set by hand to the same item, and
    // the two must be changed together.
    SPC_CB_prieduchov.ItemIndex = 1;
    SPC_CB_prieduchov.Text = "Dvojprieduchový";
    SPC_CB_prieduchov.Enabled = false;
    SPC_CB_prieduchov.Visible = false;
    SPC_CB_Sachta.Items = {"s vetracou šachtou", "bez betracej šachty"};
    SPC_CB_Sachta.ItemIndex = 0;
    SPC_CB_Sachta.Text = "s vetracou šachtou";
    SPC_CB_Sachta.Enabled = false;
    SPC_CB_Sachta.Visible = false;

    CHB_kompl_dozstava.Caption = "Kompletná zostava komína";
    // Ticked although hidden on the next line, so a rule that reads it without a look at Visible
    // sees a complete assembly.
    CHB_kompl_dozstava.Checked = true;
    CHB_kompl_dozstava.Visible = false;

    SPC_LA_farbaRAL.Caption = "farba RAL:";
    SPC_LA_farbaRAL.Visible = false;
    // The first item is also the preset one, so ItemIndex 0 and Text below agree; a new item put
    // in front would part them.
    SPC_CB_farbaRAL.Items = {"9005 čierna", "7016 antracit", "9003 biela", "INÁ FARBA", ""};
    SPC_CB_farbaRAL.ItemIndex = 0;
    SPC_CB_farbaRAL.Text = "9005 čierna";
    SPC_CB_farbaRAL.Visible = false;
    // The list is both hidden and disabled, so showing it is not enough to let a user choose a
    // colour: Enabled has to be set as well.
    SPC_CB_farbaRAL.Enabled = false;

    PP_1rb90.Caption = "90°";
    PP_1rb45.Caption = "45°";
    // The two connections have a panel and a pair of buttons of their own, and 90° is ticked in
    // both, so neither pair starts without a choice.
    PP_1rb90.Checked = true;
    PP_2rb90.Caption = "90°";
    PP_2rb45.Caption = "45°";
    PP_2rb90.Checked = true;
    PP_pocet_napojeni.Items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Only Text is set, not ItemIndex, so the count is to be read from Text.
    PP_pocet_napojeni.Text = "1";

    rrJP.Caption = "Jednoplášť";
    rrJP.Checked = true;
    RadioButton1.Caption = "Dvojplášť -  BIVAL";
    PP_Pplastou.Visible = false;
    PP_ZENTAFLAV.Visible = false;

    // The tab set and two of its inner panels are hidden separately. Showing pc_kamir alone would
    // leave the block type and foundation tabs without their buttons, so Panel_KAMIR and
    // PanelKAMIR_zalozenie must be shown too.
    pc_kamir.Visible = false;
    Panel_KAMIR.Visible = false;
    PanelKAMIR_zalozenie.Visible = false;
    // The index follows the order of the tab sheets, not the digits in their names: TabSheet2 is
    // 1, TabSheet3 is 2 and TabSheet1 is 3. The start value is therefore 2, the connection tab,
    // whose first pair of buttons is not hidden here.
    pc_kamir.ItemIndex = kTabNapojenie;
    TabSheetTvarnica.Caption = "Typ tvárnice";
    TabSheet2.Caption = "Založenie";
    TabSheet3.Caption = "Napojenie";
    TabSheet1.Caption = "Prevodník";
    rb_t1.Caption = "bez";
    rb_t2.Caption = "s vystupkany";
    rb_t3.Caption = "400/400";
    rb_t4.Caption = "360/360";
    rb_t5.Caption = "380/380";
    rb_t6.Caption = "400/400 s vystupkom";
    // The second type is the preset one, not the first, which stands for none.
    rb_t2.Checked = true;
    rb_zal1.Caption = "základné";
    rb_zal2.Caption = "riešenie 2";
    rb_zal3.Caption = "riešenie 3";
    rb_zal1.Checked = true;
    rb90.Caption = "90°";
    rb45.Caption = "45°";
    rb90.Checked = true;
    // Only the second pair of angles is hidden. Its 90° button is still ticked below, so it has a
    // value when the panel appears.
    pl_p2.Visible = false;
    rb90_2.Caption = "90°";
    rb45_2.Caption = "45°";
    rb90_2.Checked = true;
    pLA1.Caption = "DN 200 mm";
    pLA2.Caption = "180 mm";
    pLA3.Caption = "180 mm";

    MASKA_TL_vygenerovat_zostavu.Caption = "Vytvoriť komínovú zostavu";
    TL_spat_zakladne_nastavenia.Caption = "späť";
    SPC_MASKA_LA_SYSTEM_TYP.Visible = false;
}

}  // namespace duno
