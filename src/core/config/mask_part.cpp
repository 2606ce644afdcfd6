/*
 * Sets the start state of the element mask and answers lookups on it. The constructor first ties
 * each group panel to its box, height label and options, and each counted option to its count box,
 * then runs over these tables to give captions, sizes and positions. The options, count boxes and
 * selectors start hidden and the group boxes start ticked. Later queries read the same tables: a
 * control leads to its group, an option to its count box, and a group to the height its panel
 * takes.
 */
#include "config/mask_part.h"

#include "base/funkcie.h"

namespace duno {

// All controls are already built when the body runs, because their initializers in the header use
// reg_ and bomArea_, which are set first. The body therefore only changes properties and stores
// addresses of finished members.
MaskPart::MaskPart(ControlRegistry& r, Control& bomArea) : reg_(r), bomArea_(&bomArea) {
    SPC_SC_sucasti_nerez.Visible = false;
    SPC_SC_sucasti_nerez.Width = kMaskWidth;

    MASKA_popis_systemu.Visible = false;
    Button1.Caption = ">>";
    Button1.Hint = "Zavrieť ";
    OBR_show.Caption = "Informácie o prvku";
    Button11.Caption = "Prednastavené";
    MASKA_HL.Height = 24;

    // clang-format off
    groups_ = {
        {&MASKA_panel_nerez_ukoncenie, &d_ukoncenie, &LA_m_ukoncenie, 19,
         {&d_Meidinger, &d_Meidinger2, &d_kominove_ustie, &d_kominove_ustie2, &d_protidazdova_manzeta}},
        {&MASKA_panel_nerez_prestupy, &d_prestupy, &LA_m_prestupi, 19,
         {&d_prestup20, &d_prestup35, &d_prestup50, &d_prestup20o, &d_prestup35o, &d_prestup50o}},
        {&MASKA_panel_nerez_ukotvenie, &d_spony, &LA_m_spony, 19,
         {&d_spona90, &d_spona50, &d_spona74, &d_spona250, &d_objimka_kotviaca,
          &d_objimka_prestavitelna, &d_objimka_prestavitelna2}},
        {&MASKA_panel_nerez_napojenie, &d_napojenie, &LA_m_napojenie, 19,
         {&d_napo90, &d_izo_z90, &d_napo45, &d_izo_z45, &d_napo90_2, &dFlavtesnenie, &d_izo_z902,
          &d_napo45_2, &d_izo_z452, &d_dvierkovy_diel, &d_dvierka, &d_dvierkovy_diel2, &d_dvierka2,
          &d_dvierka3, &dFlavUzaver, &dSifon, &D_dvierka_zadna_cast, &d_prechod_jednoplast1,
          &d_prechod_jednoplast2, &d_predlz3, &d_predlz4}},
        {&MASKA_panel_nerez_zalozenie, &d_zalozenie, &LA_m_zalozenie, 19,
         {&d_miska1, &d_miska_2, &d_konzola, &d_konzola2, &d_vynasaci_diel, &d_jimkaflav, &d_tvarXX}},
        {&MASKA_panel_nerez_kolena, &d_Kolena, &LA_m_kolena, 19,
         {&d_koleno90, &d_koleno45, &d_koleno30, &d_koleno90sko, &d_koleno90n, &d_koleno30n}},
        {&MASKA_panel_nerez_prisl_RVQF, &d_prislusenstvo_RVQF, &LA_m_prisl_RVQF, 19,
         {&d_prisl_rvqf_1, &d_prisl_rvqf_2, &d_prisl_rvqf_3, &d_prisl_rvqf_4, &d_prisl_rvqf_5,
          &d_prisl_rvqf_6, &d_prisl_rvqf_7}},
        {&MASKA_panel_nerez_rozne, &d_prislusenstvo, &LA_m_prisl, 19,
         {&d_rura_nastavitelna, &d_rura1000meranie, &d_uzaver_izo1, &d_uzaver_izo2, &d_prisl1,
          &d_prisl2, &d_prisl3, &d_prisl4, &d_prisl5, &d_prisl6, &d_prisl7, &d_prisl8, &drr1, &drr2,
          &drr3, &drr4}},
        {&MASKA_panel_nerez_redukcie, &d_Redukcie, &LA_m_redukcie, 19,
         {&d_red1, &d_red2, &d_red3, &d_red4, &d_red5, &d_red6, &d_red7}},
        {&MASKA_Panel_bm_nerez, &d_bezne_metre, &LA_m_bm, 20,
         {&dRura_250mm, &dRura_500mm, &dRura_1000mm, &d_rura2, &d_izo2}},
    };
    // Pairs of option and count box. The names do not follow one pattern (d_napo90_2 goes with
    // dCBnapojeni_pocet), so the link must be written here. An option left out, such as d_spona90,
    // has no count box, and a box left out also misses the start values given below.
    countBoxes_ = {
        {&d_spona250, &dCBspona250}, {&d_objimka_kotviaca, &dCB_objimka_k},
        {&d_objimka_prestavitelna, &dCB_objimka_p}, {&d_objimka_prestavitelna2, &dCB_objimka_p2},
        {&d_napo90_2, &dCBnapojeni_pocet}, {&dFlavtesnenie, &dCbFlavtesnenie},
        {&d_dvierkovy_diel, &dCB_dvierka}, {&d_dvierkovy_diel2, &dCB_dvierka2},
        {&dFlavUzaver, &dCbFlavUzaver}, {&d_vynasaci_diel, &dCB_vynasaci_diel},
        {&d_koleno90, &dCB_kol90}, {&d_koleno45, &dCB_kol45}, {&d_koleno30, &dCB_kol30},
        {&d_koleno90sko, &dCB_kol90s}, {&d_koleno90n, &dCB_koleno90n}, {&d_koleno30n, &dCB_koleno30n},
        {&d_prisl_rvqf_7, &dcb_prisl_rvqf_7},
        {&d_rura_nastavitelna, &dCB_r_nast}, {&d_rura1000meranie, &dCB_r1000m},
        {&d_uzaver_izo1, &dCB_uz1}, {&d_uzaver_izo2, &dCB_uz2},
        {&d_prisl1, &dCB_pris1}, {&d_prisl2, &dCB_pris2}, {&d_prisl3, &dCB_pris3},
        {&d_prisl4, &dCB_pris4}, {&d_prisl5, &dCB_pris5}, {&d_prisl6, &dCB_pris6},
        {&d_prisl7, &dCB_pris7}, {&d_prisl8, &dCB_pris8},
        {&d_red1, &dCB_red1}, {&d_red2, &dCB_red2}, {&d_red3, &dCB_red3}, {&d_red4, &dCB_red4},
        {&d_red5, &dCB_red5}, {&d_red6, &dCB_red6}, {&d_red7, &dCB_red7},
    };
    // clang-format on

    const char* captions[] = {"Ústie komína",
                              "Prestup strechou",
                              "Spony a ukotvenie komína",
                              "Napojenie",
                              "Založenie",
                              "Kolená",
                              "Príslušenstvo RVQF",
                              "Príslušenstvo ku komínu",
                              "Redukcie",
                              "Bežné metre prepočítavať "};
    // Expanded heights in the order of groups_, kept as text because group_height reads them back
    // from the label's Caption. They are not computed from the options: the fourth group lists 21
    // options of height 20 but starts at 226.
    const char* heights[] = {"162", "199", "199", "226", "284", "284", "284", "284", "284", "284"};
    // captions and heights are read with the index of groups_, so all three need the same order,
    // and both arrays need an entry for each group (ten now). A group added without them would
    // read past their ends.
    for (size_t i = 0; i < groups_.size(); ++i) {
        MaskGroup& g = groups_[i];
        g.panel->Width = kMaskWidth - 20;
        g.box->Caption = captions[i];
        // With the box ticked, group_height takes the label's number, so each group starts at its
        // expanded height.
        g.box->Checked = true;
        g.box->Left = 5;
        g.box->Top = 1;
        g.box->Width = kMaskWidth - 40;
        g.box->Height = 17;
        g.height->Caption = heights[i];
        g.height->Visible = false;
        // Only the horizontal place and the size are fixed here. Top is left to the code that
        // places the offered options.
        for (Control* o : g.options) {
            o->Visible = false;
            o->Left = kOptionLeft;
            o->Width = kOptionWidth;
            o->Height = kOptionHeight;
        }
    }
    // The loop above sets no option's Checked, so this gives the radio buttons of the roof group a
    // definite first choice.
    d_prestup20.Checked = true;

    // Walks the pairs only for their second half; the option itself is not touched.
    for (auto& [option, box] : countBoxes_) {
        box->Items = {"1", "2", "3", "4", "5"};
        box->Text = "1";
        box->Visible = false;
        box->Left = kCountLeft;
        box->Width = kCountWidth;
        box->Height = kOptionHeight;
        // Keeps the boxes in the order of countBoxes_, so that count_boxes() can hand out a ready
        // list.
        countBoxList_.push_back(box);
    }

    // The distance label follows d_miska_2, which starts above the first line so that the
    // label sits in the group's title line while d_miska_2 is not offered.
    d_miska_2.Top = -12;
    LA_zalozeni_t1.Caption = "D - vzdialenosť medzi dvoma vynášacimi dielmi (m):";
    LA_zalozeni_t1.Visible = false;
    LA_zalozeni_t1.Left = 130;
    // Runs from 130 to two short of the count column: 318 - 130 - 2 = 186, so the label ends at
    // 316 and dimenz_D starts at 318.
    LA_zalozeni_t1.Width = kCountLeft - 130 - 2;
    LA_zalozeni_t1.Height = 20;
    dimenz_D.Visible = false;
    dimenz_D.Left = kCountLeft;
    dimenz_D.Width = kCountWidth;
    dimenz_D.Height = 20;

    // Selectors beside options.
    dcb_predlzenie.Items = {"200", "300", "500", "1000"};
    // Index and text name the same entry, the first of the list; change them together with Items.
    dcb_predlzenie.ItemIndex = 0;
    dcb_predlzenie.Text = "200";
    dcb_prisl_DLZ.Items = {"150", "250", "500"};
    dcb_prisl_DLZ.ItemIndex = 0;
    dcb_prisl_DLZ.Text = "150";
    for (Control* c : {&dcb_predlzenie, &dcb_prisl_DLZ}) {
        c->Visible = false;
        // Ten further left and ten wider than a count box, so the right edges line up: 308 + 58 =
        // 366 and 318 + 48 = 366.
        c->Left = kCountLeft - 10;
        c->Width = kCountWidth + 10;
        c->Height = kOptionHeight;
    }
    for (Control* c : {&CB_nadstresna1, &CB_nadstresna2, &CB_nadstresna3}) {
        c->Items = {"50", "100", "150", "200", "250", "300", "350"};
        c->ItemIndex = 0;
        c->Text = "50";
        c->Hint = "Výška nadstrešnej časti ( cm )";
        c->Visible = false;
        // Leaves room for a count box on the same line: 318 - 56 = 262, and 262 + 52 = 314, four
        // short of the count column.
        c->Left = kCountLeft - 56;
        c->Width = 52;
        c->Height = kOptionHeight;
    }

    // Reduction selectors.
    dCB_LS.Items = {"R - Lisovaná", "S - Segmentová"};
    // Of the reduction selectors only this one gets its list here; dCB_RTYP, dR_DN1 and dR_DN3 get
    // hints and sizes but no items.
    dCB_LS.Left = kOptionLeft;
    dCB_LS.Width = 120;
    dCB_RTYP.Hint = "TYP redukcie";
    dCB_RTYP.Width = 60;
    dR_DN1.Hint = "redukovať z DN ...";
    dR_DN1.Left = kOptionLeft;
    dR_DN1.Width = 120;
    dR_DN3.Hint = "redukovať na DN ... ";
    dR_DN3.Left = kOptionLeft + 130;
    dR_DN3.Width = 120;
    for (Control* c : {&dCB_LS, &dCB_RTYP, &dR_DN1, &dR_DN3, &i_red1}) {
        c->Visible = false;
        // The image is hidden with the selectors but keeps its own height, as 22 is meant for the
        // drop-down lines.
        if (c != &i_red1) c->Height = 22;
    }
    i_red1.Left = kOptionLeft;
}

// Besides the three named controls, any direct child of the panel matches through Parent, so count
// boxes and selectors are found although groups_ does not list them. The header row and its
// controls give nullptr. The result points into groups_ and is valid as long as this object lives.
const MaskGroup* MaskPart::mask_group_of(const Control& c) const {
    for (const auto& g : groups_)
        if (g.panel == &c || g.box == &c || g.height == &c || c.Parent == g.panel) return &g;
    return nullptr;
}

// Compares addresses, so it needs the mask's own control, not a copy with the same name.
Control* MaskPart::count_box_of(const Control& option) const {
    for (const auto& [o, box] : countBoxes_)
        if (o == &option) return box;
    return nullptr;
}

// For the first group this gives 162 while its box is ticked and 19 otherwise. Code that wants
// another expanded height changes the label's Caption, which is read anew at each call.
int MaskPart::group_height(const MaskGroup& g) {
    if (!g.box->Checked) return g.collapsed;
    return Text_na_cele_cislo(g.height->Caption);
}

}  // namespace duno
