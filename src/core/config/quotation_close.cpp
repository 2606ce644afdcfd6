#include "app/main_window.h"

namespace duno {

// Closing the open quotation, as the line choice's "späť" needs it: an unsaved quotation is
// saved first, and one that still is not saved stays open.
void TDUNO_systems::CP_zavriet() {
    if (nazov_cenovej_ponuky.empty()) return;
    if (!ponuka_ulozena) {
        CP_ulozit();
        if (!ponuka_ulozena) return;
    }
    CP_vynulovat();
}

}  // namespace duno
