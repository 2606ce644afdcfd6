#pragma once

#include <string>

namespace duno {

// Replaces the file with the bytes, or leaves it as it was: the bytes go to a temporary file
// in the same folder, are flushed to disk and renamed over the old file. A symbolic link is
// followed, so the file it names is replaced and the link stays; the file keeps its mode (a
// new one gets the usual permissions). Each save first removes the temporary files that
// killed saves left in that folder (this program's naming, older than a minute). False on
// any failure.
bool write_file_atomic(const std::string& path, const std::string& bytes);
// The same for a credential: the file is readable by its owner only (0600), whatever it was.
bool write_private_file_atomic(const std::string& path, const std::string& bytes);
// A new empty file beside path (links followed) named as this program's temporaries, for a
// library that must write a file of its own before the bytes replace path; empty on failure.
// A killed run's leftover is removed by a later save in that folder.
std::string temporary_name_beside(const std::string& path);

// Creates a new file with the bytes, readable by its owner only, or leaves none: it never
// replaces an existing file (exists tells that case apart). False on any failure.
bool create_private_file_atomic(const std::string& path, const std::string& bytes, bool& exists);
// The same with one backup generation: once the new bytes are safely on disk, the old file
// (when there is one) becomes backupPath, replacing an older backup, and the new file takes
// its name. A failure while writing leaves the old file and the old backup untouched.
bool write_file_atomic(const std::string& path, const std::string& bytes,
                       const std::string& backupPath);

}  // namespace duno
