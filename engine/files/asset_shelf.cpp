/*
 * Reads assets through type-erased loaders and keeps those that succeed, keyed by type and by
 * folder joined with name. A load goes from the cache to read(), which tries the loader's endings
 * on disk; a failure is not cached, only noted so that it is logged once. Callers cast the void
 * pointer back, which is right only because the type is part of the key.
 */
#include "engine/files/asset_shelf.h"

#include "engine/files/folders.h"
#include "engine/log.h"

namespace engine::detail {

std::shared_ptr<void> AssetShelf::load(const std::filesystem::path& folder, std::string_view name,
                                       const ErasedLoader& loader, bool bundle) {
    // Folder "/data/config" and name "t_item" give "/data/config/t_item". The text is not
    // normalised, so another spelling of the name is a separate entry.
    Key key{loader.type, (folder / std::string(name)).string()};
    if (auto found = m_assets.find(key); found != m_assets.end()) return found->second;
    const bool report = !m_reported.contains(key);
    auto asset = read(folder, name, loader, bundle, report);
    if (asset)
        m_assets.emplace(std::move(key), asset);
    else if (report)
        m_reported.insert(std::move(key));
    return asset;
}

std::shared_ptr<void> AssetShelf::kept(const std::filesystem::path& folder, std::string_view name,
                                       const ErasedLoader& loader) const {
    const auto found = m_assets.find(Key{loader.type, (folder / std::string(name)).string()});
    return found == m_assets.end() ? nullptr : found->second;
}

std::shared_ptr<void> AssetShelf::read(const std::filesystem::path& folder, std::string_view name,
                                       const ErasedLoader& loader, bool bundle, bool report) {
    for (const std::string& ending : loader.endings) {
        const char* why = nullptr;
        auto path = check_inside(folder, std::string(name) + ending, why);
        // A refused path ends the whole search, whereas a missing file only moves on to the next
        // ending.
        if (!path) {
            if (report) log_errorf("refused asset path \"{}\" in {}: {}", name, folder.string(), why);
            return nullptr;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec)) continue;
        auto bytes = read_file_bytes(*path);
        std::shared_ptr<void> asset;
        if (bytes) {
            const auto slash = name.rfind('/');
            const std::string_view file_name =
                slash == std::string_view::npos ? name : name.substr(slash + 1);
            // The source only refers to the name and to a local path, so a loader must copy what
            // it wants to keep. For "story/opening" the name passed is "opening".
            asset = loader.load(std::move(*bytes), AssetSource{file_name, *path, bundle ? &folder : nullptr});
        }
        if (!asset && report) log_errorf("cannot load {} as {}", path->string(), loader.type_name);
        // The first file that exists decides, even if it fails to load: with endings ".txt" and
        // ".xml", a broken "a.txt" hides a good "a.xml".
        return asset;
    }
    if (report) log_errorf("asset not found: {} in {}", name, folder.string());
    return nullptr;
}

std::shared_ptr<void> AssetShelf::load_first(const std::vector<std::filesystem::path>& folders,
                                             std::string_view name, const ErasedLoader& loader) {
    // All folders are searched in the cache before any disk access, so an asset cached from a
    // later folder wins over a file that has since appeared in an earlier one.
    for (const auto& folder : folders) {
        if (auto found = m_assets.find(Key{loader.type, (folder / std::string(name)).string()});
            found != m_assets.end())
            return found->second;
    }
    for (const auto& folder : folders) {
        for (const std::string& ending : loader.endings) {
            const char* why = nullptr;
            const auto path = check_inside(folder, std::string(name) + ending, why);
            std::error_code ec;
            if (path && std::filesystem::is_regular_file(*path, ec)) return load(folder, name, loader);
        }
    }
    // Nothing was found, so this call is there to log the miss once. `folders` must not be empty,
    // as front() needs an element.
    return load(folders.front(), name, loader);
}

void AssetShelf::add(const std::filesystem::path& folder, std::string_view name, const ErasedLoader& loader,
                     std::shared_ptr<void> asset) {
    m_assets.insert_or_assign(Key{loader.type, (folder / std::string(name)).string()}, std::move(asset));
}

void AssetShelf::drop_unused() {
    // A count of one means the shelf is the sole owner. An asset held by another asset dropped in
    // the same pass may stay until the next call.
    std::erase_if(m_assets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AssetShelf::clear() {
    // Forgetting the reported names too means a name that still fails is logged again.
    m_assets.clear();
    m_reported.clear();
}

}  // namespace engine::detail
