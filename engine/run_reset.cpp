#include "engine/run_reset.h"

#include <vector>

#include "engine/scene/engine.h"

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void on_run_reset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void reset_run() {
    Engine::shut_down();
    // Resets may make and register singletons again; those wait for the next reset.
    std::vector<std::function<void()>> now;
    now.swap(resets());
    for (auto it = now.rbegin(); it != now.rend(); ++it) (*it)();
}

}  // namespace engine
