/*
 * Expands the catalogue into single assemblies and builds each into a price row. Listing starts a
 * line on the builder to read the diameters and heights it offers; building turns an item into a
 * configuration and collects the outputs and messages. Both use the same builder and read its
 * workspace, so results must be taken before the builder is used again.
 */
#include "generator/price_list.h"

#include <iterator>

namespace duno {

namespace {
constexpr const char* kTwoListLine = "TL_KOMBI";  // the ZENTA and the FLAV diameter apart
}

std::vector<PriceListItem> price_list_items(BomBuilder& builder, const std::string& button,
                                            const std::vector<std::string>& heights) {
    std::vector<PriceListItem> out;
    // Must precede the reads below, which take the lists of the line just started.
    if (!builder.start(button)) return out;
    const AssemblyWorkspace& ws = builder.parts();
    const BaseSettingsPart& b = ws.base;
    const std::vector<std::string> hs = heights.empty() ? b.SPC_CB_vyska.Items : heights;
    std::vector<std::pair<std::string, std::string>> dns;
    // Every ZENTA diameter is paired with every FLAV one: 2 and 3 diameters with 4 heights give 24
    // items. Other lines leave the second diameter empty.
    if (button == kTwoListLine) {
        for (const std::string& z : b.SPC_CB_dinZENTA.Items)
            for (const std::string& f : b.SPC_CB_dinFLAV.Items) dns.emplace_back(z, f);
    } else {
        for (const std::string& d : b.SPC_CB_din.Items) dns.emplace_back(d, "");
    }
    for (const auto& [d1, d2] : dns)
        for (const std::string& h : hs) out.push_back({button, ws.line.otvoreny_system, d1, d2, h});
    return out;
}

std::vector<PriceListItem> price_list_items(BomBuilder& builder,
                                            const std::vector<std::string>& heights) {
    std::vector<PriceListItem> out;
    // Empty `heights` is passed on as it is, so each line falls back on its own height list.
    for (const std::string& button : builder.catalogue().buttons()) {
        std::vector<PriceListItem> line = price_list_items(builder, button, heights);
        out.insert(out.end(), std::make_move_iterator(line.begin()),
                   std::make_move_iterator(line.end()));
    }
    return out;
}

AssemblyConfig price_list_config(const PriceListItem& item) {
    AssemblyConfig c;
    c.line = item.button;
    if (item.button == kTwoListLine) {
        c.choices.emplace_back("SPC_CB_dinZENTA", item.dn1);
        c.choices.emplace_back("SPC_CB_dinFLAV", item.dn2);
    } else {
        c.choices.emplace_back("SPC_CB_din", item.dn1);
    }
    c.choices.emplace_back("SPC_CB_vyska", item.vyska);
    return c;
}

PriceListRow build_price_list_row(BomBuilder& builder, const PriceListItem& item) {
    PriceListRow row;
    row.item = item;
    builder.build(price_list_config(item));
    const AssemblyWorkspace& ws = builder.parts();
    row.out = assembly_outputs(ws.header, ws.spec, ws.summary);
    row.hlasenia = builder.messages();
    bool anyElement = false;
    const StringGrid& g = ws.spec.Tabulka_specifikacie;
    // One non-empty cell in column 1 below row 0 is enough. Without any, a message is added, so
    // that an empty assembly doesn't pass for a clean row.
    for (int r = 1; r < g.RowCount() && !anyElement; ++r) anyElement = !g.Cell(1, r).empty();
    if (!anyElement) row.hlasenia.push_back("Zostava neobsahuje žiadny prvok.");
    return row;
}

}  // namespace duno
