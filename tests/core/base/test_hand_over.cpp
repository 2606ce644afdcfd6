/*
 * Feeds messages to decode and compares both its result and the file list, then passes what encode
 * builds back to decode. A message is the header, one absolute path per line, and an empty line
 * that closes it.
 */
#include <gtest/gtest.h>

#include "base/hand_over.h"

using namespace duno;

namespace {

struct Case {
    const char* what;
    std::string data;
    hand_over::Result result;
    std::vector<std::string> files;
};

}  // namespace

TEST(HandOver, MessagesAreReadWholeOrNotAtAll) {
    using R = hand_over::Result;
    const std::string h(hand_over::kHeader);
    // Incomplete is for a prefix that further bytes could still finish, such as a path without its
    // newline; Invalid is for text that no further bytes can mend.
    const std::vector<Case> cases = {
        {"nothing yet", "", R::Incomplete, {}},
        {"half a header", h.substr(0, 5), R::Incomplete, {}},
        {"a wrong header", "GET / HTTP/1.1\r\n\r\n", R::Invalid, {}},
        {"no file", h + "\n", R::Complete, {}},
        {"two files",
         h + "/a/jedna.dcx\n/b/dve ponuky.dcx\n\n",
         R::Complete,
         {"/a/jedna.dcx", "/b/dve ponuky.dcx"}},
        {"a file still arriving", h + "/a/jed", R::Incomplete, {}},
        {"no closing line yet", h + "/a/jedna.dcx\n", R::Incomplete, {}},
        {"a relative path", h + "jedna.dcx\n\n", R::Invalid, {}},
        {"a carriage return", h + "/a/x.dcx\r\n\n", R::Invalid, {}},
        {"bytes after the end", h + "/a/x.dcx\n\nx", R::Invalid, {}},
        {"too long", h + "/" + std::string(hand_over::kMaxBytes, 'a') + "\n\n", R::Invalid, {}},
    };
    for (const Case& c : cases) {
        // The leftover entry shows that decode empties the list even when it returns Incomplete or
        // Invalid.
        std::vector<std::string> files{"stale"};
        EXPECT_EQ(hand_over::decode(c.data, files), c.result) << c.what;
        EXPECT_EQ(files, c.files) << c.what;
    }
}

TEST(HandOver, EncodingKeepsWhatCanTravelWithinTheLimits) {
    std::vector<std::string> files;
    // Written out, the path with a newline would read as two lines, the second of them relative.
    const std::string sent = hand_over::encode(
        {"/a/jedna.dcx", "relativna.dcx", "", "/a/zle\nmeno.dcx", "/b/Nová CP 2.dcx"});
    ASSERT_EQ(hand_over::decode(sent, files), hand_over::Result::Complete);
    EXPECT_EQ(files, (std::vector<std::string>{"/a/jedna.dcx", "/b/Nová CP 2.dcx"}));

    const std::vector<std::string> many(hand_over::kMaxFiles + 10, "/" + std::string(300, 'p'));
    const std::string big = hand_over::encode(many);
    EXPECT_LE(big.size(), hand_over::kMaxBytes);
    ASSERT_EQ(hand_over::decode(big, files), hand_over::Result::Complete);
    EXPECT_LE(files.size(), hand_over::kMaxFiles);
    // Stops an encode that meets the limits by dropping nearly everything from passing.
    EXPECT_GT(files.size(), 100u);
}
