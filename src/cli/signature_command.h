#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// podpis-kluc SECRETFILE: a new key pair; the secret key goes to the new file, the public key
// line for the installation settings to standard output.
int command_podpis_kluc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// podpis FILE --kluc SECRETFILE: writes FILE.minisig.
int command_podpis(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// over-podpis FILE: checks FILE against FILE.minisig with the installation's key.
int command_over_podpis(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace duno::cli
