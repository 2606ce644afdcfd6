#include "base/login.h"

#include <chrono>
#include <sodium.h>
#include <vector>

namespace duno {
namespace login {
namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestBytes = 32;

std::string to_hex(const unsigned char* data, size_t n) {
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, n);
    out.resize(n * 2);
    return out;
}

bool from_hex(const std::string& hex, std::vector<unsigned char>& out, size_t expected) {
    out.assign(expected, 0);
    size_t len = 0;
    if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &len, nullptr) != 0)
        return false;
    return len == expected && hex.size() == expected * 2;
}

void keyed_digest(const std::string& verifier, const unsigned char* salt, unsigned char* out) {
    unsigned char key[crypto_generichash_KEYBYTES];
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(verifier.data()),
                       verifier.size(), nullptr, 0);
    crypto_generichash(out, kDigestBytes, salt, kSaltBytes, key, sizeof key);
    sodium_memzero(key, sizeof key);
}

bool split(const std::string& line, std::vector<unsigned char>& salt,
           std::vector<unsigned char>& digest) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    return from_hex(line.substr(0, colon), salt, kSaltBytes) &&
           from_hex(line.substr(colon + 1), digest, kDigestBytes);
}

}  // namespace

bool init() { return sodium_init() >= 0; }

std::string make_verifier(const std::string& password, unsigned long long opslimit,
                          size_t memlimit) {
    init();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), opslimit, memlimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return out;
}

std::string make_calibrated_verifier(const std::string& password, double targetSeconds) {
    init();
    const size_t memlimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;  // 64 MiB
    unsigned long long ops = crypto_pwhash_OPSLIMIT_MIN;
    // Time one pass at the minimum cost and scale the passes to the target.
    auto t0 = std::chrono::steady_clock::now();
    make_verifier(password, ops, memlimit);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (secs > 0) {
        double scaled = static_cast<double>(ops) * targetSeconds / secs;
        if (scaled > static_cast<double>(ops)) ops = static_cast<unsigned long long>(scaled);
    }
    if (ops > crypto_pwhash_OPSLIMIT_MAX) ops = crypto_pwhash_OPSLIMIT_MAX;
    return make_verifier(password, ops, memlimit);
}

bool verify(const std::string& verifier, const std::string& password) {
    if (verifier.empty() || !init()) return false;
    return crypto_pwhash_str_verify(verifier.c_str(), password.data(), password.size()) == 0;
}

std::string remembered_line(const std::string& verifier) {
    init();
    unsigned char salt[kSaltBytes];
    unsigned char digest[kDigestBytes];
    randombytes_buf(salt, sizeof salt);
    keyed_digest(verifier, salt, digest);
    return to_hex(salt, sizeof salt) + ":" + to_hex(digest, sizeof digest);
}

bool is_remembered_form(const std::string& line) {
    std::vector<unsigned char> salt, digest;
    return split(line, salt, digest);
}

bool remembered_matches(const std::string& line, const std::string& verifier) {
    if (verifier.empty() || !init()) return false;
    std::vector<unsigned char> salt, digest;
    if (!split(line, salt, digest)) return false;
    unsigned char expected[kDigestBytes];
    keyed_digest(verifier, salt.data(), expected);
    return sodium_memcmp(expected, digest.data(), kDigestBytes) == 0;
}

}  // namespace login

std::string role_for_password(const RoleVerifiers& v, const std::string& password) {
    if (login::verify(v.staff, password)) return "1";
    if (login::verify(v.dealer, password)) return "0";
    return "-";
}

std::string role_for_remembered(const RoleVerifiers& v, const std::string& line,
                                bool& legacyPlain) {
    legacyPlain = false;
    if (line.empty()) return "-";
    if (login::is_remembered_form(line)) {
        if (login::remembered_matches(line, v.staff)) return "1";
        if (login::remembered_matches(line, v.dealer)) return "0";
        return "-";
    }
    std::string role = role_for_password(v, line);
    legacyPlain = role != "-";
    return role;
}

}  // namespace duno
