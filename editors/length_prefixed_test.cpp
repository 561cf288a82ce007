// The length-prefixed record format of design files and design file lists.

#include <gtest/gtest.h>

#include "editors/length_prefixed.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies zero bytes like any other, so a caller whose text contains one must give the view an
// explicit length.
Bytes bytes_of(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(LengthPrefixed, CountsBytesInGroupsOfSeven) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The lengths sit on both sides of each point where the prefix grows: 127 is the last to fit
    // one byte and 16383 the last to fit two.
    for (const Case& c :
         {Case{0, {0x00}}, Case{1, {0x01}}, Case{127, {0x7f}}, Case{128, {0x80, 0x01}},
          Case{300, {0xac, 0x02}}, Case{16383, {0xff, 0x7f}}, Case{16384, {0x80, 0x80, 0x01}}}) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        Bytes out;
        length_prefixed::append(out, text);
        ASSERT_EQ(out.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(c.prefix.size())), c.prefix);
        std::size_t pos = 0;
        EXPECT_EQ(length_prefixed::read(out, pos), text);
        // The position must land just past the text, or the next record of a list would be read
        // from the wrong place.
        EXPECT_EQ(pos, out.size());
    }
}

TEST(LengthPrefixed, CountsUtf8BytesNotLetters) {
    Bytes out;
    length_prefixed::append(out, "妆容");
    // Two characters of three UTF-8 bytes each give a count of 6.
    EXPECT_EQ(out.front(), 6);
    EXPECT_EQ(length_prefixed::read_names(out), std::vector<std::string>{"妆容"});
}

TEST(LengthPrefixed, NamesStopAtDamageOrARepeat) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<std::string> names;
    };
    // Each damaged tail follows these two good records, so the expected names show that earlier
    // records survive.
    const Bytes two = length_prefixed::write_names({"a", "bc"});
    auto with = [&](Bytes tail) {
        Bytes b = two;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    // 0x05 promises five bytes where one follows. Six prefix bytes exceed the five-group limit,
    // while ff ff ff ff 0f is a complete prefix that decodes to 0xffffffff, above the largest
    // accepted count. In the repeat case "z" is well formed but comes after the second "a", so it
    // must not appear.
    for (const Case& c : {
             Case{"empty file", {}, {}},
             Case{"whole", two, {"a", "bc"}},
             Case{"count past the end", with({0x05, 'x'}), {"a", "bc"}},
             Case{"prefix cut off", with({0x80}), {"a", "bc"}},
             Case{"prefix wider than 32 bits", with({0xff, 0xff, 0xff, 0xff, 0xff, 0x01}), {"a", "bc"}},
             Case{"count beyond an int", with({0xff, 0xff, 0xff, 0xff, 0x0f}), {"a", "bc"}},
             Case{"repeat", with({0x01, 'a', 0x01, 'z'}), {"a", "bc"}},
             Case{"empty name", bytes_of(std::string_view("\0\1q", 3)), {"", "q"}},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(length_prefixed::read_names(c.bytes), c.names);
    }
}

}  // namespace
