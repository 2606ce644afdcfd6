// A differential soak: a seeded random walk of user actions through the real main window,
// mirrored on a second program without widgets that is driven as the command line and the
// core tests drive the models. After every action what the window shows must be what the
// second program's models hold; a difference is shrunk to the shortest action list that still
// shows it and printed.
//
// DUNO_SOAK_ACTIONS (default 2000, fewer under the sanitizers), DUNO_SOAK_SEED and
// DUNO_SOAK_SEGMENT (actions between fresh programs, default 250) set the walk.
// DUNO_SOAK_AVOID (comma-separated NAME or NAME=TEXT) keeps the walk off controls, items or
// typed texts, to look past a known difference. DUNO_SOAK_REPLAY names a file holding a
// printed action list to play instead of a walk; DUNO_SOAK_DEBUG prints, after every action
// played, both grids, the focus and the handlers the window ran.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "bom/bom_rows.h"
#include "support/gui_harness.h"
#include "support/sample_copy.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ itself, while Clang answers through __has_feature. The second
// test is nested, not joined with &&, because a preprocessor without __has_feature could not parse
// the call on the same line.
#define DUNO_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DUNO_SOAK_SANITIZED 1
#endif
#endif

using namespace duno;

namespace {

// Actions of a walk, and replayed actions a difference's shrinking may take.
#ifdef DUNO_SOAK_SANITIZED
constexpr long kDefaultActions = 600, kShrinkBudget = 4000;
#else
// The budget is compared with the count of actions handed to play, including those the window did
// not offer. It is checked between replays, so a replay already under way runs to its end and may
// pass the limit by the length of one list.
constexpr long kDefaultActions = 2000, kShrinkBudget = 30000;
#endif
// Fixed, so that runs without DUNO_SOAK_SEED draw from the same random sequence. The number is
// even, which gives segment 0 role "1", segment 1 role "0" and so on; 2000 actions in segments of
// 250 make eight segments, four for each role.
constexpr unsigned kDefaultSeed = 20261220;
constexpr long kDefaultSegment = 250;
// Given to the window alone. The headless program takes the width and height the window's model
// holds after its start, so both models lay themselves out for the same size.
const QSize kWindowSize(1400, 900);

// Returns the fallback when the variable is unset, empty, negative or followed by other
// characters: "500" gives 500, "500x" stops at the x and gives the fallback. Zero is accepted, so
// callers that cannot work with 0 have to raise it themselves.
long env_number(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n >= 0 ? n : fallback;
}

// Both conversions go through UTF-8, so captions with Slovak letters compare equal whether they
// come from a widget or from a model's std::string.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// Both programs share the process-wide program folder and clock; each action runs with its
// own installation in place.
void enter(testing::TempInstallation& inst) {
    // Must run before either program is touched. Pair::run enters the window's installation, then
    // the headless one, then the window's again, so that events handled between two actions find
    // the window's folder and clock in place.
    nastav_cestu(inst.folder);
    program_context().clock = &inst.clock;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. An empty search text would match at each position and is
// returned unchanged. With "/t/i" replaced by "$INST", "/t/i/ponuky" becomes "$INST/ponuky".
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Actions

enum class Kind {
    // The order counts: kind_name uses the value as an index into its table. A new kind also needs
    // a phrase in describe, a pattern in parse_actions and a case in both guiRun and headRun,
    // otherwise it cannot be printed, replayed or mirrored.
    Click,
    Choose,
    Type,
    Menu,
    GridClick,
    GridEdit,
    GridMenu,
    GridTitle,
    GridDouble,
    TabKey,
    Page,
};

// One user step, played first on the window and then on the headless model. Rows and columns count
// from 0 as drawn, while the model grid keeps its titles in row 0 and starts its drawn columns at
// 1, so row 0, column 2 here is model row 1, column 3. Fields a kind does not use keep their
// defaults.
struct Action {
    Kind kind = Kind::Click;
    std::string target;    // control name; for grid menus the menu item
    std::string text;      // the item chosen or the keys typed
    int row = 0, col = 0;  // grid cell as drawn (row -1: the empty area under the rows)
    bool escape = false;   // a grid edit ends with Escape instead of Enter
    // What the dialogs answer, the same on both sides; files are in the installation's
    // quotation folder.
    std::vector<DialogResult> confirms;
    // File names without a folder. Pair::run turns them into a path inside the installation of the
    // side being driven, so both programs get the same name in different places. Empty means that
    // no answer is queued for that dialog.
    std::string save, open;
};

// Which of the scripted answers an action used.
struct Used {
    // Counted from the front of Action::confirms, in the order in which the questions came.
    // Describing only the used answers keeps a printed list free of those that played no part.
    size_t confirms = 0;
    bool save = false, open = false;
};

// The three words are what the answer pattern in parse_actions reads back, so they have to change
// together.
const char* answer_name(DialogResult r) {
    switch (r) {
        case DialogResult::Yes:
            return "Yes";
        case DialogResult::No:
            return "No";
        case DialogResult::Cancel:
            return "Cancel";
        default:
            return "?";
    }
}

// Writes the phrase that parse_actions reads back, so a change of wording here needs the same
// change in its patterns. Rows and columns are printed from 0, as stored. A null `used` leaves out
// the bracket with the dialog answers.
std::string describe(const Action& a, const Used* used) {
    std::string d;
    switch (a.kind) {
        case Kind::Click:
            d = "click " + a.target;
            break;
        case Kind::Choose:
            d = "choose \"" + a.text + "\" in " + a.target;
            break;
        case Kind::Type:
            d = "type \"" + a.text + "\" into " + a.target;
            break;
        case Kind::Menu:
            d = "menu " + a.target;
            break;
        case Kind::GridClick:
            d = "click grid row " + std::to_string(a.row) + " column " + std::to_string(a.col);
            break;
        case Kind::GridEdit:
            d = "type \"" + a.text + "\" into grid row " + std::to_string(a.row) + " count, then " +
                (a.escape ? "Escape" : "Enter");
            break;
        case Kind::GridMenu:
            d = "grid menu " +
                (a.row < 0 ? std::string("under the rows") : "on row " + std::to_string(a.row)) +
                ": " + a.target;
            break;
        case Kind::GridTitle:
            d = "click grid title of column " + std::to_string(a.col);
            break;
        case Kind::GridDouble:
            d = "double-click grid row " + std::to_string(a.row) + " column " +
                std::to_string(a.col);
            break;
        case Kind::TabKey:
            d = "press Tab";
            break;
        case Kind::Page:
            d = "click tab " + std::to_string(a.col) + " of " + a.target;
            break;
    }
    // With confirms {Yes, No} of which one was asked for, and a save to A.dcx, the line ends in
    // [answer Yes; save as "A.dcx"]. The unused No is left out, so a replay of the printed line
    // queues one answer.
    if (used && (used->confirms || used->save || used->open)) {
        std::string answers;
        auto add = [&](const std::string& part) {
            answers += (answers.empty() ? "" : "; ") + part;
        };
        for (size_t i = 0; i < used->confirms && i < a.confirms.size(); ++i)
            add(std::string("answer ") + answer_name(a.confirms[i]));
        if (used->save) add("save as \"" + a.save + "\"");
        if (used->open) add("open \"" + a.open + "\"");
        d += "   [" + answers + "]";
    }
    return d;
}

// An action list as printed (numbered lines, the role from a "role N" line), for replaying a
// reported difference: DUNO_SOAK_REPLAY names the file.
bool parse_actions(const std::string& file, std::string& role, std::vector<Action>& actions) {
    // Fails only when the file cannot be opened. Lines that are no numbered action are passed
    // over, so a whole printed report can be fed in, heading and differences included. `role`
    // keeps the caller's value when no line names one; the actions are appended to the list.
    std::ifstream in(file);
    if (!in) return false;
    // The action patterns are anchored at both ends and \w+ takes no blank, so "click grid row 0
    // column 2" cannot pass for a click on a control named "grid". The role and answer patterns
    // are unanchored because they look for a part inside a longer line.
    static const QRegularExpression roleLine("role (\\d)"),
        numbered("^\\s*\\d+\\.\\s+(.*?)\\s*(?:\\[(.*)\\])?\\s*$"), click("^click (\\w+)$"),
        choose("^choose \"(.*)\" in (\\w+)$"), type("^type \"(.*)\" into (\\w+)$"),
        menu("^menu (\\w+)$"), gridClick("^click grid row (\\d+) column (\\d+)$"),
        gridEdit("^type \"(.*)\" into grid row (\\d+) count, then (Escape|Enter)$"),
        gridMenu("^grid menu (?:on row (\\d+)|under the rows): (\\w+)$"),
        gridTitle("^click grid title of column (\\d+)$"),
        gridDouble("^double-click grid row (\\d+) column (\\d+)$"), tabKey("^press Tab$"),
        page("^click tab (\\d+) of (\\w+)$"), answer("answer (Yes|No|Cancel)"),
        save("save as \"([^\"]*)\""), open("open \"([^\"]*)\"");
    std::string line;
    while (std::getline(in, line)) {
        const QString l = q(line);
        // Finds the role inside a heading such as "seed 5, segment 0, role 0 (dealer)". Numbered
        // lines are excluded, so text typed in an action cannot change the role.
        if (auto m = roleLine.match(l); m.hasMatch() && !numbered.match(l).hasMatch()) {
            role = s(m.captured(1));
            continue;
        }
        const auto n = numbered.match(l);
        if (!n.hasMatch()) continue;
        // The lazy first group of `numbered` leaves a closing bracket to the second one: "1. click
        // X   [answer Yes]" splits into "click X" and "answer Yes". Without a bracket the second
        // group is empty, and the answer patterns below find nothing.
        const QString what = n.captured(1), answers = n.captured(2);
        Action a;
        if (auto m = gridEdit.match(what); m.hasMatch()) {
            a.kind = Kind::GridEdit;
            a.text = s(m.captured(1));
            a.row = m.captured(2).toInt();
            a.escape = m.captured(3) == "Escape";
        } else if (auto m = gridClick.match(what); m.hasMatch()) {
            a.kind = Kind::GridClick;
            a.row = m.captured(1).toInt();
            a.col = m.captured(2).toInt();
        } else if (auto m = gridMenu.match(what); m.hasMatch()) {
            a.kind = Kind::GridMenu;
            // An empty first group means the "under the rows" wording, which is stored as row -1.
            a.row = m.captured(1).isEmpty() ? -1 : m.captured(1).toInt();
            a.target = s(m.captured(2));
        } else if (auto m = gridDouble.match(what); m.hasMatch()) {
            a.kind = Kind::GridDouble;
            a.row = m.captured(1).toInt();
            a.col = m.captured(2).toInt();
        } else if (tabKey.match(what).hasMatch()) {
            a.kind = Kind::TabKey;
        } else if (auto m = page.match(what); m.hasMatch()) {
            a.kind = Kind::Page;
            a.col = m.captured(1).toInt();
            a.target = s(m.captured(2));
        } else if (auto m = gridTitle.match(what); m.hasMatch()) {
            a.kind = Kind::GridTitle;
            a.col = m.captured(1).toInt();
        } else if (auto m = choose.match(what); m.hasMatch()) {
            a.kind = Kind::Choose;
            a.text = s(m.captured(1));
            a.target = s(m.captured(2));
        } else if (auto m = type.match(what); m.hasMatch()) {
            a.kind = Kind::Type;
            a.text = s(m.captured(1));
            a.target = s(m.captured(2));
        } else if (auto m = menu.match(what); m.hasMatch()) {
            a.kind = Kind::Menu;
            a.target = s(m.captured(1));
        } else if (auto m = click.match(what); m.hasMatch()) {
            a.kind = Kind::Click;
            a.target = s(m.captured(1));
        } else {
            // Lines that fit no pattern are dropped. That includes those printed with "(not
            // offered in this replay)", because the note stays part of the phrase and the end
            // anchors then fail; such actions did nothing in the run that was printed.
            continue;
        }
        // The answers are queued in printed order, which is the order in which the dialogs took
        // them. The list holds just those that were used, so a question the replay asks beyond
        // them finds no scripted answer.
        for (auto it = answer.globalMatch(answers); it.hasNext();) {
            const QString r = it.next().captured(1);
            a.confirms.push_back(r == "Yes"  ? DialogResult::Yes
                                 : r == "No" ? DialogResult::No
                                             : DialogResult::Cancel);
        }
        if (auto m = save.match(answers); m.hasMatch()) a.save = s(m.captured(1));
        if (auto m = open.match(answers); m.hasMatch()) a.open = s(m.captured(1));
        actions.push_back(a);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// What the toolkit decides: the window runs recalculations when focus enters or leaves the
// grid, enters or leaves a summary field or enters the number of assemblies, and hands the
// grid's current cell to the model when it moves. Where focus goes (the clicked widget, the
// next one when the focused widget hides) and where the current cell goes when nobody clicked
// a cell (a column hidden under it, focus entering the grid) is the toolkit's business, so
// the trace records what the window saw and the headless program does the same.

struct Effect {
    // The order is tied to the `effects` table in Pair::debug, which is indexed with this value.
    enum What { GridRefresh, Totals, Recount, Skipped, CurrentCell } what;
    int row = 0, col = 0;  // CurrentCell: as drawn
    // Carried as a name, not as a pointer, because the window and the headless program have
    // separate controls; headRun looks the name up in the headless registry.
    std::string field;     // Totals: the summary field the focus entered or left
    bool enter = false;
    Effect(What w, int r = 0, int c = 0, std::string f = {}, bool in = false)
        : what(w), row(r), col(c), field(std::move(f)), enter(in) {}
};

// Tells focus moved by mouse, Tab or shortcut from focus moved by code, by a pop-up or by the
// window becoming active. Trace records summary and assembly-count effects for the first group
// only, so the re-activation in Pair::settle adds none through those fields.
bool users_move(Qt::FocusReason r) {
    return r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
           r == Qt::ShortcutFocusReason;
}

// Records effects between begin() and end() as a list of steps; next() opens a new step, so
// headRun can place each effect before or after the handler it belongs to. Grid refreshes are
// taken from focusChanged in two halves, one connected before the grid's own handler and one after
// it, which together show whether that handler did anything. One object serves all program pairs
// in turn, and watch() points it at the current grid.
class Trace : public QObject {
  public:
    Trace() {
        qApp->installEventFilter(this);
        // Connected before any grid exists, so this runs before the grid's own handler.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            // Between two programs there is no grid. Nothing may be pushed then, because the
            // second handler, which takes entries off again, lives only as long as a grid.
            if (!grid_) return;
            auto inside = [this](QWidget* w) { return w == grid_ || grid_->isAncestorOf(w); };
            Pending p;
            // A cell editor or the viewport counts as inside, so focus moving from a cell to its
            // editor is no crossing. A null side means focus came from or went to no widget of the
            // application, which is not counted either. Outside a recording there may be no step
            // to write to, hence on_.
            if (on_ && old && now && inside(old) != inside(now)) {
                // The revision is read before the grid's handler can change the model. The
                // position is that of the effect pushed on the next line, so the second handler
                // can find it again and mark it.
                p = {true, revision_(), steps_.size() - 1, steps_.back().size()};
                steps_.back().push_back({Effect::GridRefresh});
            }
            // Pushed for focus changes that are no crossing too. The second handler takes one
            // entry off per signal, and without an entry for each the two would fall out of step.
            pending_.push_back(p);
        });
    }
    // The grid of the window now driven, the revision and current cell of the grid its model
    // holds, the summary fields and the number of assemblies.
    void watch(QTableWidget* grid, std::function<StringGrid::Revision()> revision,
               std::function<std::pair<int, int>()> current, std::set<QObject*> totals,
               QObject* count) {
        // Called with the window's grid when a program has started, and with nulls before it is
        // destroyed. The callbacks read the window's model directly, so they must not outlive it.
        // The connections made below have the grid as their context and end with it.
        grid_ = grid;
        revision_ = std::move(revision);
        current_ = std::move(current);
        totals_ = std::move(totals);
        count_ = count;
        // An entry left by an earlier program would otherwise be matched with the first focus
        // change of this one.
        pending_.clear();
        if (!grid) return;
        // After the grid's handler: a refresh it skipped (it is drawing) left the grid's
        // model as it was, and the headless program skips it as well.
        connect(qApp, &QApplication::focusChanged, grid, [this] {
            // The entries form a stack because a grid handler can move the focus itself: the inner
            // focusChanged then runs both handlers to the end before the outer one reaches this
            // point, and the last entry is the inner one's.
            if (pending_.empty()) return;
            const Pending p = pending_.back();
            pending_.pop_back();
            // An unchanged revision means that the grid's handler did nothing. If the revision was
            // 7 before and is still 7, the refresh becomes Skipped; if it is 8 by now, it stays a
            // refresh that headRun has to repeat. The step check guards against an entry whose
            // recording has been replaced meanwhile.
            if (p.cross && on_ && p.step < steps_.size() && revision_() == p.before)
                steps_[p.step][p.index].what = Effect::Skipped;
        });
        // A current cell that moved without a click on a cell, and reached the model.
        connect(grid, &QTableWidget::currentCellChanged, grid, [this](int row, int col) {
            // Negative numbers mean that the grid has no current cell. Moves made by the driver's
            // own click are left out because headRun selects that cell itself, and recording them
            // too would run the selection handler twice.
            if (!on_ || clicking_ || row < 0 || col < 0) return;
            if (current_() == std::pair(row + 1, col + 1))
                steps_.back().push_back({Effect::CurrentCell, row, col});
        });
    }
    void begin() {
        // Starts with one empty step, so steps_.back() is valid for as long as on_ is set. What an
        // earlier recording left is thrown away.
        steps_.assign(1, {});
        on_ = true;
    }
    void next() {
        // Ignored outside a recording, so helpers may call it without asking whether one is
        // running.
        if (on_) steps_.emplace_back();
    }
    // While the driver's own click on a cell moves the current cell.
    void clicking(bool on) { clicking_ = on; }
    // Hands the steps over and leaves the recorder off. steps_ is in a moved-from state
    // afterwards, which is why begin() assigns it afresh and the handlers look at on_ first.
    std::vector<std::vector<Effect>> end() {
        on_ = false;
        clicking_ = false;
        return std::move(steps_);
    }

  protected:
    // Installed on the application, so it sees focus events before the widgets do. It records and
    // passes on the base class's answer, so no event is held back. The type is checked before the
    // cast to QFocusEvent.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (on_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
            users_move(static_cast<QFocusEvent*>(e)->reason())) {
            // The widget's object name is the control's name in the registry, which headRun uses
            // to run the enter or leave handler of the same field.
            if (totals_.count(o))
                steps_.back().push_back({Effect::Totals, 0, 0, o->objectName().toStdString(),
                                         e->type() == QEvent::FocusIn});
            if (o == count_ && e->type() == QEvent::FocusIn)
                steps_.back().push_back({Effect::Recount});
        }
        return QObject::eventFilter(o, e);
    }

