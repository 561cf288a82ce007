/*
 * Packs glyph bitmaps into one square texture, row by row, and remembers where each landed. A
 * lookup returns the stored entry or copies the bitmap in at the pen, which moves right and then
 * down to a new row. When no row is left the full flag stays set until the atlas is started over,
 * which clears the entries and so invalidates the pointers handed out.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

#include "engine/files/texture.h"
#include "engine/text/font.h"

namespace engine {

GlyphAtlas::GlyphAtlas(int side)
    : m_side(std::max(side, 16)),
      m_texture(std::make_shared<Texture>("glyph atlas", Image(m_side, m_side, Rgba8{255, 255, 255, 0}))) {
    reserve_solid_block();
}

// Two by two opaque texels in the corner (solid_uv is their middle); glyphs start beside them, and
// a pixel of gutter around every glyph keeps linear filtering from bleeding neighbours in.
void GlyphAtlas::reserve_solid_block() {
    Image& image = m_texture->image();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) image.set_pixel(x, y, Rgba8{255, 255, 255, 255});
    // Columns 0 and 1 are solid and column 2 is the gutter. With a row height of 1 the next row
    // starts at y = 3 at the earliest, also clear of the block.
    m_pen_x = 3;
    m_pen_y = 1;
    m_row_height = 1;
}

void GlyphAtlas::start_over() {
    m_glyphs.clear();
    m_full = false;
    m_texture->image().fill(Rgba8{255, 255, 255, 0});
    reserve_solid_block();
}

const AtlasGlyph* GlyphAtlas::find_or_add(const Font& font, char32_t c, int pixel_size) {
    const Key key{&font, c, pixel_size};
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return &it->second;
    const GlyphBitmap& bm = font.glyph(c, pixel_size);
    // Too large even for an empty atlas, so the full flag is left alone: starting over would not
    // help.
    if (bm.width + 2 > m_side || bm.height + 2 > m_side) return nullptr;
    if (m_pen_x + bm.width + 1 > m_side) {
        m_pen_x = 1;
        m_pen_y += m_row_height + 1;
        m_row_height = 0;
    }
    if (m_pen_y + bm.height + 1 > m_side) {
        m_full = true;
        return nullptr;
    }
    AtlasGlyph g;
    g.width = bm.width;
    g.height = bm.height;
    g.left = bm.left;
    g.top = bm.top;
    const float side = float(m_side);
    g.uv_min = Vec2(float(m_pen_x) / side, float(m_pen_y) / side);
    g.uv_max = Vec2(float(m_pen_x + bm.width) / side, float(m_pen_y + bm.height) / side);
    // An empty bitmap, as a space may have, writes no texels but still gets an entry.
    if (bm.width > 0 && bm.height > 0) {
        Image& image = m_texture->image();
        for (int y = 0; y < bm.height; ++y) {
            for (int x = 0; x < bm.width; ++x) {
                image.set_pixel(m_pen_x + x, m_pen_y + y,
                                Rgba8{255, 255, 255, bm.coverage[std::size_t(y * bm.width + x)]});
            }
        }
    }
    m_pen_x += bm.width + 1;
    m_row_height = std::max(m_row_height, bm.height);
    // Map elements do not move when it grows, so the pointer survives later additions.
    return &m_glyphs.emplace(key, g).first->second;
}

}  // namespace engine
