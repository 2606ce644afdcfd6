/*
 * Keeps an assembly's configuration and a quotation's revision in two rows of the storage table
 * and reads them back. The configuration's text is escaped character by character, packed into
 * cells and recorded with their count; reading takes that many cells, joins them, undoes the
 * escapes and hands the text to AssemblyConfig::from_text. The revision has its own columns in the
 * header row, so either value can be written or read without the other. Damaged cells give no
 * configuration, or revision 1.
 */
#include "document/quotation_config.h"

#include <cstdio>

#include "base/codepage.h"
#include "base/funkcie.h"

namespace duno {
namespace {

using L = QuotationExtrasLayout;
constexpr const char* kConfigMark = "zostava";
constexpr const char* kRevisionMark = "verzia";
constexpr int kMarkColumn = 2;
constexpr int kCountColumn = 3;
constexpr int kRevisionMarkColumn = 5;
constexpr int kRevisionColumn = 6;

// The length is only what the lead byte claims, so the caller must clamp it to the bytes left; a
// stray continuation byte (0x80 to 0xBF) counts as 1.
size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The decoded code point of a UTF-8 sequence, for the escape of a character the code page
// lacks; a malformed sequence gives its first byte.
unsigned code_point(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 2) return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    if (s.size() == 3) return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    if (s.size() == 4)
        return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) |
               (b(3) & 0x3Fu);
    return b(0);
}

std::string utf8_of(unsigned cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The text as characters that survive one cell line of the file, each kept whole.
std::vector<std::string> escaped_characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t n =
            std::min(text.size() - i, utf8_length(static_cast<unsigned char>(text[i])));
        const std::string ch = text.substr(i, n);
        i += n;
        if (ch == "\\") {
            out.emplace_back("\\\\");
        } else if (ch == "\n") {
            // Left raw, a line break would be turned into a space by the file writer, and the text
            // would come back changed.
            out.emplace_back("\\n");
        } else if (ch == "\r") {
            out.emplace_back("\\r");
        } else if (n > 1 && cp1250_to_utf8(utf8_to_cp1250(ch)) != ch) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\u{%x}", code_point(ch));
            out.emplace_back(buf);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

// Appends to out without clearing it; on false, out keeps what was decoded before the bad escape.
bool unescaped(std::string_view s, std::string& out) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'u': {
                // The digits run from i + 2 to close, so close - i - 2 is their number. The test
                // for '{' comes first: after it close is at least i + 2 and the unsigned
                // difference cannot wrap.
                const size_t close = s.find('}', i);
                if (i + 1 >= s.size() || s[i + 1] != '{' || close == std::string_view::npos ||
                    close - i - 2 < 1 || close - i - 2 > 6)
                    return false;
                unsigned cp = 0;
                for (size_t k = i + 2; k < close; ++k) {
                    const char c = s[k];
                    // Only lower-case hex digits are accepted, which is what %x writes.
                    const int d = c >= '0' && c <= '9'   ? c - '0'
                                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                         : -1;
                    if (d < 0) return false;
                    cp = cp * 16 + static_cast<unsigned>(d);
                }
                if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
                out += utf8_of(cp);
                i = close;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

// A number of at most four decimal digits, nothing else; -1 otherwise.
int small_number(const std::string& s, int max) {
    if (s.empty() || s.size() > 4) return -1;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v <= max ? v : -1;
}

}  // namespace

void zapis_konfiguraciu(StringGrid& table, const AssemblyConfig& config) {
    // Starting with one part gives an empty text a count of 1, which the reader needs, as it
    // rejects 0.
    std::vector<std::string> parts(1);
    for (const std::string& ch : escaped_characters(config.text())) {
        // A part of 3999 bytes cannot take a two-byte escape (4001 > 4000), so the escape opens
        // the next part; exactly 4000 still fits.
        if (parts.back().size() + ch.size() > L::kMaxPartBytes) parts.emplace_back();
        parts.back() += ch;
    }
    // Checked before the first write, so the table is left as it was.
    if (parts.size() > static_cast<size_t>(L::kMaxParts)) return;
    if (table.RowCount() <= L::kPartsRow) table.SetRowCount(L::kPartsRow + 1);
    table.SetCell(kMarkColumn, L::kHeaderRow, kConfigMark);
    // The reader goes by this count alone, so part cells further right are ignored.
    table.SetCell(kCountColumn, L::kHeaderRow, std::to_string(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
        table.SetCell(L::kFirstPartColumn + static_cast<int>(i), L::kPartsRow, parts[i]);
}

std::optional<AssemblyConfig> precitaj_konfiguraciu(const StringGrid& table, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<AssemblyConfig> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (table.RowCount() <= L::kPartsRow || table.ColCount() < L::kFirstPartColumn + 1)
        return fail("bez konfigurácie");
    if (table.Cell(kMarkColumn, L::kHeaderRow) != kConfigMark) return fail("bez konfigurácie");
    const int n = small_number(table.Cell(kCountColumn, L::kHeaderRow), L::kMaxParts);
    // The last part sits in column n + 1, so 48 parts need a table of 50 columns.
    if (n < 1 || L::kFirstPartColumn + n > table.ColCount())
        return fail("chybný počet častí konfigurácie");
    std::string escaped;
    for (int i = 0; i < n; ++i) {
        const std::string& part = table.Cell(L::kFirstPartColumn + i, L::kPartsRow);
        // A part longer than any this program writes is no part of its configuration.
        if (part.size() > L::kMaxPartBytes + 16) return fail("príliš dlhá časť konfigurácie");
        escaped += part;
    }
    std::string text;
    if (!unescaped(escaped, text)) return fail("chybný zápis konfigurácie");
    return AssemblyConfig::from_text(text, error);
}

int precitaj_verziu(const StringGrid& table) {
    if (table.RowCount() <= L::kHeaderRow || table.ColCount() <= kRevisionColumn) return 1;
    if (table.Cell(kRevisionMarkColumn, L::kHeaderRow) != kRevisionMark) return 1;
    const int v = small_number(table.Cell(kRevisionColumn, L::kHeaderRow), L::kMaxRevision);
    return v >= 1 ? v : 1;
}

// The revision is not checked here: the reader takes 1 to 9999, and 10000, with its five digits,
// reads back as 1.
void zapis_verziu(StringGrid& table, int revision) {
    if (table.RowCount() <= L::kHeaderRow) table.SetRowCount(L::kHeaderRow + 1);
    table.SetCell(kRevisionMarkColumn, L::kHeaderRow, kRevisionMark);
    table.SetCell(kRevisionColumn, L::kHeaderRow, std::to_string(revision));
}

}  // namespace duno
