// The DN lists and the reduction lists, read whole (byte-order marks, UTF-16 included).
#include "config/item_lists.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.write("settings\\DN_X.txt", duno::fuzz::bytes_of(data, size));
    std::vector<std::string> items;
    duno::nacitaj_zoznam(inst.folder + "settings\\DN_X.txt", items);
    return 0;
}
