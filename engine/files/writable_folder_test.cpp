/*
 * Checks that appending to a file in the writable folder keeps the bytes in call order, gives a
 * new file owner-only permissions, and is refused for a link, a climbing name or an absent folder.
 */
#include "engine/files/writable_folder.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/files/file_io.h"
#include "engine/testing/engine_test.h"

namespace {

using WritableFolderTest = engine::testing::EngineTest;

std::span<const std::uint8_t> bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST_F(WritableFolderTest, AppendingAddsToTheEndAndRefusesLinksAndNamesLeadingOut) {
    ASSERT_TRUE(engine::append_writable_file("journal.txt", bytes_of("one\n")));
    ASSERT_TRUE(engine::append_writable_file("journal.txt", bytes_of("two\n")));
    const auto text = engine::read_file_bytes(writable() / "journal.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(std::string(text->begin(), text->end()), "one\ntwo\n");
    // Masking with perms::all keeps the read, write and execute bits, so the equality demands
    // exactly 0600.
    EXPECT_EQ(std::filesystem::status(writable() / "journal.txt").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The link's target sits beside the writable folder and does not exist yet. An append that
    // followed the link would create it, which the last check would notice.
    const auto outside = writable().parent_path() / (writable().filename().string() + "_outside.txt");
    std::filesystem::create_symlink(outside, writable() / "link.txt");
    EXPECT_FALSE(engine::append_writable_file("link.txt", bytes_of("x")));
    EXPECT_FALSE(engine::append_writable_file("../outside.txt", bytes_of("x")));
    EXPECT_FALSE(engine::append_writable_file("missing/journal.txt", bytes_of("x")));
    EXPECT_FALSE(std::filesystem::exists(outside));
}

}  // namespace
