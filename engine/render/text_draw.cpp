/*
 * Turns a laid-out text into textured quads in two passes. The first walks the layout's glyphs and
 * gathers bars, glyph quads and bold copies into one vector, still in text units. The second sends
 * that vector to the draw list, once for each shift of the effect and then once unshifted, and
 * only there are points mapped by `place` and colours worked out. The list's texture and scissor
 * are not set here, so a caller has to make the atlas texture the list's state first.
 */
#include "engine/render/text_draw.h"

#include <algorithm>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"
#include "engine/text/font.h"
#include "engine/text/layout.h"

namespace engine {

namespace {

// Where a line's gradient starts and ends around its baseline, as shares of the font size.
constexpr float kLineTop = 0.85f;
// Together the two shares span 1.1 font sizes: at size 40 the gradient runs from 34 above the
// baseline to 10 below it.
constexpr float kLineFoot = 0.25f;

struct GlyphQuad {
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left, in text units
    Vec2 uv_min, uv_max;
    float baseline;
};

}  // namespace

std::size_t add_text(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, int pixel_size, float k,
                     float font_size, const TextPaint& paint, const std::function<Vec2(Vec2)>& place) {
    const FontPtr font = default_font();
    const Vec2 solid = atlas.solid_uv();
    const Color tint = paint.tint;
    // The colour of a corner at height y of a line whose baseline is at `baseline`.
    auto colour_at = [&](Color glyph, float y, float baseline) {
        Color c{glyph.r * tint.r, glyph.g * tint.g, glyph.b * tint.b, glyph.a * tint.a};
        if (paint.gradient) {
            const float top = baseline + font_size * kLineTop, foot = baseline - font_size * kLineFoot;
            // The factor is 0 at the foot and 1 at the top, hence bottom before top. At size 40 on
            // baseline 0, y = 12 gives (12 + 10) / 44 = 0.5.
            c = c * lerp(paint.gradient->bottom, paint.gradient->top, (y - foot) / (top - foot));
        }
        return to_rgba8(c);
    };
    auto quad = [&](const GlyphQuad& q, Vec2 shift, Color glyph, std::optional<Color> flat) {
        const Vec2 corners[4] = {place(q.corners[0] + shift), place(q.corners[1] + shift),
                                 place(q.corners[2] + shift), place(q.corners[3] + shift)};
        // Bitmap rows run from the top, so the bottom corners take the larger v.
        const Vec2 uvs[4] = {{q.uv_min.x, q.uv_max.y}, q.uv_max, {q.uv_max.x, q.uv_min.y}, q.uv_min};
        Rgba8 colours[4];
        for (int i = 0; i < 4; ++i) {
            colours[i] = flat ? to_rgba8(*flat) : colour_at(glyph, q.corners[i].y, q.baseline);
        }
        list.add_quad(corners, uvs, colours);
    };

    // Every quad of the text once, so an effect can go underneath all of it first.
    struct Placed {
        GlyphQuad quad;
        Color colour;
        bool counted;
    };
    std::vector<Placed> quads;
    quads.reserve(layout.glyphs.size());
    auto bar = [&](float left, float right, float y, float baseline, Color c) {
        // At least one bitmap pixel thick, so small text keeps its line: size 8 with k = 1 gives
        // 1, not 0.5.
        const float thickness = std::max(k, font_size / 16.0f);
        quads.push_back(
            {{{{left, y - thickness}, {right, y - thickness}, {right, y}, {left, y}}, solid, solid, baseline},
             c,
             false});
    };
    for (const PlacedGlyph& g : layout.glyphs) {
        const float pen_x = g.x, baseline = -g.baseline;
        // Bars come before the empty-bitmap check and span the whole advance, so spaces are
        // underlined too.
        if (g.styles & text_underline)
            bar(pen_x, pen_x + g.advance, baseline - font_size * 0.08f, baseline, g.colour);
        if (g.styles & text_strike)
            bar(pen_x, pen_x + g.advance, baseline + font_size * 0.32f, baseline, g.colour);
        const AtlasGlyph* a = atlas.find_or_add(*font, g.code_point, pixel_size);
        if (!a || a->width == 0 || a->height == 0) continue;
        const float x0 = pen_x + float(a->left) * k, x1 = x0 + float(a->width) * k;
        const float y1 = baseline + float(a->top) * k, y0 = y1 - float(a->height) * k;
        const float slant = (g.styles & text_italic) ? (y1 - y0) * 0.2f : 0.0f;
        quads.push_back(
            {{{{x0, y0}, {x1, y0}, {x1 + slant, y1}, {x0 + slant, y1}}, a->uv_min, a->uv_max, baseline},
             g.colour,
             true});
        if (g.styles & text_bold) {
            quads.push_back({{{{x0 + k, y0}, {x1 + k, y0}, {x1 + k + slant, y1}, {x0 + k + slant, y1}},
                              a->uv_min,
                              a->uv_max,
                              baseline},
                             g.colour,
                             false});
        }
    }

    if (paint.effect != TextEffect::none) {
        Color shade = paint.effect_colour;
        // The effect fades with the tint's alpha but ignores its red, green and blue.
        shade.a *= tint.a;
        const Vec2 d = paint.effect_offset;
        std::vector<Vec2> shifts;
        if (paint.effect == TextEffect::shadow) {
            // The offset counts down as positive while text units count up, hence the minus.
            shifts = {{d.x, -d.y}};
        } else {
            shifts = {{-d.x, 0},    {d.x, 0},    {0, -d.y},   {0, d.y},
                      {-d.x, -d.y}, {d.x, -d.y}, {-d.x, d.y}, {d.x, d.y}};
        }
        for (const Vec2 shift : shifts) {
            for (const Placed& p : quads) {
                Color c = shade;
                c.a *= p.colour.a;
                quad(p.quad, shift, p.colour, c);
            }
        }
    }
    std::size_t drawn = 0;
    for (const Placed& p : quads) {
        quad(p.quad, Vec2(0.0f), p.colour, std::nullopt);
        drawn += p.counted ? 1 : 0;
    }
    return drawn;
}

}  // namespace engine
