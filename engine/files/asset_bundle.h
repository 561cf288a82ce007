#pragma once
// An asset bundle: a folder of named assets, loaded from by name (without ending) and type with the same
// loaders as Resources. Opening a folder that is already open gives the same bundle object, as long as
// someone holds it. An asset's name is its path inside the folder up to the first dot of its file name,
// so asset names carry no dots.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/asset_loader.h"
#include "engine/files/asset_shelf.h"

namespace engine {

class AssetBundle {
  public:
    // Null (logged once per folder) when the folder does not exist.
    static std::shared_ptr<AssetBundle> open(const std::filesystem::path& folder);

    // Null when the bundle has no such asset of that type, or has been unloaded.
    template <LoadableAsset T>
    std::shared_ptr<T> load(std::string_view name) {
        if (m_unloaded) return nullptr;
        return std::static_pointer_cast<T>(m_shelf.load(m_folder, name, detail::erased_loader<T>(), true));
    }

    // An asset of that type the bundle has already loaded, or null: no look at the folder, so a
    // caller that asks for the same asset again need not ask contains() first.
    template <LoadableAsset T>
    std::shared_ptr<T> loaded(std::string_view name) const {
        if (m_unloaded) return nullptr;
        return std::static_pointer_cast<T>(m_shelf.kept(m_folder, name, detail::erased_loader<T>()));
    }

    // Lists the folder the name points into.
    [[nodiscard]] bool contains(std::string_view name) const;
    // Sorted.
    [[nodiscard]] std::vector<std::string> asset_names() const;
    // Drops the cached assets and closes the bundle: later loads give null and a later open of the same
    // folder makes a new bundle. Assets already handed out stay valid.
    void unload();

    [[nodiscard]] const std::filesystem::path& folder() const noexcept { return m_folder; }
    // The folder's own name ("config").
    [[nodiscard]] std::string name() const { return m_folder.filename().string(); }

    explicit AssetBundle(std::filesystem::path canonical_folder) : m_folder(std::move(canonical_folder)) {}
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

  private:
    std::filesystem::path m_folder;
    detail::AssetShelf m_shelf;
    // Unloaded bundles leave the open list at once, even while a holder keeps the object alive.
    bool m_unloaded = false;
};

}  // namespace engine
