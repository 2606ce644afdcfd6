/*
 * Decides which role a password or a remembered login line opens, using Argon2id from libsodium.
 * Each role has two settings values: a verifier, checked against a typed password, and a login
 * value, holding a salt and the digest of a key derived from the password. After a login the
 * derived key can be stored in place of the password, and later its digest is compared without a
 * slow hash. Values from the settings are parsed and their costs bounded before a hash is computed
 * from them. Roles travel as "1" for staff, "0" for dealer and "-" for nobody.
 */
#include "base/login.h"

#include <chrono>
#include <sodium.h>
#include <system_error>
#include <thread>
#include <vector>

#include "base/funkcie.h"

namespace duno {
namespace login {
namespace {

constexpr size_t kSaltBytes = crypto_pwhash_SALTBYTES;
constexpr size_t kKeyBytes = 32;
constexpr size_t kDigestBytes = 32;
constexpr const char* kLoginPrefix = "$argon2id-kluc$";

std::string to_hex(const unsigned char* data, size_t n) {
    // One character more than the digits, because sodium_bin2hex also writes a terminating NUL;
    // the resize drops it again.
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, n);
    out.resize(n * 2);
    return out;
}

bool from_hex(const std::string& hex, std::vector<unsigned char>& out, size_t expected) {
    if (hex.size() != expected * 2) return false;
    out.assign(expected, 0);
    size_t len = 0;
    if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &len, nullptr) != 0)
        return false;
    return len == expected;
}

// A decimal number of at most 10 digits, whole text.
bool small_number(const std::string& text, unsigned long long& out) {
    // Ten digits cannot overflow 64 bits, not even after cost_ok multiplies by 1024.
    if (text.empty() || text.size() > 10) return false;
    unsigned long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned long long>(c - '0');
    }
    out = v;
    return true;
}

// "name=number" items separated by ",", exactly the names given, in order.
bool parameters(const std::string& text, const std::vector<std::string>& names,
                std::vector<unsigned long long>& values) {
    values.clear();
    size_t start = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        size_t end = text.find(',', start);
        // The last item must run to the end of the text, so an extra "name=number" item fails
        // instead of being ignored.
        if (i + 1 == names.size()) {
            if (end != std::string::npos) return false;
            end = text.size();
        } else if (end == std::string::npos) {
            return false;
        }
        const std::string item = text.substr(start, end - start);
        if (item.compare(0, names[i].size() + 1, names[i] + "=") != 0) return false;
        unsigned long long v = 0;
        if (!small_number(item.substr(names[i].size() + 1), v)) return false;
        values.push_back(v);
        start = end + 1;
    }
    return true;
}

// Empty parts are kept: a text that starts with "$" yields an empty first part, which the callers
// count in the number of parts they expect.
std::vector<std::string> split_dollar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t d = text.find('$', start);
        parts.push_back(text.substr(start, d == std::string::npos ? std::string::npos : d - start));
        if (d == std::string::npos) break;
        start = d + 1;
    }
    return parts;
}

// Memory and passes are bounded one by one and then as a product, since the time of a hash grows
// with both. The single limits come first, so the product is formed only from small numbers.
bool cost_ok(unsigned long long memKiB, unsigned long long ops) {
    return ops >= crypto_pwhash_OPSLIMIT_MIN && ops <= kMaxOps &&
           memKiB * 1024 >= crypto_pwhash_MEMLIMIT_MIN && memKiB <= kMaxMemKiB &&
           memKiB * ops <= kMaxWorkKiB;
}

struct LoginValue {
    unsigned long long memKiB = 0, ops = 0;
    std::vector<unsigned char> salt, digest;
};

// On false, v may be partly filled and must not be used.
bool parse_login_value(const std::string& value, LoginValue& v) {
    if (value.rfind(kLoginPrefix, 0) != 0) return false;
    // "", "argon2id-kluc", "m=..,t=..", salt, digest
    const std::vector<std::string> parts = split_dollar(value);
    if (parts.size() != 5) return false;
    std::vector<unsigned long long> mt;
    if (!parameters(parts[2], {"m", "t"}, mt)) return false;
    v.memKiB = mt[0];
    v.ops = mt[1];
    return cost_ok(v.memKiB, v.ops) && from_hex(parts[3], v.salt, kSaltBytes) &&
           from_hex(parts[4], v.digest, kDigestBytes);
}

