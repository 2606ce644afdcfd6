#include "config/line_choice_part.h"

namespace duno {

LineChoicePart::LineChoicePart(ControlRegistry& r)
    : TL_GMQ(r, "TL_GMQ", ControlKind::Button), TL_GMQV(r, "TL_GMQV", ControlKind::Button) {
    // Lines that are no longer sold: the buttons exist but are never shown.
    TL_GMQ.Visible = false;
    TL_GMQV.Visible = false;
}

}  // namespace duno
