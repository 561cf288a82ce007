#include "engine/files/file_io.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/log.h"

namespace engine {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(FileIo, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempFolder temp;
    const auto path = temp / "save.json";
    testing_files::write_text(path, "old");
    ASSERT_TRUE(write_file_atomic(path, bytes_of(std::string("new\0bytes", 9))));
    EXPECT_EQ(read_file_bytes(path), bytes_of(std::string("new\0bytes", 9)));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(temp.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FileIo, FailuresAreLoggedAndReadsOfMissingOrFoldersGiveNothing) {
    set_log_to_stderr(false);
    TempFolder temp;
    LogCapture capture;
    EXPECT_FALSE(write_file_atomic(temp / "no" / "such" / "folder.txt", bytes_of("x")));
    EXPECT_EQ(capture.count(LogKind::Error, "cannot write"), 1u);
    EXPECT_FALSE(read_file_bytes(temp / "missing"));
    EXPECT_FALSE(read_file_bytes(temp.path()));
    EXPECT_EQ(read_file_bytes((testing_files::write_text(temp / "empty", ""), temp / "empty")),
              std::vector<std::uint8_t>{});
    set_log_to_stderr(true);
}

}  // namespace
}  // namespace engine
