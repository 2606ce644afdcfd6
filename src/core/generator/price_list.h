#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/line_choice_part.h"
#include "generator/assembly_outputs.h"

namespace duno {

class TDUNO_systems;

// One assembly of the price list: a line button, its diameter (ZENTA-FLAV: the ZENTA and the
// FLAV diameter) and the requested height.
struct PriceListItem {
    const LineButton* line = nullptr;
    std::string dn1, dn2;
    std::string vyska;
};

struct PriceListRow {
    PriceListItem item;
    AssemblyOutputs out;
    std::vector<std::string> hlasenia;  // messages the build showed; empty when clean
};

// Builds the assemblies of a price list through the main window's handlers. The line button
// (which reloads the catalogue and the module file) is pressed only when the line changes,
// in the window as a new quotation has it; every assembly then starts from the window as
// that press left it, so its result does not depend on the assemblies built before it.
class PriceList {
  public:
    // take_messages returns the messages shown since its last call and forgets them.
    PriceList(TDUNO_systems& m, std::function<std::vector<std::string>()> take_messages);
    ~PriceList();
    PriceList(const PriceList&) = delete;
    PriceList& operator=(const PriceList&) = delete;

    // Every visible line, every diameter its button offers, every height given (empty: every
    // item of SPC_CB_vyska), in the order of the line buttons.
    std::vector<PriceListItem> items(const std::vector<std::string>& heights);
    PriceListRow build(const PriceListItem& item);

  private:
    struct Snapshot;
    void take(Snapshot& s) const;
    void restore(const Snapshot& s);
    void press(const LineButton* line);
    TDUNO_systems& m_;
    std::function<std::vector<std::string>()> take_messages_;
    const LineButton* pressed_ = nullptr;
    std::unique_ptr<Snapshot> fresh_;       // the new quotation before any line was chosen
    std::unique_ptr<Snapshot> afterPress_;  // right after the press of pressed_
};

}  // namespace duno
