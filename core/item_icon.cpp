/*
 * Tries the bundle that the item's type selects first and falls back to the built-in texture.
 */
#include "core/item_icon.h"

#include "core/game_data.h"
#include "core/table_rows.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"

std::shared_ptr<engine::Texture> builtin_icon(const std::string& name) {
    if (name.empty()) return nullptr;
    return engine::Resources::load<engine::Texture>("ui/icon/" + name);
}

std::shared_ptr<engine::Texture> item_icon(const s_t_item& item) {
    const char* bundle = nullptr;
    if (item.type == 1 || item.type == 40 || item.type == 50) bundle = "dress_icon/";
    if (item.type == 6) bundle = "shoes_icon/";
    // With an empty icon the bundle is skipped, and builtin_icon gives null instead of loading the
    // bare folder name.
    if (bundle && !item.icon.empty()) {
        if (auto icon = game_data::_instance().GetItemIcon(bundle + item.icon)) return icon;
    }
    return builtin_icon(item.icon);
}
