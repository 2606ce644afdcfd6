// The configuration's text form: any bytes give a value or a reason, never more choices than
// the cap, and every value read writes back to a text that reads as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/assembly_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto config = duno::AssemblyConfig::from_text(text, &why);
    if (!config) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (config->choices.size() > duno::AssemblyConfig::kMaxChoices) std::abort();
    const auto again = duno::AssemblyConfig::from_text(config->text());
    if (!again || *again != *config) std::abort();
    return 0;
}
