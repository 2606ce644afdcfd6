#include <gtest/gtest.h>
#include <sodium.h>
#include <string>

#include "base/login.h"

namespace duno {
namespace {

std::string cheap_verifier(const std::string& password) {
    return login::make_verifier(password, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}

// The two roles' verifiers are checked side by side; the answer is the one the checks in
// turn (staff first) would give.
TEST(LoginTest, RoleForPasswordDecidesAsTheChecksInTurn) {
    ASSERT_TRUE(login::init());
    const std::string a = cheap_verifier("a"), b = cheap_verifier("b");
    struct Case {
        std::string dealer, staff, password, role;
    };
    const Case cases[] = {
        {a, b, "a", "0"},         {a, b, "b", "1"},
        {a, b, "c", "-"},         {a, a, "a", "1"},  // both match: staff
        {"", b, "b", "1"},        {a, "", "a", "0"},
        {"", "", "a", "-"},       {"$argon2id$v=19$m=999999999,t=1,p=1$x$y", b, "b", "1"},
        {a, "damaged", "a", "0"}, {"", "", "", "-"},
    };
    for (const Case& c : cases) {
        RoleVerifiers v;
        v.dealer.verifier = c.dealer;
        v.staff.verifier = c.staff;
        EXPECT_EQ(role_for_password(v, c.password), c.role) << c.dealer << " " << c.staff;
    }
}

}  // namespace
}  // namespace duno
