// The user's choices "settings\volby.txt": read, one choice written, read again; the written
// choice reads back and the file stays within its bounds.
#include "base/user_preferences.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.write(duno::kUserPreferencesPath, duno::fuzz::bytes_of(data, size));
    const std::string before = duno::read_preference(inst.folder, "nakres_komina", "1");
    (void)before;
    const std::string value = size % 2 ? "0" : "1";
    if (duno::write_preference(inst.folder, "nakres_panel", value) &&
        duno::read_preference(inst.folder, "nakres_panel", "") != value)
        __builtin_trap();  // a written choice must read back
    std::vector<std::string> lines;
    if (duno::read_text_lines(inst.folder + duno::kUserPreferencesPath, lines) &&
        lines.size() > duno::kMaxPreferences)
        __builtin_trap();
    return 0;
}
