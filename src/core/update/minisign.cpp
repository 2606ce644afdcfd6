/*
 * Creates and checks Ed25519 signatures in the minisign text format with libsodium. Data is first
 * reduced to a 64-byte BLAKE2b digest, so a file is hashed in blocks and never held whole in
 * memory. A signature text carries two signatures: one over the digest, and a global one over that
 * signature plus the trusted comment, which binds the comment to it. Verification parses the key,
 * then the signature text, compares key ids and only then checks both signatures; the trusted
 * comment is returned only if both hold. Signing builds the same layout from a secret key.
 */
#include "update/minisign.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sodium.h>
#include <vector>

#include "base/funkcie.h"

namespace duno::minisign {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";
constexpr unsigned char kEd[2] = {'E', 'd'};  // the key's algorithm; the legacy signature
constexpr unsigned char kEdPrehashed[2] = {'E', 'D'};
constexpr unsigned char kBlake2[2] = {'B', '2'};
// Algorithm, key id and Ed25519 key: 42 bytes, which is 56 base64 characters.
constexpr std::size_t kPublicKeyBytes = 2 + 8 + 32;
constexpr std::size_t kSignatureBytes = 2 + 8 + 64;
// Three 2-byte algorithm marks (key, key derivation, checksum), 48 bytes of derivation parameters,
// then key id, secret key and checksum: 158 bytes in all.
constexpr std::size_t kSecretKeyBytes = 2 + 2 + 2 + 32 + 8 + 8 + 8 + 64 + 32;
constexpr std::size_t kMaxSecretKeyFile = 4096;

using Digest = std::array<unsigned char, crypto_generichash_BYTES_MAX>;

bool sodium_ready() {
    // The static runs the initialisation once, even with several threads. sodium_init returns 1
    // when the library is already initialised, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Strict base64 of exactly `size` bytes.
bool decode(std::string_view text, std::vector<unsigned char>& out, std::size_t size) {
    // Bounds the text before anything is allocated: for 42 bytes the limit is 4 * (14 + 2) = 64
    // characters, a little above the 56 needed.
    if (!sodium_ready() || text.size() > 4 * (size / 3 + 2)) return false;
    // The three spare bytes leave room for a slightly longer result, which the length comparison
    // below then refuses.
    out.assign(size + 3, 0);
    std::size_t len = 0;
    const char* end = nullptr;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return false;
    // Given an end pointer, libsodium stops at the first character it cannot decode and still
    // reports success, so trailing text is noticed only by comparing that pointer.
    if (end != text.data() + text.size() || len != size) return false;
    out.resize(size);
    return true;
}

std::string encode(const unsigned char* bytes, std::size_t size) {
    sodium_ready();
    std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    // The encoded length includes the terminating zero that libsodium writes; this drops it from
    // the string.
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The lines of a small text, line ends "\n" or "\r\n".
std::vector<std::string_view> lines_of(std::string_view text) {
    // The views point into the given text, which must outlive them. Empty lines at the end are
    // dropped, so a final newline does not upset the exact line counts the parsers demand; empty
    // lines in between still count.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool digest_of_file(const std::string& file, Digest& digest) {
    if (!is_regular_for_reading(file)) return false;
    std::ifstream in(to_path(file), std::ios::binary);
    if (!in) return false;
    crypto_generichash_state st;
    crypto_generichash_init(&st, nullptr, 0, digest.size());
    std::vector<char> buf(64 * 1024);
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        // The last block is usually short and sets the fail state while still delivering bytes, so
        // the count decides what is hashed. A file of 100 KiB gives 65536 bytes, then 36864, and
        // the loop ends.
        const std::streamsize n = in.gcount();
        if (n > 0)
            crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(buf.data()),
                                      static_cast<unsigned long long>(n));
    }
    // Reaching the end also sets the fail bit, so only the bad bit tells a read error from a
    // normal finish.
    if (in.bad()) return false;
    crypto_generichash_final(&st, digest.data(), digest.size());
    return true;
}

// Uses the same unkeyed 64-byte hash as digest_of_file, so a signature made from bytes also
// verifies a file with the same content.
Digest digest_of_bytes(std::string_view data) {
    Digest d{};
    crypto_generichash(d.data(), d.size(), reinterpret_cast<const unsigned char*>(data.data()),
                       data.size(), nullptr, 0);
    return d;
}

Check verify_digest(const Digest& digest, const Signature& sig, const PublicKey& key) {
    // Compared first, so that a signature from another key is reported as that and not as a
    // changed file.
    if (sig.key_id != key.key_id) return {Status::WrongKeyId, {}};
    if (crypto_sign_verify_detached(sig.signature.data(), digest.data(), digest.size(),
                                    key.key.data()) != 0)
        return {Status::BadSignature, {}};
    // Rebuilds what sign_digest signed second: the 64 signature bytes, then the trusted comment
    // without its prefix. The untrusted comment is covered by neither signature.
    std::vector<unsigned char> global(sig.signature.begin(), sig.signature.end());
    global.insert(global.end(), sig.trusted_comment.begin(), sig.trusted_comment.end());
    if (crypto_sign_verify_detached(sig.global_signature.data(), global.data(), global.size(),
                                    key.key.data()) != 0)
        return {Status::BadTrustedComment, {}};
    return {Status::Valid, sig.trusted_comment};
}

// Key and signature, in the order a user can act on: the key first.
Status prepare(const std::string& publicKeyLine, std::string_view signatureText, PublicKey& key,
               Signature& sig) {
    if (trim(publicKeyLine).empty()) return Status::MissingKey;
    std::optional<PublicKey> k = parse_public_key(publicKeyLine);
    if (!k) return Status::BadKey;
    key = *k;
    return parse_signature(signatureText, sig);
}

// The callers make sure libsodium is ready. The trusted comment must not contain a line break: it
// would add a fifth line, and parse_signature accepts exactly four.
std::string sign_digest(const Digest& digest, const SecretKey& sec,
                        const std::string& trustedComment) {
    std::array<unsigned char, kSignatureBytes> line{};
    std::memcpy(line.data(), kEdPrehashed, 2);
    std::memcpy(line.data() + 2, sec.key_id.data(), 8);
    crypto_sign_detached(line.data() + 10, nullptr, digest.data(), digest.size(), sec.key.data());
    // Starts at offset 10, after the 2-byte algorithm and the 8-byte key id, so those two are not
    // part of the global signature.
    std::vector<unsigned char> global(line.begin() + 10, line.end());
    global.insert(global.end(), trustedComment.begin(), trustedComment.end());
    std::array<unsigned char, 64> globalSig{};
    crypto_sign_detached(globalSig.data(), nullptr, global.data(), global.size(), sec.key.data());
    return std::string(kUntrusted) + "signature from duno-cli secret key\n" +
           encode(line.data(), line.size()) + "\n" + std::string(kTrusted) + trustedComment + "\n" +
           encode(globalSig.data(), globalSig.size()) + "\n";
}

}  // namespace

