// The store's asset-bundle lookups: bundles are opened once, from the writable data folder when the
// player has a newer copy there and from the read-only data folder otherwise, and kept for the run.

#include <filesystem>
#include <type_traits>

#include "core/game_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/device/device.h"
#include "engine/files/asset_bundle.h"
#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/files/text_asset.h"
#include "engine/files/texture.h"
#include "engine/scene/prefab.h"

namespace {

// The text before the first "/" and the text after the last one.
std::pair<std::string, std::string> split_asset_path(const std::string& path) {
    const auto last = path.rfind('/');
    const std::string file = last == std::string::npos ? path : path.substr(last + 1);
    return {path.substr(0, path.find('/')), file};
}

std::shared_ptr<engine::AssetBundle> open_bundle_in(const std::filesystem::path& folder,
                                                    const std::string& name) {
    const auto path = engine::resolve_inside(folder, name);
    if (!path) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_directory(*path, ec)) return nullptr;
    return engine::AssetBundle::open(*path);
}

// The packed data's bundle of that name: the game's own folder, else the one the build made.
std::shared_ptr<engine::AssetBundle> open_read_only_bundle(const std::string& name) {
    for (const auto& folder : engine::read_only_folders())
        if (auto bundle = open_bundle_in(folder, name)) return bundle;
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::AssetBundle> game_data::GetAssetBundle(const std::string& asset) {
    if (const auto found = m_assets.find(asset); found != m_assets.end() && found->second)
        return found->second;
    auto bundle = open_bundle_in(engine::folders().writable, asset);
    if (!bundle) bundle = open_read_only_bundle(asset);
    if (bundle) {
        m_assets[asset] = bundle;
        return bundle;
    }
    return get_AssetBundle(asset);
}

std::shared_ptr<engine::AssetBundle> game_data::get_AssetBundle(const std::string& name) {
    const auto found = m_assets.find(name);
    if (found == m_assets.end()) return nullptr;
    if (!found->second) found->second = open_read_only_bundle(name);
    return found->second;
}

template <class Asset>
std::shared_ptr<Asset> game_data::load_from_bundle(const std::string& asset) {
    const auto [bundle_name, file] = split_asset_path(asset);
    const auto bundle = GetAssetBundle(bundle_name);
    // Callers fall back when an asset is not in its bundle (tables to the built-in ones), so asking is quiet.
    if (!bundle) return nullptr;
    if (auto kept = bundle->loaded<Asset>(file)) return kept;
    return bundle->contains(file) ? bundle->load<Asset>(file) : nullptr;
}

std::shared_ptr<engine::TextAsset> game_data::GetConfigTextAsset(const std::string& asset) {
    return load_from_bundle<engine::TextAsset>(asset);
}

std::shared_ptr<engine::Texture> game_data::GetItemIcon(const std::string& asset) {
    return load_from_bundle<engine::Texture>(asset);
}

template <class Asset>
std::shared_ptr<Asset> game_data::get_asset_res(const std::string& name, const std::string& asset,
                                                const std::string&) {
    // The editor on Windows works from the project's own files, so only there the bundles are skipped.
    if (engine::device().platform() != engine::Platform::WindowsEditor) {
        auto found = m_assets.find(asset);
        if (found == m_assets.end()) {
            found = m_assets.emplace(asset, open_read_only_bundle(asset)).first;
        }
        // Not being in the bundle is no fault: templates fall back to the built-in resources.
        // An asset loaded before is taken as it is (a part is put on again and again), and only a
        // new one has its folder listed.
        const std::string file = split_asset_path(name).second;
        if (const auto& bundle = found->second) {
            if (auto kept = bundle->loaded<Asset>(file)) return kept;
            if (bundle->contains(file)) {
                if (auto loaded = bundle->load<Asset>(file)) return loaded;
            }
        }
    }
    if constexpr (std::is_same_v<Asset, engine::Prefab>) {
        return get_object_res<engine::Prefab>(name);
    } else {
        return nullptr;
    }
}

template <class Asset>
std::shared_ptr<Asset> game_data::get_object_res(const std::string& name) {
    const std::string file = split_asset_path(name).second;
    if (const auto bundle = get_AssetBundle(file + ".assetbundle")) return bundle->load<Asset>(file);
    return engine::Resources::load<Asset>(name);
}

std::shared_ptr<engine::Prefab> game_data::get_anim_res(const std::string& name) {
    return get_object_res<engine::Prefab>(name);
}

template std::shared_ptr<engine::Prefab> game_data::get_asset_res(const std::string&, const std::string&,
                                                                  const std::string&);
template std::shared_ptr<engine::Texture> game_data::get_asset_res(const std::string&, const std::string&,
                                                                   const std::string&);
template std::shared_ptr<engine::AudioClip> game_data::get_asset_res(const std::string&, const std::string&,
                                                                     const std::string&);
template std::shared_ptr<engine::TextAsset> game_data::get_asset_res(const std::string&, const std::string&,
                                                                     const std::string&);
template std::shared_ptr<engine::Prefab> game_data::get_object_res(const std::string&);
template std::shared_ptr<engine::Texture> game_data::get_object_res(const std::string&);
template std::shared_ptr<engine::AudioClip> game_data::get_object_res(const std::string&);
template std::shared_ptr<engine::TextAsset> game_data::get_object_res(const std::string&);