  private:
    // Refers to an effect by step and index because the vectors grow while a focus change is being
    // handled, and a pointer into them would not survive that. `before` has a meaning only when
    // `cross` is set.
    struct Pending {
        bool cross = false;
        StringGrid::Revision before{};
        size_t step = 0, index = 0;
    };
    bool on_ = false, clicking_ = false;
    QTableWidget* grid_ = nullptr;
    std::function<StringGrid::Revision()> revision_;
    std::function<std::pair<int, int>()> current_;
    std::set<QObject*> totals_;
    QObject* count_ = nullptr;
    std::vector<std::vector<Effect>> steps_;
    std::vector<Pending> pending_;
};

// ---------------------------------------------------------------------------------------------
// The two programs

constexpr int kCountColumn = bom::kPocet - 1;  // as drawn: model column 3
// The column clicked when a row is wanted but its count must not be edited: for the row menu, and
// for the detour before an edit of a count that is already the current cell.
constexpr int kNameColumn = bom::kNazov - 1;

// The second program: the same models on its own copy of the installation, with fake dialogs and
// no widgets. The member order matters, since `program` is built on `fake.platform` and `m` refers
// into `program`.
struct Headless {
    testing::SampleInstallation inst;
    testing::FakePlatform fake;
    Program program{fake.platform};
    TDUNO_systems& m = program.DUNO_systems;

    // What GuiProgram::startAs does, without the window.
    void start(const std::string& role, int width, int height) {
        // The folder and clock are shared by the process, so they have to be this program's before
        // its models are created and read their files.
        enter(inst);
        m.FormCreate(inst.folder, {"Fusion"}, "Fusion");
        m.TypUzivatela = role;
        m.inicializacia_DUNO();
        // Set after the initialisation, and followed by FormResize so that the model works with
        // the new size. The values are those the window's model ended up with.
        m.Self.Width = width;
        m.Self.Height = height;
        m.FormResize();
    }
};

// How a bound widget shows its control.
enum class Look { Action, Label, Button, GroupBox, LineEdit, Combo, Memo, Tabs, Date, Plain };

// Either `w` or `a` is set: a control drawn as a menu entry has no widget of its own. `look` says
// how to cast the widget and which properties to compare; Plain compares just visibility and the
// enabled state.
struct Bound {
    std::string name;
    Look look = Look::Plain;
    QWidget* w = nullptr;
    QAction* a = nullptr;
};

// The third value tells where a difference arose. If the window shows "5" while both models hold
// "6", the window did not draw its own model; if the window's model holds "5" too, the two models
// have parted, and the cause lies in what ran on each side.
struct Difference {
    std::string key, window, model, windowModel;
};

// One pair of programs on two copies of the sample installation.
class Pair {
  public:
    // The window starts first because the headless program takes its size from it. Each start
    // needs its own installation entered, and the constructor ends with the window's in place.
    // Watching begins last, so the start itself leaves nothing in the trace.
    Pair(Trace& trace, const std::string& role) : trace_(trace) {
        gui_ = std::make_unique<testing::GuiProgram>(testing::GuiProgram::Installation::Sample);
        head_ = std::make_unique<Headless>();
        enter(gui_->inst);
        gui_->startAs(role, kWindowSize);
        head_->start(role, gui_->m.Self.Width, gui_->m.Self.Height);
        enter(gui_->inst);
        bind();
        // Wraps the handlers that are set, and only those, so an empty one stays empty for code
        // that tests for it. The wrapper keeps a copy of the original handler and calls it after
        // printing, so the behaviour stays the same.
        if (std::getenv("DUNO_SOAK_DEBUG"))
            for (Control* c : gui_->m.registry.all())
                for (auto* ev : {&c->OnClick, &c->OnChange})
                    if (*ev)
                        *ev = [name = c->Name, h = *ev, change = ev == &c->OnChange](Control& x) {
                            std::printf("   [window runs %s %s]\n", name.c_str(),
                                        change ? "OnChange" : "OnClick");
                            h(x);
                        };
        std::set<QObject*> totals;
        for (Control* c : gui_->m.summary_fields()) totals.insert(gui_->widget(*c));
        const BomGrid& g = gui_->m.Tabulka_specifikacie;
        trace_.watch(
            grid(), [&g] { return g.revision(); }, [&g] { return std::pair(g.Row, g.Col); },
            std::move(totals), gui_->widget(gui_->m.SPC_CB_mnozstvo));
    }
    ~Pair() {
        // The trace holds callbacks into the window's model, so it has to let go of them first.
        // The window is then destroyed with its own installation in place, in case closing it
        // touches files or the clock.
        trace_.watch(nullptr, nullptr, nullptr, {}, nullptr);
        enter(gui_->inst);
        gui_.reset();
        head_.reset();
    }
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;

