/*
 * Converts text between UTF-8, Windows-1250 and UTF-16 and compares it by Slovak or case-blind
 * rules, using ICU. The conversions share run, which takes a target and a source converter and a
 * capacity the caller reckons from the input length. Converters carry state and are therefore kept
 * per thread, while one collator serves the whole process.
 */
#include <memory>
#include <stdexcept>
#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include "base/os.h"

namespace duno::os {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Throws when ICU does not know the name, so the callers get a usable converter or an exception,
// not null.
ConverterPtr open_converter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open(name, &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU converter missing: ") + name);
    return c;
}

// One set of converters per thread: opening ICU converters is far dearer than converting a
// line.
UConverter* cp1250() {
    thread_local ConverterPtr c = [] {
        ConverterPtr p = open_converter("windows-1250");
        UErrorCode status = U_ZERO_ERROR;
        // Replaces ICU's own substitution byte, a control character, with a visible question mark.
        ucnv_setSubstChars(p.get(), "?", 1, &status);
        return p;
    }();
    return c.get();
}

UConverter* utf8() {
    thread_local ConverterPtr c = open_converter("UTF-8");
    return c.get();
}

UConverter* utf16(bool bigEndian) {
    // Both byte orders are opened on a thread's first call, whichever is asked for.
    thread_local ConverterPtr le = open_converter("UTF-16LE");
    thread_local ConverterPtr be = open_converter("UTF-16BE");
    return bigEndian ? be.get() : le.get();
}

// One whole conversion of `in` into at most `capacity` bytes; false when ICU fails.
bool run(UConverter* to, UConverter* from, std::string_view in, std::size_t capacity,
         std::string& out) {
    out.assign(capacity, '\0');
    // Converters are reused, so state left by an earlier or failed conversion must go first.
    ucnv_reset(to);
    ucnv_reset(from);
    char* target = out.data();
    const char* source = in.data();
    UErrorCode status = U_ZERO_ERROR;
    // The null pivot arguments make ICU use its own intermediate buffer, which requires the whole
    // input in one call with flush set. Output beyond the capacity counts as a failure.
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, in.data() + in.size(),
                   nullptr, nullptr, nullptr, nullptr, true, true, &status);
    if (U_FAILURE(status)) return false;
    out.resize(static_cast<size_t>(target - out.data()));
    return true;
}

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

UCollator* slovak_collator() {
    static std::unique_ptr<UCollator, CollatorCloser> coll = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("sk", &status);
        // A failed open is remembered as null and not tried again; compare_slovak then uses byte
        // order for the rest of the run.
        if (U_FAILURE(status)) c = nullptr;
        return std::unique_ptr<UCollator, CollatorCloser>(c);
    }();
    return coll.get();
}

}  // namespace

std::string cp1250_byte_to_utf8(unsigned char byte) {
    const char b = static_cast<char>(byte);
    std::string out;
    // Byte E8, for example, is "č" and gives the two bytes C4 8D, well within the 8 allowed.
    return run(utf8(), cp1250(), {&b, 1}, 8, out) ? out : std::string();
}

bool utf8_to_cp1250(std::string_view text, std::string& out) {
    // One character gives one byte here, so the output fits with room to spare: the 2 bytes of "š"
    // get a capacity of 10 and use 1.
    return run(cp1250(), utf8(), text, text.size() * 3 + 4, out);
}

bool utf16_to_utf8(std::string_view bytes, bool bigEndian, std::string& out) {
    // Each 2-byte unit becomes at most 3 bytes; a 4-byte pair at most 4.
    return run(utf8(), utf16(bigEndian), bytes, bytes.size() / 2 * 3 + 4, out);
}

int compare_slovak(std::string_view a, std::string_view b) {
    if (UCollator* c = slovak_collator()) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult r = ucol_strcollUTF8(c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                              static_cast<int32_t>(b.size()), &status);
        // 0 means that the texts collate alike, not that their bytes are the same.
        if (U_SUCCESS(status)) return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
    }
    return a.compare(b);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    // Folding can change the length, so "ß" equals "ss"; accents still count, so "č" differs from
    // "c". Malformed UTF-8 becomes U+FFFD before the comparison.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())))
               .caseCompare(icu::UnicodeString::fromUTF8(
                                icu::StringPiece(b.data(), static_cast<int32_t>(b.size()))),
                            U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace duno::os
