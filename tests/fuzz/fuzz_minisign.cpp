// The readers of outside minisign input: the downloaded signature file, the public-key line
// of the installation settings and a secret key file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "update/minisign.h"
#include "update/update_part.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    duno::minisign::Signature sig;
    duno::minisign::parse_signature(text, sig);
    // The trusted comment's fields, which decide the accepted file and version.
    duno::update::comment_field(sig.trusted_comment, "file");
    duno::update::comment_field(std::string(text), "version");
    // The whole check against a fixed key, the input as signature and as signed data.
    static const std::string key = "RWSRDkqs/5bNgwC1y4Ul+duPs/URK3FbyjRNKUFCP0/42Wcu1Mg7evyQ";
    duno::minisign::verify_bytes("hello\n", text, key);
    duno::minisign::verify_bytes(text, text, key);
    duno::minisign::parse_public_key(text);
    std::string error;
    duno::minisign::parse_secret_key_file(text, error);
    return 0;
}