// The buffer must hold kKeyBytes. The same salt, costs and password always give the same key,
// which is what lets a stored key be checked later.
bool derive(const LoginValue& v, const std::string& password, unsigned char* key) {
    return crypto_pwhash(key, kKeyBytes, password.data(), password.size(), v.salt.data(), v.ops,
                         static_cast<size_t>(v.memKiB * 1024), crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

// sodium_init returns 1 when the library is already set up, so repeated calls succeed too.
bool init() { return sodium_init() >= 0; }

unsigned long long calibrated_ops(double targetSeconds) {
    init();
    unsigned long long ops = crypto_pwhash_OPSLIMIT_MIN;
    // Time one hash at the minimum cost and scale the passes to the target.
    auto t0 = std::chrono::steady_clock::now();
    make_verifier("kalibracia", ops, kMemBytes);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (secs > 0) {
        // With a hash of 0.25 s at the minimum and a target of 1 s, the passes are multiplied by
        // 4. A machine slower than the target keeps the minimum.
        double scaled = static_cast<double>(ops) * targetSeconds / secs;
        if (scaled > static_cast<double>(ops)) ops = static_cast<unsigned long long>(scaled);
    }
    // The same work limit that cost_ok applies, turned into passes at the default memory.
    const unsigned long long maxOps = kMaxWorkKiB / (kMemBytes / 1024);
    return ops > maxOps ? maxOps : ops;
}

// Returns an empty text when hashing fails, for instance when the memory cannot be allocated.
std::string make_verifier(const std::string& password, unsigned long long opslimit,
                          size_t memlimit) {
    init();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), opslimit, memlimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return out;
}

bool verifier_ok(const std::string& verifier) {
    // "", "argon2id", "v=19", "m=..,t=..,p=..", salt, hash
    if (verifier.size() >= crypto_pwhash_STRBYTES) return false;
    const std::vector<std::string> parts = split_dollar(verifier);
    if (parts.size() != 6 || !parts[0].empty() || parts[1] != "argon2id" || parts[2] != "v=19")
        return false;
    std::vector<unsigned long long> mtp;
    if (!parameters(parts[3], {"m", "t", "p"}, mtp)) return false;
    return mtp[2] == 1 && cost_ok(mtp[0], mtp[1]) && !parts[4].empty() && !parts[5].empty();
}

bool verify(const std::string& verifier, const std::string& password) {
    if (!verifier_ok(verifier) || !init()) return false;
    return crypto_pwhash_str_verify(verifier.c_str(), password.data(), password.size()) == 0;
}

std::string make_login_value(const std::string& password, unsigned long long opslimit,
                             size_t memlimit) {
    init();
    LoginValue v;
    v.ops = opslimit;
    // The value stores whole KiB and derive works from that rounded figure, so a later derivation
    // repeats this one exactly: 1500000 bytes become 1464 KiB, that is 1499136 bytes.
    v.memKiB = memlimit / 1024;
    v.salt.resize(kSaltBytes);
    randombytes_buf(v.salt.data(), v.salt.size());
    unsigned char key[kKeyBytes];
    if (!cost_ok(v.memKiB, v.ops) || !derive(v, password, key)) return {};
    unsigned char digest[kDigestBytes];
    // Only a digest of the key goes into the value; the key itself cannot be read back from the
    // settings.
    crypto_generichash(digest, sizeof digest, key, sizeof key, nullptr, 0);
    sodium_memzero(key, sizeof key);
    return std::string(kLoginPrefix) + "m=" + std::to_string(v.memKiB) +
           ",t=" + std::to_string(v.ops) + "$" + to_hex(v.salt.data(), v.salt.size()) + "$" +
           to_hex(digest, sizeof digest);
}

bool login_value_ok(const std::string& value) {
    LoginValue v;
    return parse_login_value(value, v);
}

// Runs the full Argon2id derivation, so it takes as long as a password check. Gives 64 hex digits,
// or an empty text when the value is malformed or the hash fails.
std::string derive_login_key(const std::string& value, const std::string& password) {
    LoginValue v;
    if (!init() || !parse_login_value(value, v)) return {};
    unsigned char key[kKeyBytes];
    if (!derive(v, password, key)) return {};
    std::string hex = to_hex(key, sizeof key);
    sodium_memzero(key, sizeof key);
    return hex;
}

bool login_key_matches(const std::string& value, const std::string& keyHex) {
    LoginValue v;
    std::vector<unsigned char> key;
    if (!init() || !parse_login_value(value, v) || !from_hex(keyHex, key, kKeyBytes)) return false;
    unsigned char digest[kDigestBytes];
    // A plain hash is enough here, as the key is already the result of the slow derivation.
    crypto_generichash(digest, sizeof digest, key.data(), key.size(), nullptr, 0);
    sodium_memzero(key.data(), key.size());
    // sodium_memcmp takes the same time wherever the first difference lies.
    return sodium_memcmp(digest, v.digest.data(), kDigestBytes) == 0;
}

}  // namespace login

