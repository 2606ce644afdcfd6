#pragma once

#include <string>

#include "base/installation_settings.h"

namespace duno {

// Role passwords are held by the installation only as Argon2id verifiers
// (crypto_pwhash_str). A role can also be remembered: the installation then holds a second
// value for it, a random salt, the Argon2id cost and the BLAKE2b digest of the key that
// Argon2id derives from the password under that salt. The remembered login "settings\u1.dhl"
// is the role and that key: only someone who typed the password can have produced it, and
// checking it needs only the digest. The installation settings, readable by every user, give
// nobody a way to forge it.
namespace login {

bool init();  // libsodium; false when it cannot start

// The cost a value of the installation may ask for. A damaged or hostile file must not keep
// the login busy for minutes or take gigabytes: beyond these the value counts as damaged.
constexpr unsigned long long kMaxOps = 64;
constexpr unsigned long long kMaxMemKiB = 256 * 1024;
constexpr unsigned long long kMaxWorkKiB = 64 * 1024 * 64;  // memory x passes

// The Argon2id passes that take about targetSeconds on this machine at kMemBytes.
constexpr size_t kMemBytes = 64u << 20;
unsigned long long calibrated_ops(double targetSeconds = 0.5);

// A verifier at the given cost; the cost is stored in the verifier itself.
std::string make_verifier(const std::string& password, unsigned long long opslimit,
                          size_t memlimit);
// True when the text is an Argon2id verifier whose cost is within the limits above.
bool verifier_ok(const std::string& verifier);
// False also for a damaged verifier, which is never hashed.
bool verify(const std::string& verifier, const std::string& password);

// The installation's remembered-login value of a role:
// "$argon2id-kluc$m=MEM_KIB,t=OPS$SALT_HEX$DIGEST_HEX".
std::string make_login_value(const std::string& password, unsigned long long opslimit,
                             size_t memlimit);
bool login_value_ok(const std::string& value);
// The key the password derives under the value's salt and cost, in hexadecimal; empty when
// the value is damaged.
std::string derive_login_key(const std::string& value, const std::string& password);
// Whether the key (hexadecimal) is the one the value's digest was made of (constant time).
bool login_key_matches(const std::string& value, const std::string& keyHex);

}  // namespace login

// What the installation holds for the two roles: "0" dealer, "1" maker staff.
struct RoleKeys {
    std::string verifier;  // empty: nobody logs in with this role
    std::string login;     // empty: the role is never remembered
};
struct RoleVerifiers {
    RoleKeys dealer;
    RoleKeys staff;
    static RoleVerifiers from(const InstallationSettings& s);
    const RoleKeys& of(const std::string& role) const { return role == "1" ? staff : dealer; }
    bool any() const { return !dealer.verifier.empty() || !staff.verifier.empty(); }
    // The key of the first value that is present but damaged; empty when all are sound.
    std::string damaged_key() const;
};

// The role a typed password gives, staff first: when both match the result is "1".
std::string role_for_password(const RoleVerifiers& v, const std::string& password);
// The remembered-login line for a role after its password was typed; empty when the role
// cannot be remembered (no value, or a damaged one).
std::string remembered_line(const RoleVerifiers& v, const std::string& role,
                            const std::string& password);
// The role a remembered-login line gives ("-" for none). A line in plain text counts as a
// typed password; legacyPlain tells the caller to rewrite (or remove) the file.
std::string role_for_remembered(const RoleVerifiers& v, const std::string& line, bool& legacyPlain);

// The remembered login of the installation at cesta(), as start-up reads it.
constexpr const char* kRememberedLogin = "settings\\u1.dhl";
std::string remembered_role(const RoleVerifiers& v, bool& legacyPlain, std::string& line);

// "Nastavenia inštalácie (settings\instalacia.txt) sú poškodené: ..." for a damaged key.
std::string damaged_settings_message(const std::string& key);

}  // namespace duno
