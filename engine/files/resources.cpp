#include "engine/files/resources.h"

#include <string>
#include <vector>

#include "engine/files/asset_shelf.h"
#include "engine/files/folders.h"

namespace engine {
namespace {

struct State {
    detail::AssetShelf shelf;
    std::vector<std::shared_ptr<detail::PendingLoad>> queued;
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
