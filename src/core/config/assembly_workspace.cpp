/*
 * Runs the mask and list rules on one assembly without a window. The constructor builds the parts
 * over one shared registry and then ties their events to the free rule functions. An event makes a
 * fresh view over the parts and hands it to its rule, which reads and writes the controls in
 * place. A caller fills the controls first, for example with take_state, then calls generate and
 * reads the list with bom.
 */
#include "config/assembly_workspace.h"

#include <utility>

namespace duno {

// The registry is declared first and the panels before the parts, because the parts register
// themselves and take the panels as parents while they are built. The catalogue, dialogs, settings
// and files are kept by reference and must outlive the workspace.
AssemblyWorkspace::AssemblyWorkspace(const TDatabaza& catalogue, Dialogs& dialogs,
                                     const InstallationSettings& settings, std::string cesta,
                                     const InstallationFiles* files)
    : Panel_zakladne_nastavenia(registry, "Panel_zakladne_nastavenia", ControlKind::Panel),
      Panel_hlavicka(registry, "Panel_hlavicka", ControlKind::Panel),
      Panel_specifikacia(registry, "Panel_specifikacia", ControlKind::Panel),
      base(registry, Panel_zakladne_nastavenia),
      header(registry, Panel_hlavicka, Panel_specifikacia),
      mask(registry, Panel_specifikacia),
      metres(registry),
      spec(registry),
      summary(registry),
      catalogue_(catalogue),
      dialogs_(dialogs),
      settings_(settings),
      cesta_(std::move(cesta)),
      files_(files ? *files : FilesAsTheyAre::instance()) {
    wire_events();
}

// The view holds references into this workspace and owns nothing, so it costs little to make per
// event but must not be kept after the workspace is gone.
AssemblyView AssemblyWorkspace::view() {
    return AssemblyView{registry, line,       base,     header,    mask,   metres, spec,
                        summary,  catalogue_, dialogs_, settings_, cesta_, files_};
}

// The same events the window wires between these parts, without its user steps: a workspace
// has no user whose changes a rebuild must keep.
void AssemblyWorkspace::wire_events() {
    // The handlers capture this, so they would point at the wrong object after a copy.
    auto option = [this](Control& c) {
        AssemblyView v = view();
        mask_option_click(v, c);
    };
    for (const MaskGroup& g : mask.mask_groups()) {
        g.box->OnClick = option;
        for (Control* o : g.options) o->OnClick = option;
    }
    for (Control* c : mask.count_boxes()) {
        c->OnClick = option;
        c->OnChange = option;
    }
    for (Control* c : {&base.SPC_CB_din, &base.SPC_CB_dinZENTA, &base.SPC_CB_dinFLAV}) {
        auto diameter = [this](Control&) {
            AssemblyView v = view();
            diameter_click(v);
        };
        c->OnClick = diameter;
        c->OnChange = diameter;
    }
    for (Control* c : {&mask.dR_DN1, &mask.dR_DN3, &mask.dCB_LS, &mask.dCB_RTYP})
        c->OnClick = [this](Control& s) {
            AssemblyView v = view();
            reduction_click(v, s);
        };
    mask.dcb_predlzenie.OnClick = [this](Control&) {
        AssemblyView v = view();
        extension_click(v);
    };
    mask.dcb_prisl_DLZ.OnClick = [this](Control&) {
        AssemblyView v = view();
        rvqf_length_click(v);
    };
    for (Control* c : {&mask.CB_nadstresna1, &mask.CB_nadstresna2, &mask.CB_nadstresna3})
        c->OnClick = [this](Control& s) {
            AssemblyView v = view();
            roof_height_click(v, s);
        };
    spec.on_running_metres = [this] {
        AssemblyView v = view();
        prepocet_bezne_metre(v);
    };
}

void AssemblyWorkspace::take_state(const ControlRegistry& from, const LineState& fromLine,
                                   const StringGrid& moduleTable) {
    // A control with no namesake in the other registry keeps the state it has.
    for (Control* c : registry.all())
        if (const Control* src = from.find(c->Name)) ControlState::of(*src).restore(*c);
    line = fromLine;
    mask.spec_TABULKA = moduleTable;
}

bool AssemblyWorkspace::generate() {
    // Tested before the view is made, so a refusal leaves the list and the mask as they were.
    if (base.SPC_CB_din.Text.empty() || base.SPC_CB_vyska.Text.empty()) return false;
    AssemblyView v = view();
    generuj_zostavu(v);
    return true;
}

}  // namespace duno
