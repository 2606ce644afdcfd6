/*
 * Creates a minisign key pair, signs a file and checks a signature, one command for each. They are
 * tied together by update::kKeySetting, under which the first prints the public key and the last
 * reads it from the installation settings, and by update::kSignatureSuffix, which names the
 * signature beside the signed file. The two commands that hold a secret key overwrite its text and
 * bytes in memory once they are done with them.
 */
#include "cli/signature_command.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sodium.h>

#include "base/atomic_file.h"
#include "base/funkcie.h"
#include "base/installation_settings.h"
#include "cli/cli_options.h"
#include "cli/output_check.h"
#include "update/minisign.h"
#include "update/update_part.h"

namespace duno::cli {
namespace {

constexpr std::size_t kMaxKeyFile = 4096;

// Reads at most kMaxKeyFile + 1 bytes, so a large file given by mistake is not loaded whole. A
// short read is normal and not an error: a 200 byte file leaves gcount at 200 and text is cut to
// that.
bool read_small(const std::string& path, std::string& text) {
    if (!is_regular_for_reading(path)) return false;
    std::ifstream in(to_path(path), std::ios::binary);
    if (!in) return false;
    text.resize(kMaxKeyFile + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

}  // namespace

int command_podpis_kluc(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    if (args.size() != 1) {
        err << "Použitie: duno-cli podpis-kluc SÚBOR_TAJNÉHO_KĽÚČA\n";
        return kExitUsage;
    }
    const std::string& file = args[0];
    std::error_code ec;
    // Spares making a key pair when the name is taken. create_private_file_atomic reports the same
    // through exists, for a file that appeared in the meantime.
    if (std::filesystem::exists(file, ec)) {
        err << "Chyba: súbor už existuje, tajný kľúč sa neprepisuje: " << file << "\n";
        return kExitFailure;
    }
    minisign::PublicKey pub;
    minisign::SecretKey sec;
    if (!minisign::generate(pub, sec)) {
        err << "Chyba: knižnicu libsodium sa nepodarilo spustiť.\n";
        return kExitFailure;
    }
    std::string text = minisign::secret_key_file(sec);
    sodium_memzero(sec.key.data(), sec.key.size());
    bool exists = false;
    const bool ok = create_private_file_atomic(file, text, exists);
    // Wiped before ok is looked at, so the text is cleared on the failing path too.
    sodium_memzero(text.data(), text.size());
    if (!ok) {
        err << (exists ? "Chyba: súbor už existuje, tajný kľúč sa neprepisuje: "
                       : "Chyba: tajný kľúč sa nepodarilo zapísať: ")
            << file << "\n";
        return kExitFailure;
    }
    out << update::kKeySetting << "=" << minisign::public_key_line(pub) << "\n";
    return kExitOk;
}

int command_podpis(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file, keyFile, version;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kluc" && i + 1 < args.size())
            keyFile = args[++i];
        else if (args[i] == "--verzia" && i + 1 < args.size())
            version = args[++i];
        else if (file.empty() && args[i].rfind("--", 0) != 0)
            file = args[i];
        else
            file.clear(), keyFile.clear(), i = args.size();
    }
    // At most 32 bytes and no control characters such as a line break, as the version goes into
    // the signature's trusted comment. The unsigned char matters: the bytes of "ž" are above 0x7F
    // and would be negative, and so refused, as signed ones. An empty version passes, because the
    // option may be left out.
    bool plainVersion = version.size() <= 32;
    for (unsigned char c : version) plainVersion = plainVersion && c >= 0x20;
    if (file.empty() || keyFile.empty() || !plainVersion) {
        err << "Použitie: duno-cli podpis SÚBOR --kluc SÚBOR_TAJNÉHO_KĽÚČA [--verzia VERZIA]\n"
               "  --verzia VERZIA  verzia v dôveryhodnom komentári (ako v dv.xcv, napr. 1,5);\n"
               "                   program prijme inštalátor a dv.xcv len s ňou\n";
        return kExitUsage;
    }
    // Both the signed file and the key file count as inputs here, and the check comes before the
    // secret key is read.
    if (!output_allowed(file + update::kSignatureSuffix, {file, keyFile}, err)) return kExitUsage;
    std::string text;
    if (!read_small(keyFile, text)) {
        err << "Chyba: tajný kľúč sa nedá prečítať: " << keyFile << "\n";
        return kExitFailure;
    }
    std::string error;
    std::optional<minisign::SecretKey> sec = minisign::parse_secret_key_file(text, error);
    sodium_memzero(text.data(), text.size());
    if (!sec) {
        err << "Chyba: " << error << " (" << keyFile << ")\n";
        return kExitFailure;
    }
    const std::string signature = minisign::sign_file(
        file, *sec, static_cast<std::int64_t>(std::time(nullptr)), error, version);
    // As with the text above, the key is cleared before the result is tested; an empty signature
    // means failure, with the reason in error.
    sodium_memzero(sec->key.data(), sec->key.size());
    if (signature.empty()) {
        err << "Chyba: " << error << "\n";
        return kExitFailure;
    }
    const std::string target = file + update::kSignatureSuffix;
    if (!write_file_atomic(target, signature)) {
        err << "Chyba: podpis sa nepodarilo zapísať: " << target << "\n";
        return kExitFailure;
    }
    out << target << "\n";
    return kExitOk;
}

// The key comes from the installation settings and not from an argument. The trusted comment is
// printed only after the check has passed, as the signature covers it.
int command_over_podpis(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    if (args.size() != 1) {
        err << "Použitie: duno-cli [--cesta PRIEČINOK] over-podpis SÚBOR\n";
        return kExitUsage;
    }
    InstallationSettings settings;
    settings.load();
    const std::string& file = args[0];
    const minisign::Check check = minisign::verify_file(file, file + update::kSignatureSuffix,
                                                        settings.get(update::kKeySetting));
    if (!check.ok()) {
        err << minisign::reason(check.status) << "\n";
        return kExitFailure;
    }
    out << "Podpis je platný. Dôveryhodný komentár: " << check.trusted_comment << "\n";
    return kExitOk;
}

}  // namespace duno::cli
