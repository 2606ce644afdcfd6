#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duno::minisign {

// Signatures in minisign's own format, Ed25519 over the BLAKE2b-512 digest of the file (the
// "ED" form), with a global signature over the trusted comment. The legacy form that signs
// the raw file ("Ed") is refused.

using KeyId = std::array<unsigned char, 8>;

struct PublicKey {
    KeyId key_id{};
    std::array<unsigned char, 32> key{};
};

struct SecretKey {
    KeyId key_id{};
    std::array<unsigned char, 64> key{};  // libsodium's Ed25519 secret key (seed and public key)
};

struct Signature {
    KeyId key_id{};
    std::array<unsigned char, 64> signature{};
    std::string untrusted_comment;
    std::string trusted_comment;
    std::array<unsigned char, 64> global_signature{};
};

// The largest signature file read; minisign's own comments fit well within it.
constexpr std::size_t kMaxSignatureFile = 16 * 1024;

enum class Status {
    Valid,
    MissingKey,
    BadKey,
    MissingFile,
    UnreadableFile,
    MissingSignature,
    MalformedSignature,
    LegacySignature,
    WrongKeyId,
    BadSignature,
    BadTrustedComment,
};

struct Check {
    Status status = Status::MalformedSignature;
    std::string trusted_comment;  // of a valid signature
    bool ok() const { return status == Status::Valid; }
};

// The Slovak reason a check failed (empty for Valid).
std::string reason(Status status);

// The base64 public-key line ("RW..."), surrounding blanks ignored.
std::optional<PublicKey> parse_public_key(std::string_view line);
std::string public_key_line(const PublicKey& key);

// Parses a signature file's text; the status says why it is refused.
Status parse_signature(std::string_view text, Signature& out);

// Checks the file against the signature file with the public-key line, as the installer
// check and `duno-cli over-podpis` do. The file is hashed in pieces, so its size is free.
Check verify_file(const std::string& file, const std::string& signatureFile,
                  const std::string& publicKeyLine);
// The same over bytes in memory and a signature text.
Check verify_bytes(std::string_view data, std::string_view signatureText,
                   const std::string& publicKeyLine);

// A new key pair; false when libsodium cannot start.
bool generate(PublicKey& pub, SecretKey& sec);
// The secret key file as minisign writes one without a password.
std::string secret_key_file(const SecretKey& sec);
// Reads such a file; an error text in Slovak when it is not one.
std::optional<SecretKey> parse_secret_key_file(std::string_view text, std::string& error);
PublicKey public_of(const SecretKey& sec);

// Signs the file's digest; the trusted comment names the time and the file as minisign's,
// and the version when one is given ("timestamp:T<tab>file:NAME<tab>version:V<tab>hashed").
// An empty result and an error text when the file cannot be read.
std::string sign_file(const std::string& file, const SecretKey& sec, std::int64_t unixTime,
                      std::string& error, const std::string& version = {});
std::string sign_bytes(std::string_view data, const SecretKey& sec,
                       const std::string& trustedComment);

}  // namespace duno::minisign
