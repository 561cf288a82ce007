/*
 * Keeps one open bundle per real folder and answers which assets that folder holds. Opening
 * resolves the folder to its canonical path, looks that up in a process-wide map of weak pointers
 * and makes a new object only when no live one is found. Both the destructor and unload() take the
 * entry out again, after checking that it does not belong to another live bundle. The name queries
 * read the disk on every call and ignore the shelf, so an asset that is cached but deleted on disk
 * still loads while contains() denies it.
 */
#include "engine/files/asset_bundle.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/files/folders.h"
#include "engine/log.h"

namespace engine {
namespace {

// Open bundles by canonical folder. Entries are removed when their bundle dies or is unloaded.
std::map<std::filesystem::path, std::weak_ptr<AssetBundle>>& open_bundles() {
    static std::map<std::filesystem::path, std::weak_ptr<AssetBundle>> bundles;
    return bundles;
}

// Folders already reported missing; callers probe the writable folder first on every lookup.
std::set<std::filesystem::path>& reported_missing() {
    static std::set<std::filesystem::path> reported;
    return reported;
}

// Cuts at the first dot, not the last: "story/opening.prefab.json" becomes "story/opening". Dots
// in the parent folders stay.
std::string asset_name_of(const std::filesystem::path& relative) {
    std::string file = relative.filename().string();
    file = file.substr(0, file.find('.'));
    const auto parent = relative.parent_path();
    return parent.empty() ? file : (parent / file).generic_string();
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::open(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        // The path is remembered as the caller spelled it, since a missing folder has no canonical
        // form; two spellings of it log twice.
        if (reported_missing().insert(folder).second) logf("no asset bundle at {}", folder.string());
        return nullptr;
    }
    auto canonical = std::filesystem::canonical(folder, ec);
    if (ec) {
        log_errorf("cannot open asset bundle {}: {}", folder.string(), ec.message());
        return nullptr;
    }
    auto& bundles = open_bundles();
    // An expired entry falls through and is overwritten below by the new bundle.
    if (auto found = bundles.find(canonical); found != bundles.end())
        if (auto bundle = found->second.lock()) return bundle;
    auto bundle = std::make_shared<AssetBundle>(canonical);
    bundles[canonical] = bundle;
    return bundle;
}

AssetBundle::~AssetBundle() {
    if (m_unloaded) return;
    auto& bundles = open_bundles();
    // By the time the last holder lets go, this bundle's own weak pointer has expired. An entry
    // that still locks belongs to a newer bundle of the same folder and must stay.
    if (auto found = bundles.find(m_folder); found != bundles.end() && found->second.expired())
        bundles.erase(found);
}

bool AssetBundle::contains(std::string_view name) const {
    if (m_unloaded || name.empty()) return false;
    // Only the folder the name points into is listed, not the whole bundle.
    const std::filesystem::path wanted(name);
    const char* why = nullptr;
    auto parent = wanted.has_parent_path()
                      ? detail::check_inside(m_folder, wanted.parent_path().string(), why)
                      : std::optional<std::filesystem::path>(m_folder);
    if (!parent) return false;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(*parent, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto relative = it->path().lexically_relative(m_folder);
        // is_regular_file follows links, so a link to a file elsewhere passes it; check_inside has
        // to refuse that one.
        if (asset_name_of(relative) == wanted.generic_string() && it->is_regular_file(ec) &&
            detail::check_inside(m_folder, relative.generic_string(), why))
            return true;
    }
    return false;
}

std::vector<std::string> AssetBundle::asset_names() const {
    std::vector<std::string> names;
    if (m_unloaded) return names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(m_folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto relative = it->path().lexically_relative(m_folder);
        const char* why = nullptr;
        if (detail::check_inside(m_folder, relative.generic_string(), why))
            names.push_back(asset_name_of(relative));
    }
    // Files such as "a.txt" and "a.xml" share the name "a". std::unique drops only neighbours, so
    // the sort must come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void AssetBundle::unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    m_shelf.clear();
    auto& bundles = open_bundles();
    if (auto found = bundles.find(m_folder); found != bundles.end()) {
        auto held = found->second.lock();
        // Compared by identity, so that unloading never closes another bundle registered for this
        // folder.
        if (!held || held.get() == this) bundles.erase(found);
    }
}

}  // namespace engine
