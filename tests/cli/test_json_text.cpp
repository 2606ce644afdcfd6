// The streaming JSON writer against the library's dump(1): the same bytes for the same
// document, and well-formed UTF-8 told apart from anything else.
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/json_text.h"

namespace duno::cli {
namespace {

using nlohmann::ordered_json;

// Writes {"texts": [...], "flags": {...}, "numbers": [...], "empty": {}, "none": [],
// "nested": [[...], []]} both ways.
void expect_same(const std::vector<std::string>& texts) {
    ordered_json doc;
    doc["texts"] = texts;
    doc["flags"] = ordered_json::object();
    doc["flags"]["yes"] = true;
    doc["flags"]["no"] = false;
    doc["numbers"] = std::vector<int>{0, -1, 7, 2147483647, -2147483647 - 1};
    doc["empty"] = ordered_json::object();
    doc["none"] = ordered_json::array();
    doc["nested"] = ordered_json::array({texts, ordered_json::array()});
    for (const std::string& t : texts) doc["flags"][t] = t;

    std::string out;
    JsonText j(out);
    j.begin_object();
    j.key("texts");
    j.value(texts);
    j.key("flags");
    j.begin_object();
    j.key("yes");
    j.value(true);
    j.key("no");
    j.value(false);
    // A key given twice keeps its first place; the writer's caller sees to that, so each is
    // written once here.
    std::vector<std::string> seen;
    for (const std::string& t : texts) {
        if (std::find(seen.begin(), seen.end(), t) != seen.end() || t == "yes" || t == "no")
            continue;
        seen.push_back(t);
        j.key(t);
        j.value(t);
    }
    j.end_object();
    j.key("numbers");
    j.begin_array();
    for (int n : {0, -1, 7, 2147483647, -2147483647 - 1}) j.value(n);
    j.end_array();
    j.key("empty");
    j.begin_object();
    j.end_object();
    j.key("none");
    j.value(std::vector<std::string>{});
    j.key("nested");
    j.begin_array();
    j.value(texts);
    j.begin_array();
    j.end_array();
    j.end_array();
    j.end_object();
    EXPECT_TRUE(j.valid());
    EXPECT_EQ(out, doc.dump(1));
}

TEST(JsonTextTest, WritesWhatTheLibraryDumpsByteForByte) {
    std::string controls;
    for (int c = 1; c < 0x20; ++c) controls += static_cast<char>(c);
    expect_same({});
    expect_same({""});
    expect_same({"plain", "with \"quotes\" and \\ back\\slash", controls, std::string(1, '\0'),
                 "\x7f delete", "/ slash"});
    expect_same({"Rúra BQX 1000 mm DN160/210", "KÓD", "ľščťžýáíé", "€ 3 bytes", "𝄞 4 bytes",
                 "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF", "\xED\x9F\xBF"});
}

TEST(JsonTextTest, TextThatIsNotUtf8IsTold) {
    for (const std::string bad :
         {"\x80", "a\xC0\xAF", "\xC1\xBF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
          "\xF5\x80\x80\x80", "\xFF", "cut \xC5", "cut \xE2\x82", "\xC5 a"}) {
        std::string out;
        JsonText j(out);
        j.value(bad);
        EXPECT_FALSE(j.valid()) << bad;
        // The same complaint as the library's, as a key and as a value after good texts.
        std::string what;
        try {
            (void)ordered_json(bad).dump(1);
        } catch (const nlohmann::json::type_error& e) {
            what = e.what();
        }
        EXPECT_EQ(j.error(), what) << bad;
        std::string out2;
        JsonText k(out2);
        k.begin_object();
        k.member("ok", "Komín");
        k.key(bad);
        k.value(bad + "x");
        k.end_object();
        ordered_json doc;
        doc["ok"] = "Komín";
        doc[bad] = bad + "x";
        try {
            (void)doc.dump(1);
        } catch (const nlohmann::json::type_error& e) {
            EXPECT_EQ(k.error(), e.what()) << bad;
        }
    }
}

}  // namespace
}  // namespace duno::cli
