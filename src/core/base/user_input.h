#pragma once

#include <string>

#include "base/controls.h"

namespace duno {

// What a user's hand does to a control, for callers that drive the models as a user would
// (command line, batch generator, tests): the state changes first, then the handler runs.

// A check box or menu toggle flips, a radio button is selected; then the click handler runs.
void user_click(Control& c);
// The text is set (a list also selects the matching item, or none); then the change handler
// runs, or the click handler where the control has no change handler.
void user_set_text(Control& c, const std::string& text);
// A double click; the focus entering or leaving the control.
void user_double_click(Control& c);
void user_enter(Control& c);
void user_exit(Control& c);

}  // namespace duno
