#include "support/file_size_limit.h"

#include <csignal>
#include <sys/resource.h>

namespace duno::testing {

bool FileSizeLimit::available() { return true; }

// RLIMIT_FSIZE with SIGXFSZ ignored: a write beyond the limit fails with EFBIG.
FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    savedCurrent_ = saved.rlim_cur;
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = static_cast<rlim_t>(savedCurrent_);
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, savedHandler_);
}

}  // namespace duno::testing
