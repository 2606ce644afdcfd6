#include "base/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "base/funkcie.h"

namespace duno {
namespace {

bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename itself must reach the disk too, or a crash may bring the old name back.
void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The bytes in a fresh temporary file beside the target, flushed to disk; its name in tmp.
bool write_temporary(const std::filesystem::path& target, const std::string& bytes,
                     std::string& tmp) {
    const std::filesystem::path folder = target.parent_path();
    tmp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    // mkstemp makes the file private; a saved file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// Gives the backup name to the current file while the file keeps its own name too: a hard
// link under a temporary name renamed over the old backup. Where links are not possible the
// file is moved, which leaves a short moment without it.
bool link_as_backup(const std::filesystem::path& target, const std::filesystem::path& backup,
                    bool& moved) {
    moved = false;
    std::string tmp = backup.string() + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd >= 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        if (::link(target.c_str(), tmp.c_str()) == 0) {
            if (std::rename(tmp.c_str(), backup.c_str()) == 0) return true;
            ::unlink(tmp.c_str());
        }
    }
    if (std::rename(target.c_str(), backup.c_str()) != 0) return false;
    moved = true;
    return true;
}

}  // namespace

bool write_file_atomic(const std::string& path, const std::string& bytes) {
    return write_file_atomic(path, bytes, std::string());
}

bool write_file_atomic(const std::string& path, const std::string& bytes,
                       const std::string& backupPath) {
    const std::filesystem::path target = to_path(path);
    std::string tmp;
    if (!write_temporary(target, bytes, tmp)) return false;

    bool moved = false;
    const std::filesystem::path backup =
        backupPath.empty() ? std::filesystem::path() : to_path(backupPath);
    std::error_code ec;
    if (!backup.empty() && backup != target && std::filesystem::is_regular_file(target, ec)) {
        // A backup that cannot be made does not stop the save.
        link_as_backup(target, backup, moved);
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        if (moved) std::rename(backup.c_str(), target.c_str());
        return false;
    }
    sync_folder(target.parent_path());
    return true;
}

bool create_private_file_atomic(const std::string& path, const std::string& bytes, bool& exists) {
    exists = false;
    const std::filesystem::path target = to_path(path);
    const std::filesystem::path folder = target.parent_path();
    std::string tmp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());  // mode 0600
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // A hard link appears whole under its name and fails when the name is taken.
    if (ok && ::link(tmp.c_str(), target.c_str()) != 0) {
        exists = errno == EEXIST;
        ok = false;
    }
    ::unlink(tmp.c_str());
    if (ok) sync_folder(folder);
    return ok;
}

}  // namespace duno
