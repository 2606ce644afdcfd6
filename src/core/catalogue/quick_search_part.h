#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/controls.h"
#include "base/string_grid.h"

namespace duno {

// The quick search over the BOM grid: two filters (product line, flue diameter), the parallel
// code and name lists of the catalogue rows they let through, "vložiť" and "zavrieť". The
// panel is shown and enabled together, hidden and disabled together.
struct QuickSearchPart {
    QuickSearchPart(ControlRegistry& r, Control& bomArea);

    Control SPC_rychle_vyhladanie;
    Control CB_zoznam_SYSTEM;  // editable, sorted
    Control CB_zoznam_DN1;     // editable, sorted
    Control CB_zoznam_KOD;     // choice only
    Control CB_zoznam_NAZOV;   // choice only
    Control TL_vlozit_prvok;
    Control BitBtn1;

    // Shows or hides the panel, enabling it alike.
    void show_quick_search(bool shown);
    // Replaces a sorted list's items (kept in order) and resets its text and selection.
    static void set_sorted_items(Control& list, std::vector<std::string> items);
    // Sets an editable list's text, selecting the equal item or none.
    static void set_list_text(Control& list, const std::string& text);

    // What the code and name lists looked like right after they were filled from the whole
    // catalogue: which table revision they came from and the lists' own storage and size.
    // While all of it still holds, and the lists' ends still agree with the table, refilling
    // them from that table would give the same lists: they are only ever replaced whole
    // (filled here, filtered, restored), never edited in place. The empty token matches
    // nothing.
    struct CatalogueListsToken {
        bool known = false;
        std::uint64_t epoch = 0, edits = 0;
        const std::string* codes = nullptr;
        const std::string* names = nullptr;
        size_t count = 0;
        bool operator==(const CatalogueListsToken&) const = default;
    };
    CatalogueListsToken catalogue_lists_token(const StringGrid::Revision& from) const;
    CatalogueListsToken catalogueLists_;
};

}  // namespace duno