RoleVerifiers RoleVerifiers::from(const InstallationSettings& s) {
    return {
        {s.get(InstallationSettings::kDealerVerifier), s.get(InstallationSettings::kDealerLogin)},
        {s.get(InstallationSettings::kStaffVerifier), s.get(InstallationSettings::kStaffLogin)}};
}

// Returns the first damaged key, verifiers before login values. An empty value is not damage: it
// means the role is not set up.
std::string RoleVerifiers::damaged_key() const {
    const std::pair<const std::string*, const char*> verifiers[] = {
        {&dealer.verifier, InstallationSettings::kDealerVerifier},
        {&staff.verifier, InstallationSettings::kStaffVerifier}};
    for (const auto& [value, key] : verifiers)
        if (!value->empty() && !login::verifier_ok(*value)) return key;
    const std::pair<const std::string*, const char*> logins[] = {
        {&dealer.login, InstallationSettings::kDealerLogin},
        {&staff.login, InstallationSettings::kStaffLogin}};
    for (const auto& [value, key] : logins)
        if (!value->empty() && !login::login_value_ok(*value)) return key;
    return {};
}

std::string role_for_password(const RoleVerifiers& v, const std::string& password) {
    // Both verifiers are checked at once, so the dealer (whose check comes second) waits for
    // one hash, not two; staff still wins when both match. Without a second thread the checks
    // run one after the other as before.
    bool dealerOk = false;
    std::thread dealer;
    // A second thread pays off only when both checks will really hash; a malformed or empty
    // verifier fails at once.
    if (login::verifier_ok(v.dealer.verifier) && login::verifier_ok(v.staff.verifier)) {
        try {
            dealer = std::thread([&] { dealerOk = login::verify(v.dealer.verifier, password); });
        } catch (const std::system_error&) {
        }
    }
    const bool staffOk = login::verify(v.staff.verifier, password);
    // The join must come before dealerOk is read, because the thread writes it. Without a thread,
    // the dealer is checked only if staff did not match.
    if (dealer.joinable())
        dealer.join();
    else if (!staffOk)
        dealerOk = login::verify(v.dealer.verifier, password);
    if (staffOk) return "1";
    return dealerOk ? "0" : "-";
}

// The password is not checked here: a wrong one still gives a line, but its key will not match the
// digest when it is read back.
std::string remembered_line(const RoleVerifiers& v, const std::string& role,
                            const std::string& password) {
    if (role != "0" && role != "1") return {};
    const std::string key = login::derive_login_key(v.of(role).login, password);
    return key.empty() ? std::string() : role + ":" + key;
}

// A line is 66 characters in the key form: role, colon and 32 bytes as hex. A line of that form is
// never tried as a password; other text is, and legacyPlain is set when it matches.
std::string role_for_remembered(const RoleVerifiers& v, const std::string& line,
                                bool& legacyPlain) {
    legacyPlain = false;
    if (line.empty()) return "-";
    // "R:KEY": the key must match the digest of exactly the role it names.
    if (line.size() == 2 + 64 && (line[0] == '0' || line[0] == '1') && line[1] == ':') {
        const std::string role(1, line[0]);
        const RoleKeys& keys = v.of(role);
        // A role nobody can log in with is not remembered either.
        if (keys.verifier.empty() || !login::verifier_ok(keys.verifier)) return "-";
        return login::login_key_matches(keys.login, line.substr(2)) ? role : "-";
    }
    std::string role = role_for_password(v, line);
    legacyPlain = role != "-";
    return role;
}

// The line is handed back even when it opens no role; it stays empty when there is no file.
std::string remembered_role(const RoleVerifiers& v, bool& legacyPlain, std::string& line) {
    legacyPlain = false;
    line.clear();
    const std::string file = cesta() + kRememberedLogin;
    if (!subor_existuje(file)) return "-";
    line = nacitaj_prvy_riadok(file);
    return role_for_remembered(v, line, legacyPlain);
}

// Names the damaged key but not its value.
std::string damaged_settings_message(const std::string& key) {
    return "Nastavenia inštalácie (" + std::string(InstallationSettings::kRelativePath) +
           ") sú poškodené: hodnota " + key + " je neplatná.";
}

}  // namespace duno
