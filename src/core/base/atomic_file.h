#pragma once

#include <string>

namespace duno {

// Replaces the file with the bytes, or leaves it as it was: the bytes go to a temporary file
// in the same folder, are flushed to disk and renamed over the old file. False on any failure.
bool write_file_atomic(const std::string& path, const std::string& bytes);

// Creates a new file with the bytes, readable by its owner only, or leaves none: it never
// replaces an existing file (exists tells that case apart). False on any failure.
bool create_private_file_atomic(const std::string& path, const std::string& bytes, bool& exists);
// The same with one backup generation: once the new bytes are safely on disk, the old file
// (when there is one) becomes backupPath, replacing an older backup, and the new file takes
// its name. A failure while writing leaves the old file and the old backup untouched.
bool write_file_atomic(const std::string& path, const std::string& bytes,
                       const std::string& backupPath);

}  // namespace duno
