// The element catalogue "settings\databaza.csv" and its lookups.
#include "catalogue/databaza.h"
#include "cli/headless_platform.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.reset_logs();
    inst.write("settings\\databaza.csv", duno::fuzz::bytes_of(data, size));
    duno::cli::RecordingDialogs dialogs;
    duno::TDatabaza db(dialogs);
    db.TL_nacitaj_databazuClick();
    // Look up the code of every loaded row and of a missing one.
    for (int r = 1; r < db.TAB1.RowCount() && r < 50; ++r) {
        const std::string code = db.TAB1.Cell(3, r);
        if (!code.empty() && db.row_of(code) == 0) __builtin_trap();
        db.Text_Prvok_STLPEC(code, 8);
        db.PrvokToIndex(db.TAB1.Cell(8, r), 8);
    }
    db.Existuje_prvok("neexistujuci-kod");
    db.Text_Prvok_STLPEC("neexistujuci-kod", 16);
    return 0;
}
