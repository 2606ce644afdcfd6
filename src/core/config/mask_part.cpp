#include "config/mask_part.h"

namespace duno {

MaskPart::MaskPart(ControlRegistry& r) : d_spona50(r, "d_spona50", ControlKind::CheckBox) {}

}  // namespace duno
