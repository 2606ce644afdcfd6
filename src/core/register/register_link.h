#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/string_grid.h"
#include "register/register.h"

namespace duno::reg {

// Keeps the register of one program folder in step with the saves. A register that cannot be
// reached never stops a save: the file is written, its path waits in a list beside the
// register, and the next save that reaches the register records the waiting files too.
class RegisterLink {
  public:
    // server: the installation's kServerKey, empty for the SQLite file of the folder.
    explicit RegisterLink(std::string programFolder, std::string server = {})
        : folder_(std::move(programFolder)), server_(std::move(server)) {}
    const std::string& folder() const { return folder_; }
    const std::string& server() const { return server_; }

    // After a successful save of the file: records it (and whatever waited). Empty when all
    // went well, else the note for the status bar.
    std::string saved(const std::string& file, const StringGrid& table);

    struct Rebuilt {
        bool ok = false;
        int recorded = 0;
        std::vector<std::string> skipped;  // files of the folder that are no quotation
        std::string error;
    };
    // The register made again from the ".dcx" files of the quotation folder.
    Rebuilt rebuild(const std::string& quotationFolder);

    // The register, opened at the first call; null with the reason in error.
    Register* get(std::string& error);

    // The list of files that wait for the register.
    std::string waiting_path() const;
    static constexpr const char* kWaitingName = "register_ponuk_caka.txt";
    static constexpr size_t kMaxWaiting = 10000;

  private:
    void wait_for_register(const std::string& file);
    void catch_up(Register& r);
    std::string folder_;
    std::string server_;
    std::unique_ptr<Register> register_;
};

// The note the status bar shows when the register could not take a save.
std::string unreachable_note(const std::string& error);

}  // namespace duno::reg
