// The Windows form of base/atomic_file: the same promises, kept with the Win32 calls that make
// them (a flushed temporary file, then ReplaceFileW or MoveFileExW, which replace a name in
// one step). Linux builds base/atomic_file.cpp instead.
#include <atomic>
#include <cstring>
#include <vector>

#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "base/os.h"
#include "base/windows/win32.h"

namespace duno {
namespace {

namespace fs = std::filesystem;

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    }
    bool close() {
        const bool ok = ::CloseHandle(h) != 0;
        h = INVALID_HANDLE_VALUE;
        return ok;
    }
};

bool write_all(HANDLE h, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// A fresh temporary file beside the target, open for writing with the given access, holding
// the bytes flushed to disk; its name in tmp. security, when given, is its access list.
bool write_temporary(const fs::path& target, const std::string& bytes, DWORD access,
                     SECURITY_ATTRIBUTES* security, Handle& f, fs::path& tmp) {
    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = L"." + target.filename().wstring() + L"." +
                                  std::to_wstring(os::process_id()) + L"-" +
                                  std::to_wstring(::GetTickCount64() % 1000000) + L"-" +
                                  std::to_wstring(counter++) + L".tmp";
        tmp = folder / name;
        f.h = ::CreateFileW(tmp.c_str(), access, 0, security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
        if (f.h == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            return false;
        }
        if (write_all(f.h, bytes) && ::FlushFileBuffers(f.h)) return true;
        f.close();
        ::DeleteFileW(tmp.c_str());
        return false;
    }
    return false;
}

// Gives the open file the target's name unless that name is taken.
bool rename_without_replacing(HANDLE h, const fs::path& target) {
    const std::wstring name = target.wstring();
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, name.data(), info->FileNameLength);
    return ::SetFileInformationByHandle(h, FileRenameInfo, info,
                                        static_cast<DWORD>(buffer.size())) != 0;
}

// A protected access list that grants the user running the program full access and nobody
// else anything (what mode 0600 is on Linux); free it with LocalFree. Null on failure.
PSECURITY_DESCRIPTOR owner_only_descriptor() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return nullptr;
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> user(size);
    const bool got = size > 0 && ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    ::CloseHandle(token);
    if (!got) return nullptr;
    LPWSTR sid = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid))
        return nullptr;
    const std::wstring sddl = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
    ::LocalFree(sid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                &descriptor, nullptr))
        return nullptr;
    return descriptor;
}

}  // namespace

bool write_file_atomic(const std::string& path, const std::string& bytes) {
    return write_file_atomic(path, bytes, std::string());
}

bool write_file_atomic(const std::string& path, const std::string& bytes,
                       const std::string& backupPath) {
    const fs::path target = to_path(path);
    fs::path tmp;
    {
        Handle f;
        if (!write_temporary(target, bytes, GENERIC_WRITE, nullptr, f, tmp)) return false;
        if (!f.close()) {
            ::DeleteFileW(tmp.c_str());
            return false;
        }
    }
    const fs::path backup = backupPath.empty() ? fs::path() : to_path(backupPath);
    std::error_code ec;
    if (!backup.empty() && backup != target && fs::is_regular_file(target, ec)) {
        // The old file becomes the backup (an older backup is replaced) and the new one takes
        // its name, in one call. Where that fails, the save goes on without a backup, as the
        // link on Linux may fail.
        if (::ReplaceFileW(target.c_str(), tmp.c_str(), backup.c_str(),
                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return true;
        if (!fs::exists(tmp, ec)) return fs::exists(target, ec);
    }
    if (!::MoveFileExW(tmp.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(tmp.c_str());
        return false;
    }
    return true;
}

bool write_private_file_atomic(const std::string& path, const std::string& bytes) {
    const fs::path target = to_path(path);
    PSECURITY_DESCRIPTOR descriptor = owner_only_descriptor();
    if (!descriptor) return false;
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    fs::path tmp;
    bool written = false;
    {
        Handle f;
        written = write_temporary(target, bytes, GENERIC_WRITE, &security, f, tmp) && f.close();
    }
    ::LocalFree(descriptor);
    // A moved file keeps its own access list, so the credential stays the owner's only.
    if (!written || !::MoveFileExW(tmp.c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        if (!tmp.empty()) ::DeleteFileW(tmp.c_str());
        return false;
    }
    return true;
}

std::string temporary_name_beside(const std::string& path) {
    fs::path tmp;
    Handle f;
    if (!write_temporary(to_path(path), std::string(), GENERIC_WRITE, nullptr, f, tmp)) return {};
    if (!f.close()) {
        ::DeleteFileW(tmp.c_str());
        return {};
    }
    return path_text(tmp);
}

bool create_private_file_atomic(const std::string& path, const std::string& bytes, bool& exists) {
    exists = false;
    const fs::path target = to_path(path);
    std::error_code ec;
    // A name already taken is told before anything is written.
    if (fs::exists(fs::symlink_status(target, ec))) {
        exists = true;
        return false;
    }
    PSECURITY_DESCRIPTOR descriptor = owner_only_descriptor();
    if (!descriptor) return false;
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    Handle f;
    fs::path tmp;
    const bool written = write_temporary(target, bytes, GENERIC_WRITE | DELETE, &security, f, tmp);
    ::LocalFree(descriptor);
    if (!written) return false;
    // The open file is renamed, so nobody can open it under the temporary name meanwhile; the
    // rename fails when the name was taken since the check above.
    if (rename_without_replacing(f.h, target)) return f.close();
    const DWORD error = ::GetLastError();
    exists = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
    FILE_DISPOSITION_INFO dispose{TRUE};
    ::SetFileInformationByHandle(f.h, FileDispositionInfo, &dispose, sizeof dispose);
    f.close();
    ::DeleteFileW(tmp.c_str());
    return false;
}

}  // namespace duno
