/*
 * Reads a list file into a drop-down's items and, when that fails, works out a reason to show the
 * user.
 */
#include "config/item_lists.h"

#include <filesystem>

#include "base/funkcie.h"

namespace duno {

bool nacitaj_zoznam(const std::string& fullPath, std::vector<std::string>& items) {
    // A local vector takes the lines first, so a read that fails part-way cannot disturb the
    // caller's items.
    std::vector<std::string> lines;
    if (!subor_existuje(fullPath) || !read_list_lines(fullPath, lines)) return false;
    items = std::move(lines);
    return true;
}

std::string preco_zoznam_chyba(const std::string& fullPath) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(to_path(fullPath), ec);
    if (ec || !is_regular_for_reading(fullPath)) return "súbor sa nedá prečítať";
    if (size > kMaxListFileBytes)
        return "súbor je väčší ako " + std::to_string(kMaxListFileBytes / 1024) + " kB";
    // Reached by elimination: a readable file within the size limit is reported as having too many
    // lines.
    return "súbor má viac ako " + std::to_string(kMaxFileLines) + " riadkov";
}

}  // namespace duno
