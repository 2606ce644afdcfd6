#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace duno::cli {

// Writes JSON straight into one buffer, byte for byte as nlohmann's dump(1) lays out the
// same document (one space per level, UTF-8 passed through, control characters escaped), so
// a large document costs no tree of values. Texts that are not well-formed UTF-8 are written
// as they come and make valid() false; error() then says what is wrong in the words the
// library's dump throws (the tests hold the writer to the library).
class JsonText {
  public:
    explicit JsonText(std::string& out) : out_(out) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    // The key of the next member of the object being written.
    void key(std::string_view k);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool b);
    void value(int n);
    // A number already written as JSON digits (the caller formats it).
    void number(std::string_view digits);
    void value(const std::vector<std::string>& texts);
    // One member: its key, then its value.
    template <class T>
    void member(std::string_view k, const T& v) {
        key(k);
        value(v);
    }

    bool valid() const { return valid_; }
    const std::string& error() const { return error_; }

  private:
    void open(char bracket);
    void close(char bracket);
    void element();  // separator and indent before a value, unless it follows its key
    void quoted(std::string_view text);
    void invalid(std::string_view text);

    std::string& out_;
    std::vector<std::size_t> counts_;  // members written so far, per open container
    bool afterKey_ = false;
    bool valid_ = true;
    std::string error_;
};

}  // namespace duno::cli
