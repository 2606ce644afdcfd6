#pragma once

#include <string>
#include <vector>

#include "register/register.h"

namespace duno::reg {

// Text as the register's own search compares it: lower case, letters without their
// diacritics, anything but letters and digits a blank; words are separated by one blank.
std::string fold_for_search(const std::string& text);
// The words of a search text, folded.
std::vector<std::string> search_words(const std::string& text);
// What a record is found by: customer, contact, e-mail, number and assembly name, folded, with
// a blank before every word.
std::string search_text(const QuotationRecord& r);

}  // namespace duno::reg
