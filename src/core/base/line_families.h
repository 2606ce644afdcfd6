#pragma once

#include <span>
#include <string_view>

namespace duno {

// How the line rules group the product lines. The ceramic material group holds two families
// with rules of their own: the block lines and KAMIR.
enum class LineFamily { none, nerez, bloky, kamir };

// One product line as the rules see it, keyed by its identifier (`otvoreny_system`).
struct LineInfo {
    std::string_view id;
    LineFamily family;
    // The series the rules name a line by: "BQX" for BQX and BQX-RAL, "RVQ" for RVQ and
    // RVQF, "ZENTA" for ZENTA and ZENTA LUXA, "BRIO" for BRIO and BRIO VELOR; else the line.
    std::string_view series;
    bool shaft_variant;  // one of its buttons carries a ventilation shaft
    int flues;           // fixed number of flues; 0 when the chosen diameter decides
    bool flav_flue;      // has a FLAV flue: its connection count comes from the base settings
};

// All fourteen lines, stainless first, in the order of the line-choice panel.
std::span<const LineInfo> line_table();

// The entry of a line identifier; nullptr for an empty or unknown one.
const LineInfo* find_line(std::string_view id);

// The questions the rules ask; an unknown identifier belongs to no family and no series.
LineFamily line_family(std::string_view id);
std::string_view line_series(std::string_view id);
// "NEREZ" or "KERAMIKA" as the mask writes it into `SPC_typ`; empty for an unknown line.
std::string_view line_group(std::string_view id);
bool is_nerez(std::string_view id);
bool is_keramika(std::string_view id);  // the block lines and KAMIR
bool is_block_line(std::string_view id);
bool is_kamir(std::string_view id);
bool has_shaft_variant(std::string_view id);
bool flues_by_diameter(std::string_view id);
int fixed_flues(std::string_view id);  // 0 when not fixed or unknown
bool has_flav_flue(std::string_view id);

}  // namespace duno
