/*
 * Folds text to a plain form so that names and search words can be compared byte by byte.
 * fold_for_search does the work in one pass, search_words splits its result at the blanks, and
 * search_text folds the searchable fields of a record into one text. Both sides of a comparison
 * must go through the same folding, or they will not meet.
 */
#include "register/search_text.h"

namespace duno::reg {
namespace {

// U+00C0 to U+017F (Latin-1 and Latin Extended-A): the letter without its marks, lower case;
// a blank for signs.
constexpr char kFolded[] =
    "aaaaaaaceeeeiiiidnooooo ouuuuytsaaaaaaaceeeeiiiidnooooo "
    "ouuuuytyaaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnnoooooooorr"
    "rrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
// One character for each of the 192 code points, plus the terminator. A letter left out would
// shift the result for all code points after it.
static_assert(sizeof kFolded == 0x180 - 0xC0 + 1);

}  // namespace

std::string fold_for_search(const std::string& text) {
    std::string out;
    // Starting as if a blank had been written keeps signs at the beginning from giving a leading
    // blank; runs collapse the same way, so "A - B" becomes "a b".
    bool blank = true;
    auto put = [&](char ch) {
        if (ch == ' ') {
            if (!blank) out += ' ';
            blank = true;
        } else {
            out += ch;
            blank = false;
        }
    };
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            const char ch = static_cast<char>(b);
            if (ch >= 'A' && ch <= 'Z')
                put(static_cast<char>(ch - 'A' + 'a'));
            else if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
                put(ch);
            else
                put(' ');
            ++i;
            continue;
        }
        // A two-byte sequence of the table's range; any other character is kept as it is.
        size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        // A sequence cut off at the end of the text is shortened, so no byte beyond the text is
        // read.
        if (i + n > text.size()) n = text.size() - i;
        if (n == 2) {
            // For "á", bytes C3 A1, this gives (3 << 6) | 0x21 = 0xE1, which is entry 33 of the
            // table, an "a".
            const unsigned cp =
                ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (cp >= 0xC0 && cp < 0x180) {
                put(kFolded[cp - 0xC0]);
                i += 2;
                continue;
            }
        }
        for (size_t k = 0; k < n; ++k) out += text[i + k];
        blank = false;
        i += n;
    }
    // Runs are already collapsed, so at most one blank can stand at the end.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> search_words(const std::string& text) {
    std::vector<std::string> words;
    const std::string folded = fold_for_search(text);
    size_t start = 0;
    while (start < folded.size()) {
        size_t end = folded.find(' ', start);
        if (end == std::string::npos) end = folded.size();
        if (end > start) words.push_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string search_text(const QuotationRecord& r) {
    // With a blank at both ends, a search for a blank followed by a word also finds the very first
    // word. The blanks between the fields keep the end of one from running into the next.
    return " " +
           fold_for_search(r.customer + " " + r.contact + " " + r.email + " " + r.number + " " +
                           r.assembly_name) +
           " ";
}

}  // namespace duno::reg