    testing::GuiProgram& gui() { return *gui_; }
    TDUNO_systems& m() { return gui_->m; }
    QTableWidget* grid() const { return gui_->find<QTableWidget>("Tabulka_specifikacie"); }
    QAction* action(const std::string& name) const {
        auto it = actions_.find(name);
        return it == actions_.end() ? nullptr : it->second;
    }
    // The grid counts as editable when a key press opens an editor. Count edits need this; double
    // clicks and menus on a row need the opposite, so that no editor opens in their way.
    bool editing() const { return grid()->editTriggers() & QAbstractItemView::AnyKeyPressed; }

    // Runs the action on the window and, when the window offered it, on the headless
    // program. False when the window does not offer it now: nothing was done on either side.
    bool run(const Action& a, Used* used, std::string* driverError);
    std::vector<Difference> compare();
    // DUNO_SOAK_DEBUG: what an action left on both sides.
    void debug(const std::string& what) const {
        // Indexed by Effect::What, so it follows that enum's order. Each bracket printed below is
        // one step of the trace.
        static const char* effects[] = {"grid refresh", "totals", "recount", "skipped refresh",
                                        "current cell"};
        std::printf("-- %s\n   window saw:", what.c_str());
        for (const auto& st : lastSteps_) {
            std::printf(" [");
            for (Effect e : st) std::printf(" %s", effects[e.what]);
            std::printf(" ]");
        }
        auto rows = [](const BomGrid& g) {
            std::string out =
                "current " + std::to_string(g.Row) + "/" + std::to_string(g.Col) + ":";
            for (int r = 1; r < g.RowCount(); ++r)
                out += " " + g.Cell(bom::kKod, r) + "=" + g.Cell(bom::kPocet, r);
            return out;
        };
        QWidget* f = QApplication::focusWidget();
        std::printf(
            "\n   window grid   %s\n   headless grid %s\n   focus on %s %s\n",
            rows(gui_->m.Tabulka_specifikacie).c_str(), rows(head_->m.Tabulka_specifikacie).c_str(),
            f ? f->metaObject()->className() : "nothing", f ? qPrintable(f->objectName()) : "");
    }

  private:
    void bind();
    // -- the window
    bool reachable(QWidget* w, QPoint at);
    void settle();
    bool cellPoint(int row, int col, QPoint& at);
    void pressCell(QPoint at);
    bool guiRun(const Action& a, std::string* driverError);
    // -- the headless program
    void headRun(const Action& a, std::vector<std::vector<Effect>> steps);
    // -- comparing
    void props(const Bound& b, const TDUNO_systems* owner, std::vector<std::string>& out) const;
    std::string title(const TDUNO_systems& m) const;

    Trace& trace_;
    std::unique_ptr<testing::GuiProgram> gui_;
    std::unique_ptr<Headless> head_;
    // Actions by object name, filled once in bind().
    std::map<std::string, QAction*> actions_;
    std::vector<Bound> bound_;
    std::vector<std::vector<Effect>> lastSteps_;  // what the last action's trace held
};

// Pairs each registered control with the widget or menu action that draws it, and settles once how
// it will be compared. A control with neither is left out of the comparison. When two actions
// share a name, emplace keeps the first one found.
void Pair::bind() {
    for (QAction* a : gui_->window->findChildren<QAction*>())
        if (!a->objectName().isEmpty()) actions_.emplace(s(a->objectName()), a);
    for (Control* c : gui_->m.registry.all()) {
        if (c == &gui_->m.StatusBar1) continue;  // the window raises it for its own hints
        Bound b;
        b.name = c->Name;
        b.w = gui_->widget(*c);
        if (!b.w) {
            b.a = action(c->Name);
            if (!b.a) continue;
            b.look = Look::Action;
        } else if (qobject_cast<QLabel*>(b.w)) {
            b.look = Look::Label;
        } else if (qobject_cast<QAbstractButton*>(b.w)) {
            b.look = Look::Button;
        } else if (qobject_cast<QGroupBox*>(b.w)) {
            b.look = Look::GroupBox;
        } else if (qobject_cast<QLineEdit*>(b.w)) {
            b.look = Look::LineEdit;
        } else if (qobject_cast<QComboBox*>(b.w)) {
            b.look = Look::Combo;
        } else if (qobject_cast<QPlainTextEdit*>(b.w)) {
            b.look = Look::Memo;
        } else if (qobject_cast<QDateEdit*>(b.w)) {
            b.look = Look::Date;
        } else if (qobject_cast<QTabWidget*>(b.w)) {
            b.look = Look::Tabs;
        }
        bound_.push_back(b);
    }
}

// Says whether a click at `at`, in the widget's own coordinates, would hit the widget. It has a
// side effect: the nearest scroll area around the widget is scrolled to it first, and the position
// is mapped to the window only after that. childAt then finds the topmost widget there; something
// lying over the widget, or a point clipped away, makes the answer false.
bool Pair::reachable(QWidget* w, QPoint at) {
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    // A user scrolls the mask column to what is below its fold.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            area->ensureWidgetVisible(w, 0, 0);
            break;
        }
    QWidget* top = w->window();
    QWidget* hit = top->childAt(w->mapTo(top, at));
    return hit && (hit == w || w->isAncestorOf(hit));
}

// Handling events can post further ones, so the queue is worked through several times before the
// trace is closed. Activation is tried at most ten times; if that fails there is a warning and the
// walk goes on.
void Pair::settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // A closed pop-up leaves the offscreen platform without an active window; on a desktop
    // the main window is active again.
    for (int i = 0; i < 10 && QApplication::activeWindow() != gui_->window.get(); ++i) {
        gui_->window->activateWindow();
        QApplication::processEvents();
    }
    if (QApplication::activeWindow() != gui_->window.get()) qWarning("the window is not active");
}

// Gives the middle of a drawn cell in viewport coordinates. The grid is scrolled before the
// rectangle is read, because scrolling moves it. A hidden column, a row that no longer exists or a
// covered cell gives false, and `at` must not be used then.
bool Pair::cellPoint(int row, int col, QPoint& at) {
    QTableWidget* t = grid();
    if (!t->isVisible() || row < 0 || row >= t->rowCount() || col < 0 || col >= t->columnCount() ||
        t->isColumnHidden(col))
        return false;
    const QModelIndex index = t->model()->index(row, col);
    t->scrollTo(index);
    at = t->visualRect(index).center();
    return t->viewport()->rect().contains(at) && reachable(t->viewport(), at);
}

// A left click on a cell, in two steps: the press (focus, current cell) and the release.
void Pair::pressCell(QPoint at) {
    // The press and the release each end with a new step, so what follows the click is recorded
    // apart from it. headRun's `cell` counts on this: it runs the first step, moves the current
    // cell, then runs the second. Only the press is marked as the driver's own, since it is what
    // moves the current cell.
    QWidget* vp = grid()->viewport();
    trace_.clicking(true);
    QTest::mousePress(vp, Qt::LeftButton, {}, at);
    trace_.clicking(false);
    trace_.next();
    QTest::mouseRelease(vp, Qt::LeftButton, {}, at);
    trace_.next();
}

