#pragma once
// The cache behind Resources and each asset bundle: assets loaded from one folder, by name and type.
// An asset stays while the shelf holds it; drop_unused lets go of those nobody else holds. Each name
// that fails is logged once; later calls look again (a file may have arrived) but quietly.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/files/asset_loader.h"

namespace engine::detail {

class AssetShelf {
  public:
    // `name` is relative to `folder` and has no ending; the loader's endings are tried in order.
    // `bundle` tells the loaders the folder is an asset bundle's.
    std::shared_ptr<void> load(const std::filesystem::path& folder, std::string_view name,
                               const ErasedLoader& loader, bool bundle = false);
    // `name` from the first of `folders` that holds a file of it (a cached one first); a name none
    // holds is reported once, as missing from the first.
    std::shared_ptr<void> load_first(const std::vector<std::filesystem::path>& folders, std::string_view name,
                                     const ErasedLoader& loader);
    // The asset already read for `name`, or null, without touching the folder.
    [[nodiscard]] std::shared_ptr<void> kept(const std::filesystem::path& folder, std::string_view name,
                                             const ErasedLoader& loader) const;
    // Puts an asset on the shelf as if `name` had been read into it.
    void add(const std::filesystem::path& folder, std::string_view name, const ErasedLoader& loader,
             std::shared_ptr<void> asset);
    void drop_unused();
    void clear();
    [[nodiscard]] std::size_t size() const { return m_assets.size(); }

  private:
    using Key = std::pair<std::type_index, std::string>;
    std::shared_ptr<void> read(const std::filesystem::path& folder, std::string_view name,
                               const ErasedLoader& loader, bool bundle, bool report);

    std::map<Key, std::shared_ptr<void>> m_assets;
    // Names already reported, so a caller retrying every frame does not flood the log.
    std::set<Key> m_reported;
};

}  // namespace engine::detail
