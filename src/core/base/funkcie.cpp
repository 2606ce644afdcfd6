#include "base/funkcie.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "base/atomic_file.h"
#include "base/codepage.h"
#include "base/os.h"

namespace duno {

ProgramContext& program_context() {
    static ProgramContext ctx;
    return ctx;
}

void nastav_cestu(const std::string& c) {
    // Written as this platform writes paths, so every path built on it is shown with one kind
    // of separator (a folder from a Qt dialog comes with "/" on Windows too).
    std::string s = c.empty() ? c : native_path(c);
    if (!s.empty() && s.back() != '/' && s.back() != '\\')
        s += static_cast<char>(std::filesystem::path::preferred_separator);
    // Windows of their own on other threads set the same folder: only a new one is written.
    if (program_context().cesta != s) program_context().cesta = s;
}

const std::string& cesta() { return program_context().cesta; }

// Both separators become this platform's own. The text is UTF-8, which a path made from
// char8_t takes as such on every platform (a narrow string would be read in the Windows
// code page).
std::filesystem::path to_path(const std::string& text) {
    std::u8string s(text.begin(), text.end());
    for (char8_t& ch : s)
        if (ch == u8'\\' || ch == u8'/')
            ch = static_cast<char8_t>(std::filesystem::path::preferred_separator);
    return std::filesystem::path(s);
}

std::string path_text(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

std::string native_path(const std::string& text) { return path_text(to_path(text)); }

std::filesystem::path data_path(const std::string& relative) { return to_path(cesta() + relative); }

bool subor_existuje(const std::string& fullPath) {
    std::error_code ec;
    return std::filesystem::is_regular_file(to_path(fullPath), ec);
}

namespace {

bool append_bytes(const std::string& path, const std::string& bytes) {
    // A log that is a FIFO, a device or anything but a plain file is never written.
    return os::append_to_file(to_path(path), bytes);
}

std::string encode_line(const std::string& line) { return utf8_to_cp1250(line) + "\r\n"; }

// A line ends at CR LF or at a lone LF. False (and no lines) beyond kMaxFileLines.
bool split_lines(const std::string& text, std::vector<std::string>& lines) {
    size_t start = 0;
    while (start < text.size()) {
        if (lines.size() >= kMaxFileLines) {
            lines.clear();
            return false;
        }
        size_t lf = text.find('\n', start);
        size_t end = lf == std::string::npos ? text.size() : lf;
        size_t stop = end;
        if (lf != std::string::npos && stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, start, stop - start);
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    return true;
}

}  // namespace

std::string picture_path(const std::string& programFolder, const std::string& name) {
    if (name.empty() || name == "." || name == "..") return {};
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20) return {};
    return programFolder + "obr\\" + name;
}

bool is_regular_for_reading(const std::string& path) {
    return os::is_regular_for_reading(to_path(path));
}

bool read_file_bytes(const std::string& path, std::string& out) {
    // Only a plain file, read in chunks up to one byte past the limit, so neither a FIFO, a
    // device, a huge file nor a growing one is taken in whole or blocks the program.
    if (!os::read_regular_file(to_path(path), kMaxFileBytes, out) || out.size() > kMaxFileBytes) {
        out.clear();
        return false;
    }
    return true;
}

bool read_file_bytes(const std::string& path, FileBytes& out) {
    out = {};
    if (!is_regular_for_reading(path)) return false;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(to_path(path), ec);
    if (!ec && size <= kMaxFileBytes) {
        std::ifstream in(to_path(path), std::ios::binary);
        if (!in) return false;
        // A byte more than the size shows a file that grew; it takes the general path.
        const size_t want = static_cast<size_t>(size) + 1;
        out.data.reset(new char[want]);
        in.read(out.data.get(), static_cast<std::streamsize>(want));
        out.size = static_cast<size_t>(in.gcount());
        if (out.size < want) return !in.bad();
    }
    std::string text;
    if (!read_file_bytes(path, text)) {
        out = {};
        return false;
    }
    out.data.reset(new char[text.size() + 1]);
    std::memcpy(out.data.get(), text.data(), text.size());
    out.size = text.size();
    return true;
}

bool read_text_lines(const std::string& path, std::vector<std::string>& lines,
                     bool* endsWithLineEnd) {
    lines.clear();
    if (endsWithLineEnd) *endsWithLineEnd = true;
    std::string bytes;
    if (!read_file_bytes(path, bytes)) return false;
    const std::string text = cp1250_to_utf8(bytes);
    if (endsWithLineEnd) *endsWithLineEnd = text.empty() || text.back() == '\n';
    return split_lines(text, lines);
}

bool read_list_lines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(to_path(path), ec);
    if (ec || size > kMaxListFileBytes) return false;
    std::string bytes;
    if (!read_file_bytes(path, bytes) || bytes.size() > kMaxListFileBytes) return false;
    return split_lines(list_text_to_utf8(bytes), lines);
}

bool write_text_lines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += encode_line(l);
    return write_file_atomic(path, bytes);
}

