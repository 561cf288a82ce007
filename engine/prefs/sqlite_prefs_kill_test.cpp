// A process killed in the middle of writing loses none of the writes that returned.

#include <csignal>
#include <cstdint>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/sqlite_prefs.h"

namespace engine {
namespace {

[[noreturn]] void write_until_killed(const std::filesystem::path& file, int report_fd) {
    set_log_to_stderr(false);
    auto store = open_sqlite_prefs(file);
    for (std::int32_t i = 0;; ++i) {
        store->set_int(fmt::format("k{}", i), i);
        store->set_string("last", std::to_string(i));
        if (::write(report_fd, &i, sizeof i) != sizeof i) ::_exit(1);
    }
}

TEST(SqlitePrefsKill, ReturnedWritesSurviveSigkillAndTheFileOpensCleanly) {
    TempFolder temp;
    const auto file = temp / "prefs.db";
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe_fds[0]);
        write_until_killed(file, pipe_fds[1]);
    }
    ::close(pipe_fds[1]);

    std::int32_t confirmed = -1, next = 0;
    while (confirmed < 3000 && ::read(pipe_fds[0], &next, sizeof next) == sizeof next) confirmed = next;
    ::kill(child, SIGKILL);
    // Writes reported just before the kill are still in the pipe.
    while (::read(pipe_fds[0], &next, sizeof next) == sizeof next) confirmed = next;
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(confirmed, 3000);

    LogCapture capture;
    auto store = open_sqlite_prefs(file);
    EXPECT_EQ(capture.count(LogKind::Error), 0u);
    for (std::int32_t i = 0; i <= confirmed; ++i) ASSERT_EQ(store->get_int(fmt::format("k{}", i), -1), i) << i;
    EXPECT_GE(std::stoi(store->get_string("last")), confirmed);
    store->set_int("after", 1);
    store->save();
}

}  // namespace
}  // namespace engine
