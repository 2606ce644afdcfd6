// The installation settings "settings\instalacia.txt", their lists and the role values.
#include "base/installation_settings.h"
#include "base/login.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.write("settings\\instalacia.txt", duno::fuzz::bytes_of(data, size));
    duno::InstallationSettings s;
    s.load();
    s.get_list("dvojprieduch_prvky_AB");
    s.list_value("prvok_BRIO_VELOR_podla_DN", "160");
    const duno::RoleVerifiers v = duno::RoleVerifiers::from(s);
    v.damaged_key();
    // What start-up checks before it hashes anything; never hashes here.
    duno::login::verifier_ok(v.staff.verifier);
    duno::login::login_value_ok(v.staff.login);
    duno::login::login_key_matches(v.dealer.login, std::string(64, '0'));
    return 0;
}
