// The option mask: configuring and placing one option, and the activation that runs the
// group rules of the chosen line.
#include "config/mask.h"

#include <cmath>
#include <exception>
#include <limits>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/line_families.h"
#include "config/dn_columns.h"
#include "config/mask_rules.h"

namespace duno {

namespace {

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

void hide(std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->Visible = false;
}

// Hides the options together with their count boxes.
void hide_with_boxes(TDUNO_systems& w, std::initializer_list<Control*> options) {
    for (Control* o : options) {
        o->Visible = false;
        if (Control* box = w.count_box_of(*o)) box->Visible = false;
    }
}

// Hides every option of a group together with its count box, so that what an earlier line
// offered in this group does not stay in the mask of the next one.
void hide_group(TDUNO_systems& w, Control& panel) {
    const MaskGroup* g = w.mask_group_of(panel);
    for (Control* o : g->options) {
        o->Visible = false;
        if (Control* box = w.count_box_of(*o)) box->Visible = false;
    }
}

}  // namespace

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

int najblizsie(double x) { return checked_int(std::nearbyint(x)); }
int cela_cast(double x) { return checked_int(std::trunc(x)); }
int cele_krat(float delenec, float delitel) {
    const double q = static_cast<double>(delenec) / static_cast<double>(delitel);
    return cela_cast(q * (1 + 1e-6));
}

void TDUNO_systems::nastav_volbu(const StringGrid& tabulka, int stlpec, Control& volba,
                                 int riadok) {
    const std::string kod = tabulka.Cell(stlpec, riadok);
    const std::string znak = tabulka.Cell(7, riadok);
    Dialogs& dialogs = program_.platform.dialogs;
    try {
        volba.Visible = !kod.empty();
        volba.Enabled = volba.Visible;
        if (!volba.Visible) return;
        volba.Hint = kod;
        TDatabaza& db = program_.Databaza1;
        if (db.Existuje_prvok(kod)) {
            volba.Caption = dvojprieduch
                                ? db.Text_Prvok_STLPEC(kod, 6) + " " + db.Text_Prvok_STLPEC(kod, 8)
                                : db.Text_Prvok_STLPEC(kod, 8);
            volba.SetChecked(znak != "0");
        } else {
            volba.Visible = false;
            volba.Enabled = false;
            dialogs.message(kod + " nenašiel v databáze");
        }
    } catch (const std::exception&) {
        const char* prefix = volba.Kind == ControlKind::RadioButton ? " RB. Chyba pri prvku: >"
                                                                    : " CHB. Chyba pri prvku: >";
        dialogs.message(prefix + kod + "<" + znak + ">");
    }
}

int TDUNO_systems::umiestni_volbu(int& pozicia, int medzera, Control& volba) {
    try {
        if (volba.IsToggle() && volba.Enabled && volba.Visible) {
            volba.Top = pozicia + medzera;
            volba.Left = 15;
            pozicia += volba.Height;
            return volba.Height;
        }
    } catch (const std::exception&) {
        zapis_chybu("vyska panelu " + std::to_string(pozicia) + " " + kind_name(volba));
        program_.platform.dialogs.message(std::string("Chyba vysky panelov ") + kind_name(volba));
    }
    return 0;
}

void TDUNO_systems::SPC_aktivuj_prvky() {
    using namespace mask_rules;
    // 1.
    zapis_stopu(otvoreny_system + " - " + SPC_CB_din.Text);
    dvojprieduch = false;

    // 2.
    if (const std::string_view group = line_group(otvoreny_system); !group.empty()) SPC_typ = group;
    if (int column = dn_column(otvoreny_system, SPC_CB_din.Text); column != 0) DN_v_stlpci = column;
    // Where the line leaves the flue count open, the two-flue diameters have the columns
    // above 14.
    if (flues_by_diameter(otvoreny_system)) dvojprieduch = DN_v_stlpci > 14;
    if (fixed_flues(otvoreny_system) == 2) dvojprieduch = true;

    // 3.
    zapis_stopu("stlpec: " + std::to_string(DN_v_stlpci));

    // 4.
    SPC_nazov.Caption = spec_TABULKA.Cell(DN_v_stlpci, 3);
    SPC_DN1.Caption = spec_TABULKA.Cell(DN_v_stlpci, 4);
    SPC_DN2.Caption = spec_TABULKA.Cell(DN_v_stlpci, 5);
    if (is_kamir(otvoreny_system)) {
        Paneldn.Visible = true;
        const std::string& d1 = SPC_DN1.Caption;
        const std::string& d2 = SPC_DN2.Caption;
        DN_KAMIR.Caption = d2.empty() ? d1 + "/" + d1 : d1 + "/" + d1 + "-" + d2 + "/" + d2;
    } else {
        Paneldn.Visible = false;
    }

    // 5.
    Aktivacia a{*this, vetracia_sachta ? 1 : 0};

    // 6.
    const std::string popis = spec_TABULKA.Cell(3, 89);
    MASKA_popis_systemu.Caption = popis;
    SPC_la_charakteristika.Caption = popis;
    zapis_stopu(otvoreny_system + " - " + popis);

    // 7.
    const bool nerez = SPC_typ == "NEREZ";
    if (!nerez && SPC_typ != "KERAMIKA") return;

    // 8.1 Bežné metre.
    nerez ? nerez_bezne_metre(a) : keramika_bezne_metre(a);
    {
        Umiestnenie u{*this, 20, 3};
        for (Control* o : {&dRura_250mm, &dRura_500mm, &dRura_1000mm, &d_rura2, &d_izo2})
            u.place(*o);
        LA_m_bm.Caption = std::to_string(u.pos + 5);
        d_bezne_metre.Checked = false;
    }

    // 8.2 Založenie.
    hide_group(*this, MASKA_panel_nerez_zalozenie);
    nerez ? nerez_zalozenie(a) : keramika_zalozenie(a);

    // 8.3 Napojenie. A count box that only some lines show must not stay beside its
    // hidden option, nor the extension box beside a hidden transition.
    hide_with_boxes(*this, {&d_napo90,
                            &d_izo_z90,
                            &d_napo45,
                            &d_izo_z45,
                            &d_napo90_2,
                            &dFlavtesnenie,
                            &d_izo_z902,
                            &d_napo45_2,
                            &d_izo_z452,
                            &d_dvierkovy_diel,
                            &d_dvierka,
                            &d_dvierkovy_diel2,
                            &d_dvierka2,
                            &d_dvierka3,
                            &dFlavUzaver,
                            &dSifon,
                            &D_dvierka_zadna_cast,
                            &d_prechod_jednoplast1,
                            &d_prechod_jednoplast2,
                            &d_predlz3,
                            &d_predlz4});
    hide({&dcb_predlzenie});
    nerez ? nerez_napojenie(a) : keramika_napojenie(a);

    // 8.4 Spony a ukotvenie.
    hide({&d_spona90, &d_spona50, &d_spona74, &d_spona250, &d_objimka_kotviaca,
          &d_objimka_prestavitelna, &d_objimka_prestavitelna2});
    if (nerez)
        nerez_spony(a);
    else
        MASKA_panel_nerez_ukotvenie.Visible = false;

    // 8.5 Prestup strechou.
    hide({&MASKA_panel_nerez_prestupy, &d_prestup20, &d_prestup35, &d_prestup50, &d_prestup20o,
          &d_prestup35o, &d_prestup50o});
    if (nerez) nerez_prestupy(a);

    // 8.6 Ústie komína.
    hide({&d_Meidinger, &d_Meidinger2, &d_kominove_ustie, &d_kominove_ustie2,
          &d_protidazdova_manzeta});
    nerez ? nerez_ukoncenie(a) : keramika_ukoncenie(a);

    // 8.7 Kolená.
    hide({&d_koleno90, &d_koleno45, &d_koleno30, &d_koleno90sko, &d_koleno90n, &d_koleno30n});
    if (nerez)
        nerez_kolena(a);
    else
        MASKA_panel_nerez_kolena.Visible = false;

    // 8.8 Príslušenstvo RVQF.
    d_prislusenstvo_RVQF.Checked = false;
    MASKA_panel_nerez_prisl_RVQF.Visible = false;
    if (otvoreny_system == "RVQF") nerez_prislusenstvo_rvqf(a);

    // 8.9 Príslušenstvo ku komínu.
    hide_group(*this, MASKA_panel_nerez_rozne);
    hide({&CB_nadstresna1, &CB_nadstresna2, &CB_nadstresna3});
    nerez ? nerez_prislusenstvo(a) : keramika_prislusenstvo(a);

    // 8.10 Redukcie.
    hide({&d_red1, &d_red2, &d_red3, &d_red4, &d_red5, &d_red6, &d_red7});
    if (nerez)
        nerez_redukcie(a);
    else
        MASKA_panel_nerez_redukcie.Visible = false;
}

void TDUNO_systems::Button11Click() {
    SPC_aktivuj_prvky();
    d_MeidingerClick(Button11);
}

void TDUNO_systems::Button1Click() {
    SPC_SC_sucasti_nerez_vpravo = true;
    d_MeidingerClick(Button1);
    MASKA_ScrollBox1.Width = Self.Width - SPC_SC_sucasti_nerez.Width;
}

}  // namespace duno
