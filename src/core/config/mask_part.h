/*
 * Holds the element mask as one struct: its controls are members, each bound by a macro to the
 * registry and to a parent, next to the module table and the diameter list with the marks that
 * tell whether they are still current. The constructor links the controls into tables of groups
 * and count boxes, and the queries at the end of the struct read those tables. Members are built
 * in declaration order, so the registry and the outer area come first and each panel stands before
 * its children. The tables point at the struct's own members, so an object must stay where it was
 * built.
 */
#pragma once

#include <string>
#include <vector>

#include "base/controls.h"
#include "base/file_stamp.h"
#include "base/string_grid.h"

namespace duno {

// One group of the mask: its panel, its group box (a check box on the panel's first line),
// the hidden label holding the expanded height and its options in display order.
struct MaskGroup {
    // The pointers of a group do not own anything; they refer to members of the MaskPart that
    // holds the group.
    Control* panel;
    // Its Checked state alone decides between the expanded and the collapsed height.
    Control* box;
    // The number is stored as text in Caption. The label is never shown by the constructor; it
    // serves as storage.
    Control* height;
    int collapsed;  // height of the panel while its box is not ticked
    // Holds only the options themselves. Count boxes are reached through count_box_of, and
    // selectors such as dcb_predlzenie are in no table, so a loop over the options does not hide
    // or move them.
    std::vector<Control*> options;
};

// Declares a member with its default initializer. The member's own spelling becomes the name
// string passed to Control, so renaming a member also changes that string. It works only in a
// class that has reg_, and the semicolon is written at the use.
#define DUNO_MASK_CONTROL(name, kind, parent) \
    Control name { reg_, #name, ControlKind::kind, parent }

// The element mask: the module table, the mask column with its header row and its groups,
// every option with its count box, the height labels and the selectors the rules place.
// Options are check boxes (radio buttons for the roof penetrations) whose Parent is their
// group panel; count boxes are editable drop-downs beside them.
struct MaskPart {
    // Both arguments are kept by reference or address and not copied, so the registry and the area
    // must outlive the mask.
    MaskPart(ControlRegistry& r, Control& bomArea);

    static constexpr int kOptionHeight = 20;  // every option's height; placing adds it
    static constexpr int kOptionLeft = 15;
    // An option covers 15 to 315, which leaves three before the count column at 318.
    static constexpr int kOptionWidth = 300;
    // A count box covers 318 to 366 and so stays within the group panel, which is kMaskWidth - 20
    // = 380 wide.
    static constexpr int kCountLeft = 318;
    static constexpr int kCountWidth = 48;
    // The widths inside derive from this one: 380 for a group panel and 360 for its group box. The
    // option and count columns are fixed numbers and do not follow a change here.
    static constexpr int kMaskWidth = 400;

  private:
    // This and bomArea_ must stay above all controls. Moved below them, they would still be unset
    // when the control initializers read them.
    ControlRegistry& reg_;
    // A pointer, because it is passed on as the parent of the outermost mask panel.
    Control* bomArea_;

  public:
    // Module table of the chosen line (read from "settings\" + line + ".csv").
    static constexpr int kModuleColumns = 30, kModuleRows = 180;
    // Built with its full size at once, 30 columns and 180 rows, before any module file is read.
    StringGrid spec_TABULKA{kModuleColumns, kModuleRows};
    // The line's module file was read whole and holds at least one line.
    bool modul_nacitany = false;
    // The module file the table last took whole and the table's revision right after: while
    // both still hold, loading that file again would change nothing.
    FileStamp moduleLoaded_;
    // The file stamp alone would not be enough: if the table is altered after loading, the file is
    // unchanged but the revision no longer matches, and the file has to be loaded again.
    StringGrid::Revision moduleRevision_;
    // The line's diameter list as last read, while its file stays unchanged.
    FileStamp dnListLoaded_;
    // Belongs to dnListLoaded_: the items may be reused only while that stamp still fits the file,
    // so the two have to be updated together.
    std::vector<std::string> dnListItems_;

    // Outermost panel of the mask and parent of the header row and of each group panel. The
    // constructor hides it, and with its parent being the BOM area it is the only control here
    // that hangs outside the mask.
    DUNO_MASK_CONTROL(SPC_SC_sucasti_nerez, Panel, bomArea_);
    bool SPC_SC_sucasti_nerez_vpravo = false;  // docked to the right edge by ">>"

    // The header row is a panel like the groups but has no entry in groups_, so mask_group_of
    // returns nullptr for it and for the controls on it.
    DUNO_MASK_CONTROL(MASKA_HL, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(MASKA_popis_systemu, Label, &MASKA_HL);
    DUNO_MASK_CONTROL(Button1, Button, &MASKA_HL);
    DUNO_MASK_CONTROL(OBR_show, CheckBox, &MASKA_HL);
    DUNO_MASK_CONTROL(Button11, Button, &MASKA_HL);

    // Ústie komína
    DUNO_MASK_CONTROL(MASKA_panel_nerez_ukoncenie, Panel, &SPC_SC_sucasti_nerez);
    // The group box is a child of the panel like the options, but it is entered in groups_ as the
    // box and not among the options, so showing and hiding options does not touch it.
    DUNO_MASK_CONTROL(d_ukoncenie, CheckBox, &MASKA_panel_nerez_ukoncenie);
    DUNO_MASK_CONTROL(LA_m_ukoncenie, Label, &MASKA_panel_nerez_ukoncenie);
    // None of the five options of this group has a count box; count_box_of returns nullptr for
    // them, which callers have to expect.
    DUNO_MASK_CONTROL(d_Meidinger, CheckBox, &MASKA_panel_nerez_ukoncenie);
    DUNO_MASK_CONTROL(d_Meidinger2, CheckBox, &MASKA_panel_nerez_ukoncenie);
    DUNO_MASK_CONTROL(d_kominove_ustie, CheckBox, &MASKA_panel_nerez_ukoncenie);
    DUNO_MASK_CONTROL(d_kominove_ustie2, CheckBox, &MASKA_panel_nerez_ukoncenie);
    DUNO_MASK_CONTROL(d_protidazdova_manzeta, CheckBox, &MASKA_panel_nerez_ukoncenie);

    // Prestup strechou
    DUNO_MASK_CONTROL(MASKA_panel_nerez_prestupy, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_prestupy, CheckBox, &MASKA_panel_nerez_prestupy);
    DUNO_MASK_CONTROL(LA_m_prestupi, Label, &MASKA_panel_nerez_prestupy);
    // Radio buttons, since one penetration excludes the others; the constructor ticks this one.
    // They have no count boxes either.
    DUNO_MASK_CONTROL(d_prestup20, RadioButton, &MASKA_panel_nerez_prestupy);
    DUNO_MASK_CONTROL(d_prestup35, RadioButton, &MASKA_panel_nerez_prestupy);
    DUNO_MASK_CONTROL(d_prestup50, RadioButton, &MASKA_panel_nerez_prestupy);
    DUNO_MASK_CONTROL(d_prestup20o, RadioButton, &MASKA_panel_nerez_prestupy);
    DUNO_MASK_CONTROL(d_prestup35o, RadioButton, &MASKA_panel_nerez_prestupy);
    DUNO_MASK_CONTROL(d_prestup50o, RadioButton, &MASKA_panel_nerez_prestupy);

    // Spony a ukotvenie komína
    DUNO_MASK_CONTROL(MASKA_panel_nerez_ukotvenie, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_spony, CheckBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(LA_m_spony, Label, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(d_spona90, CheckBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(d_spona50, CheckBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(d_spona74, CheckBox, &MASKA_panel_nerez_ukotvenie);
    // From here on in this group each option is followed by its count box. The three clamps above
    // have none, so a group may mix both kinds.
    DUNO_MASK_CONTROL(d_spona250, CheckBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(dCBspona250, ComboBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(d_objimka_kotviaca, CheckBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(dCB_objimka_k, ComboBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(d_objimka_prestavitelna, CheckBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(dCB_objimka_p, ComboBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(d_objimka_prestavitelna2, CheckBox, &MASKA_panel_nerez_ukotvenie);
    DUNO_MASK_CONTROL(dCB_objimka_p2, ComboBox, &MASKA_panel_nerez_ukotvenie);

    // Napojenie
    DUNO_MASK_CONTROL(MASKA_panel_nerez_napojenie, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_napojenie, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(LA_m_napojenie, Label, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_napo90, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_izo_z90, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_napo45, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_izo_z45, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_napo90_2, CheckBox, &MASKA_panel_nerez_napojenie);
    // Count box of d_napo90_2. The name gives no hint of the option, so the link exists only in
    // countBoxes_.
    DUNO_MASK_CONTROL(dCBnapojeni_pocet, ComboBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(dFlavtesnenie, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(dCbFlavtesnenie, ComboBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_izo_z902, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_napo45_2, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_izo_z452, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_dvierkovy_diel, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(dCB_dvierka, ComboBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_dvierka, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_dvierkovy_diel2, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(dCB_dvierka2, ComboBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_dvierka2, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_dvierka3, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(dFlavUzaver, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(dCbFlavUzaver, ComboBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(dSifon, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(D_dvierka_zadna_cast, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_prechod_jednoplast1, CheckBox, &MASKA_panel_nerez_napojenie);
    // Not a count box although it is a drop-down: it offers 200, 300, 500 and 1000, and neither
    // count_box_of nor count_boxes() returns it. Code that hides the count boxes must handle it
    // separately.
    DUNO_MASK_CONTROL(dcb_predlzenie, ComboBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_prechod_jednoplast2, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_predlz3, CheckBox, &MASKA_panel_nerez_napojenie);
    DUNO_MASK_CONTROL(d_predlz4, CheckBox, &MASKA_panel_nerez_napojenie);

    // Založenie
    DUNO_MASK_CONTROL(MASKA_panel_nerez_zalozenie, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_zalozenie, CheckBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(LA_m_zalozenie, Label, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(d_miska1, CheckBox, &MASKA_panel_nerez_zalozenie);
    // Its Top has a meaning even while it is hidden, because the distance label follows it; the
    // constructor therefore starts it at -12.
    DUNO_MASK_CONTROL(d_miska_2, CheckBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(d_konzola, CheckBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(d_konzola2, CheckBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(d_vynasaci_diel, CheckBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(dCB_vynasaci_diel, ComboBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(d_jimkaflav, CheckBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(d_tvarXX, CheckBox, &MASKA_panel_nerez_zalozenie);
    DUNO_MASK_CONTROL(LA_zalozeni_t1, Label, &MASKA_panel_nerez_zalozenie);
    // Shows the distance in the count column but is a label, so the user cannot type into it. The
    // constructor sets its place and leaves its text alone.
    DUNO_MASK_CONTROL(dimenz_D, Label, &MASKA_panel_nerez_zalozenie);

    // Kolená
    DUNO_MASK_CONTROL(MASKA_panel_nerez_kolena, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_Kolena, CheckBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(LA_m_kolena, Label, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(d_koleno90, CheckBox, &MASKA_panel_nerez_kolena);
    // In this group each option has a count box, so all six lines have the same form.
    DUNO_MASK_CONTROL(dCB_kol90, ComboBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(d_koleno45, CheckBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(dCB_kol45, ComboBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(d_koleno30, CheckBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(dCB_kol30, ComboBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(d_koleno90sko, CheckBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(dCB_kol90s, ComboBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(d_koleno90n, CheckBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(dCB_koleno90n, ComboBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(d_koleno30n, CheckBox, &MASKA_panel_nerez_kolena);
    DUNO_MASK_CONTROL(dCB_koleno30n, ComboBox, &MASKA_panel_nerez_kolena);

    // Príslušenstvo RVQF
    DUNO_MASK_CONTROL(MASKA_panel_nerez_prisl_RVQF, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_prislusenstvo_RVQF, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(LA_m_prisl_RVQF, Label, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(d_prisl_rvqf_1, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(d_prisl_rvqf_2, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(d_prisl_rvqf_3, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    // A selector with the entries 150, 250 and 500, not a count. The only count box in this group
    // is the one of d_prisl_rvqf_7.
    DUNO_MASK_CONTROL(dcb_prisl_DLZ, ComboBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(d_prisl_rvqf_4, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(d_prisl_rvqf_5, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(d_prisl_rvqf_6, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(d_prisl_rvqf_7, CheckBox, &MASKA_panel_nerez_prisl_RVQF);
    DUNO_MASK_CONTROL(dcb_prisl_rvqf_7, ComboBox, &MASKA_panel_nerez_prisl_RVQF);

    // Príslušenstvo ku komínu
    DUNO_MASK_CONTROL(MASKA_panel_nerez_rozne, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_prislusenstvo, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(LA_m_prisl, Label, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_rura_nastavitelna, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_r_nast, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_rura1000meranie, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_r1000m, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_uzaver_izo1, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_uz1, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_uzaver_izo2, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_uz2, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl1, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris1, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl2, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris2, ComboBox, &MASKA_panel_nerez_rozne);
    // This drop-down and its two siblings offer heights of 50 to 350 in centimetres. They are
    // narrower than the other selectors and stand left of the count column, so a line can hold
    // both the height and the count. The numbers at the end of their names do not match those of
    // the options they are declared beside.
    DUNO_MASK_CONTROL(CB_nadstresna2, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl3, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris3, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(CB_nadstresna1, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl4, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris4, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl5, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris5, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl6, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris6, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl7, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris7, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(CB_nadstresna3, ComboBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(d_prisl8, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(dCB_pris8, ComboBox, &MASKA_panel_nerez_rozne);
    // The four drr options close the group's display order and, unlike the twelve before them,
    // have no count box.
    DUNO_MASK_CONTROL(drr1, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(drr2, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(drr3, CheckBox, &MASKA_panel_nerez_rozne);
    DUNO_MASK_CONTROL(drr4, CheckBox, &MASKA_panel_nerez_rozne);

    // Redukcie
    DUNO_MASK_CONTROL(MASKA_panel_nerez_redukcie, Panel, &SPC_SC_sucasti_nerez);
    DUNO_MASK_CONTROL(d_Redukcie, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(LA_m_redukcie, Label, &MASKA_panel_nerez_redukcie);
    // Each of the seven reductions has its own count box, while the selectors below exist once for
    // the whole group.
    DUNO_MASK_CONTROL(d_red1, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_red1, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(d_red2, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_red2, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(d_red3, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_red3, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(d_red4, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_red4, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(d_red5, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_red5, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(d_red6, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_red6, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(d_red7, CheckBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_red7, ComboBox, &MASKA_panel_nerez_redukcie);
    // The selectors and the image are children of the group panel, so mask_group_of finds their
    // group, but they are not among its options and need their own showing, hiding and placing.
    DUNO_MASK_CONTROL(dCB_LS, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dCB_RTYP, ComboBox, &MASKA_panel_nerez_redukcie);
    // Gets no entries from the constructor, and neither does dR_DN3, so both are empty until other
    // code fills them. They stand side by side: 15 to 135 and 145 to 265.
    DUNO_MASK_CONTROL(dR_DN1, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(dR_DN3, ComboBox, &MASKA_panel_nerez_redukcie);
    DUNO_MASK_CONTROL(i_red1, Image, &MASKA_panel_nerez_redukcie);

    // Bežné metre
    DUNO_MASK_CONTROL(MASKA_Panel_bm_nerez, Panel, &SPC_SC_sucasti_nerez);
    // Box of the one group that collapses to 20 instead of 19.
    DUNO_MASK_CONTROL(d_bezne_metre, CheckBox, &MASKA_Panel_bm_nerez);
    DUNO_MASK_CONTROL(LA_m_bm, Label, &MASKA_Panel_bm_nerez);
    // The five options of this last group have no count boxes.
    DUNO_MASK_CONTROL(dRura_250mm, CheckBox, &MASKA_Panel_bm_nerez);
    DUNO_MASK_CONTROL(dRura_500mm, CheckBox, &MASKA_Panel_bm_nerez);
    DUNO_MASK_CONTROL(dRura_1000mm, CheckBox, &MASKA_Panel_bm_nerez);
    DUNO_MASK_CONTROL(d_rura2, CheckBox, &MASKA_Panel_bm_nerez);
    DUNO_MASK_CONTROL(d_izo2, CheckBox, &MASKA_Panel_bm_nerez);

    // The groups from top to bottom (the header row is not a group).
    const std::vector<MaskGroup>& mask_groups() const { return groups_; }
    // The group whose panel is, or directly holds, the control; nullptr for controls outside the
    // groups. The pointer is into this object's own table, so it must not be kept longer than the
    // object.
    const MaskGroup* mask_group_of(const Control& c) const;
    // The count box beside an option, or nullptr.
    Control* count_box_of(const Control& option) const;
    // Every count box of the mask.
    const std::vector<Control*>& count_boxes() const { return countBoxList_; }
    // Height the group's panel takes: the height label when its box is ticked, else collapsed.
    static int group_height(const MaskGroup& g);

  private:
    // Filled once by the constructor and handed out only as const, which keeps the addresses
    // returned by mask_group_of valid. The order is the display order and must match the caption
    // and height lists in the constructor.
    std::vector<MaskGroup> groups_;
    // Option first, count box second. The search runs from the front and stops at the first match,
    // so a second entry for the same option would not be found by count_box_of.
    std::vector<std::pair<Control*, Control*>> countBoxes_;
    // The second halves of countBoxes_ in the same order. It is derived from that table in the
    // constructor, so new pairs belong in the table and not here.
    std::vector<Control*> countBoxList_;
};

#undef DUNO_MASK_CONTROL

}  // namespace duno
