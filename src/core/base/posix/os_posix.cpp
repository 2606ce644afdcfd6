/*
 * Implements the system layer for POSIX with plain system calls. Files to be read or appended to
 * are opened without blocking and pass through keep_regular, which lets only regular files on to
 * the read and write loops. Descriptors are opened close-on-exec, so none of them leaks into the
 * program that run_in_place puts in place of this process. Failures come back as return values,
 * with a text where the caller passes an error string.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "base/os.h"

namespace duno::os {

namespace {

// A descriptor opened with O_NONBLOCK (so neither a FIFO nor a device can hold the open),
// kept only when it is a regular file, then made blocking again for plain reads and writes.
int keep_regular(int fd) {
    // Takes over the descriptor: it comes back usable or is closed here, and a failed open passes
    // straight through as -1.
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

int open_regular_for_reading(const std::filesystem::path& path) {
    return keep_regular(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

}  // namespace

bool append_to_file(const std::filesystem::path& path, std::string_view bytes) {
    // O_CREAT with 0666 leaves the final permissions to the umask; O_APPEND puts each write at the
    // current end, even when another process appends too.
    const int fd = keep_regular(::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal before anything was written is no failure; the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure, or the loop could spin forever. A short write just
        // moves done forward.
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // The close comes first so that it runs even after a failed write; its result counts because
    // some file systems report a write error only then.
    return ::close(fd) == 0 && ok;
}

bool is_regular_for_reading(const std::filesystem::path& path) {
    const int fd = open_regular_for_reading(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& out) {
    out.clear();
    const int fd = open_regular_for_reading(path);
    if (fd < 0) return false;
    // The size the file has now, within the limit and a byte more, is read straight into the
    // text; the byte more shows a file that grew.
    struct stat st {};
    // For a 10-byte file and a limit of 100, want is 11: the first read gives 10, the next gives 0
    // and ends the loop. A file that reports size 0 but has content, as in /proc, starts with 1
    // byte and goes on in chunks.
    size_t want = 65536;
    if (::fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_size) <= limit)
        want = static_cast<size_t>(st.st_size) + 1;
    size_t have = 0;
    bool ok = true;
    for (;;) {
        out.resize(have + want);
        const ssize_t n = ::read(fd, out.data() + have, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        have += static_cast<size_t>(n);
        // The text is now longer than limit, which is how the caller recognises a file that is too
        // large.
        if (have > limit) break;
        want = 65536;
    }
    // Cuts off the zero bytes that resize added beyond what was read.
    out.resize(have);
    ::close(fd);
    return ok;
}

bool regular_file_status(const std::filesystem::path& path, std::uintmax_t& size,
                         std::int64_t& modifiedNs) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<std::uintmax_t>(st.st_size);
    modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

LocalTime local_now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: 100 and 0 become year 2000, month 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::filesystem::path executable_path(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without /proc, a relative argv0 is resolved against the current directory, so this must run
    // before that directory changes.
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return exe;
}

std::vector<std::string> arguments_utf8(int argc, char** argv) {
    // Needs argc of at least 1; the bytes are passed on unconverted.
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::string executable_file_name(std::string_view base) { return std::string(base); }

bool run_in_place(const std::filesystem::path& program, const std::vector<std::string>& args,
                  int& exitCode, std::string& error) {
    std::vector<std::string> owned;
    owned.reserve(args.size() + 1);
    owned.push_back(program.string());
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    // The pointers lead into owned, which must not change from here until execv has read them.
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    // What this process buffered would be lost with its image.
    std::fflush(nullptr);
    ::execv(argv[0], argv.data());
    // Reached only when execv failed; errno must be read before another call overwrites it.
    error = std::strerror(errno);
    exitCode = -1;
    return false;
}

unsigned long process_id() { return static_cast<unsigned long>(::getpid()); }

void prepare_console() {}

bool stdin_is_terminal() { return ::isatty(STDIN_FILENO) != 0; }
bool stderr_is_terminal() { return ::isatty(STDERR_FILENO) != 0; }

std::function<void()> hide_typed_input() {
    termios saved{};
    if (!stdin_is_terminal() || ::tcgetattr(STDIN_FILENO, &saved) != 0) return [] {};
    termios quiet = saved;
    // Only the echo goes; line editing and signal keys keep working.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    // The settings are captured by copy, so the function may be called long after this one
    // returned. The echo stays off until it is.
    return [saved] { ::tcsetattr(STDIN_FILENO, TCSANOW, &saved); };
}

void* open_library(const char* fileName, std::string& error) {
    // RTLD_NOW makes a library with unresolved symbols fail here rather than at a later call;
    // RTLD_LOCAL keeps its names from other libraries.
    void* library = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        error = why ? why : fileName;
    }
    return library;
}

void* library_function(void* library, const char* name) { return ::dlsym(library, name); }

}  // namespace duno::os
