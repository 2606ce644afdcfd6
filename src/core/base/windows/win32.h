#pragma once

// The Win32 headers this layer uses; windows.h must come first, as the others build on what it
// defines.
// clang-format off
#include <windows.h>
#include <sddl.h>
#include <shellapi.h>
// clang-format on
