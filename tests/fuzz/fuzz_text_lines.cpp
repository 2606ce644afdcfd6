// The one-line text readers over a Windows-1250 file.
#include "base/funkcie.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    if (size == 0) return 0;
    // The first byte is read as signed, so the line number runs from -128 to 127: 0xFF asks for
    // line -1, which puts zero and negative numbers to the reader too.
    const int n = static_cast<int>(static_cast<int8_t>(data[0]));
    inst.write("settings\\riadky.txt", duno::fuzz::bytes_of(data + 1, size - 1));
    const std::string path = inst.folder + "settings\\riadky.txt";
    std::vector<std::string> lines;
    bool ended = false;
    const bool ok = duno::read_text_lines(path, lines, &ended);
    const std::string first = duno::nacitaj_prvy_riadok(path);
    const std::string nth = duno::nacitaj_riadok_suboru(path, n);
    if (ok && !lines.empty() && first != lines[0]) __builtin_trap();
    // Numbers count from 1, so n = 1 must give lines[0]. For n outside the list the answer is not
    // compared.
    if (ok && n >= 1 && static_cast<size_t>(n) <= lines.size() &&
        nth != lines[static_cast<size_t>(n) - 1])
        __builtin_trap();
    for (const auto& l : lines)
        if (l.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
