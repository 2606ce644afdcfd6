// The mask-to-list step, the exclusions between options and the recalculation of the list, on
// the narrow view of one assembly's parts.
#include "base/funkcie.h"
#include "base/line_families.h"
#include "bom/bom_rows.h"
#include "bom/recalculation.h"
#include "catalogue/databaza.h"
#include "config/assembly_view.h"
#include "config/piece_counts.h"

namespace duno {

namespace {

// Sorts the list as the window's sort does: the rows, then the current row kept on the grid.
void utried(AssemblyView& w) {
    Utriedit_tabulku_specifikacie(w.spec.Tabulka_specifikacie);
    w.spec.Tabulka_specifikacie.clamp_current();
}

}  // namespace

// Gathers the list, the rates and the clamp codes into one view, lets recalculate work on it and
// copies the returned texts into the captions. The ticks of the mask are not read here, so rows
// and counts must be final before the call; otherwise the captions show the previous state.
void prepocitaj_tabulku(AssemblyView& w) {
    // The header's diameters belong to the base settings; absent they read as empty.
    auto text_of = [&w](const char* name) {
        // A control missing from the registry gives an empty text instead of a null access. Two
        // missing diameters therefore compare as equal, and for ZENTA the equal-diameters flag
        // below becomes true.
        const Control* c = w.registry.find(name);
        return c ? c->Caption : std::string();
    };
    SpecPart& s = w.spec;
    SummaryPart& z = w.summary;
    // The members are filled by position, so their order must follow the declaration of
    // RecalculationView. Several neighbours are plain texts, and swapping two of them would still
    // compile.
    const RecalculationView view{
        w.line.otvoreny_system,
        s.CH_BM_auto.Checked,
        w.metres.BM_p4.Text,
        w.mask.d_spona50.Hint,
        z.ZA_ED_DPH.Text,
        s.SPC_CB_mnozstvo.Text,
        w.line.otvoreny_system == "ZENTA" && text_of("SPC_DN1") == text_of("SPC_DN2"),
        s.Tabulka_specifikacie,
        s.row_origins,
        w.catalogue,
        w.dialogs,
    };
    const RecalculationResult r = recalculate(view);
    s.SPC_LA_cena_bez_DPH.Caption = r.price;
    s.SPC_LA_cena_s_DPH.Caption = r.price_vat;
    s.SPC_LA_cena_bez_DPH_v.Caption = r.price_all;
    s.SPC_LA_cena_s_DPH_v.Caption = r.price_vat_all;
    // The material price follows the total without VAT, so each recalculation overwrites whatever
    // the field held before.
    z.ZA_ED_cena_material.Text = s.SPC_LA_cena_bez_DPH_v.Caption;
    z.VlastnaCena = z.ZA_ED_cena_material.Text != s.SPC_LA_cena_bez_DPH_v.Caption;
    s.SPC_LA_Hmotnost.Caption = r.weight;
    s.SPC_LA_Hmotnost_v.Caption = r.weight_all;
    s.SPC_vyska.Caption = r.height;

    // The summary is counted last, when the material price already holds the new total.
    z.CP_Spocitaj();
}

// An option reaches the list only when it is both ticked and visible; a tick left on a hidden
// option has no effect. The origin is noted under the same code that the row gets, the option's
// Hint.
void pridaj_volbu_do_specifikacie(AssemblyView& w, const Control& option,
                                  const std::string& count) {
    if (option.Checked && option.Visible) {
        w.spec.row_origins.note(option.Hint, RowSource::Option, option.Name);
        w.Pridaj_prvok_do_specifikacie(w.spec.Tabulka_specifikacie, option.Hint, count);
    }
}

// Builds the list anew from the mask: it empties the rows and the pipe slots, walks through the
// groups in a fixed order, then lets the running metres count the pipes and the recalculation set
// the prices. A group whose own box is not ticked adds nothing, even if options inside it are
// ticked.
void maska_to_spec(AssemblyView& w) {
    // The flag is optional; a caller that passes no pointer is simply not told about the rebuild.
    if (w.rebuilt) *w.rebuilt = true;
    StringGrid& g = w.spec.Tabulka_specifikacie;
    const std::string& line = w.line.otvoreny_system;
    const bool bqx = line_series(line) == "BQX";
    const bool kamir = is_kamir(line);
    auto add = [&w](const Control& option, const std::string& count) {
        pridaj_volbu_do_specifikacie(w, option, count);
    };
    // Adds a code that comes from the settings and has no option in the mask. There is no tick to
    // test, so the caller decides when it belongs in the list; the count is one.
    auto addCode = [&w, &g](const std::string& code) {
        w.spec.row_origins.note(code, RowSource::Generation);
        w.Pridaj_prvok_do_specifikacie(g, code, "1");
    };

    // Group heights: a ticked group takes the height its rules computed.
    for (const MaskGroup& gr : w.mask.mask_groups()) gr.panel->Height = MaskPart::group_height(gr);

    // 1.
    vycisti_tabulku(g);
    // Origins are dropped together with the rows they describe, so notes from the previous build
    // do not mix with the new ones.
    w.spec.row_origins.clear();
    // The running metres skip a slot with an empty text. A code left over from an earlier mask
    // would be counted again, so every slot is emptied before the branches below fill the ones in
    // use.
    for (Control* c : w.metres.pipe_slots()) c->Text.clear();
    // A length of zero makes the piece-count rules return zero pieces instead of dividing by it.
    for (Control* c : w.metres.slot_lengths()) c->Text = "0";

    // Connects a pipe option with its slot: the code comes from the Hint and the piece length from
    // the given catalogue column. An option that is unticked, hidden or without a code leaves the
    // slot empty, and the running metres then ignore it.
    auto slot = [&w](Control& option, Control& code, Control& length, int column) {
        if (option.Checked && option.Visible && !option.Hint.empty()) {
            code.Text = option.Hint;
            length.Text = w.catalogue.Text_Prvok_STLPEC(option.Hint, column, w.dialogs);
        }
    };
    if (w.line.SPC_typ == "NEREZ") {
        w.header.I_logo_systemu2.Text = w.base.I_System_logo.Text;
        // With the colour text "9005" and the diameter "200" this gives "BQX-RAL 9005 DN200"; the
        // other steel lines get the line and the bare diameter, as in "BQX 200".
        if (line == "BQX-RAL")
            w.header.SPC_meno_specifikacie.Text =
                line + " " + w.base.SPC_CB_farbaRAL.Text + " DN" + w.header.SPC_DN1.Caption;
        else
            w.header.SPC_meno_specifikacie.Text = line + " " + w.header.SPC_DN1.Caption;
        w.header.SPC_vyska_pozadovana.Caption = w.base.SPC_CB_vyska.Text;
        // The pipes enter with a zero count. Their real number is known only after all other parts
        // are listed, because the running metres subtract the lengths of those parts from the
        // height.
        add(w.mask.dRura_1000mm, "00");
        add(w.mask.dRura_500mm, "00");
        add(w.mask.dRura_250mm, "00");
        add(w.mask.drr1, "1");
        add(w.mask.drr2, "1");
        add(w.mask.drr3, "1");
        // Steel lines fill three slots, all with the length from column 22. BM_p4 stays empty here
        // and later takes the code of the chosen clamp.
        slot(w.mask.dRura_1000mm, w.metres.BM_p1, w.metres.BM_dlzka1, 22);
        slot(w.mask.dRura_500mm, w.metres.BM_p2, w.metres.BM_dlzka2, 22);
        slot(w.mask.dRura_250mm, w.metres.BM_p3, w.metres.BM_dlzka3, 22);
    } else if (w.line.SPC_typ == "KERAMIKA") {
        w.header.I_logo_systemu2.Text = w.base.I_System_logo.Text;
        std::string name;
        if (kamir) {
            // For DN1 "200" and DN2 "160" a KAMIR name ends in "200/200", and a double flue
            // extends it to "200/200-160/160".
            name = line + " " + w.header.SPC_DN1.Caption + "/" + w.header.SPC_DN1.Caption;
            if (w.line.dvojprieduch)
                name += "-" + w.header.SPC_DN2.Caption + "/" + w.header.SPC_DN2.Caption;
        } else {
            name = line + " " + w.header.SPC_DN1.Caption + w.header.SPC_DN2.Caption;
        }
        if (w.line.vetracia_sachta) name += "  s vetracou šachtou";
        w.header.SPC_meno_specifikacie.Text = name;
        // The running metres of the ceramic lines read the height from this caption, not from the
        // base settings, so it must be set before step 12.
        w.header.SPC_vyska_pozadovana.Caption = w.base.SPC_CB_vyska.Text;
        for (Control* c : {&w.mask.dRura_250mm, &w.mask.dRura_500mm, &w.mask.dRura_1000mm,
                           &w.mask.d_rura2, &w.mask.d_izo2})
            add(*c, "00");
        // Ceramic lines use five slots, and each takes its length from a column of its own. BM_p4
        // holds d_rura2 here, while in the steel lines it holds a clamp code.
        slot(w.mask.dRura_1000mm, w.metres.BM_p1, w.metres.BM_dlzka1, 25);
        slot(w.mask.dRura_500mm, w.metres.BM_p2, w.metres.BM_dlzka2, 22);
        slot(w.mask.dRura_250mm, w.metres.BM_p3, w.metres.BM_dlzka3, 24);
        slot(w.mask.d_rura2, w.metres.BM_p4, w.metres.BM_dlzka4, 23);
        slot(w.mask.d_izo2, w.metres.BM_p5, w.metres.BM_dlzka5, 26);
    }

    // 5. Založenie
    if (w.mask.d_zalozenie.Checked) {
        for (Control* c :
             {&w.mask.d_miska1, &w.mask.d_miska_2, &w.mask.d_konzola, &w.mask.d_konzola2})
            add(*c, "1");
        // In the BQX series the two consoles are passed a second time, now with the count chosen
        // for d_vynasaci_diel. A click on one console clears the other, so normally only one of
        // them passes the tick test in add.
        if (bqx && w.mask.d_vynasaci_diel.Checked) {
            add(w.mask.d_konzola, w.mask.dCB_vynasaci_diel.Text);
            add(w.mask.d_konzola2, w.mask.dCB_vynasaci_diel.Text);
        }
        add(w.mask.d_jimkaflav, "1");
        add(w.mask.d_tvarXX, "1");
        if (!kamir) w.mask.d_tvarXX.Caption = "Komínová tvárnica pre podmurovku";
        add(w.mask.d_vynasaci_diel, w.mask.dCB_vynasaci_diel.Text);
    }

    // 6. Napojenie
    if (w.mask.d_napojenie.Checked) {
        const std::string N = w.mask.dCBnapojeni_pocet.Text;
        const std::string D1 = w.mask.dCB_dvierka.Text;
        const std::string D2 = w.mask.dCB_dvierka2.Text;
        // ZENTA-FLAV takes a single d_napo90 with its insulation and leaves the chosen count N to
        // the second connection and to d_predlz4. The two calls for d_predlz4 exclude each other
        // through this flag, so it is added once.
        const bool kombi = line == "ZENTA-FLAV";
        add(w.mask.d_napo90, kombi ? "1" : N);
        add(w.mask.d_izo_z90, kombi ? "1" : N);
        add(w.mask.d_napo45, "1");
        add(w.mask.d_izo_z45, "1");
        add(w.mask.d_napo90_2, N);
        add(w.mask.d_izo_z902, N);
        add(w.mask.dFlavtesnenie, N);
        if (kombi) add(w.mask.d_predlz4, N);
        add(w.mask.d_napo45_2, "1");
        add(w.mask.d_izo_z452, "1");
        add(w.mask.d_dvierkovy_diel, D1);
        if (kamir) {
            add(w.mask.d_dvierkovy_diel2, D2);
            if (w.base.rb_zal2.Checked || w.base.rb_zal3.Checked) {
                // Counts that are not whole numbers skip the doors silently.
                int d1 = 0, d2 = 0;
                // Both texts must be whole numbers, so one unreadable count skips both doors. With
                // counts "1" and "2" the doors come to 2 and 3, one more than the door parts.
                if (whole_number(D1, d1) && whole_number(D2, d2)) {
                    // The sum is made in 64 bits because whole_number accepts 2147483647, and
                    // adding one to that would overflow an int.
                    add(w.mask.d_dvierka, std::to_string(static_cast<long long>(d1) + 1));
                    add(w.mask.d_dvierka2, std::to_string(static_cast<long long>(d2) + 1));
                }
            } else {
                add(w.mask.d_dvierka, D1);
                add(w.mask.d_dvierka2, D2);
            }
        } else {
            add(w.mask.d_dvierka, bqx ? "1" : D1);
            add(w.mask.d_dvierkovy_diel2, D2);
            add(w.mask.d_dvierka2, D2);
        }
        add(w.mask.d_dvierka3, kombi ? D2 : D1);
        add(w.mask.dFlavUzaver, "1");
        add(w.mask.D_dvierka_zadna_cast, D1);
        add(w.mask.d_prechod_jednoplast1, "1");
        add(w.mask.d_prechod_jednoplast2, "1");
        add(w.mask.d_predlz3, line == "FLAV" ? N : "1");
        if (!kombi) add(w.mask.d_predlz4, "1");
        add(w.mask.dSifon, "1");
    }

    // 7. Spony a ukotvenie komína: the pipe clamps only choose the clamp code.
    if (w.mask.d_spony.Checked) {
        add(w.mask.d_spona250, w.mask.dCBspona250.Text);
        add(w.mask.d_objimka_kotviaca, w.mask.dCB_objimka_k.Text);
        add(w.mask.d_objimka_prestavitelna, w.mask.dCB_objimka_p.Text);
        add(w.mask.d_objimka_prestavitelna2, w.mask.dCB_objimka_p2.Text);
        // If several clamps are ticked, the last one in this order wins, since each overwrites
        // BM_p4. The exclusions normally leave only one ticked.
        for (Control* c : {&w.mask.d_spona50, &w.mask.d_spona90, &w.mask.d_spona74})
            if (c->Checked && c->Visible) w.metres.BM_p4.Text = c->Hint;
    }

    // 8. Ústie komína
    bool collar = false;
    if (w.mask.d_ukoncenie.Checked) {
        for (Control* c : {&w.mask.d_Meidinger, &w.mask.d_Meidinger2, &w.mask.d_kominove_ustie,
                           &w.mask.d_kominove_ustie2, &w.mask.d_protidazdova_manzeta})
            add(*c, "1");
        // Only remembered here. The matching piece is added in step 10, so it appears only when
        // the accessories group is ticked as well.
        collar = is_block_line(line) && w.mask.d_protidazdova_manzeta.Checked &&
                 w.mask.d_protidazdova_manzeta.Visible;
    }

    // 9.
    if (w.mask.d_prestupy.Checked)
        for (Control* c : {&w.mask.d_prestup20, &w.mask.d_prestup35, &w.mask.d_prestup50,
                           &w.mask.d_prestup20o, &w.mask.d_prestup35o, &w.mask.d_prestup50o})
            add(*c, "1");
    if (w.mask.d_Kolena.Checked) {
        add(w.mask.d_koleno30, w.mask.dCB_kol30.Text);
        add(w.mask.d_koleno45, w.mask.dCB_kol45.Text);
        add(w.mask.d_koleno90, w.mask.dCB_kol90.Text);
        add(w.mask.d_koleno90sko, w.mask.dCB_kol90s.Text);
        add(w.mask.d_koleno90n, w.mask.dCB_koleno90n.Text);
        add(w.mask.d_koleno30n, w.mask.dCB_koleno30n.Text);
    }
    if (w.mask.d_Redukcie.Checked) {
        // Options and counts are paired by index with the array below; a new reduction needs an
        // entry at the same place in both arrays and a higher loop limit.
        Control* reds[] = {&w.mask.d_red1, &w.mask.d_red2, &w.mask.d_red3, &w.mask.d_red4,
                           &w.mask.d_red5, &w.mask.d_red6, &w.mask.d_red7};
        Control* counts[] = {&w.mask.dCB_red1, &w.mask.dCB_red2, &w.mask.dCB_red3, &w.mask.dCB_red4,
                             &w.mask.dCB_red5, &w.mask.dCB_red6, &w.mask.dCB_red7};
        for (int i = 0; i < 7; ++i) add(*reds[i], counts[i]->Text);
    }

    // 10. Príslušenstvo ku komínu
    if (w.mask.d_prislusenstvo.Checked) {
        add(w.mask.d_uzaver_izo1, w.mask.dCB_uz1.Text);
        add(w.mask.d_uzaver_izo2, w.mask.dCB_uz2.Text);
        add(w.mask.d_rura1000meranie, w.mask.dCB_r1000m.Text);
        add(w.mask.d_rura_nastavitelna, w.mask.dCB_r_nast.Text);
        // Paired by index in the same way. The counts of d_prisl2, d_prisl3 and d_prisl7 may have
        // been computed from a roof height by roof_height_click.
        Control* prisl[] = {&w.mask.d_prisl1, &w.mask.d_prisl2, &w.mask.d_prisl3, &w.mask.d_prisl4,
                            &w.mask.d_prisl5, &w.mask.d_prisl6, &w.mask.d_prisl7, &w.mask.d_prisl8};
        Control* counts[] = {&w.mask.dCB_pris1, &w.mask.dCB_pris2, &w.mask.dCB_pris3,
                             &w.mask.dCB_pris4, &w.mask.dCB_pris5, &w.mask.dCB_pris6,
                             &w.mask.dCB_pris7, &w.mask.dCB_pris8};
        for (int i = 0; i < 8; ++i) add(*prisl[i], counts[i]->Text);
        if (kamir)
            for (Control* c : {&w.mask.drr1, &w.mask.drr2, &w.mask.drr3, &w.mask.drr4})
                add(*c, "1");
        const InstallationSettings& s = w.settings;
        // The collar piece: BRIO has its own; ZENTA LUXA takes none, its accessory follows.
        if (collar) {
            if (line == "BRIO")
                addCode(s.get("prvok_k_manzete_B"));
            else if (line != "ZENTA LUXA")
                addCode(s.get("prvok_k_manzete_A"));
        }
        if (line == "ZENTA LUXA") addCode(s.get("prvok_prislusenstva_LUXA"));
    }

    // 11. Príslušenstvo RVQF
    if (w.mask.d_prislusenstvo_RVQF.Checked)
        for (Control* c : {&w.mask.d_prisl_rvqf_1, &w.mask.d_prisl_rvqf_2, &w.mask.d_prisl_rvqf_3,
                           &w.mask.d_prisl_rvqf_4, &w.mask.d_prisl_rvqf_5, &w.mask.d_prisl_rvqf_6,
                           &w.mask.d_prisl_rvqf_7})
            add(*c, "1");

    // 12.
    prepocet_bezne_metre(w);
    // Runs after the running metres, because the prices and weights depend on the piece counts
    // these have just written.
    prepocitaj_tabulku(w);
}

// The exclusions between options; a tick changed here counts as a click on that option.
void apply_mask_exclusions(AssemblyView& w, Control& sender) {
    // Only a tick excludes something. Unticking an option does not bring its counterpart back, so
    // both of a pair may end up off.
    if (!sender.Checked) return;
    const std::string& line = w.line.otvoreny_system;
    auto clear = [](Control& c) { c.SetChecked(false); };
    // The early return for an option that is already ticked ends the recursion when two rules lead
    // back to each other.
    auto tick = [&w](Control& c) {
        if (c.Checked) return;
        c.SetChecked(true);
        apply_mask_exclusions(w, c);
    };
    Control* s = &sender;
    // Outside the ceramic lines each Meidinger option and its d_kominove_ustie counterpart are
    // alternatives; in the ceramic lines both may stay ticked.
    if (!is_keramika(line)) {
        if (s == &w.mask.d_Meidinger) clear(w.mask.d_kominove_ustie);
        if (s == &w.mask.d_kominove_ustie) clear(w.mask.d_Meidinger);
        if (s == &w.mask.d_Meidinger2) clear(w.mask.d_kominove_ustie2);
        if (s == &w.mask.d_kominove_ustie2) clear(w.mask.d_Meidinger2);
    }
    if (is_block_line(line) && line_series(line) != "BRIO") {
        if (s == &w.mask.d_prisl6) clear(w.mask.d_uzaver_izo1);
        if (s == &w.mask.d_uzaver_izo1) clear(w.mask.d_prisl6);
    }
    if (s == &w.mask.d_napo45) clear(w.mask.d_napo90);
    if (s == &w.mask.d_napo90) clear(w.mask.d_napo45);
    if (s == &w.mask.d_napo45_2) clear(w.mask.d_napo90_2);
    if (s == &w.mask.d_napo90_2) clear(w.mask.d_napo45_2);
    if (s == &w.mask.d_spona50) clear(w.mask.d_spona90), clear(w.mask.d_spona74);
    if (s == &w.mask.d_spona90) clear(w.mask.d_spona50), clear(w.mask.d_spona74);
    if (s == &w.mask.d_spona74) clear(w.mask.d_spona50), clear(w.mask.d_spona90);
    // In the BQX series a ticked passage also ticks the collar d_protidazdova_manzeta. Clearing
    // the passage later leaves the collar ticked.
    if (line_series(line) == "BQX") {
        for (Control* p : {&w.mask.d_prestup20, &w.mask.d_prestup35, &w.mask.d_prestup50,
                           &w.mask.d_prestup20o, &w.mask.d_prestup35o, &w.mask.d_prestup50o})
            if (s == p) tick(w.mask.d_protidazdova_manzeta);
        if (s == &w.mask.d_konzola) clear(w.mask.d_konzola2);
        if (s == &w.mask.d_konzola2) clear(w.mask.d_konzola);
        if (s == &w.mask.d_objimka_prestavitelna) clear(w.mask.d_objimka_prestavitelna2);
        if (s == &w.mask.d_objimka_prestavitelna2) clear(w.mask.d_objimka_prestavitelna);
        // A click on d_napo45 first cleared d_napo90 above; here it also swaps the transition
        // piece, 1 off and 2 on. A click on d_napo90 does the reverse.
        if (s == &w.mask.d_napo45)
            clear(w.mask.d_prechod_jednoplast1), tick(w.mask.d_prechod_jednoplast2);
        if (s == &w.mask.d_napo90)
            tick(w.mask.d_prechod_jednoplast1), clear(w.mask.d_prechod_jednoplast2);
    }
    // The exact line is compared, not the series, so RVQF keeps both options free.
    if (line == "RVQ") {
        if (s == &w.mask.D_dvierka_zadna_cast) clear(w.mask.d_dvierkovy_diel);
        if (s == &w.mask.d_dvierkovy_diel) clear(w.mask.D_dvierka_zadna_cast);
    }
}

// The exclusions come first, because the insulation ticks copy their result and the list is built
// from the final ticks. Sorting comes last, after the counts and prices are written.
void mask_option_click(AssemblyView& w, Control& sender) {
    apply_mask_exclusions(w, sender);
    // Each insulation option takes over the state of its connection in both directions, so a tick
    // set on the insulation alone is lost here.
    w.mask.d_izo_z90.SetChecked(w.mask.d_napo90.Checked);
    w.mask.d_izo_z45.SetChecked(w.mask.d_napo45.Checked);
    w.mask.d_izo_z902.SetChecked(w.mask.d_napo90_2.Checked);
    w.mask.d_izo_z452.SetChecked(w.mask.d_napo45_2.Checked);
    maska_to_spec(w);
    prepocitaj_tabulku(w);
    utried(w);
}

// The height caption is set before the activation, and the second activation starts from the state
// that the first one left in the mask.
void activate_for_generation(AssemblyView& w) {
    w.header.SPC_vyska_pozadovana.Caption = w.base.SPC_CB_vyska.Text;
    aktivuj_prvky(w);
    aktivuj_prvky(w);
}

void generuj_zostavu(AssemblyView& w) {
    StringGrid& g = w.spec.Tabulka_specifikacie;
    activate_for_generation(w);
    maska_to_spec(w);
    // Together with the call above the mask is turned into a list four times. Each pass starts
    // from an emptied list, so only state outside the rows carries over from one pass to the next.
    for (int i = 0; i < 3; ++i) {
        vycisti_tabulku(g);
        maska_to_spec(w);
    }
    prepocitaj_tabulku(w);
    prepocitaj_tabulku(w);
    utried(w);
    // Recalculated once more on the sorted rows and sorted again, so the captions and the row
    // order both come from the final list.
    prepocitaj_tabulku(w);
    utried(w);
    w.summary.CP_Spocitaj();
}

// Works on the rows as they are and does not rebuild them from the mask. The test for CH_BM_auto
// matters most for the ceramic lines, because prepocet_bezne_metre checks it only for steel.
void full_recalculation(AssemblyView& w) {
    if (w.spec.CH_BM_auto.Checked) prepocet_bezne_metre(w);
    prepocitaj_tabulku(w);
    utried(w);
    w.summary.CP_Spocitaj();
}

}  // namespace duno
