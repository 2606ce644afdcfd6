// One user action as a step: the dealer's own changes to a generated list survive a rebuild.
#include "app/main_window.h"
#include "app/program.h"

namespace duno {

template <typename... Args>
void TDUNO_systems::wrap_steps(std::function<void(Args...)>& event) {
    // An empty event must stay empty: once wrapped it would look set, and calling the empty
    // handler inside would throw.
    if (!event) return;
    event = [this, handler = std::move(event)](Args... args) {
        user_step([&] { handler(args...); });
    };
}

// Wraps only handlers already set, so it must run after they are attached; one assigned later runs
// outside a step.
void TDUNO_systems::wrap_user_steps() {
    for (Control* c : registry.all()) {
        for (std::function<void(Control&)>* event :
             {&c->OnClick, &c->OnChange, &c->OnDblClick, &c->OnEnter, &c->OnExit}) {
            if (!*event) continue;
            *event = [this, handler = std::move(*event)](Control& sender) {
                user_step([&] { handler(sender); });
            };
        }
    }
    wrap_steps(grid_events.OnSelectCell);
    wrap_steps(grid_events.OnDblClick);
    wrap_steps(grid_events.OnFixedCellClick);
    wrap_steps(grid_events.OnKeyUp);
}

void TDUNO_systems::begin_user_step() {
    // Nested events join the outermost step: depth 0 to 1 resets the flags and notes the table, 1
    // to 2 only counts.
    if (step_depth_++ > 0) return;
    generated_in_step_ = false;
    rebuilt_in_step_ = false;
    rucne_zmeny.note(Tabulka_specifikacie);
}

void TDUNO_systems::end_user_step() {
    // The step's own work runs while it is still open, so the recalculations it starts are
    // part of it.
    if (step_depth_ == 1) finish_user_step();
    --step_depth_;
}

void TDUNO_systems::finish_user_step() {
    BomGrid& g = Tabulka_specifikacie;
    // A newly generated list is the new starting point, even if it was also rebuilt in this step,
    // so the user's name for the old one is dropped.
    if (generated_in_step_) {
        rucne_zmeny.start(g);
        meno_od_pouzivatela.clear();
        return;
    }
    if (!rucne_zmeny.active()) return;
    if (rebuilt_in_step_) {
        if (!meno_od_pouzivatela.empty()) SPC_meno_specifikacie.Text = meno_od_pouzivatela;
        const ManualEdits::Reapplied r = rucne_zmeny.reapply(g);
        // Recalculates only if reapplying changed the table.
        if (r.changed) TL_prepocitajClick();
        if (!r.replaced.empty()) {
            std::string text = "Zoznam prvkov sa zmenil podľa masky, ručné zmeny boli nahradené: ";
            for (size_t i = 0; i < r.replaced.size(); ++i) text += (i ? ", " : "") + r.replaced[i];
            oznam_v_stavovom_riadku(text);
        }
    }
    // Comes last, so it sees the table after reapplying and recalculation.
    rucne_zmeny.settle(g);
}

}  // namespace duno
