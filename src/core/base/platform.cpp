#include "base/platform.h"

#include "base/os.h"

namespace duno {

LocalTime SystemClock::now() const { return os::local_now(); }

}  // namespace duno
