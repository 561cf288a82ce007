/*
 * Forks a child that writes step numbers into a pipe, reads them until one reaches the threshold,
 * then kills the child and drains the rest.
 */
#include "engine/testing/kill_child.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

std::int32_t run_until_killed(const ChildWork& work, std::int32_t at_least) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::close(pipe_fds[0]);
        work([fd = pipe_fds[1]](std::int32_t step) {
            if (::write(fd, &step, sizeof step) != sizeof step) ::_exit(1);
        });
        ::_exit(1);  // the work was to go on until killed
    }
    ::close(pipe_fds[1]);
    // With the parent's write end closed, read() returns 0 once the child is gone, which ends the
    // draining loop. Writes this small are atomic on a pipe, so a number is not cut in half by the
    // kill.
    std::int32_t confirmed = -1, next = 0;
    while (confirmed < at_least && ::read(pipe_fds[0], &next, sizeof next) == sizeof next) confirmed = next;
    ::kill(child, SIGKILL);
    while (::read(pipe_fds[0], &next, sizeof next) == sizeof next) confirmed = next;
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? confirmed : -1;
}

}  // namespace engine::testing
