#pragma once

// A private installation folder for one fuzzing process (in memory where the system has it),
// so every input can be written as the file the program reads.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/funkcie.h"

namespace duno::fuzz {

class Installation {
  public:
    static Installation& get() {
        static Installation inst;
        return inst;
    }
    // Writes raw bytes to cesta() + relative ("settings\\x.csv").
    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(to_path(folder + relative), std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The logs would grow with every input; each input starts without them.
    void reset_logs() const {
        std::error_code ec;
        std::filesystem::remove(root / "settings" / "lo_er.txt", ec);
        std::filesystem::remove(root / "settings" / "lo_ev.txt", ec);
    }
    std::filesystem::path root;
    std::string folder;

  private:
    Installation() {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
        root = base / ("duno_fuzz_" + std::to_string(::getpid()));
        for (const char* sub : {"settings", "obr", "ponuky"})
            std::filesystem::create_directories(root / sub, ec);
        folder = root.string() + "/";
        nastav_cestu(folder);
    }
    // The folder goes at exit with the object itself: a cleanup registered while the object
    // was being made would run after its destruction.
    ~Installation() {
        std::error_code e;
        std::filesystem::remove_all(root, e);
    }
};

inline std::string bytes_of(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Splits the input at the first `parts - 1` occurrences of "\n----\n".
inline std::vector<std::string> sections(const std::string& input, size_t parts) {
    std::vector<std::string> out;
    const std::string sep = "\n----\n";
    size_t start = 0;
    while (out.size() + 1 < parts) {
        const size_t at = input.find(sep, start);
        if (at == std::string::npos) break;
        out.push_back(input.substr(start, at - start));
        start = at + sep.size();
    }
    out.push_back(input.substr(start));
    while (out.size() < parts) out.emplace_back();
    return out;
}

}  // namespace duno::fuzz
