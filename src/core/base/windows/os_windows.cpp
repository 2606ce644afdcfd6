/*
 * Carries out file, process, console and library requests with Win32 calls. Paths, arguments and
 * messages are UTF-16 on the Win32 side, so text crosses through wide_from_utf8 and
 * utf8_from_wide. Failures come back as a return value, in some functions with an error text, and
 * the handles opened for files and child processes are closed before their function returns. A
 * loaded library stays loaded, and hidden console echo stays off until the caller runs the
 * function it was given.
 */
#include <algorithm>
#include <cstdio>
#include <io.h>

#include "base/os.h"
#include "base/windows/wide.h"
#include "base/windows/win32.h"

namespace duno::os {

bool append_to_file(const std::filesystem::path& path, std::string_view bytes) {
    // FILE_APPEND_DATA alone makes every write land at the end, as O_APPEND does.
    HANDLE h = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    // A pipe or a device is never written.
    bool ok = ::GetFileType(h) == FILE_TYPE_DISK;
    size_t done = 0;
    // WriteFile takes a 32-bit length, so long input goes out in pieces of at most 1 GiB. Counting
    // zero bytes written as a failure keeps the loop from running forever. Pieces written before a
    // failure stay in the file.
    while (ok && done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        ok = ::WriteFile(h, bytes.data() + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    // CloseHandle stands first so that it runs even when ok is already false; a failed close makes
    // the result false too.
    return ::CloseHandle(h) && ok;
}

namespace {

// A plain file opened for reading; anything else (a pipe, a device) is closed at once.
HANDLE open_regular_for_reading(const std::filesystem::path& path) {
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return h;
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

}  // namespace

bool is_regular_for_reading(const std::filesystem::path& path) {
    HANDLE h = open_regular_for_reading(path);
    if (h == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(h);
    return true;
}

// Reads until the end of the file or until more than limit bytes are in. An oversized file still
// returns true, with out longer than limit, so the caller tells it by out.size() > limit. After a
// read error out keeps the bytes read so far.
bool read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& out) {
    out.clear();
    HANDLE h = open_regular_for_reading(path);
    if (h == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    size_t want = 65536;
    // The size is only a first guess, as the file may grow meanwhile. A 10-byte file asks for 11:
    // the first read gets 10 and the next gets 0, which ends the loop.
    if (::GetFileSizeEx(h, &size) && static_cast<std::uintmax_t>(size.QuadPart) <= limit)
        want = static_cast<size_t>(size.QuadPart) + 1;
    size_t have = 0;
    bool ok = true;
    for (;;) {
        out.resize(have + want);
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(want, 1u << 30));
        if (!::ReadFile(h, out.data() + have, chunk, &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0) break;
        have += got;
        if (have > limit) break;
        want = 65536;
    }
    // Cuts off the unread tail of the last enlargement.
    out.resize(have);
    ::CloseHandle(h);
    return ok;
}

bool regular_file_status(const std::filesystem::path& path, std::uintmax_t& size,
                         std::int64_t& modifiedNs) {
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &a)) return false;
    if (a.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    size = (static_cast<std::uintmax_t>(a.nFileSizeHigh) << 32) | a.nFileSizeLow;
    // FILETIME counts 100 ns since 1601.
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(a.ftLastWriteTime.dwHighDateTime) << 32) |
        a.ftLastWriteTime.dwLowDateTime);
    constexpr std::int64_t kTicks1601To1970 = 116444736000000000;
    // One second after the start of 1970 is 10,000,000 ticks past the constant, which times 100
    // gives 1,000,000,000 ns. Earlier times come out negative.
    modifiedNs = (ticks - kTicks1601To1970) * 100;
    return true;
}

LocalTime local_now() {
    SYSTEMTIME t{};
    ::GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

std::filesystem::path executable_path(const char* argv0) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) break;
        // A result equal to the buffer size means the path was cut off, so only a smaller one is
        // accepted. Otherwise the buffer doubles from 260 until it has reached 32768, and then
        // argv0 is used.
        if (n < buffer.size()) {
            buffer.resize(n);
            return std::filesystem::path(buffer);
        }
        if (buffer.size() >= 32768) break;
        buffer.resize(buffer.size() * 2);
    }
    std::error_code ec;
    return std::filesystem::absolute(std::filesystem::path(wide_from_utf8(argv0)), ec);
}

