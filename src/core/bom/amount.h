#pragma once

#include <string>

namespace duno {

// An amount of money or weight as the bill of materials reckons it, with the one rule of its
// totals: single precision throughout; a row's product is taken as its cell shows it (the
// text read back, so rounded to the cents shown); totals add those shown products in row
// order. Texts are number texts with the decimal comma (Text_na_cislo, Cislo_na_text).
class Amount {
  public:
    Amount() = default;
    explicit Amount(float value) : value_(value) {}

    // A text that is no number is 0, and its failure is logged as every number text's is.
    static Amount of_text(const std::string& text);
    // Price times count, each read from its text; the product as its cell shows it.
    static Amount product(const std::string& price, const std::string& count);

    float value() const { return value_; }
    std::string text() const;
    // The whole-number part as a plain decimal number (the weights of the summary).
    std::string whole() const;

    Amount& operator+=(Amount other) {
        value_ = value_ + other.value_;
        return *this;
    }
    friend Amount operator*(Amount a, float factor) { return Amount(a.value_ * factor); }
    bool operator==(const Amount&) const = default;

  private:
    float value_ = 0.0f;
};

}  // namespace duno
