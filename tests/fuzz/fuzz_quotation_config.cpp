// The configuration a quotation file carries: any file gives a configuration or none, never
// more choices than the cap, and one read writes back to a table that reads as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/quotation_config.h"
#include "document/quotation_file.h"
#include "document/quotation_storage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace duno;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    StringGrid table(QuotationStoragePart::kColumns, 1, 1, 1);
    if (nacitaj_tabulku_z_textu(table, bytes) == QuotationReadResult::Read) {
        (void)precitaj_verziu(table);
        std::string why;
        if (const auto config = precitaj_konfiguraciu(table, &why)) {
            if (config->choices.size() > AssemblyConfig::kMaxChoices) std::abort();
            StringGrid again(QuotationStoragePart::kColumns, 120, 1, 1);
            zapis_konfiguraciu(again, *config);
            const auto back = precitaj_konfiguraciu(again);
            if (again.Cell(2, QuotationExtrasLayout::kHeaderRow) == "zostava" &&
                (!back || *back != *config))
                std::abort();
        } else if (why.empty()) {
            std::abort();
        }
    }
    // The bytes as the one part of a block, as a damaged file could hold it.
    StringGrid part(QuotationStoragePart::kColumns, 120, 1, 1);
    part.SetCell(2, QuotationExtrasLayout::kHeaderRow, "zostava");
    part.SetCell(3, QuotationExtrasLayout::kHeaderRow, "1");
    part.SetCell(2, QuotationExtrasLayout::kPartsRow, std::string(bytes));
    (void)precitaj_konfiguraciu(part);
    return 0;
}
