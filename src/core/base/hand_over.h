#pragma once

// The message in which a second start of the desktop program hands its quotation files to the
// program that already runs: a header line, one absolute path a line, an empty line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace duno::hand_over {

constexpr std::size_t kMaxBytes = 64 * 1024;
constexpr std::size_t kMaxFiles = 256;
constexpr std::string_view kHeader = "duno-subory 1\n";

// Paths that cannot travel (empty, relative, holding a line end or a NUL) are left out, and so
// is everything past kMaxFiles or kMaxBytes.
std::string encode(const std::vector<std::string>& files);

enum class Result {
    Incomplete,  // the empty line has not arrived yet
    Complete,    // files holds the paths
    Invalid,     // not such a message: the connection is dropped
};
// Reads what has arrived so far; never more than kMaxBytes is accepted.
Result decode(std::string_view data, std::vector<std::string>& files);

}  // namespace duno::hand_over
