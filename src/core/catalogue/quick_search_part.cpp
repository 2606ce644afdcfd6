/*
 * Builds the quick search panel and keeps each list's items, text and selection in step. The
 * constructor starts it hidden and fills the product line filter through the methods that later
 * changes use too; the token is a snapshot that tells whether the catalogue lists are still as
 * filled.
 */
#include "catalogue/quick_search_part.h"

#include <algorithm>

namespace duno {
namespace {
using K = ControlKind;
}

QuickSearchPart::QuickSearchPart(ControlRegistry& r, Control& bomArea)
    : SPC_rychle_vyhladanie(r, "SPC_rychle_vyhladanie", K::Panel, &bomArea),
      CB_zoznam_SYSTEM(r, "CB_zoznam_SYSTEM", K::ComboBox, &SPC_rychle_vyhladanie),
      CB_zoznam_DN1(r, "CB_zoznam_DN1", K::ComboBox, &SPC_rychle_vyhladanie),
      CB_zoznam_KOD(r, "CB_zoznam_KOD", K::ComboBox, &SPC_rychle_vyhladanie),
      CB_zoznam_NAZOV(r, "CB_zoznam_NAZOV", K::ComboBox, &SPC_rychle_vyhladanie),
      TL_vlozit_prvok(r, "TL_vlozit_prvok", K::Button, &SPC_rychle_vyhladanie),
      BitBtn1(r, "BitBtn1", K::Button, &SPC_rychle_vyhladanie) {
    SPC_rychle_vyhladanie.Caption = "Rýchle vyhľadanie prvku v databáze";
    show_quick_search(false);
    // Sorting puts both empty entries first, so BQX is item 2, FLAV 3 and RVQ 4.
    set_sorted_items(CB_zoznam_SYSTEM,
                     {"", "", "BQX", "RVQ", "RVQF", "RVQM", "FLAV", "ZENTA", "ZENTA-FLAV"});
    TL_vlozit_prvok.Caption = "vložiť";
    BitBtn1.Caption = "zavrieť";
}

void QuickSearchPart::show_quick_search(bool shown) {
    SPC_rychle_vyhladanie.Visible = shown;
    SPC_rychle_vyhladanie.Enabled = shown;
}

void QuickSearchPart::set_sorted_items(Control& list, std::vector<std::string> items) {
    std::stable_sort(items.begin(), items.end());
    list.Items = std::move(items);
    // Replacing the items resets the list, its typed text included.
    list.Text.clear();
    list.ItemIndex = -1;
}

QuickSearchPart::CatalogueListsToken QuickSearchPart::catalogue_lists_token(
    const StringGrid::Revision& from) const {
    CatalogueListsToken t;
    // Lists of unequal length cannot be parallel; their snapshot stays unknown, which makes the
    // next reload refill them.
    t.known = CB_zoznam_KOD.Items.size() == CB_zoznam_NAZOV.Items.size();
    t.epoch = from.epoch;
    t.edits = from.edits;
    // The addresses serve only for comparison: a list moved to other storage stops matching even
    // at the same count.
    t.codes = CB_zoznam_KOD.Items.data();
    t.names = CB_zoznam_NAZOV.Items.data();
    t.count = CB_zoznam_KOD.Items.size();
    return t;
}

void QuickSearchPart::set_list_text(Control& list, const std::string& text) {
    list.Text = text;
    // The first equal item wins; a text not in the list stays as set, with no selection.
    auto it = std::find(list.Items.begin(), list.Items.end(), text);
    list.ItemIndex = it == list.Items.end() ? -1 : static_cast<int>(it - list.Items.begin());
}

}  // namespace duno
