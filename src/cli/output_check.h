#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// Whether a command may write output: false (with the reason on err) when output is the same
// file as one of the inputs or as a file of the installation's settings folder, which every
// command reads, or as another output given before it. Links are followed, hard links count
// as the same file.
bool output_allowed(const std::string& output, const std::vector<std::string>& inputs,
                    std::ostream& err);

}  // namespace duno::cli
