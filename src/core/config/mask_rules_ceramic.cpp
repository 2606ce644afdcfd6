// Group rules of the mask for the ceramic lines: the block lines ZENTA, ZENTA LUXA, BRIO,
// BRIO VELOR, FLAV and ZENTA-FLAV, and KAMIR.
#include "config/mask.h"
#include "config/mask_rules.h"

namespace duno::mask_rules {

namespace {

// Most rules here split in two on this test, since KAMIR and the block lines read different table
// rows for the same controls.
bool kamir(const Aktivacia& a) { return a.family() == LineFamily::kamir; }
// The block lines whose group boxes follow "Kompletná zostava komína": all but those with a
// FLAV flue.
bool follows_complete(const Aktivacia& a) {
    // False for KAMIR as well, because the family must be bloky. Callers whose rule also holds on
    // KAMIR therefore add kamir(a) themselves.
    return a.family() == LineFamily::bloky && !has_flav_flue(a.w.line.otvoreny_system);
}
// Ticks a group box, then lets "Kompletná zostava komína" decide where the line says so.
void tick_group(Aktivacia& a, Control& box, bool byComplete) {
    // With byComplete the second assignment replaces this tick, so the box ends equal to
    // a.complete(). Without it the group stays ticked whatever the assembly setting says.
    box.Checked = true;
    if (byComplete) box.Checked = a.complete();
}
std::string n2t(int n) { return std::to_string(n); }

}  // namespace

// Assigns table rows to the straight pipes and their insulation. Block lines choose by shaft and
// rb_t1; KAMIR chooses by block type, then by double flue and shaft. The chosen row numbers are
// what differ, the five controls are the same.
void keramika_bezne_metre(Aktivacia& a) {
    AssemblyView& w = a.w;
    if (!kamir(a)) {
        // The shaft moves the short pipe from row 6 to row 7; the other block-line rows in this
        // method ignore the shaft.
        a.set(w.mask.dRura_250mm, 6 + a.shaft);
        a.set(w.mask.dRura_500mm, 15);
        a.set(w.mask.d_rura2, 16);
        if (w.base.rb_t1.Checked) {
            a.set(w.mask.dRura_1000mm, 8);
            a.set(w.mask.d_izo2, 8);
        } else {
            a.set(w.mask.dRura_1000mm, 9);
            a.set(w.mask.d_izo2, 10);
        }
    } else {
        // Only single-flue KAMIR lines look at the block type. With dvojprieduch the radio buttons
        // are ignored and rows 6, 10 and 9 apply.
        if (!w.line.dvojprieduch) {
            // Rows of dRura_250mm, d_izo2, dRura_1000mm by the block type.
            struct Rows {
                // The initialisers below rely on this field order: {100, 106, 9} means dRura_250mm
                // on row 100, d_izo2 on 106 and dRura_1000mm on 9.
                int r250, izo, r1000;
            };
            // Compared as exact text, so "160/160" with rb_t1 gives rows 6, 8 and 8, while
            // "160/180" falls to 6, 10 and 9.
            const std::string& dn = w.base.SPC_CB_din.Text;
            const std::pair<Control*, Rows> types[] = {
                {&w.base.rb_t1,
                 (dn == "160/160" || dn == "180/180") ? Rows{6, 8, 8} : Rows{6, 10, 9}},
                {&w.base.rb_t2, {100, 106, 9}},
                {&w.base.rb_t3, {101, 107, 9}},
                {&w.base.rb_t4, {102, 108, 9}},
                {&w.base.rb_t5, {103, 109, 9}},
                {&w.base.rb_t6, {104, 110, 9}},
            };
            for (const auto& [rb, rows] : types) {
                // The first ticked type wins and ends the loop. If none is ticked, no row is set
                // here and the three options keep their state unless the shaft rule below applies.
                if (!rb->Checked) continue;
                a.set(w.mask.dRura_250mm, rows.r250);
                a.set(w.mask.d_izo2, rows.izo);
                a.set(w.mask.dRura_1000mm, rows.r1000);
                break;
            }
        } else {
            a.set(w.mask.dRura_250mm, 6);
            a.set(w.mask.d_izo2, 10);
            a.set(w.mask.dRura_1000mm, 9);
        }
        // Has to follow the block-type choice, because it replaces it: with rb_t3 ticked and a
        // shaft, rows 101, 107 and 9 become 7, 105 and 9. Double-flue lines are excluded and keep
        // their fixed rows.
        if (w.line.vetracia_sachta && !w.line.dvojprieduch) {
            a.set(w.mask.dRura_250mm, 7);
            a.set(w.mask.d_izo2, 105);
            a.set(w.mask.dRura_1000mm, 9);
        }
        w.mask.dRura_250mm.SetChecked(true);
        a.set(w.mask.dRura_500mm, 15);
        a.set(w.mask.d_rura2, 16);
    }
    // Stays after both branches so that it reads the hints as the last set() calls left them. The
    // parts are joined by "*" in the order 250 mm, 500 mm, d_rura2, 1000 mm, d_izo2.
    zapis_stopu(w.mask.dRura_250mm.Hint + "*" + w.mask.dRura_500mm.Hint + "*" +
                w.mask.d_rura2.Hint + "*" + w.mask.dRura_1000mm.Hint + "*" + w.mask.d_izo2.Hint);
}

// Sets the rows and ticks of the base group, then stacks its options from the top down. Block
// lines with a FLAV flue keep the group box ticked; the other ceramic lines follow a.complete().
void keramika_zalozenie(Aktivacia& a) {
    AssemblyView& w = a.w;
    tick_group(a, w.mask.d_zalozenie, kamir(a) || follows_complete(a));
    w.mask.dCB_vynasaci_diel.Text = "1";
    // d_vynasaci_diel is set below without passing this box, since the three-argument set() would
    // give the box the option's visibility and undo the hiding.
    w.mask.dCB_vynasaci_diel.Visible = false;
    a.set(w.mask.d_miska1, 25);
    a.set(w.mask.d_miska_2, 26);
    a.set(w.mask.d_konzola, 13);
    a.set(w.mask.d_vynasaci_diel, 14);
    a.set(w.mask.d_jimkaflav, 22);
    if (kamir(a)) {
        // The tick is written after set() so that the base setting has the last word: rb_zal2
        // decides d_jimkaflav and rb_zal3 decides d_tvarXX.
        w.mask.d_jimkaflav.Checked = w.base.rb_zal2.Checked;
        a.set(w.mask.d_tvarXX, 17);
        w.mask.d_tvarXX.Checked = w.base.rb_zal3.Checked;
    } else {
        // Block lines point this option at the same row as dRura_250mm, 6 or 7 with a shaft, and
        // leave it unticked.
        a.set(w.mask.d_tvarXX, 6 + a.shaft);
        w.mask.d_tvarXX.Checked = false;
    }
    w.mask.dCB_vynasaci_diel.Text = "1";
    // Placing starts at 19 with a gap of 3, and the array order is the order on the mask. The
    // final u.pos goes into the caption, so an option added after that line would not be counted
    // in it.
    Umiestnenie u{w, 19, 3};
    for (Control* o : {&w.mask.d_miska1, &w.mask.d_miska_2, &w.mask.d_konzola,
                       &w.mask.d_vynasaci_diel, &w.mask.d_jimkaflav, &w.mask.d_tvarXX})
        u.place(*o);
    w.mask.LA_m_zalozenie.Caption = n2t(u.pos + 5);
    // The BQX branch of nerez_zalozenie shows this label and dimenz_D. Without hiding them here
    // they would remain after a change from BQX to a ceramic line.
    w.mask.LA_zalozeni_t1.Visible = false;
    w.mask.dimenz_D.Visible = false;
}

// Works in a fixed order: rows first, then ticks from the base settings, then door counts, and
// placing last. The ticks and counts overwrite what the earlier steps left, so the steps cannot be
// swapped freely.
void keramika_napojenie(Aktivacia& a) {
    AssemblyView& w = a.w;
    // Starting value; the lines with a FLAV flue replace it below with the number typed in
    // PP_pocet_napojeni.
    w.mask.dCBnapojeni_pocet.Text = "1";
    tick_group(a, w.mask.d_napojenie, kamir(a) || follows_complete(a));
    a.set(w.mask.d_napo45, 18);
    a.set(w.mask.d_napo45_2, 19);
    a.set(w.mask.d_napo90, 20);
    a.set(w.mask.d_napo90_2, 21);
    a.set(w.mask.d_izo_z45, 55);
    a.set(w.mask.d_izo_z452, 56);
    a.set(w.mask.d_izo_z90, 57);
    a.set(w.mask.d_izo_z902, 58);
    const bool flav = a.line_is("FLAV");
    const bool zentaFlav = a.line_is("ZENTA-FLAV");
    if (has_flav_flue(a.w.line.otvoreny_system)) {
        w.mask.dCBnapojeni_pocet.Visible = true;
        w.mask.dCBnapojeni_pocet.Text = w.base.PP_pocet_napojeni.Text;
        w.mask.dCBnapojeni_pocet.Hint = "Počet napojení";
    }

    // Connection ticks: the base settings on the block lines, the KAMIR tab on KAMIR.
    if (kamir(a)) {
        // KAMIR has its own radio buttons for the first and second connection. Reading the PP_
        // buttons here would take the block lines' choice instead.
        w.mask.d_napo90.Checked = w.base.rb90.Checked;
        w.mask.d_napo45.Checked = w.base.rb45.Checked;
        w.mask.d_napo90_2.Checked = w.base.rb90_2.Checked;
        w.mask.d_napo45_2.Checked = w.base.rb45_2.Checked;
    } else {
        w.mask.d_napo90.Checked = w.base.PP_1rb90.Checked;
        w.mask.d_napo45.Checked = w.base.PP_1rb45.Checked;
        w.mask.d_napo90_2.Checked = w.base.PP_2rb90.Checked;
        w.mask.d_napo45_2.Checked = w.base.PP_2rb45.Checked;
    }
    // The insulation pieces copy the ticks of their connections, so this must come after both
    // branches. For example, rb45_2 on KAMIR ticks d_napo45_2 and through it d_izo_z452.
    w.mask.d_izo_z90.Checked = w.mask.d_napo90.Checked;
    w.mask.d_izo_z45.Checked = w.mask.d_napo45.Checked;
    w.mask.d_izo_z902.Checked = w.mask.d_napo90_2.Checked;
    w.mask.d_izo_z452.Checked = w.mask.d_napo45_2.Checked;

    // Cleaning doors: a second set from 9 m on.
    const bool tall = a.h_req() >= 9;
    const std::string doorHint = "Počet čistiacich kusov + dvierka... DN";
    a.set(w.mask.d_dvierkovy_diel, 23, w.mask.dCB_dvierka);
    a.set(w.mask.d_dvierka, 27);
    w.mask.dCB_dvierka.Text = "1";
    // A required height of exactly 9 already gives "2", 8,5 still gives "1". FLAV is put back to
    // "1" just below.
    if (follows_complete(a) || zentaFlav || kamir(a))
        if (tall) w.mask.dCB_dvierka.Text = "2";
    // Has to come after the set() call that passed dCB_dvierka, because that call gives the box
    // the option's visibility again.
    if (flav) {
        w.mask.dCB_dvierka.Text = "1";
        w.mask.dCB_dvierka.Visible = false;
    }
    w.mask.dCB_dvierka.Hint = doorHint + w.header.SPC_DN1.Caption;

    a.set(w.mask.d_dvierkovy_diel2, 24, w.mask.dCB_dvierka2);
    a.set(w.mask.d_dvierka2, 28);
    // The second flue counts separately. At 10 m ZENTA-FLAV ends with 2 in the first box and 1 in
    // this one, FLAV has 1 in both, and the other ceramic lines have 2 in both.
    w.mask.dCB_dvierka2.Text = tall ? "2" : "1";
    if (flav) w.mask.dCB_dvierka2.Text = "1";
    // FLAV hides the first door box, ZENTA-FLAV this second one. Like the first, it is hidden only
    // after set() has assigned its visibility.
    if (zentaFlav) {
        w.mask.dCB_dvierka2.Text = "1";
        w.mask.dCB_dvierka2.Visible = false;
    }
    w.mask.dCB_dvierka2.Hint = doorHint + w.header.SPC_DN2.Caption;

    a.set(w.mask.d_predlz3, 29);
    a.set(w.mask.d_predlz4, 30);
    a.set(w.mask.d_dvierka3, 31);
    a.set(w.mask.dFlavtesnenie, 32);
    a.set(w.mask.dFlavUzaver, 33);

    Umiestnenie u{w, 19, 3};
    for (Control* o : {&w.mask.d_napo90, &w.mask.d_izo_z90, &w.mask.d_napo45, &w.mask.d_izo_z45})
        u.place(*o);
    // Adds to the running position directly, which separates the first connection from the second
    // by 3 more than the normal gap. The same is done before the 45 degree piece of the second
    // connection.
    u.pos += 3;
    u.place(w.mask.d_napo90_2, w.mask.dCBnapojeni_pocet);
    u.place(w.mask.dFlavtesnenie);
    u.place(w.mask.d_izo_z902);
    u.pos += 3;
    u.place(w.mask.d_napo45_2);
    u.place(w.mask.d_izo_z452);
    u.place(w.mask.d_dvierkovy_diel, w.mask.dCB_dvierka);
    u.place(w.mask.d_dvierka);
    u.place(w.mask.d_dvierkovy_diel2, w.mask.dCB_dvierka2);
    // dSifon, D_dvierka_zadna_cast and the two d_prechod_jednoplast options get no row in this
    // method, so they are placed in whatever state they already have.
    for (Control* o : {&w.mask.d_dvierka2, &w.mask.d_dvierka3, &w.mask.dFlavUzaver, &w.mask.dSifon,
                       &w.mask.D_dvierka_zadna_cast, &w.mask.d_prechod_jednoplast1,
                       &w.mask.d_prechod_jednoplast2, &w.mask.d_predlz3, &w.mask.d_predlz4})
        u.place(*o);
    w.mask.LA_m_napojenie.Caption = n2t(u.pos + 5);
}

// Sets and places the top-end parts. The group tick follows the same rule as the base and
// connection groups.
void keramika_ukoncenie(Aktivacia& a) {
    AssemblyView& w = a.w;
    tick_group(a, w.mask.d_ukoncenie, kamir(a) || follows_complete(a));
    Umiestnenie u{w, 20, 3};
    if (!kamir(a)) {
        a.set(w.mask.d_Meidinger, 34);
        a.set(w.mask.d_Meidinger2, 35);
        w.mask.d_Meidinger2.Color = 0xFF0000;
        a.set(w.mask.d_kominove_ustie, 36);
        a.set(w.mask.d_kominove_ustie2, 37);
        // On the block lines the shaft changes just this row, from 40 to 41.
        a.set(w.mask.d_protidazdova_manzeta, 40 + a.shaft);
        for (Control* o : {&w.mask.d_Meidinger, &w.mask.d_Meidinger2, &w.mask.d_kominove_ustie,
                           &w.mask.d_kominove_ustie2, &w.mask.d_protidazdova_manzeta})
            u.place(*o);
    } else {
        // On KAMIR the shaft moves d_Meidinger too, to row 35, which the block lines use for
        // d_Meidinger2. That second option is neither set nor placed in this branch.
        a.set(w.mask.d_Meidinger, 34 + a.shaft);
        a.set(w.mask.d_kominove_ustie, 36);
        a.set(w.mask.d_kominove_ustie2, 37);
        a.set(w.mask.d_protidazdova_manzeta, 40 + a.shaft);
        for (Control* o : {&w.mask.d_Meidinger, &w.mask.d_kominove_ustie, &w.mask.d_kominove_ustie2,
                           &w.mask.d_protidazdova_manzeta})
            u.place(*o);
    }
    w.mask.LA_m_ukoncenie.Caption = n2t(u.pos + 5);
}

namespace {

// Consumption counts of the insulation and closing material per metre of chimney.
struct Spotreba {
    // The cell texts are kept beside the numbers for two reasons: the hints quote them as written
    // in the table, and an empty text tells the count methods that the table has no consumption.
    std::string h_text, c64, c65, c66;
    float h, v64, v65, v66;
};

// Reads rows 64 to 66 of the current DN column and the required height once, so the counts and the
// hints of one run use the same values.
Spotreba spotreba(Aktivacia& a) {
    Spotreba s;
    s.h_text = a.w.header.SPC_vyska_pozadovana.Caption;
    s.h = a.h_req();
    s.c64 = a.cell(64);
    s.c65 = a.cell(65);
    s.c66 = a.cell(66);
    // An empty cell becomes 0 without being parsed. Callers must test c64, c65 or c66 and not the
    // number, because 0 alone does not tell an empty cell from a written zero.
    s.v64 = s.c64.empty() ? 0 : Text_na_cislo(s.c64);
    s.v65 = s.c65.empty() ? 0 : Text_na_cislo(s.c65);
    s.v66 = s.c66.empty() ? 0 : Text_na_cislo(s.c66);
    return s;
}

// dCB_uz2 (and on the block lines dCB_pris8) from C65: bags of 25 kg, at least one more.
void uzaver2(Aktivacia& a, const Spotreba& s, bool alsoPris8) {
    AssemblyView& w = a.w;
    // No consumption in the table means nothing is written. On the block lines dCB_pris8 then
    // keeps the "1" given to it before the call.
    if (s.c65.empty()) return;
    // The extra bag is added outside cela_cast. At 8 m and 3 kg per metre, (24 + 0.499) / 25 =
    // 0.98 goes into cela_cast, and 1 is added to its result.
    const std::string n = n2t(cela_cast((s.v65 * s.h + 0.499f) / 25.0f) + 1);
    w.mask.dCB_uz2.Text = n;
    if (alsoPris8) w.mask.dCB_pris8.Text = n;
    // With a second DN and an assembled height up to 7 m the computed count is replaced by a fixed
    // 2. This test uses h_asm(), while the count above uses the required height.
    if (!w.header.SPC_DN2.Caption.empty() && a.h_asm() <= 7) {
        w.mask.dCB_uz2.Text = "2";
        if (alsoPris8) w.mask.dCB_pris8.Text = "2";
    }
    const std::string tail = "m  " + s.c65 + "kg na meter = ";
    // Built after the fixed 2 may have been written, so the hint quotes the count that the box
    // really shows.
    w.mask.dCB_uz2.Hint = w.mask.d_uzaver_izo2.Caption + " (25kg) Pri " + s.h_text + tail +
                          w.mask.dCB_uz2.Text + " ks";
    if (alsoPris8)
        w.mask.dCB_pris8.Hint = w.mask.d_prisl8.Caption + " (25kg) Pri " + s.h_text + tail +
                                w.mask.dCB_pris8.Text + " ks";
}

void pris6(Aktivacia& a, const Spotreba& s) {
    AssemblyView& w = a.w;
    if (s.c66.empty()) return;
    // C66 is stated per 10 metres, hence the division: 12 pieces at 7,5 m give 12 * 7.5 / 10 = 9.
    // No 0.499 is added here, unlike in the bag counts.
    w.mask.dCB_pris6.Text = n2t(najblizsie(s.v66 * s.h / 10.0f));
    w.mask.dCB_pris6.Hint = w.mask.d_prisl6.Caption + " Pri " + s.h_text + "m  " + s.c66 +
                            "ks na 10 metrov = " + w.mask.dCB_pris6.Text + " ks";
}

// The label carries the bag weight for the hint and bag carries it for the sum, so both arguments
// must be changed together.
void uzaver1(Aktivacia& a, const Spotreba& s, float bag, const char* label) {
    AssemblyView& w = a.w;
    // Adding 0.499 makes nearest rounding count a started bag as a full one: 10 m at 1 kg with 3
    // kg bags is 3.33, so 3.83 is rounded. An empty C64 leaves the count as it was, but the hint
    // is rewritten either way.
    if (!s.c64.empty()) w.mask.dCB_uz1.Text = n2t(najblizsie(s.v64 * s.h / bag + 0.499f));
    w.mask.dCB_uz1.Hint = w.mask.d_uzaver_izo1.Caption + label + s.h_text + "m  " + s.c64 +
                          " kg na meter = " + w.mask.dCB_uz1.Text + " ks";
}

// Accessories of the block lines. Here the group tick follows a.complete() only for the ZENTA
// series, which is a different test from follows_complete() used by the other groups.
void prislusenstvo_blokov(Aktivacia& a) {
    AssemblyView& w = a.w;
    const Spotreba s = spotreba(a);
    // 1.
    tick_group(a, w.mask.d_prislusenstvo, a.series_is("ZENTA"));
    // 2.
    a.set(w.mask.d_rura_nastavitelna, 71, w.mask.dCB_r_nast);
    a.set(w.mask.d_rura1000meranie, 68, w.mask.dCB_r1000m);
    // A shaft adds ticks to both pipes; without one nothing is unticked here.
    if (a.shaft) {
        w.mask.d_rura_nastavitelna.SetChecked(true);
        w.mask.d_rura1000meranie.SetChecked(true);
    }
    // 3.
    a.set(w.mask.d_uzaver_izo1, 70, w.mask.dCB_uz1);
    uzaver1(a, s, 3.0f, " (3kg) Pri ");
    // 4.
    a.set(w.mask.d_uzaver_izo2, 67, w.mask.dCB_uz2);
    a.set(w.mask.d_prisl8, 63, w.mask.dCB_pris8);
    // Must precede uzaver2(), which replaces this value when C65 is filled.
    w.mask.dCB_pris8.Text = "1";
    // 5. and 6.
    uzaver2(a, s, true);
    pris6(a, s);
    // 7. Roof parts with their height boxes, taken at the options' tops before placing.
    a.set(w.mask.d_prisl1, 72);
    // The roof parts have a second block of three rows for the shaft, so rows 78, 79 and 80 become
    // 81, 82 and 83.
    const int s3 = 3 * a.shaft;
    a.set(w.mask.d_prisl2, 78 + s3, w.mask.dCB_pris2);
    a.set(w.mask.d_prisl3, 79 + s3, w.mask.dCB_pris3);
    a.set(w.mask.d_prisl7, 80 + s3, w.mask.dCB_pris7);
    const std::pair<Control*, Control*> roof[] = {{&w.mask.CB_nadstresna2, &w.mask.d_prisl2},
                                                  {&w.mask.CB_nadstresna1, &w.mask.d_prisl3},
                                                  {&w.mask.CB_nadstresna3, &w.mask.d_prisl7}};
    // Relies on the set() calls above for the visibility it copies. The numbers do not run in
    // parallel: CB_nadstresna2 goes with d_prisl2, CB_nadstresna1 with d_prisl3 and CB_nadstresna3
    // with d_prisl7.
    for (const auto& [box, option] : roof) {
        box->Visible = option->Visible;
        box->Top = option->Top - 1;
    }
    // 8.
    a.set(w.mask.d_prisl4, 75, w.mask.dCB_pris4);
    a.set(w.mask.d_prisl5, 76, w.mask.dCB_pris5);
    a.set(w.mask.d_prisl6, 77, w.mask.dCB_pris6);
    // 9.
    Umiestnenie u{w, 20, 10};
    // The first four count boxes sit one unit above the top of their option, the rest level with
    // it. The order on the mask is not the numeric one: d_prisl6 comes fourth and d_prisl7 last.
    u.place(w.mask.d_rura_nastavitelna, w.mask.dCB_r_nast, -1);
    u.place(w.mask.d_rura1000meranie, w.mask.dCB_r1000m, -1);
    u.place(w.mask.d_uzaver_izo1, w.mask.dCB_uz1, -1);
    u.place(w.mask.d_prisl6, w.mask.dCB_pris6, -1);
    u.place(w.mask.d_uzaver_izo2, w.mask.dCB_uz2);
    u.place(w.mask.d_prisl8, w.mask.dCB_pris8);
    u.place(w.mask.d_prisl1, w.mask.dCB_pris1);
    u.place(w.mask.d_prisl2, w.mask.dCB_pris2);
    u.place(w.mask.d_prisl3, w.mask.dCB_pris3);
    u.place(w.mask.d_prisl4, w.mask.dCB_pris4);
    u.place(w.mask.d_prisl5, w.mask.dCB_pris5);
    u.place(w.mask.d_prisl7, w.mask.dCB_pris7);
    w.mask.LA_m_prisl.Caption = n2t(u.pos + 5);
}

// Uses the same controls as prislusenstvo_blokov() for different goods, so rows cannot be carried
// over: d_prisl8 is row 76 here and 63 there, while row 63 belongs to d_prisl7 here.
void prislusenstvo_kamir(Aktivacia& a) {
    AssemblyView& w = a.w;
    const Spotreba s = spotreba(a);
    // 1.
    tick_group(a, w.mask.d_prislusenstvo, true);
    // 2.
    a.set(w.mask.d_rura_nastavitelna, 94, w.mask.dCB_r_nast);
    a.set(w.mask.d_rura1000meranie, 95, w.mask.dCB_r1000m);
    a.set(w.mask.d_uzaver_izo1, 70, w.mask.dCB_uz1);
    uzaver1(a, s, 3.5f, " (3,5 kg) Pri ");
    // 3.
    a.set(w.mask.d_uzaver_izo2, 67, w.mask.dCB_uz2);
    a.set(w.mask.d_prisl8, 76, w.mask.dCB_pris8);
    // False because dCB_pris8 counts a different item on KAMIR and must not receive the bag count
    // from C65.
    uzaver2(a, s, false);
    // 4.
    pris6(a, s);
    // 5. and 6. Bagged material counted from C64.
    a.set(w.mask.d_prisl1, 74);
    a.set(w.mask.d_prisl2, 71);
    // d_prisl2 is bagged material here and not a roof part, so the height box that a block line
    // may have shown beside it is hidden. The same holds for d_prisl3 and d_prisl7 below.
    w.mask.CB_nadstresna2.Visible = false;
    const std::string tail = "m  " + s.c64 + " kg na meter = ";
    if (!s.c64.empty()) {
        // The same consumption is counted once per bag size. At 2 kg per metre and 10 m, 20 kg
        // gives 4 + 0.499 here and 0.8 + 0.499 for the 25 kg bags, each then rounded by
        // najblizsie().
        w.mask.dCB_pris2.Text = n2t(najblizsie(s.v64 * s.h / 5.0f + 0.499f));
        w.mask.dCB_pris2.Hint = w.mask.d_uzaver_izo1.Caption + " ( 5 kg) Pri " + s.h_text + tail +
                                w.mask.dCB_pris2.Text + " ks";
    }
    a.set(w.mask.d_prisl3, 72);
    w.mask.CB_nadstresna1.Visible = false;
    if (!s.c64.empty()) {
        w.mask.dCB_pris3.Text = n2t(najblizsie(s.v64 * s.h / 25.0f + 0.499f));
        w.mask.dCB_pris3.Hint = w.mask.d_uzaver_izo1.Caption + " ( 25 kg) Pri " + s.h_text + tail +
                                w.mask.dCB_pris3.Text + " ks";
    }
    // 7. Adjustable pipes: the half-metre pair, and the condensate solutions.
    a.set(w.mask.drr1, 33);
    a.set(w.mask.drr2, 33);
    a.set(w.mask.drr3, 92);
    a.set(w.mask.drr4, 93);
    const std::string& h = w.header.SPC_vyska_pozadovana.Caption;
    // A text test that needs the decimal comma: "7,5" matches, "7.5" and "7,50" do not. The length
    // check comes first because size() - 2 would wrap round on a shorter text and compare() would
    // throw.
    if (h.size() >= 2 && h.compare(h.size() - 2, 2, ",5") == 0) {
        w.mask.drr3.SetChecked(true);
        w.mask.drr4.SetChecked(true);
    }
    if (w.base.rb_zal2.Checked || w.base.rb_zal3.Checked) w.mask.drr1.SetChecked(true);
    // 8. Two pieces per 330 mm block course, less two.
    a.set(w.mask.d_prisl7, 63, w.mask.dCB_pris7);
    // The height gets 0.1 m added before the courses are counted, so 10 m is counted as 10100 mm.
    // If that takes 31 courses, the box shows 2 * 31 - 2 = 60; a single course gives 0.
    const int mm = najblizsie((s.h + 0.1f) * 1000.0f);
    w.mask.dCB_pris7.Text = n2t(2 * pocet_kusov_na_vysku(mm, 330) - 2);
    w.mask.CB_nadstresna3.Visible = false;
    // 9.
    a.set(w.mask.d_prisl4, 75, w.mask.dCB_pris4);
    a.set(w.mask.d_prisl6, 77, w.mask.dCB_pris6);
    // 10.
    Umiestnenie u{w, 20, 8};
    u.place(w.mask.d_rura_nastavitelna, w.mask.dCB_r_nast);
    u.place(w.mask.d_rura1000meranie, w.mask.dCB_r1000m);
    u.place(w.mask.d_uzaver_izo1, w.mask.dCB_uz1);
    u.place(w.mask.d_prisl6, w.mask.dCB_pris6);
    u.place(w.mask.d_uzaver_izo2, w.mask.dCB_uz2);
    // The wider gap is meant for d_prisl8 alone, so it is set back to 8 right after that option.
    u.gap = 10;
    u.place(w.mask.d_prisl8, w.mask.dCB_pris8);
    u.gap = 8;
    u.place(w.mask.d_prisl1, w.mask.dCB_pris1);
    u.place(w.mask.d_prisl2, w.mask.dCB_pris2);
    u.place(w.mask.d_prisl3, w.mask.dCB_pris3);
    u.place(w.mask.d_prisl4, w.mask.dCB_pris4);
    u.place(w.mask.d_prisl5, w.mask.dCB_pris5);
    // The joint pieces are offered on KAMIR too; placed where the block lines have them, so
    // they do not sit over another option.
    u.place(w.mask.d_prisl7, w.mask.dCB_pris7);
    for (Control* o : {&w.mask.drr1, &w.mask.drr2, &w.mask.drr3, &w.mask.drr4}) u.place(*o);
    w.mask.LA_m_prisl.Caption = n2t(u.pos + 5);
}

}  // namespace

// RVQM is the line that hides this panel, at the end of nerez_prislusenstvo().
void keramika_prislusenstvo(Aktivacia& a) {
    // The group belongs to every ceramic line; an earlier stainless line may have hidden it.
    a.w.mask.MASKA_panel_nerez_rozne.Visible = true;
    if (kamir(a))
        prislusenstvo_kamir(a);
    else
        prislusenstvo_blokov(a);
}

}  // namespace duno::mask_rules
