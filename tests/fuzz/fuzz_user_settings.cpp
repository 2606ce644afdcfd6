// The dealer's settings "settings\set_n1.dpx": loaded, saved and loaded again unchanged.
#include "fuzz_support.h"
#include "settings/nastavenia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.write("settings\\set_n1.dpx", duno::fuzz::bytes_of(data, size));
    bool admin = size % 2 == 0;
    duno::TNastavenia n(admin);
    n.FormShow();
    const std::string before[] = {n.Ed_n1.Text, n.Ed_n2.Text, n.Ed_kontakt.Text, n.Ed_mail.Text,
                                  n.ED_ident.Text};
    n.ulozit_nastavenia();
    duno::TNastavenia again(admin);
    again.FormShow();
    const std::string after[] = {again.Ed_n1.Text, again.Ed_n2.Text, again.Ed_kontakt.Text,
                                 again.Ed_mail.Text, again.ED_ident.Text};
    for (int i = 0; i < 5; ++i)
        if (before[i] != after[i]) __builtin_trap();  // a save must keep what it saved
    return 0;
}
