#include "config/item_lists.h"

#include "base/funkcie.h"

namespace duno {

bool nacitaj_zoznam(const std::string& fullPath, std::vector<std::string>& items) {
    std::vector<std::string> lines;
    if (!subor_existuje(fullPath) || !read_list_lines(fullPath, lines)) return false;
    items = std::move(lines);
    return true;
}

}  // namespace duno