std::vector<std::string> arguments_utf8(int argc, char** argv) {
    int n = 0;
    // The command line is parsed again as UTF-16 because argv holds the arguments in the process's
    // code page. Index 0 is the program name and is left out; argv serves only when the parsing
    // fails.
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < n; ++i) args.push_back(utf8_from_wide(wide[i]));
    ::LocalFree(wide);
    return args;
}

std::string executable_file_name(std::string_view base) { return std::string(base) + ".exe"; }

namespace {

// One argument as the C runtime's parser of the child reads it back (CommandLineToArgvW's
// rules): quoted when it holds a blank or a quote, backslashes doubled before a quote.
std::wstring quoted_argument(const std::wstring& arg) {
    // An empty argument must be quoted as well, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring q = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows their meaning. Before a quote,
        // n of them become 2n + 1, so \" turns into \\\"; before any other character they stay as
        // they are.
        q.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        q.push_back(c);
    }
    // Trailing backslashes are doubled because the closing quote follows: "a b\" as an argument's
    // text would otherwise escape that quote and swallow the next argument.
    q.append(backslashes * 2, L'\\');
    q.push_back(L'"');
    return q;
}

std::string system_message(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n && text ? std::wstring(text, n) : L"";
    // FormatMessageW allocated this buffer itself, so it is released here once copied.
    if (text) ::LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : utf8_from_wide(message);
}

}  // namespace

// Starts the program and blocks until it ends. True means only that it was started; its own
// success is in exitCode. When it cannot start, exitCode is -1 and error holds the system's
// message.
bool run_in_place(const std::filesystem::path& program, const std::vector<std::string>& args,
                  int& exitCode, std::string& error) {
    std::wstring commandLine = quoted_argument(program.wstring());
    for (const std::string& a : args) commandLine += L" " + quoted_argument(wide_from_utf8(a));
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    // The child writes into the same handles: what this process buffered goes first.
    std::fflush(nullptr);
    // Handle inheritance must be TRUE for the child to use the standard handles set above. The
    // command line is passed through data() because CreateProcessW may modify it in place.
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &si, &pi)) {
        error = system_message(::GetLastError());
        exitCode = -1;
        return false;
    }
    ::CloseHandle(pi.hThread);
    DWORD code = 1;
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    ::GetExitCodeProcess(pi.hProcess, &code);
    ::CloseHandle(pi.hProcess);
    exitCode = static_cast<int>(code);
    return true;
}

unsigned long process_id() { return ::GetCurrentProcessId(); }

void prepare_console() {
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
}

bool stdin_is_terminal() { return ::_isatty(_fileno(stdin)) != 0; }
bool stderr_is_terminal() { return ::_isatty(_fileno(stderr)) != 0; }

// Turns console echo off and returns a function that restores the earlier mode; the caller must
// run it on every way out. When input is not a console, nothing changes and the returned function
// does nothing.
std::function<void()> hide_typed_input() {
    HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!stdin_is_terminal() || !::GetConsoleMode(in, &mode)) return [] {};
    ::SetConsoleMode(in, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    return [in, mode] { ::SetConsoleMode(in, mode); };
}

void* open_library(const char* fileName, std::string& error) {
    HMODULE library = ::LoadLibraryW(wide_from_utf8(fileName).c_str());
    if (!library) error = std::string(fileName) + " (" + std::to_string(::GetLastError()) + ")";
    return reinterpret_cast<void*>(library);
}

// The library must be a handle from open_library; a name it does not export gives null.
void* library_function(void* library, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

}  // namespace duno::os
