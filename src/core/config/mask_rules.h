#pragma once

// The per-family group rules of the mask activation and what they share.

#include <string>

#include "base/funkcie.h"
#include "base/line_families.h"
#include "config/assembly_view.h"

namespace duno::mask_rules {

// One activation run: the parts it works on and the shaft offset.
struct Aktivacia {
    AssemblyView& w;
    int shaft;  // 1 with a ventilation shaft, else 0

    // option <- row
    void set(Control& volba, int riadok) {
        w.nastav_volbu(w.mask.spec_TABULKA, w.line.DN_v_stlpci, volba, riadok);
    }
    // option <- row, and its count box takes the option's visibility
    void set(Control& volba, int riadok, Control& pocet) {
        set(volba, riadok);
        pocet.Visible = volba.Visible;
    }
    std::string cell(int riadok) const {
        return w.mask.spec_TABULKA.Cell(w.line.DN_v_stlpci, riadok);
    }
    bool complete() const { return w.base.CHB_kompl_dozstava.Checked; }
    // A rule stated for one named line asks for the line; others ask the line table.
    bool line_is(const char* l) const { return w.line.otvoreny_system == l; }
    bool series_is(std::string_view s) const { return line_series(w.line.otvoreny_system) == s; }
    LineFamily family() const { return line_family(w.line.otvoreny_system); }
    float h_typed() const { return Text_na_cislo(w.base.SPC_CB_vyska.Text); }
    float h_req() const { return Text_na_cislo(w.header.SPC_vyska_pozadovana.Caption); }
    float h_asm() const { return Text_na_cislo(w.spec.SPC_vyska.Caption); }
};

// The running position of one group while its options are placed.
struct Umiestnenie {
    AssemblyView& w;
    int pos;
    int gap;

    void place(Control& volba) { w.umiestni_volbu(pos, gap, volba); }
    // Places the option and moves its count box to the option's top plus offset.
    void place(Control& volba, Control& pocet, int offset = 0) {
        place(volba);
        pocet.Top = volba.Top + offset;
    }
};

void nerez_bezne_metre(Aktivacia& a);
void nerez_zalozenie(Aktivacia& a);
void nerez_napojenie(Aktivacia& a);
void nerez_spony(Aktivacia& a);
void nerez_prestupy(Aktivacia& a);
void nerez_ukoncenie(Aktivacia& a);
void nerez_kolena(Aktivacia& a);
void nerez_prislusenstvo_rvqf(Aktivacia& a);
void nerez_prislusenstvo(Aktivacia& a);
void nerez_redukcie(Aktivacia& a);

void keramika_bezne_metre(Aktivacia& a);
void keramika_zalozenie(Aktivacia& a);
void keramika_napojenie(Aktivacia& a);
void keramika_ukoncenie(Aktivacia& a);
void keramika_prislusenstvo(Aktivacia& a);

}  // namespace duno::mask_rules
