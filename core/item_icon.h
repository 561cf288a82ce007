#pragma once
// The icon of an item, as every card and box that shows one finds it: outfits (types 1, 40, 50) and
// shoes (type 6) from their icon bundles ("dress_icon/", "shoes_icon/" followed by the row's icon),
// otherwise, or when the bundle has none, the built-in texture "ui/icon/" followed by the icon.

#include <memory>
#include <string>

namespace engine {
class Texture;
}
struct s_t_item;

[[nodiscard]] std::shared_ptr<engine::Texture> item_icon(const s_t_item& item);
// A built-in interface picture, "ui/icon/<name>" (the lock of a locked item is "Lock").
[[nodiscard]] std::shared_ptr<engine::Texture> builtin_icon(const std::string& name);
