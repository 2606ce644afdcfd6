// The remembered login "settings\u1.dhl" as start-up reads it: nothing but the role's key
// may grant a role.
#include <sodium.h>

#include "base/login.h"
#include "fuzz_support.h"

namespace {

// Cheap values: the cost lives in the values, so the fuzzer need not pay the real one.
const duno::RoleVerifiers& roles() {
    static const duno::RoleVerifiers v = [] {
        const auto ops = crypto_pwhash_OPSLIMIT_MIN;
        const auto mem = crypto_pwhash_MEMLIMIT_MIN;
        using duno::login::make_login_value;
        using duno::login::make_verifier;
        return duno::RoleVerifiers{
            {make_verifier("predajca", ops, mem), make_login_value("predajca", ops, mem)},
            {make_verifier("duno", ops, mem), make_login_value("duno", ops, mem)}};
    }();
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    const std::string bytes = duno::fuzz::bytes_of(data, size);
    inst.write("settings\\u1.dhl", bytes);
    bool legacy = false;
    std::string line;
    const std::string role = duno::remembered_role(roles(), legacy, line);
    // Only the two passwords in clear (the legacy form) or the keys they derive may grant.
    if (role != "-" && !legacy) {
        const std::string expected =
            duno::remembered_line(roles(), role, role == "1" ? "duno" : "predajca");
        if (line != expected) __builtin_trap();
    }
    if (legacy && line != "duno" && line != "predajca") __builtin_trap();
    return 0;
}
