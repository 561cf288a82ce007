// The real-name form's checks: names, identity-card numbers and passwords, each a table of texts
// that pass and texts that fail.

#include "core/Certification.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string text;
    bool passes;
};

TEST(CertificationTest, RealNames) {
    const Case cases[] = {
        {"Li", true},        {"Anna·Maria", true},
        {"J.R.Smith", true}, {std::string(30, 'a'), true},
        {"张三", true},      {"阿依·古丽", true},
        {"", false},         {"L", false},  // one character
        {"张", false},       {std::string(31, 'a'), false},
        {"++", false},  // quantifier signs are no letters
        {"A+B", false},      {"Ann?", false},
        {"张a", false},                            // no mixing of scripts
        {"Li Lei", false},   {"Li\n", false},      // a final line feed is not the end of the text
        {"Li3", false},      {"\xff\xfe", false},  // not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(Certification::CheckRealName(c.text), c.passes) << c.text;
}

TEST(CertificationTest, IdentityCardNumbers) {
    const Case cases[] = {
        {"110101199004051234", true},
        {"11010119900405123X", true},
        {"11010119900405123x", true},
        {"110101188001011234", true},  // the 19th century still reads
        {"110101203912311234", true},
        {"110101900405123", true},  // the older 15 characters
        {"", false},
        {"010101199004051234", false},  // no leading 0
        {"110101179004051234", false},  // century 17
        {"110101199013051234", false},  // month 13
        {"110101199004321234", false},  // day 32
        {"11010119900405123", false},   // 17 characters
        {"1101011990040512345", false},
        {"11010119900405123Y", false},
        {"１10101199004051234", false},  // a full-width digit
        {"110101199004051234\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Certification::CheckIDCard(c.text), c.passes) << c.text;
}

TEST(CertificationTest, Passwords) {
    const Case cases[] = {
        {"abcd1234", true}, {"a.b_c@d*e~f!g,h", true},     {std::string(18, 'x'), true},
        {"abc1234", false}, {std::string(19, 'x'), false}, {"abcd 1234", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Certification::CheckPassWord(c.text), c.passes) << c.text;
}

}  // namespace
