/*
 * Builds and removes the throw-away installation of a test and handles its files. The constructor
 * makes the folders first and then points the program's path and clock at the object. Both
 * settings are program-wide, so keep one installation alive at a time.
 */
#include "support/fakes.h"

#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace duno::testing {

TempInstallation::TempInstallation() {
    // The process id keeps test programs running side by side apart, the counter the installations
    // within one of them.
    static std::atomic<int> counter{0};
    root = std::filesystem::temp_directory_path() /
           ("duno_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "settings");
    std::filesystem::create_directories(root / "obr");
    std::filesystem::create_directories(root / "ponuky");
    nastav_cestu(path_text(root));
    folder = cesta();
    program_context().clock = &clock;
}

TempInstallation::~TempInstallation() {
    // The clock is a member, so the context must drop its pointer before the object goes.
    program_context().clock = nullptr;
    // With an error code, a failed delete throws nothing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

void TempInstallation::write(const std::string& relative,
                             const std::vector<std::string>& lines) const {
    write_text_lines(path(relative), lines);
}

void TempInstallation::write_bmp(const std::string& relative, int width, int height) const {
    std::string b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // Low byte first: a width of 300 is stored as 44, 1, 0, 0.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    std::ofstream(to_path(path(relative)), std::ios::binary) << b;
}

std::string TempInstallation::bytes(const std::string& relative) const {
    std::ifstream in(to_path(path(relative)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempInstallation::exists(const std::string& relative) const {
    return subor_existuje(path(relative));
}

}  // namespace duno::testing
