#include "base/file_stamp.h"

#include <chrono>
#include <sys/stat.h>

#include "base/funkcie.h"

namespace duno {

FileStamp FileStamp::of(const std::string& path) {
    struct stat st {};
    if (::stat(to_path(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    FileStamp s;
    s.known = true;
    s.path = path;
    s.size = static_cast<std::uintmax_t>(st.st_size);
    s.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

// File times are wall-clock times, as is the system clock.
bool FileStamp::settled() const {
    constexpr std::int64_t kSettledNs = 2'000'000'000;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return known && now - modified > kSettledNs;
}

}  // namespace duno
