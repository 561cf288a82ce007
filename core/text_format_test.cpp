/*
 * Pins down how places are filled and lists split, mostly through the odd inputs: repeated places,
 * stray braces, empty parts.
 */
#include "core/text_format.h"

#include <gtest/gtest.h>

TEST(TextFormat, NumberedPlacesAreFilledAndAnythingElseStands) {
    EXPECT_EQ(fill_places("还剩{0}小时{1}分钟", {"1", "30"}), "还剩1小时30分钟");
    EXPECT_EQ(fill_places("{1} before {0}, {0} again", {"a", "b"}), "b before a, a again");
    // Index 2 is past the single value, so the place is copied unchanged.
    EXPECT_EQ(fill_places("{2} {x} {", {"a"}), "{2} {x} {");   // a place without a value, and stray braces
    EXPECT_EQ(fill_places("{0}", {"{0}{1}", "z"}), "{0}{1}");  // a value is never filled in again
}

TEST(TextFormat, ListsSplitIntoEveryPartEmptyOnesToo) {
    EXPECT_EQ(split_text("200001/210001", '/'), (std::vector<std::string>{"200001", "210001"}));
    // A trailing separator still opens a last, empty part.
    EXPECT_EQ(split_text("200001/", '/'), (std::vector<std::string>{"200001", ""}));
    EXPECT_EQ(split_text("", '/'), (std::vector<std::string>{""}));
    EXPECT_EQ(split_text("game,kaichang", ','), (std::vector<std::string>{"game", "kaichang"}));
}
