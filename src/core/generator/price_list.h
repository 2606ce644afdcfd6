#pragma once

#include <string>
#include <vector>

#include "config/assembly_config.h"
#include "config/build_bom.h"
#include "generator/assembly_outputs.h"

namespace duno {

// One assembly of the price list: a line button, its diameter (ZENTA-FLAV: the ZENTA and the
// FLAV diameter) and the requested height.
struct PriceListItem {
    std::string button;  // the line button's control name
    std::string line;    // the line's identifier
    std::string dn1, dn2;
    std::string vyska;
};

struct PriceListRow {
    PriceListItem item;
    AssemblyOutputs out;
    std::vector<std::string> hlasenia;  // messages the build showed; empty when clean
};

// Every line of the catalogue, every diameter its button offers, every height given (empty:
// every item of SPC_CB_vyska), in the order of the line buttons.
std::vector<PriceListItem> price_list_items(BomBuilder& builder,
                                            const std::vector<std::string>& heights);
// The same for one line button (nothing for a line the catalogue does not offer).
std::vector<PriceListItem> price_list_items(BomBuilder& builder, const std::string& button,
                                            const std::vector<std::string>& heights);
// The item as a configuration: its line button, its diameter lists and its height.
AssemblyConfig price_list_config(const PriceListItem& item);
// The item built from its configuration alone, so its row does not depend on what the
// builder built before.
PriceListRow build_price_list_row(BomBuilder& builder, const PriceListItem& item);

}  // namespace duno
