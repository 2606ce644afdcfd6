/*
 * Takes the clock's time from the system layer and answers confirmations without a user, recording
 * each text before it picks the declining answer.
 */
#include "base/platform.h"

#include "base/os.h"

namespace duno {

LocalTime SystemClock::now() const { return os::local_now(); }

DialogResult RecordedDialogs::confirm(const std::string& text, DialogButtons buttons) {
    shown.push_back(text);
    switch (buttons) {
        case DialogButtons::YesNo:
        case DialogButtons::YesNoCancel:
            return DialogResult::No;
        case DialogButtons::AbortIgnore:
            return DialogResult::Abort;
        // Ok and OkCancel both end here.
        default:
            return DialogResult::Cancel;
    }
}

}  // namespace duno
