/*
 * Holds one constant table of the product lines and answers the rules' questions from it. The
 * family and attribute questions go through find_line, and the grouping questions build on
 * line_family, so a new line or a changed property is an edit of the table alone. Unknown
 * identifiers get a neutral answer: none, empty, zero or false.
 */
#include "base/line_families.h"

#include <array>

namespace duno {
namespace {

using F = LineFamily;

// clang-format off
constexpr std::array<LineInfo, 14> kLines = {{
    // id            family    series        shaft  flues  FLAV flue
    {"BQX",          F::nerez, "BQX",        false, 1,     false},
    {"BQX-RAL",      F::nerez, "BQX",        false, 1,     false},
    {"RVQ",          F::nerez, "RVQ",        false, 1,     false},
    {"GMQ",          F::nerez, "GMQ",        false, 1,     false},
    {"GMQV",         F::nerez, "GMQV",       false, 1,     false},
    {"RVQM",         F::nerez, "RVQM",       false, 1,     false},
    {"RVQF",         F::nerez, "RVQ",        false, 1,     false},
    {"ZENTA",        F::bloky, "ZENTA",      true,  0,     false},
    {"ZENTA LUXA",   F::bloky, "ZENTA",      false, 1,     false},
    {"BRIO",         F::bloky, "BRIO",       false, 1,     false},
    {"BRIO VELOR",   F::bloky, "BRIO",       false, 1,     false},
    {"KAMIR",        F::kamir, "KAMIR",      true,  0,     false},
    {"FLAV",         F::bloky, "FLAV",       true,  1,     true},
    {"ZENTA-FLAV",   F::bloky, "ZENTA-FLAV", false, 2,     true},
}};
// clang-format on

}  // namespace

std::span<const LineInfo> line_table() { return kLines; }

// Compares the whole identifier, case included, so "BQX-RAL" never falls back to "BQX". The
// pointer leads into the static table and stays valid for the whole run.
const LineInfo* find_line(std::string_view id) {
    for (const LineInfo& l : kLines)
        if (l.id == id) return &l;
    return nullptr;
}

LineFamily line_family(std::string_view id) {
    const LineInfo* l = find_line(id);
    return l ? l->family : LineFamily::none;
}

std::string_view line_series(std::string_view id) {
    const LineInfo* l = find_line(id);
    return l ? l->series : std::string_view();
}

// Two families share the ceramic group: KAMIR gives "KERAMIKA" like the block lines, although
// is_block_line is false for it.
std::string_view line_group(std::string_view id) {
    switch (line_family(id)) {
        case LineFamily::nerez:
            return "NEREZ";
        case LineFamily::bloky:
        case LineFamily::kamir:
            return "KERAMIKA";
        case LineFamily::none:
            break;
    }
    return {};
}

bool is_nerez(std::string_view id) { return line_family(id) == LineFamily::nerez; }

bool is_keramika(std::string_view id) {
    const LineFamily f = line_family(id);
    return f == LineFamily::bloky || f == LineFamily::kamir;
}

bool is_block_line(std::string_view id) { return line_family(id) == LineFamily::bloky; }

bool is_kamir(std::string_view id) { return line_family(id) == LineFamily::kamir; }

bool has_shaft_variant(std::string_view id) {
    const LineInfo* l = find_line(id);
    return l && l->shaft_variant;
}

// Tells a known line whose flue count is open from an unknown one, which fixed_flues cannot: both
// give 0 there. ZENTA (0 in the table) gives true here, ZENTA LUXA (1) and an unknown identifier
// give false.
bool flues_by_diameter(std::string_view id) {
    const LineInfo* l = find_line(id);
    return l && l->flues == 0;
}

int fixed_flues(std::string_view id) {
    const LineInfo* l = find_line(id);
    return l ? l->flues : 0;
}

bool has_flav_flue(std::string_view id) {
    const LineInfo* l = find_line(id);
    return l && l->flav_flue;
}

}  // namespace duno
