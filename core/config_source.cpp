/*
 * Looks a configuration table up in three places in turn and returns the bytes of the first hit.
 */
#include "core/config_source.h"

#include <algorithm>
#include <cctype>

#include "core/game_data.h"
#include "engine/files/resources.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"

// Only the downloaded tables are searched in lower case; the bundle and the built-in resource get
// the name as given. An empty result can also mean a table that was found but holds no bytes.
std::vector<std::uint8_t> find_config_bytes(game_data& store, const std::string& name) {
    std::string lower = name;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const auto online = store.m_config_dat.find(lower); online != store.m_config_dat.end()) {
        engine::log("read online config:" + name);
        return online->second.m_data;
    }
    if (const auto asset = store.GetConfigTextAsset("config/" + name)) return asset->bytes();
    if (const auto asset = engine::Resources::load<engine::TextAsset>("config/" + name))
        return asset->bytes();
    engine::log("err config__" + name);
    return {};
}

std::vector<std::uint8_t> find_config_bytes(const std::string& name) {
    return find_config_bytes(game_data::_instance(), name);
}