void vytvor_subor(const std::string& path) { write_file_atomic(path, std::string()); }

void zapis_riadok_do_suboru(const std::string& path, const std::string& line) {
    write_file_atomic(path, encode_line(line));
}

bool zapis_tajny_riadok_do_suboru(const std::string& path, const std::string& line) {
    return write_private_file_atomic(path, encode_line(line));
}

// One open per line; a missing log is created by that open.
void pripis_riadok_do_suboru(const std::string& path, const std::string& line) {
    append_bytes(path, encode_line(line));
}

std::string nacitaj_prvy_riadok(const std::string& path) { return nacitaj_riadok_suboru(path, 1); }

std::string nacitaj_riadok_suboru(const std::string& path, int n) {
    if (n <= 0) return {};
    std::vector<std::string> lines;
    if (!read_text_lines(path, lines)) return {};
    if (static_cast<size_t>(n) > lines.size()) return {};
    return lines[static_cast<size_t>(n) - 1];
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The grammar of a number text: blanks, sign, digits, "," digits, exponent, blanks.
bool parse_float(const std::string& s, float& value) {
    // Most texts are short plain decimals: digits at most 2^24 over a power of ten at most
    // 10^10 are both exact floats, so their quotient is the correctly rounded value that
    // from_chars gives too.
    {
        static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                           1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
        size_t i = 0;
        const size_t n = s.size();
        const bool negative = n > 0 && s[0] == '-';
        if (negative || (n > 0 && s[0] == '+')) ++i;
        std::uint32_t whole = 0;
        size_t digits = 0, decimals = 0;
        bool small = true;
        for (; i < n && is_digit(s[i]); ++i, ++digits) {
            whole = whole * 10 + static_cast<std::uint32_t>(s[i] - '0');
            small = small && whole <= (1u << 24);
        }
        if (i < n && s[i] == ',') {
            for (++i; i < n && is_digit(s[i]); ++i, ++digits, ++decimals) {
                whole = whole * 10 + static_cast<std::uint32_t>(s[i] - '0');
                small = small && whole <= (1u << 24);
            }
        }
        if (i == n && digits > 0 && small && digits <= 9 && decimals <= 10) {
            const float v = static_cast<float>(whole) / kPow10[decimals];
            value = negative ? -v : v;
            return true;
        }
    }
    size_t i = 0, n = s.size();
    while (i < n && is_blank(s[i])) ++i;
    std::string c;  // the same number in the C locale's form
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') c += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < n && is_digit(s[i])) c += s[i++], ++digits;
    if (i < n && s[i] == ',') {
        c += '.';
        ++i;
        while (i < n && is_digit(s[i])) c += s[i++], ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) c += s[i++];
        size_t expDigits = 0;
        while (i < n && is_digit(s[i])) c += s[i++], ++expDigits;
        if (expDigits == 0) return false;
    }
    while (i < n && is_blank(s[i])) ++i;
    if (i != n) return false;
    if (c[0] == '-' && c.size() > 1 && c[1] == '.') c.insert(1, "0");
    if (c[0] == '.') c.insert(0, "0");
    float v = 0;
    auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
    if (ec != std::errc() || ptr != c.data() + c.size()) return false;
    value = v;
    return true;
}

}  // namespace

bool read_number(const std::string& text, float& value) {
    value = 0.0f;
    if (text.empty()) return true;
    if (parse_float(text, value)) return true;
    value = 0.0f;
    return false;
}

float Text_na_cislo(const std::string& text) {
    if (text.empty()) return 0.0f;
    float v = 0;
    if (parse_float(text, v)) return v;
    zapis_chybu(" Float " + text + " = 0");
    return 0.0f;
}

std::string Cislo_na_text(float value) {
    const double v = value;  // exact
    if (v != v) return "NAN";
    if (v == std::numeric_limits<double>::infinity()) return "INF";
    if (v == -std::numeric_limits<double>::infinity()) return "-INF";
    const double mag = v < 0 ? -v : v;
    if (mag < 1e13) {
        // A float times 100 is exact in double, and so is adding the half: rounding half away
        // from zero on the exact value without printing it.
        const auto cents = static_cast<unsigned long long>(std::floor(mag * 100.0 + 0.5));
        // Written backwards into a buffer: the totals print thousands of these.
        char buf[32];
        char* const end = buf + sizeof buf;
        char* p = end;
        const auto frac = static_cast<unsigned>(cents % 100);
        if (frac != 0) {
            if (frac % 10 != 0) *--p = static_cast<char>('0' + frac % 10);
            *--p = static_cast<char>('0' + frac / 10);
            *--p = ',';
        }
        unsigned long long whole = cents / 100;
        do {
            *--p = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        if (v < 0 && cents != 0) *--p = '-';
        return std::string(p, end);
    }
    char buf[512];
    // Enough fraction digits that the first three are the exact binary value's digits.
    std::snprintf(buf, sizeof buf, "%.80f", std::fabs(v));  // also drops the sign of -0
    std::string s(buf);
    size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = s.substr(dot + 1, 3);
    std::string digits = intPart + frac.substr(0, 2);
    if (frac[2] >= '5') {  // half away from zero on the exact value
        int k = static_cast<int>(digits.size()) - 1;
        while (k >= 0) {
            if (digits[static_cast<size_t>(k)] == '9') {
                digits[static_cast<size_t>(k)] = '0';
                --k;
            } else {
                ++digits[static_cast<size_t>(k)];
                break;
            }
        }
        if (k < 0) digits.insert(0, "1");
    }
    std::string ip = digits.substr(0, digits.size() - 2);
    std::string fp = digits.substr(digits.size() - 2);
    while (!fp.empty() && fp.back() == '0') fp.pop_back();
    std::string out = ip;
    if (!fp.empty()) out += "," + fp;
    if (v < 0 && out != "0") out.insert(0, "-");
    return out;
}

int Text_na_cele_cislo(const std::string& text) {
    if (text.empty()) return 0;
    size_t i = 0;
    bool neg = false;
    if (text[0] == '+' || text[0] == '-') {
        neg = text[0] == '-';
        i = 1;
    }
    if (i >= text.size()) return 0;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) return 0;
        v = v * 10 + (text[i] - '0');
        if (v > 2147483648LL) return 0;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(v);
}

