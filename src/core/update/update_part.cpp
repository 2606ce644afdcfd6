#include "update/update_part.h"

namespace duno {

UpdatePart::UpdatePart(ControlRegistry& r) : ProgressBar1(r, "ProgressBar1", ControlKind::Other) {
    ProgressBar1.Visible = false;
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

std::string address(const std::string& base, const std::string& file) {
    if (base.empty() || base.back() != '/') return base + "/" + file;
    return base + file;
}

}  // namespace update
}  // namespace duno
