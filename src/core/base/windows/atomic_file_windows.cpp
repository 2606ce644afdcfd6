// The Windows form of base/atomic_file: the same promises, kept with the Win32 calls that make
// them (a flushed temporary file, then ReplaceFileW or MoveFileExW, which replace a name in
// one step). Linux builds base/atomic_file.cpp instead.
#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "base/os.h"
#include "base/windows/win32.h"

namespace duno {
namespace {

namespace fs = std::filesystem;

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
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

// The bytes in a fresh temporary file beside the target, flushed to disk; its name in tmp.
// security, when given, is the new file's access list.
bool write_temporary(const fs::path& target, const std::string& bytes, fs::path& tmp,
                     SECURITY_ATTRIBUTES* security) {
    static unsigned counter = 0;
    const fs::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = L"." + target.filename().wstring() + L"." +
                                  std::to_wstring(os::process_id()) + L"-" +
                                  std::to_wstring(::GetTickCount64() % 1000000) + L"-" +
                                  std::to_wstring(counter++) + L".tmp";
        tmp = folder / name;
        Handle f;
        f.h = ::CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (f.h == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            return false;
        }
        bool ok = write_all(f.h, bytes) && ::FlushFileBuffers(f.h);
        ok = f.close() && ok;
        if (!ok) ::DeleteFileW(tmp.c_str());
        return ok;
    }
    return false;
}

}  // namespace

bool write_file_atomic(const std::string& path, const std::string& bytes) {
    return write_file_atomic(path, bytes, std::string());
}

bool write_file_atomic(const std::string& path, const std::string& bytes,
                       const std::string& backupPath) {
    const fs::path target = to_path(path);
    fs::path tmp;
    if (!write_temporary(target, bytes, tmp, nullptr)) return false;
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

bool create_private_file_atomic(const std::string& path, const std::string& bytes, bool& exists) {
    exists = false;
    const fs::path target = to_path(path);
    // Owner only: a protected access list that grants the file's owner full access and
    // nobody else anything.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;OW)", SDDL_REVISION_1,
                                                                &descriptor, nullptr))
        return false;
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    fs::path tmp;
    const bool written = write_temporary(target, bytes, tmp, &security);
    ::LocalFree(descriptor);
    if (!written) return false;
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (!::MoveFileExW(tmp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        exists = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
        ::DeleteFileW(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace duno