// Plays one action on the real widgets. Each case checks first and returns false before
// trace_.begin(), so a refused action leaves no recording open and run() can skip the headless
// side. Once a recording has begun the answer is true, even if the action breaks off halfway or
// the driver reports an error, because the window has already been changed.
bool Pair::guiRun(const Action& a, std::string* driverError) {
    testing::GuiProgram& g = *gui_;
    Control* c = a.target.empty() ? nullptr : g.m.registry.find(a.target);
    switch (a.kind) {
        case Kind::Click: {
            auto* b = c ? qobject_cast<QAbstractButton*>(g.widget(*c)) : nullptr;
            if (!b) return false;
            // Near the left edge, because a check box or radio button reacts on its mark and
            // caption but not on the empty room behind them. A button 200 wide is hit at x = 8,
            // one 10 wide at x = 5.
            const QPoint at(std::min(8, b->width() / 2), b->height() / 2);
            if (!reachable(b, at)) return false;
            trace_.begin();
            // Focus moves on the press and the click happens on the release. With a step between
            // them, headRun runs the focus effects before the click handler, in the order the
            // window had.
            QTest::mousePress(b, Qt::LeftButton, {}, at);
            trace_.next();
            QTest::mouseRelease(b, Qt::LeftButton, {}, at);
            return true;
        }
        case Kind::Choose: {
            auto* cb = c ? qobject_cast<QComboBox*>(g.widget(*c)) : nullptr;
            const int i = cb ? cb->findText(q(a.text)) : -1;
            if (i < 0 || !reachable(cb, cb->rect().center())) return false;
            // The click that opens the list takes the focus; the pick is what the list does.
            trace_.begin();
            // Given the mouse reason so that the trace takes it for a user's move; a plain
            // setFocus would be left out for the summary fields and the number of assemblies.
            cb->setFocus(Qt::MouseFocusReason);
            trace_.next();
            // Setting the index from code does not emit `activated`, which a pick by the user
            // does, so it is emitted by hand after the index has changed.
            cb->setCurrentIndex(i);
            emit cb->activated(i);
            return true;
        }
        case Kind::Type: {
            QWidget* w = c ? g.widget(*c) : nullptr;
            QWidget* keys = nullptr;
            QWidget* clickOn = nullptr;
            // `keys` is the widget that receives the typing and `clickOn` the one the mouse hits.
            // For a memo they differ, since its text area is a viewport inside it, and for an
            // editable combo box both are the line edit within. Read-only fields and other widgets
            // are refused.
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (e->isReadOnly()) return false;
                keys = clickOn = e;
            } else if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->isEditable()) {
                keys = clickOn = cb->lineEdit();
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                if (memo->isReadOnly()) return false;
                keys = memo;
                clickOn = memo->viewport();
            }
            if (!keys || !w->isVisible() || !w->isEnabled()) return false;
            const QPoint at = clickOn->rect().center();
            if (!reachable(clickOn, at)) return false;
            trace_.begin();
            QTest::mousePress(clickOn, Qt::LeftButton, {}, at);
            QTest::mouseRelease(clickOn, Qt::LeftButton, {}, at);
            trace_.next();
            // Selects the whole content so that the first typed character replaces it; headRun
            // copies this by starting from an empty text. An empty action text would select and
            // change nothing.
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            // One step per character, because the change handler may run after each of them: "7,5"
            // is handed over as three keys with three steps. The text goes out byte by byte, so it
            // has to be plain ASCII.
            for (char ch : a.text) {
                QTest::keyClick(keys, ch);
                trace_.next();
            }
            return true;
        }
        case Kind::Menu: {
            QAction* act = action(a.target);
            // Triggered directly, without opening the menu, so the checks a real menu makes for
            // visible and enabled entries are made here.
            if (!act || !act->isVisible() || !act->isEnabled()) return false;
            trace_.begin();
            act->trigger();
            return true;
        }
        case Kind::GridClick: {
            QTableWidget* t = grid();
            // A click on the current cell of an editable grid starts a delayed edit.
            if (editing() && t->currentRow() == a.row && t->currentColumn() == a.col) return false;
            QPoint at;
            if (!cellPoint(a.row, a.col, at)) return false;
            trace_.begin();
            pressCell(at);
            return true;
        }
        case Kind::GridEdit: {
            QTableWidget* t = grid();
            QPoint name, count;
            // Both cells are tested before anything is clicked, because the name cell may be
            // needed for the detour and a refusal is no longer possible once the first click has
            // been made.
            if (!editing() || !cellPoint(a.row, kNameColumn, name) ||
                !cellPoint(a.row, kCountColumn, count))
                return false;
            // The editor opens as the current cell moves onto the count; already there, the
            // click goes to a neighbour first.
            const bool detour = t->currentRow() == a.row && t->currentColumn() == kCountColumn;
            trace_.begin();
            if (detour) {
                pressCell(name);
                // The first click may have changed the rows or the layout. The edit then ends
                // here, but it counts as done, since the click took place; headRun makes the same
                // check on its own row count.
                if (a.row >= t->rowCount() || !cellPoint(a.row, kCountColumn, count)) return true;
            }
            pressCell(count);
            for (char ch : a.text) {
                // Looked up anew for each key, because the editor may have opened or closed
                // through the key before. Without a focus widget the key goes to the grid.
                QWidget* f = QApplication::focusWidget();
                QTest::keyClick(f ? f : t, ch);
                trace_.next();
                // A recalculation after a key can remove the row being edited. Further keys would
                // land in another row, so the typing stops, as it does in headRun when `gone` is
                // set.
                if (a.row >= t->rowCount()) return true;
            }
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f ? f : t, a.escape ? Qt::Key_Escape : Qt::Key_Return);
            return true;
        }
        case Kind::GridMenu: {
            QTableWidget* t = grid();
            QAction* act = action(a.target);
            if (!act || !act->isVisible() || !act->isEnabled() || !t->isVisible()) return false;
            QWidget* vp = t->viewport();
            QPoint at;
            if (a.row >= 0) {
                if (editing() || !cellPoint(a.row, kNameColumn, at)) return false;
            } else {
                // Under the last row, where no editor can open.
                const int bottom =
                    t->rowCount() ? t->visualRect(t->model()->index(t->rowCount() - 1, 0)).bottom()
                                  : 0;
                // Six pixels below the last visible row, or six from the top when the grid is
                // empty. If the rows fill the viewport, the point falls outside it and the action
                // is refused.
                at = QPoint(10, bottom + 6);
                if (!vp->rect().contains(at) || !reachable(vp, at)) return false;
            }
            trace_.begin();
            bool picked = false;
            // A pop-up menu can run its own event loop inside the mouse call, which would then not
            // return until the menu closes. A timer with interval 0 fires inside that loop too,
            // finds the open menu, closes it and picks the entry.
            QTimer poll;
            poll.setInterval(0);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                poll.stop();
                picked = true;
                trace_.clicking(false);
                trace_.next();
                // Closed before the entry is triggered, as with a real pick, so a dialog the entry
                // opens does not meet an open pop-up. The trace has already moved to a new step,
                // which keeps the effects of the right click apart from those of the entry.
                menu->hide();
                // The wanted entry has to be in the menu that opened. Triggering it regardless
                // would pass over a grid that shows the wrong menu.
                if (!menu->actions().contains(act)) {
                    if (driverError)
                        *driverError = "the grid's right click opened another menu (" +
                                       s(menu->objectName()) + ")";
                    return;
                }
                act->trigger();
            });
            poll.start();
            trace_.clicking(true);
            QTest::mousePress(vp, Qt::RightButton, {}, at);
            QTest::mouseRelease(vp, Qt::RightButton, {}, at);
            // Simulated mouse events do not bring a context menu event along on each platform, so
            // one is sent by hand if the presses opened nothing. `picked` prevents a second menu.
            if (!picked) {
                QContextMenuEvent ev(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
                QApplication::sendEvent(vp, &ev);
            }
            poll.stop();
            trace_.clicking(false);
            // Reported through driverError with a true result, because play() and walk() look at
            // the error only for actions that were done.
            if (!picked) {
                trace_.next();
                if (driverError) *driverError = "the grid's right click opened no menu";
            }
            return true;
        }
        case Kind::GridTitle: {
            QTableWidget* t = grid();
            QHeaderView* h = t->horizontalHeader();
            if (!t->isVisible() || !h->isVisible() || a.col >= t->columnCount() ||
                h->isSectionHidden(a.col))
                return false;
            // The section position is relative to the header's viewport and takes horizontal
            // scrolling into account. A title starting at 100 and 60 wide is clicked at x = 130.
            const QPoint at(h->sectionViewportPosition(a.col) + h->sectionSize(a.col) / 2,
                            h->height() / 2);
            if (!h->viewport()->rect().contains(at) || !reachable(h->viewport(), at)) return false;
            trace_.begin();
            QTest::mousePress(h->viewport(), Qt::LeftButton, {}, at);
            trace_.next();
            QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
        case Kind::GridDouble: {
            // Only where a double click opens no editor.
            QPoint at;
            if (editing() || !cellPoint(a.row, a.col, at)) return false;
            trace_.begin();
            // Through the window, where the toolkit makes the second press a double click.
            QWidget* top = grid()->window();
            trace_.clicking(true);
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                               grid()->viewport()->mapTo(top, at));
            trace_.clicking(false);
            return true;
        }
        case Kind::TabKey: {
            QWidget* f = QApplication::focusWidget();
            QTableWidget* t = grid();
            // In the grid Tab moves the current cell.
            if (!f || f == t || t->isAncestorOf(f)) return false;
            trace_.begin();
            QTest::keyClick(f, Qt::Key_Tab);
            return true;
        }
        case Kind::Page: {
            auto* tabs = c ? qobject_cast<QTabWidget*>(g.widget(*c)) : nullptr;
            if (!tabs || !tabs->isVisible() || a.col >= tabs->count() ||
                !tabs->isTabVisible(a.col) || !tabs->isTabEnabled(a.col))
                return false;
            QTabBar* bar = tabs->tabBar();
            const QPoint at = bar->tabRect(a.col).center();
            if (!reachable(bar, at)) return false;
            trace_.begin();
            QTest::mousePress(bar, Qt::LeftButton, {}, at);
            trace_.next();
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
            return true;
        }
    }
    return false;
}

// What a user's hand does on the headless program, in the steps the window took.
void Pair::headRun(const Action& a, std::vector<std::vector<Effect>> steps) {
    // Repeats on the bare models what the window did. The recorded steps are taken one by one at
    // the places where guiRun called trace_.next(), so focus effects and handlers interleave as
    // they did in the window. Steps still left at the end are run there. A new next() in guiRun
    // therefore needs a matching step() here.
    TDUNO_systems& m = head_->m;
    BomGrid& g = m.Tabulka_specifikacie;
    GridEvents& grid = m.grid_events;
    size_t next = 0;
    auto step = [&] {
        // The window may have broken off early and recorded fewer steps than the action normally
        // has, so running out of them is normal.
        if (next >= steps.size()) return;
        for (Effect e : steps[next]) switch (e.what) {
                case Effect::CurrentCell:
                    grid.OnSelectCell(e.col + 1, e.row + 1);
                    break;
                case Effect::GridRefresh:
                    grid.OnKeyUp();
                    break;
                case Effect::Totals:
                    if (Control* field = m.registry.find(e.field))
                        e.enter ? user_enter(*field) : user_exit(*field);
                    break;
                case Effect::Recount:
                    user_enter(m.SPC_CB_mnozstvo);
                    break;
                case Effect::Skipped:
                    break;
            }
        ++next;
    };
    // The grid's current cell moves (and its handler runs) only when it is another cell.
    auto select = [&](int row, int col) {
        // Row -1, the empty area under the rows, and rows that have vanished select nothing.
        if (row < 0 || row >= g.DataRows()) return;
        // The model's column can lie outside the drawn ones, so it is brought into their range
        // before the comparison. For drawn row 0, column 2 the handler gets column 3, row 1, and
        // it is not called when the model is already there.
        const int current = std::clamp(g.Col, 1, BomGrid::kColumns - 1);
        if (g.Row != row + 1 || current != col + 1) grid.OnSelectCell(col + 1, row + 1);
    };
    auto cell = [&](int row, int col) {
        step();
        select(row, col);
        step();
    };
    // Typed text reaches the model as the window's fields hand it over: the new text, then
    // the change handler.
    auto typed = [&](Control& c, const std::string& text) {
        // A control that has only an OnClick gets its text and index set without a handler, since
        // typing is no pick from the list. A text that is not among the items gives index -1.
        if (c.OnChange || !c.OnClick) {
            user_set_text(c, text);
        } else {
            c.Text = text;
            if (c.Kind == ControlKind::ComboBox) {
                auto it = std::find(c.Items.begin(), c.Items.end(), text);
                c.ItemIndex = it == c.Items.end() ? -1 : static_cast<int>(it - c.Items.begin());
            }
        }
    };
    auto filter = [&](Control& c, char32_t& key) {
        // The filter may change the key or set it to 0, which means it is swallowed. Two fields go
        // through a handler of their own, the numeric fields through a common one, and for the
        // remaining controls the key stays as typed.
        if (&c == &m.SPC_CB_vyska || &c == &m.PP_pocet_napojeni) {
            m.SPC_CB_vyskaKeyPress(c, key);
        } else {
            const std::vector<Control*> numbers = m.number_fields();
            if (std::find(numbers.begin(), numbers.end(), &c) != numbers.end())
                TDUNO_systems::ZA_ED_KeyPress(key);
        }
    };

    Control* c = a.target.empty() ? nullptr : m.registry.find(a.target);
    switch (a.kind) {
        case Kind::Click:
            // The effects of the press come first: focus leaving the grid or a summary field
            // recalculates before the button's handler reads the models.
            step();
            user_click(*c);
            break;
        case Kind::Choose:
            step();
            user_set_text(*c, a.text);
            break;
        case Kind::Type: {
            step();
            bool first = true;  // the field's whole text is selected
            for (char ch : a.text) {
                // Through unsigned char, so that a byte above 127 does not turn into a huge code
                // where char is signed.
                char32_t key = static_cast<unsigned char>(ch);
                filter(*c, key);
                // The first key replaces the selected text, later ones are appended to what the
                // model holds by then, which a change handler may have rewritten. Typing "12" over
                // "8" gives "1" and then "12".
                std::string text = first ? std::string() : c->Text;
                if (key) text += static_cast<char>(key);
                first = false;
                // The handler runs only for a real change: typing "8" over "8" leaves the text as
                // it was and runs nothing.
                if (text != c->Text) typed(*c, text);
                step();
            }
            break;
        }
        case Kind::Menu:
            // guiRun opens no second step for a menu, so all its effects are run after the
            // handler, by the loop at the end.
            user_click(*c);
            break;
        case Kind::GridClick:
            cell(a.row, a.col);
            break;
        case Kind::GridEdit: {
            // Decides about the detour from this model's own current cell, where guiRun asks the
            // widget. Both choose the same way as long as the two grids agree, which compare()
            // checked for the row after the action before.
            const int current = std::clamp(g.Col, 1, BomGrid::kColumns - 1);
            if (g.DataRows() > 0 && g.Row == a.row + 1 && current == kCountColumn + 1) {
                cell(a.row, kNameColumn);
                if (a.row >= g.DataRows()) break;
            }
            cell(a.row, kCountColumn);
            const int col = kCountColumn + 1, row = a.row + 1;
            // The old count is kept for Escape, and the code identifies the row: after a
            // recalculation another item may stand at the same position, and it must not receive
            // this edit's text.
            const std::string before = g.Cell(col, row);
            const std::string code = g.Cell(bom::kKod, row);
            bool first = true;
            bool gone = false;
            for (char ch : a.text) {
                char32_t key = static_cast<unsigned char>(ch);
                m.Tabulka_specifikacieKeyPress(key);
                std::string text = first ? std::string() : g.Cell(col, row);
                if (key) text += static_cast<char>(key);
                first = false;
                // Written only if the text changed and the row still holds the same code. With
                // count "2" and typed text "12" the cell becomes "1" and then "12", and the grid
                // recalculates after each key.
                if (text != g.Cell(col, row) && row < g.RowCount() &&
                    g.Cell(bom::kKod, row) == code)
                    g.SetCell(col, row, text);
                grid.OnKeyUp();
                step();
                // The recalculation has taken the row away. The edit ends without the closing
                // refresh below, as guiRun returns at that point without sending Enter or Escape.
                if (a.row >= g.DataRows()) {
                    gone = true;
                    break;
                }
            }
            if (gone) break;
            if (a.escape) {
                // Back only into the row the edit started in, as the cell editor does.
                if (row < g.RowCount() && g.Cell(bom::kKod, row) == code)
                    g.SetCell(col, row, before);
                // Escape recalculates once with the old count back in place, in addition to the
                // refresh that both endings share.
                grid.OnKeyUp();
            }
            grid.OnKeyUp();
            break;
        }
        case Kind::GridMenu:
            // Focus effects of the right press first, then the row becomes current, then the entry
            // runs. The handler of the entry works on the current row, so the selection cannot
            // come later.
            step();
            select(a.row, kNameColumn);
            user_click(*c);
            break;
        case Kind::GridTitle:
            step();
            grid.OnFixedCellClick(a.col + 1);
            break;
        case Kind::GridDouble:
            step();
            select(a.row, a.col);
            if (a.row < g.DataRows()) {
                // The first press selects the cell only if it was not current; the second one runs
                // the selection again without that check, and then comes the double click. The row
                // is tested once more because the first selection may have removed it.
                grid.OnSelectCell(a.col + 1, a.row + 1);
                grid.OnDblClick();
            }
            break;
        case Kind::TabKey:
            break;
        case Kind::Page:
            // The window hands the shown tab to the model; no handler runs.
            step();
            // Assigned directly, so no handler is involved, and left alone when the tab is already
            // shown.
            if (c->ItemIndex != a.col) c->ItemIndex = a.col;
            break;
    }
    while (next < steps.size()) step();
}

