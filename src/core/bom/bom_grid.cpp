// The BOM grid of the main window: recalculation, tidy-up, column views and the user's edits.
#include <string>

#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"
#include "base/line_families.h"
#include "bom/bom_rows.h"
#include "bom/recalculation.h"

namespace duno {

// Connects the controls and the grid's events to the handlers below. The lambdas capture this, so
// the window must stay at its address as long as a control can fire.
void TDUNO_systems::wire_spec_events() {
    TL_prepocitaj.OnClick = [this](Control&) { TL_prepocitajClick(); };
    SPC_CB_mnozstvo.OnChange = [this](Control&) { TL_prepocitajClick(); };
    SPC_CB_mnozstvo.OnClick = [this](Control&) { TL_prepocitajClick(); };
    LA_maloobchod.OnChange = [this](Control&) { LA_maloobchodChange(); };
    refresh1.OnClick = [this](Control&) { SPC_prepocitaj_tabulku(); };
    Editovatabuku1.OnClick = [this](Control&) { Editovatabuku1Click(); };
    Doplniprzdyriadokdozoznamu1.OnClick = [this](Control&) { Doplniprzdyriadokdozoznamu1Click(); };
    ZobraziSkrystpce1.OnClick = [this](Control&) { ZobraziSkrystpce1Click(); };
    tl_m_pp.OnClick = [this](Control&) { tl_m_ppClick(); };
    tl_m_po.OnClick = [this](Control&) { tl_m_poClick(); };
    TL_zmaz_riadok.OnClick = [this](Control&) { TL_zmaz_riadokClick(); };
    Fixova1.OnClick = [this](Control&) { Utriedit_tabulku_specifikacie(); };
    CH_BM_auto.OnClick = [this](Control&) { CH_BM_autoClick(); };

    GridEvents& grid = grid_events;
    grid.OnSelectCell = [this](int column, int row) {
        Tabulka_specifikacieSelectCell(column, row);
    };
    grid.OnDblClick = [this] { Tabulka_specifikacieDblClick(); };
    grid.OnFixedCellClick = [this](int column) {
        if (Tabulka_specifikacie.Options.TitleClick) Tabulka_specifikacieFixedCellClick(column);
    };
    grid.OnKeyUp = [this] { Tabulka_specifikacieKeyUp(); };
    // Entering the number of assemblies, or a double click on the required height, recalculates.
    SPC_CB_mnozstvo.OnEnter = [this](Control&) { TL_prepocitajClick(); };
    SPC_vyska_pozadovana.OnDblClick = [this](Control&) { TL_prepocitajClick(); };

    for (Control* c : summary_fields()) {
        c->OnChange = [this](Control&) { CP_Spocitaj(); };
        c->OnEnter = [this](Control&) { CP_Spocitaj(); };
        c->OnExit = [this](Control&) { CP_Spocitaj(); };
    }
    // A double click on the material price or a VAT field brings the computed price back; on
    // the discount amount it shows or hides the style list.
    for (Control* c : vat_fields())
        c->OnDblClick = [this](Control&) { ZA_ED_cena_materialDblClick(); };
    ZA_ED_cena_material.OnDblClick = [this](Control&) { ZA_ED_cena_materialDblClick(); };
    SKONTO_ED_vyska.OnDblClick = [this](Control&) { SKONTO_ED_vyskaDblClick(); };
    CB_ex_dor.OnClick = [this](Control&) { CP_Spocitaj(); };
    // A typed material price shows in the totals at once, not only at the next trigger.
    ZA_ED_cena_material.OnChange = [this](Control&) {
        ZA_ED_cena_materialChange();
        CP_Spocitaj();
    };
    Datum_settt.OnChange = [this](Control&) { Datum_setttChange(); };
    Datum_settt.OnClick = [this](Control&) { Datum_setttChange(); };
}

void TDUNO_systems::Pridaj_prvok_do_specifikacie(StringGrid& grid, const std::string& code,
                                                 const std::string& count) {
    // The duno:: is needed: inside the class the plain name finds this member and hides the free
    // function.
    duno::Pridaj_prvok_do_specifikacie(grid, program_.Databaza1, program_.platform.dialogs, code,
                                       count);
}

void TDUNO_systems::Doplnit_riadok_z_databazy(BomGrid& grid, const std::string& code,
                                              const std::string& count, int stlpec) {
    duno::Doplnit_riadok_z_databazy(grid, grid.Row, program_.Databaza1, program_.platform.dialogs,
                                    code, count, stlpec);
}

void TDUNO_systems::run_running_metres() {
    if (CH_BM_auto.Checked && on_running_metres) on_running_metres();
}

void TDUNO_systems::Utriedit_tabulku_specifikacie() {
    duno::Utriedit_tabulku_specifikacie(Tabulka_specifikacie);
    // The tidy-up can delete rows, which may leave Row past the end.
    Tabulka_specifikacie.clamp_current();
}

void TDUNO_systems::Stlpce_zobraz_skry() {
    auto& w = Tabulka_specifikacie.ColWidths;
    // Sets a base width for the columns from 4 on; the lines below then open single ones, so this
    // must come first. With the full table off and the retail view on, columns 20 and 21 show, 4
    // and 5 stay hidden, and column 8 shows only for an is_nerez system.
    for (int c = 4; c < BomGrid::kColumns; ++c)
        w[static_cast<size_t>(c)] = zobr_celu_tabulku ? 45 : BomGrid::kHidden;
    if (is_nerez(otvoreny_system)) w[8] = 55;
    if (zobr_maloVelkoObchod) {
        w[21] = 50;
        w[20] = 45;
    } else {
        w[4] = 50;
        w[5] = 45;
    }
    // Columns 0 to 3 are left as they are: the start widths or the user's own.
}

void TDUNO_systems::TL_prepocitajClick() {
    user_step([this] {
        // The tidy-up follows both steps that may change counts, so a row standing at 0 by then is
        // gone before CP_Spocitaj runs.
        run_running_metres();
        SPC_prepocitaj_tabulku();
        Utriedit_tabulku_specifikacie();
        CP_Spocitaj();
    });
}

void TDUNO_systems::Editovatabuku1Click() {
    editovat_tabulku = !editovat_tabulku;
    GridOptions& o = Tabulka_specifikacie.Options;
    o.Editing = editovat_tabulku;
    o.AlwaysShowEditor = editovat_tabulku;
    o.RowSelect = !editovat_tabulku;
    // Set in both directions: after the first toggle, columns can be resized even when editing is
    // off again.
    o.ColSizing = true;
    o.RowMoving = true;
}

void TDUNO_systems::Doplniprzdyriadokdozoznamu1Click() {
    BomGrid& g = Tabulka_specifikacie;
    // The new row takes the current row's place and Row now points at it. It has no code yet, so a
    // tidy-up before one is entered removes it.
    insert_empty_row(g, g.Row);
}

void TDUNO_systems::ZobraziSkrystpce1Click() {
    zobr_celu_tabulku = !zobr_celu_tabulku;
    Stlpce_zobraz_skry();
}

namespace {
// One piece more or less of the current row; false when the row may not be changed.
bool step_count(BomGrid& g, Dialogs& dialogs, int step) {
    const int r = g.Row;
    if (r <= 0 || g.DataRows() < 2) {
        dialogs.message(" !!! ");
        return false;
    }
    // long long keeps one more than the largest int from overflowing.
    long long k = static_cast<long long>(Text_na_cele_cislo(g.Cell(bom::kPocet, r))) + step;
    // Going from 1 to 0 is silent; a step below 0 is held at 0 and reported.
    if (k < 0) {
        k = 0;
        dialogs.message("Upozornenie: \r" + g.Cell(bom::kKod, r) + " = 0 ks");
    }
    g.SetCell(bom::kPocet, r, std::to_string(k));
    return true;
}
}  // namespace

void TDUNO_systems::tl_m_ppClick() {
    step_count(Tabulka_specifikacie, program_.platform.dialogs, +1);
    // Noted before the recalculations, so the grid handed over holds the user's own count and not
    // what the later steps make of it.
    rucne_zmeny.note(Tabulka_specifikacie);
    run_running_metres();
    SPC_prepocitaj_tabulku();
    CP_Spocitaj();
}

// This handler does not call the tidy-up itself, unlike TL_prepocitajClick, which drops rows of
// count 0.
void TDUNO_systems::tl_m_poClick() {
    step_count(Tabulka_specifikacie, program_.platform.dialogs, -1);
    rucne_zmeny.note(Tabulka_specifikacie);
    run_running_metres();
    SPC_prepocitaj_tabulku();
    CP_Spocitaj();
}

void TDUNO_systems::TL_zmaz_riadokClick() {
    BomGrid& g = Tabulka_specifikacie;
    if (g.Row <= 0 || g.DataRows() < 2) {
        program_.platform.dialogs.message("Prvok nieje možné odstrániť");
    } else {
        delete_row(g, g.Row);
        // Deleting the last row leaves Row one past the end: of data rows 1 to 3, removing 3 moves
        // Row to 2.
        g.clamp_current();
        rucne_zmeny.note(g);
    }
    run_running_metres();
    SPC_prepocitaj_tabulku();
    CP_Spocitaj();
}

void TDUNO_systems::CH_BM_autoClick() { CH_BM_auto.Checked = !CH_BM_auto.Checked; }

void TDUNO_systems::LA_maloobchodChange() {
    // Exact match; any other text shows the columns 4 and 5.
    zobr_maloVelkoObchod = LA_maloobchod.Text == "Maloobchod";
    Stlpce_zobraz_skry();
}

void TDUNO_systems::Tabulka_specifikacieDblClick() {
    user_step([this] {
        BomGrid& g = Tabulka_specifikacie;
        // A count of "0" leaves the row's own count alone, so only the catalogue columns are
        // filled again; an empty count becomes "0".
        Doplnit_riadok_z_databazy(g, g.Cell(bom::kKod, g.Row), "0", TDatabaza::kCodeColumn);
        rucne_zmeny.note(g);
        SPC_prepocitaj_tabulku();
    });
}

void TDUNO_systems::Tabulka_specifikacieFixedCellClick(int column) {
    // The sort uses column as an index into its row copies, so an outside value must stop here.
    if (column < 0 || column >= BomGrid::kColumns) return;
    sort_by_title_click(Tabulka_specifikacie, column, sort_descending);
}

void TDUNO_systems::Tabulka_specifikacieSelectCell(int column, int row) {
    BomGrid& g = Tabulka_specifikacie;
    g.Col = column;
    g.Row = row;
    // A selected title row 0 is turned into row 1, so the handlers find a data row.
    g.clamp_current();
    // In these five columns the keys pass unfiltered; in the others Tabulka_specifikacieKeyPress
    // runs them through number_key.
    osetri_klav = !(column == 1 || column == 2 || column == 10 || column == 11 || column == 12);
}

void TDUNO_systems::Tabulka_specifikacieKeyPress(char32_t& Key) {
    if (osetri_klav) number_key(Key);
}

void TDUNO_systems::Tabulka_specifikacieKeyUp() { TL_prepocitajClick(); }

void TDUNO_systems::ZA_ED_cena_materialChange() {
    // Compares texts, not values: with a computed "10,00", a typed "10" counts as an own price.
    VlastnaCena = ZA_ED_cena_material.Text != SPC_LA_cena_bez_DPH_v.Caption;
}

void TDUNO_systems::ZA_ED_cena_materialDblClick() {
    // With the texts equal, the call after it resets VlastnaCena before the totals are reckoned.
    ZA_ED_cena_material.Text = SPC_LA_cena_bez_DPH_v.Caption;
    ZA_ED_cena_materialChange();
    CP_Spocitaj();
}

void TDUNO_systems::SKONTO_ED_vyskaDblClick() { cbxVclStyles.Visible = !cbxVclStyles.Visible; }

void TDUNO_systems::ZA_ED_KeyPress(char32_t& Key) { number_key(Key); }

}  // namespace duno
