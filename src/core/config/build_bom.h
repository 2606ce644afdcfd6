#pragma once

// The bill of materials as a function of the assembly a user chose: built in the assembly's
// parts on their own, from what each line button's press sets up, with no window, no shared
// state and no file read.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/controls.h"
#include "base/installation_settings.h"
#include "base/platform.h"
#include "base/string_grid.h"
#include "bom/bom.h"
#include "bom/bom_grid_model.h"
#include "config/assembly_config.h"
#include "config/assembly_workspace.h"
#include "config/installation_files.h"
#include "config/line_state.h"

namespace duno {

class TDatabaza;

// What the parts of an assembly hold: those of a new quotation before any line is pressed,
// or what a line button's press leaves there.
struct LineStart {
    std::string button;                  // the line button's control name; empty before a press
    std::vector<ControlState> controls;  // the parts' controls in a workspace's registry order
    LineState line;
    StringGrid module;  // the line's module table
    BomGrid grid;
    bool VlastnaCena = false;
    std::vector<std::string> messages;  // what the press said (a missing module, a bad list)

    // The parts of the workspace as they stand, and back into a workspace.
    static LineStart of(const AssemblyWorkspace& ws);
    void restore(AssemblyWorkspace& ws) const;
};

// Everything the bills of materials are built from: the element catalogue, the installation
// folder, each offered line's start and the small files the rules read. Read only once made,
// so builds on several threads share one: each line is pressed, in a workspace of its own
// started from the new quotation's parts, the first time any thread asks for it, and only
// once; the catalogue builds each index once, on any thread; each file is read once, the
// known ones before any build.
class Catalogue {
  public:
    Catalogue();
    // Every offered line button, from the parts of a new quotation (fresh, a start with no
    // button). The items and the folder must outlive the catalogue.
    Catalogue(const TDatabaza& items, std::string cesta, LineStart fresh);
    ~Catalogue();
    // A moved catalogue keeps no builder and no pressed line of the one it came from.
    Catalogue(Catalogue&& other) noexcept;
    Catalogue& operator=(Catalogue&& other) noexcept;

    const TDatabaza* items() const { return items_; }
    const std::string& cesta() const { return cesta_; }
    const InstallationFiles* files() const { return files_.get(); }
    // The parts of a new quotation before any press.
    const LineStart& fresh() const { return fresh_; }
    // The offered line buttons' control names, in the order of the line buttons.
    const std::vector<std::string>& buttons() const { return buttons_; }
    // The line's start, pressed on first use; null for a line the catalogue does not offer.
    const LineStart* line(std::string_view button) const;

    // The builders build_bom finished with, for its next call on any thread.
    struct Builders;
    Builders& builders() const { return *builders_; }

  private:
    struct Line;
    const TDatabaza* items_ = nullptr;
    std::string cesta_;
    LineStart fresh_;
    std::vector<std::string> buttons_;
    std::vector<std::unique_ptr<Line>> lines_;  // one for each button, pressed lazily
    std::unique_ptr<FilesReadOnce> files_ = std::make_unique<FilesReadOnce>();
    std::unique_ptr<Builders> builders_;
};

// Builds one assembly after another in a workspace of its own; each build starts from its
// line's start, so no build depends on the one before.
class BomBuilder {
  public:
    BomBuilder(const Catalogue& catalogue, const InstallationSettings& settings);
    BomBuilder(const BomBuilder&) = delete;
    BomBuilder& operator=(const BomBuilder&) = delete;

    // As a user builds it in a new quotation: the line's start, the base settings through
    // their handlers in the configuration's order, the generation, then the mask's ticks as
    // they stood, its lists through their handlers in order and, when any of them differs
    // from what the generation left, one rebuild, then the name and the number of
    // assemblies. False when the catalogue has no such line, or when the diameter or the
    // height is missing (nothing is generated; the parts stay as the line's press left them).
    bool build(const AssemblyConfig& config);
    // Only the line's start, as its press leaves the parts; false for a line not in the
    // catalogue.
    bool start(std::string_view button);

    const AssemblyWorkspace& parts() const { return ws_; }
    const Catalogue& catalogue() const { return catalogue_; }
    const InstallationSettings& settings() const { return settings_; }
    Bom bom() const { return ws_.bom(); }
    // The messages of the last build.
    const std::vector<std::string>& messages() const { return dialogs_.shown; }

  private:
    void start(const LineStart& s);
    const Catalogue& catalogue_;
    const InstallationSettings& settings_;
    RecordedDialogs dialogs_;
    AssemblyWorkspace ws_;
    const LineStart* moduleOf_ = nullptr;  // whose module table the workspace holds
    StringGrid::Revision moduleRevision_{};
};

// The bill of materials of the configuration; empty when nothing is generated. Runs in a
// builder the catalogue keeps from an earlier call (with the same settings) or in a new one.
Bom build_bom(const AssemblyConfig& config, const Catalogue& catalogue,
              const InstallationSettings& settings);

}  // namespace duno