bool Pair::run(const Action& a, Used* used, std::string* driverError) {
    // Both sides get the same answers, with the files placed in their own installation. Lists left
    // from an earlier action are replaced, and an empty name queues nothing.
    auto script = [&](testing::FakeDialogs& d, testing::TempInstallation& inst) {
        d.confirmAnswers.assign(a.confirms.begin(), a.confirms.end());
        d.saveAnswers.clear();
        d.openAnswers.clear();
        if (!a.save.empty())
            d.saveAnswers.push_back(to_path(inst.path("ponuky\\" + a.save)).string());
        if (!a.open.empty())
            d.openAnswers.push_back(to_path(inst.path("ponuky\\" + a.open)).string());
    };
    // Takes back the answers nobody asked for, so that a dialog of a later action cannot be
    // answered with them.
    auto unscript = [](testing::FakeDialogs& d) {
        d.confirmAnswers.clear();
        d.saveAnswers.clear();
        d.openAnswers.clear();
    };

    enter(gui_->inst);
    script(gui_->fake.dialogs, gui_->inst);
    // The window goes first because it decides whether the action is possible and which focus
    // effects belong to it.
    const bool done = guiRun(a, driverError);
    std::vector<std::vector<Effect>> steps;
    if (done) {
        // Late events still belong to this action, so they are handled before the recording is
        // closed and land in its last step.
        settle();
        steps = trace_.end();
    }
    if (used) {
        const auto& d = gui_->fake.dialogs;
        // Worked out from what is left in the queues: of two answers given and one left, one was
        // used. This has to happen before unscript empties them.
        used->confirms = a.confirms.size() - d.confirmAnswers.size();
        used->save = !a.save.empty() && d.saveAnswers.empty();
        used->open = !a.open.empty() && d.openAnswers.empty();
    }
    unscript(gui_->fake.dialogs);
    if (!done) return false;

    // A copy for debug(), since the steps themselves are moved into headRun below.
    lastSteps_ = steps;
    enter(head_->inst);
    script(head_->fake.dialogs, head_->inst);
    headRun(a, std::move(steps));
    unscript(head_->fake.dialogs);
    // The driver returns with the window's installation in place, because its event loop may run
    // before the next action.
    enter(gui_->inst);
    return true;
}

// ---------------------------------------------------------------------------------------------
// What the window shows against what the headless models hold

std::string flat(std::string text) {
    // Captions that wrap on a start-panel button pad with blanks; only the words count.
    static const QRegularExpression space("\\s+");
    // Each run of white space, line breaks included, becomes one blank and the ends are trimmed: "
    // A   B " gives "A B". It is applied to both sides of a button caption.
    return s(q(text).replace(space, " ").trimmed());
}

std::string yes(bool b) { return b ? "1" : "0"; }

// The properties of one bound control as key=value lines: from the widget when `owner` is
// null, else from that window model's control (the widget only says which properties it
// draws).
void Pair::props(const Bound& b, const TDUNO_systems* owner, std::vector<std::string>& out) const {
    // compare() calls this three times for a control and pairs the lines by position. Which lines
    // are written must therefore depend on the widget and not on the model; a property written for
    // one side only would shift all that follow.
    const Control* model = owner ? owner->registry.find(b.name) : nullptr;
    if (owner && !model) return;
    auto put = [&](const char* prop, const std::string& v) {
        out.push_back(b.name + "." + prop + "=" + v);
    };
    if (b.look == Look::Action) {
        QAction* a = b.a;
        // A menu title's mnemonic mark is the window's own, not the model's.
        QString text = a->text();
        // The property holds the position of the mark: for "&File" with 0 the text becomes "File"
        // and can be compared with the model's caption.
        if (a->property("mnemonicAt").isValid()) text.remove(a->property("mnemonicAt").toInt(), 1);
        put("text", model ? model->Caption : s(text));
        put("visible", yes(model ? model->Visible : a->isVisible()));
        // A hidden action is disabled by the toolkit.
        if (a->isVisible()) put("enabled", yes(model ? model->Enabled : a->isEnabled()));
        if (a->isCheckable()) put("checked", yes(model ? model->Checked : a->isChecked()));
        return;
    }
    QWidget* w = b.w;
    // isHidden asks whether this widget itself was hidden, not whether some parent is, and
    // WA_ForceDisabled does the same for the enabled state. The model's Visible and Enabled are
    // the control's own as well; isVisible and isEnabled would report a difference for each child
    // of a hidden or disabled group.
    put("visible", yes(model ? model->Visible : !w->isHidden()));
    put("enabled", yes(model ? model->Enabled : !w->testAttribute(Qt::WA_ForceDisabled)));
    switch (b.look) {
        case Look::Label: {
            auto* l = static_cast<QLabel*>(w);
            // A label that draws a picture has no text to compare.
            if (l->pixmap().isNull()) put("text", model ? model->Caption : s(l->text()));
            if (b.name == "LabelEuro1") {
                // Red while the material price is the user's own.
                const Rgb c = owner ? owner->euro_sign_color() : Rgb{};
                static const QRegularExpression rgb("rgb\\((\\d+),(\\d+),(\\d+)\\)");
                const auto m = rgb.match(l->styleSheet());
                put("colour", owner ? std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                                          std::to_string(c.b)
                                    : s(m.captured(1) + "," + m.captured(2) + "," + m.captured(3)));
            }
            break;
        }
        case Look::Button: {
            auto* btn = static_cast<QAbstractButton*>(w);
            std::string shown = s(btn->text());
            // "Kom…ava" with "Komin zostava" in the tooltip begins and ends like the whole, so the
            // whole caption is compared. Otherwise the value starts with "cut wrongly", which no
            // ordinary caption matches, and the difference shows up.
            if (!model && w->property("elideCaption").toBool() && btn->text().contains(u'…')) {
                // Cut to its room in the middle: the whole caption is the tooltip's first line.
                const QString whole = w->toolTip().section('\n', 0, 0);
                const QString start = btn->text().section(u'…', 0, 0);
                const QString end = btn->text().section(u'…', 1);
                shown = whole.startsWith(start) && whole.endsWith(end) ? s(whole)
                                                                       : "cut wrongly: " + shown;
            }
            put("text", flat(model ? model->Caption : shown));
            if (btn->isCheckable()) put("checked", yes(model ? model->Checked : btn->isChecked()));
            break;
        }
        case Look::GroupBox: {
            auto* gb = static_cast<QGroupBox*>(w);
            put("text", model ? model->Caption : s(gb->title()));
            if (gb->isCheckable()) put("checked", yes(model ? model->Checked : gb->isChecked()));
            break;
        }
        case Look::LineEdit: {
            auto* e = static_cast<QLineEdit*>(w);
            put("text", model ? model->Text : s(e->text()));
            put("readOnly", yes(model ? model->ReadOnly : e->isReadOnly()));
            put("hint", model ? model->Hint : s(e->toolTip()));
            break;
        }
        case Look::Combo: {
            auto* cb = static_cast<QComboBox*>(w);
            if (!cb->isVisible()) break;  // hidden boxes get their items when shown
            if (model) {
                // An index of -1 or one beyond the list counts as an empty text, as a combo box
                // without a current item shows it.
                const bool valid = model->ItemIndex >= 0 &&
                                   model->ItemIndex < static_cast<int>(model->Items.size());
                put("text",
                    cb->isEditable()
                        ? model->Text
                        : (valid ? model->Items[static_cast<size_t>(model->ItemIndex)] : ""));
                // An editable box's text is what counts; its index follows the toolkit's
                // completion.
                if (!cb->isEditable()) put("index", std::to_string(model->ItemIndex));
                put("count", std::to_string(model->Items.size()));
                // The items are compared by their number, the first and the last one, and the
                // current text. This line depends on the content of the list, so it comes last,
                // where a missing one cannot shift others; the differing count has been written
                // before it.
                if (!model->Items.empty())
                    put("ends", model->Items.front() + " .. " + model->Items.back());
            } else {
                put("text", s(cb->currentText()));
                if (!cb->isEditable()) put("index", std::to_string(cb->currentIndex()));
                put("count", std::to_string(cb->count()));
                if (cb->count())
                    put("ends", s(cb->itemText(0)) + " .. " + s(cb->itemText(cb->count() - 1)));
            }
            break;
        }
        case Look::Date: {
            // The model is needed for the reference even when the widget is read, but its date is
            // used only with an owner. The format has no leading zeros, like the numbers put
            // together on the model's side: 5.3.2026.
            const TDUNO_systems& m = owner ? *owner : gui_->m;
            const LocalTime d = m.Datum_settt_shown();
            put("date", owner ? std::to_string(d.day) + "." + std::to_string(d.month) + "." +
                                    std::to_string(d.year)
                              : s(static_cast<QDateEdit*>(w)->date().toString("d.M.yyyy")));
            break;
        }
        case Look::Memo:
            put("text", model ? model->Text : s(static_cast<QPlainTextEdit*>(w)->toPlainText()));
            break;
        case Look::Tabs: {
            auto* tabs = static_cast<QTabWidget*>(w);
            const TDUNO_systems& m = owner ? *owner : gui_->m;
            // In the order of the window's tabs, since they are matched by index. A change of the
            // tab order has to be made here too.
            const Control* sheets[] = {&m.TabSheetTvarnica, &m.TabSheet2, &m.TabSheet3,
                                       &m.TabSheet1};
            for (int i = 0; i < 4 && i < tabs->count(); ++i) {
                const std::string tab = "tab" + std::to_string(i);
                out.push_back(b.name + "." + tab + ".visible=" +
                              yes(model ? sheets[i]->Visible : tabs->isTabVisible(i)));
                out.push_back(b.name + "." + tab +
                              ".text=" + (model ? sheets[i]->Caption : s(tabs->tabText(i))));
            }
            break;
        }
        default:
            break;
    }
}

