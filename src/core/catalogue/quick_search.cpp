// The quick search over the BOM grid and the manual insertion of a catalogue element.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "base/funkcie.h"

namespace duno {

void TDUNO_systems::wire_quick_search_events() {
    doplniprvokzdatabzy1.OnClick = [this](Control&) { doplniprvokzdatabzy1Click(); };
    for (Control* c : {&CB_zoznam_SYSTEM, &CB_zoznam_DN1}) {
        c->OnChange = [this](Control& s) { CB_zoznam_SYSTEMChange(s); };
        c->OnClick = [this](Control& s) { CB_zoznam_SYSTEMChange(s); };
    }
    CB_zoznam_KOD.OnChange = [this](Control&) { CB_zoznam_KODChange(); };
    CB_zoznam_KOD.OnClick = [this](Control&) { CB_zoznam_KODChange(); };
    CB_zoznam_NAZOV.OnChange = [this](Control&) { CB_zoznam_NAZOVChange(); };
    TL_vlozit_prvok.OnClick = [this](Control&) { TL_vlozit_prvokClick(); };
    BitBtn1.OnClick = [this](Control&) { BitBtn1Click(); };
}

void TDUNO_systems::wire_catalogue_lists(TDatabaza& databaza) {
    databaza.onListsCleared = [this] {
        catalogueLists_ = {};
        CB_zoznam_KOD.Items.clear();
        CB_zoznam_NAZOV.Items.clear();
        for (Control* c : {&CB_zoznam_KOD, &CB_zoznam_NAZOV}) {
            c->ItemIndex = -1;
            c->Text.clear();
        }
    };
    databaza.onElementLoaded = [this](std::string_view code, std::string_view name) {
        CB_zoznam_KOD.Items.emplace_back(code);
        CB_zoznam_NAZOV.Items.emplace_back(name);
    };
    // A reload of an unchanged catalogue: lists still as this table's fill left them stay,
    // anything else is filled as a load fills it. Either way the choice is reset.
    databaza.onListsRefilled = [this](const CatalogueTable& tab, int elements) {
        const auto n = static_cast<size_t>(std::max(elements, 0));
        auto ends_agree = [&](const Control& list, int col) {
            return n == 0 || (list.Items.front() == tab.Cell(col, 1) &&
                              list.Items.back() == tab.Cell(col, static_cast<int>(n)));
        };
        if (!catalogueLists_.known || catalogueLists_.count != n ||
            catalogue_lists_token(tab.revision()) != catalogueLists_ ||
            !ends_agree(CB_zoznam_KOD, TDatabaza::kCodeColumn) ||
            !ends_agree(CB_zoznam_NAZOV, TDatabaza::kNameColumn)) {
            for (auto [list, col] : {std::pair{&CB_zoznam_KOD, TDatabaza::kCodeColumn},
                                     std::pair{&CB_zoznam_NAZOV, TDatabaza::kNameColumn}}) {
                list->Items.clear();
                list->Items.reserve(n);
                for (size_t k = 0; k < n; ++k)
                    list->Items.push_back(tab.Cell(col, static_cast<int>(k) + 1));
            }
            catalogueLists_ = catalogue_lists_token(tab.revision());
        }
        for (Control* c : {&CB_zoznam_KOD, &CB_zoznam_NAZOV}) {
            c->ItemIndex = -1;
            c->Text.clear();
        }
    };
}

void TDUNO_systems::doplniprvokzdatabzy1Click() {
    show_quick_search(true);
    naplnit_rychle_hladanie();
}

void TDUNO_systems::naplnit_rychle_hladanie() {
    std::vector<std::string> codes, names;
    const CatalogueTable& tab = program_.Databaza1.TAB1;
    const std::string& line = CB_zoznam_SYSTEM.Text;
    const std::string& dn = CB_zoznam_DN1.Text;
    for (int r = 1; r < tab.RowCount(); ++r) {
        if (!line.empty() && line != tab.Cell(1, r)) continue;
        if (!dn.empty() && dn != tab.Cell(6, r)) continue;
        codes.push_back(tab.Cell(TDatabaza::kCodeColumn, r));
        names.push_back(tab.Cell(TDatabaza::kNameColumn, r));
    }
    catalogueLists_ = {};
    CB_zoznam_KOD.Items = std::move(codes);
    CB_zoznam_NAZOV.Items = std::move(names);
    for (Control* c : {&CB_zoznam_KOD, &CB_zoznam_NAZOV}) {
        c->ItemIndex = -1;
        c->Text.clear();
    }
}

// A new line empties the diameter filter and offers that line's diameters; the lists are
// filled after it, so they always follow the two filters as they stand.
void TDUNO_systems::CB_zoznam_SYSTEMChange(Control& Sender) {
    if (&Sender == &CB_zoznam_SYSTEM) {
        set_sorted_items(CB_zoznam_DN1, {});
        const std::string& line = CB_zoznam_SYSTEM.Text;
        // The filter is typed text: it names a line, never a path.
        if (line.find_first_of("\\/") == std::string::npos) {
            const std::string list = cesta + "settings\\DN_" + line + ".txt";
            std::vector<std::string> items;
            if (subor_existuje(list) && read_list_lines(list, items))
                set_sorted_items(CB_zoznam_DN1, std::move(items));
        }
    }
    naplnit_rychle_hladanie();
}

namespace {
// Selects in `to` the entry at the position chosen in `from`. The lists take no typing, so a
// text that is not one of their entries counts as no choice.
void follow(Control& from, Control& to) {
    if (from.ItemIndex < 0 || static_cast<size_t>(from.ItemIndex) >= from.Items.size()) {
        from.ItemIndex = -1;
        from.Text.clear();
    }
    const int i = from.ItemIndex;
    if (i >= 0 && static_cast<size_t>(i) < to.Items.size()) {
        to.ItemIndex = i;
        to.Text = to.Items[static_cast<size_t>(i)];
    } else {
        to.ItemIndex = -1;
        to.Text.clear();
    }
}
}  // namespace

void TDUNO_systems::CB_zoznam_KODChange() { follow(CB_zoznam_KOD, CB_zoznam_NAZOV); }

void TDUNO_systems::CB_zoznam_NAZOVChange() { follow(CB_zoznam_NAZOV, CB_zoznam_KOD); }

void TDUNO_systems::TL_vlozit_prvokClick() {
    // The blank row at the current row becomes the current row.
    Doplniprzdyriadokdozoznamu1Click();
    row_origins.note(CB_zoznam_KOD.Text, RowSource::User);
    Doplnit_riadok_z_databazy(Tabulka_specifikacie, CB_zoznam_KOD.Text, "1",
                              TDatabaza::kCodeColumn);
    rucne_zmeny.note(Tabulka_specifikacie);  // the dealer's row, before anything recounts
    SPC_prepocitaj_tabulku();
    CP_Spocitaj();
    show_quick_search(false);
}

void TDUNO_systems::BitBtn1Click() { show_quick_search(false); }

}  // namespace duno
