// The line-to-grid reader of the module and list files.
#include "base/funkcie.h"
#include "base/string_grid.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.write("settings\\grid.csv", duno::fuzz::bytes_of(data, size));
    duno::StringGrid grid(30, 180);
    duno::nacitaj_csv_do_tabulky(grid, inst.folder + "settings\\grid.csv");
    // Every stored cell must be readable within the counts.
    size_t total = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) total += grid.Cell(c, r).size();
    // Cells hold parts of the file, nothing more (UTF-8 takes up to 3 bytes a character).
    if (total > 3 * size) __builtin_trap();
    return 0;
}
