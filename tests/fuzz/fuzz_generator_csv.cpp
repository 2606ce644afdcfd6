// Lists of assemblies from anywhere: the generator window reads one into its table within the
// reader's limits, and what it saves reads back in place, so saving again writes the same
// bytes plus the table's one empty row at the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "cli/headless_platform.h"
#include "fuzz_support.h"
#include "generator/generator.h"

namespace {

using namespace duno;

std::string bytes_of(const std::string& path) {
    std::string out;
    read_file_bytes(path, out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cli::HeadlessPlatform hp;
    const std::string& folder = fuzz::Installation::get().folder;
    const std::string input = folder + "vstup.csv", first = folder + "prve.csv",
                      second = folder + "druhe.csv";
    if (!write_file_atomic(input, std::string(reinterpret_cast<const char*>(data), size))) return 0;

    Program read(hp.platform);
    if (!read.generator1.nacitaj_tabulku(input)) return 0;
    if (!read.generator1.uloz_tabulku_csv(first)) std::abort();

    Program reopened(hp.platform);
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
