#pragma once

#include "config/build_bom.h"

namespace duno {

class Program;

// The catalogue the program's bills of materials are built from: its element catalogue, its
// folder, and for every visible line button what the button's press leaves in a new
// quotation's window. The window is left as a new quotation shows it before any line.
Catalogue catalogue_of(Program& program);

}  // namespace duno
