#pragma once
// For tests that need a process of their own: other rights (a user who may not write a folder), other
// limits (a file size that makes the disk look full). `work` runs in a forked child and its result is
// the child's exit code; -1 when the child could not run or did not exit normally.

#include <functional>

namespace engine::testing {

[[nodiscard]] int run_in_child(const std::function<int()>& work);

// In a child: gives up root, so that folder rights apply (tests run as root in containers). False when
// the process was root and could not become an ordinary user; true otherwise.
bool give_up_root();

}  // namespace engine::testing
