/*
 * Turns a saved configuration into a bill of materials by replaying it on a workspace without a
 * window. The catalogue presses a line once, on first need, and keeps the resulting state as a
 * LineStart. A BomBuilder puts that state into its own workspace, replays the base settings,
 * generates the list and then applies the mask choices, the name and the count. build_bom lends
 * builders from a pool in the catalogue, so threads share the pressed lines but not a workspace.
 */
#include "config/build_bom.h"

#include <mutex>
#include <utility>

#include "base/funkcie.h"
#include "base/user_input.h"
#include "config/assembly_choices.h"
#include "config/line_choice_part.h"

namespace duno {

using namespace assembly_choices;

// The mutex guards the list only. A builder at work is not in the list, so nobody else can reach
// it.
struct Catalogue::Builders {
    std::mutex mutex;
    std::vector<std::unique_ptr<BomBuilder>> idle;
};

// Kept behind a pointer, since a once_flag can be neither copied nor moved. This also keeps the
// address of start the same when the catalogue moves.
struct Catalogue::Line {
    std::once_flag pressed;
    LineStart start;
};

LineStart LineStart::of(const AssemblyWorkspace& ws) {
    LineStart s;
    s.button = ws.line.tlacidlo;
    s.controls.reserve(ws.registry.all().size());
    // The states are stored by position, without a lookup by name, so they fit only a workspace
    // whose parts register the same controls in the same order.
    for (const Control* c : ws.registry.all()) s.controls.push_back(ControlState::of(*c));
    s.line = ws.line;
    s.module = ws.mask.spec_TABULKA;
    s.grid = ws.spec.Tabulka_specifikacie;
    s.VlastnaCena = ws.summary.VlastnaCena;
    return s;
}

void LineStart::restore(AssemblyWorkspace& ws) const {
    const std::vector<Control*>& all = ws.registry.all();
    for (size_t i = 0; i < all.size() && i < controls.size(); ++i) controls[i].restore(*all[i]);
    ws.line = line;
    ws.mask.spec_TABULKA = module;
    ws.spec.Tabulka_specifikacie = grid;
    // The snapshot holds no row origins, and the old ones belong to the rows of the grid just
    // replaced.
    ws.spec.row_origins.clear();
    ws.summary.VlastnaCena = VlastnaCena;
}

Catalogue::Catalogue() : builders_(std::make_unique<Builders>()) {}

Catalogue::Catalogue(const TDatabaza& items, std::string cesta, LineStart fresh)
    : items_(&items),
      cesta_(std::move(cesta)),
      fresh_(std::move(fresh)),
      builders_(std::make_unique<Builders>()) {
    // buttons_ and lines_ grow together: one index gives the name of a line and its state.
    for (const LineButton& b : line_definitions())
        if (b.offered) {
            buttons_.emplace_back(b.name);
            lines_.push_back(std::make_unique<Line>());
        }
    // The lists and the picture the reductions read, before any build asks.
    std::vector<std::string> list;
    int width = 0, height = 0;
    for (const std::string& button : buttons_)
        files_->list(cesta_ + "settings\\DN_" + line_definition(button)->line + ".txt", list);
    files_->list(cesta_ + "settings\\bqx red dn3.txt", list);
    for (const char* ls : {"", "R", "S"})  // the first letter of the pipe kind chosen
        files_->list(cesta_ + "settings\\rvq red dn3 " + ls + ".txt", list);
    for (const char* picture : {"obr\\BQX red 1.jpg", "obr\\RVQ red 2.jpg"})
        files_->picture_size(cesta_ + picture, width, height);
}

Catalogue::~Catalogue() = default;

// The idle builders are not taken over, because they hold a reference to the catalogue they were
// made for. The new object starts with an empty pool.
Catalogue::Catalogue(Catalogue&& other) noexcept
    : items_(other.items_),
      cesta_(std::move(other.cesta_)),
      fresh_(std::move(other.fresh_)),
      buttons_(std::move(other.buttons_)),
      lines_(std::move(other.lines_)),
      files_(std::move(other.files_)),
      builders_(std::make_unique<Builders>()) {}

Catalogue& Catalogue::operator=(Catalogue&& other) noexcept {
    items_ = other.items_;
    cesta_ = std::move(other.cesta_);
    fresh_ = std::move(other.fresh_);
    buttons_ = std::move(other.buttons_);
    lines_ = std::move(other.lines_);
    files_ = std::move(other.files_);
    // The idle builders work on the items and files held before, so they are dropped. No build may
    // be running while a catalogue is moved.
    builders_ = std::make_unique<Builders>();
    return *this;
}

const LineStart* Catalogue::line(std::string_view button) const {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] != button) continue;
        Line& l = *lines_[i];
        // The first caller presses the line while others asking for the same one wait. If the
        // press throws, the flag stays unset and the next caller tries again.
        std::call_once(l.pressed, [&] {
            // The press reads no settings; a workspace needs some.
            static const InstallationSettings kNone;
            RecordedDialogs said;
            AssemblyWorkspace ws(*items_, said, kNone, cesta_, files_.get());
            // The fresh state goes in before the press, because the press builds on it.
            fresh_.restore(ws);
            AssemblyView v = ws.view();
            press_line(v, buttons_[i]);
            l.start = LineStart::of(ws);
            l.start.button = buttons_[i];
            l.start.messages = std::move(said.shown);
        });
        return &l.start;
    }
    return nullptr;
}

BomBuilder::BomBuilder(const Catalogue& catalogue, const InstallationSettings& settings)
    : catalogue_(catalogue),
      settings_(settings),
      ws_(*catalogue.items(), dialogs_, settings, catalogue.cesta(), catalogue.files()) {}

