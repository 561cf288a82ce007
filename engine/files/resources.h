#pragma once
// Built-in resources: assets under the resources folder, loaded by path without ending and by type,
// e.g. Resources::load<TextAsset>("config/t_item"). The type's loader picks the file ending (see
// asset_loader.h). Loaded assets are cached by path and type until unload_unused finds nobody holding
// them. A failed load gives null and is logged once per path.
//
// load_async queues the load; it completes at the start of the next frame, when the frame loop calls
// pump() (a frame pump of the run's queue, RunOrder::resource_loads). A run's end drops its queue.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/async_operation.h"
#include "engine/files/asset_loader.h"

namespace engine {

namespace detail {
struct PendingLoad {
    std::function<std::shared_ptr<void>()> run;
    std::shared_ptr<void> asset;
    bool done = false;
};
}  // namespace detail

template <class T>
class ResourceRequest final : public AsyncOperation {
  public:
    explicit ResourceRequest(std::shared_ptr<detail::PendingLoad> pending) : m_pending(std::move(pending)) {}
    [[nodiscard]] bool is_done() const override { return m_pending->done; }
    // Null until done, and after a failed load.
    [[nodiscard]] std::shared_ptr<T> asset() const { return std::static_pointer_cast<T>(m_pending->asset); }

  private:
    std::shared_ptr<detail::PendingLoad> m_pending;
};

class Resources {
  public:
    template <LoadableAsset T>
    static std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(load_erased(path, detail::erased_loader<T>()));
    }

    template <LoadableAsset T>
    static std::shared_ptr<ResourceRequest<T>> load_async(std::string_view path) {
        return std::make_shared<ResourceRequest<T>>(queue(path, detail::erased_loader<T>()));
    }

    // An asset made in code (tests, tools) answers loads of `path` as if it had been read from the
    // file, until reset() or unload_unused() lets it go.
    template <LoadableAsset T>
    static void add(std::string_view path, std::shared_ptr<T> asset) {
        add_erased(path, detail::erased_loader<T>(), std::move(asset));
    }
    // Completes the loads queued before this call (those queued meanwhile wait for the next frame).
    static void pump();
    // Makes this run's queue, whose frames pump it (the run's start and its first request do this).
    static void join_run();
    // Lets go of cached assets that nothing else holds.
    static void unload_unused();
    // Forgets everything cached and queued (tests, a fresh run).
    static void reset();

  private:
    static std::shared_ptr<void> load_erased(std::string_view path, const detail::ErasedLoader& loader);
    static void add_erased(std::string_view path, const detail::ErasedLoader& loader,
                           std::shared_ptr<void> asset);
    static std::shared_ptr<detail::PendingLoad> queue(std::string_view path,
                                                      const detail::ErasedLoader& loader);
};

}  // namespace engine
