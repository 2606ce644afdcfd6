#include "base/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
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

// Every temporary file of a save is named ".NAME" + kTempMark + six random characters, so a
// later save can tell the ones a killed save left from anybody else's files.
constexpr const char* kTempMark = ".duno-";
constexpr int kStaleSeconds = 60;

std::string temporary_template(const std::filesystem::path& target) {
    return (target.parent_path() / ("." + target.filename().string() + kTempMark + "XXXXXX"))
        .string();
}

bool is_own_temporary(const std::string& name) {
    const size_t mark = name.rfind(kTempMark);
    return name.size() > 1 && name[0] == '.' && mark != std::string::npos && mark > 1 &&
           name.size() - mark - std::char_traits<char>::length(kTempMark) == 6;
}

// Removes what killed saves left in the folder: this program's temporary files older than a
// minute (a younger one may belong to a save running now).
void remove_stale_temporaries(const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? "." : folder;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        if (!is_own_temporary(e->d_name)) continue;
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (now - st.st_mtime > kStaleSeconds) ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

// The file a name stands for: a symbolic link is followed to the file it names (which need
// not exist yet), so a save replaces that file and leaves the link a link.
std::filesystem::path real_target(std::filesystem::path p) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
        const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

// The bytes in a fresh temporary file beside the target, flushed to disk; its name in tmp.
// The file gets mode (or, when mode is 0, the target's own mode where it exists, else the
// usual permissions).
bool write_temporary(const std::filesystem::path& target, const std::string& bytes,
                     std::string& tmp, mode_t mode) {
    tmp = temporary_template(target);
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    if (mode == 0) {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
    }
    ::fchmod(fd, mode);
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
    // A backup that already is the current file (one inode, two names) stays as it is: the
    // new file takes the target's name and the backup keeps the old bytes. A rename between
    // two names of one inode would do nothing and leave the temporary name behind.
    struct stat a {
    }, b{};
    if (::stat(target.c_str(), &a) == 0 && ::stat(backup.c_str(), &b) == 0 &&
        a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        return true;
    std::string tmp = temporary_template(backup);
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

bool write_atomic(const std::string& path, const std::string& bytes, const std::string& backupPath,
                  mode_t mode) {
    const std::filesystem::path target = real_target(to_path(path));
    remove_stale_temporaries(target.parent_path());
    std::string tmp;
    if (!write_temporary(target, bytes, tmp, mode)) return false;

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

}  // namespace

bool write_file_atomic(const std::string& path, const std::string& bytes) {
    return write_file_atomic(path, bytes, std::string());
}

bool write_file_atomic(const std::string& path, const std::string& bytes,
                       const std::string& backupPath) {
    return write_atomic(path, bytes, backupPath, 0);
}

bool write_private_file_atomic(const std::string& path, const std::string& bytes) {
    return write_atomic(path, bytes, std::string(), 0600);
}

std::string temporary_name_beside(const std::string& path) {
    std::string tmp = temporary_template(real_target(to_path(path)));
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return {};
    ::close(fd);
    return tmp;
}

bool create_private_file_atomic(const std::string& path, const std::string& bytes, bool& exists) {
    exists = false;
    const std::filesystem::path target = to_path(path);
    const std::filesystem::path folder = target.parent_path();
    std::string tmp = temporary_template(target);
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