// Builds the title a model calls for: the plain caption, or the quotation's file name in front of
// it when one is open. Either kind of slash ends the folder part, so "C:\x\A.dcx" gives "A.dcx – "
// and the caption, and a name without a folder is used whole.
std::string Pair::title(const TDUNO_systems& m) const {
    std::string t = m.Self.Caption;
    if (!m.nazov_cenovej_ponuky.empty()) {
        const std::string& file = m.StatusBar1.Items[5];
        const size_t slash = file.find_last_of("/\\");
        t = (slash == std::string::npos ? file : file.substr(slash + 1)) + " – " + t;
    }
    return t;
}

// The files a program wrote into its installation, with its own folder named alike.
std::map<std::string, std::string> written_files(testing::TempInstallation& inst) {
    // Takes every entry of the quotation folder but only two logs from the settings. A missing
    // folder sets `ec` and counts as empty. The map is sorted by name, so the order in which the
    // file system lists entries does not matter.
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const char* folder : {"ponuky", "settings"}) {
        for (const auto& e : std::filesystem::directory_iterator(inst.root / folder, ec)) {
            const std::string name = e.path().filename().string();
            if (std::string(folder) == "settings" && name != "lo_er.txt" && name != "lo_ev.txt")
                continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
            // Each program writes its own folder into its files. With that replaced by the same
            // mark, equal content compares equal even though the installations lie in different
            // places.
            files[std::string(folder) + "/" + name] =
                replace_all(std::move(bytes), inst.root.string(), "$INST");
        }
    }
    return files;
}

// The order of the checks matters: the first difference gives the signature by which shrinking and
// counting recognise a finding. The grid comes first, then the title, dialogs and files, and the
// single controls last.
std::vector<Difference> Pair::compare() {
    std::vector<Difference> diffs;
    auto differ = [&](const std::string& key, const std::string& window, const std::string& model,
                      const std::string& windowModel) {
        // Limits a report to 25 lines, since two models that have parted can differ in nearly
        // every cell.
        if (diffs.size() < 25) diffs.push_back({key, window, model, windowModel});
    };
    TDUNO_systems& hm = head_->m;
    TDUNO_systems& gm = gui_->m;

    // The grid, cell by cell.
    QTableWidget* t = grid();
    const BomGrid& hg = hm.Tabulka_specifikacie;
    const BomGrid& gg = gm.Tabulka_specifikacie;
    const int rows = std::max(0, hg.DataRows());
    if (t->rowCount() != rows)
        differ("grid rows", std::to_string(t->rowCount()), std::to_string(rows),
               std::to_string(std::max(0, gg.DataRows())));
    // Model column 0 is not drawn, hence the shift by one, and both column counts limit the loop.
    // Row 0 of the model holds the titles.
    for (int c = 0; c < t->columnCount() && c + 1 < BomGrid::kColumns; ++c) {
        QTableWidgetItem* h = t->horizontalHeaderItem(c);
        const std::string title = h ? s(h->text()) : "";
        if (title != hg.Cell(c + 1, 0))
            differ("grid title of column " + std::to_string(c), title, hg.Cell(c + 1, 0),
                   gg.Cell(c + 1, 0));
        // A negative width in the model stands for a hidden column.
        const bool hidden = hg.ColWidths[static_cast<size_t>(c + 1)] < 0;
        if (t->isColumnHidden(c) != hidden)
            differ("grid column " + std::to_string(c) + " hidden", yes(t->isColumnHidden(c)),
                   yes(hidden), yes(gg.ColWidths[static_cast<size_t>(c + 1)] < 0));
    }
    // Goes no further than the shorter of the two grids; a different number of rows has been
    // reported already.
    for (int r = 0; r < std::min(t->rowCount(), rows); ++r)
        for (int c = 0; c < t->columnCount() && c + 1 < BomGrid::kColumns; ++c) {
            QTableWidgetItem* it = t->item(r, c);
            const std::string cell = it ? s(it->text()) : "";
            if (cell != hg.Cell(c + 1, r + 1))
                differ("grid row " + std::to_string(r) + " column " + std::to_string(c), cell,
                       hg.Cell(c + 1, r + 1), gg.Cell(c + 1, r + 1));
        }
    // Compared only when both grids have the same rows, since otherwise the number would say
    // nothing. The model counts its title row, so its Row 1 is row 0 as drawn.
    if (rows > 0 && t->rowCount() == rows && t->currentRow() != hg.Row - 1)
        differ("grid current row", std::to_string(t->currentRow()), std::to_string(hg.Row - 1),
               std::to_string(gg.Row - 1));

    // The title.
    if (s(gui_->window->windowTitle()) != title(hm))
        differ("window title", s(gui_->window->windowTitle()), title(hm), title(gm));

    // What the programs said and asked, and the files they wrote.
    auto said = [](testing::FakePlatform& f, testing::TempInstallation& inst) {
        // The lists grow from the start of the program and are compared whole. The folder of each
        // installation is replaced by a mark, because the paths in messages and dialogs differ by
        // nature.
        std::vector<std::string> lines;
        for (const auto& m : f.dialogs.shown)
            lines.push_back("message: " + replace_all(m, inst.root.string(), "$INST"));
        for (const auto& o : f.dialogs.fileDialogs)
            lines.push_back("file dialog: " + o.title + " | " +
                            replace_all(o.initialFolder, inst.folder, "$INST/") + " | " +
                            replace_all(o.fileName, inst.folder, "$INST/"));
        for (const auto& w : f.windows.shownWindows) lines.push_back("window shown: " + w);
        for (const auto& w : f.windows.modal) lines.push_back("modal window: " + w);
        for (const auto& w : f.windows.splashes)
            lines.push_back("splash: " + replace_all(w, inst.folder, "$INST/"));
        for (const auto& o : f.shell.opened)
            lines.push_back("opened: " + replace_all(o, inst.folder, "$INST/"));
        return lines;
    };
    const auto gs = said(gui_->fake, gui_->inst), hs = said(head_->fake, head_->inst);
    if (gs != hs) {
        // Shows the first entry in which the two sides differ; one side being longer appears as
        // "(nothing more)" on the other.
        size_t i = 0;
        while (i < gs.size() && i < hs.size() && gs[i] == hs[i]) ++i;
        differ("messages and dialogs", i < gs.size() ? gs[i] : "(nothing more)",
               i < hs.size() ? hs[i] : "(nothing more)", "");
    }
    const auto gf = written_files(gui_->inst), hf = written_files(head_->inst);
    if (gf != hf) {
        std::set<std::string> names;
        for (const auto& [n, b] : gf) names.insert(n);
        for (const auto& [n, b] : hf) names.insert(n);
        for (const auto& n : names) {
            auto a = gf.find(n), b = hf.find(n);
            if (a != gf.end() && b != hf.end() && a->second == b->second) continue;
            // Gives sizes instead of content to keep the report short. Two files of equal length
            // and different bytes are therefore reported with the same text on both sides.
            auto describe_file = [](const auto& it, const auto& all) {
                return it == all.end() ? std::string("(none)")
                                       : std::to_string(it->second.size()) + " bytes";
            };
            differ("file " + n, describe_file(a, gf), describe_file(b, hf), "");
        }
    }
    // Every bound control.
    std::vector<std::string> shown, held, own;
    for (const Bound& b : bound_) {
        shown.clear();
        held.clear();
        own.clear();
        props(b, nullptr, shown);
        props(b, &hm, held);
        props(b, &gm, own);
        for (size_t i = 0; i < shown.size() && i < held.size(); ++i) {
            if (shown[i] == held[i]) continue;
            // The lines of one position carry the same key, so the place of the first "=" found in
            // one of them is right for the other two as well; later "=" signs belong to the value.
            const size_t eq = shown[i].find('=');
            auto value = [eq](const std::string& line) { return line.substr(eq + 1); };
            differ(shown[i].substr(0, eq), value(shown[i]), value(held[i]),
                   i < own.size() ? value(own[i]) : "");
        }
    }

    return diffs;
}

// Indexed by the enum value, so it needs one entry per Kind in the same order.
const char* kind_name(Kind k) {
    static const char* names[] = {"click",     "choose",     "type",
                                  "menu",      "grid click", "grid edit",
                                  "grid menu", "grid title", "grid double-click",
                                  "Tab",       "tab page"};
    return names[static_cast<int>(k)];
}

// What a shorter list must still show: the first difference's key without its grid row, and
// the kind of action after which it showed.
std::string signature(const Difference& d, const Action& last) {
    // "grid row 4 column 2" after a choice becomes "grid column 2 after choose". Without the row
    // number the same difference is recognised when a shorter list shows it in another row.
    static const QRegularExpression row("^grid row \\d+ ");
    return s(q(d.key).replace(row, "grid ")) + " after " + kind_name(last.kind);
}

// ---------------------------------------------------------------------------------------------
// The walk

struct Typed {
    // What the walk may type into one field, and how often relative to the other options. The list
    // of values must not be empty, since one is drawn from it.
    const char* name;
    std::vector<const char*> values;
    double weight;
};

// Decimal numbers appear with a comma and with a point, so both go through the key filters. The
// values are plain ASCII because they are typed byte by byte. A field that a program does not have
// or does not show is passed over in pick().
const std::vector<Typed>& typed_fields() {
    static const std::vector<Typed> fields = {
        {"SPC_CB_vyska", {"8", "7,5", "6.5", "12", "3", "10.5", "4,25", "15", "1"}, 6},
        {"PP_pocet_napojeni", {"1", "2", "3"}, 1},
        {"SU_doprava", {"0", "45", "35,5", "12.5", "1000"}, 1},
        {"SU_montaz", {"0", "120", "99,9"}, 1},
        {"SU_ED2_ine", {"0", "80", "15.5"}, 1},
        {"ZA_ED_zlava", {"0", "5", "10", "2,5", "7.5"}, 1},
        {"ZA_ED_zlava2", {"0", "3", "12"}, 1},
        {"SKONTO_ED_vyska", {"0", "2", "3,5"}, 1},
        {"ZA_ED_cena_material", {"1500", "999,9", "2500.5"}, 1},
        {"SPC_meno_specifikacie", {"RD Novak", "Chata 2"}, 1},
        {"ZA_kontakt", {"0905 123 456", "Jan Novak"}, 0.5},
        {"ZA_email", {"jan@example.sk"}, 0.5},
        {"cislo_ponuky_label", {"7", "42"}, 0.5},
        {"SU_ED1_ine", {"Demontaz", "Revizia"}, 0.5},
        {"ZA_memo_odberatel", {"Jan Novak Kosice"}, 0.5},
    };
    return fields;
}

