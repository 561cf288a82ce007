#include "services/Login_Validate.h"

#include <gtest/gtest.h>

namespace {

using arrival = Login_Validate::arrival;

TEST(LoginRules, ASignInKeepsTheSameAccountsGameAndAsksBeforeReplacingAnyOther) {
    struct row {
        const char* stored;
        const char* account;
        bool progress;
        arrival expected;
    };
    const row rows[] = {
        {"ab123456", "ab123456", true, arrival::keep_local},
        {"ab123456", "ab123456", false, arrival::keep_local},
        {"", "ab123456", false, arrival::take_server_copy},  // a fresh device: nothing to lose
        {"", "ab123456", true, arrival::ask_then_replace},   // a guest's game
        {"ab123456", "cd654321", true, arrival::ask_then_replace},
        {"ab123456", "cd654321", false, arrival::ask_then_replace},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.stored) + " -> " + r.account);
        EXPECT_EQ(Login_Validate::arrival_for(r.stored, r.account, r.progress), r.expected);
    }
}

TEST(LoginRules, NamesAndPasswordsHaveSixToFourteenCharactersAsTheHintSays) {
    EXPECT_FALSE(Login_Validate::length_problem("abcdef", "123456"));
    EXPECT_FALSE(Login_Validate::length_problem("abcdefghijklmn", "12345678901234"));
    EXPECT_FALSE(Login_Validate::length_problem("小明的账号名字", "123456")) << "characters, not bytes";
    EXPECT_TRUE(Login_Validate::length_problem("abcde", "123456"));
    EXPECT_TRUE(Login_Validate::length_problem("abcdefghijklmno", "123456"));
    EXPECT_TRUE(Login_Validate::length_problem("abcdef", "12345"));
    EXPECT_TRUE(Login_Validate::length_problem("abcdef", "123456789012345"));
}

}  // namespace
