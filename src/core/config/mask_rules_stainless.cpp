// Group rules of the mask for the stainless lines BQX, BQX-RAL, RVQ, RVQF, RVQM, GMQ, GMQV.
#include "base/picture_size.h"
#include "config/item_lists.h"
#include "config/mask.h"
#include "config/mask_rules.h"

namespace duno::mask_rules {

namespace {
// Asks for the series, so it covers each line that the line table puts under BQX, unlike the
// line_is() tests, which match one exact name.
bool bqx_line(const Aktivacia& a) { return a.series_is("BQX"); }

// Sets the text of an editable list, with the matching item selected when there is one.
void set_text(Control& list, const std::string& text) {
    // The text is kept even when no item matches; the index is then -1. Call this after the new
    // Items are assigned, because the index is looked up in the list as it stands. With duplicate
    // items the last one is selected.
    list.Text = text;
    list.ItemIndex = -1;
    for (size_t i = 0; i < list.Items.size(); ++i)
        if (list.Items[i] == text) list.ItemIndex = static_cast<int>(i);
}
}  // namespace

// Straight pipes of the stainless lines, on fixed rows 6 to 8. Only RVQF differs, taking its short
// pipe from row 9 when rrJP is not ticked.
void nerez_bezne_metre(Aktivacia& a) {
    AssemblyView& w = a.w;
    a.set(w.mask.dRura_250mm, 6);
    a.set(w.mask.dRura_500mm, 7);
    a.set(w.mask.dRura_1000mm, 8);
    // keramika_bezne_metre() uses these two options; hiding them here keeps them from staying on
    // the mask after a change from a ceramic line.
    w.mask.d_rura2.Visible = false;
    w.mask.d_izo2.Visible = false;
    // RVQF: the double-wall liner has its own short pipe. The single-wall one keeps row 6,
    // already set: setting it again would report an unknown code twice in one run.
    if (a.line_is("RVQF") && !w.base.rrJP.Checked) a.set(w.mask.dRura_250mm, 9);
}

// Common rows come first, then the method splits: the BQX series gets a computed number of
// load-bearing parts and leaves early, the other lines get a fixed, hidden count of 1.
void nerez_zalozenie(Aktivacia& a) {
    AssemblyView& w = a.w;
    // Hidden for all stainless lines first; the BQX branch then gives this option and d_jimkaflav
    // a row through set().
    w.mask.d_miska_2.Visible = false;
    w.mask.d_jimkaflav.Visible = false;
    w.mask.d_zalozenie.Checked = a.complete();
    a.set(w.mask.d_miska1, 15);
    a.set(w.mask.d_konzola, 16);
    a.set(w.mask.d_vynasaci_diel, 17, w.mask.dCB_vynasaci_diel);

    if (bqx_line(a)) {
        a.set(w.mask.d_jimkaflav, 102);
        a.set(w.mask.d_miska_2, 107);
        a.set(w.mask.d_konzola2, 20);
        // D: metres between two load-bearing parts.
        const std::string d = a.cell(83);
        // Shows the cell text as it is, even when it gives no usable distance for the count below.
        w.mask.dimenz_D.Caption = d;
        const float dv = Text_na_cislo(d);
        // Only a positive distance may be used as the divisor. Otherwise the count box keeps its
        // old text, which the check after this block still inspects.
        if (dv > 0) {
            const int n = cele_krat(a.h_typed(), dv);
            w.mask.dCB_vynasaci_diel.Text = std::to_string(n);
            if (n >= 1) w.mask.d_vynasaci_diel.SetChecked(true);
        }
        // Guarantees a count above zero. If n is 0, the box briefly holds "0", the option is not
        // ticked here and the text becomes "1". The negated comparison also catches a value that
        // is not a number.
        if (!(Text_na_cislo(w.mask.dCB_vynasaci_diel.Text) > 0))
            w.mask.dCB_vynasaci_diel.Text = "1";
        w.mask.LA_zalozeni_t1.Visible = true;
        w.mask.dimenz_D.Visible = true;

        Umiestnenie u{w, 19, 3};
        for (Control* o : {&w.mask.d_miska1, &w.mask.d_konzola, &w.mask.d_konzola2,
                           &w.mask.d_vynasaci_diel, &w.mask.d_jimkaflav, &w.mask.d_miska_2})
            u.place(*o);
        // The label and the D value hang 12 below the top of d_miska_2, so they can be positioned
        // only after the loop has placed that option.
        w.mask.LA_zalozeni_t1.Top = w.mask.d_miska_2.Top + 12;
        w.mask.dimenz_D.Top = w.mask.LA_zalozeni_t1.Top;
        // The loop places options without their boxes, so the count box has to be moved to its
        // option separately.
        w.mask.dCB_vynasaci_diel.Top = w.mask.d_vynasaci_diel.Top;
        // The base group adds 2 to the final position in both branches, where the other stainless
        // groups add 5.
        w.mask.LA_m_zalozenie.Caption = std::to_string(u.pos + 2);
        return;
    }

    w.mask.dCB_vynasaci_diel.Text = "1";
    // Must follow the set() call that passed this box, since that call made it as visible as the
    // option.
    w.mask.dCB_vynasaci_diel.Visible = false;
    w.mask.LA_zalozeni_t1.Visible = false;
    w.mask.dimenz_D.Visible = false;
    Umiestnenie u{w, 19, 3};
    for (Control* o : {&w.mask.d_miska1, &w.mask.d_konzola, &w.mask.d_vynasaci_diel}) u.place(*o);
    w.mask.dCB_vynasaci_diel.Top = w.mask.d_vynasaci_diel.Top;
    w.mask.LA_m_zalozenie.Caption = std::to_string(u.pos + 2);
}

// Stainless lines read only the first-connection buttons PP_1rb90 and PP_1rb45; the options of a
// second connection are not touched here.
void nerez_napojenie(Aktivacia& a) {
    AssemblyView& w = a.w;
    w.mask.dCBnapojeni_pocet.Text = "1";
    w.mask.d_napojenie.Checked = a.complete();
    a.set(w.mask.d_napo90, 18);
    a.set(w.mask.d_napo45, 19);
    w.mask.d_napo90.Checked = w.base.PP_1rb90.Checked;
    w.mask.d_napo45.Checked = w.base.PP_1rb45.Checked;
    a.set(w.mask.d_dvierkovy_diel, 24, w.mask.dCB_dvierka);
    w.mask.dCB_dvierka.Text = "1";
    a.set(w.mask.d_dvierka, 25);
    a.set(w.mask.D_dvierka_zadna_cast, 26);
    a.set(w.mask.d_prechod_jednoplast1, 27);
    a.set(w.mask.d_prechod_jednoplast2, 28);
    a.set(w.mask.d_predlz3, 20);
    if (bqx_line(a)) {
        // The single-wall transition follows the connection angle.
        if (w.mask.d_napo90.Checked) {
            w.mask.d_prechod_jednoplast1.Checked = true;
            w.mask.d_prechod_jednoplast2.Checked = false;
        }
        // Tested second, so 45 degrees would win if both connections were ticked. If neither is,
        // both transitions keep the ticks they had.
        if (w.mask.d_napo45.Checked) {
            w.mask.d_prechod_jednoplast2.Checked = true;
            w.mask.d_prechod_jednoplast1.Checked = false;
        }
    }
    // Needs the row of d_prechod_jednoplast1 to be set already, because the box copies its
    // visibility. Lines outside the RVQ series have it hidden even when the transition is offered.
    w.mask.dcb_predlzenie.Visible = w.mask.d_prechod_jednoplast1.Visible && a.series_is("RVQ");
    w.mask.dcb_predlzenie.Top = w.mask.d_prechod_jednoplast1.Top - 2;

    Umiestnenie u{w, 18, 3};
    u.place(w.mask.d_napo90);
    u.place(w.mask.d_napo45);
    u.place(w.mask.d_dvierkovy_diel, w.mask.dCB_dvierka);
    for (Control* o :
         {&w.mask.d_dvierka, &w.mask.D_dvierka_zadna_cast, &w.mask.d_prechod_jednoplast1,
          &w.mask.d_prechod_jednoplast2, &w.mask.d_predlz3})
        u.place(*o);
    w.mask.LA_m_napojenie.Caption = std::to_string(u.pos + 5);
}

// Clamps and anchoring. RVQM has no such group, so its panel is hidden and the method ends before
// any row is read.
void nerez_spony(Aktivacia& a) {
    AssemblyView& w = a.w;
    if (a.line_is("RVQM")) {
        w.mask.MASKA_panel_nerez_ukotvenie.Visible = false;
        return;
    }
    // Switched on explicitly because an earlier RVQM activation may have hidden the panel.
    w.mask.MASKA_panel_nerez_ukotvenie.Visible = true;
    w.mask.d_spony.Checked = a.complete();
    a.set(w.mask.d_spona90, 35);
    a.set(w.mask.d_spona50, 37);
    a.set(w.mask.d_spona74, 40);
    a.set(w.mask.d_spona250, 39, w.mask.dCBspona250);
    a.set(w.mask.d_objimka_kotviaca, 43, w.mask.dCB_objimka_k);
    a.set(w.mask.d_objimka_prestavitelna, 41, w.mask.dCB_objimka_p);
    a.set(w.mask.d_objimka_prestavitelna2, 52, w.mask.dCB_objimka_p2);

    // S: recommended spacing of the adjustable clamps in metres.
    const std::string s = a.cell(80);
    const float sv = Text_na_cislo(s);
    if (sv > 0) {
        // One count serves both adjustable clamps, and both hints quote the spacing as written in
        // the table. Without a positive spacing the counts and hints stay as they were.
        const int n = cele_krat(a.h_typed(), sv);
        w.mask.dCB_objimka_p.Text = std::to_string(n);
        w.mask.dCB_objimka_p2.Text = w.mask.dCB_objimka_p.Text;
        w.mask.dCB_objimka_p.Hint = "Doporučované každých " + s + " m";
        w.mask.dCB_objimka_p2.Hint = w.mask.dCB_objimka_p.Hint;
        // The plain RVQ line gets the count but no automatic tick; the test is by exact name, so
        // RVQF is not exempt. An n of 0 stays in the boxes as "0", unlike the count of
        // load-bearing parts.
        if (!a.line_is("RVQ") && n >= 1) w.mask.d_objimka_prestavitelna.SetChecked(true);
    }

    Umiestnenie u{w, 20, 3};
    u.place(w.mask.d_spona90);
    u.place(w.mask.d_spona50);
    u.place(w.mask.d_spona74);
    u.place(w.mask.d_spona250, w.mask.dCBspona250);
    u.place(w.mask.d_objimka_kotviaca);
    u.place(w.mask.d_objimka_prestavitelna);
    u.place(w.mask.d_objimka_prestavitelna2);
    w.mask.LA_m_spony.Caption = std::to_string(u.pos + 5);
    // These options were placed without their boxes, so each box is aligned here, once the final
    // tops are known.
    w.mask.dCB_objimka_k.Top = w.mask.d_objimka_kotviaca.Top;
    w.mask.dCB_objimka_p.Top = w.mask.d_objimka_prestavitelna.Top;
    w.mask.dCB_objimka_p2.Top = w.mask.d_objimka_prestavitelna2.Top;

    // Comes last to override the tick taken from a.complete() at the start. Only the group box is
    // cleared; the options keep their rows and ticks.
    if (a.line_is("RVQF")) w.mask.d_spony.Checked = false;
}

void nerez_prestupy(Aktivacia& a) {
    AssemblyView& w = a.w;
    // For other lines the method changes nothing, so it does not hide a panel that is already
    // showing.
    if (!bqx_line(a) && !a.line_is("GMQV")) return;
    w.mask.MASKA_panel_nerez_prestupy.Visible = true;
    w.mask.d_prestupy.Checked = false;
    // The position in this array decides both the table row and the place on the mask: d_prestup20
    // takes row 45, d_prestup50o row 50. Reordering the entries would give the options wrong rows.
    Control* options[] = {&w.mask.d_prestup20,  &w.mask.d_prestup35,  &w.mask.d_prestup50,
                          &w.mask.d_prestup20o, &w.mask.d_prestup35o, &w.mask.d_prestup50o};
    for (int i = 0; i < 6; ++i) a.set(*options[i], 45 + i);
    Umiestnenie u{w, 20, 3};
    for (Control* o : options) u.place(*o);
    w.mask.LA_m_prestupi.Caption = std::to_string(u.pos + 5);
}

// Top-end parts on rows 55 to 58, with no shaft variant as on the ceramic lines.
void nerez_ukoncenie(Aktivacia& a) {
    AssemblyView& w = a.w;
    w.mask.d_ukoncenie.Checked = a.complete();
    a.set(w.mask.d_Meidinger, 55);
    a.set(w.mask.d_Meidinger2, 56);
    a.set(w.mask.d_kominove_ustie, 57);
    a.set(w.mask.d_protidazdova_manzeta, 58);
    Umiestnenie u{w, 20, 3};
    for (Control* o : {&w.mask.d_Meidinger, &w.mask.d_Meidinger2, &w.mask.d_kominove_ustie,
                       &w.mask.d_protidazdova_manzeta})
        u.place(*o);
    w.mask.LA_m_ukoncenie.Caption = std::to_string(u.pos + 5);
}

void nerez_kolena(Aktivacia& a) {
    AssemblyView& w = a.w;
    w.mask.MASKA_panel_nerez_kolena.Visible = true;
    w.mask.d_Kolena.Checked = false;
    const std::pair<Control*, Control*> elbows[] = {
        {&w.mask.d_koleno90, &w.mask.dCB_kol90},      {&w.mask.d_koleno45, &w.mask.dCB_kol45},
        {&w.mask.d_koleno30, &w.mask.dCB_kol30},      {&w.mask.d_koleno90sko, &w.mask.dCB_kol90s},
        {&w.mask.d_koleno90n, &w.mask.dCB_koleno90n}, {&w.mask.d_koleno30n, &w.mask.dCB_koleno30n}};
    // Rows are counted up along the array, from 60 for d_koleno90 to 65 for d_koleno30n. An entry
    // inserted in the middle would shift the row of each elbow after it.
    int row = 60;
    for (const auto& [o, box] : elbows) a.set(*o, row++, *box);
    Umiestnenie u{w, 20, 3};
    for (const auto& [o, box] : elbows) u.place(*o, *box);
    w.mask.LA_m_kolena.Caption = std::to_string(u.pos + 5);
}

// Unlike most groups, this one is ticked without asking a.complete().
void nerez_prislusenstvo_rvqf(Aktivacia& a) {
    AssemblyView& w = a.w;
    w.mask.d_prislusenstvo_RVQF.Checked = true;
    w.mask.MASKA_panel_nerez_prisl_RVQF.Visible = true;
    a.set(w.mask.d_prisl_rvqf_1, 107);
    a.set(w.mask.d_prisl_rvqf_2, 108);
    a.set(w.mask.d_prisl_rvqf_3, 109, w.mask.dcb_prisl_DLZ);
    a.set(w.mask.d_prisl_rvqf_6, 112);
    a.set(w.mask.d_prisl_rvqf_7, 113);
    Umiestnenie u{w, 20, 3};
    u.place(w.mask.d_prisl_rvqf_1);
    u.place(w.mask.d_prisl_rvqf_2);
    u.place(w.mask.d_prisl_rvqf_3, w.mask.dcb_prisl_DLZ);
    // d_prisl_rvqf_4 and d_prisl_rvqf_5 get no row in this method, the rows going from 109
    // straight to 112, but they still take their turn in the placing.
    for (Control* o : {&w.mask.d_prisl_rvqf_4, &w.mask.d_prisl_rvqf_5, &w.mask.d_prisl_rvqf_6,
                       &w.mask.d_prisl_rvqf_7})
        u.place(*o);
    w.mask.LA_m_prisl_RVQF.Caption = std::to_string(u.pos + 5);
}

void nerez_prislusenstvo(Aktivacia& a) {
    AssemblyView& w = a.w;
    w.mask.MASKA_panel_nerez_rozne.Visible = true;
    w.mask.d_prislusenstvo.Checked = true;
    // Rows are written out because they are not continuous: 69 is skipped and the drr options use
    // 10 to 12. A null third entry means the option has no count box, and both loops test it
    // before dereferencing.
    const std::tuple<Control*, int, Control*> options[] = {
        {&w.mask.d_rura_nastavitelna, 67, &w.mask.dCB_r_nast},
        {&w.mask.d_rura1000meranie, 68, &w.mask.dCB_r1000m},
        {&w.mask.d_uzaver_izo1, 70, &w.mask.dCB_uz1},
        {&w.mask.d_uzaver_izo2, 71, &w.mask.dCB_uz2},
        {&w.mask.d_prisl1, 72, &w.mask.dCB_pris1},
        {&w.mask.d_prisl2, 73, &w.mask.dCB_pris2},
        {&w.mask.d_prisl3, 74, &w.mask.dCB_pris3},
        {&w.mask.d_prisl4, 75, &w.mask.dCB_pris4},
        {&w.mask.d_prisl5, 76, &w.mask.dCB_pris5},
        {&w.mask.d_prisl6, 77, &w.mask.dCB_pris6},
        {&w.mask.drr1, 10, nullptr},
        {&w.mask.drr2, 11, nullptr},
        {&w.mask.drr3, 12, nullptr},
    };
    for (const auto& [o, row, box] : options) {
        if (box)
            a.set(*o, row, *box);
        else
            a.set(*o, row);
    }
    Umiestnenie u{w, 20, 3};
    for (const auto& [o, row, box] : options) {
        if (box)
            u.place(*o, *box);
        else
            u.place(*o);
    }
    w.mask.LA_m_prisl.Caption = std::to_string(u.pos + 5);
    // Placed at the end so that it overrides the Visible = true above; the rows are still set for
    // RVQM, only the panel is hidden.
    if (a.line_is("RVQM")) w.mask.MASKA_panel_nerez_rozne.Visible = false;
}

// Sets seven reductions on rows 92 to 98. For the BQX and RVQ series it then lays out the
// selectors and a picture below them, each positioned from the one above.
void nerez_redukcie(Aktivacia& a) {
    AssemblyView& w = a.w;
    w.mask.MASKA_panel_nerez_redukcie.Visible = true;
    w.mask.d_Redukcie.Checked = false;
    const std::pair<Control*, Control*> reds[] = {
        {&w.mask.d_red1, &w.mask.dCB_red1}, {&w.mask.d_red2, &w.mask.dCB_red2},
        {&w.mask.d_red3, &w.mask.dCB_red3}, {&w.mask.d_red4, &w.mask.dCB_red4},
        {&w.mask.d_red5, &w.mask.dCB_red5}, {&w.mask.d_red6, &w.mask.dCB_red6},
        {&w.mask.d_red7, &w.mask.dCB_red7}};
    int row = 92;
    for (const auto& [o, box] : reds) a.set(*o, row++, *box);
    Umiestnenie u{w, 20, 3};
    for (const auto& [o, box] : reds) u.place(*o, *box);
    // Final value for the lines that return below; BQX and RVQ replace it at the end, once the
    // picture height is known.
    w.mask.LA_m_redukcie.Caption = std::to_string(u.pos + 5);

    // The reduction selectors of the BQX and RVQ lines.
    const bool bqx = bqx_line(a);
    const bool rvq = a.series_is("RVQ");
    if (!bqx && !rvq) return;
    const int p = u.pos + 5;
    const std::string& cesta = w.cesta;
    std::vector<std::string> items;
    // BQX has no dCB_LS, so dCB_RTYP takes the left edge alone. On RVQ the two boxes share one
    // top, and dCB_RTYP starts 5 to the right of where dCB_LS ends.
    if (bqx) {
        w.mask.dCB_LS.Visible = false;
        w.mask.dCB_RTYP.Items = {"I", "II"};
        w.mask.dCB_RTYP.Left = 15;
        w.mask.dCB_RTYP.Top = p + 30;
    } else {
        w.mask.dCB_LS.Visible = true;
        w.mask.dCB_LS.Top = p + 5;
        w.mask.dCB_RTYP.Items = {"I", "II", "III", "IV"};
        w.mask.dCB_RTYP.Top = w.mask.dCB_LS.Top;
        w.mask.dCB_RTYP.Left = w.mask.dCB_LS.Left + w.mask.dCB_LS.Width + 5;
    }
    // The list may have shrunk from four items to two, so the old index and text are cleared and
    // no type is preselected.
    w.mask.dCB_RTYP.ItemIndex = -1;
    w.mask.dCB_RTYP.Text.clear();
    w.mask.dCB_RTYP.Visible = true;
    w.mask.dR_DN1.Visible = true;
    w.mask.dR_DN3.Visible = true;
    // The tops form a chain. With p = 200, BQX has dCB_RTYP at 230, both DN lists at 260 and the
    // picture at 280; RVQ has 205, 235 and 255.
    w.mask.dR_DN1.Top = w.mask.dCB_RTYP.Top + 30;
    w.mask.dR_DN3.Top = w.mask.dR_DN1.Top;
    // The file name holds the exact line name, so each line has its own DN list. If the list
    // cannot be read, the items already in the box stay.
    if (w.files.list(cesta + "settings\\DN_" + w.line.otvoreny_system + ".txt", items))
        w.mask.dR_DN1.Items = items;
    // On RVQ the first character of dCB_LS at this moment picks the file: a text beginning with
    // "L" leads to "rvq red dn3 L.txt". An empty text adds nothing to the name.
    const std::string dn3 =
        bqx ? cesta + "settings\\bqx red dn3.txt"
            : cesta + "settings\\rvq red dn3 " +
                  w.mask.dCB_LS.Text.substr(0, w.mask.dCB_LS.Text.empty() ? 0 : 1) + ".txt";
    if (w.files.list(dn3, items)) w.mask.dR_DN3.Items = items;
    if (bqx) {
        // BQX writes both diameters as a pair, so DN1 150 and DN2 200 give "150/200", and dR_DN3
        // starts with the same text. RVQ uses DN1 alone and leaves the text of dR_DN3 untouched.
        set_text(w.mask.dR_DN1, w.header.SPC_DN1.Caption + "/" + w.header.SPC_DN2.Caption);
        set_text(w.mask.dR_DN3, w.mask.dR_DN1.Text);
    } else {
        set_text(w.mask.dR_DN1, w.header.SPC_DN1.Caption);
    }
    w.mask.i_red1.Visible = true;
    w.mask.i_red1.Top = w.mask.dR_DN3.Top + 20;
    const std::string picture = cesta + (bqx ? "obr\\BQX red 1.jpg" : "obr\\RVQ red 2.jpg");
    int width = 0, height = 0;
    // Path and size change together, and only when the size could be read; otherwise the previous
    // picture and its measures remain.
    if (w.files.picture_size(picture, width, height)) {
        w.mask.i_red1.Text = picture;
        w.mask.i_red1.Width = width;
        w.mask.i_red1.Height = height;
    }
    // Must follow the picture block, since it uses the height stored there: a height of 100 with p
    // = 200 gives 330.
    w.mask.LA_m_redukcie.Caption = std::to_string(w.mask.i_red1.Height + p + 30);
}

}  // namespace duno::mask_rules