std::string reason(Status status) {
    // Without a default case a compiler can warn about a status that has no text; the return after
    // the switch serves values outside the enumeration.
    switch (status) {
        case Status::Valid:
            return {};
        case Status::MissingKey:
            return "V nastaveniach inštalácie chýba verejný kľúč aktualizácií (kluc_aktualizacii).";
        case Status::BadKey:
            return "Verejný kľúč aktualizácií v nastaveniach inštalácie (kluc_aktualizacii) nie "
                   "je platný kľúč minisign.";
        case Status::MissingFile:
            return "Podpisovaný súbor sa nenašiel.";
        case Status::UnreadableFile:
            return "Podpisovaný súbor sa nedá prečítať.";
        case Status::MissingSignature:
            return "Chýba súbor s podpisom (.minisig).";
        case Status::MalformedSignature:
            return "Súbor s podpisom (.minisig) má chybný formát.";
        case Status::LegacySignature:
            return "Podpis je v starom formáte minisign bez hašovania; prijíma sa iba podpis "
                   "hašovaného súboru.";
        case Status::WrongKeyId:
            return "Podpis bol vytvorený iným kľúčom, než je kľúč aktualizácií v nastaveniach "
                   "inštalácie.";
        case Status::BadSignature:
            return "Podpis nie je platný: súbor bol zmenený alebo poškodený.";
        case Status::BadTrustedComment:
            return "Podpis dôveryhodného komentára nie je platný: súbor s podpisom bol zmenený.";
    }
    return {};
}

// Blanks around the line are allowed. The key is marked "Ed" even though the signatures accepted
// with it are marked "ED".
std::optional<PublicKey> parse_public_key(std::string_view line) {
    std::vector<unsigned char> raw;
    if (!decode(trim(line), raw, kPublicKeyBytes) || std::memcmp(raw.data(), kEd, 2) != 0)
        return std::nullopt;
    PublicKey k;
    std::memcpy(k.key_id.data(), raw.data() + 2, 8);
    std::memcpy(k.key.data(), raw.data() + 10, 32);
    return k;
}

// The inverse of parse_public_key: one bare base64 line, without a comment line.
std::string public_key_line(const PublicKey& key) {
    std::array<unsigned char, kPublicKeyBytes> raw{};
    std::memcpy(raw.data(), kEd, 2);
    std::memcpy(raw.data() + 2, key.key_id.data(), 8);
    std::memcpy(raw.data() + 10, key.key.data(), 32);
    return encode(raw.data(), raw.size());
}

