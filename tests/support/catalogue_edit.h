/*
 * Rewrites the catalogue of a test installation in place: the bytes are read whole, cut into lines
 * and semicolon fields, changed where a code matches, and written back. Rows that match nothing go
 * out byte for byte, so a test meets only its own edits.
 */
#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/codepage.h"
#include "base/funkcie.h"
#include "support/sample_copy.h"

namespace duno::testing {

// The catalogue of the installation with new unit prices for some codes and one code gone;
// false when it could not be rewritten.
inline bool change_catalogue(const TempInstallation& inst,
                             const std::vector<std::pair<std::string, std::string>>& prices,
                             const std::string& removed) {
    const std::string path = inst.path("settings\\databaza.csv");
    std::string bytes;
    if (!read_file_bytes(path, bytes)) return false;
    std::string out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without a line feed runs to the final byte; start then becomes bytes.size()
        // and the loop ends.
        if (end == std::string::npos) end = bytes.size() - 1;
        std::string line = bytes.substr(start, end + 1 - start);
        start = end + 1;
        std::vector<std::string> f;
        for (size_t a = 0;;) {
            const size_t b = line.find(';', a);
            f.push_back(line.substr(a, b == std::string::npos ? std::string::npos : b - a));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        // Codes are compared in the file's code page. With more than 16 fields, field 15 is never
        // the last one, so the line end stays in the last field and survives the join below.
        if (f.size() > 16 && f[2] == utf8_to_cp1250(removed)) continue;
        for (const auto& [code, price] : prices)
            if (f.size() > 16 && f[2] == utf8_to_cp1250(code)) {
                f[15] = price;
                line.clear();
                for (size_t i = 0; i < f.size(); ++i) line += (i ? ";" : "") + f[i];
            }
        out += line;
    }
    std::ofstream f(to_path(path), std::ios::binary | std::ios::trunc);
    f << out;
    return static_cast<bool>(f);
}

}  // namespace duno::testing
