/*
 * Turns the storage table into the text of a quotation file and back. Writing puts the fixed lines
 * first, then one line with column, row and text for each non-empty cell, and an empty line last;
 * the text is composed in UTF-8 and converted to Windows-1250 at the end. Reading from disk checks
 * the file's kind and size, then passes its bytes to the text reader, which changes the table line
 * by line as it goes. The two writers build the same lines by separate code, so a change of layout
 * must be made in both and in the reader.
 */
#include "document/quotation_file.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/codepage.h"
#include "base/funkcie.h"

namespace duno {
namespace {

using Limits = QuotationFileLimits;

constexpr int kDefaultRowHeight = 21;
constexpr int kColumn0Width = 21;

// A whole decimal integer, optionally signed, that fits an int; nothing else.
bool parse_int(std::string_view s, int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // Stopping at the magnitude of the smallest int keeps v from overflowing on long digit
        // strings; -2147483648 still passes, while +2147483648 is refused below.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return false;
    value = static_cast<int>(v);
    return true;
}

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The number of a "Row n Height: h" or "Column n Width: w" line, checked, sizes ignored.
bool size_line_ok(std::string_view line, size_t numberAt, std::string_view marker) {
    if (line.size() < numberAt) return false;
    // In "Column 0 Width: 21" numberAt is 7 and the marker is found at 8, which leaves "0" and
    // "21" to parse.
    const size_t at = line.find(marker, numberAt);
    if (at == std::string_view::npos) return false;
    int number = 0, size = 0;
    return parse_int(line.substr(numberAt, at - numberAt), number) &&
           parse_int(line.substr(at + marker.size()), size);
}

// Length of the UTF-8 sequence that starts with this byte (1 for anything malformed).
size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// A cell text on one line: a line break inside would end the cell in the file.
std::string one_line(const std::string& text) {
    // One space for each break byte keeps the length, so a "\r\n" becomes two spaces.
    std::string out = text;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

}  // namespace

std::vector<std::string> quotation_file_lines(const StringGrid& table) {
    std::vector<std::string> lines;
    // The reader takes its separator from the first character of this line.
    lines.emplace_back("|");
    lines.push_back(std::to_string(table.RowCount()) + "|" + std::to_string(table.ColCount()));
    lines.push_back(std::to_string(kDefaultRowHeight));
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back("Top");
    lines.push_back("Column 0 Width: " + std::to_string(kColumn0Width));
    for (int r = 0; r < table.RowCount(); ++r) {
        const std::vector<std::string>& row = table.Row(r);
        for (int c = 0; c < table.ColCount() && c < static_cast<int>(row.size()); ++c) {
            const std::string& text = row[static_cast<size_t>(c)];
            if (text.empty()) continue;
            lines.push_back(std::to_string(c) + "|" + std::to_string(r) + "|" + one_line(text));
        }
    }
    lines.emplace_back();
    return lines;
}

std::string backup_path(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    // A dot in a directory name is no extension: "a.b/ponuka" gives "a.b/ponuka.bak", while
    // "a/ponuka.txt" gives "a/ponuka.bak".
    const size_t dot = path.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

bool zapis_tabulku_do_suboru(const StringGrid& table, const std::string& path) {
    // The lines of quotation_file_lines, composed straight into one text: sized first, so
    // that it is written through a pointer without regrowing.
    size_t bound = 96;
    for (int r = 0; r < table.RowCount(); ++r)
        for (const std::string& cell : table.Row(r))
            if (!cell.empty()) bound += cell.size() + 26;
    std::string text(bound, '\0');
    char* o = text.data();
    auto put = [&o](std::string_view s) {
        std::memcpy(o, s.data(), s.size());
        o += s.size();
    };
    // Twelve bytes hold any 32-bit int, so the conversion succeeds and ptr is just past its last
    // digit.
    auto number = [&o](int n) { o = std::to_chars(o, o + 12, n).ptr; };
    put("|\r\n");
    number(table.RowCount());
    put("|");
    number(table.ColCount());
    put("\r\n");
    number(kDefaultRowHeight);
    put("\r\n\r\n\r\nTop\r\nColumn 0 Width: ");
    number(kColumn0Width);
    put("\r\n");
    for (int r = 0; r < table.RowCount(); ++r) {
        const std::vector<std::string>& row = table.Row(r);
        for (int c = 0; c < table.ColCount() && c < static_cast<int>(row.size()); ++c) {
            const std::string& cell = row[static_cast<size_t>(c)];
            if (cell.empty()) continue;
            number(c);
            *o++ = '|';
            number(r);
            *o++ = '|';
            // The same replacement as in one_line; one byte stands for one byte, as the bound
            // assumes.
            for (char ch : cell) *o++ = ch == '\r' || ch == '\n' ? ' ' : ch;
            put("\r\n");
        }
    }
    put("\r\n");
    // Cuts the unused rest of the bound, which would otherwise reach the file as zero bytes.
    text.resize(static_cast<size_t>(o - text.data()));
    return write_file_atomic(path, utf8_to_cp1250(text), backup_path(path));
}

QuotationReadResult nacitaj_tabulku_z_textu(StringGrid& table, std::string_view bytes) {
    using R = QuotationReadResult;
    if (bytes.empty()) return R::Nothing;
    if (bytes.size() > Limits::kMaxFileBytes) return R::Failed;
    const std::string text = cp1250_to_utf8(bytes);
    // A file cut off inside its last line is not a whole quotation.
    if (text.back() != '\n') return R::Failed;

    // A view into text, like line, so text must stay unchanged while the loop runs.
    std::string_view separator;
    int lineNumber = 0;
    bool lastEmpty = false;
    size_t start = 0;
    while (start < text.size()) {
        // A line feed is always found, because the text was checked to end with one.
        const size_t lf = text.find('\n', start);
        std::string_view line(text.data() + start, lf - start);
        start = lf + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > Limits::kMaxLineBytes) return R::Failed;
        ++lineNumber;
        lastEmpty = line.empty();

        // The first six lines are known by their position. Their continue goes on with the while
        // loop; only default leaves the switch for the parsing below.
        switch (lineNumber) {
            case 1:
                if (line.empty()) return R::Failed;
                // A whole character is taken, since the text is UTF-8 by now and a separator
                // outside ASCII has several bytes.
                separator = line.substr(
                    0, std::min(line.size(), utf8_length(static_cast<unsigned char>(line[0]))));
                continue;
            case 2: {
                const size_t at = line.find(separator);
                int rows = 0, cols = 0;
                if (at == std::string_view::npos || !parse_int(line.substr(0, at), rows) ||
                    !parse_int(line.substr(at + separator.size()), cols))
                    return R::Failed;
                // The limits are tested before the table is resized, so an absurd count costs no
                // memory.
                if (rows < 0 || rows > Limits::kMaxRows || cols < 0 || cols > Limits::kMaxColumns)
                    return R::Failed;
                table.SetRowCount(rows);
                table.SetColCount(cols);
                continue;
            }
            case 3: {
                int height = 0;
                if (!parse_int(line, height)) return R::Failed;
                continue;
            }
            case 4:  // the two captions and "Top" have no effect here
            case 5:
            case 6:
                continue;
            default:
                break;
        }

        if (starts_with(line, "Row")) {
            if (!size_line_ok(line, 4, " Height: ")) return R::Failed;
            continue;
        }
        if (starts_with(line, "Column")) {
            if (!size_line_ok(line, 7, " Width: ")) return R::Failed;
            continue;
        }
        const size_t first = line.find(separator);
        // Lines without a separator are skipped, among them the empty one at the end.
        if (first == std::string_view::npos) continue;
        const std::string_view rest = line.substr(first + separator.size());
        const size_t second = rest.find(separator);
        // Only the first two separators count: "2|5|a|b" puts "a|b" into column 2, row 5. With no
        // second one the row takes the whole rest and the text is empty.
        const std::string_view rowText = rest.substr(0, second);
        const std::string_view cellText = second == std::string_view::npos
                                              ? std::string_view()
                                              : rest.substr(second + separator.size());
        int col = 0, row = 0;
        if (!parse_int(line.substr(0, first), col) || !parse_int(rowText, row)) return R::Failed;
        if (col < 0 || row < 0 || col >= Limits::kMaxColumns || row >= Limits::kMaxRows)
            return R::Failed;
        table.SetCell(col, row, std::string(cellText));
    }
    // The layout's first six lines make the smallest file; fewer is a cut-off one. The writer
    // ends every file with an empty line, so a file cut exactly at a line end is told apart
    // from a whole one too.
    return lineNumber < 6 || !lastEmpty ? R::Failed : R::Read;
}

QuotationReadResult nacitaj_tabulku_zo_suboru(StringGrid& table, const std::string& path) {
    using R = QuotationReadResult;
    const auto file = to_path(path);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return R::Nothing;
    if (!std::filesystem::is_regular_file(file, ec)) return R::Failed;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return R::Failed;
    // Compared before the read, so a file already too large is not loaded; the text reader checks
    // the bytes that arrived once more.
    if (size > Limits::kMaxFileBytes) return R::Failed;
    std::string bytes;
    if (!read_file_bytes(path, bytes)) return R::Failed;
    return nacitaj_tabulku_z_textu(table, bytes);
}

}  // namespace duno