// Valid here means well formed only; no signature has been checked yet. Use the output only with
// that result, since a bad fourth line is found after the key id and first signature have been
// filled in.
Status parse_signature(std::string_view text, Signature& out) {
    if (text.size() > kMaxSignatureFile) return Status::MalformedSignature;
    const std::vector<std::string_view> lines = lines_of(text);
    if (lines.size() != 4 || lines[0].substr(0, kUntrusted.size()) != kUntrusted ||
        lines[2].substr(0, kTrusted.size()) != kTrusted)
        return Status::MalformedSignature;
    std::vector<unsigned char> raw;
    if (!decode(lines[1], raw, kSignatureBytes)) return Status::MalformedSignature;
    // A legacy signature covers the file itself instead of its digest, so verify_digest could not
    // check it; it gets its own status.
    if (std::memcmp(raw.data(), kEd, 2) == 0) return Status::LegacySignature;
    if (std::memcmp(raw.data(), kEdPrehashed, 2) != 0) return Status::MalformedSignature;
    std::memcpy(out.key_id.data(), raw.data() + 2, 8);
    std::memcpy(out.signature.data(), raw.data() + 10, 64);
    if (!decode(lines[3], raw, 64)) return Status::MalformedSignature;
    std::memcpy(out.global_signature.data(), raw.data(), 64);
    out.untrusted_comment = std::string(lines[0].substr(kUntrusted.size()));
    out.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
    return Status::Valid;
}

Check verify_bytes(std::string_view data, std::string_view signatureText,
                   const std::string& publicKeyLine) {
    PublicKey key;
    Signature sig;
    if (Status s = prepare(publicKeyLine, signatureText, key, sig); s != Status::Valid)
        return {s, {}};
    return verify_digest(digest_of_bytes(data), sig, key);
}

