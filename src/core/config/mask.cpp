// The option mask: configuring and placing one option, and the activation that runs the
// group rules of the chosen line.
#include "config/mask.h"

#include <cmath>
#include <exception>
#include <limits>

#include "base/funkcie.h"
#include "base/line_families.h"
#include "bom/bom_rows.h"
#include "catalogue/databaza.h"
#include "config/dn_columns.h"
#include "config/mask_rules.h"

namespace duno {

namespace {

// Names the kind in umiestni_volbu's error messages; a kind without a case of its own, such as a
// button, reads "TControl".
const char* kind_name(const Control& c) {
    switch (c.Kind) {
        case ControlKind::CheckBox:
            return "TCheckBox";
        case ControlKind::RadioButton:
            return "TRadioButton";
        case ControlKind::ComboBox:
            return "TComboBox";
        case ControlKind::Label:
            return "TLabel";
        default:
            return "TControl";
    }
}

// Changes Visible only: ticks stay as they were, and count boxes are left to hide_with_boxes and
// hide_group.
void hide(std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->Visible = false;
}

// Hides the options together with their count boxes.
void hide_with_boxes(AssemblyView& w, std::initializer_list<Control*> options) {
    for (Control* o : options) {
        o->Visible = false;
        if (Control* box = w.mask.count_box_of(*o)) box->Visible = false;
    }
}

// Hides every option of a group together with its count box, so that what an earlier line
// offered in this group does not stay in the mask of the next one.
void hide_group(AssemblyView& w, Control& panel) {
    // The panel must belong to a mask group, since the result is used straight away.
    const MaskGroup* g = w.mask.mask_group_of(panel);
    for (Control* o : g->options) {
        o->Visible = false;
        if (Control* box = w.mask.count_box_of(*o)) box->Visible = false;
    }
}

}  // namespace

// Counts pieces of length kus along dlzka: the whole pieces, plus an allowance that depends on the
// remainder and on the range kus falls in. With kus 500, a dlzka of 2300 leaves 300 and gives 4 +
// 1 = 5, while 2150 leaves 150 and gives 4. With kus 1000, 2300 gives 2 + 1 = 3, but 2100 leaves
// exactly 100 and gives 2, as the bounds are strict.
int pocet_kusov_na_vysku(int dlzka, int kus) {
    if (kus <= 0) return 0;     // no piece size: nothing can be counted
    const int n = dlzka / kus;  // kus > 0: no overflow
    const int r = dlzka - n * kus;
    int add = 0;
    if (kus < 340) {
        if (670 < r && r < 1000)
            add = 3;
        else if (340 < r && r < 670)
            add = 2;
        else if (250 < r && r < 340)
            add = 1;
    } else if (350 < kus && kus < 680) {
        if (670 < r && r < 1000)
            add = 2;
        else if (200 < r && r < 670)
            add = 1;
    } else if (kus > 680) {
        if (100 < r && r < 1330)
            add = 1;
        else if (r > 1330)
            add = 2;
    }
    return n + add;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int najblizsie(double x) { return checked_int(std::nearbyint(x)); }
// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
int cela_cast(double x) { return checked_int(std::trunc(x)); }
int cele_krat(float delenec, float delitel) {
    const double q = static_cast<double>(delenec) / static_cast<double>(delitel);
    // The small factor lifts a quotient that float inputs left just under a whole number. 0.9f /
    // 0.3f is about 2.9999998 and would be cut to 2; with the factor it gives 3, while 2.99 still
    // gives 2.
    return cela_cast(q * (1 + 1e-6));
}

// Sets one option from its row of the module table: column stlpec holds the element code and
// column 7 the mark for the tick. The option ends visible and enabled only when the code is
// present and the catalogue knows it.
void AssemblyView::nastav_volbu(const StringGrid& tabulka, int stlpec, Control& volba, int riadok) {
    const std::string kod = tabulka.Cell(stlpec, riadok);
    const std::string znak = tabulka.Cell(7, riadok);
    try {
        volba.Visible = !kod.empty();
        volba.Enabled = volba.Visible;
        // Hint, Caption and the tick keep their earlier values here, so they mean something only
        // while the option is visible.
        if (!volba.Visible) return;
        volba.Hint = kod;
        const TDatabaza& db = catalogue;
        if (db.Existuje_prvok(kod)) {
            // dvojprieduch selects the caption's form, which is why aktivuj_prvky settles it
            // before any group rule runs.
            volba.Caption = line.dvojprieduch ? db.Text_Prvok_STLPEC(kod, 6, dialogs) + " " +
                                                    db.Text_Prvok_STLPEC(kod, 8, dialogs)
                                              : db.Text_Prvok_STLPEC(kod, 8, dialogs);
            // Only "0" unticks the option; an empty mark ticks it.
            volba.SetChecked(znak != "0");
        } else {
            // Undoes the visibility set above; Hint already holds the unknown code, and the tick
            // is not touched.
            volba.Visible = false;
            volba.Enabled = false;
            dialogs.message(kod + " nenašiel v databáze");
        }
    } catch (const std::exception&) {
        // An exception is reported and not passed on, so one bad element does not stop the rest of
        // the mask. The option keeps whatever was set before the throw.
        const char* prefix = volba.Kind == ControlKind::RadioButton ? " RB. Chyba pri prvku: >"
                                                                    : " CHB. Chyba pri prvku: >";
        dialogs.message(prefix + kod + "<" + znak + ">");
    }
}

void AssemblyView::Pridaj_prvok_do_specifikacie(StringGrid& grid, const std::string& code,
                                                const std::string& count) {
    // The duno:: is needed: inside the class the member of the same name hides the free function.
    duno::Pridaj_prvok_do_specifikacie(grid, catalogue, dialogs, code, count);
}

// Puts the option at pozicia + medzera and moves pozicia on by the option's height alone. From 20
// with a gap of 3 and a height of 17, Top is 23 and pozicia becomes 37. A hidden or disabled
// option returns 0 and moves nothing, so it leaves no hole.
int AssemblyView::umiestni_volbu(int& pozicia, int medzera, Control& volba) {
    try {
        if (volba.IsToggle() && volba.Enabled && volba.Visible) {
            volba.Top = pozicia + medzera;
            volba.Left = 15;
            pozicia += volba.Height;
            return volba.Height;
        }
    } catch (const std::exception&) {
        zapis_chybu("vyska panelu " + std::to_string(pozicia) + " " + kind_name(volba));
        dialogs.message(std::string("Chyba vysky panelov ") + kind_name(volba));
    }
    return 0;
}

// Rebuilds the mask for the open line and diameter. It first settles the type, column and flue
// count in w.line, then fills the header, then runs the stainless or ceramic rules group by group.
// The module table must already be loaded and the diameter text set. Options are hidden before
// their group's rules run, so that those of an earlier line do not stay.
void aktivuj_prvky(AssemblyView& w) {
    using namespace mask_rules;
    // 1.
    zapis_stopu(w.line.otvoreny_system + " - " + w.base.SPC_CB_din.Text);
    // Where neither flue test below applies, nothing else would clear the value left by a two-flue
    // line.
    w.line.dvojprieduch = false;

    // 2.
    if (const std::string_view group = line_group(w.line.otvoreny_system); !group.empty())
        w.line.SPC_typ = group;
    // A text the line does not have gives 0, and the column found earlier stays in use.
    if (int column = dn_column(w.line.otvoreny_system, w.base.SPC_CB_din.Text); column != 0)
        w.line.DN_v_stlpci = column;
    // Where the line leaves the flue count open, the two-flue diameters have the columns
    // above 14.
    if (flues_by_diameter(w.line.otvoreny_system)) w.line.dvojprieduch = w.line.DN_v_stlpci > 14;
    // Comes after the diameter test so that a line fixed at two flues has two whatever its column.
    if (fixed_flues(w.line.otvoreny_system) == 2) w.line.dvojprieduch = true;

    // 3.
    zapis_stopu("stlpec: " + std::to_string(w.line.DN_v_stlpci));

    // 4.
    w.header.SPC_nazov.Caption = w.mask.spec_TABULKA.Cell(w.line.DN_v_stlpci, 3);
    w.header.SPC_DN1.Caption = w.mask.spec_TABULKA.Cell(w.line.DN_v_stlpci, 4);
    w.header.SPC_DN2.Caption = w.mask.spec_TABULKA.Cell(w.line.DN_v_stlpci, 5);
    if (is_kamir(w.line.otvoreny_system)) {
        w.header.Paneldn.Visible = true;
        const std::string& d1 = w.header.SPC_DN1.Caption;
        const std::string& d2 = w.header.SPC_DN2.Caption;
        // With "120" and an empty second size this gives "120/120"; with "120" and "160" it gives
        // "120/120-160/160", the same form as in the KAMIR diameter lists.
        w.header.DN_KAMIR.Caption =
            d2.empty() ? d1 + "/" + d1 : d1 + "/" + d1 + "-" + d2 + "/" + d2;
    } else {
        w.header.Paneldn.Visible = false;
    }

    // 5.
    Aktivacia a{w, w.line.vetracia_sachta ? 1 : 0};

    // 6.
    const std::string popis = w.mask.spec_TABULKA.Cell(3, 89);
    w.mask.MASKA_popis_systemu.Caption = popis;
    w.header.SPC_la_charakteristika.Caption = popis;
    zapis_stopu(w.line.otvoreny_system + " - " + popis);

    // 7.
    const bool nerez = w.line.SPC_typ == "NEREZ";
    // With any other type the header is already updated, but the option groups below stay as they
    // were.
    if (!nerez && w.line.SPC_typ != "KERAMIKA") return;

    // 8.1 Bežné metre.
    nerez ? nerez_bezne_metre(a) : keramika_bezne_metre(a);
    {
        Umiestnenie u{w, 20, 3};
        for (Control* o : {&w.mask.dRura_250mm, &w.mask.dRura_500mm, &w.mask.dRura_1000mm,
                           &w.mask.d_rura2, &w.mask.d_izo2})
            u.place(*o);
        // Has to follow the loop: it stores the position the stack ended at, plus 5, as text, so
        // an end at 77 gives "82".
        w.mask.LA_m_bm.Caption = std::to_string(u.pos + 5);
        w.mask.d_bezne_metre.Checked = false;
    }

    // 8.2 Založenie.
    hide_group(w, w.mask.MASKA_panel_nerez_zalozenie);
    nerez ? nerez_zalozenie(a) : keramika_zalozenie(a);

    // 8.3 Napojenie. A count box that only some lines show must not stay beside its
    // hidden option, nor the extension box beside a hidden transition.
    hide_with_boxes(w, {&w.mask.d_napo90,
                        &w.mask.d_izo_z90,
                        &w.mask.d_napo45,
                        &w.mask.d_izo_z45,
                        &w.mask.d_napo90_2,
                        &w.mask.dFlavtesnenie,
                        &w.mask.d_izo_z902,
                        &w.mask.d_napo45_2,
                        &w.mask.d_izo_z452,
                        &w.mask.d_dvierkovy_diel,
                        &w.mask.d_dvierka,
                        &w.mask.d_dvierkovy_diel2,
                        &w.mask.d_dvierka2,
                        &w.mask.d_dvierka3,
                        &w.mask.dFlavUzaver,
                        &w.mask.dSifon,
                        &w.mask.D_dvierka_zadna_cast,
                        &w.mask.d_prechod_jednoplast1,
                        &w.mask.d_prechod_jednoplast2,
                        &w.mask.d_predlz3,
                        &w.mask.d_predlz4});
    hide({&w.mask.dcb_predlzenie});
    nerez ? nerez_napojenie(a) : keramika_napojenie(a);

    // 8.4 Spony a ukotvenie.
    hide({&w.mask.d_spona90, &w.mask.d_spona50, &w.mask.d_spona74, &w.mask.d_spona250,
          &w.mask.d_objimka_kotviaca, &w.mask.d_objimka_prestavitelna,
          &w.mask.d_objimka_prestavitelna2});
    // The clamp rules exist for stainless lines only, so for a ceramic line the whole panel is
    // hidden.
    if (nerez)
        nerez_spony(a);
    else
        w.mask.MASKA_panel_nerez_ukotvenie.Visible = false;

    // 8.5 Prestup strechou.
    hide({&w.mask.MASKA_panel_nerez_prestupy, &w.mask.d_prestup20, &w.mask.d_prestup35,
          &w.mask.d_prestup50, &w.mask.d_prestup20o, &w.mask.d_prestup35o, &w.mask.d_prestup50o});
    // No else branch is needed here, as the panel itself is in the list hidden just above.
    if (nerez) nerez_prestupy(a);

    // 8.6 Ústie komína.
    hide({&w.mask.d_Meidinger, &w.mask.d_Meidinger2, &w.mask.d_kominove_ustie,
          &w.mask.d_kominove_ustie2, &w.mask.d_protidazdova_manzeta});
    nerez ? nerez_ukoncenie(a) : keramika_ukoncenie(a);

    // 8.7 Kolená.
    hide({&w.mask.d_koleno90, &w.mask.d_koleno45, &w.mask.d_koleno30, &w.mask.d_koleno90sko,
          &w.mask.d_koleno90n, &w.mask.d_koleno30n});
    if (nerez)
        nerez_kolena(a);
    else
        w.mask.MASKA_panel_nerez_kolena.Visible = false;

    // 8.8 Príslušenstvo RVQF.
    w.mask.d_prislusenstvo_RVQF.Checked = false;
    // Hidden for each line before the test, so the panel does not stay when another line follows
    // RVQF.
    w.mask.MASKA_panel_nerez_prisl_RVQF.Visible = false;
    if (w.line.otvoreny_system == "RVQF") nerez_prislusenstvo_rvqf(a);

    // 8.9 Príslušenstvo ku komínu.
    hide_group(w, w.mask.MASKA_panel_nerez_rozne);
    hide({&w.mask.CB_nadstresna1, &w.mask.CB_nadstresna2, &w.mask.CB_nadstresna3});
    nerez ? nerez_prislusenstvo(a) : keramika_prislusenstvo(a);

    // 8.10 Redukcie.
    hide({&w.mask.d_red1, &w.mask.d_red2, &w.mask.d_red3, &w.mask.d_red4, &w.mask.d_red5,
          &w.mask.d_red6, &w.mask.d_red7});
    // Reductions have stainless rules only; a ceramic line loses the panel as well as the seven
    // options hidden above.
    if (nerez)
        nerez_redukcie(a);
    else
        w.mask.MASKA_panel_nerez_redukcie.Visible = false;
}

}  // namespace duno
