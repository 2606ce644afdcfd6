#include "app/main_window.h"

namespace duno {

// Mask-change handler of every option, count box and group box. The mutual exclusions of
// the options and the rebuild of the BOM grid from the mask arrive with the mask-to-BOM code;
// until then a change in the mask leaves the grid as it is.
void TDUNO_systems::d_MeidingerClick(Control&) {}

}  // namespace duno
