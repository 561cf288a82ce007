#pragma once
// GlyphAtlas: glyph bitmaps of the game's font packed into one texture (white, coverage in alpha),
// so all the text of a frame draws from a single picture. Glyphs are added on first use, in rows
// (shelf packing); the texture's revision tells the renderer to upload it again. When the atlas is
// full it starts over empty, and the frame that found it full lays its text out again.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/math/math.h"

namespace engine {

class Font;
class Texture;

struct AtlasGlyph {
    Vec2 uv_min{0.0f};  // top-left in the texture
    Vec2 uv_max{0.0f};
    int width = 0, height = 0;
    int left = 0, top = 0;  // bitmap placement from the pen on the baseline (top upwards)
};

class GlyphAtlas {
  public:
    static constexpr int default_side = 1024;
    explicit GlyphAtlas(int side = default_side);

    // The glyph at a pixel size, added when new. Null when it cannot fit even in an empty atlas;
    // sets full() when it would fit after starting over.
    [[nodiscard]] const AtlasGlyph* find_or_add(const Font& font, char32_t c, int pixel_size);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // A texture coordinate inside a block of opaque white texels, for shapes without a picture.
    [[nodiscard]] Vec2 solid_uv() const { return Vec2(1.0f / float(m_side)); }
    [[nodiscard]] bool full() const { return m_full; }
    // Forgets every glyph (after a frame found the atlas full).
    void start_over();
    [[nodiscard]] std::size_t glyph_count() const { return m_glyphs.size(); }

  private:
    struct Key {
        const Font* font;
        char32_t c;
        int size;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            return std::hash<const void*>()(k.font) ^ (std::size_t(k.c) * 1000003u) ^
                   (std::size_t(k.size) << 40);
        }
    };

    int m_side;
    std::shared_ptr<Texture> m_texture;
    std::unordered_map<Key, AtlasGlyph, KeyHash> m_glyphs;
    int m_pen_x = 0, m_pen_y = 0, m_row_height = 0;
    void reserve_solid_block();
    bool m_full = false;
};

}  // namespace engine
