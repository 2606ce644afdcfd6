#pragma once

// The list-file and picture-size readers moved to the foundation, where the quick search and
// the element information window reach them too.
#include "base/item_lists.h"
