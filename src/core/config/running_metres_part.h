#pragma once

#include <array>

#include "base/controls.h"

namespace duno {

// The hidden pipe slots of the running-metre recalculation: element codes and their piece
// lengths in mm, as texts.
struct RunningMetresPart {
    explicit RunningMetresPart(ControlRegistry& r);

    Control BM_p1, BM_p2, BM_p3, BM_p4, BM_p5;
    Control BM_dlzka1, BM_dlzka2, BM_dlzka3, BM_dlzka4, BM_dlzka5;
    Control Button10;  // hidden test button "prepocet bezne metre"

    // Slots 1 to 5 and their lengths, in slot order.
    std::array<Control*, 5> pipe_slots() { return {&BM_p1, &BM_p2, &BM_p3, &BM_p4, &BM_p5}; }
    std::array<Control*, 5> slot_lengths() {
        return {&BM_dlzka1, &BM_dlzka2, &BM_dlzka3, &BM_dlzka4, &BM_dlzka5};
    }
    Control Button5;  // hidden test button: the generation pipeline
    Control Button3;  // hidden test button: the rebuild alone
};

}  // namespace duno
