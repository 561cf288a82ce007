#pragma once
// For tests that a process killed in the middle of writing loses nothing it finished: runs `work` in
// a forked child, which reports each finished step as a rising number, kills it with SIGKILL once it
// has reported `at_least`, and returns the last step it reported (reports still in the pipe count).
// Returns -1 when the child could not run or died otherwise.

#include <cstdint>
#include <functional>

namespace engine::testing {

// `report(step)` is given to the child's work, which never returns.
using ChildWork = std::function<void(const std::function<void(std::int32_t)>& report)>;

[[nodiscard]] std::int32_t run_until_killed(const ChildWork& work, std::int32_t at_least);

}  // namespace engine::testing