const char* const kMenus[] = {"TL_m_vytvorit", "TL_m_Otvorit",  "TL_m_ulozit", "TL_m_ulozit_ako",
                              "TL_m_zavriet",  "TL_m_vytlacit", "Hlavika1",    "Zobrazovasumr1"};
// Few names on purpose of reuse: a save and a later open often meet in the same file, and a save
// can hit a name that exists already. They go through scripted dialogs and are not typed, so
// letters beyond ASCII are possible here.
const char* const kFiles[] = {"A.dcx", "B.dcx", "Nová CP 1.dcx"};
const char* const kCounts[] = {"0", "1", "2", "3", "5", "10", "12"};

// The controls named in DUNO_SOAK_AVOID, or NAME=TEXT for one item or typed text.
const std::set<std::string>& avoided() {
    // Read once, at the first use, and kept for the whole run. Blanks around a name are dropped,
    // and without the variable the set is empty and nothing is avoided.
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        const char* v = std::getenv("DUNO_SOAK_AVOID");
        for (const QString& n : QString(v ? v : "").split(',', Qt::SkipEmptyParts))
            out.insert(s(n.trimmed()));
        return out;
    }();
    return names;
}

// Collects what the window offers at the moment as weighted options and draws one. All randomness
// comes from the one generator passed in, so the same seed and the same window states give the
// same walk. A new or moved draw changes the walks of existing seeds.
class Walker {
  public:
    explicit Walker(std::mt19937& rng) : rng_(rng) {}

    // One action the window offers now, with its dialog answers.
    std::optional<Action> pick(Pair& p) {
        options_.clear();
        TDUNO_systems& m = p.m();
        testing::GuiProgram& g = p.gui();
        // Buttons of the mask groups get more weight than ordinary ones, as there are many of them
        // and the walk has to reach different combinations.
        std::set<const Control*> mask;
        for (const MaskGroup& gr : m.mask_groups()) {
            mask.insert(gr.box);
            for (const Control* o : gr.options) mask.insert(o);
        }
        auto shown = [](QWidget* w) {
            if (!w || !w->isVisible() || !w->isEnabled()) return false;
            // Not cut off by a collapsed group.
            QWidget* parent = w->parentWidget();
            // A collapsed group can leave its children marked visible although they lie outside
            // its area, so the geometry is compared with the parent's.
            return !parent || w->geometry().intersects(parent->rect());
        };
        for (Control* c : m.registry.all()) {
            QWidget* w = g.widget(*c);
            if (!shown(w)) continue;
            if (qobject_cast<QAbstractButton*>(w)) {
                double weight = mask.count(c) ? 2.5 : 1.0;
                if (c == &m.MASKA_TL_vygenerovat_zostavu) weight = 6;
                offer(weight, Kind::Click, c->Name);
            } else if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->count() > 0) {
                if (c == &m.cbxVclStyles) continue;
                // One item is drawn per box and pick. Its text is stored, not its index, because
                // guiRun and a replay look it up by text.
                const int i = std::uniform_int_distribution<int>(0, cb->count() - 1)(rng_);
                double weight = 1.5;
                if (c == &m.SPC_CB_din) weight = 5;
                if (c == &m.CB_zoznam_KOD || c == &m.CB_zoznam_NAZOV) weight = 4;
                // The reduction selectors show only in one group of two series.
                if (c == &m.dR_DN1 || c == &m.dR_DN3 || c == &m.dCB_LS || c == &m.dCB_RTYP)
                    weight = 4;
                offer(weight, Kind::Choose, c->Name, s(cb->itemText(i)));
            }
        }
        for (const Typed& f : typed_fields()) {
            Control* c = m.registry.find(f.name);
            if (!c || !shown(g.widget(*c))) continue;
            offer(f.weight, Kind::Type, f.name,
                  f.values[std::uniform_int_distribution<size_t>(0, f.values.size() - 1)(rng_)]);
        }
        QTableWidget* t = p.grid();
        // Not offered while the focus is in the grid, where guiRun would refuse it.
        if (QWidget* f = QApplication::focusWidget(); f && f != t && !t->isAncestorOf(f))
            offer(1, Kind::TabKey, "");
        if (auto* tabs = qobject_cast<QTabWidget*>(g.widget(m.pc_kamir)); tabs && tabs->isVisible())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && i != tabs->currentIndex())
                    offer(1.5, Kind::Page, m.pc_kamir.Name).col = i;
        for (const char* name : kMenus) {
            QAction* a = p.action(name);
            if (a && a->isVisible() && a->isEnabled()) offer(0.4, Kind::Menu, name);
        }
        if (t->isVisible()) {
            const int rows = t->rowCount();
            // Call it only with at least one row; the distribution is undefined for an upper limit
            // of -1.
            auto anyRow = [&] { return std::uniform_int_distribution<int>(0, rows - 1)(rng_); };
            if (rows > 0) {
                std::vector<int> cols;
                for (int c = 0; c < t->columnCount(); ++c)
                    if (!t->isColumnHidden(c)) cols.push_back(c);
                if (!cols.empty()) {
                    const int row = anyRow();
                    const int col =
                        cols[std::uniform_int_distribution<size_t>(0, cols.size() - 1)(rng_)];
                    // The row and column are filled in after the offer. A returned reference is
                    // good only until the next offer, because the vector may move its elements.
                    offer(3, Kind::GridClick, "").row = row;
                    options_.back().second.col = col;
                    offer(0.5, Kind::GridTitle, "").col = col;
                    if (!p.editing()) {
                        offer(1, Kind::GridDouble, "").row = row;
                        options_.back().second.col = col;
                    }
                }
                if (p.editing()) {
                    const int row = anyRow();
                    // Three edits in ten end with Escape, so taking a count back is exercised too.
                    const bool escape = std::bernoulli_distribution(0.3)(rng_);
                    Action& e = offer(8, Kind::GridEdit, "",
                                      kCounts[std::uniform_int_distribution<size_t>(
                                          0, std::size(kCounts) - 1)(rng_)]);
                    e.row = row;
                    e.escape = escape;
                }
            }
            for (const auto& entry : m.pop_SPEC_menu_items()) {
                if (!entry.item) continue;
                QAction* a = p.action(entry.item->Name);
                if (!a || !a->isVisible() || !a->isEnabled()) continue;
                double weight = 1.0;
                if (entry.item == &m.doplniprvokzdatabzy1 || entry.item == &m.tl_m_pp ||
                    entry.item == &m.tl_m_po)
                    weight = 2.0;
                // With rows and no editing, 85 of 100 menus are opened on a row and the others
                // under the rows. An editable grid gets the menu under the rows only, as a click
                // on a row could open an editor.
                const int row = rows > 0 && !p.editing() && std::bernoulli_distribution(0.85)(rng_)
                                    ? anyRow()
                                    : -1;
                offer(weight, Kind::GridMenu, entry.item->Name).row = row;
            }
        }
        if (options_.empty()) return std::nullopt;
        std::vector<double> weights;
        double sum = 0;
        for (const auto& [w, a] : options_) {
            weights.push_back(w);
            sum += w;
        }
        // Happens when DUNO_SOAK_AVOID has set each offered option to weight 0. A draw without any
        // positive weight has no meaning, so it is treated as an empty window.
        if (sum <= 0) return std::nullopt;
        Action a =
            options_[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng_)]
                .second;
        // Only the chosen action gets its dialog answers, so the options passed over use up no
        // random numbers for them.
        script(a);
        return a;
    }

  private:
    // An avoided option stays in the list with weight 0 instead of being left out, because callers
    // go on to fill in its row and column through the reference or options_.back().
    Action& offer(double weight, Kind kind, const std::string& target,
                  const std::string& text = "") {
        if (avoided().count(target) || avoided().count(target + "=" + text)) weight = 0;
        Action a;
        a.kind = kind;
        a.target = target;
        a.text = text;
        options_.emplace_back(weight, a);
        return options_.back().second;
    }
    void script(Action& a) {
        // Yes and No come up in 40 of 100 cases each, Cancel in 20. Two answers are prepared for
        // each action; those not asked for are dropped after it.
        std::discrete_distribution<int> answer({4, 4, 2});
        const DialogResult answers[] = {DialogResult::Yes, DialogResult::No, DialogResult::Cancel};
        for (int i = 0; i < 2; ++i) a.confirms.push_back(answers[answer(rng_)]);
        auto file = [&](double none) {
            if (std::bernoulli_distribution(none)(rng_)) return std::string();
            return std::string(
                kFiles[std::uniform_int_distribution<size_t>(0, std::size(kFiles) - 1)(rng_)]);
        };
        a.save = file(0.15);
        // In 15 of 100 cases the name is one that no scripted save uses. Of the other 85 a tenth
        // gets no file, which is 8.5 in all, and the remaining 76.5 share the names in kFiles. The
        // save above has no file in 15 of 100.
        a.open = std::bernoulli_distribution(0.15)(rng_) ? "chyba.dcx" : file(0.1);
    }

    std::mt19937& rng_;
    std::vector<std::pair<double, Action>> options_;
};

// The outcome of playing a list of actions on fresh programs.
struct Replay {
    // `at` and `diffs` have a meaning only when this is set.
    bool failed = false;
    size_t at = 0;  // the action after which the first difference showed
    std::vector<Difference> diffs;
    std::string driverError;
    // Playing stops at the first difference, so this list and `used` can be shorter than the list
    // of actions. print() treats the missing entries as offered.
    std::vector<bool> done;  // per action: the window offered it
    std::vector<Used> used;
};

// One kind of difference, reported once. `replay` belongs to the shortened list and not to the
// walk that found it, except when the difference did not show again; then it holds what the walk
// saw.
struct Finding {
    unsigned seed = 0;
    long segment = 0;
    std::string role;
    std::string signature;
    std::vector<Action> actions;  // shortest list found
    Replay replay;                // of that list
    bool reproduced = true;
    int repeats = 0;  // later segments that showed the same difference
};

// Walks in segments, each on a fresh pair of programs, and hands a difference to report(), which
// replays, shrinks and prints it. Only one Pair may exist at a time, as programs share the
// process-wide folder and the single Trace follows one grid.
class Soak {
  public:
    explicit Soak(Trace& trace) : trace_(trace) {}

    // Plays a list on a fresh pair and stops after the first action that leaves a difference.
    // Actions the window refuses are noted and passed over, which is what allows shrinking to drop
    // the steps that made a later one possible.
    Replay play(const std::string& role, const std::vector<Action>& actions) {
        Replay r;
        Pair p(trace_, role);
        for (size_t i = 0; i < actions.size(); ++i) {
            Used used;
            const bool done = p.run(actions[i], &used, &r.driverError);
            r.done.push_back(done);
            r.used.push_back(used);
            ++replayed_;
            if (!done) continue;
            // A failure of the driver takes the form of a difference with the key "driver", so
            // that it is shrunk and printed like any other.
            if (!r.driverError.empty()) {
                r.failed = true;
                r.at = i;
                r.diffs = {{"driver", r.driverError, "", ""}};
                return r;
            }
            if (std::getenv("DUNO_SOAK_DEBUG")) p.debug(describe(actions[i], &used));
            r.diffs = p.compare();
            if (!r.diffs.empty()) {
                r.failed = true;
                r.at = i;
                return r;
            }
        }
        return r;
    }

