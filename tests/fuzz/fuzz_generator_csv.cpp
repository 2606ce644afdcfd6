// Lists of assemblies from anywhere: the generator window reads one into its table within the
// reader's limits, and what it saves reads back in place, so saving again writes the same
// bytes plus the table's one empty row at the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/program.h"
#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "cli/headless_platform.h"
#include "generator/generator.h"

namespace {

using namespace duno;

struct Harness {
    cli::HeadlessPlatform hp;
    Platform& platform = hp.platform;
    std::filesystem::path folder;

    Harness() {
        folder = std::filesystem::temp_directory_path() /
                 ("duno-fuzz-generator-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "settings");
        nastav_cestu(folder.string());
    }
    ~Harness() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string file(const char* name) const { return (folder / name).string(); }
};

std::string bytes_of(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    const std::string input = h.file("vstup.csv"), first = h.file("prve.csv"),
                      second = h.file("druhe.csv");
    if (!write_file_atomic(input, std::string(reinterpret_cast<const char*>(data), size))) return 0;

    Program read(h.platform);
    if (!read.generator1.nacitaj_tabulku(input)) return 0;
    if (!read.generator1.uloz_tabulku_csv(first)) std::abort();

    Program reopened(h.platform);
    if (!reopened.generator1.nacitaj_tabulku(first)) std::abort();
    for (int r = 1; r < read.generator1.PubStrGrid1.RowCount(); ++r)
        for (int c = 1; c < TGenerator::kColumns; ++c)
            if (reopened.generator1.PubStrGrid1.Cell(c, r) !=
                read.generator1.PubStrGrid1.Cell(c, r))
                std::abort();  // moved or changed: the save does not read back in place
    if (!reopened.generator1.uloz_tabulku_csv(second)) std::abort();
    if (bytes_of(second) != bytes_of(first) + std::string(TGenerator::kColumns - 1, ';') + "\r\n")
        std::abort();
    return 0;
}
