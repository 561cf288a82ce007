#pragma once
// UIAtlas: many sprites packed into one picture, so a page of icons draws from one texture. The
// file "atlases/<atlas>.atlas.json" of the built-in resources names each sprite's rectangle of the
// picture "atlases/<atlas>.png" (beside it), in pixels from the picture's top-left corner, and the
// border a sliced sprite keeps unstretched (left, bottom, right, top):
//
//   {"sprites": [{"name": "bt_shop", "rect": [0, 0, 96, 96]},
//                {"name": "panel", "rect": [96, 0, 64, 64], "border": [20, 20, 20, 20]}]}
//
// A file that is not JSON, nests too deep or lacks the list loads nothing; an entry without a name,
// with a rectangle that is not four whole numbers of some size, a repeated name, or a border that
// does not fit its rectangle is left out with one error line each. Rectangles that reach outside the
// picture are found when the picture is read: those sprites show as missing.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/files/asset_loader.h"
#include "engine/math/math.h"

namespace engine {

class Texture;

struct UIAtlasSprite {
    int x = 0, y = 0, width = 0, height = 0;  // pixels, from the picture's top-left
    int border_left = 0, border_bottom = 0, border_right = 0, border_top = 0;
};

class UIAtlas {
  public:
    static constexpr std::size_t kMaxSprites = 65536;

    // Ending .atlas.json; `name` names the file in log lines.
    [[nodiscard]] static std::shared_ptr<UIAtlas> parse(std::span<const std::uint8_t> bytes,
                                                        const std::string& name);
    static const AssetLoader<UIAtlas>& asset_loader();

    // The sprite of that name, or null.
    [[nodiscard]] const UIAtlasSprite* find(const std::string& sprite) const;
    [[nodiscard]] const std::map<std::string, UIAtlasSprite>& sprites() const { return m_sprites; }

  private:
    std::map<std::string, UIAtlasSprite> m_sprites;
};

// What a sprite draws: the picture it lies on, its part of that picture (x, y, width, height as
// shares of the picture, y from the bottom) and its size and border in pixels.
struct UISpriteFrame {
    std::shared_ptr<Texture> texture;
    Vec4 uv_rect{0.0f, 0.0f, 1.0f, 1.0f};
    Vec2 size{0.0f};
    Vec4 border{0.0f};  // left, bottom, right, top
};

// The frame of a sprite of an atlas: the file "atlases/<atlas>/<sprite>.png" when one exists (a
// whole picture, no border), else the sprite's rectangle of the packed atlas of that name; nothing
// (quietly) when neither has it.
[[nodiscard]] std::optional<UISpriteFrame> find_sprite_frame(const std::string& atlas,
                                                             const std::string& sprite);

}  // namespace engine
