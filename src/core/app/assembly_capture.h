#pragma once

#include "config/assembly_config.h"

namespace duno {

class TDUNO_systems;

// The configuration of the window's assembly; empty line when no line button was pressed.
AssemblyConfig capture(const TDUNO_systems& window);
// Builds the configuration's assembly in the window as a user would: the line button, the base
// settings, "Vytvoriť komínovú zostavu", then the mask's choices and one rebuild. The window
// must show a quotation's line choice. False, with nothing done, for a line button it has not.
bool apply(const AssemblyConfig& config, TDUNO_systems& window);

}  // namespace duno
