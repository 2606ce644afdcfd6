// Quotation files from anywhere: reading one into the storage table and unpacking the table
// into the main window must stay within the reader's limits and never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/program.h"
#include "cli/headless_platform.h"
#include "document/quotation_file.h"

namespace {

using namespace duno;

struct Harness {
    cli::HeadlessPlatform hp;
    Program program{hp.platform};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* h = new Harness;
    TDUNO_systems& w = h->program.DUNO_systems;
    w.CP_vynulovat();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QuotationReadResult r = nacitaj_tabulku_z_textu(w.CP_data_tabulka, bytes);
    if (w.CP_data_tabulka.RowCount() > QuotationFileLimits::kMaxRows ||
        w.CP_data_tabulka.ColCount() > QuotationFileLimits::kMaxColumns)
        __builtin_trap();
    if (r != QuotationReadResult::Failed) {
        w.CP_data_vycitaj();
        w.CP_data_nacitaj();
        (void)quotation_file_lines(w.CP_data_tabulka);
    }
    return 0;
}
