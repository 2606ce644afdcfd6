#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// "tlac": opens a quotation file and writes the pages its print would print as a PDF file.
int command_tlac(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace duno::cli
