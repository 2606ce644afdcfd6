#pragma once

// The parts of one assembly on their own, with no window: a registry of their controls, the
// events between them wired to the same rules the window runs, and the view the rules work
// on. The catalogue, the dialogs and the installation settings are the caller's.

#include <string>

#include "base/controls.h"
#include "base/installation_settings.h"
#include "base/platform.h"
#include "bom/bom.h"
#include "bom/spec_part.h"
#include "bom/summary_part.h"
#include "config/assembly_header_part.h"
#include "config/assembly_view.h"
#include "config/base_settings_part.h"
#include "config/line_state.h"
#include "config/mask_part.h"
#include "config/running_metres_part.h"

namespace duno {

class TDatabaza;

class AssemblyWorkspace {
  public:
    // Without files given, the files are read as they are at every question.
    AssemblyWorkspace(const TDatabaza& catalogue, Dialogs& dialogs,
                      const InstallationSettings& settings, std::string cesta,
                      const InstallationFiles* files = nullptr);
    AssemblyWorkspace(const AssemblyWorkspace&) = delete;
    AssemblyWorkspace& operator=(const AssemblyWorkspace&) = delete;

    ControlRegistry registry;

    // The panels the parts' controls sit on.
    Control Panel_zakladne_nastavenia;
    Control Panel_hlavicka;
    Control Panel_specifikacia;

    BaseSettingsPart base;
    AssemblyHeaderPart header;
    LineState line;
    MaskPart mask;
    RunningMetresPart metres;
    SpecPart spec;
    SummaryPart summary;

    // Takes every control state of these parts from the controls of the same names in
    // another registry (a window's), with the line and the module table.
    void take_state(const ControlRegistry& from, const LineState& fromLine,
                    const StringGrid& moduleTable);
    // The generation: the whole list from the mask, as the generation button builds it;
    // false, with nothing done, while the diameter or the height is not chosen.
    bool generate();
    Bom bom() const { return spec.bom(); }
    AssemblyView view();

  private:
    void wire_events();
    const TDatabaza& catalogue_;
    Dialogs& dialogs_;
    const InstallationSettings& settings_;
    std::string cesta_;
    const InstallationFiles& files_;
};

}  // namespace duno
