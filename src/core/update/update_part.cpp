/*
 * Sets up the download's progress bar and cancel button, hidden until a transfer begins, and
 * supplies the text helpers for the dated installer name, request addresses and trusted comment
 * fields.
 */
#include "update/update_part.h"

namespace duno {

UpdatePart::UpdatePart(ControlRegistry& r)
    : ProgressBar1(r, "ProgressBar1", ControlKind::Other),
      ZrusitStahovanie(r, "ZrusitStahovanie", ControlKind::Button) {
    ProgressBar1.Visible = false;
    ZrusitStahovanie.Caption = "Zrušiť";
    ZrusitStahovanie.Visible = false;
    // The click only raises a flag, which the request's cancelled callback reports; the lambda
    // holds this, so the object must not move.
    ZrusitStahovanie.OnClick = [this](Control&) { stahovanie_zrusene = true; };
}

namespace update {

std::string dve_cifry(int n) {
    if (n > 2000) n -= 2000;
    if (n >= 0 && n <= 9) return "0" + std::to_string(n);
    return std::to_string(n);
}

std::string datum_RRMMDD(const LocalTime& today) {
    return dve_cifry(today.year) + dve_cifry(today.month) + dve_cifry(today.day);
}

std::string comment_field(const std::string& trustedComment, const std::string& key) {
    const std::string prefix = key + ":";
    size_t start = 0;
    // With "a:1<tab>b:2" and key "b", start goes from 0 to 4 and "2" is returned.
    while (start <= trustedComment.size()) {
        size_t end = trustedComment.find('\t', start);
        if (end == std::string::npos) end = trustedComment.size();
        if (trustedComment.compare(start, prefix.size(), prefix) == 0 &&
            end - start >= prefix.size())
            return trustedComment.substr(start + prefix.size(), end - start - prefix.size());
        start = end + 1;
    }
    return {};
}

std::string address(const std::string& base, const std::string& file) {
    // back() is undefined on an empty string, so emptiness is tested first.
    if (base.empty() || base.back() != '/') return base + "/" + file;
    return base + file;
}

}  // namespace update
}  // namespace duno
