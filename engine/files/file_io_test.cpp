#include "engine/files/file_io.h"

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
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

// The writes a kill cut short leave their temporary files; the next start removes them, keeping those
// of a writer still running, files of other names, links, and anything deeper than the game's folders.
TEST(FileIo, TheStartRemovesTheTemporaryFilesOfWritersThatAreGone) {
    set_log_to_stderr(false);
    TempFolder temp;
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // a writer that is gone
    const auto temporary = [](const std::string& name, long pid) {
        return fmt::format("{}.tmp {}-3", name, pid);
    };
    const std::vector<std::filesystem::path> gone = {temp / temporary("settings.json", child),
                                                     temp / "makeup" / temporary("file_list", child),
                                                     temp / "sing" / "song" / temporary("Sound", ::getpid())};
    const std::vector<std::filesystem::path> kept = {temp / temporary("prefs.json", ::getppid()),
                                                     temp / "a.tmp-5-0", temp / "makeup" / "look",
                                                     temp / "a" / "b" / "c" / temporary("x", child)};
    for (const auto* list : {&gone, &kept}) {
        for (const auto& path : *list) {
            std::filesystem::create_directories(path.parent_path());
            testing_files::write_text(path, "half");
        }
    }
    std::filesystem::create_symlink(temp / "makeup" / "look", temp / temporary("link", child));
    LogCapture capture;
    remove_stale_temporaries(temp.path());
    for (const auto& path : gone) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::is_symlink(temp / temporary("link", child)));
    EXPECT_EQ(capture.count(LogKind::Warning, "left by a write that did not finish"), 3u);
    EXPECT_EQ(temporary_writer(temporary("file_list", 42)), 42);
    EXPECT_FALSE(temporary_writer("file_list.tmp 42"));
    EXPECT_FALSE(temporary_writer("look"));
    set_log_to_stderr(true);
}

}  // namespace
}  // namespace engine
