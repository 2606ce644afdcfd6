#pragma once

#include <string>

namespace duno {

// Role passwords are held by the installation only as Argon2id verifiers
// (crypto_pwhash_str). The remembered login is a random salt and a digest of that salt keyed
// by the accepted role's verifier, so it can be checked against both roles at start without
// the password, and no file holds a password in clear.
namespace login {

bool init();  // libsodium; false when it cannot start

// A verifier at the given cost; the cost is stored in the verifier itself.
std::string make_verifier(const std::string& password, unsigned long long opslimit,
                          size_t memlimit);
// A verifier whose check takes about targetSeconds on this machine.
std::string make_calibrated_verifier(const std::string& password, double targetSeconds = 0.5);
bool verify(const std::string& verifier, const std::string& password);

// "salt:digest" in hexadecimal, for the given role verifier.
std::string remembered_line(const std::string& verifier);
bool remembered_matches(const std::string& line, const std::string& verifier);
// True when the line has the remembered-login form (it may still match neither role).
bool is_remembered_form(const std::string& line);

}  // namespace login

// The two roles: "0" dealer, "1" maker staff; "-" when neither matched.
struct RoleVerifiers {
    std::string dealer;
    std::string staff;
};

// The role a typed password gives, staff first: when both match the result is "1".
std::string role_for_password(const RoleVerifiers& v, const std::string& password);
// The role a remembered-login line gives ("-" for none). A line in plain text counts as a
// typed password; legacyPlain tells the caller to rewrite the file in digest form.
std::string role_for_remembered(const RoleVerifiers& v, const std::string& line, bool& legacyPlain);

}  // namespace duno
