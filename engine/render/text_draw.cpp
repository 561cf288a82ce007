#include "engine/render/text_draw.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"
#include "engine/text/font.h"
#include "engine/text/layout.h"

namespace engine {

std::size_t add_text(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, int pixel_size, float k, float font_size,
                     Color tint, const std::function<Vec2(Vec2)>& place) {
    const FontPtr font = default_font();
    const Vec2 solid = atlas.solid_uv();
    auto quad = [&](Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl, Vec2 uv_min, Vec2 uv_max, Rgba8 c) {
        const Vec2 corners[4] = {place(bl), place(br), place(tr), place(tl)};
        const Vec2 uvs[4] = {{uv_min.x, uv_max.y}, uv_max, {uv_max.x, uv_min.y}, uv_min};
        list.add_quad(corners, uvs, c);
    };
    auto bar = [&](float left, float right, float y, Rgba8 c) {
        const float thickness = std::max(k, font_size / 16.0f);
        quad({left, y - thickness}, {right, y - thickness}, {right, y}, {left, y}, solid, solid, c);
    };
    std::size_t drawn = 0;
    for (const PlacedGlyph& g : layout.glyphs) {
        const Rgba8 c = to_rgba8(Color{g.colour.r * tint.r, g.colour.g * tint.g, g.colour.b * tint.b, g.colour.a * tint.a});
        const float pen_x = g.x, baseline = -g.baseline;
        if (g.styles & text_underline) bar(pen_x, pen_x + g.advance, baseline - font_size * 0.08f, c);
        if (g.styles & text_strike) bar(pen_x, pen_x + g.advance, baseline + font_size * 0.32f, c);
        const AtlasGlyph* a = atlas.find_or_add(*font, g.code_point, pixel_size);
        if (!a || a->width == 0 || a->height == 0) continue;
        const float x0 = pen_x + float(a->left) * k, x1 = x0 + float(a->width) * k;
        const float y1 = baseline + float(a->top) * k, y0 = y1 - float(a->height) * k;
        const float slant = (g.styles & text_italic) ? (y1 - y0) * 0.2f : 0.0f;
        quad({x0, y0}, {x1, y0}, {x1 + slant, y1}, {x0 + slant, y1}, a->uv_min, a->uv_max, c);
        if (g.styles & text_bold) quad({x0 + k, y0}, {x1 + k, y0}, {x1 + k + slant, y1}, {x0 + k + slant, y1}, a->uv_min, a->uv_max, c);
        ++drawn;
    }
    return drawn;
}

}  // namespace engine
