#pragma once

// The parts of one assembly that the mask rules, the mask-to-list step and the running metres
// read and write, without the
// window that composes them: the window builds this view over its own parts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/controls.h"
#include "base/installation_settings.h"
#include "base/platform.h"
#include "bom/spec_part.h"
#include "bom/summary_part.h"
#include "config/assembly_header_part.h"
#include "config/base_settings_part.h"
#include "config/installation_files.h"
#include "config/line_state.h"
#include "config/mask_part.h"
#include "config/running_metres_part.h"

namespace duno {

class TDatabaza;

struct AssemblyView {
    ControlRegistry& registry;
    LineState& line;
    BaseSettingsPart& base;
    AssemblyHeaderPart& header;
    MaskPart& mask;
    RunningMetresPart& metres;
    SpecPart& spec;
    SummaryPart& summary;
    const TDatabaza& catalogue;  // only read: builds on several threads share one
    Dialogs& dialogs;
    const InstallationSettings& settings;
    const std::string& cesta;  // the installation folder
    const InstallationFiles& files;
    bool* rebuilt = nullptr;  // set when the list is rebuilt from the mask

    // An option from its row of the module table: code, caption from the catalogue, tick.
    void nastav_volbu(const StringGrid& tabulka, int stlpec, Control& volba, int riadok);
    // Places a shown option below the last one; returns the height it took.
    int umiestni_volbu(int& pozicia, int medzera, Control& volba);
    // Adds the element to the list, or adds to its count, with its columns from the catalogue.
    void Pridaj_prvok_do_specifikacie(StringGrid& grid, const std::string& code,
                                      const std::string& count);
};

// A line button's press (its control name; any other name is no line): the base settings the
// line shows, its module table, logo, drawing and diameter lists. Gives the diameters the
// line's list file offered before a fixed list took their place (the quick search filters
// by them), or nothing when no line is open.
std::optional<std::vector<std::string>> press_line(AssemblyView& w, std::string_view button);

// A diameter chosen in the base settings (SPC_CB_din, or the ZENTA and FLAV lists): what it
// shows, the module column and the block types of the KAMIR lines.
void diameter_click(AssemblyView& w);

// The mask activation: the chosen line's diameter column, captions and the group rules.
void aktivuj_prvky(AssemblyView& w);

// The mask to the list: the ticked, shown options with their counts, the pipe slots, then
// the running metres and the recalculation.
void maska_to_spec(AssemblyView& w);
void pridaj_volbu_do_specifikacie(AssemblyView& w, const Control& option, const std::string& count);
// The clamp balance, the totals and the summary labels of the list.
void prepocitaj_tabulku(AssemblyView& w);
// The exclusions between options; a tick changed here counts as a click on that option.
void apply_mask_exclusions(AssemblyView& w, Control& sender);
// A click on a mask option, group box or count box: exclusions, insulation ticks, rebuild.
void mask_option_click(AssemblyView& w, Control& sender);

// The list's full recalculation ("Prepočítať", a changed number of assemblies): the running
// metres when they follow the list, the recalculation, the sort and the summary.
void full_recalculation(AssemblyView& w);

// The generation's activation: the typed height becomes the required one, then the mask is
// activated twice.
void activate_for_generation(AssemblyView& w);
// The whole list from the mask, as the generation button builds it: activation, rebuilds,
// recalculations, sorting and the summary.
void generuj_zostavu(AssemblyView& w);

// The reductions and the sub-choices of the mask: the reduction selectors, the extension
// and accessory lengths, and the heights above the roof.
void reduction_click(AssemblyView& w, Control& sender);
// The catalogue row of a BQX reduction whose code holds that name at that place, in cislo.
bool ExistujeRedukciaBQX(const AssemblyView& w, const std::string& nazov_prvku,
                         const std::string& typRD, int pozicia, int& cislo);
void extension_click(AssemblyView& w);
void rvqf_length_click(AssemblyView& w);
void roof_height_click(AssemblyView& w, Control& sender);

// The running metres: the pipe and block counts that fill the required height.
void prepocet_bezne_metre(AssemblyView& w);
// Gives every element its height in the stack of the flue whose diameter it carries.
void rozdel_vysky_dvoch_prieduchov(AssemblyView& w, const std::string& dn1, const std::string& dn2);
void rozdel_vysky_kombinovaneho_komina(AssemblyView& w, const std::string& dn1,
                                       const std::string& dn2);

}  // namespace duno
