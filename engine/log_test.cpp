/*
 * Exercises the log through its public calls: captures and listeners that come and go, the
 * escaping and cutting of text, and what reaches a file. Logging state is shared by the whole
 * process, so the tests that emit lines switch standard error off first and on again at the end,
 * and remove or close what they added. Captures need no such step, as they end with their scope.
 */
#include "engine/log.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CapturesNestAndListenersLeave) {
    set_log_to_stderr(false);
    LogCapture outer;
    int heard = 0;
    auto id = add_log_listener([&](const LogLine&) { ++heard; });
    {
        LogCapture inner;
        logf("loaded {} rows", 3);
        log_warning("table shorter than its heading");
        EXPECT_EQ(inner.count(LogKind::Warning), 1u);
        EXPECT_TRUE(inner.contains("loaded 3 rows"));
    }
    // Leaves before the third line, so heard stops at 2 while outer, still alive, holds 3.
    remove_log_listener(id);
    log_error("after");
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(outer.lines().size(), 3u);
    EXPECT_EQ(outer.lines().back().kind, LogKind::Error);
    set_log_to_stderr(true);
}

TEST(Log, ControlCharactersAreEscapedAndLongLinesCut) {
    const struct {
        std::string text, logged;
    } cases[] = {
        {"plain 文字", "plain 文字"},
        {"a\nerror: FORGED LINE", "a\\nerror: FORGED LINE"},
        {"tab\tcr\r", "tab\\tcr\\r"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"csi\xc2\x9b"
         "2J",
         "csi\\xc2\\x9b2J"},
        {"nbsp\xc2\xa0ok", "nbsp\xc2\xa0ok"},
        {"sep\u2028para\u2029", "sep\\xe2\\x80\\xa8para\\xe2\\x80\\xa9"},
        {"broken \xe4\xb8", "broken \xe4\xb8"},
    };
    // U+009B (c2 9b) is a C1 control and is escaped, while U+00A0 (c2 a0) lies just past that
    // range and stays.
    for (const auto& c : cases) EXPECT_EQ(log_safe_text(c.text), c.logged) << c.text;

    const std::string huge(3'000'000, 'x');
    const std::string cut = log_safe_text("value " + huge);
    EXPECT_LT(cut.size(), kMaxLogLineBytes + 64);
    // The note gives the length before the cut: 6 bytes of "value " plus 3000000.
    EXPECT_TRUE(cut.ends_with("[... cut: the line has 3000006 bytes]")) << cut.substr(cut.size() - 60);
}

// What reaches the file and the listeners is the safe text: a value cannot add a line of its own.
TEST(Log, AValueCannotForgeALineInTheFile) {
    set_log_to_stderr(false);
    const std::string file = ::testing::TempDir() + "log_test_forged.log";
    // Lines are appended, so a file left by an earlier run would spoil the count of one.
    std::remove(file.c_str());
    set_log_file(file);
    LogCapture capture;
    logf("manifest value \"{}\"", "x\nerror: FORGED LINE\x1b]0;owned\x07");
    set_log_file("");
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "manifest value \"x\\nerror: FORGED LINE\\x1b]0;owned\\x07\"");
    EXPECT_EQ(capture.lines().at(0).text, lines[0]);
    std::remove(file.c_str());

    // A file that cannot be opened is reported, not silently dropped.
    ::testing::internal::CaptureStderr();
    set_log_file("/proc/no/such/folder/roomlife.log");
    set_log_file("");
    // Lines to standard error are switched off here, yet this report must still appear there.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot be written"), std::string::npos);
    set_log_to_stderr(true);
}

}  // namespace
}  // namespace engine
