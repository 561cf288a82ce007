#pragma once
// How an asset type is read from a file. A type becomes loadable by Resources and asset bundles by
// declaring, in its own header,
//     static const AssetLoader<T>& asset_loader();
// which names the type, lists the file endings it accepts (tried in order) and turns a file's bytes into the
// asset. The loader is reached through the call in Resources::load<T>, so it is linked in whenever it is
// used; there is no start-up registration that a static library could drop.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Where the bytes came from: the asset's name (the file name without its ending) and its file, and
// for an asset of a bundle that bundle's folder (null for the built-in resources).
struct AssetSource {
    std::string_view name;
    const std::filesystem::path& path;
    const std::filesystem::path* bundle_folder = nullptr;
};

template <class T>
struct AssetLoader {
    // For log lines: "text asset", "texture".
    std::string type_name;
    // With the dot: ".txt", ".prefab.json".
    std::vector<std::string> endings;
    // Null when the bytes are not a valid asset of this type (the caller logs it).
    std::function<std::shared_ptr<T>(std::vector<std::uint8_t> bytes, const AssetSource& source)> load;
};

template <class T>
concept LoadableAsset = requires {
    { T::asset_loader() } -> std::convertible_to<const AssetLoader<T>&>;
};

namespace detail {

// An AssetLoader with its type erased, so the shelves below are plain code.
struct ErasedLoader {
    std::type_index type;
    std::string type_name;
    std::vector<std::string> endings;
    std::function<std::shared_ptr<void>(std::vector<std::uint8_t>, const AssetSource&)> load;
};

template <LoadableAsset T>
const ErasedLoader& erased_loader() {
    static const ErasedLoader erased = [] {
        const AssetLoader<T>& typed = T::asset_loader();
        return ErasedLoader{typeid(T), typed.type_name, typed.endings,
                            [load = typed.load](std::vector<std::uint8_t> bytes, const AssetSource& source) {
                                return std::static_pointer_cast<void>(load(std::move(bytes), source));
                            }};
    }();
    return erased;
}

}  // namespace detail
}  // namespace engine