void BomBuilder::start(const LineStart& s) {
    const std::vector<Control*>& all = ws_.registry.all();
    for (size_t i = 0; i < all.size() && i < s.controls.size(); ++i) s.controls[i].restore(*all[i]);
    ws_.line = s.line;
    // The rules only read the module table: it is copied when the line changes.
    if (moduleOf_ != &s || ws_.mask.spec_TABULKA.revision() != moduleRevision_) {
        ws_.mask.spec_TABULKA = s.module;
        moduleOf_ = &s;
        moduleRevision_ = ws_.mask.spec_TABULKA.revision();
    }
    ws_.spec.Tabulka_specifikacie = s.grid;
    ws_.spec.row_origins.clear();
    ws_.summary.VlastnaCena = s.VlastnaCena;
}

bool BomBuilder::start(std::string_view button) {
    dialogs_.shown.clear();
    const LineStart* s = catalogue_.line(button);
    if (s) start(*s);
    return s != nullptr;
}

// False means an unknown line or a missing diameter or height. In the second case the workspace
// keeps the settings made so far, which the next start overwrites.
bool BomBuilder::build(const AssemblyConfig& config) {
    dialogs_.shown.clear();
    const LineStart* s = catalogue_.line(config.line);
    if (!s) return false;
    // The window's traces of the activation are its own log's; a build writes none.
    const BezStop quiet;
    start(*s);

    // The configuration's controls, each looked up once; a name the parts lack is left out.
    std::vector<std::pair<Control*, const std::string*>> base, rest;
    for (const auto& [name, value] : config.choices) {
        Control* c = ws_.registry.find(name);
        if (!c || !is_choice(*c)) continue;
        (inside(*c, ws_.Panel_zakladne_nastavenia) ? base : rest).emplace_back(c, &value);
    }

    // The base settings as a user sets them: each through its own handler.
    for (const auto& [c, v] : base) {
        const std::string& value = *v;
        if (state_of(*c) == value) continue;
        if (c->IsToggle()) {
            // The states differ here, so a check box is clicked for either value. A radio button
            // is clicked only for "1": a click cannot untick it, and it goes off when its
            // neighbour is chosen.
            if (value == "1" || c->Kind == ControlKind::CheckBox) user_click(*c);
        } else {
            user_set_text(*c, value);
        }
    }
    if (!ws_.generate()) return false;

    // The mask's ticks are taken as they stood (they already obey the exclusions); the lists
    // then run their handlers in order, since one list fills the next, and one rebuild ends it.
    // A mask that stands as the generation left it asks for no rebuild, as in the window,
    // where nobody clicked.
    std::vector<std::pair<Control*, const std::string*>> lists;
    bool changed = false;
    for (const auto& [c, value] : rest) {
        // The name and the count wait until the end, since a rebuild writes the name anew.
        if (c == &ws_.spec.SPC_CB_mnozstvo || c == &ws_.header.SPC_meno_specifikacie) continue;
        if (c->IsToggle()) {
            // The comparison must come before the new value is set, or it would find no
            // difference.
            changed = changed || state_of(*c) != *value;
            set_quietly(*c, *value);
        } else {
            lists.emplace_back(c, value);
        }
    }
    for (auto& [c, value] : lists) {
        // Compared only now, because the handler of an earlier list may have refilled this one.
        if (c->Text == *value) continue;
        changed = true;
        set_quietly(*c, *value);
        // One handler runs, not both: the count boxes carry the same rule in OnChange and OnClick
        // and would run it twice.
        if (c->OnChange)
            c->OnChange(*c);
        else if (c->OnClick)
            c->OnClick(*c);
    }
    if (changed) {
        AssemblyView v = ws_.view();
        // The sender is the generation button, which is no option of the mask, so no tick counts
        // as the one just clicked.
        mask_option_click(v, ws_.base.MASKA_TL_vygenerovat_zostavu);
    }
    if (const std::string* name = config.choice(ws_.header.SPC_meno_specifikacie.Name))
        if (*name != ws_.header.SPC_meno_specifikacie.Text)
            user_set_text(ws_.header.SPC_meno_specifikacie, *name);
    if (const std::string* count = config.choice(ws_.spec.SPC_CB_mnozstvo.Name))
        if (*count != ws_.spec.SPC_CB_mnozstvo.Text) {
            user_set_text(ws_.spec.SPC_CB_mnozstvo, *count);
            AssemblyView v = ws_.view();
            full_recalculation(v);
        }
    return true;
}

// An empty Bom comes back when the build fails. The settings are matched by address, so they must
// stay alive and in place as long as the pool holds builders made for them.
Bom build_bom(const AssemblyConfig& config, const Catalogue& catalogue,
              const InstallationSettings& settings) {
    Catalogue::Builders& pool = catalogue.builders();
    std::unique_ptr<BomBuilder> b;
    {
        const std::lock_guard<std::mutex> lock(pool.mutex);
        for (auto it = pool.idle.begin(); it != pool.idle.end(); ++it)
            if (&(*it)->settings() == &settings) {
                b = std::move(*it);
                pool.idle.erase(it);
                break;
            }
    }
    if (!b) b = std::make_unique<BomBuilder>(catalogue, settings);
    // Built with the lock released, so builds run side by side; the pool grows to as many builders
    // as were busy at once. If the build throws, the builder is destroyed and does not return to
    // the pool.
    Bom bom = b->build(config) ? b->bom() : Bom{};
    const std::lock_guard<std::mutex> lock(pool.mutex);
    pool.idle.push_back(std::move(b));
    return bom;
}

}  // namespace duno
