#pragma once

#include "config/build_bom.h"

namespace duno {

class Program;

// The parts of the program's new quotation before any line is pressed (a new quotation is
// created when none is open): where every line's press in a catalogue starts.
LineStart new_quotation_parts(Program& program);

// The catalogue the program's bills of materials are built from: its element catalogue, its
// folder and its new quotation's parts, from which each line is pressed, without the window,
// when a build first asks for it.
Catalogue catalogue_of(Program& program);

}  // namespace duno
