/*
 * Checks the length, the alphabet and the spread of the generated strings. The results are random,
 * so the tests look at properties that hold for every draw, or that fail with negligible chance.
 */
#include "core/random_strings.h"

#include <set>

#include <gtest/gtest.h>

using namespace random_strings;

namespace {

// True for an empty string as well, so the sizes are checked separately.
bool all_in(const std::string& s, const std::string& alphabet) {
    return s.find_first_not_of(alphabet) == std::string::npos;
}

TEST(RandomStrings, AccountNameIsTwoLettersThenSixDigits) {
    for (int i = 0; i < 100; ++i) {
        const std::string name = CreateRandom(2, 6);
        ASSERT_EQ(name.size(), 8u);
        EXPECT_TRUE(all_in(name.substr(0, 2), "abcdefghijklmnopqrstuvwxyz")) << name;
        EXPECT_TRUE(all_in(name.substr(2), "0123456789")) << name;
    }
    const std::string password = CreateRandom(0, 6);
    EXPECT_EQ(password.size(), 6u);
    EXPECT_TRUE(all_in(password, "0123456789")) << password;
}

TEST(RandomStrings, EveryLetterAndDigitOccurs) {
    std::set<char> letters, digits;
    // 2000 draws of each kind: the chance that a given letter never turns up is (25/26)^2000,
    // roughly 1 in 10^34.
    for (int i = 0; i < 200; ++i) {
        for (char c : CreateRandomLetter(10)) letters.insert(c);
        for (char c : CreateRandomNum(10)) digits.insert(c);
    }
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(digits.size(), 10u);
}

TEST(RandomStrings, NoCharactersForCountsOfZeroOrLess) {
    EXPECT_EQ(CreateRandomNum(0), "");
    EXPECT_EQ(CreateRandomLetter(-3), "");
    EXPECT_EQ(CreateRandom(-1, 0), "");
    EXPECT_EQ(CreateRandom(0, 3).size(), 3u);
}

}  // namespace
