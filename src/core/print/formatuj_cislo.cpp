/*
 * Works on the digits as text, never through floating point, so nothing is lost to binary
 * fractions. The input is reduced to a string of digits and the position of the decimal comma in
 * it; that pair is then split into integer and fraction digits, rounded by carrying through the
 * characters, and finally grouped. Input that does not parse to its last character ends at the
 * failure text.
 */
#include "print/formatuj_cislo.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace duno {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Beyond this exponent the number is not one the user's number format reads.
constexpr int kMaxExponent = 4932;

}  // namespace

std::string Formatuj_cislo(const std::string& input) {
    const std::string fail = "---";
    const std::string text = input.empty() ? std::string("0") : input;
    size_t i = 0, n = text.size();
    while (i < n && is_blank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;  // all significant digits as written
    int pointAt = 0;     // digits before the decimal comma
    while (i < n && is_digit(text[i])) digits += text[i++];
    pointAt = static_cast<int>(digits.size());
    // Only a comma separates decimals: "1.5" stops the scan at the dot and fails at the end check.
    if (i < n && text[i] == ',') {
        ++i;
        while (i < n && is_digit(text[i])) digits += text[i++];
    }
    // ",5" and "5," pass, while a lone sign, a lone comma or blanks alone fail.
    if (digits.empty()) return fail;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        int exp = 0;
        size_t expDigits = 0;
        while (i < n && is_digit(text[i])) {
            // Once past the limit the value stops growing, so it cannot overflow, yet the
            // remaining digits are still consumed.
            if (exp <= kMaxExponent) exp = exp * 10 + (text[i] - '0');
            ++i;
            ++expDigits;
        }
        if (expDigits == 0 || exp > kMaxExponent) return fail;
        pointAt += expNegative ? -exp : exp;
    }
    while (i < n && is_blank(text[i])) ++i;
    if (i != n) return fail;

    // Drop leading zeros so that the exponent cannot blow up the digit string needlessly.
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits = "0";
        pointAt = 1;
    } else {
        digits.erase(0, first);
        // "0,05" arrives as "005" with the comma after 1 digit and becomes "5" with position -1,
        // meaning one zero between the comma and the 5.
        pointAt -= static_cast<int>(first);
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    // Integer and fraction digit strings with at least three fraction digits.
    std::string intPart, frac;
    if (pointAt <= 0) {
        intPart = "0";
        if (-pointAt > 3) {
            frac = "000";
        } else {
            frac = std::string(static_cast<size_t>(-pointAt), '0') + digits;
        }
    } else if (static_cast<size_t>(pointAt) >= digits.size()) {
        intPart = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<size_t>(pointAt));
        frac = digits.substr(static_cast<size_t>(pointAt));
    }
    frac.resize(std::max<size_t>(frac.size(), 3), '0');
    // Round to two decimals, halves away from zero.
    std::string cents = intPart + frac.substr(0, 2);
    // "9,995" gives cents "999"; the third decimal 5 turns them into "000" and the carry out of
    // the front puts "1" before them, for "10,00".
    if (frac[2] >= '5') {
        int k = static_cast<int>(cents.size()) - 1;
        while (k >= 0 && cents[static_cast<size_t>(k)] == '9')
            cents[static_cast<size_t>(k--)] = '0';
        if (k < 0)
            cents.insert(0, "1");
        else
            ++cents[static_cast<size_t>(k)];
    }
    std::string whole = cents.substr(0, cents.size() - 2);
    const std::string dec = cents.substr(cents.size() - 2);
    size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);

    std::string grouped;
    const size_t len = whole.size();
    for (size_t k = 0; k < len; ++k) {
        if (k > 0 && (len - k) % 3 == 0) grouped += ' ';
        grouped += whole[k];
    }
    // "-0,004" rounds to zero and prints without its minus.
    const bool zero = whole == "0" && dec == "00";
    return (negative && !zero ? "-" : "") + grouped + "," + dec;
}

}  // namespace duno
