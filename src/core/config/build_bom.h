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

// What a line button's press leaves in the parts of an assembly of a new quotation.
struct LineStart {
    std::string button;                  // the line button's control name
    std::vector<ControlState> controls;  // the parts' controls in a workspace's registry order
    LineState line;
    StringGrid module;  // the line's module table
    BomGrid grid;
    bool VlastnaCena = false;
};

// Everything the bills of materials are built from: the element catalogue, the installation
// folder, each visible line's start and the small files the rules read. Only read while
// building, so builds on several threads share one (the catalogue builds each index once,
// on any thread; each file is read once, the known ones before any build).
struct Catalogue {
    Catalogue();
    ~Catalogue();
    // A moved catalogue keeps no builder of the one it came from.
    Catalogue(Catalogue&& other) noexcept;
    Catalogue& operator=(Catalogue&& other) noexcept;

    const TDatabaza* items = nullptr;
    std::string cesta;
    std::vector<LineStart> lines;  // in the order of the line buttons
    std::unique_ptr<FilesReadOnce> files = std::make_unique<FilesReadOnce>();

    const LineStart* line(std::string_view button) const;

    // The builders build_bom finished with, for its next call on any thread.
    struct Builders;
    std::unique_ptr<Builders> builders;
};

// The messages of a build in their order; a question is answered No (or Cancel), an input
// box is cancelled, as in a run without a user.
class RecordedDialogs : public Dialogs {
  public:
    void message(const std::string& text) override { shown.push_back(text); }
    DialogResult confirm(const std::string& text, DialogButtons buttons) override;
    bool input(const std::string& title, const std::string& prompt, std::string&, bool) override {
        shown.push_back(title + ": " + prompt);
        return false;
    }
    bool openFile(const FileDialogOptions&, std::string&) override { return false; }
    bool saveFile(const FileDialogOptions&, std::string&) override { return false; }
    std::vector<std::string> shown;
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
