#include "engine/files/resources.h"

#include <string>
#include <vector>

#include "engine/files/asset_shelf.h"
#include "engine/files/folders.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"

namespace engine {
namespace {

// The cache lives for the process: assets are the same files in every run.
detail::AssetShelf& shelf() {
    static detail::AssetShelf s;
    return s;
}

// The loads a run has asked for; its frames complete them (RunOrder::resource_loads), and what is left
// when it ends finishes empty, so nothing waits for it forever.
struct QueuedLoads {
    std::vector<std::shared_ptr<detail::PendingLoad>> queued;

    ~QueuedLoads() { drop(); }
    void drop() {
        for (auto& pending : queued) pending->done = true;
        queued.clear();
    }
};

RunLocal<QueuedLoads> g_loads(RunOrder::resource_loads, [](QueuedLoads&) {
    Engine::current().add_frame_pump(&Resources::pump, RunOrder::resource_loads);
});

}  // namespace

std::shared_ptr<void> Resources::load_erased(std::string_view path, const detail::ErasedLoader& loader) {
    return shelf().load_first(resource_folders(), path, loader);
}

void Resources::add_erased(std::string_view path, const detail::ErasedLoader& loader,
                           std::shared_ptr<void> asset) {
    shelf().add(folders().resources, path, loader, std::move(asset));
}

std::shared_ptr<detail::PendingLoad> Resources::queue(std::string_view path,
                                                      const detail::ErasedLoader& loader) {
    auto pending = std::make_shared<detail::PendingLoad>();
    pending->run = [path = std::string(path), &loader] { return load_erased(path, loader); };
    g_loads.get().queued.push_back(pending);
    return pending;
}

void Resources::join_run() {
    (void)g_loads.get();
}

void Resources::pump() {
    auto due = std::move(g_loads.get().queued);
    g_loads.get().queued.clear();
    for (auto& pending : due) {
        pending->asset = pending->run();
        pending->done = true;
    }
}

void Resources::unload_unused() {
    shelf().drop_unused();
}

void Resources::reset() {
    shelf().clear();
    if (QueuedLoads* loads = g_loads.get_if()) loads->drop();
}

}  // namespace engine
