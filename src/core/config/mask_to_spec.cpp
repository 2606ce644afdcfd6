#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "base/line_families.h"
#include "bom/bom_rows.h"
#include "config/piece_counts.h"

namespace duno {
void TDUNO_systems::Pridaj_volbu_do_specifikacie(const Control& option, const std::string& count) {
    if (option.Checked && option.Visible) {
        row_origins.note(option.Hint, RowSource::Option, option.Name);
        Pridaj_prvok_do_specifikacie(Tabulka_specifikacie, option.Hint, count);
    }
}

void TDUNO_systems::MASKA_TL_vygenerovat_zostavuClick() {
    if (SPC_CB_din.Text.empty() || SPC_CB_vyska.Text.empty()) return;
    generated_in_step_ = true;  // a new list: nothing of the user's carries over
    zobr_celu_tabulku = false;
    Stlpce_zobraz_skry();
    zapis_udalost("vygenerovanie kominovej zostavy");
    Panel_zakladne_nastavenia.Visible = false;
    for (Control* c : {&SPC_SC_sucasti_nerez, &Panel_maska_specifikacie, &Panel_hlavicka,
                       &Panel_specifikacia, &Panel_sumar, &Panel_skonto})
        c->Visible = true;
    StatusBar1.Visible = false;
    Hlavika1.Checked = true;
    Zobrazovasumr1.Checked = true;
    SpodninformanriadokoCP1.Checked = false;
    activate_for_generation();
    spc_MaskaToSPEC();
    for (int i = 0; i < 3; ++i) {
        vycisti_tabulku(Tabulka_specifikacie);
        spc_MaskaToSPEC();
    }
    SPC_prepocitaj_tabulku();
    SPC_prepocitaj_tabulku();
    Utriedit_tabulku_specifikacie();
    SPC_prepocitaj_tabulku();
    Utriedit_tabulku_specifikacie();
    CP_Spocitaj();
    SPC_SC_sucasti_nerez.Tag = 0;  // scrolled to the top
}

void TDUNO_systems::activate_for_generation() {
    SPC_vyska_pozadovana.Caption = SPC_CB_vyska.Text;
    SPC_aktivuj_prvky();
    SPC_aktivuj_prvky();
}

void TDUNO_systems::spc_MaskaToSPEC() {
    rebuilt_in_step_ = true;
    StringGrid& g = Tabulka_specifikacie;
    const std::string& line = otvoreny_system;
    const bool bqx = line_series(line) == "BQX";
    const bool kamir = is_kamir(line);
    auto add = [this](const Control& option, const std::string& count) {
        Pridaj_volbu_do_specifikacie(option, count);
    };
    auto addCode = [this, &g](const std::string& code) {
        row_origins.note(code, RowSource::Generation);
        Pridaj_prvok_do_specifikacie(g, code, "1");
    };

    // Group heights: a ticked group takes the height its rules computed.
    for (const MaskGroup& gr : mask_groups()) gr.panel->Height = group_height(gr);

    // 1.
    vycisti_tabulku(g);
    row_origins.clear();
    for (Control* c : pipe_slots()) c->Text.clear();
    for (Control* c : slot_lengths()) c->Text = "0";

    auto slot = [this](Control& option, Control& code, Control& length, int column) {
        if (option.Checked && option.Visible && !option.Hint.empty()) {
            code.Text = option.Hint;
            length.Text = program_.Databaza1.Text_Prvok_STLPEC(option.Hint, column);
        }
    };
    if (SPC_typ == "NEREZ") {
        I_logo_systemu2.Text = I_System_logo.Text;
        if (line == "BQX-RAL")
            SPC_meno_specifikacie.Text =
                line + " " + SPC_CB_farbaRAL.Text + " DN" + SPC_DN1.Caption;
        else
            SPC_meno_specifikacie.Text = line + " " + SPC_DN1.Caption;
        SPC_vyska_pozadovana.Caption = SPC_CB_vyska.Text;
        add(dRura_1000mm, "00");
        add(dRura_500mm, "00");
        add(dRura_250mm, "00");
        add(drr1, "1");
        add(drr2, "1");
        add(drr3, "1");
        slot(dRura_1000mm, BM_p1, BM_dlzka1, 22);
        slot(dRura_500mm, BM_p2, BM_dlzka2, 22);
        slot(dRura_250mm, BM_p3, BM_dlzka3, 22);
    } else if (SPC_typ == "KERAMIKA") {
        I_logo_systemu2.Text = I_System_logo.Text;
        std::string name;
        if (kamir) {
            name = line + " " + SPC_DN1.Caption + "/" + SPC_DN1.Caption;
            if (dvojprieduch) name += "-" + SPC_DN2.Caption + "/" + SPC_DN2.Caption;
        } else {
            name = line + " " + SPC_DN1.Caption + SPC_DN2.Caption;
        }
        if (vetracia_sachta) name += "  s vetracou šachtou";
        SPC_meno_specifikacie.Text = name;
        SPC_vyska_pozadovana.Caption = SPC_CB_vyska.Text;
        for (Control* c : {&dRura_250mm, &dRura_500mm, &dRura_1000mm, &d_rura2, &d_izo2})
            add(*c, "00");
        slot(dRura_1000mm, BM_p1, BM_dlzka1, 25);
        slot(dRura_500mm, BM_p2, BM_dlzka2, 22);
        slot(dRura_250mm, BM_p3, BM_dlzka3, 24);
        slot(d_rura2, BM_p4, BM_dlzka4, 23);
        slot(d_izo2, BM_p5, BM_dlzka5, 26);
    }

    // 5. Založenie
    if (d_zalozenie.Checked) {
        for (Control* c : {&d_miska1, &d_miska_2, &d_konzola, &d_konzola2}) add(*c, "1");
        if (bqx && d_vynasaci_diel.Checked) {
            add(d_konzola, dCB_vynasaci_diel.Text);
            add(d_konzola2, dCB_vynasaci_diel.Text);
        }
        add(d_jimkaflav, "1");
        add(d_tvarXX, "1");
        if (!kamir) d_tvarXX.Caption = "Komínová tvárnica pre podmurovku";
        add(d_vynasaci_diel, dCB_vynasaci_diel.Text);
    }

    // 6. Napojenie
    if (d_napojenie.Checked) {
        const std::string N = dCBnapojeni_pocet.Text;
        const std::string D1 = dCB_dvierka.Text;
        const std::string D2 = dCB_dvierka2.Text;
        const bool kombi = line == "ZENTA-FLAV";
        add(d_napo90, kombi ? "1" : N);
        add(d_izo_z90, kombi ? "1" : N);
        add(d_napo45, "1");
        add(d_izo_z45, "1");
        add(d_napo90_2, N);
        add(d_izo_z902, N);
        add(dFlavtesnenie, N);
        if (kombi) add(d_predlz4, N);
        add(d_napo45_2, "1");
        add(d_izo_z452, "1");
        add(d_dvierkovy_diel, D1);
        if (kamir) {
            add(d_dvierkovy_diel2, D2);
            if (rb_zal2.Checked || rb_zal3.Checked) {
                // Counts that are not whole numbers skip the doors silently.
                int d1 = 0, d2 = 0;
                if (whole_number(D1, d1) && whole_number(D2, d2)) {
                    add(d_dvierka, std::to_string(static_cast<long long>(d1) + 1));
                    add(d_dvierka2, std::to_string(static_cast<long long>(d2) + 1));
                }
            } else {
                add(d_dvierka, D1);
                add(d_dvierka2, D2);
            }
        } else {
            add(d_dvierka, bqx ? "1" : D1);
            add(d_dvierkovy_diel2, D2);
            add(d_dvierka2, D2);
        }
        add(d_dvierka3, kombi ? D2 : D1);
        add(dFlavUzaver, "1");
        add(D_dvierka_zadna_cast, D1);
        add(d_prechod_jednoplast1, "1");
        add(d_prechod_jednoplast2, "1");
        add(d_predlz3, line == "FLAV" ? N : "1");
        if (!kombi) add(d_predlz4, "1");
        add(dSifon, "1");
    }

    // 7. Spony a ukotvenie komína: the pipe clamps only choose the clamp code.
    if (d_spony.Checked) {
        add(d_spona250, dCBspona250.Text);
        add(d_objimka_kotviaca, dCB_objimka_k.Text);
        add(d_objimka_prestavitelna, dCB_objimka_p.Text);
        add(d_objimka_prestavitelna2, dCB_objimka_p2.Text);
        for (Control* c : {&d_spona50, &d_spona90, &d_spona74})
            if (c->Checked && c->Visible) BM_p4.Text = c->Hint;
    }

    // 8. Ústie komína
    bool collar = false;
    if (d_ukoncenie.Checked) {
        for (Control* c : {&d_Meidinger, &d_Meidinger2, &d_kominove_ustie, &d_kominove_ustie2,
                           &d_protidazdova_manzeta})
            add(*c, "1");
        collar =
            is_block_line(line) && d_protidazdova_manzeta.Checked && d_protidazdova_manzeta.Visible;
    }

    // 9.
    if (d_prestupy.Checked)
        for (Control* c : {&d_prestup20, &d_prestup35, &d_prestup50, &d_prestup20o, &d_prestup35o,
                           &d_prestup50o})
            add(*c, "1");
    if (d_Kolena.Checked) {
        add(d_koleno30, dCB_kol30.Text);
        add(d_koleno45, dCB_kol45.Text);
        add(d_koleno90, dCB_kol90.Text);
        add(d_koleno90sko, dCB_kol90s.Text);
        add(d_koleno90n, dCB_koleno90n.Text);
        add(d_koleno30n, dCB_koleno30n.Text);
    }
    if (d_Redukcie.Checked) {
        Control* reds[] = {&d_red1, &d_red2, &d_red3, &d_red4, &d_red5, &d_red6, &d_red7};
        Control* counts[] = {&dCB_red1, &dCB_red2, &dCB_red3, &dCB_red4,
                             &dCB_red5, &dCB_red6, &dCB_red7};
        for (int i = 0; i < 7; ++i) add(*reds[i], counts[i]->Text);
    }

    // 10. Príslušenstvo ku komínu
    if (d_prislusenstvo.Checked) {
        add(d_uzaver_izo1, dCB_uz1.Text);
        add(d_uzaver_izo2, dCB_uz2.Text);
        add(d_rura1000meranie, dCB_r1000m.Text);
        add(d_rura_nastavitelna, dCB_r_nast.Text);
        Control* prisl[] = {&d_prisl1, &d_prisl2, &d_prisl3, &d_prisl4,
                            &d_prisl5, &d_prisl6, &d_prisl7, &d_prisl8};
        Control* counts[] = {&dCB_pris1, &dCB_pris2, &dCB_pris3, &dCB_pris4,
                             &dCB_pris5, &dCB_pris6, &dCB_pris7, &dCB_pris8};
        for (int i = 0; i < 8; ++i) add(*prisl[i], counts[i]->Text);
        if (kamir)
            for (Control* c : {&drr1, &drr2, &drr3, &drr4}) add(*c, "1");
        const InstallationSettings& s = program_.nastavenia_instalacie;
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
    if (d_prislusenstvo_RVQF.Checked)
        for (Control* c : {&d_prisl_rvqf_1, &d_prisl_rvqf_2, &d_prisl_rvqf_3, &d_prisl_rvqf_4,
                           &d_prisl_rvqf_5, &d_prisl_rvqf_6, &d_prisl_rvqf_7})
            add(*c, "1");

    // 12.
    Prepocet_bezne_metre();
    SPC_prepocitaj_tabulku();
}

// The exclusions between options; a tick changed here counts as a click on that option.
void TDUNO_systems::apply_mask_exclusions(Control& sender) {
    if (!sender.Checked) return;
    const std::string& line = otvoreny_system;
    auto clear = [](Control& c) { c.SetChecked(false); };
    auto tick = [this](Control& c) {
        if (c.Checked) return;
        c.SetChecked(true);
        apply_mask_exclusions(c);
    };
    Control* s = &sender;
    if (!is_keramika(line)) {
        if (s == &d_Meidinger) clear(d_kominove_ustie);
        if (s == &d_kominove_ustie) clear(d_Meidinger);
        if (s == &d_Meidinger2) clear(d_kominove_ustie2);
        if (s == &d_kominove_ustie2) clear(d_Meidinger2);
    }
    if (is_block_line(line) && line_series(line) != "BRIO") {
        if (s == &d_prisl6) clear(d_uzaver_izo1);
        if (s == &d_uzaver_izo1) clear(d_prisl6);
    }
    if (s == &d_napo45) clear(d_napo90);
    if (s == &d_napo90) clear(d_napo45);
    if (s == &d_napo45_2) clear(d_napo90_2);
    if (s == &d_napo90_2) clear(d_napo45_2);
    if (s == &d_spona50) clear(d_spona90), clear(d_spona74);
    if (s == &d_spona90) clear(d_spona50), clear(d_spona74);
    if (s == &d_spona74) clear(d_spona50), clear(d_spona90);
    if (line_series(line) == "BQX") {
        for (Control* p : {&d_prestup20, &d_prestup35, &d_prestup50, &d_prestup20o, &d_prestup35o,
                           &d_prestup50o})
            if (s == p) tick(d_protidazdova_manzeta);
        if (s == &d_konzola) clear(d_konzola2);
        if (s == &d_konzola2) clear(d_konzola);
        if (s == &d_objimka_prestavitelna) clear(d_objimka_prestavitelna2);
        if (s == &d_objimka_prestavitelna2) clear(d_objimka_prestavitelna);
        if (s == &d_napo45) clear(d_prechod_jednoplast1), tick(d_prechod_jednoplast2);
        if (s == &d_napo90) tick(d_prechod_jednoplast1), clear(d_prechod_jednoplast2);
    }
    if (line == "RVQ") {
        if (s == &D_dvierka_zadna_cast) clear(d_dvierkovy_diel);
        if (s == &d_dvierkovy_diel) clear(D_dvierka_zadna_cast);
    }
}

void TDUNO_systems::d_MeidingerClick(Control& sender) {
    apply_mask_exclusions(sender);
    d_izo_z90.SetChecked(d_napo90.Checked);
    d_izo_z45.SetChecked(d_napo45.Checked);
    d_izo_z902.SetChecked(d_napo90_2.Checked);
    d_izo_z452.SetChecked(d_napo45_2.Checked);
    spc_MaskaToSPEC();
    SPC_prepocitaj_tabulku();
    Utriedit_tabulku_specifikacie();
}

}  // namespace duno
