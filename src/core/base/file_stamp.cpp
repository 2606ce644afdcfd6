/*
 * Takes a file's stamp in one status query and judges whether its modification time is old enough.
 */
#include "base/file_stamp.h"

#include <chrono>

#include "base/funkcie.h"
#include "base/os.h"

namespace duno {

FileStamp FileStamp::of(const std::string& path) {
    FileStamp s;
    if (!os::regular_file_status(to_path(path), s.size, s.modified)) return {};
    s.known = true;
    s.path = path;
    return s;
}

// File times are wall-clock times, as is the system clock.
bool FileStamp::settled() const {
    constexpr std::int64_t kSettledNs = 2'000'000'000;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Exactly two seconds is still too recent, and a time in the future gives a negative age, so
    // neither settles.
    return known && now - modified > kSettledNs;
}

}  // namespace duno