    // Delta debugging: chunks, then single actions, are dropped while the same difference
    // still shows on fresh programs.
    std::vector<Action> shrink(const std::string& role, std::vector<Action> list,
                               const std::string& sig) {
        // True only for the same signature, so a candidate that fails in another way does not pull
        // the search towards a different finding. `kept` ends with the failing action and leaves
        // out those that were not offered, so a success can shorten the list by more than the
        // dropped chunk.
        auto fails = [&](const std::vector<Action>& candidate, std::vector<Action>& kept) {
            const Replay r = play(role, candidate);
            if (!r.failed || signature(r.diffs.front(), candidate[r.at]) != sig) return false;
            kept.clear();
            for (size_t i = 0; i <= r.at; ++i)
                if (r.done[i]) kept.push_back(candidate[i]);
            return true;
        };
        // Bounded, so that a difference under the sanitizers is reported in minutes.
        const long budget = replayed_ + kShrinkBudget;
        size_t n = 2;
        // The budget counts from the actions already replayed, so each finding gets the full
        // amount. When it runs out, the shortest list so far is returned even if it could become
        // shorter.
        while (list.size() >= 2 && replayed_ < budget) {
            // Rounded up, so n chunks cover the list: ten actions with n = 4 give chunks of 3, 3,
            // 3 and 1. The candidate below is the list without the chunk at `start`.
            const size_t chunk = (list.size() + n - 1) / n;
            bool reduced = false;
            for (size_t start = 0; start < list.size() && replayed_ < budget; start += chunk) {
                std::vector<Action> candidate(list.begin(), list.begin() + start);
                candidate.insert(candidate.end(),
                                 list.begin() + std::min(list.size(), start + chunk), list.end());
                std::vector<Action> kept;
                if (!candidate.empty() && fails(candidate, kept)) {
                    // Starts again with the shorter list. The count goes down by one to keep the
                    // chunks about the same size, but not below 2, since a single chunk would be
                    // the whole list.
                    list = kept;
                    n = std::max<size_t>(n - 1, 2);
                    reduced = true;
                    break;
                }
            }
            if (!reduced) {
                // With n at the length of the list a chunk is one action. If none of them could be
                // dropped, the list is as short as this method gets it. Otherwise the chunks are
                // halved: ten actions go from n = 2 to 4, 8 and 10.
                if (n >= list.size()) break;
                n = std::min(list.size(), n * 2);
            }
        }
        return list;
    }

    void walk(unsigned seed, long actions, long segment) {
        QElapsedTimer clock;
        clock.start();
        long walked = 0;
        for (long seg = 0; walked < actions; ++seg) {
            // Seeded from the seed and the segment number, so what a segment draws does not depend
            // on how much the segments before it used.
            std::seed_seq seq{seed, static_cast<unsigned>(seg)};
            std::mt19937 rng(seq);
            const std::string role = (seed + seg) % 2 == 0 ? "1" : "0";
            // The last segment takes what is left: 600 actions in segments of 250 give 250, 250
            // and 100.
            const long length = std::min(segment, actions - walked);
            std::vector<Action> done;
            std::optional<Replay> failure;
            {
                // Limited to this block, so that the pair is gone before report() builds fresh
                // ones for its replays.
                Pair p(trace_, role);
                Walker walker(rng);
                for (long i = 0; i < length; ++i) {
                    const std::optional<Action> a = walker.pick(p);
                    // Counted before the check, so a window that offers nothing still uses up an
                    // action and the outer loop comes to an end.
                    ++walked;
                    if (!a) break;
                    Used used;
                    std::string driverError;
                    if (!p.run(*a, &used, &driverError)) {
                        // pick() looks at visibility only roughly, while guiRun tests the exact
                        // point to click. A refused action counts as walked but is not put into
                        // the list to be replayed.
                        ++skipped_;
                        continue;
                    }
                    done.push_back(*a);
                    ++played_;
                    ++kinds_[static_cast<int>(a->kind)];
                    ++targets_[std::string(kind_name(a->kind)) + " " + a->target +
                               (a->kind == Kind::Choose ? "=" + a->text : "")];
                    std::vector<Difference> diffs =
                        driverError.empty()
                            ? p.compare()
                            : std::vector<Difference>{{"driver", driverError, "", ""}};
                    if (!diffs.empty()) {
                        Replay r;
                        r.failed = true;
                        r.diffs = std::move(diffs);
                        failure = std::move(r);
                        // Brings the count to the end of the segment: a difference at i = 40 of
                        // 250 has counted 41 and adds 209. Once the two models differ, later
                        // comparisons would repeat the same finding.
                        walked += length - i - 1;  // the rest of this segment is given up
                        break;
                    }
                }
            }
            if (failure) report(seed, seg, role, std::move(done), *failure);
        }
        seconds_ = clock.elapsed() / 1000.0;
        walked_ = walked;
    }

    void report(unsigned seed, long seg, const std::string& role, std::vector<Action> done,
                const Replay& seen) {
        // The walk stops at the first difference, so the last action done is the one that showed
        // it. A signature already known is counted and neither replayed nor shrunk, which keeps a
        // frequent difference from using up the time.
        const std::string sig = signature(seen.diffs.front(), done.back());
        for (Finding& f : findings_)
            if (f.signature == sig) {
                ++f.repeats;
                return;
            }
        Finding f;
        f.seed = seed;
        f.segment = seg;
        f.role = role;
        f.signature = sig;
        // Checks first that the list shows the same difference on fresh programs; shrinking a list
        // that does not would end in nothing.
        const Replay first = play(role, done);
        if (!first.failed || signature(first.diffs.front(), done[first.at]) != sig) {
            // Not shown again on fresh programs: reported with the whole list.
            f.reproduced = false;
            f.actions = std::move(done);
            f.replay = seen;
            f.replay.done.assign(f.actions.size(), true);
            // No answers are known per action in this case, so empty entries are set and print()
            // shows the list without brackets.
            f.replay.used.assign(f.actions.size(), Used{});
        } else {
            f.actions = shrink(role, std::move(done), sig);
            // Played once more because shrink() returns only the actions, while the report needs
            // the differences and the answers used by exactly this list.
            f.replay = play(role, f.actions);
        }
        print(f);
        findings_.push_back(std::move(f));
    }

    // Static, so that a replay from a file can print its result without a walk. The heading and
    // the numbered lines are what parse_actions reads, so their form belongs to that reader as
    // well.
    static void print(const Finding& f) {
        if (f.replay.failed)
            std::printf("\n=== DIFFERENCE: %s\n", f.signature.c_str());
        else
            std::printf("\n=== REPLAY: no difference\n");
        std::printf("seed %u, segment %ld, role %s (%s)%s\n", f.seed, f.segment, f.role.c_str(),
                    f.role == "1" ? "staff" : "dealer",
                    f.reproduced ? "" : "; NOT reproduced on fresh programs, whole list");
        std::printf("shortest action list (%zu), from the start panel:\n", f.actions.size());
        size_t shownIndex = 0;
        for (size_t i = 0; i < f.actions.size(); ++i) {
            const bool done = i < f.replay.done.size() ? f.replay.done[i] : true;
            const Used* used = i < f.replay.used.size() ? &f.replay.used[i] : nullptr;
            std::printf("  %2zu. %s%s\n", ++shownIndex, describe(f.actions[i], used).c_str(),
                        done ? "" : "   (not offered in this replay)");
        }
        std::printf("after the last action:\n");
        for (const Difference& d : f.replay.diffs) {
            std::printf("  %s\n    window shows:      \"%s\"\n    headless model:    \"%s\"\n",
                        d.key.c_str(), d.window.c_str(), d.model.c_str());
            // Dialogs, files and driver errors have no value from the window's own model, so the
            // third line is printed for the other differences only.
            const bool control = d.key.rfind("messages", 0) != 0 && d.key.rfind("file ", 0) != 0 &&
                                 d.key != "driver";
            if (control) std::printf("    window's own model: \"%s\"\n", d.windowModel.c_str());
        }
        // Written out at once, so a finding is on record even if a later segment ends the process.
        std::fflush(stdout);
    }

    // The kinds and targets show how much of the program the walk reached; a choice counts once
    // per item. The time includes the replays made for shrinking.
    void summary(unsigned seed) const {
        std::printf(
            "\nsoak seed %u: %ld actions walked, %ld played, %ld not offered, %.1f s, "
            "%ld replayed while shrinking\n",
            seed, walked_, played_, skipped_, seconds_, replayed_);
        std::printf("played by kind:");
        for (const auto& [k, n] : kinds_)
            std::printf(" %s %ld,", kind_name(static_cast<Kind>(k)), n);
        std::printf(" distinct targets %zu\n", targets_.size());
        if (std::getenv("DUNO_SOAK_DEBUG"))
            for (const auto& [target, n] : targets_) std::printf("  %6ld %s\n", n, target.c_str());
        std::printf("differences: %zu\n", findings_.size());
        for (const Finding& f : findings_)
            std::printf(
                "  %s (%zu actions%s)\n", f.signature.c_str(), f.actions.size(),
                f.repeats
                    ? (", seen again in " + std::to_string(f.repeats) + " later segments").c_str()
                    : "");
        std::fflush(stdout);
    }

    const std::vector<Finding>& findings() const { return findings_; }

  private:
    Trace& trace_;
    std::vector<Finding> findings_;
    std::map<int, long> kinds_;
    std::map<std::string, long> targets_;
    long walked_ = 0, played_ = 0, skipped_ = 0, replayed_ = 0;
    double seconds_ = 0;
};

}  // namespace

// Runs the walk, or the replay of one printed list when DUNO_SOAK_REPLAY is set. In both cases the
// test fails if any difference was found.
class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    // Whatever a user does, the window draws the models as a program without widgets that
    // was given the same actions holds them.
    void theWindowShowsWhatTheModelsHold() {
        // The offscreen platform says so at every pop-up menu.
        static const QtMessageHandler passOn = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                // The handler is a plain function pointer, so the lambda can capture nothing; that
                // is why the previous handler is kept in a static variable. Everything but this
                // one message goes on to it.
                if (!text.startsWith("This plugin does not support")) passOn(type, context, text);
            });
        const long actions = env_number("DUNO_SOAK_ACTIONS", kDefaultActions);
        const auto seed = static_cast<unsigned>(env_number("DUNO_SOAK_SEED", kDefaultSeed));
        // At least 1, because a segment of length 0 would walk nothing and the loop in walk()
        // would not end.
        const long segment = std::max(1L, env_number("DUNO_SOAK_SEGMENT", kDefaultSegment));
        // Declared before the Soak that refers to it, and used by all program pairs one after
        // another.
        Trace trace;
        Soak soak(trace);
        if (const char* file = std::getenv("DUNO_SOAK_REPLAY")) {
            // Used when the file names no role.
            std::string role = "1";
            std::vector<Action> list;
            QVERIFY2(parse_actions(file, role, list), file);
            const Replay r = soak.play(role, list);
            Finding f;
            f.role = role;
            // Without a difference there is no entry to build a signature from, so the failed flag
            // is looked at first.
            f.signature = r.failed ? signature(r.diffs.front(), list[r.at]) : "none";
            f.actions = list;
            f.replay = r;
            Soak::print(f);
            QVERIFY(!r.failed);
            return;
        }
        soak.walk(seed, actions, segment);
        soak.summary(seed);
        // Checked after the whole walk, so one run reports the different findings of all its
        // segments and not just the first.
        if (!soak.findings().empty())
            QFAIL(qPrintable(QString("%1 difference(s) between the window and the models; the "
                                     "shortest action lists are printed above")
                                 .arg(soak.findings().size())));
    }
};

// Creates the QApplication before the test object runs, which Trace relies on when it connects to
// qApp.
QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
