/*
 * Runs a callable in a forked process and hands back its exit code, and lets such a process drop
 * root.
 */
#include "engine/testing/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

int run_in_child(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    // _exit skips the atexit handlers and stdio buffers copied from the parent.
    if (child == 0) ::_exit(work());
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool give_up_root() {
    if (::geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    // Group first: after setuid the right to change it is gone.
    return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace engine::testing
