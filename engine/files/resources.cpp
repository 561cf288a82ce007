#include "engine/files/resources.h"

#include <string>
#include <vector>

#include "engine/files/asset_shelf.h"
#include "engine/files/folders.h"
#include "engine/run_reset.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

struct State {
    detail::AssetShelf shelf;
    std::vector<std::shared_ptr<detail::PendingLoad>> queued;
    // Whether this run's engine calls pump() each frame; a new run hooks it up again.
    bool pump_hooked = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::shared_ptr<void> Resources::load_erased(std::string_view path, const detail::ErasedLoader& loader) {
    return state().shelf.load(folders().resources, path, loader);
}

std::shared_ptr<detail::PendingLoad> Resources::queue(std::string_view path, const detail::ErasedLoader& loader) {
    auto pending = std::make_shared<detail::PendingLoad>();
    pending->run = [path = std::string(path), &loader] { return load_erased(path, loader); };
    state().queued.push_back(pending);
    if (!state().pump_hooked) {
        state().pump_hooked = true;
        Engine::current().add_frame_pump(&Resources::pump);
        on_run_reset([] { state().pump_hooked = false; });
    }
    return pending;
}

void Resources::pump() {
    auto due = std::move(state().queued);
    state().queued.clear();
    for (auto& pending : due) {
        pending->asset = pending->run();
        pending->done = true;
    }
}

void Resources::unload_unused() { state().shelf.drop_unused(); }

void Resources::reset() {
    state().shelf.clear();
    // Queued requests finish empty, so nothing waits for them forever.
    for (auto& pending : state().queued) pending->done = true;
    state().queued.clear();
}

}  // namespace engine
