#pragma once

#include <cstdint>
#include <string>

namespace duno {

// What identifies a file a load read: its path, size and modification time. A reload may
// skip the read while the stamp is that of its last sound load; unknown stamps never match.
struct FileStamp {
    bool known = false;
    std::string path;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since 1970
    bool operator==(const FileStamp&) const = default;

    // The stamp of the regular file at `path` now (one status query); unknown when there is
    // no such file or it cannot be asked.
    static FileStamp of(const std::string& path);

    // Whether the file was last written long enough ago to be trusted: file times tick
    // coarsely, so a file written just before a load could be written again within the same
    // tick at the same size.
    bool settled() const;
};

}  // namespace duno
