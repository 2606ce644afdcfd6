#pragma once

#include <string>

#include "base/platform.h"
#include "bom/bom.h"
#include "bom/bom_grid_model.h"

namespace duno {

class TDatabaza;

// What the recalculation of the bill of materials reads and writes, and nothing else of the
// window: the line, the clamp settings, the VAT and the number of assemblies as their texts,
// the grid with its row origins, the catalogue (read only) and the dialogs a missing element
// is reported in.
struct RecalculationView {
    const std::string& line;     // otvoreny_system
    bool running_metres_auto;    // CH_BM_auto: the clamp balance follows the pipes
    const std::string& clamp;    // BM_p4: the clamp code of the pipe joints
    const std::string& clamp50;  // d_spona50's hint: the BQX clamp bought in threes
    const std::string& vat;      // ZA_ED_DPH, per cent
    const std::string& count;    // SPC_CB_mnozstvo, the number of assemblies
    bool two_stacks;             // ZENTA with two flues of one diameter: half the height
    BomGrid& grid;
    RowOrigins& origins;
    const TDatabaza& catalogue;
    Dialogs& dialogs;
};

// The summary of one assembly and of all of them, as the labels show it.
struct RecalculationResult {
    std::string price, price_vat;          // one assembly, without and with VAT
    std::string price_all, price_vat_all;  // all assemblies
    std::string weight, weight_all;        // whole kilograms
    std::string height;                    // metres of the pipes' lengths
};

// The clamp balance, the rows' products and the totals; the grid is filled from its bill of
// materials.
RecalculationResult recalculate(const RecalculationView& v);

}  // namespace duno
