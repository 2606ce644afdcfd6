/*
 * Builds and parses the text message that carries file paths between two program instances. The
 * encoder filters and caps the list, and the decoder applies the same path test and the same
 * limits, so whatever encode produces, decode accepts. The decoder keeps no state: the caller
 * passes everything received so far again until the result is no longer Incomplete.
 */
#include "base/hand_over.h"

namespace duno::hand_over {
namespace {

bool travels(std::string_view path) {
    return !path.empty() && path.front() == '/' && path.find('\n') == std::string_view::npos &&
           path.find('\r') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

}  // namespace

std::string encode(const std::vector<std::string>& files) {
    std::string out(kHeader);
    std::size_t n = 0;
    for (const std::string& f : files) {
        if (!travels(f)) continue;
        // The 2 counts this path's line end and the closing empty line, so the finished message
        // stays within kMaxBytes.
        if (n == kMaxFiles || out.size() + f.size() + 2 > kMaxBytes) break;
        out += f;
        out += '\n';
        ++n;
    }
    out += '\n';
    return out;
}

Result decode(std::string_view data, std::vector<std::string>& files) {
    files.clear();
    if (data.size() > kMaxBytes) return Result::Invalid;
    // A header cut short may still become one.
    if (data.size() < kHeader.size())
        return kHeader.substr(0, data.size()) == data ? Result::Incomplete : Result::Invalid;
    if (data.substr(0, kHeader.size()) != kHeader) return Result::Invalid;
    std::size_t at = kHeader.size();
    // Paths gather here first, so the caller's list stays empty unless the result is Complete.
    std::vector<std::string> found;
    while (true) {
        const std::size_t end = data.find('\n', at);
        if (end == std::string_view::npos) return Result::Incomplete;
        const std::string_view line = data.substr(at, end - at);
        if (line.empty()) {
            if (end + 1 != data.size()) return Result::Invalid;  // bytes after the message
            files = std::move(found);
            return Result::Complete;
        }
        if (!travels(line) || found.size() == kMaxFiles) return Result::Invalid;
        found.emplace_back(line);
        at = end + 1;
    }
}

}  // namespace duno::hand_over
