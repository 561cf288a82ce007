/*
 * These tests pack text with Gzip_data, unpack it with Dec_date, and compare both the results and
 * the logged reasons for refusals. The shared fixture installs a fake clock because the packed
 * header carries a time, so a fixed clock makes the header bytes predictable. The Python fixture
 * builds on it and passes data through files in a temporary directory to a python3 process, so
 * both directions are also checked against another codec.
 */
#include "core/packed_text.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/clock.h"
#include "engine/log.h"

using packed_text::Dec_date;
using packed_text::Gzip_data;

namespace {

// A refused decode makes value() throw, which gtest reports as a failure of the running test.
std::string base64_bytes(const std::string& code) {
    return packed_text::base64_decode(code).value();
}
std::string base64_of(const std::string& bytes) {
    return packed_text::base64_encode(bytes);
}

class PackedTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::set_log_to_stderr(false);
        engine::set_device_clock(clock);
    }
    // Detaches the fake clock so that it does not stay installed for whatever test runs next.
    void TearDown() override { engine::set_device_clock(nullptr); }

    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(engine::DateTime::make(2026, 3, 15, 12, 30), 480);
};

TEST_F(PackedTextTest, RoundTrip) {
    // The nul text is given its length, 10, because a plain literal would end at the nul after
    // three characters. The last text puts a multi-byte character behind 200,000 equal bytes.
    const std::string texts[] = {
        "",
        "a",
        "{\"eyebrow\":3,\"lip\":[0.5,0.25]}#0123456789abcdef0123456789abcdef",
        "小美今天穿了新裙子，好看吗？🎀",
        std::string("nul\0inside", 10),
        std::string(200'000, 'x') + "尾",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::string code = Gzip_data(text);
        // Holds for the empty text too: a gzip member has a header and a trailer even with nothing
        // inside.
        EXPECT_FALSE(code.empty());
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(Dec_date(code), text);
    }
}

TEST_F(PackedTextTest, MemberHeaderCarriesLocalTimeAndUnknownOs) {
    const std::string bytes = base64_bytes(Gzip_data("hello"));
    // 18 bytes are the 10 of the gzip header plus the 8 of its trailer.
    ASSERT_GE(bytes.size(), 18u);
    // 2026-03-15 12:30 on the local wall clock, counted from 1970 as if it were UTC.
    const std::uint32_t mtime = 1'773'577'800;
    // Two magic bytes, method 8 (deflate), no flags, the time with its low byte first, no extra
    // flags, and 0xFF for an unknown system. The time 1773577800 is 0x69B6A648, so its bytes are
    // 48 A6 B6 69.
    const unsigned char expected[10] = {
        0x1F,        0x8B, 0x08, 0x00, mtime & 0xFF, (mtime >> 8) & 0xFF, (mtime >> 16) & 0xFF,
        mtime >> 24, 0x00, 0xFF};
    EXPECT_EQ(bytes.substr(0, 10), std::string(reinterpret_cast<const char*>(expected), 10));
}

TEST_F(PackedTextTest, PastedLineBreaksAreIgnored) {
    std::string code = Gzip_data("分享码");
    // Position 8 lies inside the code, so the decoder has to skip blanks in the middle as well as
    // at both ends.
    code.insert(8, "\r\n");
    code += "\n";
    EXPECT_EQ(Dec_date(" " + code), "分享码");
}

TEST_F(PackedTextTest, BadCodesFailWithAReason) {
    const std::string good = base64_bytes(Gzip_data("a design worth sharing"));
    // Flips the lowest bit of one byte, counted from the end. The gzip trailer is a four-byte CRC
    // followed by a four-byte length, low byte first. So 8 hits the CRC and 1 the top byte of the
    // length, which turns 22 into 16,777,238.
    auto flipped = [&](std::size_t from_end) {
        std::string b = good;
        b[b.size() - from_end] ^= 0x01;
        return base64_of(b);
    };
    // Each reason is only a fragment of the expected log line. The cut-short case drops five
    // bytes, which leaves three of the eight trailer bytes.
    struct Case {
        const char* what;
        std::string code;
        const char* reason;
    } cases[] = {
        {"empty", "", "cut short"},
        {"not Base64", "not base64!", "not Base64"},
        {"length", "abc", "not Base64"},
        {"three pads", "A===", "padding"},
        {"pad inside", "AB=CDEFG", "alphabet"},
        {"url alphabet", "ab-_", "alphabet"},
        {"not gzip", base64_of("hello, world"), "broken gzip"},
        {"bad crc", flipped(8), "broken gzip"},
        {"bad length", flipped(1), "broken gzip"},
        {"cut short", base64_of(good.substr(0, good.size() - 5)), "cut short"},
        {"trailing junk", base64_of(good + "junk"), "broken gzip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that a reason logged for one case cannot satisfy the next.
        engine::LogCapture log;
        EXPECT_EQ(Dec_date(c.code), std::nullopt);
        EXPECT_TRUE(log.contains(c.reason)) << (log.lines().empty() ? "" : log.lines()[0].text);
    }
}

TEST_F(PackedTextTest, UnpackingStopsAtTheLimit) {
    // The limit is inclusive: exactly this many bytes still unpack, and one more is refused.
    const std::string at_limit(packed_text::kMaxUnpackedBytes, 'z');
    EXPECT_EQ(Dec_date(Gzip_data(at_limit))->size(), packed_text::kMaxUnpackedBytes);

    engine::LogCapture log;
    const std::string bomb = Gzip_data(at_limit + "!");  // a few KiB of code
    // Equal bytes compress so well that the size of the code gives no hint of the size it unpacks
    // to.
    EXPECT_LT(bomb.size(), 16'384u);
    EXPECT_EQ(Dec_date(bomb), std::nullopt);
    EXPECT_TRUE(log.contains("over"));
}

TEST_F(PackedTextTest, BadUtf8BecomesReplacementCharacters) {
    // U+FFFD in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // A truncated but valid start of a character gives one mark, so E4 B8 becomes one. Bytes that
    // cannot begin or continue a character give one mark each: A0 may not follow ED, so ED A0 80
    // becomes three. The literal after \xFF is split because b would otherwise be read as another
    // hex digit.
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"ok \xE4\xB8\xAD", "ok \xE4\xB8\xAD"},
        {"a\xFF"
         "b",
         "a" + r + "b"},
        {"\xE4\xB8", r},  // cut-off character
        {"\xF0\x9F\x8E"
         "x",
         r + "x"},
        {"\xC0\xAF", r + r},                  // overlong
        {"\xED\xA0\x80", r + r + r},          // surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
        {"\x80\x80", r + r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Dec_date(Gzip_data(c.bytes)), c.text);
    }
}

// Python's gzip and base64 modules are a second implementation of the format.
class PackedTextPythonTest : public PackedTextTest {
  protected:
    void SetUp() override {
        PackedTextTest::SetUp();
        if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
        dir = std::filesystem::path(testing::TempDir()) / ("packed_text_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The directory path is still empty when SetUp skipped the test, since TearDown runs even
        // then.
        if (!dir.empty()) std::filesystem::remove_all(dir);
        PackedTextTest::TearDown();
    }

    // mode "unpack": Base64 then gunzip; "pack": gzip then Base64.
    std::string python(const std::string& mode, const std::string& input) {
        const auto in = dir / "in", out = dir / "out";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Python opens it.
        std::ofstream(in, std::ios::binary) << input;
        // With validate=True Python rejects characters outside the Base64 alphabet instead of
        // dropping them, so a line break in our code would fail the test.
        const std::string script =
            "import sys, gzip, base64\n"
            "mode, src, dst = sys.argv[1:]\n"
            "data = open(src, 'rb').read()\n"
            "res = gzip.decompress(base64.b64decode(data, validate=True)) if mode == 'unpack' "
            "else base64.b64encode(gzip.compress(data))\n"
            "open(dst, 'wb').write(res)\n";
        std::ofstream(dir / "codec.py") << script;
        const std::string cmd = "python3 '" + (dir / "codec.py").string() + "' " + mode + " '" + in.string() +
                                "' '" + out.string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream f(out, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::filesystem::path dir;
};

// A mistake made alike in packing and unpacking would survive the round trip but not this
// exchange.
TEST_F(PackedTextPythonTest, PythonReadsOursAndWeReadPythons) {
    const std::string texts[] = {"", "short", "她说：“明天见！”", std::string(5000, 'q') + "🎀"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 30));
        EXPECT_EQ(python("unpack", Gzip_data(text)), text);
        EXPECT_EQ(Dec_date(python("pack", text)), text);
    }
}

}  // namespace

namespace {

TEST(HexText, EveryByteIsTwoLowerCaseDigits) {
    // The explicit length 4 keeps the leading nul byte, and 0x0f shows that a leading zero digit
    // is written.
    EXPECT_EQ(packed_text::hex_encode(std::string("\x00\x0f\xa5\xff", 4)), "000fa5ff");
    EXPECT_EQ(packed_text::hex_encode(""), "");
}

}  // namespace