int checked_int(long long value) {
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return static_cast<int>(value);
    zapis_chybu(" Int " + std::to_string(value) + " = 0");
    return 0;
}

int checked_int(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    zapis_chybu(std::string(" Int ") + buf + " = 0");
    return 0;
}

void number_key(char32_t& key) {
    if (key == U'.') key = U',';
    if (key < 14 || key == U',' || (key >= U'0' && key <= U'9')) return;
    key = 0;
}

std::string date_text(const LocalTime& t) {
    return std::to_string(t.day) + "." + std::to_string(t.month) + "." + std::to_string(t.year);
}

bool read_date_text(const std::string& text, LocalTime& t) {
    int part[3] = {0, 0, 0};
    int n = 0, digits = 0;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            if (++digits > 4) return false;
            part[n] = part[n] * 10 + (ch - '0');
        } else if (ch == '.' && digits > 0 && n < 2) {
            ++n;
            digits = 0;
        } else {
            return false;
        }
    }
    if (n != 2 || digits == 0) return false;
    const std::chrono::year_month_day d{std::chrono::year{part[2]},
                                        std::chrono::month{static_cast<unsigned>(part[1])},
                                        std::chrono::day{static_cast<unsigned>(part[0])}};
    if (!d.ok() || part[2] < 1000) return false;
    t.day = part[0];
    t.month = part[1];
    t.year = part[2];
    return true;
}

std::string time_text(const LocalTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

LocalTime now() {
    static const SystemClock systemClock;
    const Clock* c = program_context().clock;
    return (c ? c : &systemClock)->now();
}

std::string log_line(const LocalTime& t, const std::string& message) {
    return date_text(t) + " - " + time_text(t) + " : " + message;
}

void zapis_chybu(const std::string& message) {
    pripis_riadok_do_suboru(cesta() + "settings\\lo_er.txt", log_line(now(), message));
}

namespace {
thread_local bool stopy_vypnute = false;
}  // namespace

void zapis_stopu(const std::string& message) {
    if (!stopy_vypnute) zapis_chybu(message);
}

BezStop::BezStop() : predtym_(stopy_vypnute) { stopy_vypnute = true; }
BezStop::~BezStop() { stopy_vypnute = predtym_; }

void zapis_udalost(const std::string& message) {
    pripis_riadok_do_suboru(cesta() + "settings\\lo_ev.txt", log_line(now(), message));
}

void vycisti_tabulku(StringGrid& grid) { grid.ClearFrom(grid.FixedCols(), grid.FixedRows()); }

void vycisti_tabulku_100(StringGrid& grid) {
    for (int r = 1; r <= 100; ++r)
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, "");
}

bool nacitaj_csv_do_tabulky(StringGrid& grid, const std::string& path) {
    std::vector<std::string> lines;
    if (!read_text_lines(path, lines)) return false;
    bool whole = true;
    int row = 0;
    for (const auto& line : lines) {
        // A line is checked before any of it is stored, so a failed load ends on a line edge.
        size_t fields = 0;
        size_t start = 0;
        for (size_t semi; whole && (semi = line.find(';', start)) != std::string::npos;
             start = semi + 1)
            whole = ++fields <= kMaxFieldsPerLine && semi - start <= kMaxCellBytes;
        if (!whole) break;
        ++row;
        int col = 1;
        start = 0;
        for (;;) {
            size_t semi = line.find(';', start);
            if (semi == std::string::npos) break;  // text after the last ";" is dropped
            grid.SetCell(col++, row, line.substr(start, semi - start));
            start = semi + 1;
        }
    }
    if (grid.RowCount() < row + 2) grid.SetRowCount(row + 2);
    return whole;
}

}  // namespace duno