Check verify_file(const std::string& file, const std::string& signatureFile,
                  const std::string& publicKeyLine) {
    // The key is checked before any file is touched, so a missing or bad key is reported even when
    // the signature file is missing too.
    if (trim(publicKeyLine).empty()) return {Status::MissingKey, {}};
    if (!parse_public_key(publicKeyLine)) return {Status::BadKey, {}};
    if (!is_regular_for_reading(signatureFile)) return {Status::MissingSignature, {}};
    std::string text;
    {
        std::ifstream in(to_path(signatureFile), std::ios::binary);
        if (!in) return {Status::MissingSignature, {}};
        // One byte more than the limit is requested, so an oversized file gives a text that
        // parse_signature refuses, without reading all of it.
        text.resize(kMaxSignatureFile + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    PublicKey key;
    Signature sig;
    if (Status s = prepare(publicKeyLine, text, key, sig); s != Status::Valid) return {s, {}};
    // Repeats the check in verify_digest early: a signature from another key is reported without
    // hashing the file, even if that file is missing.
    if (sig.key_id != key.key_id) return {Status::WrongKeyId, {}};
    if (!subor_existuje(file)) return {Status::MissingFile, {}};
    Digest digest{};
    if (!digest_of_file(file, digest)) return {Status::UnreadableFile, {}};
    return verify_digest(digest, sig, key);
}

bool generate(PublicKey& pub, SecretKey& sec) {
    if (!sodium_ready()) return false;
    // The key id is random, not derived from the key. Both halves must carry the same one, because
    // verification compares it before using the key.
    randombytes_buf(sec.key_id.data(), sec.key_id.size());
    crypto_sign_keypair(pub.key.data(), sec.key.data());
    pub.key_id = sec.key_id;
    return true;
}

PublicKey public_of(const SecretKey& sec) {
    PublicKey p;
    p.key_id = sec.key_id;
    // A libsodium Ed25519 secret key is the 32-byte seed followed by the public key, so this
    // copies the second half and computes nothing.
    crypto_sign_ed25519_sk_to_pk(p.key.data(), sec.key.data());
    return p;
}

namespace {
// minisign's checksum of a secret key: BLAKE2b-256 of the algorithm, key id and key.
std::array<unsigned char, 32> key_checksum(const SecretKey& sec) {
    std::array<unsigned char, 32> chk{};
    crypto_generichash_state st;
    crypto_generichash_init(&st, nullptr, 0, chk.size());
    crypto_generichash_update(&st, kEd, 2);
    crypto_generichash_update(&st, sec.key_id.data(), sec.key_id.size());
    crypto_generichash_update(&st, sec.key.data(), sec.key.size());
    crypto_generichash_final(&st, chk.data(), chk.size());
    return chk;
}
}  // namespace

std::string secret_key_file(const SecretKey& sec) {
    // The zero fill matters: bytes 2 and 3 stay zero, which parse_secret_key_file reads as a key
    // without a password, and the derivation parameters stay zero too.
    std::array<unsigned char, kSecretKeyBytes> raw{};
    std::memcpy(raw.data(), kEd, 2);
    // No key derivation: the file is protected by the file system only.
    std::memcpy(raw.data() + 4, kBlake2, 2);
    // Offset 54. The secret key follows at 62 and the checksum at 126, ending at 158.
    unsigned char* keynum = raw.data() + 2 + 2 + 2 + 32 + 8 + 8;
    std::memcpy(keynum, sec.key_id.data(), 8);
    std::memcpy(keynum + 8, sec.key.data(), 64);
    const auto chk = key_checksum(sec);
    std::memcpy(keynum + 72, chk.data(), chk.size());
    std::string out = std::string(kUntrusted) + "minisign secret key without a password\n" +
                      encode(raw.data(), raw.size()) + "\n";
    // Clears only the binary copy; the returned text still contains the secret key.
    sodium_memzero(raw.data(), raw.size());
    return out;
}

std::optional<SecretKey> parse_secret_key_file(std::string_view text, std::string& error) {
    // Set in advance for the early returns; a more specific text replaces it later, and success
    // clears it.
    error = "Súbor nie je tajný kľúč minisign.";
    if (text.size() > kMaxSecretKeyFile) return std::nullopt;
    const std::vector<std::string_view> lines = lines_of(text);
    if (lines.size() != 2 || lines[0].substr(0, kUntrusted.size()) != kUntrusted)
        return std::nullopt;
    std::vector<unsigned char> raw;
    if (!decode(trim(lines[1]), raw, kSecretKeyBytes)) return std::nullopt;
    if (std::memcmp(raw.data(), kEd, 2) != 0 || std::memcmp(raw.data() + 4, kBlake2, 2) != 0)
        return std::nullopt;
    // A key derivation algorithm other than zero means the key part is encrypted with a password,
    // so its bytes cannot be used as they are.
    if (raw[2] != 0 || raw[3] != 0) {
        error =
            "Tajný kľúč je chránený heslom; duno-cli podpisuje kľúčom bez hesla "
            "(duno-cli podpis-kluc, minisign -G -W).";
        sodium_memzero(raw.data(), raw.size());
        return std::nullopt;
    }
    const unsigned char* keynum = raw.data() + 2 + 2 + 2 + 32 + 8 + 8;
    SecretKey sec;
    std::memcpy(sec.key_id.data(), keynum, 8);
    std::memcpy(sec.key.data(), keynum + 8, 64);
    std::array<unsigned char, 32> stored{};
    std::memcpy(stored.data(), keynum + 72, 32);
    // The fields have been copied out by now. keynum points into this buffer, so it must not be
    // read after this.
    sodium_memzero(raw.data(), raw.size());
    // minisign 0.11 leaves the checksum of a key without a password empty.
    const bool noChecksum =
        std::all_of(stored.begin(), stored.end(), [](auto b) { return b == 0; });
    // The public key is obtained twice: copied from the second half of the secret key and
    // recomputed from its seed. A difference shows damage even when the file has no checksum to
    // compare.
    std::array<unsigned char, 32> pk{}, pkFromSeed{};
    std::array<unsigned char, 64> again{};
    crypto_sign_ed25519_sk_to_pk(pk.data(), sec.key.data());
    crypto_sign_seed_keypair(pkFromSeed.data(), again.data(), sec.key.data());
    sodium_memzero(again.data(), again.size());
    if ((!noChecksum && stored != key_checksum(sec)) || pk != pkFromSeed) {
        error = "Tajný kľúč je poškodený (nesedí jeho kontrolný súčet).";
        return std::nullopt;
    }
    error.clear();
    return sec;
}

std::string sign_bytes(std::string_view data, const SecretKey& sec,
                       const std::string& trustedComment) {
    // An empty string means that libsodium could not be initialised; there is no other error
    // report.
    if (!sodium_ready()) return {};
    return sign_digest(digest_of_bytes(data), sec, trustedComment);
}

std::string sign_file(const std::string& file, const SecretKey& sec, std::int64_t unixTime,
                      std::string& error, const std::string& version) {
    Digest digest{};
    if (!sodium_ready() || !digest_of_file(file, digest)) {
        error = "Súbor sa nedá prečítať: " + file;
        return {};
    }
    std::string name = to_path(file).filename().string();
    // Tabs separate the fields of the comment and a line break would split it, so control
    // characters in the name are replaced: a tab between "a" and "b.exe" gives "a_b.exe".
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20) c = '_';
    // Time 1000, file a.exe and version 2.0 give timestamp:1000, file:a.exe, version:2.0 and
    // hashed, separated by tabs. The version goes in unchanged, so it must contain no tab or line
    // break.
    std::string comment = "timestamp:" + std::to_string(unixTime) + "\tfile:" + name;
    if (!version.empty()) comment += "\tversion:" + version;
    return sign_digest(digest, sec, comment + "\thashed");
}

}  // namespace duno::minisign
