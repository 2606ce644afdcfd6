/*
 * Holds the line table and the lookups by identifier against a second, handwritten copy of each
 * line's properties. The first test pairs the two row by row, so a new line needs a row here as
 * well. The second asks the same functions for identifiers outside the table and expects a neutral
 * answer: null, none, empty text, false or zero.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "base/line_families.h"

namespace duno {
namespace {

using F = LineFamily;

TEST(LineFamilies, EachLineOnceWithItsFamilySeriesShaftAndFlues) {
    struct Case {
        const char* id;
        F family;
        const char* group;
        const char* series;
        bool shaft;
        int flues;  // 0: the diameter decides
        bool flav;
    } cases[] = {
        {"BQX", F::nerez, "NEREZ", "BQX", false, 1, false},
        {"BQX-RAL", F::nerez, "NEREZ", "BQX", false, 1, false},
        {"RVQ", F::nerez, "NEREZ", "RVQ", false, 1, false},
        {"RVQF", F::nerez, "NEREZ", "RVQ", false, 1, false},
        {"RVQM", F::nerez, "NEREZ", "RVQM", false, 1, false},
        {"GMQ", F::nerez, "NEREZ", "GMQ", false, 1, false},
        {"GMQV", F::nerez, "NEREZ", "GMQV", false, 1, false},
        {"ZENTA", F::bloky, "KERAMIKA", "ZENTA", true, 0, false},
        {"ZENTA LUXA", F::bloky, "KERAMIKA", "ZENTA", false, 1, false},
        {"BRIO", F::bloky, "KERAMIKA", "BRIO", false, 1, false},
        {"BRIO VELOR", F::bloky, "KERAMIKA", "BRIO", false, 1, false},
        {"FLAV", F::bloky, "KERAMIKA", "FLAV", true, 1, true},
        {"ZENTA-FLAV", F::bloky, "KERAMIKA", "ZENTA-FLAV", false, 2, true},
        {"KAMIR", F::kamir, "KERAMIKA", "KAMIR", true, 0, false},
    };
    // Equal sizes, distinct identifiers and a successful lookup of each expected row together
    // leave no room for an extra or repeated line.
    ASSERT_EQ(line_table().size(), std::size(cases));
    std::set<std::string_view> ids;
    for (const LineInfo& l : line_table()) ids.insert(l.id);
    EXPECT_EQ(ids.size(), std::size(cases)) << "an identifier twice";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        const LineInfo* l = find_line(k.id);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->id, k.id);
        EXPECT_EQ(line_family(k.id), k.family);
        EXPECT_EQ(line_group(k.id), k.group);
        EXPECT_EQ(is_nerez(k.id), k.family == F::nerez);
        // Keramika spans two families, so KAMIR is keramika without being a block line.
        EXPECT_EQ(is_keramika(k.id), k.family != F::nerez);
        EXPECT_EQ(is_block_line(k.id), k.family == F::bloky);
        EXPECT_EQ(is_kamir(k.id), k.family == F::kamir);
        // A variant may share its base line's series, as RVQF gives RVQ, but spelling does not
        // decide it: RVQM is a series of its own.
        EXPECT_EQ(line_series(k.id), k.series);
        EXPECT_EQ(has_shaft_variant(k.id), k.shaft);
        EXPECT_EQ(flues_by_diameter(k.id), k.flues == 0);
        EXPECT_EQ(fixed_flues(k.id), k.flues);
        EXPECT_EQ(has_flav_flue(k.id), k.flav);
    }
}

// Before the first choice the line is empty; a quotation may name a line this program lacks.
TEST(LineFamilies, EmptyOrUnknownIdentifierBelongsNowhere) {
    // The lookup is exact: lower case, a trailing blank or an added word must not fall back to
    // ZENTA.
    for (const char* id : {"", "zenta", "ZENTA ", "ZENTA IS", "XYZ"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(find_line(id), nullptr);
        EXPECT_EQ(line_family(id), F::none);
        EXPECT_EQ(line_group(id), "");
        EXPECT_EQ(line_series(id), "");
        EXPECT_FALSE(is_nerez(id));
        EXPECT_FALSE(is_keramika(id));
        EXPECT_FALSE(is_block_line(id));
        EXPECT_FALSE(is_kamir(id));
        EXPECT_FALSE(has_shaft_variant(id));
        EXPECT_FALSE(flues_by_diameter(id));
        // Lines whose flues depend on the diameter also give 0; flues_by_diameter tells the two
        // cases apart.
        EXPECT_EQ(fixed_flues(id), 0);
        EXPECT_FALSE(has_flav_flue(id));
    }
}

}  // namespace
}  // namespace duno
