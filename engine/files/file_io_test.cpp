#include "engine/files/file_io.h"

#include <string>

#include <fcntl.h>
#include <sys/stat.h>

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

// A FIFO blocks an ordinary open until something writes to it: every kind of name that is not a regular
// file is refused at once, with one error, and the test would hang rather than fail if one blocked.
TEST(FileIo, NamesThatAreNoRegularFileAreRefusedWithoutBlocking) {
    set_log_to_stderr(false);
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(temp / "fifo", temp / "link_to_fifo");
    std::filesystem::create_directory(temp / "folder");
    for (const char* name : {"fifo", "link_to_fifo", "folder"}) {
        SCOPED_TRACE(name);
        LogCapture capture;
        EXPECT_FALSE(read_file_bytes(temp / name));
        EXPECT_EQ(open_regular_file(temp / name, O_WRONLY | O_APPEND | O_CREAT), -1);
        EXPECT_EQ(capture.count(LogKind::Error, "is not a regular file"), 2u);
    }
    LogCapture capture;
    EXPECT_EQ(open_regular_file(temp / "missing", O_RDONLY), -1);
    EXPECT_EQ(capture.count(LogKind::Error), 0u);  // a missing file is no fault for a read
    set_log_to_stderr(true);
}

}  // namespace
}  // namespace engine
